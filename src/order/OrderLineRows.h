#pragma once
// The rows of the bill window's line grid as the bill store reads them:
// goods rows through their line objects, fee rows and voucher rows as their
// cells by column key. Loading goes the other way: stored fee and voucher
// lines back into rows, each cell under the column of its field.
#include "billstore/FeeLines.h"
#include "billstore/GoodsLines.h"
#include "platform/db/Recordset.h"

namespace Flex { class FlexGrid; }

namespace OrderLineRows {

// The goods rows of a line grid. A row without a line object gets one built
// from its cells, held by the row from then on; removing a row removes the
// grid row.
class GridGoodsRows : public mdlJxc::GoodsRows {
public:
    explicit GridGoodsRows(Flex::FlexGrid& grid) : grid_(grid) {}
    int Count() const override;
    clsMtl& Line(int row) override;
    void Remove(int row) override;
    bool HasAmountColumn() const override;

private:
    Flex::FlexGrid& grid_;
};

// Every data row's cells under their column keys, in column order.
mdlJxc::GridCells RowCells(const Flex::FlexGrid& grid, int row);
// Fee rows: the row's fee (its row data, else one read from the cells) with its cells.
QList<mdlJxc::FeeRow> FeeRows(const Flex::FlexGrid& grid);
QList<mdlJxc::GridCells> VoucherRows(const Flex::FlexGrid& grid);
// The sum of the column's shown data rows; zero when the grid lacks the column.
Money VisibleColumnSum(const Flex::FlexGrid& grid, const QString& key);

// Appends the record as a row: each column takes the field of its key as
// text, a key without field stays empty. The new row's index.
int AppendRecordRow(Flex::FlexGrid& grid, const Recordset& rs);

}  // namespace OrderLineRows
