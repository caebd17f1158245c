/*
 * Gives the bill store the grid's rows and puts stored records back as rows. Goods rows are handed
 * out by reference to the line object the row holds, so changes made through it reach the window;
 * fee and voucher rows are copies. GridGoodsRows counts from the first data row, while RowCells
 * takes and AppendRecordRow returns a grid row index. Column 0 holds the row number, so the sum,
 * amount and fee lookups treat index 0 as no column.
 */
#include "order/OrderLineRows.h"

#include "order/FeeRowData.h"
#include "bills/RowValues.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

namespace OrderLineRows {

Money VisibleColumnSum(const Flex::FlexGrid& grid, const QString& key) {
    Money sum;
    const int col = grid.ColIndex(key);
    if (col <= 0) return sum;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (!grid.RowHidden(r)) sum += RowValues::Number(grid.TextMatrix(r, col));
    return sum;
}

int GridGoodsRows::Count() const { return grid_.Rows() - grid_.FixedRows(); }

clsMtl& GridGoodsRows::Line(int row) {
    const int r = grid_.FixedRows() + row;
    MtlPtr line = mdlMtl::RowMtl(grid_, r);
    if (!line) {
        line = std::make_shared<clsMtl>();
        line->ID = -1;
        mdlMtl::UpdateGridRowToMtl(grid_, r, *line);
        // The row has to hold the new line: otherwise the object would die with the local pointer
        // and the returned reference with it.
        mdlMtl::SetRowMtl(grid_, r, line);
    }
    // The stored pack quantities are read back as the quantity: they must say what it says.
    if (!line->FZUnit().isEmpty()) line->CalcFJAmount();
    return *line;
}

void GridGoodsRows::Remove(int row) { grid_.RemoveItem(grid_.FixedRows() + row); }

bool GridGoodsRows::HasAmountColumn() const { return grid_.ColIndex(QStringLiteral("Amount")) > 0; }

mdlJxc::GridCells RowCells(const Flex::FlexGrid& grid, int row) {
    mdlJxc::GridCells cells;
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c);
        if (!key.isEmpty()) cells.append({key, grid.TextMatrix(row, c)});
    }
    return cells;
}

QList<mdlJxc::FeeRow> FeeRows(const Flex::FlexGrid& grid) {
    QList<mdlJxc::FeeRow> rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        mdlJxc::FeeRow row;
        row.Cells = RowCells(grid, r);
        // The fee is copied, so the cell texts laid over it below leave the row's own fee as it
        // was. Where the grid lacks a column the fee's value stays, but an empty cell clears it.
        if (const FeePtr fee = ::FeeRows::RowFee(grid, r)) row.Fee = *fee;
        else ::FeeRows::GetFeeFromGridByRow(grid, r, row.Fee);
        const auto cell = [&](const char* key) {
            const int c = grid.ColIndex(QString::fromLatin1(key));
            return c > 0 ? grid.TextMatrix(r, c) : QString();
        };
        // The cells are what the user sees last: they win over the row's fee.
        if (grid.ColIndex(QStringLiteral("FeeType")) > 0) row.Fee.FeeType = cell("FeeType");
        if (grid.ColIndex(QStringLiteral("FeeName")) > 0) row.Fee.FeeName = cell("FeeName");
        if (grid.ColIndex(QStringLiteral("RelBillCode")) > 0) row.Fee.RelBillCode = cell("RelBillCode");
        rows << row;
    }
    return rows;
}

QList<mdlJxc::GridCells> VoucherRows(const Flex::FlexGrid& grid) {
    QList<mdlJxc::GridCells> rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) rows << RowCells(grid, r);
    return rows;
}

int AppendRecordRow(Flex::FlexGrid& grid, const Recordset& rs) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    // Numbers start at 1: with one fixed row and 3 rows so far, the new row has index 3 and gets
    // number 3.
    grid.SetTextMatrix(row, 0, QString::number(row - grid.FixedRows() + 1));
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const int field = rs.FieldIndex(grid.ColKey(c));
        if (field >= 0) grid.SetTextMatrix(row, c, rs.Value(field).toString());
    }
    return row;
}

}  // namespace OrderLineRows
