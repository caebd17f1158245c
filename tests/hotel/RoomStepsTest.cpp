// The room steps beside opening, consumption and checkout, each through the
// bill window on the demo hotel as the board opens it: bookings of two
// rooms, an opening on two rooms, a deposit with an extension, a merge and
// its refusals, a separation, a change of room with its refusals and its
// price questions, the open bill's details, an expense bill; and a failure
// inside any of them leaves every table as it was.
#include "Figures.h"
#include "GroupLogin.h"
#include "billstore/BillSteps.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "hotel/HotelCommands.h"
#include "hotel/Bookings.h"
#include "hotel/Moves.h"
#include "hotel/RoomSteps.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "RoomBillModuleFixture.h"
#include "support/DrawnPixels.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// Each test builds a window with Open, fills it with Type and AddRoomLine, saves it through
// SaveOrderEx and then reads the tables back by query, so a result is judged by what was stored
// and not by what the window shows. For a refusal, Tables is taken before and after the save and
// the two texts must match. A few tests call the mdlHotel steps directly, where the case lies
// between the check and the write or needs a price mode set on the room.
class RoomStepsTest : public WithRoomBillModule<> {
protected:
    // The step probe and the login outlive a test, and a failed ASSERT leaves the test body early,
    // so both are reset here, before the base class takes down what it set up.
    void TearDown() override {
        BillStore::SetStepProbe({});
        LogOutOfGroup();
        WithRoomBillModule::TearDown();
    }
    // ASSERT needs a function returning void, so a room not found is recorded with EXPECT and an
    // empty clsHotel is handed back; the test goes on and fails without dereferencing null.
    clsHotel Room(const QString& code) {
        std::unique_ptr<clsHotel> room = mdlHotel::GetHotelByCode(code, QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        EXPECT_TRUE(room) << code.toStdString();
        return room ? *room : clsHotel();
    }
    // The window of the command on the room, as the board opens it.
    dlgOrder& Open(const QString& code, int command) {
        // The assignment destroys the window of the previous Open, so a reference kept from an
        // earlier call dangles from here on. Tests that open twice therefore see what the tables
        // hold and not leftovers of the first window.
        window = std::make_unique<dlgOrder>();
        const clsHotel room = Room(code);
        // The order's ID depends on both the command and whether the unit is a hotel room. InitEx
        // comes first, then the command is set, and Form_Load runs last, when both are known.
        EXPECT_TRUE(window->InitEx(room, mdlHotel::GetHotelOrderID(command, room.IsHotel), 0, room.ID, {}));
        window->SetMsgID(command);
        window->Form_Load();
        return *window;
    }
    // The ASSERT leaves Type and not the calling test: with a misspelt field the failure is
    // recorded, but the test carries on with the field untouched.
    void Type(const char* field, const QString& text) {
        ControlItem* item = window->mCtrlItems->GetItem(QString::fromLatin1(field));
        ASSERT_TRUE(item) << field;
        item->SetText(text);
    }
    // A room picked from the side tree joins the room lines.
    void AddRoomLine(const QString& code) {
        // The code is put between quotes as it stands, so it must not contain a quote itself.
        mdlHotel::LoadHotelInfo(*window->grdPage, *gDbAdo, QStringLiteral("Select * From v_Hotel Where Code='") + code + u'\'');
    }
    // A digest for comparing before and after, not a full copy. State is multiplied by the room's
    // ID so that a state moving between rooms shows: a guest going from 205 (ID 11) to 101 (ID 1)
    // lowers the sum by 10 although the number of open rooms is the same. A change to a price or a
    // customer alone does not show here; a test that cares about such a column has to query it
    // separately.
    QString Tables() {
        QStringList counts;
        for (const char* table : {"Hotel_BKKD", "Hotel_XFMX", "Hotel_YJGL", "Hotel_YDGL", "Hotel_SFB"})
            counts << Value(QStringLiteral("Select Count(*) From ") + QString::fromLatin1(table));
        return counts.join(u'/') + u'|' + Value(QStringLiteral("Select Sum(State * ID + ParentID) From Hotel")) + u'|' +
               Value(QStringLiteral("Select Sum(StopJS) From Hotel_XFMX")) + u'|' +
               Value(QStringLiteral("Select Max(Code) From Hotel_BKKD"));
    }
    // Reads one column straight from the Hotel table, bypassing any clsHotel loaded earlier. The
    // states met in these tests are 0 free, 1 open with a guest, 2 booked and 3 being cleaned.
    QString RoomField(const char* column, const char* code) {
        return Value(QStringLiteral("Select ") + QString::fromLatin1(column) + QStringLiteral(" From Hotel Where Code='") +
                     QString::fromLatin1(code) + u'\'');
    }
};

TEST_P(RoomStepsTest, ABookingIsProposedForTomorrowHeldByTheEditionsRule) {
    // The two holds are 1.2 days (103680 s) and 0.02 days (1728 s). The first runs 4 h 48 min past
    // the proposed arrival a day ahead; the second ends 28 min 48 s after the booking is made,
    // long before that arrival.
    struct Case {
        int edition;
        qint64 heldSeconds;  // from the booking to the end of its hold
    } const cases[] = {{21, 28 * 3600 + 48 * 60}, {29, 28 * 3600 + 48 * 60}, {22, 28 * 60 + 48}};
    const auto at = [](const QString& text) { return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is a global read while the window is set up, so it has to be in place before
        // Open.
        gHotelSoftID = c.edition;
        Open(QStringLiteral("101"), mdlHotel::kBook);
        const clsHotel& booking = *window->mHotel;
        const QDateTime made = at(booking.BillDate);
        // secsTo gives 0 when either date is invalid, so an unreadable BillDate is caught here
        // before it can turn into misleading differences below.
        ASSERT_TRUE(made.isValid()) << booking.BillDate.toStdString();
        EXPECT_EQ(made.secsTo(at(booking.BeginDate)), 86400);
        EXPECT_EQ(made.secsTo(at(booking.EndDate)), 2 * 86400);
        // The texts carry whole seconds, so a hold cut or rounded to the second may lie one off;
        // the arrival and departure are whole days away and must match exactly.
        EXPECT_NEAR(double(made.secsTo(at(booking.RemainTimes))), double(c.heldSeconds), 1.0);
        EXPECT_EQ(booking.IsHotel, 1) << "a booking is of a hotel room";
        EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("RemainTimes"))->Text(), booking.RemainTimes) << "the hold is shown";
    }
}

