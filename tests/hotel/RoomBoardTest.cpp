// The room board on the demo hotel: its rooms by group, coloured by state,
// with their details as tips; the commands each state offers and the
// rights of the front desk's roles leave; the board's command and its
// workbench page; pictured offscreen.
#include "GroupLogin.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "hotel/Bookings.h"
#include "hotel/HotelCommands.h"
#include "hotel/frmHotel.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/mdlNavCommands.h"
#include "support/DemoHotel.h"
#include "support/DrawnPixels.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Some tests log in as a user group partway through. Teardown logs out before the hotel fixture
// takes its own state down, so that one test's rights do not carry over into the next.
class RoomBoardTest : public DemoHotelFixture {
protected:
    void TearDown() override {
        LogOutOfGroup();
        DemoHotelFixture::TearDown();
    }
    // Separators are left out because they carry no command. The order of the menu is kept, so
    // comparing the lists checks the sequence of the entries as well as their presence.
    static QStringList Captions(QMenu* menu) {
        QStringList captions;
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) captions << action->text();
        return captions;
    }
};

// The board is loaded directly by LoadMainRs here, without its command or a visible window; the
// cells can be read as soon as that call returns.
TEST_P(RoomBoardTest, ShowsEveryRoomInItsGroupColouredByItsState) {
    frmHotel board;
    board.LoadMainRs();
    QStringList groups;
    for (QGroupBox* box : board.findChildren<QGroupBox*>()) groups << box->title();
    // Comparing the lists also fixes the order in which the group boxes are made, not just which
    // groups appear.
    EXPECT_EQ(groups, (QStringList{QStringLiteral("标准间"), QStringLiteral("大床房"), QStringLiteral("豪华套房")}));
    // Each room is one tool button, so a tool button added to the board for another purpose would
    // change this count.
    EXPECT_EQ(board.findChildren<QToolButton*>().size(), 12);
    QToolButton* free = board.Cell(QStringLiteral("101"));
    QToolButton* suite = board.Cell(QStringLiteral("205"));
    QToolButton* joined = board.Cell(QStringLiteral("206"));
    ASSERT_TRUE(free && suite && joined);
    EXPECT_EQ(free->text(), QStringLiteral("101\n可供\n标准间"));
    // A joined room adds the line 主:205 after its group, then the guest and the kind of stay; the
    // free 101 above stops after its group.
    EXPECT_EQ(joined->text(), QStringLiteral("206\n开单\n豪华套房\n主:205\n郑小雨\n全天房"));
    EXPECT_TRUE(suite->toolTip().contains(QStringLiteral("房间编号:205"))) << suite->toolTip().toStdString();
    // The state colour is read from the cell's palette under the Button role. A cell coloured
    // through a style sheet instead would not show up in this comparison.
    const auto colour = [](QToolButton* cell) { return cell->palette().color(QPalette::Button); };
    EXPECT_NE(colour(free), colour(suite)) << "a free and an occupied room look apart";
    EXPECT_EQ(colour(suite), colour(joined)) << "both occupied";
    // The cell carries the room's numeric state as a dynamic property. In these tests 0 is free, 1
    // occupied, 2 booked, 3 cleaning and 4 under repair.
    EXPECT_EQ(board.Cell(QStringLiteral("102"))->property("State").toInt(), 2);
}

