#pragma once
// The short names (SName) of the records a list grid shows: the pinyin
// initials of each record's Name, written to the table and shown in the grid.
#include <QString>

namespace Flex {
class FlexGrid;
}

namespace mdlSystem {

// The grid's columns keyed "ID" and "Name" (and "SName" when it shows it);
// its table has the columns ID and SName. A row whose ID cell holds no whole
// number (a total row) is passed over, so no update reaches another record.
// Progress shows in the main window; a grid without data rows does nothing.
// All records are written in one transaction: success is said only when
// every one was stored, and a failure names the record and the reason.
void BuildPinyinShortNames(Flex::FlexGrid& grid, const QString& table);

}  // namespace mdlSystem
