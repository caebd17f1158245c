// The bill window's 引用 command as a user reaches it, on the demo shop and
// both engines: its caption and visibility by bill type, the picker it
// opens, the open quantity coming into the lines, a second reference
// refused, and the saves moving the source orders' executed quantities,
// also for a line priced again through its price button.
#include "billlist/dlgRelOrder.h"
#include "bills/dlgPrice.h"
#include "order/StoredBillFixture.h"
#include "platform/flexgrid/FlexTypes.h"
#include "support/TestModals.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kDemoOrder = QStringLiteral("CG20261201001");  // 40 围城 and 6 平凡的世界 from 人民文学出版社

class RelOrderCommandTest : public StoredBillTest {
protected:
    void SetUp() override {
        StoredBillTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be
        // looked at here before going on.
        if (HasFatalFailure()) return;
        // The picker windows have to be registered before a command is triggered, or the command
        // has no dialog to open.
        RelOrderWindows::Register();
    }
    // Chooses the command and, in the picker it opens, the source bill of
    // that number; returns the bill numbers the picker listed.
    QStringList Reference(dlgOrder& w, QAction* command, const QString& code) {
        QStringList listed;
        TestModals modals;
        // The handler has to be in place before the trigger, since the picker is modal and trigger
        // returns only once it is closed. The list is filled by reference during that time and is
        // complete when it is returned.
        modals.On<dlgRelOrder>([&](dlgRelOrder& picker) {
            Flex::FlexGrid& grid = *picker.grdPage;
            const int col = grid.ColIndex(QStringLiteral("Code"));
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
                listed << grid.TextMatrix(r, col);
                // A number that is not listed selects nothing, yet the confirm button is still
                // pressed. Callers therefore check the returned list or the lines that arrived.
                if (grid.TextMatrix(r, col) == code) grid.Select(r, 1);
            }
            for (QPushButton* b : picker.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("确定")) b->click();
        });
        command->trigger();
        return listed;
    }
    static QAction* Command(dlgOrder& w) { return w.RelButton(QStringLiteral("relorder")); }
    // Gives the first row with that goods code, or -1, which must be ruled out before the result
    // is used as a row.
    static int RowOf(const dlgOrder& w, const QString& goods) {
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (Cell(w, r, "CLCode") == goods) return r;
        return -1;
    }
    // Reads the executed quantity from the database, not from a window, so it shows what a save
    // really wrote. Text that is not a number comes out as 0.
    double Executed(const QString& order, const QString& goods) {
        return Text(QStringLiteral("Select AmountExec From JXC_OrderCJB Where BillCode=") + Sql::Text(order) +
                    QStringLiteral(" And CLCode=") + Sql::Text(goods))
            .toDouble();
    }
};

TEST_P(RelOrderCommandTest, TheCommandIsShownAndCaptionedByBillType) {
    // Type 1 has a caption but stays hidden. The empty caption of type 56 means that its text is
    // not compared.
    const struct {
        int type;
        bool shown;
        const char* caption;
    } cases[] = {
        {31, true, "引用采购订单"},   {41, true, "引用销售订单"},   {2, true, "引用销售报价单"},
        {33, true, "引用采购收货单"}, {71, true, "引用采购收货单"}, {42, true, "引用销售出库单"},
        {81, true, "引用销售出库单"}, {45, true, "引用代销单"},     {1, false, "引用相关订单"},
        {56, false, ""},
    };
    for (const auto& c : cases) {
        auto w = Window(c.type);
        QAction* command = Command(*w);
        // The action has to exist even for types that hide it, as its visibility is read next.
        ASSERT_TRUE(command) << c.type;
        EXPECT_EQ(command->isVisible(), c.shown) << c.type;
        if (c.shown) EXPECT_TRUE(command->isEnabled()) << c.type;
        if (*c.caption) EXPECT_EQ(command->text(), QString::fromUtf8(c.caption)) << c.type;
    }
}

TEST_P(RelOrderCommandTest, AReceiptTakesWhatIsOpenOfThePurchaseOrderAndTheRestStaysOpen) {
    auto first = Window(31);
    // The supplier and the warehouse are filled in before the command is used, as a user would do
    // it.
    Field(*first, "Vender", QStringLiteral("人民文学出版社"));
    Field(*first, "InCK", QStringLiteral("门市库"));
    EXPECT_TRUE(Reference(*first, Command(*first), kDemoOrder).contains(kDemoOrder));
    ASSERT_EQ(Lines(*first), 2);
    const int weicheng = RowOf(*first, kWeiCheng);
    ASSERT_GE(weicheng, 0);
    EXPECT_EQ(Cell(*first, weicheng, "Amount"), QStringLiteral("40"));
    EXPECT_EQ(Cell(*first, RowOf(*first, kPingFan), "Amount"), QStringLiteral("6"));
    // The row's Mtl object remembers which order and type it came from, and the save needs this
    // link to find the order line again.
    const MtlPtr line = mdlMtl::RowMtl(*first->grdPage, weicheng);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RelBillCode, kDemoOrder);
    EXPECT_EQ(line->RelOrderType, 1);
    // 15 of the 40 come now; all 6 of the other book.
    Type(*first, weicheng, "Amount", QStringLiteral("15"));
    // The answer is queued before the save, because the prompt comes up while ProcSaveOrder is
    // running.
    Ok();
    ASSERT_TRUE(first->ProcSaveOrder(false)) << prompts.AskedTexts().join(u'\n').toStdString();
    // Of 40 and 6 ordered, 15 and 6 have now come. With 25 still open on one line, the order's
    // FlagF must stay 0.
    EXPECT_EQ(Executed(kDemoOrder, kWeiCheng), 15);
    EXPECT_EQ(Executed(kDemoOrder, kPingFan), 6);
    EXPECT_EQ(Text(QStringLiteral("Select FlagF From JXC_Order Where Code=") + Sql::Text(kDemoOrder)).toInt(), 0)
        << "the order still has books to come";

    // The next receipt offers the order with only what is left of it.
    auto second = Window(31);
    Field(*second, "Vender", QStringLiteral("人民文学出版社"));
    Field(*second, "InCK", QStringLiteral("门市库"));
    EXPECT_TRUE(Reference(*second, Command(*second), kDemoOrder).contains(kDemoOrder));
    // Only one line comes this time: 40 - 15 = 25 are open of the first book, while 6 - 6 = 0
    // leaves nothing of the second.
    ASSERT_EQ(Lines(*second), 1);
    EXPECT_EQ(Cell(*second, second->grdPage->FixedRows(), "CLCode"), kWeiCheng);
    EXPECT_EQ(Cell(*second, second->grdPage->FixedRows(), "Amount"), QStringLiteral("25"));
    // The same order a second time in one bill is refused.
    Ok();
    Reference(*second, Command(*second), kDemoOrder);
    EXPECT_EQ(prompts.AskedTexts().last(), QStringLiteral("不能重复引用单据！"));
    EXPECT_EQ(Lines(*second), 1);
}

