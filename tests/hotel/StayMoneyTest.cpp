// The money of stays longer than a night on the demo hotel, figured as the
// front desk adds it up (nights × the room's price, less the deposit): the
// card, cash and an on-account checkout paid later from the list of stored
// 结账单, a night added by 续住, a change of room, and two desks at work on
// one room or one card at once, or a checkout window left open while the
// room was let again.
#include "Figures.h"
#include "StayDates.h"
#include "RoomBillModuleFixture.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "hotel/HotelCommands.h"
#include "hotel/Moves.h"
#include "hotel/Nights.h"
#include "hotel/RoomBill.h"
#include "hotel/RoomCommands.h"
#include "hotel/Stays.h"
#include "hotel/frmHotel.h"
#include "hotel/frmHotelReceipts.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "support/SecondWorkstation.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

// Helpers the tests share. Stay lets a room and moves the stay's start back, Checkout opens the
// payment window on it, and Number and ReceiptOf read the outcome from the tables, so the checks
// see what was stored and not what a window shows.
class StayMoneyTest : public WithRoomBillModule<> {
protected:
    // Reads the room anew on each call and hands out a copy: after a checkout, deposit or change
    // of room, an earlier copy still holds the old state, which some tests rely on. An unknown
    // code marks the test failed and gives an empty clsHotel, so nothing dereferences null.
    clsHotel Room(const QString& code) {
        std::unique_ptr<clsHotel> room = mdlHotel::GetHotelByCode(code, QStringLiteral("v_Hotel"), QStringLiteral("Code"));
        EXPECT_TRUE(room) << code.toStdString();
        return room ? *room : clsHotel();
    }
    // A guest in the room since the given number of days, with a deposit; the bill's number.
    QString Stay(const char* code, const char* deposit, int daysAgo) {
        // The order matters: OpenRoomBill leaves the new bill's number in room, and StaysBegun can
        // only move rows that exist by then. Passing the one bill keeps the dates of the suite's
        // bills as they are.
        clsHotel room = Room(QString::fromLatin1(code));
        room.Customer = QStringLiteral("林晓");
        room.YJMoney = M(deposit);
        QString error;
        EXPECT_TRUE(mdlHotel::OpenRoomBill(room, &error)) << error.toStdString();
        StaysBegun(daysAgo, u'\'' + room.BillCode + u'\'');
        return room.BillCode;
    }
    // The checkout window of the room, as the board opens it.
    dlgOrder& Checkout(const char* code) {
        // The assignment below destroys the window of an earlier call, so its changed flag is
        // dropped first.
        if (window) window->mbChanged = false;
        window = std::make_unique<dlgOrder>();
        const clsHotel room = Room(QString::fromLatin1(code));
        // The message ID goes in between InitEx and Form_Load, so that the form already has it
        // when it loads. The fixture keeps the window: the returned reference holds until the next
        // Checkout call.
        EXPECT_TRUE(window->InitEx(room, 2105, 0, room.ID, {}));
        window->SetMsgID(mdlHotel::kCheckout);
        window->Form_Load();
        return *window;
    }
    // ASSERT_TRUE needs a void function and leaves only this helper: with a missing field the test
    // is marked failed but runs on.
    static void Set(dlgOrder& w, const char* field, const QString& text) {
        ControlItem* item = w.mCtrlItems->GetItem(QString::fromLatin1(field));
        ASSERT_TRUE(item) << field;
        item->SetText(text);
    }
    // Text that is no number reads as 0, so a check for 0 does not by itself prove that a row was
    // found. Check another value of the same row beside it, as is done for GZMoney with
    // TotalPrice.
    double Number(const QString& sql) { return Value(sql).toDouble(); }
    // The leading blank lets this follow a table name directly. Statements with a further
    // condition write the Where out themselves.
    QString Of(const QString& bill) { return QStringLiteral(" Where BillCode='") + bill + u'\''; }
    // A bill points to its receipt through RelBillCode. Paying an on-account receipt moves that
    // pointer to a new one, so ask again after each payment instead of keeping the first answer.
    QString ReceiptOf(const QString& bill) {
        return Value(QStringLiteral("Select RelBillCode From Hotel_BKKD") + Of(bill));
    }
};