// One save writes a booking row for each room line, with the same guest and telephone but a number
// of its own. The room itself is marked only if it was free.
TEST_P(RoomStepsTest, BookingTwoRoomsGivesEachANumberAndBooksOnlyTheFreeOne) {
    Open(QStringLiteral("101"), mdlHotel::kBook);
    AddRoomLine(QStringLiteral("104"));  // being cleaned: booked for later, its state kept
    Type("Customer", QStringLiteral("周敏"));
    Type("Tel", QStringLiteral("13900000001"));
    ASSERT_TRUE(window->SaveOrderEx());
    const QString first = Value(QStringLiteral("Select BillCode From Hotel_YDGL Where Code='101'"));
    const QString second = Value(QStringLiteral("Select BillCode From Hotel_YDGL Where Code='104'"));
    EXPECT_TRUE(first.startsWith(QStringLiteral("YD"))) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_YDGL Where Customer='周敏' And Tel='13900000001'")), QStringLiteral("2"));
    EXPECT_EQ(RoomField("State", "101"), QStringLiteral("2"));
    // A booked room points to its booking through Hotel.BillCode. Room 104 gets a booking row too,
    // but its room record keeps state 3 and no number, so that booking is found by its Code alone.
    EXPECT_EQ(RoomField("BillCode", "101"), first);
    EXPECT_EQ(RoomField("State", "104"), QStringLiteral("3"));
    // Qt treats a null and an empty QString as equal, so this holds whichever of the two the
    // column comes back as.
    EXPECT_EQ(RoomField("BillCode", "104"), QString());
}

TEST_P(RoomStepsTest, OpeningTwoRoomsGivesEachItsBillAndFeeLineTheDepositOnTheMainOne) {
    Open(QStringLiteral("103"), mdlHotel::kOpenBill);
    ASSERT_EQ(mdlHotel::UnitCodes(*window->grdPage), QStringList{QStringLiteral("103")}) << "the room is the first line";
    // Open has already put 103 in the grid, so this makes 105 the second line, and the first line
    // is the one that becomes the main room.
    AddRoomLine(QStringLiteral("105"));
    Type("Customer", QStringLiteral("吴刚"));
    Type("YJMoney", QStringLiteral("300"));
    ASSERT_TRUE(window->SaveOrderEx());
    const QString main = RoomField("BillCode", "103"), joined = RoomField("BillCode", "105");
    ASSERT_FALSE(main.isEmpty());
    EXPECT_NE(main, joined);
    for (const char* code : {"103", "105"}) EXPECT_EQ(RoomField("State", code), QStringLiteral("1")) << code;
    // The link to the main room is held twice, as its code and as its ID; 3 is the ID of room 103.
    // The merge, separation and change of room tests rely on the same pair.
    EXPECT_EQ(RoomField("ParentCode", "105"), QStringLiteral("103"));
    EXPECT_EQ(RoomField("ParentID", "105"), QStringLiteral("3"));
    // A standard room by the day 180, a double room 220; the deposit on the main bill only.
    const auto fee = [this](const QString& bill) {
        // Going through a double and back drops trailing zeros, so an amount delivered as 180.00
        // and one delivered as 180 both read "180", whatever form the engine gives it.
        return Value(QStringLiteral("Select Remark From Hotel_XFMX Where BillCode='") + bill + u'\'') + u' ' +
               QString::number(Value(QStringLiteral("Select SumP From Hotel_XFMX Where BillCode='") + bill + u'\'').toDouble());
    };
    EXPECT_EQ(fee(main), QStringLiteral("主房间费 180"));
    EXPECT_EQ(fee(joined), QStringLiteral("主房间费 220"));
    // The 300 was typed once for two rooms. Stored on both bills it would count as 600, so the
    // joined bill must show 0 while still receiving the guest's name.
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='") + main + u'\'').toDouble(), 300.0);
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='") + joined + u'\'').toDouble(), 0.0);
    EXPECT_EQ(Value(QStringLiteral("Select Customer From Hotel_BKKD Where BillCode='") + joined + u'\''), QStringLiteral("吴刚"));
}

