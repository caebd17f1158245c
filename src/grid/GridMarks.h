#pragma once
// Row marks: a bookmark kept in the record's MarkF field (1 marked) and shown
// as a picture in the row's number cell.
#include <QString>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

enum MarkDirection { MarkPrevious = 1, MarkNext = 2 };

// Toggles MarkF of the record ("ID" cell) of every selected row and shows
// the new state; an empty table name is the grid's tag. Tables without
// MarkF are left alone. Writes that fail are logged and reported once, and
// their rows keep their picture.
void GridMarkRow(Flex::FlexGrid& grid, DbLink& link, const QString& table);
// Value 1 shows the mark in column 0 of the row, any other value removes it.
void GridSetRowMark(Flex::FlexGrid& grid, int row, int value);
// Removes every picture of column 0 and clears MarkF in the whole table
// (nothing when the grid has no data rows).
void ClearMarks(Flex::FlexGrid& grid, DbLink& link, const QString& table);
// Moves the current row to the nearest row above (MarkPrevious) or below
// (MarkNext) with a picture in column 0 and scrolls it into view.
void GridFindNextRow(Flex::FlexGrid& grid, int direction);

}  // namespace mdlGridEx