// The next guest takes 105 by the hour with 106 and 201 joined to it: each
// occupied room shows its own bill's guest and stay, each suite its own
// joined rooms.
TEST_P(RoomBoardTest, EveryOccupiedRoomShowsItsOwnBillsGuestAndJoinedRooms) {
    std::unique_ptr<clsHotel> next = mdlHotel::GetHotelByCode(QStringLiteral("105"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(next);
    next->Customer = QStringLiteral("林晓");
    // HourJF 1 charges by the hour, which the cells of 105 and 106 show as 钟点房 where the suite 205
    // shows 全天房.
    next->HourJF = 1;
    next->YJMoney = Money::FromInt(300);
    QString error;
    // The first code in the list becomes the main room: below, 105 has no 主: line while 106 names
    // 105 as its main room.
    ASSERT_TRUE(mdlHotel::OpenRoomBills(*next, {QStringLiteral("105"), QStringLiteral("106"), QStringLiteral("201")}, &error))
        << error.toStdString();
    // The board is made after the bills are written, so what it shows of them comes from the
    // tables and not from the record opened above.
    frmHotel board;
    board.LoadMainRs();
    struct Case {
        const char *room, *text, *tip;
    } const cases[] = {
        {"205", "205\n开单\n豪华套房\n郑小雨\n全天房", "已交押金:500"},
        {"206", "206\n开单\n豪华套房\n主:205\n郑小雨\n全天房", "宾客姓名:郑小雨"},
        {"105", "105\n开单\n大床房\n林晓\n钟点房", "已交押金:300"},
        {"106", "106\n开单\n大床房\n主:105\n林晓\n钟点房", "宾客姓名:林晓"},
    };
    // Two suites are occupied side by side, so a guest or deposit taken from the wrong bill would
    // show: 500 belongs to 205 and 300 to 105.
    for (const Case& c : cases) {
        QToolButton* cell = board.Cell(QString::fromLatin1(c.room));
        ASSERT_TRUE(cell) << c.room;
        EXPECT_EQ(cell->text(), QString::fromUtf8(c.text)) << c.room;
        EXPECT_TRUE(cell->toolTip().contains(QString::fromUtf8(c.tip))) << c.room << ": " << cell->toolTip().toStdString();
    }
    // The line break right after 206 matters: it proves that the list ends there and did not also
    // pick up 106 and 201 from the other suite.
    EXPECT_TRUE(board.Cell(QStringLiteral("205"))->toolTip().contains(QStringLiteral("子房间号:206\n")));
    EXPECT_TRUE(board.Cell(QStringLiteral("105"))->toolTip().contains(QStringLiteral("子房间号:106,201\n子房间数:2")))
        << board.Cell(QStringLiteral("105"))->toolTip().toStdString();
    // A joined room has no rooms of its own, so its list is empty instead of repeating those of
    // its main room.
    EXPECT_TRUE(board.Cell(QStringLiteral("106"))->toolTip().contains(QStringLiteral("子房间号:\n")));
}

TEST_P(RoomBoardTest, OffersTheCommandsOfTheRoomsState) {
    frmHotel board;
    board.LoadMainRs();
    // The booked 102 offers 开单 but neither 预订 nor 设为维修. The joined 206 differs from its main room
    // 205 by one entry, 拆分, since only a room joined to another can be separated.
    struct Case {
        const char* room;
        QStringList captions;
    } const cases[] = {
        // Every room's menu ends with the desk's bills of no room (散客结账, 费用开支) and the stored 结账单.
        {"101", {QStringLiteral("开单"), QStringLiteral("预订"), QStringLiteral("设为维修"), QStringLiteral("散客结账"),
                 QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},
        {"102", {QStringLiteral("开单"), QStringLiteral("散客结账"), QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},
        {"104", {QStringLiteral("设为可供"), QStringLiteral("散客结账"), QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},  // cleaning
        {"202", {QStringLiteral("设为可供"), QStringLiteral("散客结账"), QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},  // under repair
        {"205", {QStringLiteral("消费"), QStringLiteral("押金续住"), QStringLiteral("结账"), QStringLiteral("并单"),
                 QStringLiteral("换房"), QStringLiteral("修改开单"), QStringLiteral("散客结账"), QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},
        {"206", {QStringLiteral("消费"), QStringLiteral("押金续住"), QStringLiteral("结账"), QStringLiteral("并单"),
                 QStringLiteral("拆分"), QStringLiteral("换房"), QStringLiteral("修改开单"), QStringLiteral("散客结账"),
                 QStringLiteral("费用开支"), QStringLiteral("结账单列表")}},
    };
    for (const Case& c : cases) {
        // The menu is built without a parent widget, so the caller owns it and the unique_ptr
        // deletes it at the end of each round.
        std::unique_ptr<QMenu> menu(board.BuildMenu(QString::fromLatin1(c.room), nullptr));
        EXPECT_EQ(Captions(menu.get()), c.captions) << c.room;
    }
}

// The board is loaded once and then asked for the same room's menu under three logins. The rights
// therefore have to be looked up when the menu is built, not when the board is loaded.
TEST_P(RoomBoardTest, TheRolesRightsLimitTheMenu) {
    frmHotel board;
    board.LoadMainRs();
    LogInAsGroup(104);  // 营业员: no merging, separating, moving or editing
    std::unique_ptr<QMenu> clerk(board.BuildMenu(QStringLiteral("206"), nullptr));
    // Of the ten entries 206 offers with full rights, five remain. Besides the four room commands
    // named above, 费用开支 is gone too.
    EXPECT_EQ(Captions(clerk.get()),
              (QStringList{QStringLiteral("消费"), QStringLiteral("押金续住"), QStringLiteral("结账"), QStringLiteral("散客结账"),
                           QStringLiteral("结账单列表")}));
    LogInAsGroup(106);  // 仓管员: no hotel command, so no 结账
    std::unique_ptr<QMenu> storekeeper(board.BuildMenu(QStringLiteral("206"), nullptr));
    // The menu is still built, but it has no entries: the stored 结账单 list and the bills of no room
    // go along with the room's own commands.
    EXPECT_TRUE(Captions(storekeeper.get()).isEmpty());
    // 1195 is the command that opens the board itself, so this group is refused the board as well
    // as its entries.
    EXPECT_TRUE(mdlSystem::IsOperDenied(1195, 1));
    LogInAsGroup(102);
    std::unique_ptr<QMenu> admin(board.BuildMenu(QStringLiteral("206"), nullptr));
    // Ten is the full list for 206 in the test of the commands by state, so this group loses
    // nothing.
    EXPECT_EQ(Captions(admin.get()).size(), 10);
}

// A room comes back from cleaning and from repair by its menu, and a free
// one goes under repair; a room another desk changed since the board showed
// it is left alone, the board saying so and showing it as it is now. The
// storekeeper, who may not touch the board, is offered neither.
TEST_P(RoomBoardTest, ARoomComesBackFromCleaningAndRepair) {
    frmHotel board;
    board.LoadMainRs();
    // The helper gives false when the room's menu lacks the entry, so each ASSERT_TRUE on it also
    // checks that the entry was offered. The action runs to its end inside trigger(), while the
    // unique_ptr still holds the menu.
    const auto choose = [&](const char* room, const QString& entry) {
        std::unique_ptr<QMenu> menu(board.BuildMenu(QString::fromLatin1(room), nullptr));
        for (QAction* action : menu->actions())
            if (action->text() == entry) return action->trigger(), true;
        return false;
    };
    // The state is read from the table and not from the board, so that the stored state and the
    // shown one can be checked apart from each other.
    const auto state = [&](const char* room) {
        return Value(QStringLiteral("Select State From Hotel Where Code='%1'").arg(QLatin1String(room))).toInt();
    };
    ASSERT_TRUE(choose("104", QStringLiteral("设为可供")));
    EXPECT_EQ(state("104"), 0);
    EXPECT_EQ(board.Cell(QStringLiteral("104"))->property("State").toInt(), 0) << "the board follows";
    ASSERT_TRUE(choose("101", QStringLiteral("设为维修")));
    EXPECT_EQ(state("101"), 4);
    // 设为可供 is not on a free room's menu, so finding it on 101 shows that the board already took
    // over the state 4 written just before.
    ASSERT_TRUE(choose("101", QStringLiteral("设为可供")));
    EXPECT_EQ(state("101"), 0);

    // The board still shows 202 under repair; meanwhile it was freed and let.
    Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF-OTHER' Where Code='202'"));
    // The answer has to be lined up before the entry is triggered, because the message comes up
    // during that call and waits for a button.
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // The entry is still offered, since the menu follows the board's old picture of 202. The
    // change is noticed only when the command runs.
    ASSERT_TRUE(choose("202", QStringLiteral("设为可供")));
    ASSERT_EQ(prompts.AskedTexts().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("202的状态已经改变"))) << prompts.AskedTexts()[0].toStdString();
    // Had the command written its 0 regardless, a room with a guest and a bill would now count as
    // free.
    EXPECT_EQ(state("202"), 1);
    EXPECT_EQ(board.Cell(QStringLiteral("202"))->property("State").toInt(), 1);

    LogInAsGroup(106);
    // 104 was freed earlier in this test, so another login would get a free room's commands here;
    // the group's missing right is what empties the menu.
    std::unique_ptr<QMenu> storekeeper(board.BuildMenu(QStringLiteral("104"), nullptr));
    EXPECT_TRUE(Captions(storekeeper.get()).isEmpty());
}

TEST_P(RoomBoardTest, AUsersRoomGroupsLimitTheBoard) {
    // 营业员 may see the standard rooms (group 1) only.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 310059, '|1|', 0, 104)"));
    // The permission row is inserted before the login and before the board is loaded, so both find
    // it in place.
    LogInAsGroup(104);
    frmHotel board;
    board.LoadMainRs();
    QStringList groups;
    for (QGroupBox* box : board.findChildren<QGroupBox*>()) groups << box->title();
    // A group with no permitted room gets no box at all, not an empty one.
    EXPECT_EQ(groups, QStringList{QStringLiteral("标准间")});
    EXPECT_TRUE(board.Cell(QStringLiteral("101")));
    // Cell gives null for a room that the board does not show, so a caller has to check the
    // pointer before using it.
    EXPECT_FALSE(board.Cell(QStringLiteral("205")));
}

TEST_P(RoomBoardTest, TheBoardsCommandOpensItAndItIsPictured) {
    // The board's command has to be registered before it is sent, or 1195 would have nothing to
    // open.
    mdlHotel::RegisterRoomBoard();
    mdlNav::WinCmdMsg(1195);
    QApplication::processEvents();
    frmHotel* board = nullptr;
    // Sending the command hands back no pointer, so the board is looked up among the top-level
    // windows. The visibility test passes over a board that was closed but still exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<frmHotel*>(w); b && b->isVisible()) board = b;
    ASSERT_TRUE(board) << "1195 opened no board";
    board->resize(900, 560);
    // The new size reaches the layout through events; without this step the picture could show the
    // cells at their earlier places.
    QApplication::processEvents();
    const QImage shot = board->grab().toImage();
    // A lower bound on drawn pixels tells a painted board from a blank one without tying the test
    // to an exact image.
    EXPECT_GT(DrawnPixels(shot, 4), 2000);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("frmHotel-demo-hotel.png"))));
    // A saved command reloads the open board.
    Exec(QStringLiteral("Update Hotel Set State = 3 Where Code = '101'"));
    // ReloadOpen takes no board: it finds the open one itself. The same window and pointer stay in
    // use, and the 3 written straight to the table shows up in its cell.
    frmHotel::ReloadOpen();
    EXPECT_EQ(board->Cell(QStringLiteral("101"))->property("State").toInt(), 3);
    board->close();
    QApplication::processEvents();
}

// A stay through the board's windows: 开单 on 101 with its guest, 消费 and
// 结账, each saved from its bill window, the board following each save.
TEST_P(RoomBoardTest, AStayRunsThroughTheBillWindowsTheBoardStarts) {
    mdlGridEx::InitGridDispFromDB();
    // Installing a null module hands back the one in place, which is kept here and put back at the
    // end. The room-bill module then goes into the emptied slot.
    auto previous = mdlHotel::InstallHotelModule(nullptr);
    mdlHotel::InstallRoomBillModule();
    mdlHotel::RegisterRoomBoard();
    mdlNav::WinCmdMsg(1195);
    frmHotel* board = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<frmHotel*>(w); b && b->isVisible()) board = b;
    ASSERT_TRUE(board);
    // Each run opens one command's window on 101, fills it, saves it and checks that it went away.
    // The room is asked from the board anew each time, so a command starts from what the last save
    // left behind.
    const auto run = [&](int msgId, const std::function<void(dlgOrder&)>& fill) {
        // The QPointer turns null once the window is deleted, which is how the check at the end
        // sees that the window is gone.
        QPointer<dlgOrder> bill = mdlHotel::OpenRoomCommand(*board->RoomOf(QStringLiteral("101")), msgId);
        ASSERT_TRUE(bill) << msgId;
        fill(*bill);
        EXPECT_TRUE(bill->ProcSaveOrder(false)) << msgId;
        QApplication::processEvents();
        // Qt does not reliably carry out deleteLater in processEvents when no event loop is
        // running, so the deferred deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(bill) << "the saved window closes";
    };
    run(1162, [](dlgOrder& bill) { bill.mCtrlItems->GetItem(QStringLiteral("Customer"))->SetText(QStringLiteral("林晓")); });
    EXPECT_TRUE(board->Cell(QStringLiteral("101"))->text().contains(QStringLiteral("开单")));
    run(1164, [](dlgOrder& bill) {
        auto* goods = bill.treeNavigate;
        ASSERT_TRUE(goods);
        const QList<QTreeWidgetItem*> water = goods->findItems(QStringLiteral("SP001|矿泉水"), Qt::MatchExactly);
        ASSERT_EQ(water.size(), 1);
        goods->setCurrentItem(water.first());
        // The handler is called directly in place of a mouse double click. It works on the current
        // item, so the goods must be selected first.
        bill.treeNavigate_DblClick();
        // The search runs upward from the last row. When no row matches, it ends one above the
        // first data row, which the ASSERT_GE below turns into a failure.
        int row = bill.grdPage->Rows() - 1;
        while (row >= bill.grdPage->FixedRows() && bill.grdPage->TextMatrix(row, bill.grdPage->ColIndex(QStringLiteral("CLName"))) != QStringLiteral("矿泉水")) --row;
        ASSERT_GE(row, bill.grdPage->FixedRows()) << "no line of water";
        EXPECT_EQ(bill.grdPage->TextMatrix(row, bill.grdPage->ColIndex(QStringLiteral("SumP"))), QStringLiteral("5")) << "at its sale price";
    });
    // The total is the day price of 180 from opening the room plus 5 for the water.
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD B Inner Join Hotel H On H.BillCode=B.BillCode Where H.Code='101'"))
                  .toDouble(),
              185.0);
    // The checkout window needs no input here: its fields as loaded are enough for the save to go
    // through.
    run(1166, [](dlgOrder&) {});
    // The demo hotel cleans a room for 30 minutes after its checkout (JFParm8).
    EXPECT_EQ(board->Cell(QStringLiteral("101"))->property("State").toInt(), 3);
    board->close();
    QApplication::processEvents();
    // The former module returns only after the board is closed and its events are handled, so the
    // board never works with the restored one.
    mdlHotel::InstallHotelModule(std::move(previous));
}

// A TEST_P body does not run until its suite is instantiated; this line does that, with the
// database engine as the parameter.
OSTREL_ON_EVERY_ENGINE(RoomBoardTest);

}  // namespace
