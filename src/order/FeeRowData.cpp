/*
 * Ties fee lines to grid rows: two functions keep a shared fee object in the row's data, the third
 * copies cell texts into a fee the caller supplies.
 */
#include "order/FeeRowData.h"

#include "bills/RowValues.h"
#include "platform/flexgrid/FlexGrid.h"

namespace FeeRows {

FeePtr RowFee(const Flex::FlexGrid& grid, int row) {
    const QVariant data = grid.RowData(row);
    // Comparing the stored type first makes row data of another type read as a null pointer.
    return data.metaType() == QMetaType::fromType<FeePtr>() ? data.value<FeePtr>() : FeePtr();
}

void SetRowFee(Flex::FlexGrid& grid, int row, const FeePtr& fee) { grid.SetRowData(row, QVariant::fromValue(fee)); }

void GetFeeFromGridByRow(const Flex::FlexGrid& grid, int row, clsFee& fee) {
    // When the column is missing or is column 0, the field keeps the value it had.
    const auto text = [&](const char* key, QString& out) {
        const int col = grid.ColIndex(QString::fromLatin1(key));
        if (col > 0) out = grid.TextMatrix(row, col);
    };
    const auto number = [&](const char* key, Money& out) {
        const int col = grid.ColIndex(QString::fromLatin1(key));
        // An empty cell in an existing column sets the amount to 0.
        if (col > 0) out = RowValues::Number(grid.TextMatrix(row, col));
    };
    text("BillCode", fee.BillCode);
    text("RelBillCode", fee.RelBillCode);
    text("RelBillDate", fee.RelBillDate);
    number("RelTotalPrice", fee.RelTotalPrice);
    number("YSFMoney", fee.YSFMoney);
    number("WSFMoney", fee.WSFMoney);
    number("YTMoney", fee.YTMoney);
    number("BCSFMoney", fee.BCSFMoney);
    number("BCJHMoney", fee.BCJHMoney);
    text("Remark", fee.Remark);
    text("Memos", fee.Memos);
    text("FeeType", fee.FeeType);
    text("FeeName", fee.FeeName);
}

}  // namespace FeeRows
