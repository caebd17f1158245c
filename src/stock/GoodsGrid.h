#pragma once
// Goods lines in goods grids: a line written into its row under the column
// keys named after its fields, the computed columns of a row, a query's
// records loaded as rows, and a row read back into a line. A key counts only
// on a column above 0; column 0 shows the row's ordinal among the data rows.
#include "stock/GoodsRowData.h"

#include <QString>

class DbLink;

namespace mdlMtl {

// Keeps the line as the row's data, numbers the row, writes every field the
// grid has a column for and colours the row by the line's state; with
// bUpdateTail the computed columns follow. False (nothing written) without a line.
bool UpdateMtlToGrid(Flex::FlexGrid& grd, const MtlPtr& mtl, int lngRow, bool bUpdateTail);

// Replaces the data rows by one saved line per record of the query, with the
// main window's progress shown; false when the query fails or finds nothing.
bool LoadMtlRsToGrid(Flex::FlexGrid& grd, DbLink& db, const QString& strSql);

// Rewrites the computed columns (unit quantities, tax-inclusive price, sums)
// of the row from the line it holds.
void UpdateTailGridByRow(Flex::FlexGrid& grd, int lngRow);

// Reads the row's cells into the line: every key present, in a fixed order
// in which the price setters recompute one another. A field whose column
// the grid lacks keeps its value; OrderNo becomes the row index.
void UpdateGridRowToMtl(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl);
// The same for the few columns of the rows moved into a bill from a list
// (codes, names, prices, quantity, model, unit, origin, shelf life).
void UpdateGridRowToMtlEx(Flex::FlexGrid& grd, int lngRow, clsMtl& mtl);

}  // namespace mdlMtl