TEST_P(RelOrderCommandTest, ASalePricedAgainThroughItsPriceButtonStillMovesItsOrder) {
    // A sales order of 10 copies at 39 with nothing executed. Its customer is the one entered in
    // the sale below, and type 2 is the source type a sale looks for.
    Exec(QStringLiteral("Insert Into JXC_Order (ID, Code, Customer, OrderType, TotalPrice, BillDate, FlagE, FlagF, CheckFlag) "
                        "Values (901, 'XD20261210001', '文三路小学', 2, 390, '2026-12-10 09:00:00', 0, 0, 1)"));
    Exec(QStringLiteral("Insert Into JXC_OrderCJB (ID, OrderNo, BillCode, CLCode, CLName, Unit, Amount, AmountExec, Price, "
                        "CJPrice, OriginPrice, CKName) Values (902, 1, 'XD20261210001', %1, '围城', '本', 10, 0, 39, 39, 39, "
                        "'门市库')")
             .arg(Sql::Text(kWeiCheng)));
    auto sale = Window(41);
    Field(*sale, "Customer", QStringLiteral("文三路小学"));
    Field(*sale, "OutCK", QStringLiteral("门市库"));
    Reference(*sale, Command(*sale), QStringLiteral("XD20261210001"));
    ASSERT_EQ(Lines(*sale), 1);
    const int row = sale->grdPage->FixedRows();
    // Only 4 of the 10 are sold, typed before the pricing so that the test also shows the quantity
    // surviving it.
    Type(*sale, row, "Amount", QStringLiteral("4"));

    // The price button of the line's price cell, pressed as the user presses it.
    sale->resize(1200, 700);
    sale->show();
    Flex::FlexGrid& grid = *sale->grdPage;
    // The price column may go by either key; zero or less means that the first key gives no usable
    // column.
    int priceCol = grid.ColIndex(QStringLiteral("Price"));
    if (priceCol <= 0) priceCol = grid.ColIndex(QStringLiteral("CJPrice"));
    ASSERT_GT(priceCol, 0);
    // The cell is scrolled into view and made current first, since CellLeft, CellTop and the sizes
    // describe the current cell.
    grid.ShowCell(row, priceCol);
    grid.Select(row, priceCol);
    ASSERT_GT(grid.CellWidth(), 0);
    // The grid measures in twips and the mouse in pixels, hence the conversion. The point lies 3
    // pixels inside the right edge at half the height, where the button is drawn.
    const QPoint button(Flex::TwipsToPixels(grid.CellLeft() + grid.CellWidth()) - 3,
                        Flex::TwipsToPixels(grid.CellTop() + grid.CellHeight() / 2));
    {
        TestModals modals;
        modals.On<dlgPrice>([](dlgPrice& prices) {
            // Selecting all makes the typed 35 replace the old price instead of being added to it.
            // The key clicks alone do not end the edit, so editingFinished is sent by hand before
            // OK.
            prices.txtCJPrice->selectAll();
            QTest::keyClicks(prices.txtCJPrice, QStringLiteral("35"));
            Q_EMIT prices.txtCJPrice->editingFinished();
            prices.cmdOK->click();
        });
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, button);
    }
    // The line is fetched anew after the dialog, in case pricing put another object behind the
    // row. The new one must still carry the order's number and type 2.
    const MtlPtr priced = mdlMtl::RowMtl(grid, row);
    ASSERT_TRUE(priced);
    EXPECT_EQ(priced->CJPrice(), M("35"));
    EXPECT_EQ(priced->RelBillCode, QStringLiteral("XD20261210001"));
    EXPECT_EQ(priced->RelOrderType, 2);
    Ok();
    ASSERT_TRUE(sale->ProcSaveOrder(false)) << prompts.AskedTexts().join(u'\n').toStdString();
    // Had the link been lost in pricing, the save would have left this at 0 instead of 4.
    EXPECT_EQ(Executed(QStringLiteral("XD20261210001"), kWeiCheng), 4);
}

OSTREL_ON_EVERY_ENGINE(RelOrderCommandTest);

}  // namespace
