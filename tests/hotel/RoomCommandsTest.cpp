// The front desk's writes on the demo hotel: a bill opened on a free room
// with its fee line and deposit, refused on a room no longer free, the
// suite checked out and freed to the state JFParm8 gives, a failure that
// leaves every table as it was; and the stored-value card's checks before
// a checkout.
#include "Figures.h"
#include "hotel/HotelCommands.h"
#include "hotel/RoomCommands.h"
#include "hotel/mdlHotel.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "dialogs/dlgInput.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "RoomBillModuleFixture.h"
#include "StayDates.h"
#include "support/DemoHotel.h"
#include "users/PasswordHash.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// These tests call the commands directly, without the board, and compare the tables afterwards.
// CardCheckTest builds on this fixture and reuses Room.
class RoomCommandsTest : public DemoHotelFixture {
protected:
    // The suite's stay as of today: one night.
    void SetUp() override {
        DemoHotelFixture::SetUp();
        // A fatal failure in the base SetUp leaves only that function. Without this test the dates
        // would be changed on a hotel that was never set up.
        if (!HasFatalFailure()) StaysBegun(0);
    }
    void TearDown() override {
        // gJFParm is global and the checkout test writes to it, so the cleaning time is emptied
        // here, lest later tests free their rooms to the wrong state.
        gJFParm[8].clear();
        DemoHotelFixture::TearDown();
    }
    // Each call reads the room afresh and returns a copy. An unknown code marks the test as failed
    // and yields an empty record, which spares the callers a null check.
    clsHotel Room(const QString& code) {
        std::unique_ptr<clsHotel> room = mdlHotel::GetHotelByCode(code, QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        EXPECT_TRUE(room) << code.toStdString();
        if (!room) return clsHotel();
        return *room;
    }
    // What a failed command must leave alone.
    QString Tables() {
        // The bill, fee line and deposit counts and the sum of the room states are joined into one
        // text. A row left behind changes a count, and a room left occupied changes the sum.
        return Value(QStringLiteral("Select Count(*) From Hotel_BKKD")) + u'/' + Value(QStringLiteral("Select Count(*) From Hotel_XFMX")) +
               u'/' + Value(QStringLiteral("Select Count(*) From Hotel_YJGL")) + u'/' +
               Value(QStringLiteral("Select Sum(State) From Hotel"));
    }
};

// The opening keeps the number its window showed while no bill has it; the
// next guest's window showing the same number gets a new one.
TEST_P(RoomCommandsTest, AnOpeningTakesTheNumberShownWhileItIsFree) {
    // The number has the form the record generates: the room's code 101, then twelve digits for
    // date and time.
    const QString shown = QStringLiteral("101261229090000");
    clsHotel first = Room(QStringLiteral("101"));
    QString error;
    ASSERT_TRUE(mdlHotel::OpenRoomBill(first, &error, shown)) << error.toStdString();
    EXPECT_EQ(first.BillCode, shown);
    EXPECT_EQ(Value(QStringLiteral("Select BillCode From Hotel Where Code='101'")), shown);
    clsHotel next = Room(QStringLiteral("103"));
    // 101 now holds this number, so the command makes a new one from the code of the room being
    // opened, and the number passed in is dropped without an error.
    ASSERT_TRUE(mdlHotel::OpenRoomBill(next, &error, shown)) << error.toStdString();
    EXPECT_NE(next.BillCode, shown);
    EXPECT_TRUE(next.BillCode.startsWith(QStringLiteral("103"))) << next.BillCode.toStdString();
    // A count of one shows that the second opening neither added a bill under the shared number
    // nor replaced the first.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where BillCode='") + shown + u'\''), QStringLiteral("1"));
}

TEST_P(RoomCommandsTest, OpeningAFreeRoomWritesItsBillFeeLineAndDeposit) {
    clsHotel room = Room(QStringLiteral("101"));
    room.Customer = QStringLiteral("林晓");
    room.YJMoney = M("200");
    QString error;
    // The command also fills in the record passed to it: the new bill number and the total can be
    // read from it afterwards without loading the room again.
    ASSERT_TRUE(mdlHotel::OpenRoomBill(room, &error)) << error.toStdString();
    EXPECT_TRUE(room.BillCode.startsWith(QStringLiteral("101")));
    const QString bill = QStringLiteral(" Where BillCode='") + room.BillCode + u'\'';
    EXPECT_EQ(Value(QStringLiteral("Select State From Hotel Where Code='101'")), QStringLiteral("1"));
    EXPECT_EQ(Value(QStringLiteral("Select BillCode From Hotel Where Code='101'")), room.BillCode);
    EXPECT_EQ(Value(QStringLiteral("Select Customer From Hotel_BKKD") + bill), QStringLiteral("林晓"));
    EXPECT_EQ(Value(QStringLiteral("Select RZState From Hotel_BKKD") + bill), QStringLiteral("在住"));
    // The day price of a standard room, 180, is the bill's one line; the deposit 200.
    EXPECT_EQ(Value(QStringLiteral("Select Remark From Hotel_XFMX") + bill), QStringLiteral("主房间费"));
    EXPECT_EQ(Value(QStringLiteral("Select SumP From Hotel_XFMX") + bill).toDouble(), 180.0);
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD") + bill).toDouble(), 180.0);
    // The deposit is stored twice, as a row of Hotel_YJGL and as a sum on the bill, and the two
    // have to agree.
    EXPECT_EQ(Value(QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL") + bill).toDouble(), 200.0);
    EXPECT_EQ(Value(QStringLiteral("Select YJMoney From Hotel_BKKD") + bill).toDouble(), 200.0);
    // The total is the fee of 180 alone; the deposit of 200 is neither added to it nor taken off.
    EXPECT_EQ(room.TotalPrice, M("180"));
}

TEST_P(RoomCommandsTest, ARoomNoLongerFreeOrAFailedStepWritesNothing) {
    // The snapshot is taken before both failing attempts, so the one comparison at the end covers
    // them together.
    const QString before = Tables();
    clsHotel cleaning = Room(QStringLiteral("104"));
    QString error;
    // 104 is being cleaned, state 3. The refusal names the room, so the front desk can tell which
    // one is not free.
    EXPECT_FALSE(mdlHotel::OpenRoomBill(cleaning, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("104"))) << error.toStdString();
    EXPECT_EQ(cleaning.State, 3) << "the record stays as it was";
    // The fee line cannot be written: the bill row and the room's state go back too.
    Exec(QStringLiteral("Alter Table Hotel_XFMX Rename To Hotel_XFMX_Away"));
    clsHotel room = Room(QStringLiteral("103"));
    room.YJMoney = M("200");
    EXPECT_FALSE(mdlHotel::OpenRoomBill(room, &error));
    EXPECT_FALSE(error.isEmpty());
    // The number given during the attempt must not stay on the record, or it would point to a bill
    // that was rolled back.
    EXPECT_TRUE(room.BillCode.isEmpty());
    // The table needs its name back before Tables is called, as one of its counts reads
    // Hotel_XFMX.
    Exec(QStringLiteral("Alter Table Hotel_XFMX_Away Rename To Hotel_XFMX"));
    EXPECT_EQ(Tables(), before);
}

TEST_P(RoomCommandsTest, CheckoutSettlesTheSuiteAndFreesItsRoomsByJFParm8) {
    struct Case {
        // With a cleaning time of 20 a freed room goes to 3, cleaning; with an empty one it goes
        // straight to 0, free.
        const char* cleaning;
        int freed;
    } const cases[] = {{"20", 3}, {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleaning);
        // The first round frees both rooms, so each round first makes them occupied again under
        // their bills, with 206 joined to 205 whose ID is 11.
        Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF20261217001', ParentID=0, ParentCode='' Where Code='205'"));
        Exec(QStringLiteral("Update Hotel Set State=1, BillCode='KF20261217002', ParentID=11, ParentCode='205' Where Code='206'"));
        Exec(QStringLiteral("Update Hotel_BKKD Set RZState='在住', State=1"));
        gJFParm[8] = QString::fromLatin1(c.cleaning);
        // The record is read after the updates because the checkout works from the bill number it
        // carries.
        clsHotel suite = Room(QStringLiteral("205"));
        suite.SKMode = QStringLiteral("现金");
        QString error;
        ASSERT_TRUE(mdlHotel::CheckOutRoom(suite, &error)) << error.toStdString();
        // One count covers state and bill number for both rooms: it is 2 only when the suite and
        // its joined room are both freed.
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel Where Code In ('205','206') And State=") + QString::number(c.freed) +
                        QStringLiteral(" And BillCode=''")),
                  QStringLiteral("2"));
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_BKKD Where RZState='离店' And EndDate Is Not Null")), QStringLiteral("2"));
    }
    clsHotel unit;
    unit.IsHotel = 0;
    // The cleaning time is set to 20 again, which would give 3 for a hotel room, so the 0 below
    // comes from IsHotel alone.
    gJFParm[8] = QStringLiteral("20");
    EXPECT_EQ(mdlHotel::FreedState(unit), 0) << "a table or booth is free at once";
}

TEST_P(RoomCommandsTest, ASettledBillKeepsItsDateAndItsRooms) {
    // The joined room's bill is marked as settled beforehand while the room itself stays occupied,
    // so the suite's checkout meets one open and one settled bill.
    Exec(QStringLiteral("Update Hotel_BKKD Set RZState='离店', EndDate=#2026-12-17 12:00:00# Where BillCode='KF20261217002'"));
    clsHotel suite = Room(QStringLiteral("205"));
    QString error;
    ASSERT_TRUE(mdlHotel::CheckOutRoom(suite, &error)) << error.toStdString();
    // 206 keeps state 1: the checkout frees rooms through the bills it settles, and this bill was
    // no longer open.
    EXPECT_EQ(Value(QStringLiteral("Select State From Hotel Where Code='206'")), QStringLiteral("1"));
    EXPECT_TRUE(Value(QStringLiteral("Select EndDate From Hotel_BKKD Where BillCode='KF20261217002'")).startsWith(QStringLiteral("2026-12-17")));
}

// The room-bill module is wrapped around the command fixture because these checks run in the real
// bill window, which is kept between Checkout and IsCanJZ.
class CardCheckTest : public WithRoomBillModule<RoomCommandsTest> {
protected:
    // The checkout of 205 (600 for the suite, 100 due after the deposit) paid as given from the card.
    void Checkout(const QString& payment, const QString& card) {
        // Each case gets a new window, so no payment kind or card number remains from the case
        // before.
        window = std::make_unique<dlgOrder>();
        const clsHotel suite = Room(QStringLiteral("205"));
        ASSERT_TRUE(window->InitEx(suite, 2105, 0, suite.ID, {}));
        window->SetMsgID(1166);
        // Payment and card are entered after the window has loaded, as a clerk would do it;
        // entered earlier, they would have no loaded header to go into.
        window->Form_Load();
        window->mCtrlItems->GetItem(QStringLiteral("SKMode"))->SetText(payment);
        window->mCtrlItems->GetItem(QStringLiteral("CustomerCode"))->SetText(card);
    }
};

// The suite's 600 less its deposit of 500: the card must hold the 100 due, not the 600.
TEST_P(CardCheckTest, TheCardMustBeKnownUsableAndHoldWhatIsDue) {
    const QString card = QStringLiteral("储值卡扣除");
    struct Case {
        QString payment, code, balance, flag, warning;
        bool allowed;
    } const cases[] = {
        {QStringLiteral("现金"), {}, QStringLiteral("0"), QStringLiteral("可用"), {}, true},
        {card, {}, QStringLiteral("1000"), QStringLiteral("可用"), QStringLiteral("储值卡扣除时，卡号不能为空！"), false},
        {card, QStringLiteral("M9999"), QStringLiteral("1000"), QStringLiteral("可用"), QStringLiteral("编号M9999不存在，请重新输入!"), false},
        {card, QStringLiteral("M0001"), QStringLiteral("1000"), QStringLiteral("挂失"), QStringLiteral("卡片处于不可用状态，不能结账！"), false},
        {card, QStringLiteral("M0001"), QStringLiteral("99.5"), QStringLiteral("可用"), QStringLiteral("卡内余额为[99.5]<当前消费金额[100]"), false},
        {card, QStringLiteral("M0001"), QStringLiteral("100"), QStringLiteral("可用"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " " + c.balance.toStdString());
        // The card is changed before the window opens, so that the window and the check both meet
        // the balance and state of this case.
        Exec(QStringLiteral("Update Member Set TotalJE=") + c.balance + QStringLiteral(", UseFlag='") + c.flag +
             QStringLiteral("' Where Code='M0001'"));
        Checkout(c.payment, c.code);
        Ui::PromptScript prompts;
        // An answer is lined up only where a warning is expected; in the other cases the list of
        // asked texts must stay empty.
        if (!c.warning.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(window->IsCanJZ(), c.allowed);
        EXPECT_EQ(prompts.AskedTexts(), c.warning.isEmpty() ? QStringList{} : QStringList{c.warning});
    }
}

TEST_P(CardCheckTest, ACardWithAPasswordAsksForIt) {
    // The member row holds a hash, so the check has to verify the typed text against it and cannot
    // compare the two as strings.
    Exec(QStringLiteral("Update Member Set Pwd='") + PasswordHash::Make(QStringLiteral("2580"), 1000) +
         QStringLiteral("' Where Code='M0001'"));
    struct Case {
        const char* typed;  // nullptr: the dialog cancelled
        bool allowed;
        QStringList warnings;
    } const cases[] = {
        {"2580", true, {}},
        {"1234", false, {QStringLiteral("密码不正确，请重新输入,无法结账!")}},
        {nullptr, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancel");
        Checkout(QStringLiteral("储值卡扣除"), QStringLiteral("M0001"));
        Ui::ModalScript modals;
        if (c.typed) {
            const QString typed = QString::fromLatin1(c.typed);
            // The script has to stand before IsCanJZ is called, which blocks in the dialog. The
            // lambda runs inside that call and keeps its own copy of the typed text.
            modals.Then(QStringLiteral("dlgInput"), [typed](QDialog& d) {
                auto& ask = static_cast<dlgInput&>(d);
                EXPECT_EQ(ask.lblInput->text(), QStringLiteral("输入正确的密码才能从储值卡扣除！"));
                // The field must hide what is typed, as the customer's password is entered at the
                // front desk.
                EXPECT_EQ(ask.txtEdit->echoMode(), QLineEdit::Password);
                ask.txtEdit->setText(typed);
                ask.cmdOK->click();
            });
        } else {
            modals.ThenCancel(QStringLiteral("dlgInput"));
        }
        Ui::PromptScript prompts;
        for (int i = 0; i < c.warnings.size(); ++i) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(window->IsCanJZ(), c.allowed);
        EXPECT_EQ(prompts.AskedTexts(), c.warnings);
    }
}

OSTREL_ON_EVERY_ENGINE(RoomCommandsTest);
// The derived suite needs its own instantiation. It does not repeat the tests of RoomCommandsTest,
// because gtest ties a test to the suite it names.
OSTREL_ON_EVERY_ENGINE(CardCheckTest);

}  // namespace
