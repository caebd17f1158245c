#pragma once
// A small table kept inside one text field: the data rows of a grid as a
// JSON array of objects whose members are the column keys, in column order.
// Action cells (cell data "oper") are not part of the rows.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// The data rows as compact JSON; "[]" for a grid without data rows. A key
// met twice in a row keeps the text of its left column.
QString GridToJson(const Flex::FlexGrid& grid);
// Appends one row per array element, its cells from the members named by
// the column keys (a missing member leaves the cell empty); each new row is
// an outline node. A text that is empty, not JSON or not an array adds nothing.
void LoadGridFromJson(Flex::FlexGrid& grid, const QString& json);

}  // namespace mdlGridEx
