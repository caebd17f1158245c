// The front desk's other steps on the demo hotel, after its first stay:
// room 103 booked from the board's pop-up menu with the guest's region
// shows 预订 with its booking,
// the suite's guest leaves another 300 of deposit for one more night, the
// guest of 206 moves to 203 (the same type, so the board asks once), and
// 客房资料 on the workbench page lists the hotel's rooms.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QPointer>
#include <QToolButton>

namespace ShopDay {
namespace {

using namespace UserHands;

// Carries out front desk operations through the windows and compares the outcome with the
// database, the booking and the move on the board as well. bookRoom, takeDeposit and moveGuest go
// through roomStep, which opens the bill window, lets the caller fill it and saves. value and
// roomField fetch the stored side, boardShows checks the visible one, and listRooms compares a
// whole grid with stored prices. Rooms 205 and 206 must already hold guests, and 203 must be able
// to take one.
QString value(const QString& sql) { return gDbAdo->Scalar(sql).toString(); }
// column goes in unquoted and must name a field of Hotel, while code stands in quotes as text:
// BillCode and 103 give Select BillCode From Hotel Where Code='103'.
QString roomField(const char* column, const QString& code) {
    return value(QStringLiteral("Select %1 From Hotel Where Code='%2'").arg(QLatin1String(column), code));
}
// The buttons are named room plus the code, such as room103.
QToolButton* cell(QWidget* board, const QString& code) { return Find<QToolButton>(board, QStringLiteral("room") + code); }

// The room's pop-up entry opens its bill window; fill types into it and saves it.
void roomStep(QWidget* board, const QString& code, const QString& entry, const std::function<void(QWidget*)>& fill) {
    QToolButton* room = cell(board, code);
    ChooseContextMenuAt(board, room, room->rect().center(), entry);
    // If closing deletes the window, the QPointer reads as null and the wait below ends.
    QPointer<QWidget> bill = AwaitWindow(QStringLiteral("dlgOrder"), entry);
    AwaitShown(bill);
    fill(bill);
    // The save is done here for every entry, so fill must only enter values and leave the window
    // open.
    ClickButton(Action(bill, QStringLiteral("Save")));
    Require(WaitUntil([&] { return !bill || !bill->isVisible(); }, 5000), entry + QStringLiteral(": the bill window stayed open"));
}

void boardShows(QWidget* board, const QString& code, const QString& state) {
    // Each try fetches the cell anew, so a board laid out again during the wait is read from its
    // new button.
    Require(WaitUntil([&] { return cell(board, code)->text().contains(state); }, 3000),
            QStringLiteral("the board does not show %1 %2: ").arg(code, state) + cell(board, code)->text());
}

void bookRoom(Day&) {
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    roomStep(board, QStringLiteral("103"), QStringLiteral("预订"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineCustomer")), QStringLiteral("周敏"));
        Fill(Find(bill, QStringLiteral("frameLineTel")), QStringLiteral("13900000001"));
        Fill(Find(bill, QStringLiteral("frameLineCusArea")), QStringLiteral("台湾"));
    });
    const QString booking =
        value(QStringLiteral("Select BillCode From Hotel_YDGL Where Code='103' And Customer='周敏' And CusArea='台湾'"));
    // The prefix test also fails on an empty string, so it covers the case that no booking matches
    // the guest and the region.
    Require(booking.startsWith(QStringLiteral("YD")), QStringLiteral("103 has no booking of 周敏 from 台湾: ") + booking);
    Require(roomField("BillCode", QStringLiteral("103")) == booking, QStringLiteral("103 does not carry its booking's number"));
    boardShows(board, QStringLiteral("103"), QStringLiteral("预订"));
}

void takeDeposit(Day&) {
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    const QString bill = roomField("BillCode", QStringLiteral("205"));
    // Like nights below, this queries at each call, so the same lambda gives the figure before and
    // after the save.
    const auto deposits = [&] {
        return value(QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL Where RelBillCode='%1'").arg(bill)).toDouble();
    };
    const auto nights = [&] { return value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='%1'").arg(bill)).toInt(); };
    // The step measures from what is there and assumes no fixed deposit: 500 before must become
    // 800 after.
    const double before = deposits();
    const int booked = nights();
    roomStep(board, QStringLiteral("205"), QStringLiteral("押金续住"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineYJMoney")), QStringLiteral("300"));
        Fill(Find(bill, QStringLiteral("frameLineXZDays")), QStringLiteral("1"));
    });
    Require(deposits() == before + 300, QStringLiteral("205's deposits are %1, not %2").arg(deposits()).arg(before + 300));
    Require(nights() == booked + 1, QStringLiteral("205 stays %1 nights, not %2").arg(nights()).arg(booked + 1));
    // The deposit is kept twice, as single payments in Hotel_YJGL and as one total on the bill.
    // Both must have grown by the same 300.
    const double held = value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='%1'").arg(bill)).toDouble();
    Require(held == before + 300, QStringLiteral("205's bill holds a deposit of %1").arg(held));
}

void moveGuest(Day&) {
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    // Read before the move, so that the same bill can be looked for at 203 afterwards.
    const QString bill = roomField("BillCode", QStringLiteral("206"));
    Require(!bill.isEmpty(), QStringLiteral("206 holds no bill"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // The answer must be queued before roomStep saves, because the question comes up during that
    // call. Any message beyond the expected one is noted, and ThrowNoted fails the step with it.
    prompts.ThenButton(Ui::Answer::Yes);  // 203 is a suite as 206 is: one question
    roomStep(board, QStringLiteral("206"), QStringLiteral("换房"), [](QWidget* bill) {
        Fill(Find(bill, QStringLiteral("frameLineCode")), QStringLiteral("203"));
    });
    ThrowNoted();
    // The move is stored on both sides: the room carries the bill's number and the bill the room's
    // code. Checking one side alone would miss a move that was only half stored.
    Require(roomField("BillCode", QStringLiteral("203")) == bill, QStringLiteral("203 does not carry 206's bill"));
    Require(value(QStringLiteral("Select Code From Hotel_BKKD Where BillCode='%1'").arg(bill)) == QStringLiteral("203"),
            QStringLiteral("the bill did not move to 203"));
    Require(roomField("ParentCode", QStringLiteral("203")) == QStringLiteral("205"), QStringLiteral("203 is not in 205's suite"));
    boardShows(board, QStringLiteral("203"), QStringLiteral("开单"));
    // The room left by a move is 可供 at once, unlike one left by a checkout, which waits as 清洁.
    boardShows(board, QStringLiteral("206"), QStringLiteral("可供"));
}

void listRooms(Day&) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客房资料"), QStringLiteral("dlgCustomer"));
    auto* rooms = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // Rows counts the fixed heading rows too, so the list has a room only when Rows exceeds
    // FixedRows.
    Require(WaitUntil([&] { return rooms->Rows() > rooms->FixedRows(); }, 3000), QStringLiteral("客房资料 lists no room"));
    // The list opens on a room type; each of its rows is a room of the hotel with its day price.
    const int code = rooms->ColIndex(QStringLiteral("Code")), price = rooms->ColIndex(QStringLiteral("PriceDay"));
    // A negative index means that the grid lacks the column. It is caught here, before the loop
    // reads cells with it.
    Require(code >= 0 && price >= 0, QStringLiteral("客房资料 shows no room code or day price"));
    for (int r = rooms->FixedRows(); r < rooms->Rows(); ++r) {
        const QString room = rooms->TextMatrix(r, code);
        // A code that Hotel does not know would read as a price of 0, so a listed row that is no
        // room fails too, provided it shows a price.
        Require(value(QStringLiteral("Select PriceDay From Hotel Where Code='%1'").arg(room)).toDouble() == rooms->TextMatrix(r, price).toDouble(),
                QStringLiteral("客房资料 lists %1 at a day price of %2").arg(room, rooms->TextMatrix(r, price)));
    }
    CloseWindow(list);
}

}  // namespace

std::vector<Step> HotelMoveSteps() {
    return {{QStringLiteral("hotel-book"), bookRoom},
            {QStringLiteral("hotel-deposit"), takeDeposit},
            {QStringLiteral("hotel-move"), moveGuest},
            {QStringLiteral("hotel-room-list"), listRooms}};
}

}  // namespace ShopDay
