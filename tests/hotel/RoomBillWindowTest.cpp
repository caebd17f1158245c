// The bill window in the hotel layout on the demo hotel: the checkout of
// suite 205 shows the lines of both its bills with the top-up to the
// suite's minimum, the total row and the header's money; pictured offscreen.
#include "Figures.h"
#include "billfollow/PrintData.h"
#include "bills/RowValues.h"
#include "core/mdlReg.h"
#include "grid/mdlGridEx.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/Registry.h"
#include "platform/treeview/TreeView.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/ui/Prompt.h"
#include "RoomBillModuleFixture.h"
#include "StayDates.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The suite's stay as of today: one night.
class RoomBillWindowTest : public WithRoomBillModule<> {
protected:
    // A fatal failure in the base set-up only returns from that function, so this one would carry
    // on; the check keeps the stay dates from being touched on a hotel that was not set up.
    void SetUp() override {
        WithRoomBillModule::SetUp();
        if (!HasFatalFailure()) StaysBegun(0);
    }
};

// The top-up is not in the demo data: opening the window for checkout has to work it out. The test
// follows the same 600 through the grid, the total row, the header controls and the printed head.
TEST_P(RoomBillWindowTest, TheSuitesCheckoutShowsItsTopUpAndTotal) {
    clsHotel suite;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Hotel Where Code='205'"));
    ASSERT_TRUE(rs && !rs->IsEOF());
    suite.Serial(true, *rs);
    auto w = std::make_unique<dlgOrder>();
    // Each opening in these tests keeps this order: InitEx with the room and the bill type, then
    // the message number, then Form_Load, after which the grid and header are read. Type 2102 goes
    // with 1162 for opening a room, 2103 with 1164 for consumption and 2105 with 1166 for
    // checkout.
    ASSERT_TRUE(w->InitEx(suite, 2105, 0, suite.ID, {}));
    w->SetMsgID(1166);
    w->Form_Load();
    // 205: room 380, water 10, massage 88; 206: beer 24; minimum 600: top-up 98.
    const int lines = w->grdPage->Rows() - w->grdPage->FixedRows();
    // Three lines of 205, its top-up and the beer of 206 make five. The test stops here on another
    // count, because the rows below are addressed by fixed numbers.
    ASSERT_EQ(lines, 5);
    const int name = w->grdPage->ColIndex(QStringLiteral("CLName")), sum = w->grdPage->ColIndex(QStringLiteral("SumP"));
    // With one heading row, rows 1 to 3 are 205's own lines, so the top-up is row 4 and the first
    // line of 206 comes after it in row 5.
    EXPECT_EQ(w->grdPage->TextMatrix(4, name), QStringLiteral("最低消费补差价")) << "after the bill's own lines";
    EXPECT_EQ(w->grdPage->TextMatrix(4, sum), QStringLiteral("98"));
    EXPECT_EQ(w->grdPage->TextMatrix(5, name), QStringLiteral("啤酒"));
    // The total row is a grid of its own with the sum in row 0: 380 + 10 + 88 + 98 + 24 = 600, so
    // the top-up counts in it like any other line.
    EXPECT_EQ(w->grdSum->TextMatrix(0, w->grdSum->ColIndex(QStringLiteral("SumP"))), QStringLiteral("600"));
    EXPECT_EQ(w->mHotel->TotalPrice, M("600"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("600"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("YJMoney"))->Text(), QStringLiteral("500"));
    // What is left to pay is the total less the deposit: 600 - 500 = 100.
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("SSMoney"))->Text(), QStringLiteral("100"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("Customer"))->Text(), QStringLiteral("郑小雨"));

    // The printed checkout: due 600 of the suite, deposit 500, the guest pays 100.
    mdlJxc::BillPrint print;
    // The print request takes its grid and table names from the open window, and FillRoomPrint
    // adds the room's part before the head is queried; asking for the head earlier would leave
    // that part out.
    print.MsgID = 1166;
    print.GoodsGrid = w->grdPage;
    print.HeaderTable = w->mstrTableName;
    print.OrderType = 2105;
    print.LinesTable = w->mstrTableProp;
    w->FillRoomPrint(print);
    const RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(head && !head->IsEOF()) << mdlJxc::PrintOrderSql(print).toStdString();
    // The column goes through text into Money, so the comparison is between amounts and does not
    // hang on the type the database driver returns.
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("TotalPrice")))), M("600"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("YJMoney")))), M("500"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("SSMoney")))), M("100"));
    EXPECT_EQ(head->Value(QStringLiteral("Customer")).toString(), QStringLiteral("郑小雨"));
    // The form is only searched as text, not printed: this ties the captions on the paper to the
    // field names whose values were checked above.
    QFile form(TestDb::SourceDir() + QStringLiteral("/Report/客房管理/结账单.tab"));
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    const QString template_ = QString::fromUtf8(form.readAll());
    for (const char* shown : {"\"应收\"", "[TotalPrice:2]", "\"押金\"", "[YJMoney:2]"})
        EXPECT_TRUE(template_.contains(QString::fromUtf8(shown))) << shown;

    Picture(*w, "dlgOrder-checkout-205.png");
    // This window is a local, so the fixture's TearDown, which clears the flag on its own window
    // only, does not do it for this one.
    w->mbChanged = false;
    w->close();
}