// The cases run on one database, so each has a room of its own. Rooms 101 and 103 come to 3 × 180
// = 540, less 200 leaves 340; room 106 comes to 3 × 220 = 660, less 200 leaves 460.
TEST_P(StayMoneyTest, ThreeNightsLessTheDepositArePaidByCardInCashOrOnAccountLater) {
    struct Case {
        const char *room, *payment;
        double price;
    } const cases[] = {
        {"101", "储值卡扣除", 180},
        {"103", "现金", 180},
        {"106", "挂账", 220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        const QString bill = Stay(c.room, "200", 3);
        const double total = 3 * c.price, due = total - 200;
        dlgOrder& w = Checkout(c.room);
        // The window's total is the price of the nights before the deposit is taken off; the
        // deposit only lowers what is still to be paid.
        EXPECT_EQ(w.mHotel->TotalPrice.ToDouble(), total) << "three nights at " << c.price;
        const QString payment = QString::fromUtf8(c.payment);
        if (payment == QStringLiteral("挂账")) {
            // On account is chosen with a check box, not through the SKMode field as the other two
            // payments are.
            w.chkFkType[1]->click();
        } else {
            // The card case enters no amount, only the card. The cash case hands over 60 too much,
            // 340 + 60 = 400, to show that SSMoney keeps the 340 due and the 60 goes to ZLMoney as
            // change.
            Set(w, "SKMode", payment);
            if (payment == QStringLiteral("储值卡扣除")) Set(w, "CustomerCode", QStringLiteral("M0001"));
            else Set(w, "BKZFMoney", QString::number(due + 60));
        }
        Ui::PromptScript prompts;
        ASSERT_TRUE(w.SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
        const QString receipt = ReceiptOf(bill);
        EXPECT_EQ(Number(QStringLiteral("Select Amount From Hotel_XFMX Where IsRoom=1 And BillCode='") + bill + u'\''), 3.0);
        EXPECT_EQ(Number(QStringLiteral("Select TotalPrice From Hotel_SFB") + Of(receipt)), total);
        if (payment == QStringLiteral("储值卡扣除")) {
            EXPECT_EQ(Number(QStringLiteral("Select CardMoney From Hotel_SFB") + Of(receipt)), due);
            // 1000 on the card less 340 leaves 660: the deposit is not drawn from the card a
            // second time.
            EXPECT_EQ(Number(QStringLiteral("Select TotalJE From Member Where Code='M0001'")), 1000 - due);
        } else if (payment == QStringLiteral("现金")) {
            EXPECT_EQ(Number(QStringLiteral("Select SSMoney From Hotel_BKKD") + Of(bill)), due);
            EXPECT_EQ(Number(QStringLiteral("Select ZLMoney From Hotel_BKKD") + Of(bill)), 60.0);
        } else {
            EXPECT_EQ(Number(QStringLiteral("Select GZMoney From Hotel_SFB") + Of(receipt)), due);
            // Paid later: the list of stored 结账单 holds it and opens it.
            frmHotelReceipts list;
            list.LoadReceipts();
            // The rows before FixedRows are headings. The row stays at -1 when the receipt is not
            // listed, and the ASSERT then stops before OpenReceipt is given it.
            int row = -1;
            for (int r = list.grdReceipts->FixedRows(); r < list.grdReceipts->Rows(); ++r)
                if (list.ReceiptAt(r) == receipt) row = r;
            ASSERT_GE(row, 0) << "the on-account 结账单 is listed";
            w.mbChanged = false;
            list.OpenReceipt(row);
            // OpenReceipt's window is not handed back here, so it is looked for among the visible
            // top-level windows, leaving out the fixture's own checkout window, which is a
            // dlgOrder too.
            dlgOrder* later = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* o = qobject_cast<dlgOrder*>(top); o && o->isVisible() && o != window.get()) later = o;
            ASSERT_TRUE(later) << "the list opened no checkout window";
            Set(*later, "BKZFMoney", QString::number(due));
            Ui::PromptScript paid;
            EXPECT_TRUE(later->SaveOrderEx()) << paid.AskedTexts().join(u'|').toStdString();
            later->mbChanged = false;
            // This window does not belong to the fixture's pointer, so it is deleted here;
            // otherwise it could be found again by a later search of the top-level windows.
            delete later;
            const QString settled = ReceiptOf(bill);
            // Paying later does not alter the on-account receipt in place: the bill gets another
            // one, with the same total of 660 and nothing left on account.
            EXPECT_NE(settled, receipt);
            EXPECT_EQ(Number(QStringLiteral("Select TotalPrice From Hotel_SFB") + Of(settled)), total);
            EXPECT_EQ(Number(QStringLiteral("Select GZMoney From Hotel_SFB") + Of(settled)), 0.0);
            // The grid still shows the rows of the first load, so it is filled again before
            // looking for the paid receipt.
            list.LoadReceipts();
            for (int r = list.grdReceipts->FixedRows(); r < list.grdReceipts->Rows(); ++r)
                EXPECT_NE(list.ReceiptAt(r), settled) << "nothing is owed on it any more";
        }
    }
}

TEST_P(StayMoneyTest, ANightAddedIsChargedAtOnceAndTheCardPaysTheNightsLessTheDeposit) {
    const QString bill = Stay("103", "200", 0);
    // The room's record serves as the deposit slip. What it carries of the running stay is
    // cleared, so that only the extra night and the new 100 are booked; the bill they belong to is
    // passed separately.
    clsHotel deposit = Room(QStringLiteral("103"));
    deposit.BillCode.clear();
    deposit.YJMoney = Money();
    deposit.TotalPrice = Money();
    deposit.XZDays = 1;
    deposit.YJMoney = M("100");
    QString error;
    ASSERT_TRUE(mdlHotel::TakeDeposit(deposit, bill, &error)) << error.toStdString();
    // Checked before any checkout window opens: the second night is on the bill as soon as the
    // deposit is taken.
    EXPECT_EQ(Number(QStringLiteral("Select TotalPrice From Hotel_BKKD") + Of(bill)), 2 * 180.0);
    dlgOrder& w = Checkout("103");
    Set(w, "SKMode", QStringLiteral("储值卡扣除"));
    Set(w, "CustomerCode", QStringLiteral("M0002"));  // 500 on the card
    Ui::PromptScript prompts;
    ASSERT_TRUE(w.SaveOrderEx()) << prompts.AskedTexts().join(u'|').toStdString();
    // Two nights, 360, less the deposits 200 and 100.
    EXPECT_EQ(Number(QStringLiteral("Select TotalJE From Member Where Code='M0002'")), 500 - 60.0);
}

TEST_P(StayMoneyTest, AChangeOfRoomAfterTwoNightsChargesEachRoomItsNights) {
    const QString bill = Stay("103", "0", 2);
    mdlHotel::UnitChange change;
    QString refusal;
    // CheckUnitChange fills in change, which ChangeUnit then carries out, so the check has to come
    // first and succeed.
    ASSERT_TRUE(mdlHotel::CheckUnitChange(Room(QStringLiteral("103")), QStringLiteral("105"), Money(), &change, &refusal))
        << refusal.toStdString();
    QString error;
    ASSERT_TRUE(mdlHotel::ChangeUnit(Room(QStringLiteral("103")), change, false, &error)) << error.toStdString();
    // The change of room closes the old room's line at the two nights spent there.
    EXPECT_EQ(Number(QStringLiteral("Select Amount From Hotel_XFMX Where IsRoom=1 And CLCode='103' And BillCode='") + bill + u'\''), 2.0);
    // Two nights later in 105: the old room's line from four days ago, the new one's from two.
    for (const auto& [code, days] : {std::pair{"103", 4}, {"105", 2}})
        Exec(QStringLiteral("Update Hotel_XFMX Set XFDate=") +
             Sql::DateTime(QDateTime(QDate::currentDate().addDays(-days), QTime(0, 0, 1))) +
             QStringLiteral(" Where IsRoom=1 And CLCode='") + QString::fromLatin1(code) + QStringLiteral("' And BillCode='") + bill + u'\'');
    clsHotel room = Room(QStringLiteral("105"));
    room.SKMode = QStringLiteral("现金");
    // The amounts are figured before the cash is entered; 1000 is more than enough for the 800
    // due.
    ASSERT_TRUE(mdlHotel::CalcHotels(room, true));
    room.BKZFMoney = M("1000");
    ASSERT_TRUE(mdlHotel::CheckOutRoom(room, &error)) << error.toStdString();
    // 360 for room 103 and 440 for room 105 make 800. The line of 103 now begins four days ago, so
    // counting it up to today would charge four nights there instead of the two already fixed.
    EXPECT_EQ(Number(QStringLiteral("Select TotalPrice From Hotel_SFB") + Of(ReceiptOf(bill))), 2 * 180 + 2 * 220.0);
}

// Two workstations: this one checks out while the other waits for it.
class TwoDesksTest : public StayMoneyTest {
protected:
    SecondWorkstation other{hotel, sys};
};

TEST_P(TwoDesksTest, TwoDesksCheckingOutOneRoomMakeOneReceipt) {
    StaysBegun(0);
    const QString receipts = Value(QStringLiteral("Select Count(*) From Hotel_SFB"));
    // Both copies are taken before either desk pays, so the second desk works from a record that
    // is out of date when its turn comes.
    clsHotel mine = Room(QStringLiteral("205")), theirs = mine;
    mine.SKMode = theirs.SKMode = QStringLiteral("现金");
    QString error, theirError;
    // The first call is this desk's and gives the result of Holding; the second runs on the other
    // workstation, and Join gives its result. The lambdas hold references, so theirs and
    // theirError must outlive Join, and theirError is read only after it.
    EXPECT_TRUE(other.Holding([&] { return mdlHotel::CheckOutRoom(mine, &error); },
                              [&] { return mdlHotel::CheckOutRoom(theirs, &theirError); }))
        << error.toStdString();
    EXPECT_FALSE(other.Join()) << "the second desk is refused";
    EXPECT_TRUE(theirError.contains(QStringLiteral("已经在别处结账"))) << theirError.toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB")).toInt(), receipts.toInt() + 1) << "one 结账单";
    // The joined bill of 206 is settled with 205's, so both point to the one receipt.
    EXPECT_EQ(ReceiptOf(QStringLiteral("KF20261217001")), ReceiptOf(QStringLiteral("KF20261217002")));
}

TEST_P(TwoDesksTest, TwoStaysPaidFromOneCardAtOnceNeverOverdrawIt) {
    // M0001's card holds the 1000 paid in; 103 owes five nights of 180, the
    // suite 680 less its deposit of 500.
    StaysBegun(0);
    // The five nights are charged before the rooms are read below, so that the copy of 103
    // includes them.
    ASSERT_TRUE(mdlHotel::ChargeNights(Stay("103", "0", 5), QDateTime::currentDateTime()));
    clsHotel suite = Room(QStringLiteral("205")), room = Room(QStringLiteral("103"));
    for (clsHotel* r : {&suite, &room}) {
        r->SKMode = QStringLiteral("储值卡扣除");
        r->CustomerCode = QStringLiteral("M0001");
    }
    ASSERT_TRUE(mdlHotel::CalcHotels(suite, true) && mdlHotel::CalcHotels(room, true));
    // Set after CalcHotels and before SSMoney() is asked for the amount due: 680 less 500 gives
    // the 180 named in the refusal.
    suite.TotalPrice = M("680");
    for (clsHotel* r : {&suite, &room}) r->BKZFMoney = r->SSMoney();  // the card hands over what is due
    QString error, theirError;
    // Room 103 goes first and takes 900, leaving 100. Either payment alone would fit the 1000 on
    // the card; only the two together, 1080, do not.
    EXPECT_TRUE(other.Holding([&] { return mdlHotel::CheckOutRoom(room, &error); },
                              [&] { return mdlHotel::CheckOutRoom(suite, &theirError); }))
        << error.toStdString();
    EXPECT_FALSE(other.Join());
    EXPECT_EQ(theirError, QStringLiteral("卡内余额为[100]<当前消费金额[180]"));
    // Exactly 100 is left: the refused checkout drew nothing, not even the part the card could
    // cover.
    EXPECT_EQ(Number(QStringLiteral("Select TotalJE From Member Where Code='M0001'")), 1000 - 900.0);
    EXPECT_EQ(Value(QStringLiteral("Select RZState From Hotel_BKKD Where BillCode='KF20261217001'")), QStringLiteral("在住"));
}

TEST_P(TwoDesksTest, TwoDesksPayingOneOnAccountReceiptMakeOnePayment) {
    StaysBegun(0);
    clsHotel suite = Room(QStringLiteral("205"));
    ASSERT_TRUE(mdlHotel::CalcHotels(suite, true));
    suite.JSState = QStringLiteral("挂账");
    // The 2 left over is what both desks will try to collect.
    suite.GZMoney = suite.TotalPrice - suite.YJMoney;  // 502 of lines less the deposit of 500
    QString error, theirError;
    ASSERT_TRUE(mdlHotel::CheckOutRoom(suite, &error)) << error.toStdString();
    const QString owed = ReceiptOf(QStringLiteral("KF20261217001"));
    // Read from the receipts table, not from the room view: this is the record both desks have
    // open, and it is passed unchanged beside each edited copy as the state the desk started from.
    const std::unique_ptr<clsHotel> stored = mdlHotel::GetHotelByCode(owed, QStringLiteral("Hotel_SFB"), QStringLiteral("BillCode"));
    ASSERT_TRUE(stored);
    clsHotel mine = *stored, theirs = *stored;
    for (clsHotel* desk : {&mine, &theirs}) {
        desk->JSState.clear();
        desk->SKMode = QStringLiteral("现金");
    }
    const QString receipts = Value(QStringLiteral("Select Count(*) From Hotel_SFB"));
    // The first payment replaces the receipt, so the second desk's stored state no longer matches
    // and it is refused.
    EXPECT_TRUE(other.Holding([&] { return mdlHotel::SettleReceiptAgain(mine, *stored, &error, nullptr); },
                              [&] { return mdlHotel::SettleReceiptAgain(theirs, *stored, &theirError, nullptr); }))
        << error.toStdString();
    EXPECT_FALSE(other.Join()) << "the second desk is refused";
    EXPECT_TRUE(theirError.contains(QStringLiteral("已经被修改"))) << theirError.toStdString();
    // Unlike a first checkout, which adds a receipt, paying one that is on account leaves the
    // count as it was.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB")), receipts) << "the on-account one replaced once";
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB Where JSState='挂账'")), QStringLiteral("0"));
}

TEST_P(StayMoneyTest, ACheckoutWindowLeftOpenWhileTheRoomWasLetAgainIsRefused) {
    StaysBegun(0);
    dlgOrder& stale = Checkout("205");
    // The amount is typed while the old stay still runs, so the window holds input for a bill that
    // is settled before it is saved.
    Set(stale, "BKZFMoney", QStringLiteral("100"));
    // Another desk checks the suite out, the room is made ready and let to the next guest.
    clsHotel suite = Room(QStringLiteral("205"));
    suite.SKMode = QStringLiteral("现金");
    QString error;
    ASSERT_TRUE(mdlHotel::CheckOutRoom(suite, &error)) << error.toStdString();
    // Both rooms of the suite were let together, so both are set free before 205 is let again.
    Exec(QStringLiteral("Update Hotel Set State=0 Where Code In ('205','206')"));
    const QString next = Stay("205", "0", 0);
    // Counted after the other desk's checkout, so that only a receipt made by the stale window
    // could change the number.
    const QString receipts = Value(QStringLiteral("Select Count(*) From Hotel_SFB"));
    Ui::PromptScript prompts;
    // The refusal comes as a message that has to be answered, so the answer is queued before
    // saving.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(stale.SaveOrderEx());
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("已经在别处结账"))) << prompts.AskedTexts().first().toStdString();
    // The room is the same but the bill is not: the new guest's stay must not be closed by the old
    // window.
    EXPECT_EQ(Value(QStringLiteral("Select RZState From Hotel_BKKD") + Of(next)), QStringLiteral("在住"));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_SFB")), receipts);
}

