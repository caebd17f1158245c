// The front desk's money on the demo hotel: room 105 opened with a deposit
// of 100, another 50 left for a night more (续住), checked out from
// 郑小雨's stored-value card, which pays the two nights less the deposits;
// room 106 checked out 挂账, its 结账单 then found in the board's list of
// stored 结账单 and paid there.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QToolButton>

namespace ShopDay {
namespace hotelmoney {  // named: the day's files are compiled together
namespace {

using namespace UserHands;

// Takes two rooms through paid stays and checks the stored amounts after each move. roomCommand
// opens a bill window from a room's menu and waits until it has closed, settle is the save shared
// by the checkouts, and number, text and billOf read back what was stored. The steps for 105 build
// on each other: the deposit, then the added night, then the card payment, each finding the bill
// again through the room. 106 goes from opening to payment within the last step.
const QString kCard = QStringLiteral("M0001");

double number(const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); }
QString text(const QString& sql) { return gDbAdo->Scalar(sql).toString(); }
// The steps read this before a checkout and keep it, so their later queries do not depend on what
// the room's row holds by then.
QString billOf(const QString& room) { return text(QStringLiteral("Select BillCode From Hotel Where Code='%1'").arg(room)); }
QToolButton* cell(QWidget* board, const QString& code) { return Find<QToolButton>(board, QStringLiteral("room") + code); }
QWidget* board() { return AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态")); }

// The room's pop-up entry opens its bill window; act fills it and saves it, which closes it.
void roomCommand(const QString& code, const QString& entry, const std::function<void(QWidget*)>& act) {
    QWidget* rooms = board();
    QToolButton* room = cell(rooms, code);
    ChooseContextMenuAt(rooms, room, room->rect().center(), entry);
    // The QPointer turns null if the bill window is deleted on closing, so the wait below accepts
    // a deleted window as well as a hidden one and never touches a dangling pointer.
    QPointer<QWidget> bill = AwaitWindow(QStringLiteral("dlgOrder"), entry);
    AwaitShown(bill);
    act(bill);
    Require(WaitUntil([&] { return !bill || !bill->isVisible(); }, 5000), entry + QStringLiteral(": the bill window stayed open"));
}

// The checkout saved with 确定 (F8), printing nothing, any message a failure.
void settle(QWidget* bill) {
    auto* print = Find<QCheckBox>(bill, QStringLiteral("chkRelOper"));
    // A click toggles the box, so it is clicked only when ticked; otherwise the click would switch
    // printing on.
    if (print->isChecked()) Click(print);
    // Both scripts must stand before F8 is pressed, because messages and windows come up while the
    // save is running.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
    Press(Qt::Key_F8);
    ThrowNoted();
}

// Leaves 105 with an open bill and 100 on deposit, the state the next two steps start from.
void openWithDeposit(Day&) {
    roomCommand(QStringLiteral("105"), QStringLiteral("开单"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineCustomer")), QStringLiteral("王芳"));
        Fill(Find(bill, QStringLiteral("frameLineYJMoney")), QStringLiteral("100"));
        ClickButton(Action(bill, QStringLiteral("Save")));
    });
    const QString stay = billOf(QStringLiteral("105"));
    Require(!stay.isEmpty(), QStringLiteral("105 holds no bill after 开单"));
    // An exact comparison is fine here, as a double holds whole amounts such as 100 without
    // rounding.
    Require(number(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='%1'").arg(stay)) == 100.0,
            QStringLiteral("105's bill holds no deposit of 100"));
}

void extendOneNight(Day&) {
    const QString stay = billOf(QStringLiteral("105"));
    roomCommand(QStringLiteral("105"), QStringLiteral("押金续住"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineXZDays")), QStringLiteral("1"));
        Fill(Find(bill, QStringLiteral("frameLineYJMoney")), QStringLiteral("50"));
        ClickButton(Action(bill, QStringLiteral("Save")));
    });
    // The night added is on the room's fee line at once: two nights at the room's day price.
    const double price = number(QStringLiteral("Select PriceDay From Hotel Where Code='105'"));
    // IsRoom=1 keeps other charges on the bill out of the sum. At a day price of 200, the first
    // night and the added one must make 400.
    const double fee = number(QStringLiteral("Select Sum(SumP) From Hotel_XFMX Where IsRoom=1 And BillCode='%1'").arg(stay));
    Require(fee == 2 * price, QStringLiteral("105's room fee is %1 after 续住, not 2 × %2").arg(fee).arg(price));
    // YJMoney is a running total on the bill, not the last payment: 100 at the opening and 50 now
    // make 150.
    Require(number(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='%1'").arg(stay)) == 150.0,
            QStringLiteral("105's deposits are not 100 + 50"));
}

// Charges the card with two nights less the 150 already left: at a day price of 200 the balance
// must fall by 400 - 150 = 250. The balance is read before the window opens, since the checkout
// changes it.
void checkOutByCard(Day&) {
    const QString stay = billOf(QStringLiteral("105"));
    const QString balance = QStringLiteral("Select TotalJE From Member Where Code='%1'").arg(kCard);
    const double before = number(balance);
    const double nights = 2 * number(QStringLiteral("Select PriceDay From Hotel Where Code='105'"));
    roomCommand(QStringLiteral("105"), QStringLiteral("结账"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineCustomerCode")), kCard);
        QWidget* payment = Find(bill, QStringLiteral("frameLineSKMode"));
        // A combo box gets the entry chosen from its list; any other kind of field gets it typed.
        if (auto* list = qobject_cast<QComboBox*>(payment)) Choose(list, QStringLiteral("储值卡扣除"));
        else Fill(payment, QStringLiteral("储值卡扣除"));
        settle(bill);
    });
    const double after = number(balance);
    // The fall in the balance is compared, not the balance itself, so the card may start with any
    // amount that covers the stay.
    Require(qAbs(before - after - (nights - 150)) < 0.005,
            QStringLiteral("the card held %1 and holds %2: not charged the nights %3 less the deposits 150").arg(before).arg(after).arg(nights));
    Require(text(QStringLiteral("Select RZState From Hotel_BKKD Where BillCode='%1'").arg(stay)) == QStringLiteral("离店"),
            QStringLiteral("105's stay is not checked out"));
    // The cell is looked up again at each try, because the board may replace its buttons when it
    // is laid out anew.
    Require(WaitUntil([&] { return cell(board(), QStringLiteral("105"))->text().contains(QStringLiteral("清洁")); }, 3000),
            QStringLiteral("the board does not show 105 清洁"));
}

// Checks 106 out on account, opens the unpaid receipt from the list and pays it in full. The
// payment gives the stay a new receipt, so the two numbers, owed and paid, must differ.
void onAccountPaidFromTheList(Day& day) {
    roomCommand(QStringLiteral("106"), QStringLiteral("开单"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineCustomer")), QStringLiteral("赵磊"));
        Fill(Find(bill, QStringLiteral("frameLineYJMoney")), QStringLiteral("0"));
        ClickButton(Action(bill, QStringLiteral("Save")));
    });
    const QString stay = billOf(QStringLiteral("106"));
    const double night = number(QStringLiteral("Select PriceDay From Hotel Where Code='106'"));
    roomCommand(QStringLiteral("106"), QStringLiteral("结账"), [](QWidget* bill) {
        Click(Find<QCheckBox>(bill, QStringLiteral("chkFkType1")));  // 挂账
        settle(bill);
    });
    // RelBillCode leads from the stay to its receipt in Hotel_SFB, where GZMoney is the amount
    // still owed. With no deposit and a single night, that is the day price.
    const QString owed = text(QStringLiteral("Select RelBillCode From Hotel_BKKD Where BillCode='%1'").arg(stay));
    Require(number(QStringLiteral("Select GZMoney From Hotel_SFB Where BillCode='%1'").arg(owed)) == night,
            QStringLiteral("106's 结账单 %1 does not owe its night of %2").arg(owed).arg(night));

    QWidget* rooms = board();
    // The menu is opened on 101 although the receipt belongs to 106: the list is not limited to
    // the room that was clicked.
    QToolButton* room = cell(rooms, QStringLiteral("101"));
    ChooseContextMenuAt(rooms, room, room->rect().center(), QStringLiteral("结账单列表"));
    QPointer<QWidget> list = AwaitWindow(QStringLiteral("frmHotelReceipts"), QStringLiteral("结账单列表"));
    auto* receipts = Find<Flex::FlexGrid>(list, QStringLiteral("grdReceipts"));
    const int row = RowOf(*receipts, QStringLiteral("BillCode"), owed);
    Require(row >= 0, QStringLiteral("the list of 结账单 does not hold %1").arg(owed));
    // The click on cmdOpen passes no bill number, so the row has to be picked first.
    ClickCell(receipts, row, receipts->ColIndex(QStringLiteral("BillCode")));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-receipts.png")));
    Click(Find(list, QStringLiteral("cmdOpen")));
    QPointer<QWidget> bill = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("打开"));
    AwaitShown(bill);
    Fill(Find(bill, QStringLiteral("frameLineBKZFMoney")), QString::number(night));
    settle(bill);
    // This window was opened from the list and not through roomCommand, so the wait for its
    // closing is done here.
    Require(WaitUntil([&] { return !bill || !bill->isVisible(); }, 5000), QStringLiteral("the paid checkout window stayed open"));
    const QString paid = text(QStringLiteral("Select RelBillCode From Hotel_BKKD Where BillCode='%1'").arg(stay));
    // A debt of 0 alone would prove little, since a value that is no number is also read as 0.
    // TotalPrice equal to the night shows that the new receipt really holds the charge.
    Require(paid != owed && number(QStringLiteral("Select GZMoney From Hotel_SFB Where BillCode='%1'").arg(paid)) == 0 &&
                number(QStringLiteral("Select TotalPrice From Hotel_SFB Where BillCode='%1'").arg(paid)) == night,
            QStringLiteral("106's stay is not paid under a 结账单 of its own: %1").arg(paid));
    // receipts belongs to the list window, so it is touched again only while the QPointer shows
    // that the window still exists.
    if (list) {
        Click(Find(list, QStringLiteral("cmdRefresh")));
        Require(RowOf(*receipts, QStringLiteral("BillCode"), owed) < 0, QStringLiteral("the list still holds the paid %1").arg(owed));
        CloseWindow(list);
    }
}

}  // namespace
}  // namespace hotelmoney

std::vector<Step> HotelMoneySteps() {
    using namespace hotelmoney;
    // hotel-money-card counts on two nights and 150 of deposits, so both steps before it must have
    // run. The last step does not use 105's bill.
    return {{QStringLiteral("hotel-money-deposit"), openWithDeposit},
            {QStringLiteral("hotel-money-extend"), extendOneNight},
            {QStringLiteral("hotel-money-card"), checkOutByCard},
            {QStringLiteral("hotel-money-on-account"), onAccountPaidFromTheList}};
}

}  // namespace ShopDay
