/*
 * Checks how lines of a source bill are copied into an open bill window, and that the same source
 * is not taken twice. The tests write source bills straight into the tables, call OrderRelLines on
 * the window and read the result from its grid and from the Mtl object behind each row. Nothing is
 * saved here, so the source quantities stay as inserted.
 */
#include "order/OrderFixture.h"

namespace {

class RelLinesTest : public OrderTest {
protected:
    // Each tuple is line id, goods code, ordered quantity and quantity already executed. The arg
    // calls fill the lowest place marker still left, so their order must follow the numbering; %1
    // serves both ID and OrderNo.
    void PurchaseOrder(const QString& code, std::initializer_list<std::tuple<int, const char*, int, int>> lines) {
        Exec(QStringLiteral("Insert Into JXC_Order (ID, Code, Vender, OrderType, TotalPrice, BillDate, FlagE, FlagF, CheckFlag) "
                            "Values (%1, %2, '人民文学出版社', 1, 0, '2026-12-10 09:00:00', 0, 0, 1)")
                 .arg(++nextId).arg(Sql::Text(code)));
        for (const auto& [id, goods, amount, done] : lines)
            Exec(QStringLiteral("Insert Into JXC_OrderCJB (ID, OrderNo, BillCode, CLCode, CLName, Unit, Amount, AmountExec, Price, "
                                "CJPrice, OriginPrice, CKName) Values (%1, %1, %2, %3, '书', '本', %4, %5, 20, 20, 25, '总仓')")
                     .arg(id).arg(Sql::Text(code), Sql::Text(QString::fromLatin1(goods))).arg(amount).arg(done));
    }
    // Raised before use, so the first order gets 701. Line ids come from the caller and must not
    // repeat within a test.
    int nextId = 700;
};

TEST_P(RelLinesTest, OnlyTheOpenQuantityOfEachSourceLineIsCopied) {
    PurchaseOrder(QStringLiteral("CGL01"), {{801, "9787020024759", 10, 4}, {802, "9787020008735", 5, 5}});
    PurchaseOrder(QStringLiteral("CGL02"), {{803, "9787506365437", 3, 0}});
    auto w = Window(31);
    ASSERT_TRUE(OrderRelLines::InsertMtlByRelOrder(*w, QStringLiteral("CGL01"), 1));
    ASSERT_EQ(Lines(*w), 1);
    const int row = w->grdPage->FixedRows();
    EXPECT_EQ(Cell(*w, row, "Amount"), QStringLiteral("6"));
    const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, row);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RelBillCode, QStringLiteral("CGL01"));
    // New lines carry negative ids counting down, which keeps them apart from each other and from
    // stored lines.
    EXPECT_EQ(line->ID, -1);
    EXPECT_EQ(line->RelOrderType, 1);
    EXPECT_TRUE(w->mOrder->HasRelOrder);
    // A second source bill's lines take ids below the first's.
    ASSERT_TRUE(OrderRelLines::InsertMtlByRelOrder(*w, QStringLiteral("CGL02"), 1));
    EXPECT_EQ(mdlMtl::RowMtl(*w->grdPage, row + 1)->ID, -2);

    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // The first call repeats the whole bill and the second a single line of it, goods and id 801.
    // Each is refused with its own message, and the grid keeps its two lines.
    EXPECT_FALSE(OrderRelLines::InsertMtlByRelOrder(*w, QStringLiteral("CGL01"), 1));
    EXPECT_FALSE(OrderRelLines::InsertMtlByRelOrder(*w, QStringLiteral("CGL01"), 1, QStringLiteral("9787020024759"), 801));
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{"不能重复引用单据！", "不能重复引用商品资料！"}));
    EXPECT_EQ(Lines(*w), 2);
}

TEST_P(RelLinesTest, AnUnpaidBillBecomesAFeeLineWithWhatIsPaidAndOpen) {
    // Paid so far is 200 + 300 = 500. With the 100 of YTMoney also taken off, 1000 - 500 - 100 =
    // 400 stays open, and BCSFMoney is left blank.
    Exec(QStringLiteral("Insert Into JXC_IOCK (ID, Code, Vender, OrderType, TotalPrice, YUSFK, YSFMoney, YTMoney, BillDate, FlagE) "
                        "Values (9301, 'SHL01', '人民文学出版社', 31, 1000, 200, 300, 100, '2026-12-09 10:00:00', 0)"));
    auto w = Window(71);
    ASSERT_TRUE(OrderRelLines::InsertFeeByRelOrder(*w, QStringLiteral("SHL01"), 31));
    ASSERT_EQ(Lines(*w), 1);
    const int row = w->grdPage->FixedRows();
    EXPECT_EQ(Money::FromText(Cell(*w, row, "YSFMoney")).value(), Money::FromInt(500));
    EXPECT_EQ(Money::FromText(Cell(*w, row, "WSFMoney")).value(), Money::FromInt(400));
    EXPECT_EQ(Cell(*w, row, "BCSFMoney"), QString());
    EXPECT_EQ(Cell(*w, row, "RelBillCode"), QStringLiteral("SHL01"));
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(OrderRelLines::InsertFeeByRelOrder(*w, QStringLiteral("SHL01"), 31));
    EXPECT_EQ(Lines(*w), 1);
}

TEST_P(RelLinesTest, SelectedBillsOfThePickerGridAreTakenInTurn) {
    PurchaseOrder(QStringLiteral("CGL01"), {{801, "9787020024759", 10, 4}});
    PurchaseOrder(QStringLiteral("CGL02"), {{803, "9787506365437", 3, 0}});
    Flex::FlexGrid source;
    source.SetCols(3);
    source.SetRows(3);
    source.SetFixedRows(1);
    source.SetColKey(1, QStringLiteral("Code"));
    source.SetColKey(2, QStringLiteral("OrderType"));
    source.SetRowTexts(1, 1, {QStringLiteral("CGL01"), QStringLiteral("1")});
    source.SetRowTexts(2, 1, {QStringLiteral("CGL02"), QStringLiteral("1")});
    // The mode is set before the rows are marked, so that both can be selected together.
    source.SetSelectionMode(3);
    source.SetIsSelected(1, true);
    source.SetIsSelected(2, true);
    auto w = Window(31);
    EXPECT_TRUE(OrderRelLines::InsertRelOrderInfo(*w, source));
    // One open line from each bill: 6 of CGL01 and 3 of CGL02.
    EXPECT_EQ(Lines(*w), 2);
}

OSTREL_ON_EVERY_ENGINE(RelLinesTest);

}  // namespace
