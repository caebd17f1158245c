/*
 * Checks the picker for related bills from its rules up to its windows. ChooseSource turns a bill
 * type into a table and a condition, SourceSql makes the statement from that, and FieldSql and
 * FindSql add what the search fields ask for. The window tests then drive dlgRelOrder and
 * dlgFindOrder on the demo data and look at the lines arriving in the bill. The last test takes
 * the other way in, where mdlDoc opens the picker and a callback receives the chosen rows.
 */
#include "billlist/dlgFindOrder.h"
#include "billlist/dlgRelOrder.h"
#include "order/OrderFixture.h"
#include "records/Pickers.h"
#include "support/TestModals.h"

namespace {

using RelOrderQuery::ChooseSource;

TEST(RelOrderSources, ByTheBillTypeAndTheKindAskedFor) {
    // The bill's own type and the kind asked for, 0 for none in particular, followed by the
    // expected table, condition and source type.
    struct Case {
        int type, rel;
        const char* table;
        const char* condition;
        int source;
    };
    // The kind asked for can change everything: 71 normally reads receipts of type 31 for the
    // supplier, but with 101 it reads JXC_SQD with no supplier condition. For 31 with 4 the
    // condition looks for type 4 while the source type is 1, so the two are separate results. Type
    // 4703 filters by name alone and has no source type.
    const Case cases[] = {
        {33, 0, "JXC_IOCK", "Vender ='V'    And (OrderType = 31 Or OrderType = 36)", 31},
        {71, 0, "JXC_IOCK", "Vender ='V'    And (OrderType = 31)", 31},
        {71, 101, "JXC_SQD", "(OrderType = 101)", 101},
        {1, 9, "JXC_Order", "AuthStatus ='办理审结' And (OrderType = 9)", 9},
        {1, 0, "JXC_Order", "Vender ='V'    And (OrderType = 5)", 5},
        {31, 4, "JXC_Order", "(OrderType = 4)", 1},
        {41, 0, "JXC_Order", "Customer ='K'    And (OrderType = 2)", 2},
        {4703, 0, "SC_YSD", "SCCJ ='K' ", 0},
    };
    for (const Case& c : cases) {
        // Different names for supplier and customer show which of the two a condition picks up.
        const RelOrderQuery::Source s = ChooseSource(c.type, c.rel, QStringLiteral("V"), QStringLiteral("K"));
        EXPECT_TRUE(s.known) << c.type;
        EXPECT_EQ(s.table, QString::fromLatin1(c.table)) << c.type;
        EXPECT_EQ(s.condition, QString::fromUtf8(c.condition)) << c.type;
        EXPECT_EQ(s.sourceType, c.source) << c.type;
    }
    // With no kind asked for, 71 settles on 31 by itself. Type 9 has no source, and with -1 for
    // both numbers the table named by the caller is used.
    EXPECT_EQ(ChooseSource(71, 0, {}, {}).relOrderType, 31);
    EXPECT_FALSE(ChooseSource(9, 0, {}, {}).known);
    EXPECT_EQ(ChooseSource(-1, -1, {}, {}, QStringLiteral("Pub_Contact")).table, QStringLiteral("Pub_Contact"));
}

TEST(RelOrderSources, StatementsByTheSourceTable) {
    RelOrderQuery::Options options;
    options.hideVoided = true;
    options.billMan = QStringLiteral("O'Neil");
    // Paying needs receipts with money still open, so 71 gets the amount condition. The options
    // come after the source condition, with the quote in the maker's name doubled.
    const QString unpaid = RelOrderQuery::SourceSql(ChooseSource(71, 0, QStringLiteral("V"), {}), 71, options);
    EXPECT_TRUE(unpaid.contains(QStringLiteral("Where (TotalPrice-YSFMoney-YTMoney-YUSFK)>0 And FlagF=0 And Vender ='V'")));
    EXPECT_TRUE(unpaid.endsWith(QStringLiteral(" And FlagE>-1  And BillMan='O''Neil' Order By ID"))) << unpaid.toStdString();
    // Type 33 reads the same table as 71 but without the amount condition, so fully paid receipts
    // are offered too.
    const QString returns = RelOrderQuery::SourceSql(ChooseSource(33, 0, QStringLiteral("V"), {}), 33, {});
    EXPECT_FALSE(returns.contains(QStringLiteral(")>0")));
    EXPECT_TRUE(RelOrderQuery::SourceSql(ChooseSource(4702, 0, {}, {}), 4702, {}).endsWith(QStringLiteral(" Order By M.ID")));
    // An unknown source gives an empty statement, which callers must not run.
    EXPECT_EQ(RelOrderQuery::SourceSql(ChooseSource(9, 0, {}, {}), 9, {}), QString());
}

TEST(RelOrderFields, SlotsGiveTheirConditions) {
    using RelOrderQuery::Slot;
    RelOrderQuery::FieldContext exact;
    // Semicolons split a text into alternatives joined by or. GroupID uses its value 3 instead of
    // the shown name. Amount with text that is no number, the maker 所有 and the slot marked false
    // at the end add nothing.
    const QList<Slot> slotList = {{QStringLiteral("Vender"), QStringLiteral("a;b"), {}, 8, true},
                                  {QStringLiteral("Remark"), QStringLiteral("x;"), {}, 8, true},
                                  {QStringLiteral("GroupID"), QStringLiteral("教辅"), QVariant(3), 8, true},
                                  {QStringLiteral("Amount"), QStringLiteral("typed"), {}, 5, true},
                                  {QStringLiteral("BillMan"), QStringLiteral("所有"), {}, 8, true},
                                  {QStringLiteral("Code"), QStringLiteral("XS1"), {}, 8, true},
                                  {QStringLiteral("Customer"), QStringLiteral("hidden"), {}, 8, false}};
    EXPECT_EQ(RelOrderQuery::FieldSql(slotList, exact),
              QStringLiteral(" And (Vender like '%a%' or  Vender like '%b%') And (Remark like '%x%' or  Remark like '%%')"
                             " And GroupID=3   And Code='XS1' "));
    // Fuzzy turns the exact match on Code into a partial one. The user's own department replaces
    // the 财务部 typed in the slot, and the flag tells the caller that this happened.
    RelOrderQuery::FieldContext fuzzy;
    fuzzy.fuzzy = true;
    fuzzy.ownDepartment = QStringLiteral("门市部");
    bool forced = false;
    EXPECT_EQ(RelOrderQuery::FieldSql({{QStringLiteral("Code"), QStringLiteral("XS1"), {}, 8, true},
                                       {QStringLiteral("OutDepartMent"), QStringLiteral("财务部"), {}, 8, true}},
                                      fuzzy, &forced),
              QStringLiteral(" And Code like '%XS1%'  And OutDepartMent like '%门市部%' "));
    EXPECT_TRUE(forced);
    // Without a date column the result is empty, even though a further condition was passed in.
    EXPECT_EQ(RelOrderQuery::FindSql({}, QDate(2026, 1, 1), QDate(2026, 1, 2), QStringLiteral(" And Code='1'")), QString());
    EXPECT_EQ(RelOrderQuery::FindSql(QStringLiteral("BillDate"), QDate(2026, 1, 1), QDate(2026, 1, 2), QStringLiteral(" And Code='1'")),
              QStringLiteral(" BillDate>= #2026-01-01 00:00:00# And BillDate<=#2026-01-02 23:59:59#   And Code='1'"));
}

class RelPickerTest : public OrderTest {};

TEST_P(RelPickerTest, APaymentPicksTheVendorsUnpaidReceiptAndItsLines) {
    // The bill is declared before the picker and so outlives it, which matters because the
    // picker's target refers to the bill window.
    auto bill = Window(71);
    dlgRelOrder picker;
    picker.Init(QStringLiteral("人民文学出版社"), {}, 71, bill->mlngRelGridType, BillWindowTarget(*bill));
    picker.Form_Load();
    picker.resize(1000, 560);
    picker.show();
    const int code = picker.grdPage->ColIndex(QStringLiteral("Code"));
    // Every unpaid receipt of the supplier is offered; the newest is taken.
    int row = -1;
    for (int r = picker.grdPage->FixedRows(); r < picker.grdPage->Rows(); ++r)
        if (picker.grdPage->TextMatrix(r, code) == QStringLiteral("RK20261202001")) row = r;
    ASSERT_GE(row, 0);
    picker.grdPage->Select(row, 1);
    // Loads the lines of the selected receipt into the lower grid, so a row has to be selected
    // first.
    picker.LoadProp();
    EXPECT_GT(picker.grdProp->Rows() - picker.grdProp->FixedRows(), 0);
    const QImage shot = picker.grab().toImage();
    // A rough check that something was painted at all; the saved picture is for looking at and is
    // overwritten by the next run.
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgRelOrder.png"))));
    // The receipt arrives as a single fee line that carries its number, however many goods lines
    // it has.
    picker.ProcInsert();
    ASSERT_EQ(Lines(*bill), 1);
    EXPECT_EQ(Cell(*bill, bill->grdPage->FixedRows(), "RelBillCode"), QStringLiteral("RK20261202001"));
    picker.close();
}

TEST_P(RelPickerTest, ABillTypeWithoutSourcesSaysSo) {
    dlgRelOrder picker;
    // No target is needed, as type 9 finds no source and nothing can be inserted. The prompt comes
    // from Form_Load, so its answer is queued before that.
    picker.Init({}, {}, 9, 0, nullptr);
    prompts.ThenButton(Ui::Answer::Ok);
    picker.Form_Load();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"该类型订单无相关订单信息"});
}

