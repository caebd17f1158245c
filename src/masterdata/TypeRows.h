#pragma once
// The row commands both category windows give their flat grids: deleting
// the selected rows from the table and moving the current row, with the new
// order written to OrderNo. The table changes first, in one transaction;
// the grid follows only when it did.
#include <QString>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlTypeRows {

// The ID cell of a row as a whole number (0 without one).
int RowId(const Flex::FlexGrid& grid, int row);
// The selected data rows, or the current one when none is selected.
QList<int> ChosenRows(Flex::FlexGrid& grid);
// Refuses a selection holding a system row (IsSys not 0), asks, then deletes
// the rows by ID. True when rows went.
bool DeleteChosenRows(Flex::FlexGrid& grid, DbLink& db, const QString& table);
// moveKind 4 to the top, 2 one up, 3 one down, 5 to the bottom. False when
// the row stayed (nothing to move, or the statements failed).
bool MoveCurrentRow(Flex::FlexGrid& grid, int moveKind, DbLink& db, const QString& table);
// Column 0 shows 1, 2, 3 … from the first data row.
void RenumberRows(Flex::FlexGrid& grid);

}  // namespace mdlTypeRows