// The guest fields the statistics classify by are taken at the booking and
// go with it into the stay.
TEST_P(RoomStepsTest, OpeningABookedRoomTakesUpItsBookingWithTheGuestsFields) {
    Open(QStringLiteral("101"), mdlHotel::kBook);
    Type("Customer", QStringLiteral("周敏"));
    Type("Tel", QStringLiteral("13900000001"));
    Type("CusSource", QStringLiteral("网络预订"));
    Type("Sex", QStringLiteral("女"));
    Type("CusCount", QStringLiteral("3"));
    Type("CusArea", QStringLiteral("台湾"));
    ASSERT_TRUE(window->SaveOrderEx());
    // The argument is the table together with its Where clause, so the same four columns can be
    // read from the booking and later from the stay and compared as one text.
    const auto guest = [&](const QString& row) {
        QStringList values;
        for (const char* column : {"CusSource", "Sex", "CusCount", "CusArea"})
            values << Value(QStringLiteral("Select %1 From %2").arg(QLatin1String(column), row));
        return values.join(u'/');
    };
    EXPECT_EQ(guest(QStringLiteral("Hotel_YDGL Where Code='101'")), QStringLiteral("网络预订/女/3/台湾"));
    // This is a fresh window: the guest's details can reach it only from the stored booking.
    Open(QStringLiteral("101"), mdlHotel::kOpenBill);
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("Customer"))->Text(), QStringLiteral("周敏"));
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("CusArea"))->Text(), QStringLiteral("台湾")) << "shown at the opening";
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("YJMoney"))->Text(), QStringLiteral("200")) << "the room's usual deposit";
    ASSERT_TRUE(window->SaveOrderEx());
    // Taking up the booking removes its row, so the room is not left both booked and occupied.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_YDGL Where Code='101'")), QStringLiteral("0"));
    EXPECT_EQ(RoomField("State", "101"), QStringLiteral("1"));
    // The room's BillCode is read after the save, since until then it held the booking's number;
    // now it leads to the bill of the stay.
    const QString stay = QStringLiteral("Hotel_BKKD Where BillCode='") + RoomField("BillCode", "101") + u'\'';
    EXPECT_EQ(Value(QStringLiteral("Select Tel From ") + stay), QStringLiteral("13900000001"));
    EXPECT_EQ(guest(stay), QStringLiteral("网络预订/女/3/台湾"));
}

// The demo's booked 102 carries its booking as a booking at the desk
// leaves it: 开单 shows 何志远 and takes the booking up. The opening's
// guest fields, by which the statistics classify the stay, are stored with
// the bill, and 修改开单 corrects them.
TEST_P(RoomStepsTest, TheDemosBookedRoomOpensOnItsBookingWithTheGuestsFields) {
    Open(QStringLiteral("102"), mdlHotel::kOpenBill);
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("Customer"))->Text(), QStringLiteral("何志远"));
    Type("CusSource", QStringLiteral("网络预订"));
    Type("Sex", QStringLiteral("男"));
    Type("CusCount", QStringLiteral("2"));
    Type("CusArea", QStringLiteral("香港"));
    ASSERT_TRUE(window->SaveOrderEx());
    // The booking is looked up by its own number here, so the check does not depend on what the
    // room points to after the opening.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_YDGL Where BillCode='YD20261217001'")), QStringLiteral("0"));
    const QString bill = RoomField("BillCode", "102");
    // Each call queries afresh, so after the second save the same lambda reads the corrected row.
    // It also shows that the correction kept the bill's number, which was fetched before it.
    const auto stored = [&](const char* column) {
        return Value(QStringLiteral("Select %1 From Hotel_BKKD Where BillCode='%2'").arg(QLatin1String(column), bill));
    };
    EXPECT_EQ(stored("Customer"), QStringLiteral("何志远"));
    EXPECT_EQ(stored("CusSource") + u'/' + stored("Sex") + u'/' + stored("CusCount") + u'/' + stored("CusArea"),
              QStringLiteral("网络预订/男/2/香港"));
    Open(QStringLiteral("102"), mdlHotel::kEditBill);
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("CusArea"))->Text(), QStringLiteral("香港"));
    Type("CusArea", QStringLiteral("日本"));
    Type("CusSource", QStringLiteral("旅行社"));
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(stored("CusSource") + u'/' + stored("CusArea"), QStringLiteral("旅行社/日本"));
}

// The hourly mode is set on the main room alone, yet the joined room is charged by the hour as
// well, at its own type's price.
TEST_P(RoomStepsTest, RoomsOpenedByTheHourAreChargedAsHourlyRooms) {
    clsHotel main = Room(QStringLiteral("103"));
    main.HourJF = 1;
    // The price follows the mode, so it is recalculated after HourJF is set and before the room is
    // handed to OpenRoomBills.
    main.UpdatePrice();
    QString why;
    // The list names the main room too, not just the rooms joining it.
    ASSERT_TRUE(mdlHotel::OpenRoomBills(main, {QStringLiteral("103"), QStringLiteral("105")}, &why)) << why.toStdString();
    // An hour of a standard room is 30, of a double room 40.
    for (const auto& [code, price] : {std::pair{"103", 30.0}, std::pair{"105", 40.0}}) {
        const QString bill = QStringLiteral(" Where BillCode='") + RoomField("BillCode", code) + u'\'';
        EXPECT_EQ(Value(QStringLiteral("Select Remark From Hotel_XFMX") + bill), QStringLiteral("钟点房")) << code;
        EXPECT_EQ(Value(QStringLiteral("Select SumP From Hotel_XFMX") + bill).toDouble(), price) << code;
    }
}

// A check-in of two rooms, one of them taken since the board showed it
// (205 has its guest): refused naming the room, and the free one stays free.
TEST_P(RoomStepsTest, ACheckInOfARoomTakenMeanwhileSaysWhichAndOpensNone) {
    // Room 103 stands first in the list and is free, so the test shows that an obstacle further
    // down the list stops the whole check-in: either all the rooms are opened or none is.
    clsHotel main = Room(QStringLiteral("103"));
    QString why;
    EXPECT_FALSE(mdlHotel::OpenRoomBills(main, {QStringLiteral("103"), QStringLiteral("205")}, &why));
    EXPECT_EQ(why, QStringLiteral("房间205已经不是可供或预订状态"));
    EXPECT_EQ(RoomField("State", "103"), QStringLiteral("0"));
}

