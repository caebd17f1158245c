/*
 * Checks how a bill window is set up: first the plain functions for bill type ranges, edition grid
 * types and agio ratios, then dlgOrder itself. The window tests go through Init, which takes the
 * settings of the bill type, then Form_Load, which starts a new bill or shows a given one, and
 * Form_Unload, which ends the cycle. Later tests reach the same window through the dispatcher and
 * check which buttons, menu items and line commands it offers. Numbering runs through the database
 * connection gDbAdo, and gDelState changes a caption, so such state is set before the window
 * opens.
 */
#include "OrderFixture.h"
#include "order/AgioList.h"
#include "order/OrderWindows.h"
#include "shell/WindowRequest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>

namespace {

// The cases sit on both sides of each boundary. 1 and 59 give 1, 61 and 4699 give 2, while the
// round numbers 60, 4700 and 5100 belong to neither neighbour and give 0, so an inclusive
// comparison at 60 would fail here.
TEST(OrderPropType, FollowsTheBillTypeRanges) {
    const std::pair<int, int> cases[] = {{1, 1},    {59, 1},   {60, 0},   {61, 2},   {4699, 2},
                                         {4700, 0}, {4701, 1}, {5099, 1}, {5100, 0}, {5101, 4}};
    for (const auto& [type, kind] : cases) EXPECT_EQ(dlgOrder::GetPropType(type), kind) << type;
}

// The edition goes in front of the grid type as thousands: 19 * 1000 + 5 = 19005. Edition 59
// leaves grid 5 alone, and grid 7 stays 7 even in edition 19, so both arguments decide.
TEST(OrderEditionGridType, OnlyBillGridsOfTheEditions19And20Move) {
    EXPECT_EQ(OrderConfig::EditionGridType(5, 19), 19005);
    EXPECT_EQ(OrderConfig::EditionGridType(20, 20), 20020);
    EXPECT_EQ(OrderConfig::EditionGridType(5, 59), 5);
    EXPECT_EQ(OrderConfig::EditionGridType(7, 19), 7);
}

TEST(OrderAgioList, AnEntryMatchesOnlyItsGroupsWholeName) {
    // No entry of the list holds 0.95, so a result of 0.95 can come only from the fallback to the
    // header rate.
    const Money header = Money::FromText("0.95").value();
    const QString list = QStringLiteral("办公文具:0.9;文具:0.8;图书:;教辅:九折;期刊:0.7");
    const std::pair<const char*, const char*> cases[] = {
        {"文具", "0.8"},      // not the entry of 办公文具 that comes first
        {"办公文具", "0.9"},
        {"图书", "0.95"},     // an empty ratio keeps the header rate
        {"教辅", "0.95"},     // so does one that is no number
        {"期刊", "0.7"},      // the last entry without its ";"
        {"音像", "0.95"},
        {"", "0.95"},
    };
    for (const auto& [group, ratio] : cases)
        EXPECT_EQ(AgioList::RatioFor(QString::fromUtf8(group), header, list), Money::FromText(ratio).value()) << group;
    // With an empty list there is nothing to match, and the header rate comes back unchanged.
    EXPECT_EQ(AgioList::RatioFor(QStringLiteral("图书"), header, {}), header);
}

class OrderSetupTest : public OrderTest {};

TEST_P(OrderSetupTest, InitTakesTheBillTypesRow) {
    dlgOrder w;
    w.SetSeeMode(1);  // before Init: reset
    // The text passed last does not become the caption: mstrCaption below is the bill type's own.
    // The 7 before it ends up in mlngObjID.
    ASSERT_TRUE(w.Init(nullptr, 41, 0, 7, QStringLiteral("来自列表")));
    EXPECT_EQ(w.mlngSeeMode, 0);
    EXPECT_EQ(w.mlngOrderType, 41);
    EXPECT_EQ(w.mlngBusinessType, 2);
    EXPECT_EQ(w.mlngInOutType, -1);
    EXPECT_EQ(w.mlngGridTypeC, 3541);
    EXPECT_EQ(w.mlngRelGridType, 3002);
    EXPECT_EQ(w.mstrCaption, QStringLiteral("销售出库单"));
    EXPECT_EQ(w.mstrPreCode, QStringLiteral("XS"));
    EXPECT_EQ(w.mstrTableName, QStringLiteral("JXC_IOCK"));
    EXPECT_EQ(w.mstrTableProp, QStringLiteral("JXC_IOCKCJB"));
    EXPECT_EQ(w.mlngPropType, 1);
    EXPECT_EQ(w.mlngResult, 2);
    EXPECT_EQ(w.mlngObjID, 7);
    // The same window is set up a second time. An order with OperType 5 marks it as opened for
    // approval, and the business type goes from 2 to 1 with the new bill type, so the first Init's
    // value must not linger.
    clsOrder forApproval;
    forApproval.OperType = 5;
    ASSERT_TRUE(w.Init(&forApproval, 31, 1, 0, {}));
    EXPECT_EQ(w.mlngOpenForAuth, 1);
    EXPECT_EQ(w.mlngBusinessType, 1);
}

TEST_P(OrderSetupTest, ABillTypeWithoutItsRowIsRefused) {
    // One warning is expected and answered. The type and table name must still be unset
    // afterwards, so that a refused Init does not leave the window half set up.
    prompts.ThenButton(Ui::Answer::Ok);
    dlgOrder w;
    EXPECT_FALSE(w.Init(nullptr, 4881, 0, 0, {}));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Warning);
    EXPECT_EQ(w.mlngOrderType, 0);
    EXPECT_TRUE(w.mstrTableName.isEmpty());
}