TEST_P(RelPickerTest, TheBillListPickerShowsTheDemoSalesLines) {
    auto bill = Window(41);
    dlgFindOrder w;
    w.InitEx(bill.get(), 41);
    w.Form_Load();
    w.resize(1000, 480);
    w.show();
    // The dates are set after Form_Load and the list is then loaded again, so the rows come from
    // December 2026.
    w.dtpStart->setDate(QDate(2026, 12, 1));
    w.dtpEnd->setDate(QDate(2026, 12, 31));
    w.LoadRsOrderToGrid();
    ASSERT_GE(w.grdPage->Rows() - w.grdPage->FixedRows(), 2);
    EXPECT_EQ(w.grdPage->TextMatrix(w.grdPage->FixedRows(), w.grdPage->ColIndex(QStringLiteral("Code"))),
              QStringLiteral("XS20261205001"));
    const QImage shot = w.grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 1000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgFindOrder-picker.png"))));
    // Inserting hands the chosen goods lines to the bill window.
    w.grdPage->Select(w.grdPage->FixedRows(), 1);
    w.RunCommand(7);
    EXPECT_EQ(Lines(*bill), 1);
    w.close();
}

TEST_P(RelPickerTest, TheRecordDialogsPickerHandsTheConfirmedRowsToItsReceiver) {
    RelOrderWindows::Register();
    TestModals modals;
    QString shown;
    // Runs while ShowRelatedPicker is still waiting, so both captured variables are filled by the
    // time it returns. The grid is overwritten with two made-up rows, which keeps the result
    // independent of the stored data; selecting row 2 should hand over ID 8 alone.
    modals.On<dlgRelOrder>([&](dlgRelOrder& picker) {
        shown = picker.mstrTableRel + "/" + picker.mstrDateCode + "/" + QString::number(picker.mlngRelGridType);
        Flex::FlexGrid& grid = *picker.grdPage;
        grid.SetCols(3);
        grid.SetFixedRows(1);
        grid.SetRows(3);
        grid.SetColKey(1, "ID");
        grid.SetColKey(2, "Name");
        grid.SetTextMatrix(1, 1, "7");
        grid.SetTextMatrix(2, 1, "8");
        grid.Select(2, 1);
        picker.ProcInsert();
        picker.close();
    });
    QStringList handed;
    EXPECT_TRUE(mdlDoc::ShowRelatedPicker("JXC_IOCK", "BillDate", 0, [&](Flex::FlexGrid& grdSrc) {
        // SelectedRow turns a position among the selected rows into a grid row; the two numbers
        // are not the same.
        for (int i = 0; i < grdSrc.SelectedRows(); ++i) handed << grdSrc.TextMatrix(grdSrc.SelectedRow(i), 1);
        return true;
    }, nullptr));
    EXPECT_EQ(shown, "JXC_IOCK/BillDate/0");
    EXPECT_EQ(handed, QStringList{"8"});
    // The opener is shared by the whole program, so it is cleared here. Without one,
    // ShowRelatedPicker returns false, and tests that need the picker have to register it again.
    mdlDoc::SetRelatedPickerOpener({});
    EXPECT_FALSE(mdlDoc::ShowRelatedPicker("JXC_IOCK", "BillDate", 0, {}, nullptr));
}

OSTREL_ON_EVERY_ENGINE(RelPickerTest);

}  // namespace