TEST_P(RoomStepsTest, ADepositExtendsTheStayAndAddsToTheBillsDeposits) {
    // Room 205 is already occupied, with bill KF20261217001, and the deposit window is filled from
    // that bill.
    Open(QStringLiteral("205"), mdlHotel::kDeposit);
    EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("Customer"))->Text(), QStringLiteral("郑小雨")) << "the open bill's guest";
    Type("YJMoney", QStringLiteral("300"));
    Type("XZDays", QStringLiteral("2"));
    ASSERT_TRUE(window->SaveOrderEx());
    // 500 taken at the opening and 300 now; one night booked, two more.
    EXPECT_EQ(Value(QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL Where RelBillCode='KF20261217001'")).toDouble(), 800.0);
    // The bill keeps a running total beside the single deposit rows in Hotel_YJGL, which refer to
    // it by RelBillCode. Both must come to 500 + 300 = 800, or the total and the receipts
    // disagree.
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 800.0);
    // XZDays is the number of nights to add and not the new length of the stay: 1 + 2 = 3.
    EXPECT_EQ(Value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='KF20261217001'")), QStringLiteral("3"));
    EXPECT_TRUE(Value(QStringLiteral("Select Max(BillCode) From Hotel_YJGL")).startsWith(QStringLiteral("YJ")));
}

TEST_P(RoomStepsTest, AMergeJoinsTheChosenBillsToTheMainRoomAfterTheQuestion) {
    // Room 101 needs an open bill of its own before anything can be merged into it, so it is
    // opened with the proposed values first.
    Open(QStringLiteral("101"), mdlHotel::kOpenBill);
    ASSERT_TRUE(window->SaveOrderEx());
    Open(QStringLiteral("101"), mdlHotel::kMerge);
    EXPECT_EQ(mdlHotel::UnitCodes(*window->grdLeft), QStringList{QStringLiteral("205")}) << "open rooms heading no group of another";
    // The first row below the fixed heading is the candidate 205; the select click then acts on
    // the current row and brings it into the room lines.
    window->grdLeft->SetRow(window->grdLeft->FixedRows());
    window->cmdSelect_Click(0);
    EXPECT_EQ(mdlHotel::UnitCodes(*window->grdPage), (QStringList{QStringLiteral("101"), QStringLiteral("205")}));
    {
        // The inner scope ends this script of answers before the next one is set up for the second
        // attempt.
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::No);
        const QString before = Tables();
        // Answering No makes the save return false with nothing written, and the window keeps its
        // lines, so the same window can be saved again below.
        EXPECT_FALSE(window->SaveOrderEx());
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("合并账单后，主单将负责支付所有子单的消费款项！")});
        EXPECT_EQ(Tables(), before);
    }
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(RoomField("ParentCode", "205"), QStringLiteral("101"));
    EXPECT_EQ(RoomField("ParentID", "205"), QStringLiteral("1"));
    // The bill carries the parent link as well as the room, and a merge has to set both. The main
    // room itself keeps ParentID 0, which marks it as the head of its group.
    EXPECT_EQ(Value(QStringLiteral("Select ParentCode From Hotel_BKKD Where BillCode='KF20261217001'")), QStringLiteral("101"));
    EXPECT_EQ(RoomField("ParentID", "101"), QStringLiteral("0"));
}

TEST_P(RoomStepsTest, AMergeOnAMainRoomWithNoOpenBillIsRefused) {
    // Room 999 does not exist, while 103 exists but is free and has no bill. Both get the same
    // message, because what counts is a main room with an open bill.
    for (const char* typed : {"999", "103"}) {
        SCOPED_TRACE(typed);
        Open(QStringLiteral("205"), mdlHotel::kMerge);
        Type("Code", QString::fromLatin1(typed));
        const QString before = Tables();
        Ui::PromptScript prompts;
        // The merge question comes before the main room is checked, so the script first says Yes
        // and then acknowledges the warning.
        prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(window->SaveOrderEx());
        // value(1) gives an empty text when fewer than two prompts were shown, so a missing
        // warning is reported as a mismatch and does not read past the list.
        EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("房间号") + QString::fromLatin1(typed) + QStringLiteral(" 不存在，请重新输入！"));
        EXPECT_EQ(Tables(), before);
        EXPECT_EQ(window->mCtrlItems->GetItem(QStringLiteral("Code"))->Text(), QString::fromLatin1(typed)) << "the input stays";
    }
}

