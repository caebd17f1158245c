// A stored bill opened again as the lists open it (应收管理, 业务查找): its
// lines keep the prices and sums they were saved with while the user walks
// its header, and saving it again writes them back as they were; a bill
// naming a warehouse the set does not have is refused. (The demo's one
// discounted sale has a receipt against it and cannot be saved again: the
// second case makes a sale at the customer's discount.)
#include "StoredBillFixture.h"
#include "order/OrderWindows.h"
#include "users/DataScope.h"

#include <QApplication>

namespace {

class ReopenedBillTest : public StoredBillTest {
protected:
    // Goods code to price and line sum, as stored.
    using Lines = QMap<QString, std::pair<QString, QString>>;
    Lines StoredLines(const QString& code) {
        Lines out;
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select CLCode, Price, SumP From JXC_IOCKCJB Where BillCode=") + Sql::Text(code));
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            out.insert(rs->Value(0).toString(), {M(rs->Value(1).toString()).RoundHalfEven(2).ToText(),
                                                 M(rs->Value(2).toString()).RoundHalfEven(2).ToText()});
        return out;
    }
    static Lines ShownLines(const dlgOrder& w) {
        Lines out;
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (const QString code = Cell(w, r, "CLCode"); !code.isEmpty())
                out.insert(code, {M(Cell(w, r, "Price")).RoundHalfEven(2).ToText(), M(Cell(w, r, "SumP")).RoundHalfEven(2).ToText()});
        return out;
    }
    static Money M(const QString& text) { return Money::FromDouble(text.toDouble()); }
};

TEST_P(ReopenedBillTest, ADiscountedSaleFromAListShowsAndKeepsItsStoredPrices) {
    // The demo's sale of 5 December: 小猪唏哩呼噜 at 20 of 25, 围城 at 30.45 of 39.
    const QString code = QStringLiteral("XS20261205001");
    const Lines stored = StoredLines(code);
    ASSERT_EQ(stored.size(), 2);
    clsOrder bill;
    bill.Code = code;
    bill.SetOrderType(41);
    dlgOrder* w = OrderWindows::OpenBill(41, mdlSystem::GetMsgIdByOrderType(41), &bill, 2, nullptr);
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(ShownLines(*w), stored);
    // A user walking the header (each list filled as it takes the focus)
    // changes nothing.
    for (ControlItem* item : w->mCtrlItems->Fields()) w->mCtrlItems_GotFocus(item);
    QApplication::processEvents();
    EXPECT_EQ(ShownLines(*w), stored);
    EXPECT_FALSE(w->mbChanged);
    w->close();
}

TEST_P(ReopenedBillTest, ASaleAtTheCustomersDiscountSavedAgainFromAListKeepsItsPrices) {
    // 文三路小学 buys at 0.9 of 定价: 围城 at 35.1 of 39.
    auto sale = Window(41);
    Field(*sale, "Customer", QStringLiteral("文三路小学"));
    sale->TakePartyByName(QStringLiteral("文三路小学"), false);
    Field(*sale, "OutCK", QStringLiteral("门市库"));
    Add(*sale, kWeiCheng, "1");
    Ok();
    ASSERT_TRUE(sale->ProcSaveOrder(false)) << prompts.AskedTexts().join(" | ").toStdString();
    const QString code = sale->mOrder->Code;
    sale.reset();
    const Lines stored = StoredLines(code);
    ASSERT_EQ(stored.value(kWeiCheng).first, Money::FromText("35.1")->ToText());

    clsOrder bill;
    bill.Code = code;
    bill.SetOrderType(41);
    dlgOrder* w = OrderWindows::OpenBill(41, mdlSystem::GetMsgIdByOrderType(41), &bill, 2, nullptr);
    ASSERT_NE(w, nullptr);
    for (ControlItem* item : w->mCtrlItems->Fields()) w->mCtrlItems_GotFocus(item);
    QApplication::processEvents();
    EXPECT_EQ(ShownLines(*w), stored);
    Ok();
    ASSERT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join(" | ").toStdString();
    EXPECT_EQ(StoredLines(code), stored);
    w->mbChanged = false;
    w->close();
}

TEST_P(ReopenedBillTest, AWarehouseTheSetDoesNotHaveIsRefused) {
    auto w = NewReceipt();
    Field(*w, "InCK", QStringLiteral("乙库"));
    const int before = Count(QStringLiteral("JXC_IOCK"));
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->ProcSaveOrder(false));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("仓库【乙库】不存在，请从仓库列表中选择！")});
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCK")), before);
    // Picked from the list, it saves.
    Field(*w, "InCK", QStringLiteral("门市库"));
    Ok();
    EXPECT_TRUE(w->ProcSaveOrder(false)) << prompts.AskedTexts().join(" | ").toStdString();
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCK")), before + 1);
    w->mbChanged = false;
}

OSTREL_ON_EVERY_ENGINE(ReopenedBillTest);

}  // namespace
