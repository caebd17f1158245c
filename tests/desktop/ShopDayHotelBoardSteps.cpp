// The front desk's room and the day's figures, after its stays: room 101,
// left 清洁 by its checkout, is set 可供 from the board's pop-up menu and
// shows so on the board and in 客房资料; 宾客统计 of today, from the page
// 客房管理, takes in what the day's receipts took.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QPointer>
#include <QToolButton>
#include <cmath>

namespace ShopDay {
namespace {

using namespace UserHands;

// Checks the front desk's work on the screen and in the database. roomBackFromCleaning changes a
// room through its menu, waits for the stored state, then for the redrawn cell, and reads the
// state once more in the room list. guestsOfToday runs the guest report for the current day and
// compares its total with a sum over the receipts. Both lean on data already there: 101 and 104
// must be waiting for cleaning, and the day must have taken money.
void roomBackFromCleaning(Day& day) {
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    auto* room = Find<QToolButton>(board, QStringLiteral("room101"));
    Require(room->text().contains(QStringLiteral("清洁")), QStringLiteral("101 is not 清洁 on the board: ") + room->text());
    ChooseContextMenuAt(board, room, room->rect().center(), QStringLiteral("设为可供"));
    // Asks the database anew at each call, so the wait below sees the change once it is stored.
    const auto state = [] { return gDbAdo->Scalar(QStringLiteral("Select State From Hotel Where Code='101'")).toString(); };
    Require(WaitUntil([&] { return state() == QStringLiteral("0"); }, 3000),
            QStringLiteral("101 is in state %1 after 设为可供").arg(state()));
    // The board was laid out again: its cell is a new one.
    Require(WaitUntil([&] { return Find<QToolButton>(board, QStringLiteral("room101"))->text().contains(QStringLiteral("可供")); }, 3000),
            QStringLiteral("the board does not show 101 可供"));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-room-back.png")));
    // 客房资料 lists each room with its state: 101 free again, 104 still being cleaned.
    QWidget* list = OpenFromWorkbench(QStringLiteral("客房资料"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("标准间"));
    auto* rooms = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // A code that is not listed gives an empty string, which equals no state name, so a missing
    // room fails the check instead of being read at a negative row.
    const auto stateShown = [&](const QString& code) {
        const int row = RowOf(*rooms, QStringLiteral("Code"), code);
        return row >= 0 ? rooms->TextMatrix(row, rooms->ColIndex(QStringLiteral("StateName"))) : QString();
    };
    // 104 is the control: freeing 101 must not have freed it too. It is read once, after the wait
    // for 101 has succeeded.
    Require(WaitUntil([&] { return stateShown(QStringLiteral("101")) == QStringLiteral("可供"); }, 3000) &&
                stateShown(QStringLiteral("104")) == QStringLiteral("清洁"),
            QStringLiteral("客房资料 shows 101 \"%1\", 104 \"%2\"").arg(stateShown(QStringLiteral("101")), stateShown(QStringLiteral("104"))));
    CloseWindow(list);
}

void guestsOfToday(Day& day) {
    const QString guests = QStringLiteral("宾客统计");
    ClickWorkbench(guests);
    QPointer<QWidget> report = AwaitWindow(QStringLiteral("frmReport"), guests);
    AwaitShown(report);
    const QDate today = QDate::currentDate();
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(today, QTime(0, 0)));
    // The last second of the day, so that the report covers the same day as the query below, which
    // stops before tomorrow's midnight.
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(today, QTime(23, 59, 59)));
    {
        // The script has to exist before the click, so that a message raised by the query is
        // noted; ThrowNoted then makes it fail the step.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        ClickButton(Action(report, QStringLiteral("Find")));
        Settle(100);
        ThrowNoted();
    }
    const auto& grid = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    const int foot = RowOf(grid, QStringLiteral("Name"), QStringLiteral("合计"));
    Require(foot >= 0, QStringLiteral("宾客统计 of today has no 合计"));
    const double shown = Vb::Val(grid.TextMatrix(foot, grid.ColIndex(QStringLiteral("DaySJSR"))));
    // Coalesce turns a Null JSState into an empty string. Without it, Null <> '退单' would not be
    // true in SQL and such receipts would drop out of the sum.
    const double receipts =
        gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice) From Hotel_SFB Where OrderCaption In ('结账单','散客结账') "
                                      "And Coalesce(JSState,'')<>'退单' And BillDate >= ") +
                       Sql::Date(today) + QStringLiteral(" And BillDate < ") + Sql::Date(today.addDays(1)))
            .toDouble();
    // Takings above 0 are required so that an empty day cannot pass as 0 against 0. The margin of
    // half a cent absorbs the rounding of summed doubles: 300.004 passes for 300, 300.01 does not.
    Require(receipts > 0 && std::abs(shown - receipts) < 0.005,
            QStringLiteral("宾客统计 of today takes in %1, the day's receipts %2").arg(shown).arg(receipts));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-guests-today.png")));
    CloseWindow(report);
}

}  // namespace

std::vector<Step> HotelBoardSteps() {
    return {{QStringLiteral("hotel-room-back"), roomBackFromCleaning}, {QStringLiteral("hotel-guests-today"), guestsOfToday}};
}

}  // namespace ShopDay