// The header of each room command: the room where a sales bill has its
// audit and reference flags, the bill's number and operator, and the clock
// written as every date of the program, whatever the machine's locale.
TEST_P(RoomBillWindowTest, TheHeaderShowsTheRoomTheBillsNumberAndOperatorAndTheTime) {
    struct Case {
        const char* room;
        int billType, msgId;
        const char *flag, *number, *operatorName;
    } const cases[] = {
        {"101", 2102, 1162, "房间号：101", "101", "张三"},
        {"205", 2103, 1164, "房间号：205", "KF20261217001", "张三"},
        {"205", 2105, 1166, "消费金额：600", "JZ", ""},
    };
    // Anchored at both ends and with fixed digit counts, the pattern accepts "2026-12-17 09:05:00"
    // after the caption and a carriage return, but not "12/17/2026 9:05 AM".
    const QRegularExpression clock(QStringLiteral("^时间:\\r\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msgId);
        // The room is read afresh on each turn, so nothing an earlier window did to its room
        // object carries over to the next case.
        std::unique_ptr<clsHotel> room =
            mdlHotel::GetHotelByCode(QString::fromLatin1(c.room), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        ASSERT_TRUE(room);
        if (window) window->mbChanged = false;
        // The new window is built before the assignment destroys the old one, so the old one's
        // changed flag has to be cleared beforehand.
        window = std::make_unique<dlgOrder>();
        ASSERT_TRUE(window->InitEx(*room, c.billType, 0, room->ID, {}));
        window->SetMsgID(c.msgId);
        window->Form_Load();
        // The first two commands show the room's number here, the checkout the amount consumed,
        // which is the suite's 600 with the top-up and not the 502 of its lines.
        EXPECT_EQ(window->lblFlag->text(), QString::fromUtf8(c.flag));
        // isHidden tells whether the widget itself was hidden, so it also answers for a window
        // that is not on the screen yet; isVisible would be false there for every child.
        EXPECT_TRUE(window->lblFlagF->isHidden());
        // Only the start is compared, because the checkout gets a number of its own and just its
        // "JZ" prefix is fixed here.
        EXPECT_TRUE(window->txtCode->text().startsWith(QString::fromLatin1(c.number))) << window->txtCode->text().toStdString();
        EXPECT_EQ(window->txtBillMan->text(), QString::fromUtf8(c.operatorName));
        ASSERT_TRUE(window->lblDate);
        EXPECT_TRUE(clock.match(window->lblDate->text()).hasMatch()) << window->lblDate->text().toStdString();
    }
}

TEST_P(RoomBillWindowTest, OpeningAFreeRoomProposesItsPriceAndDeposit) {
    std::unique_ptr<clsHotel> room = mdlHotel::GetHotelByCode(QStringLiteral("101"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(room);
    window = std::make_unique<dlgOrder>();
    ASSERT_TRUE(window->InitEx(*room, 2102, 0, room->ID, {}));
    window->SetMsgID(1162);
    window->Form_Load();
    // The proposed deposit comes from the room's own PriceYJ, not from a bill, as a free room has
    // none yet.
    EXPECT_EQ(window->mHotel->YJMoney, room->PriceYJ);
    EXPECT_EQ(window->chkPrintOrder->text(), QStringLiteral("开单后立即打印单据"));
    EXPECT_FALSE(window->chkPrintOrder->isHidden());
    EXPECT_TRUE(window->frameFkType->isHidden()) << "the settlement is the checkout's";
    // An opening lists the room itself as its single line, so the grid is read by the room's Code
    // column and not by a consumption name.
    ASSERT_EQ(window->grdPage->Rows() - window->grdPage->FixedRows(), 1);
    EXPECT_EQ(window->grdPage->TextMatrix(window->grdPage->FixedRows(), window->grdPage->ColIndex(QStringLiteral("Code"))),
              QStringLiteral("101"));
    EXPECT_TRUE(window->chkRelOper->isHidden()) << "a hotel room's opening does not go on to its consumption";
    Picture(*window, "dlgOrder-open-101.png");
    // A restaurant's table goes on to its consumption unless the clerk unticks it.
    window->mbChanged = false;
    // The edition is a global that the window consults while it opens, so it is changed before the
    // next one is built. Room, bill type and message number stay the same, which leaves the
    // edition as the only cause of the different tick box.
    gHotelSoftID = 22;
    window = std::make_unique<dlgOrder>();
    ASSERT_TRUE(window->InitEx(*room, 2102, 0, room->ID, {}));
    window->SetMsgID(1162);
    window->Form_Load();
    EXPECT_FALSE(window->chkRelOper->isHidden());
    EXPECT_EQ(window->chkRelOper->text(), QStringLiteral("开单后立即增加消费"));
    EXPECT_TRUE(window->chkRelOper->isChecked());
}

TEST_P(RoomBillWindowTest, TheConsumptionEntryLoadsAndSavesTheRoomsOwnLines) {
    // The lookup goes through the installed module here, the one the fixture put in place, rather
    // than through the free function the other tests use.
    mdlHotel::HotelModule* module = mdlHotel::Installed();
    ASSERT_TRUE(module);
    std::unique_ptr<clsHotel> room = module->GetHotelByCode(QStringLiteral("205"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->BillCode, QStringLiteral("KF20261217001"));
    // An unknown code yields a null pointer, not an empty room, so callers have to test the result
    // before using it.
    EXPECT_FALSE(module->GetHotelByCode(QStringLiteral("999"), QStringLiteral("v_Hotel"), QStringLiteral("Code")));
    auto w = std::make_unique<dlgOrder>();
    ASSERT_TRUE(w->InitEx(*room, 2103, 0, room->ID, {}));
    w->SetMsgID(1164);
    w->Form_Load();
    ASSERT_EQ(w->grdPage->Rows() - w->grdPage->FixedRows(), 3);  // 206's beer is its own bill's
    EXPECT_GT(w->treeNavigate->topLevelItemCount(), 0) << "the goods to add";
    for (const char* button : {"Add", "AddLike", "Delete", "PrintNew"})
        EXPECT_TRUE(w->RelButton(QString::fromLatin1(button)) && w->RelButton(QString::fromLatin1(button))->isVisible()) << button;
    EXPECT_EQ(w->RelButton(QStringLiteral("Add"))->text(), QStringLiteral("增加消费"));
    EXPECT_TRUE(w->TopBarButton(QStringLiteral("JZ"))->isVisible());
    EXPECT_EQ(w->TopBarButton(QStringLiteral("JZ"))->text(), QStringLiteral("结账"));
    Picture(*w, "dlgOrder-consumption-205.png");
    // The entry sums only this room's bill, 380 + 10 + 88 = 478: neither the 24 of 206 nor a
    // top-up to the minimum is in it.
    EXPECT_EQ(w->mHotel->TotalPrice, M("478"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("478"));
    // The lines load in order and the massage is the last, so one row fewer drops it. Only the
    // grid changes here; the table keeps three lines until the save.
    w->grdPage->SetRows(w->grdPage->Rows() - 1);  // the massage taken off
    ASSERT_TRUE(w->SaveOrderEx());
    // The save has to delete stored lines that are no longer in the grid, not just write those
    // present; the bill's total then falls by the massage, 478 - 88 = 390.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 390.0);
    // The header follows the save in the same window, without reopening it.
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("390"));
    w->mbChanged = false;
    w->close();
}

TEST_P(RoomBillWindowTest, TheConsumptionEntryRemembersWhetherItPrints) {
    QTemporaryDir home;
    // The settings file is moved into the temporary folder before the store is reset and given its
    // path, so that the test neither reads nor changes the settings of the user running it.
    Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
    mdlReg::ResetStore();
    mdlReg::InitRegPath(QStringLiteral("Software/OstrelTest"), QStringLiteral("Postion"), QStringLiteral("Setting"));
    std::unique_ptr<clsHotel> room = mdlHotel::GetHotelByCode(QStringLiteral("205"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(room);
    // Each call replaces the fixture's window with a new one, so a tick found afterwards must come
    // from the stored setting. The caller clears the old window's changed flag first.
    const auto open = [&] {
        window = std::make_unique<dlgOrder>();
        EXPECT_TRUE(window->InitEx(*room, 2103, 0, room->ID, {}));
        window->SetMsgID(1164);
        window->Form_Load();
    };
    // Both values are tried, so a fixed default cannot pass; the second turn also shows that an
    // earlier stored tick is overwritten.
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print);
        open();
        window->chkPrintOrder->setChecked(print);
        ASSERT_TRUE(window->SaveOrderEx());
        window->mbChanged = false;
        open();
        EXPECT_EQ(window->chkPrintOrder->isChecked(), print);
        EXPECT_EQ(window->mlngPrintOrder, print ? 1 : 0);
        window->mbChanged = false;
    }
    // The window goes while the temporary settings are still in place. Left to TearDown, it would
    // close after the folder had been deleted with its local variable.
    window.reset();
    mdlReg::ResetStore();
    Os::Registry::SetUserFile({});
}

// The consumption entry's line menu is the hotel's: 停止计时 on the saved
// 足疗 of 205 stops its timing and frees 王芳, the menu then offering
// 重新计时; a new 按摩 takes the rota's next free technician by 轮单, the
// grid's "轮单" column shows it, and the save sends 李娜 to the rota's end.
TEST_P(RoomBillWindowTest, TheConsumptionLinesMenuTimesALineAndTakesTheRota) {
    clsHotel suite;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Hotel Where Code='205'"));
    ASSERT_TRUE(rs && !rs->IsEOF());
    suite.Serial(true, *rs);
    window = std::make_unique<dlgOrder>();
    dlgOrder& w = *window;
    ASSERT_TRUE(w.InitEx(suite, 2103, 0, suite.ID, {}));
    w.SetMsgID(1164);
    w.Form_Load();
    Flex::FlexGrid& g = *w.grdPage;
    // Rows are found by name because adding a line changes the grid; the first match counts, and
    // -1 says there is none.
    const auto rowOf = [&](const QString& name) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex(QStringLiteral("CLName"))) == name) return r;
        return -1;
    };
    // Opens the line menu with a scripted choice and returns the enabled captions of the first
    // menu shown. They are the captions from before the choice took effect: the call that stops
    // the timing still lists 停止计时. A choice of 0 serves just to look.
    const auto menu = [&](int choice) {
        Bars::PopupScript menus;
        menus.Choose(choice);
        w.ShowPopupMenu(dlgOrder::LinePopupKind(w.GetMsgID(), w.mlngGridTypeC, w.mlngPropType, w.mlngOrderType));
        QStringList captions;
        if (!menus.Shown().empty())
            for (const Bars::ShownItem& item : menus.Shown().front())
                if (item.enabled) captions << item.caption;
        return captions;
    };
    const int foot = rowOf(QStringLiteral("足疗"));
    ASSERT_GE(foot, 0);
    // The menu works on the grid's current row, so the row has to be set before the menu is
    // opened.
    g.SetRow(foot);
    Ui::PromptScript prompts;
    // Two answers are queued for the whole test, and the count at the end checks that exactly two
    // questions were asked.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(menu(dlgOrder::kLineTiming).contains(QStringLiteral("停止计时")));
    // Stopping the timer is written to the tables at once: the line and the technician's state are
    // read here before any save.
    EXPECT_EQ(Value(QStringLiteral("Select StopJS From Hotel_XFMX Where ID=3")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("Select JSState From YL_JS Where Code='J02'")), QStringLiteral("闲"));
    EXPECT_TRUE(menu(0).contains(QStringLiteral("重新计时")));
    EXPECT_FALSE(menu(0).contains(QStringLiteral("轮单"))) << "a saved line keeps its technician";

    const QList<QTreeWidgetItem*> massage = w.treeNavigate->findItems(QStringLiteral("FW002|按摩"), Qt::MatchExactly);
    ASSERT_EQ(massage.size(), 1);
    // The double-click handler takes no argument and goes by the tree's current item, so that is
    // set first.
    w.treeNavigate->setCurrentItem(massage.first());
    w.treeNavigate_DblClick();
    const int added = rowOf(QStringLiteral("按摩"));
    ASSERT_GE(added, 0);
    g.SetRow(added);
    menu(dlgOrder::kLineByRota);
    // The rota's choice is so far only in the grid: the technician's code in CodeEx and the way
    // she was chosen in CusText1. The order of the rota is checked after the save.
    EXPECT_EQ(g.TextMatrix(added, g.ColIndex(QStringLiteral("CodeEx"))), QStringLiteral("J01"));
    EXPECT_EQ(g.TextMatrix(added, g.ColIndex(QStringLiteral("CusText1"))), QStringLiteral("轮单"));
    ASSERT_TRUE(w.ProcSaveOrder(false));
    QString rota;
    // Each code is followed by a space, hence the one at the end of the expected text. A query
    // that fails gives an empty text, which the comparison then reports.
    for (RecordsetPtr r = gDbAdo->OpenRecordset(QStringLiteral("Select Code From YL_JS Order By OrderNo")); r && !r->IsEOF(); r->MoveNext())
        rota += r->Value(QStringLiteral("Code")).toString() + u' ';
    // J01, just taken, is now behind J02, who was freed above without losing her place to her.
    EXPECT_EQ(rota, QStringLiteral("J03 J04 J02 J01 "));
    EXPECT_EQ(prompts.AskedTexts().size(), 2u) << prompts.AskedTexts().join(u'|').toStdString();
}

// TEST_P bodies run only for a suite that is instantiated with parameters; this line does it for
// the fixture, so tests added above need no registration of their own.
OSTREL_ON_EVERY_ENGINE(RoomBillWindowTest);

}  // namespace
