// Fee lines of money bills and voucher lines, from grid cells: conversion by
// the column's type, IDs, the paid money of the stock bills they settle, and
// the balance of a voucher.
#include "BillStoreFixture.h"
#include "billstore/BillActions.h"
#include "bills/clsOrder.h"

namespace {

using mdlJxc::FeeRow;
using mdlJxc::GridCells;

// FeeType and RelOrderType are set only on Fee, the money and the date only as cells, so a stored
// line draws on both. The NoSuchColumn cell must not stop the save.
FeeRow Fee(const QString& source, const QString& paid, const QString& date = QStringLiteral("2026-12-05")) {
    FeeRow row;
    row.Fee.RelBillCode = source;
    row.Fee.RelOrderType = source.isEmpty() ? 0 : 41;
    row.Fee.FeeType = QStringLiteral("货款");
    row.Cells = {{"RelBillCode", source}, {"BCSFMoney", paid}, {"RelBillDate", date}, {"NoSuchColumn", "x"}, {"Remark", "首款"}};
    return row;
}

class FeeLines : public BillStoreTest {
protected:
    void SetUp() override {
        BillStoreTest::SetUp();
        // YSFMoney is left unset on the source. The old line's ID 7 makes the next free one 8.
        Exec("Insert Into JXC_IOCK (ID, Code, OrderType, InOutType, TotalPrice) Values (1, 'XS1', 41, -1, 1000)");
        Exec("Insert Into JXC_SFDetail (ID, BillCode) Values (7, 'OLD')");
    }
    clsOrder Receipt(const QString& code) {
        clsOrder b;
        b.SetOrderType(81);
        b.Code = code;
        b.OperType = 2;
        return b;
    }
    // Number turns a null into 0, so a source without paid money reads as 0.
    double Paid() { return Number("Select YSFMoney From JXC_IOCK Where Code='XS1'"); }
};

TEST_P(FeeLines, RowsBecomeLinesInGridOrderAndSettleTheirSource) {
    clsOrder bill = Receipt("SK1");
    mdlJxc::BillLines lines;
    // 12.5元 is stored as 12.5, the empty cell as 0 and the padded text as 300, so XS1 is paid
    // 312.5. The text that is no date becomes today's.
    lines.Fees = {Fee("XS1", "12.5元"), Fee("", "", "不是日期"), Fee("XS1", " 300")};
    ASSERT_TRUE(mdlJxc::SaveBill(bill, lines));
    EXPECT_EQ(Value("Select Min(ID) From JXC_SFDetail Where BillCode='SK1'").toInt(), 8);
    EXPECT_EQ(Value("Select Max(ID) From JXC_SFDetail Where BillCode='SK1'").toInt(), 10);
    EXPECT_EQ(Number("Select BCSFMoney From JXC_SFDetail Where ID=8"), 12.5);
    EXPECT_EQ(Number("Select BCSFMoney From JXC_SFDetail Where ID=9"), 0);
    EXPECT_EQ(Value("Select RelBillDate From JXC_SFDetail Where ID=9").toDate(), QDate::currentDate());
    EXPECT_EQ(Value("Select FeeType From JXC_SFDetail Where ID=10").toString(), QStringLiteral("货款"));
    EXPECT_EQ(Value("Select RelOrderType From JXC_SFDetail Where ID=10").toInt(), 41);
    EXPECT_EQ(Paid(), 312.5);

    // Saving again leaves one set of lines; voiding takes the money back off the source.
    ASSERT_TRUE(mdlJxc::SaveBill(bill, lines));
    // The second save replaces the first one's lines and money; adding to them would give 6 lines
    // and 625.
    EXPECT_EQ(Count("JXC_SFDetail", "BillCode='SK1'"), 3);
    EXPECT_EQ(Paid(), 312.5);
    ASSERT_TRUE(mdlJxc::VoidBill(bill));
    EXPECT_EQ(Paid(), 0);
}

TEST_P(FeeLines, AReceiptCanWriteItsRemarkOntoTheSourcesLines) {
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode) Values (1, 'XS1', 'A')");
    gAutoCalcCMtlAmount = 1;
    clsOrder bill = Receipt("SK1");
    mdlJxc::BillLines lines;
    lines.Fees = {Fee("XS1", "100")};
    // The Remark cell still says 首款, so finding 月结 on the source's line shows that the text comes
    // from Fee.
    lines.Fees[0].Fee.Remark = QStringLiteral("月结");
    // The result is held until the switch is back at 0: a failing ASSERT_TRUE leaves the test at
    // once, and the fixture's TearDown resets only gAutoLog.
    const bool saved = mdlJxc::SaveBill(bill, lines);
    gAutoCalcCMtlAmount = 0;
    ASSERT_TRUE(saved);
    EXPECT_EQ(Value("Select Memos From JXC_IOCKCJB Where ID=1").toString(), QStringLiteral("月结"));
}

// The table's only line, ID 7, belongs to OLD, so once it is deleted numbering starts again at 1.
// AddFee writes the bill code and the ID back into fee.
TEST_P(FeeLines, AddFeeLeavesTheBillWithTheOneLine) {
    clsFee fee;
    fee.RelBillCode = "XS1";
    fee.BCSFMoney = Money::FromInt(40);
    ASSERT_TRUE(mdlJxc::AddFee("OLD", fee, "JXC_SFDetail"));
    EXPECT_EQ(fee.BillCode, "OLD");
    EXPECT_EQ(fee.ID, 1);  // the old line is gone first
    EXPECT_EQ(Count("JXC_SFDetail", "BillCode='OLD'"), 1);
    EXPECT_EQ(Number("Select BCSFMoney From JXC_SFDetail Where BillCode='OLD'"), 40);
}

TEST_P(FeeLines, AVoucherIsSavedOnlyWhenItBalances) {
    clsOrder voucher;
    voucher.SetOrderType(5101);
    voucher.Code = "PZ1";
    voucher.OperType = 2;
    mdlJxc::BillLines lines;
    // Debit 100 against credit 90 is refused, and no header may stay behind in CW_Cert.
    lines.Voucher = {GridCells{{"KMName", "库存商品"}, {"JFMoney", "100"}}, GridCells{{"KMName", "应付账款"}, {"DFMoney", "90"}}};
    QString error;
    EXPECT_FALSE(mdlJxc::SaveBill(voucher, lines, &error));
    EXPECT_EQ(error, QStringLiteral("借贷不平衡"));
    EXPECT_EQ(Count("CW_Cert"), 0);
    // The second line's second cell is DFMoney. With 100 on both sides the same voucher object can
    // be saved after its refusal.
    lines.Voucher[1][1].second = "100";
    ASSERT_TRUE(mdlJxc::SaveBill(voucher, lines, &error)) << error.toStdString();
    EXPECT_EQ(Count("CW_CertDetail", "BillCode='PZ1'"), 2);
    EXPECT_EQ(Value("Select Count(Distinct ID) From CW_CertDetail").toInt(), 2);
}

OSTREL_ON_EVERY_ENGINE(FeeLines);

}  // namespace