TEST_P(OrderSetupTest, LoadingStartsANewBillWithItsFieldsAndGrid) {
    auto w = Window(41);
    EXPECT_TRUE(w->mbLoaded);
    EXPECT_FALSE(w->mbChanged);
    ASSERT_TRUE(w->mOrder);
    // Loading draws the number, which begins with the prefix that Init put in mstrPreCode.
    EXPECT_TRUE(w->mOrder->Code.startsWith(QStringLiteral("XS")));
    EXPECT_EQ(w->txtCode->text(), w->mOrder->Code);
    EXPECT_EQ(w->mOrder->OperType, 2);
    EXPECT_EQ(w->mOrder->BillMan, QStringLiteral("张三"));
    EXPECT_EQ(w->mOrder->InOutType, -1);
    EXPECT_EQ(w->lblFlag->text(), QStringLiteral("未审核"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("销售出库单"));
    ASSERT_TRUE(w->mCtrlItems);
    for (const char* field : {"Customer", "OutCK", "EmpMan", "TotalPrice", "Remark"})
        EXPECT_NE(w->mCtrlItems->GetItem(QString::fromLatin1(field)), nullptr) << field;
    EXPECT_GT(w->grdPage->ColIndex(QStringLiteral("CLCode")), 0);
    EXPECT_EQ(Lines(*w), 0);
    EXPECT_EQ(w->mlngGridTypeD, 90);
    // See mode 1, the third argument, appends the view-mode suffix to the caption checked above.
    EXPECT_EQ(Window(41, 0, 1)->windowTitle(), QStringLiteral("销售出库单[查看模式]"));
}

TEST_P(OrderSetupTest, ClosingGivesBackOnlyANumberTheWindowDrewAndDidNotStore) {
    // The counter row is replaced so that the numbers are known: from 5, opening the window draws
    // 6, and unloading the unsaved bill sets it back to 5.
    Exec(QStringLiteral("Delete From TP_OrderCode Where OrderType=41"));
    Exec(QStringLiteral("Insert Into TP_OrderCode (OrderType, OrderNumber) Values (41, 5)"));
    const auto counter = [] { return gDbAdo->Scalar(QStringLiteral("Select OrderNumber From TP_OrderCode Where OrderType=41")).toInt(); };
    {
        auto w = Window(41);
        EXPECT_EQ(counter(), 6);
        EXPECT_TRUE(w->Form_Unload());
        EXPECT_EQ(counter(), 5);
    }
    // A window showing a stored bill drew no number.
    clsOrder stored;
    // The code on the order handed to Init makes the window show that bill. If unloading gave back
    // a number here, the counter would fall to 4 and a number already used could be drawn again.
    stored.Code = QStringLiteral("XS20261205001");
    auto w = std::make_unique<dlgOrder>();
    ASSERT_TRUE(w->Init(&stored, 41, 0, 0, {}));
    w->Form_Load();
    EXPECT_EQ(w->mOrder->Code, QStringLiteral("XS20261205001"));
    EXPECT_TRUE(w->Form_Unload());
    EXPECT_EQ(counter(), 5);
}

TEST_P(OrderSetupTest, TheDispatcherOpensTheBillWindow) {
    OrderWindows::Register();
    mdlNav::WindowRequest r{QStringLiteral("dlgOrder"), 1084};
    r.newInstance = true;
    // The empty QVariant stands where an order would be passed, which asks for a new bill.
    r.Call(QStringLiteral("Init"), {QVariant(), 41, 0, 0, QString()}).Call(QStringLiteral("SetMsgID"), {1084});
    mdlNav::OpenWindow(r);
    dlgOrder* opened = nullptr;
    // The test gets no pointer from OpenWindow, so it looks among the visible top-level widgets. A
    // dlgOrder still open from elsewhere could be picked up instead, which is why the test closes
    // its own at the end.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<dlgOrder*>(top); w && w->isVisible()) opened = w;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetMsgID(), 1084);
    EXPECT_EQ(OrderPeers::GoodsReceiverOf(opened), opened);  // the goods window hands it lines
    EXPECT_EQ(OrderPeers::ListReceiverOf(opened), nullptr);
    EXPECT_EQ(opened->mlngOrderType, 41);
    opened->close();
}

TEST_P(OrderSetupTest, TheDispatcherOpensAStoredBillByItsNumber) {
    OrderWindows::Register();
    mdlNav::WindowRequest r{QStringLiteral("dlgOrder"), 1084};
    r.newInstance = true;
    // Init gets a bill number as text in place of the empty variant, and the window has to load
    // that stored bill, vendor included.
    r.Call(QStringLiteral("Init"), {QStringLiteral("RK20261202001"), 31, 0, 0, QString()}).Call(QStringLiteral("SetMsgID"), {1084});
    mdlNav::OpenWindow(r);
    dlgOrder* opened = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<dlgOrder*>(top); w && w->isVisible()) opened = w;
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(opened->mOrder);
    EXPECT_EQ(opened->mOrder->Code, "RK20261202001");
    EXPECT_EQ(opened->mOrder->Vender, "人民文学出版社");
    opened->close();
}

