#pragma once
// Layout types derived from a base layout, so that a group of records (a
// customer group, say) can have an input form of its own. A derived layout
// is a list row with ParentID = the base's ID and ID = GridType = its own
// number, with copies of a grid layout under that number; its cells start
// empty. Making one and deleting some are each one transaction on the
// system database: a failure leaves the layout tables as they were.
#include "designers/LayoutStore.h"

#include <QString>
#include <optional>
#include <vector>

class DbLink;

namespace LayoutTypes {

// The number of the sequence-th layout derived from the base: the base's
// digits, "0"s up to four digits, then the sequence with at least two
// digits (4001 → 400101, 116 → 116001, 12 → 120001; the 100th of 4001 is
// 4001100). None for a base of more than four digits or below 1.
std::optional<int> DerivedNumber(int baseId, int sequence);

inline const QString kBaseTooLong = QStringLiteral("只能从四位以内编号的录入界面样式派生新样式！");

// Its id is the new layout's number.
using Outcome = LayoutStore::Stored;

// A new layout derived from baseId of the mode's list table, numbered under
// the numbering lock of the list table: the first free number after the
// count of layouts already derived from it. The list row is the base's
// with the new ID, GridType and ParentID; the grid layout (GridList row and
// GridDisp columns) is a copy of gridSource's under the new number.
Outcome GenNewType(DbLink& sys, LayoutStore::Mode mode, int baseId, int gridSource);

// Deletes derived layouts with their cells, grid layout and default print
// templates (templateTable: OrderDftRpt or DBTblDftRpt). Refused, with
// nothing deleted, for a base layout and for a layout that a group of the
// account set still names in its GridType (the group table being the one
// the layout's list row names); accountSet may be null when none is open.
Outcome DeleteTypes(DbLink& sys, DbLink* accountSet, LayoutStore::Mode mode, const QString& templateTable,
                    const std::vector<int>& ids);

}  // namespace LayoutTypes
