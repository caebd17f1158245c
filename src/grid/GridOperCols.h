#pragma once
// Columns that are actions on each row rather than fields of the records:
// blue underlined links, delete and move buttons, and the check boxes of
// inline approval. Every action cell holds "oper" as its cell data, which
// tells the windows' click handlers and the row writers what it is.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

inline const QString kOperCellData = QStringLiteral("oper");

// True when the cell is an action cell.
bool IsActionCell(const Flex::FlexGrid& grid, int r, int c);

// Each adds its columns at the first data column when the grid lacks them
// (a second call adds nothing) and then styles the first data column(s) of
// every data row, found by position.
void AddOperPassCol(Flex::FlexGrid& grid);   // "operpass" 通过, "opernopass" 不通过
void AddOperExecCol(Flex::FlexGrid& grid);   // "operexec" 执行
void AddOperCostCol(Flex::FlexGrid& grid);   // "opergcjd" 成本情况, captioned in every fixed row
void AddOperMoveCol(Flex::FlexGrid& grid);   // "delete", "moveup", "movedown" pictures

// The approval columns from column 1 on: "@IsLock" (hidden) and, with batch
// flag 1, "@AuthPass", "@AuthNoPass", "@AuthNote", else "@AuthSubmit". A
// column the grid has already is not added again.
void GridAddAuthCols(Flex::FlexGrid& grid, int batchFlag);
// Hides or shows "@AuthSubmit" when the grid has it.
void SetAuthSubmitHidden(Flex::FlexGrid& grid, bool hidden);

}  // namespace mdlGridEx