// Which main-toolbar buttons show, by bill type, modal flag and see mode.
TEST_P(OrderSetupTest, TheCommandsShownFollowTypeModalAndSeeMode) {
    // The field add covers seven buttons that show and hide together; the other four stand for one
    // button each. Opened modally, type 31 swaps the seven for OK; see mode 1 hides both, and see
    // mode 2 shows the seven again.
    struct Case {
        int type, modal, seeMode;
        bool add, ok, audit, auth, oper;
    } cases[] = {
        {31, 0, 0, true, false, true, false, true},  {31, 1, 0, false, true, true, false, true},
        {31, 0, 1, false, false, true, false, true}, {31, 0, 2, true, false, true, false, true},
        {9, 0, 0, true, false, true, true, true},    {71, 1, 1, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " modal " << c.modal << " mode " << c.seeMode);
        auto w = Window(c.type, c.modal, c.seeMode);
        const auto shown = [&w](const char* key) { return w->TopButton(QString::fromLatin1(key))->isVisible(); };
        for (const char* key : {"Add", "Save", "Delete", "First", "Pre", "Next", "Last"}) EXPECT_EQ(shown(key), c.add) << key;
        EXPECT_EQ(shown("OK"), c.ok);
        EXPECT_EQ(shown("Audit"), c.audit);
        EXPECT_EQ(shown("Auth"), c.auth);
        EXPECT_EQ(shown("Oper"), c.oper);
        EXPECT_FALSE(shown("Card"));
        // isVisibleTo tells whether the bar would show once the window does, so the check does not
        // depend on the window being on screen.
        EXPECT_EQ(w->tbrTop1->isVisibleTo(w.get()), c.modal == 0);
        EXPECT_FALSE(w->RelMenuItem(QStringLiteral("preorder"))->isVisible());
    }
    auto receipt = Window(31);
    EXPECT_TRUE(receipt->tbrRelOper->actions().value(0)->isVisible());
    EXPECT_EQ(receipt->tbrRelOper->actions().value(0)->text(), QStringLiteral("引用采购订单"));
    EXPECT_TRUE(receipt->RelMenuItem(QStringLiteral("relcgjh"))->isVisible());
    EXPECT_EQ(receipt->TopMenuItem(QStringLiteral("buildcgthd"))->text(), QStringLiteral("生成采购退货单"));
    // With gDelState at 1 the Delete button offers voiding instead. The global is set before the
    // window that reads it is opened.
    gDelState = 1;
    EXPECT_EQ(Window(41, 1)->TopButton(QStringLiteral("Delete"))->text(), QStringLiteral("作废"));
}

TEST_P(OrderSetupTest, TheLineCommandsAreEnabledByTheCurrentLine) {
    auto w = Window(41);
    clsMtl book;
    book.Code = kWeiCheng;
    book.SetAmount(Money::FromInt(1));
    w->InsertMtl(book, true);
    // Rows before FixedRows() are headings, so this index is the first line of the bill.
    const MtlPtr line = mdlMtl::RowMtl(*w->grdPage, w->grdPage->FixedRows());
    ASSERT_TRUE(line);
    // Passes a given state through CmdBars_Update and returns what comes out. Starting from the
    // opposite of the expected value proves that the handler wrote it; where the state should be
    // left alone, it starts from the expected value.
    const auto enabled = [&w](int id, bool before) {
        Bars::ControlState state;
        state.enabled = before;
        w->CmdBars_Update(id, state);
        return state.enabled;
    };
    EXPECT_FALSE(enabled(11, true));  // not stored yet
    line->IsSaved = true;
    EXPECT_TRUE(enabled(11, false));
    line->TDFlag = 1;
    EXPECT_FALSE(enabled(11, true));
    EXPECT_TRUE(enabled(1062, true));  // outside the hotel layout: left as it was
    w->grdPage->SetRow(0);
    EXPECT_TRUE(enabled(11, true));    // a fixed row: left as it was
}

OSTREL_ON_EVERY_ENGINE(OrderSetupTest);

}  // namespace
