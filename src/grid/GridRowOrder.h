#pragma once
// User-defined row order: moving rows and writing their new places into the
// table's OrderNo, numbering column 0, and the Enter key of bill line grids.
#include <QString>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Moves the current node (kind 2 up, 3 down, 4 first, 5 last among its
// siblings) and renumbers the rows between its old and new place. When the
// new numbers cannot be stored the rows go back where they were: false.
bool ProcGridMove(Flex::FlexGrid& grid, int moveKind, bool save, DbLink* link, const QString& table);
// Column 0 of rows first..last (0: the first data row, the last row) becomes
// the row index; with save the table's OrderNo too, by the row data's id (or
// the "ID" cell when the row data is 0), all in one transaction. An empty
// table name is taken from the cell data of row 1, column 1. A failed store
// is told, changes neither the table nor the grid and answers false.
bool RefreshOrderNo(Flex::FlexGrid& grid, int firstRow, int lastRow, bool save, DbLink* link, QString table);
// Moves the current row to "first"/"top", "pre"/"up", "next"/"down" or
// "last"/"bottom" and writes every row's index into its "OrderNo" cell and
// the table, in one transaction. False when a row could not be written: the
// failure is told and the grid keeps its rows where they were.
bool GridGotoPos(Flex::FlexGrid& grid, const QString& position, DbLink& link, const QString& table);
// The same move in the grid only, with column 0 renumbered.
bool GridGotoPosEx(Flex::FlexGrid& grid, const QString& position);
// Column 0 of every data row: its position counted from 1.
void RenumberGridRows(Flex::FlexGrid& grid);
// Numbers the records that the grid shows from 1 in the order of the field
// and writes the numbers into OrderNo; the grid is left for the caller to
// reload. False without rows or when a statement fails.
bool UpdateOrderByField(Flex::FlexGrid* grid, DbLink& link, const QString& table, const QString& orderField);

// Enter modes of the "KeyEnter" setting.
enum EnterMode { EnterCodeAmount = 0, EnterCodeAmountPrice = 1, EnterNextCol = 2, EnterStay = 3 };
// Moves the cursor of a bill line grid as the Enter mode says; a new line
// appended at the bottom gets an empty goods line as its row data.
void GridKeyEnter(Flex::FlexGrid& grid, int mode);

}  // namespace mdlGridEx
