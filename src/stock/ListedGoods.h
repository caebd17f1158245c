#pragma once
// The goods behind the rows of a goods list (the goods window, the goods
// picker). A listed row holds its cells and its goods id only: a catalogue
// of 100,000 books would otherwise hold a goods line per row besides. The
// line of a row is read again from the list's source when the row is
// opened, edited or picked, and stays on the row once kept.
#include "stock/GoodsRowData.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DbLink;
class Recordset;

namespace mdlMtl {

// The table or view the grid's listed rows were read from.
void SetListSource(Flex::FlexGrid& grid, const QString& source);
QString ListSource(const Flex::FlexGrid& grid);

// The goods id of a row: its kept line's, else its row data's, else its ID
// cell's; 0 for none.
int RowGoodsId(const Flex::FlexGrid& grid, int row);

// The goods lines of the rows, in their order: a row's kept line, else the
// goods' record read by its id from the list's source on db (as a saved
// line), else (no id, no source or link, the goods gone or unreadable) the
// line read from the row's cells. A row outside the grid gives nullptr.
// With keep every line read stays on its row, so that a later reader of the
// row sees the changes made to it.
std::vector<MtlPtr> ListedGoods(Flex::FlexGrid& grid, const std::vector<int>& rows, DbLink* db, bool keep);
MtlPtr ListedGoods(Flex::FlexGrid& grid, int row, DbLink* db, bool keep);

// Reads the records of the ids from source, some thousands a statement, and
// hands over each one found; false (the reason in the link's error) when a
// read fails or the source is no plain name. columns names the columns read
// (ID among them), empty for all.
bool ReadGoodsRecords(DbLink& db, const QString& source, const std::vector<int>& ids,
                      const std::function<void(Recordset&)>& each, const QStringList& columns = {});

}  // namespace mdlMtl