TEST_P(RoomStepsTest, SeparatingTakesTheJoinedRoomOutOfTheSuite) {
    // The window is opened on the head of the suite, and its lines are the rooms joined to it,
    // here 206.
    Open(QStringLiteral("205"), mdlHotel::kSeparate);
    ASSERT_EQ(mdlHotel::UnitCodes(*window->grdPage), QStringList{QStringLiteral("206")});
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(RoomField("ParentID", "206"), QStringLiteral("0"));
    EXPECT_EQ(RoomField("ParentCode", "206"), QString());
    // The link is cleared on the bill as well as on the room. The bill is not closed by this, and
    // the room stays occupied under its own bill.
    EXPECT_EQ(Value(QStringLiteral("Select ParentID From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("0"));
    EXPECT_EQ(RoomField("State", "206"), QStringLiteral("1")) << "its guest stays";
}

TEST_P(RoomStepsTest, AChangeOfRoomIsRefusedForTheSameAnUnknownOrABusyRoom) {
    // In each case the warning is the single prompt: the new room is checked before any question
    // about prices is asked.
    struct Case {
        const char* typed;
        QString warning;
    } const cases[] = {
        {"205", QStringLiteral("新房间号跟原房间号相同！")},
        {"999", QStringLiteral("房间号999 不存在，请重新输入！")},
        {"104", QStringLiteral("新房间是非可供状态，请选择可供的房间！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(QStringLiteral("205"), mdlHotel::kChangeRoom);
        Type("Code", QString::fromLatin1(c.typed));
        const QString before = Tables();
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(window->SaveOrderEx());
        EXPECT_EQ(prompts.AskedTexts(), QStringList{c.warning});
        EXPECT_EQ(Tables(), before);
    }
}

// The suites 206 and 203 are of the same type, so the bill moves over as it is: there is one
// question, no new charge, and the typed price of 100 leaves the stored 380 alone.
TEST_P(RoomStepsTest, AChangeToTheSameTypeKeepsThePriceAndTheLinesFollow) {
    Open(QStringLiteral("206"), mdlHotel::kChangeRoom);
    EXPECT_EQ(window->lblFlag->text(), QStringLiteral("原房间号：206类型：豪华套房"));
    auto* tip = window->findChild<QLabel*>(QStringLiteral("lblTipMsg"));
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->text().startsWith(QStringLiteral("注意：调换同类型房间时，房价更改无效！")));
    Type("Code", QStringLiteral("203"));
    Type("Price", QStringLiteral("100"));  // ignored for the same type
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("新房间跟原房间号类型相同，房价相同，确认要换房吗？")});
    EXPECT_EQ(RoomField("State", "203"), QStringLiteral("1"));
    // The guest keeps the bill number; it is the room's pointer that moves, and the old room has
    // to lose it so that two rooms never show the same bill.
    EXPECT_EQ(RoomField("BillCode", "203"), QStringLiteral("KF20261217002"));
    EXPECT_EQ(RoomField("ParentCode", "203"), QStringLiteral("205")) << "it takes 206's place in the suite";
    EXPECT_EQ(RoomField("State", "206"), QStringLiteral("0"));
    EXPECT_EQ(RoomField("BillCode", "206"), QString());
    EXPECT_EQ(Value(QStringLiteral("Select Code From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("203"));
    EXPECT_EQ(Value(QStringLiteral("Select Price From Hotel_BKKD Where BillCode='KF20261217002'")).toDouble(), 380.0);
    // The beer stays the bill's only line, timing stopped; no new fee.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217002' And StopJS=1")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD Where BillCode='KF20261217002'")).toDouble(), 24.0);
}

TEST_P(RoomStepsTest, AChangeToAnotherTypeAsksWithBothPricesAndChargesTheNewRoom) {
    // Left empty, the price falls back to the new room's day rate of 180. With No the old nights
    // stay on the bill: two nights would make 760 + 10 + 88 + 180 = 1038. With Yes the nights go
    // but the water and the massage remain, giving 10 + 88 + 150 = 248.
    struct Case {
        const char* typed;  // the price typed for the new room
        const char* price;  // the price it gets
        Ui::Answer dropOld;
        double total;       // the bill after the change
    } const cases[] = {
        // 205's 380 for each night since 2026-12-17, 10 water, 88 massage; the
        // new room 180 by the day, or 150 typed with the old lines dropped.
        {"", "180", Ui::Answer::No, 380.0 * QDate(2026, 12, 17).daysTo(QDate::currentDate()) + 10 + 88 + 180},
        {"150", "150", Ui::Answer::Yes, 10 + 88 + 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The second case runs on the tables the first one changed, so the charge lines, the three
        // rooms and the bill are put back first: 205 holds the bill, 206 is joined to it (11 is
        // the ID of 205) and 101 is free.
        Exec(QStringLiteral("Delete From Hotel_XFMX Where Remark='房间费'"));
        Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF20261217001', ParentID=0, ParentCode='' Where Code='205'"));
        Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF20261217002', ParentID=11, ParentCode='205' Where Code='206'"));
        Exec(QStringLiteral("Update Hotel Set State=0, BillCode='', ParentID=0, ParentCode='' Where Code='101'"));
        // The change rewrites the room, type and price on the bill, and the first question quotes
        // the old ones, so without this the second case would ask about a standard room.
        Exec(QStringLiteral("Update Hotel_BKKD Set Code='205', GroupName='豪华套房', Price=380 Where BillCode='KF20261217001'"));
        Open(QStringLiteral("205"), mdlHotel::kChangeRoom);
        Type("Code", QStringLiteral("101"));
        Type("Price", QString::fromLatin1(c.typed));
        Ui::PromptScript prompts;
        // The first question confirms the move and the second settles the old lines; the case
        // varies just the second answer.
        prompts.ThenButton(Ui::Answer::Yes).ThenButton(c.dropOld);
        ASSERT_TRUE(window->SaveOrderEx());
        EXPECT_EQ(prompts.AskedTexts(),
                  (QStringList{QStringLiteral("原房间号：205 类型：豪华套房 房价：380\n新房间号：101 类型：标准间 房价：") +
                                   QString::fromLatin1(c.price) + QStringLiteral("\n确认要换房吗？"),
                               QStringLiteral("您已经选择了不同类型的房间，是否删除原房间的开房及消费信息？")}));
        EXPECT_EQ(RoomField("BillCode", "101"), QStringLiteral("KF20261217001"));
        EXPECT_EQ(RoomField("State", "205"), QStringLiteral("0"));
        EXPECT_EQ(RoomField("ParentCode", "206"), QStringLiteral("101")) << "the joined room follows";
        // The CLCode condition picks the charge of the new room, as the old room's charge may bear
        // the same remark.
        EXPECT_EQ(Value(QStringLiteral("Select SumP From Hotel_XFMX Where Remark='房间费' And CLCode='101'")).toDouble(),
                  QString::fromLatin1(c.price).toDouble());
        EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), c.total);
        // The new room's line is numbered after the bill's lines, as the bill lists and prints them.
        const QString fee = Value(QStringLiteral("Select OrderNo From Hotel_XFMX Where Remark='房间费' And CLCode='101'"));
        EXPECT_EQ(fee, Value(QStringLiteral("Select Max(OrderNo) From Hotel_XFMX Where BillCode='KF20261217001'")));
        // Being the highest number would also hold for two lines sharing it, so the count makes
        // sure that no other line of the bill has it.
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001' And OrderNo=") + fee),
                  QStringLiteral("1"));
    }
}

TEST_P(RoomStepsTest, TheOpenBillsDetailsAreRewrittenInPlace) {
    Open(QStringLiteral("206"), mdlHotel::kEditBill);
    Type("Customer", QStringLiteral("郑小雨、陈立"));
    Type("CusCount", QStringLiteral("2"));
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("1"));
    // The unchanged ID together with a single row shows that the existing record was updated, not
    // deleted and written again.
    EXPECT_EQ(Value(QStringLiteral("Select ID From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("Select Customer From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("郑小雨、陈立"));
    EXPECT_EQ(Value(QStringLiteral("Select CusCount From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("2"));
    // The parent link was not typed in the window, so this guards against a save that clears the
    // columns it does not show: 206 must remain in the suite.
    EXPECT_EQ(Value(QStringLiteral("Select ParentID From Hotel_BKKD Where BillCode='KF20261217002'")), QStringLiteral("11"));
}

TEST_P(RoomStepsTest, AnExpenseBillIsAnExpenseWithItsLines) {
    Open(QStringLiteral("101"), mdlHotel::kExpense);
    Flex::FlexGrid& lines = *window->grdPage;
    // Data begins below the fixed heading rows, and columns are addressed by name so that their
    // order does not matter.
    const int row = lines.FixedRows();
    lines.SetTextMatrix(row, lines.ColIndex(QStringLiteral("CLName")), QStringLiteral("布草洗涤"));
    lines.SetTextMatrix(row, lines.ColIndex(QStringLiteral("Amount")), QStringLiteral("20"));
    lines.SetTextMatrix(row, lines.ColIndex(QStringLiteral("Price")), QStringLiteral("6.5"));
    // 20 at 6.5 come to 130 without the amount typed.
    lines.SetRows(row + 2);
    lines.SetTextMatrix(row + 1, lines.ColIndex(QStringLiteral("CLName")), QStringLiteral("灯泡"));
    // This line has an amount but neither quantity nor price, and the amount is taken as it
    // stands. The bill then comes to 130 + 45 = 175.
    lines.SetTextMatrix(row + 1, lines.ColIndex(QStringLiteral("SumP")), QStringLiteral("45"));
    Type("Remark", QStringLiteral("十二月杂费"));
    ASSERT_TRUE(window->SaveOrderEx());
    const QString bill = Value(QStringLiteral("Select BillCode From Hotel_SFB Where OrderCaption='费用开支'"));
    EXPECT_TRUE(bill.startsWith(QStringLiteral("TD"))) << bill.toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_SFB Where BillCode='") + bill + u'\'').toDouble(), 175.0);
    // The lines of an expense go into the same table as the guests' consumption and are tied to
    // their bill by its number.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='") + bill + u'\''), QStringLiteral("2"));
    EXPECT_EQ(Value(QStringLiteral("Select Sum(SumP) From Hotel_XFMX Where BillCode='") + bill + u'\'').toDouble(), 175.0);
    EXPECT_EQ(RoomField("State", "101"), QStringLiteral("0")) << "an expense touches no room";
}

TEST_P(RoomStepsTest, AWalkInGuestPaysAtOnceOrIsToldThePaymentIsShort) {
    const auto addGoods = [this](const char* item) {
        // Without a recursive flag findItems searches the top level alone, so the goods must stand
        // there under exactly this text. The ASSERT leaves the lambda and not the test.
        const QList<QTreeWidgetItem*> found = window->treeNavigate->findItems(QString::fromUtf8(item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item;
        // The double-click handler takes no item, so the one wanted has to be made current before
        // the call.
        window->treeNavigate->setCurrentItem(found.first());
        window->treeNavigate_DblClick();
    };
    Open(QStringLiteral("101"), mdlHotel::kWalkIn);
    // Its own buttons: more, returned and removed goods, then 开始结账 on OK beside the plain save.
    for (const auto& [key, caption] : {std::pair{"Add", "增加消费"}, {"AddLike", "消费退单"}, {"Delete", "删除"}}) {
        QAction* button = window->RelButton(QString::fromLatin1(key));
        ASSERT_TRUE(button) << key;
        EXPECT_TRUE(button->isVisible()) << key;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    }
    // Either no such button or a hidden one will do; the first half also keeps isVisible from
    // being called on null.
    EXPECT_FALSE(window->RelButton(QStringLiteral("PrintNew")) && window->RelButton(QStringLiteral("PrintNew"))->isVisible());
    EXPECT_EQ(window->TopBarButton(QStringLiteral("OK"))->text(), QStringLiteral("开始结账"));
    EXPECT_TRUE(window->TopBarButton(QStringLiteral("Save"))->isVisible());
    addGoods("SP001|矿泉水");
    addGoods("SP002|啤酒");
    Type("Customer", QStringLiteral("散客"));
    Type("BKZFMoney", QStringLiteral("10"));
    const QString before = Tables();
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(window->SaveOrderEx());
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("付款金额不足!")});  // water 5 and beer 8 are 13
        EXPECT_EQ(Tables(), before);
    }
    // The refusal left the window with its goods and guest, so correcting the payment is enough
    // for the second save.
    Type("BKZFMoney", QStringLiteral("20"));
    ASSERT_TRUE(window->SaveOrderEx());
    const QString bill = Value(QStringLiteral("Select BillCode From Hotel_SFB Where Customer='散客'"));
    ASSERT_FALSE(bill.isEmpty());
    // One bill number serves three tables: the receipt in Hotel_SFB, the bill in Hotel_BKKD and
    // the goods in Hotel_XFMX.
    const QString where = QStringLiteral(" Where BillCode='") + bill + u'\'';
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_SFB") + where).toDouble(), 13.0);
    // No way of paying was typed, so this is the one the window proposes. The bill is marked
    // settled in the same save, as there is no later checkout.
    EXPECT_EQ(Value(QStringLiteral("Select SKMode From Hotel_SFB") + where), QStringLiteral("现金"));
    EXPECT_EQ(Value(QStringLiteral("Select JSState From Hotel_BKKD") + where), QStringLiteral("已结账"));
    EXPECT_EQ(Value(QStringLiteral("Select Sum(SumP) From Hotel_XFMX") + where).toDouble(), 13.0);
    // 20 handed over for 13: 7 back, both kept with the bill.
    EXPECT_EQ(Value(QStringLiteral("Select BKZFMoney From Hotel_BKKD") + where).toDouble(), 20.0);
    EXPECT_EQ(Value(QStringLiteral("Select ZLMoney From Hotel_BKKD") + where).toDouble(), 7.0);
    EXPECT_EQ(RoomField("State", "101"), QStringLiteral("0")) << "a walk-in guest takes no room";
}

TEST_P(RoomStepsTest, ARefundAboveTheDepositANegativeExtensionOrAFigureOutOfRangeIsRefused) {
    // A negative deposit is a refund, so -5000 is measured against the 500 held. The last case,
    // 1e17, is written as a proper number and is turned down for its size.
    struct Case {
        const char *field, *typed, *told;
    } const cases[] = {
        // The suite's bill holds the 500 taken at the opening.
        {"YJMoney", "-5000", "保存失败：退押金[5000]不能大于已交押金[500]"},
        {"XZDays", "-30", "保存失败：续住天数至少为1天"},
        {"YJMoney", "1e17", "保存失败：押金 不是有效的值"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open(QStringLiteral("205"), mdlHotel::kDeposit);
        Type(c.field, QString::fromLatin1(c.typed));
        const QString before = Tables();
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(window->SaveOrderEx());
        ASSERT_EQ(prompts.AskedTexts().size(), 1);
        EXPECT_TRUE(prompts.AskedTexts().first().startsWith(QString::fromUtf8(c.told))) << prompts.AskedTexts().first().toUtf8().constData();
        EXPECT_EQ(Tables(), before);
        // Tables does not cover the booked nights, so they are checked here by themselves.
        EXPECT_EQ(Value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='KF20261217001'")), QStringLiteral("1"));
        // The refused figure is still in the window, so its changed mark is cleared before the
        // next Open replaces it.
        window->mbChanged = false;
    }
    // The whole 500 may go back.
    Open(QStringLiteral("205"), mdlHotel::kDeposit);
    // The limit itself is allowed: 500 - 500 leaves a deposit of 0.
    Type("YJMoney", QStringLiteral("-500"));
    ASSERT_TRUE(window->SaveOrderEx());
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 0.0);
}

TEST_P(RoomStepsTest, AStepThatFailsHalfWayLeavesEveryTableAsItWas) {
    // Each step named here is stopped part of the way through its save. If a step were renamed,
    // the probe would not match, the save would succeed and the test would fail instead of passing
    // unnoticed.
    struct Case {
        const char* step;
        int command;
        const char* room;
        const char* typed;  // the Code field
        Ui::Answer answer;
    } const cases[] = {
        {"BookRooms.row", mdlHotel::kBook, "101", nullptr, Ui::Answer::Ok},
        {"OpenRoomBills.join", mdlHotel::kOpenBill, "103", nullptr, Ui::Answer::Ok},
        {"MergeBills.bill", mdlHotel::kMerge, "206", nullptr, Ui::Answer::Yes},
        {"ChangeUnit.lines", mdlHotel::kChangeRoom, "205", "101", Ui::Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Open(QString::fromLatin1(c.room), c.command);
        // The opening and the merge get a second room line, so that more than one room is at stake
        // when the step fails.
        if (c.command == mdlHotel::kOpenBill) AddRoomLine(QStringLiteral("105"));
        if (c.command == mdlHotel::kMerge) AddRoomLine(QStringLiteral("205"));
        if (c.typed) Type("Code", QString::fromLatin1(c.typed));
        // The digest is taken once the window is filled and before the probe is set, so any
        // difference comes from the save alone.
        const QString before = Tables();
        const QString step = QString::fromLatin1(c.step);
        // The probe answers true to every step but the named one, so the steps before it go
        // through and their writes have to be undone.
        BillStore::SetStepProbe([step](const QString& at) { return at != step; });
        Ui::PromptScript prompts;
        if (c.answer == Ui::Answer::Yes) prompts.ThenButton(Ui::Answer::Yes);
        // A change of room to another type asks twice, first about the prices and then about the
        // old lines, so its script runs Yes, No, Ok. The booking and the opening ask nothing and
        // need just the final Ok for the failure message.
        if (c.command == mdlHotel::kChangeRoom) prompts.ThenButton(Ui::Answer::No);
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(window->SaveOrderEx());
        BillStore::SetStepProbe({});
        // The failure message comes after any questions, so it is the last text that counts.
        EXPECT_TRUE(prompts.AskedTexts().last().startsWith(QStringLiteral("保存失败："))) << prompts.AskedTexts().join(u'|').toStdString();
        EXPECT_EQ(Tables(), before);
    }
}

TEST_P(RoomStepsTest, AChangeRefusedWhenTheTargetIsTakenMeanwhile) {
    clsHotel suite = Room(QStringLiteral("205"));
    // The suite is loaded with its open bill first, because the check and the change both work
    // from this object.
    mdlHotel::LoadOpenBill(suite);
    mdlHotel::UnitChange change;
    QString why;
    ASSERT_TRUE(mdlHotel::CheckUnitChange(suite, QStringLiteral("101"), Money(), &change, &why)) << why.toStdString();
    // Another desk takes 101 between the check and the change. ChangeUnit must look at the room's
    // state again and not rely on the check that passed a moment earlier.
    Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF-ELSEWHERE' Where Code='101'"));
    // Taken after the other desk's update, so that update is not mistaken for a trace of the
    // refused change.
    const QString before = Tables();
    EXPECT_FALSE(mdlHotel::ChangeUnit(suite, change, false, &why));
    EXPECT_EQ(why, QStringLiteral("新房间是非可供状态，请选择可供的房间！"));
    EXPECT_EQ(Tables(), before);
}

TEST_P(RoomStepsTest, TheRoomTreeOfOpeningAndBookingHoldsOnlyTheUsersRoomGroups) {
    // 营业员 may see the suites (group 3) only.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (104, 310059, '|3|', 0, 104)"));
    // The login follows the permission row here and again after its change below, so the group's
    // rights are picked up as they then stand.
    LogInAsGroup(104);
    for (const int command : {int(mdlHotel::kOpenBill), int(mdlHotel::kBook)}) {
        SCOPED_TRACE(command);
        dlgOrder& w = Open(QStringLiteral("203"), command);
        ASSERT_EQ(w.treeNavigate->topLevelItemCount(), 1);
        auto* suites = static_cast<TreeNode*>(w.treeNavigate->topLevelItem(0));
        EXPECT_TRUE(suites->Text().contains(QStringLiteral("豪华套房"))) << suites->Text().toStdString();
        // The rooms are read after the group has been expanded through its handler, as they would
        // be after a click on it.
        w.treeNavigate_Expand(suites);
        QStringList rooms;
        // The node's text begins with the room code, three characters long; what follows it is
        // left out of the comparison.
        for (int i = 0; i < suites->Children(); ++i) rooms << suites->Child(i)->Text().left(3);
        // The opening lists the free suites; the booking every suite.
        QStringList suitesShown{QStringLiteral("203"), QStringLiteral("204")};
        // Rooms 205 and 206 are occupied now, which rules out opening them but not booking them
        // for later.
        if (command == mdlHotel::kBook) suitesShown << QStringLiteral("205") << QStringLiteral("206");
        EXPECT_EQ(rooms, suitesShown);
    }
    // A user who may see no room group gets an empty tree, not every group.
    Exec(QStringLiteral("Update Sys_Permission Set PermString='|9|' Where UserID=104 And RoleID=310059"));
    LogInAsGroup(104);
    EXPECT_EQ(Open(QStringLiteral("203"), mdlHotel::kOpenBill).treeNavigate->topLevelItemCount(), 0);
}

TEST_P(RoomStepsTest, TheBookingAndChangeOfRoomWindowsArePictured) {
    struct Case {
        int command;
        const char* room;
        const char* file;
    } const cases[] = {{mdlHotel::kBook, "101", "dlgOrder-booking-101.png"},
                       {mdlHotel::kChangeRoom, "205", "dlgOrder-change-room-205.png"},
                       {mdlHotel::kMerge, "206", "dlgOrder-merge-206.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dlgOrder& w = Open(QString::fromLatin1(c.room), c.command);
        EXPECT_GT(w.mCtrlItems->Count(), 0) << "the window shows its fields";
        // The booking lists the room types beside its room line, to add more rooms.
        if (c.command == mdlHotel::kBook) EXPECT_GT(w.treeNavigate->topLevelItemCount(), 0);
        // The merge lists the other open bills to join: 205's.
        if (c.command == mdlHotel::kMerge) {
            // The merge is opened on 206, which is not offered to itself, so a single row remains.
            ASSERT_EQ(w.grdLeft->Rows() - w.grdLeft->FixedRows(), 1);
            EXPECT_EQ(w.grdLeft->TextMatrix(w.grdLeft->FixedRows(), w.grdLeft->ColIndex(QStringLiteral("Code"))), QStringLiteral("205"));
        }
        w.resize(1000, 640);
        w.show();
        // Pending layout and paint events are run first, so that the picture shows the finished
        // window.
        QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        // This only makes sure that something was drawn; the picture is not compared with a stored
        // one. It is saved under a fixed name in the temporary folder, so a later run replaces it.
        EXPECT_GT(DrawnPixels(shot, 4), 500);
        EXPECT_TRUE(shot.save(QDir::temp().filePath(QString::fromLatin1(c.file))));
        // Nothing here is meant to be saved, so the window is marked unchanged before it is
        // closed.
        w.mbChanged = false;
        w.close();
    }
}

// The TEST_P bodies above are only patterns until the suite is instantiated with parameters, so
// without this line none of them would run.
OSTREL_ON_EVERY_ENGINE(RoomStepsTest);

}  // namespace