TEST_P(StayMoneyTest, TheBoardsMenuOpensTheListOfReceiptsWhichIsPictured) {
    // Registered before the board builds its menu, so that the entry has a list to open.
    mdlHotel::RegisterReceiptList();
    frmHotel board;
    board.LoadMainRs();
    std::unique_ptr<QMenu> menu(board.BuildMenu(QStringLiteral("101"), nullptr));
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("结账单列表")) entry = a;
    ASSERT_TRUE(entry);
    entry->trigger();
    QApplication::processEvents();
    frmHotelReceipts* list = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<frmHotelReceipts*>(top); l && l->isVisible()) list = l;
    ASSERT_TRUE(list) << "the menu opened no list";
    // The demo's 结账单 are settled: none is listed until 全部 is ticked.
    EXPECT_EQ(list->grdReceipts->Rows(), list->grdReceipts->FixedRows());
    list->chkAll->click();
    // With the box ticked the grid holds one row for each stored receipt of this order type,
    // headings not counted.
    EXPECT_EQ(QString::number(list->grdReceipts->Rows() - list->grdReceipts->FixedRows()),
              Value(QStringLiteral("Select Count(*) From Hotel_SFB Where OrderType=2105")));
    list->resize(860, 480);
    QApplication::processEvents();
    const QImage shot = list->grab().toImage();
    // Guards against saving an empty picture: the grab has to hold more than a few drawn pixels.
    EXPECT_GT(DrawnPixels(shot, 4), 500);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("frmHotelReceipts.png"))));
    list->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // it goes on closing
}

}  // namespace

// A TEST_P suite runs only once it is instantiated, and a derived fixture does not inherit that,
// so TwoDesksTest has its own line.
OSTREL_ON_EVERY_ENGINE(StayMoneyTest);
OSTREL_ON_EVERY_ENGINE(TwoDesksTest);
