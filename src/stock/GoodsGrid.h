#pragma once
// Goods lines in goods grids: a line written into its row under the column
// keys named after its fields, the computed columns of a row, a query's
// records loaded as rows, and a row read back into a line. A key counts only
// on a column above 0; column 0 shows the row's ordinal among the data rows.
#include "stock/GoodsRowData.h"

#include <QString>
#include <memory>

class DbLink;

namespace mdlMtl {

// Keeps the line as the row's data, numbers the row, writes every field the
// grid has a column for and colours the row by the line's state; with
// bUpdateTail the computed columns follow. False (nothing written) without a line.
bool UpdateMtlToGrid(Flex::FlexGrid& grd, const MtlPtr& mtl, int lngRow, bool bUpdateTail);

// Writes lines into rows as UpdateMtlToGrid does (the row number, the
// cells, the colours), not the row's data, for a run of rows: the columns
// are looked up once, and a text equal to the one written above it in its
// column shares that one's storage.
class LineCellWriter {
public:
    explicit LineCellWriter(Flex::FlexGrid& grd);
    ~LineCellWriter();
    // False (logged) when a cell cannot be written; the cells before it stay.
    bool Write(clsMtl& mtl, int row);
    // The keys of the grid's columns it writes.
    QStringList Keys() const;

private:
    struct Columns;
    Flex::FlexGrid& grd_;
    std::unique_ptr<Columns> columns_;
};

// Replaces the data rows by one saved line per record of the query, with the
// main window's progress shown; false when the query fails or finds nothing.
bool LoadMtlRsToGrid(Flex::FlexGrid& grd, DbLink& db, const QString& strSql);

// Replaces the data rows by the goods of a list: idsSql selects their ids
// in list order, and each row gets the cells of its goods' record in source
// as LoadMtlRsToGrid writes a saved line, and the goods id as its data, not
// a line (see ListedGoods.h). The records are read a few thousand at a time
// and let go once written. A goods deleted between the two reads leaves the
// list. False when a read fails or the list is empty.
bool LoadGoodsRsToGrid(Flex::FlexGrid& grd, DbLink& db, const QString& idsSql, const QString& source);

// Rewrites the computed columns (unit quantities, tax-inclusive price, sums)
// of the row from the line it holds.
void UpdateTailGridByRow(Flex::FlexGrid& grd, int lngRow);

// Rewrites the computed columns of rows as UpdateTailGridByRow does, for a
// run of rows: the columns are looked up once, and a text equal to the one
// written above it in its column shares that one's storage.
class TailCellWriter {
public:
    explicit TailCellWriter(Flex::FlexGrid& grd);
    ~TailCellWriter();
    // From the line the row holds; logged when it holds none.
    void Write(int row);
    // From the given line, the row's own.
    void Write(clsMtl& mtl, int row);

private:
    struct Columns;
    Flex::FlexGrid& grd_;
    std::unique_ptr<Columns> columns_;
};

// Reads the row's cells into the line: every key present, in a fixed order
// in which the price setters recompute one another. A field whose column
// the grid lacks keeps its value; OrderNo becomes the row index.
void UpdateGridRowToMtl(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl);
// The same for the few columns of the rows moved into a bill from a list
// (codes, names, prices, quantity, model, unit, origin, shelf life).
void UpdateGridRowToMtlEx(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl);

}  // namespace mdlMtl
