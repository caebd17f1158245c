#pragma once
// Deleting the selected rows of a grid together with their table records.
#include <QString>
#include <vector>

class DbLink;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Lists the first eight selected rows in a Yes/No question (head line: the
// message text, or the standard one when it is empty) and sets the message
// text to that list. On Yes the list holds every selected row and the result
// is true.
bool ShowDelMsg(Flex::FlexGrid& grid, QString& message, std::vector<int>& selectedRows);
// After the question, deletes the records of the selected rows by their "ID"
// cell, last row first, in one transaction, removes their rows and
// renumbers the rest (column 0 and OrderNo). A record whose IsSys field in
// the table is true stops the deleting there (unless skipSysCheck): the rows
// handled before it go, it and the rows above it stay. A delete that fails
// undoes the whole command, is reported, and every row stays.
void GridDelFromDB(Flex::FlexGrid& grid, DbLink& link, const QString& table, bool skipSysCheck);
// The same with the system-row test always on, and the records of the child
// table whose ObjID points to a deleted record deleted too.
void GridDelFromDBEx(Flex::FlexGrid& grid, DbLink& link, const QString& table, const QString& childTable);

}  // namespace mdlGridEx
