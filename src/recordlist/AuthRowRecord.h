#pragma once
// The record behind a row of an approval list: the row names it by its id
// ("ObjID") and the grid type of its input layout ("DBID"); the layout's
// configuration row gives its table, and the entry dialog opens it.
namespace Flex { class FlexGrid; }

namespace AuthRowRecord {

// True when the grid has the two columns that name a record.
bool NamesRecords(const Flex::FlexGrid& grid);
// Opens the record behind the grid's current row for the operation (5
// approval, 3 edit, 1 view). The right asked is that of the layout's own
// command, else of fallbackCommand (0 asks none). The entry dialog's
// result; 0 when nothing opened (no such layout, no record id).
int Open(int operType, Flex::FlexGrid& grid, int fallbackCommand);

}  // namespace AuthRowRecord
