// The demo hotel's manager at the reports, after the front desk's day: from
// 客房报表 on the page 客房管理 he opens 宾客统计, which shows its rows at once,
// asks for November, the last month of the hotel's past, and finds each
// guest source's checked-out rooms, takings and occupancy (the nights its
// guests held their rooms) as its bills add up; the preview prints the
// rooms' counts of the day; narrowed to the 标准间 on the 查询 panel it
// adds up only theirs; 年度对比, one click in the
// tree, shows this year's room nights beside last year's.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"

#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QPointer>
#include <cmath>

namespace ShopDay {
namespace {

using namespace UserHands;

// Reads the hotel's reports off the screen and works out the same figures from the stored bills
// and fee lines. guestsOfNovember opens the report window, sets the dates and keeps the window in
// report. guestsPreview and guestsOfStandardRooms go on in it with those dates, and
// yearBesideLastYear switches it to another report and closes it, so the steps have to run in the
// order listed. find runs the report again, figure gives a stored value and cell a shown one.
const QString kGuests = QStringLiteral("宾客统计");

double figure(const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); }
// Columns are found by key, so the checks do not depend on the order in which the grid shows them.
double cell(const Flex::FlexGrid& grid, int row, const QString& key) { return Vb::Val(grid.TextMatrix(row, grid.ColIndex(key))); }

// The report window, open on 宾客统计 from the page's report list.
QPointer<QWidget> report;

// A message during the query is noted and then fails the step. Settle gives the window time to
// fill its grid before the caller reads it.
void find(QWidget* window) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(window, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
}

void guestsOfNovember(Day& day) {
    ClickWorkbench(kGuests);
    report = AwaitWindow(QStringLiteral("frmReport"), kGuests);
    AwaitShown(report);
    const auto& opened = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    // Find has not been clicked yet: the rows must be there from the opening alone, with 合计 as the
    // last.
    Require(opened.Rows() > opened.FixedRows() &&
                opened.TextMatrix(opened.Rows() - 1, opened.ColIndex(QStringLiteral("Name"))) == QStringLiteral("合计"),
            QStringLiteral("宾客统计 opened without its rows"));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
    find(report);
    const auto& grid = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    // All rooms count, let or not, since occupancy is measured against the whole house.
    const double rooms = figure(QStringLiteral("Select Count(*) From Hotel"));
    // The shared tail of three queries, ending in CusSource= so that each can append its quoted
    // source. A stay belongs to the month it ends in: one from 30 October to 2 November counts,
    // one from 29 November to 1 December does not.
    const QString november = QStringLiteral(" From Hotel_BKKD Where RZState In ('已经离店','离店') And EndDate >= #2026-11-01# "
                                            "And EndDate < #2026-12-01# And CusSource=");
    for (const QString source : {QStringLiteral("散客"), QStringLiteral("协议单位"), QStringLiteral("网络预订"), QStringLiteral("旅行社")}) {
        const double bills = figure(QStringLiteral("Select Count(*)") + november + Sql::Text(source));
        // The nights the source's guests held their rooms in November.
        int nights = 0;
        for (RecordsetPtr stay = gDbAdo->OpenRecordset(QStringLiteral("Select BeginDate, EndDate") + november + Sql::Text(source));
             stay && !stay->IsEOF(); stay->MoveNext()) {
            // Only the first ten characters, the date as yyyy-MM-dd, are read. The time of day
            // drops out and daysTo counts calendar nights.
            const auto dayOf = [&](const char* column) {
                return QDate::fromString(stay->Value(QLatin1String(column)).toString().left(10), Qt::ISODate);
            };
            // The beginning is cut to 1 November, and a stay counts at least one night. From 30
            // October to 3 November gives 2 nights; arriving and leaving on 5 November gives 0,
            // raised to 1. The end needs no cut, as the query keeps it within November.
            nights += int(std::max<qint64>(1, std::max(dayOf("BeginDate"), QDate(2026, 11, 1)).daysTo(dayOf("EndDate"))));
        }
        const double takings = figure(QStringLiteral("Select Sum(TotalPrice)") + november + Sql::Text(source));
        const int row = RowOf(grid, QStringLiteral("Name"), source);
        // Without bills > 0, a source that had no stays could pass with zeros on both sides.
        Require(row >= 0 && bills > 0, QStringLiteral("宾客统计 has no row of %1 (%2 bills)").arg(source).arg(bills));
        const double shownBills = cell(grid, row, QStringLiteral("DayFJS")), shownTakings = cell(grid, row, QStringLiteral("DaySJSR"));
        const double occupancy = cell(grid, row, QStringLiteral("DayKFL"));
        // Occupancy is the percentage of the room nights that November's 30 days offer: 20 rooms
        // offer 600, so 150 nights must show as 25. rooms is a double, so the division keeps its
        // fraction.
        Require(shownBills == bills && std::abs(shownTakings - takings) < 0.005 &&
                    std::abs(occupancy - nights * 100 / (rooms * 30)) < 0.005,
                QStringLiteral("宾客统计 shows %1: %2 rooms, %3, %4%; its bills %5 rooms, %6, %7 nights of %8 rooms")
                    .arg(source).arg(shownBills).arg(shownTakings).arg(occupancy).arg(bills).arg(takings).arg(nights).arg(rooms));
    }
    Require(grid.TextMatrix(grid.Rows() - 1, grid.ColIndex(QStringLiteral("Name"))) == QStringLiteral("合计"),
            QStringLiteral("宾客统计 ends without 合计"));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-report-guests.png")));
}

// The rooms as the front desk left them and the stays of November, on the printed report.
void guestsPreview(Day& day) {
    // The QPointer is null before guestsOfNovember has opened the window and after the window is
    // deleted, so a step run out of turn stops here with a clear message.
    Require(report, QStringLiteral("宾客统计 is not open"));
    QString printed;
    Ui::ModalScript preview([](const QString& what) { NoteFailure(what); });
    // Registered before the button is clicked, because the preview is handled while that click is
    // still running. The handler collects the text first and then closes the dialog with reject.
    preview.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
        // The cast is unchecked and relies on the script having matched the name frmPreview. The
        // bar after each cell keeps a wanted text from arising across two neighbouring cells.
        for (const auto& page : static_cast<frmPreview&>(window).Pages())
            for (const auto& c : page.cells) printed += c.text + u'|';
        Picture(QDir(day.folder).filePath(QStringLiteral("hotel-report-guests-preview.png")));
        window.reject();
    });
    ClickButton(Action(report, QStringLiteral("PrintPreview")));
    Settle(100);
    ThrowNoted();
    // Nothing pending means that the handler was used, so the preview did come up.
    Require(preview.Pending() == 0, QStringLiteral("打印 opened no preview of 宾客统计"));
    // A whole double is written without decimals, so 20 rooms become 总房数：20 as printed.
    const auto count = [](const char* sql) { return QString::number(figure(QString::fromUtf8(sql))); };
    // The counts follow different clocks: rooms and guests in the house as they are now,
    // departures by an EndDate in November, male guests by a BillDate in November.
    const QString wanted[] = {
        QStringLiteral("总房数：") + count("Select Count(*) From Hotel"),
        QStringLiteral("空房：") + count("Select Count(*) From Hotel Where State=0"),
        QStringLiteral("清洁房：") + count("Select Count(*) From Hotel Where State=3"),
        QStringLiteral("在住：") + count("Select Count(*) From Hotel_BKKD Where IsHotel=1 And RZState In ('在住','正在消费')"),
        QStringLiteral("离店：") + count("Select Count(*) From Hotel_BKKD Where IsHotel=1 And RZState In ('已经离店','离店') "
                                        "And EndDate >= #2026-11-01# And EndDate < #2026-12-01#"),
        QStringLiteral("男宾：") + count("Select Sum(CusCount) From Hotel_BKKD Where IsHotel=1 And Sex='男' "
                                        "And BillDate >= #2026-11-01# And BillDate < #2026-12-01#"),
    };
    for (const QString& text : wanted)
        Require(printed.contains(text), QStringLiteral("the printed 宾客统计 lacks %1: %2").arg(text, printed.left(400)));
}

// 房间类型 on the 查询 panel: November of the 标准间 alone.
void guestsOfStandardRooms(Day& day) {
    Require(report, QStringLiteral("宾客统计 is not open"));
    auto* roomType = Find<QComboBox>(report, QStringLiteral("frameSQLConGroupName"));
    Require(roomType, QStringLiteral("宾客统计 has no 房间类型 field"));
    Click(roomType);  // its list fills as it takes the focus
    Settle(100);
    Choose(roomType, QStringLiteral("标准间"));
    find(report);
    const auto& grid = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    // The dates set by guestsOfNovember still stand in the window, so this range must stay the
    // same as the one there.
    const QString standard = QStringLiteral(" From Hotel_BKKD Where RZState In ('已经离店','离店') And EndDate >= #2026-11-01# "
                                            "And EndDate < #2026-12-01# And GroupName='标准间'");
    const double bills = figure(QStringLiteral("Select Count(*)") + standard);
    const double takings = figure(QStringLiteral("Select Sum(TotalPrice)") + standard);
    // The rows are still split by guest source. The total row adds them up, which is why the
    // queries above name no source.
    const int foot = RowOf(grid, QStringLiteral("Name"), QStringLiteral("合计"));
    Require(foot >= 0 && bills > 0 && cell(grid, foot, QStringLiteral("DayFJS")) == bills &&
                std::abs(cell(grid, foot, QStringLiteral("DaySJSR")) - takings) < 0.005,
            QStringLiteral("宾客统计 of the 标准间 shows %1 rooms, %2; their bills %3 rooms, %4")
                .arg(foot >= 0 ? cell(grid, foot, QStringLiteral("DayFJS")) : -1)
                .arg(foot >= 0 ? cell(grid, foot, QStringLiteral("DaySJSR")) : -1)
                .arg(bills).arg(takings));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-report-standard-rooms.png")));
    // The window stays open for the next step, so the filter is put back. No search follows, so
    // the grid keeps the narrowed figures until the next report runs.
    Choose(roomType, QStringLiteral("所有"));
}

// Takes each room fee line as one night. The range ends before the first of the next month, and
// addMonths carries December over into January of the following year.
double roomNights(int year, int month) {
    return figure(QStringLiteral("Select Count(*) From Hotel_XFMX Where IsRoom=1 And XFDate >= ") + Sql::Date(QDate(year, month, 1)) +
                  QStringLiteral(" And XFDate < ") + Sql::Date(QDate(year, month, 1).addMonths(1)));
}

void yearBesideLastYear(Day& day) {
    Require(report, QStringLiteral("宾客统计 is not open"));
    ClickGroup(report, QStringLiteral("年度对比"));
    Settle(100);
    const auto& grid = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    // A month without any room nights needs its row too, so there are twelve whatever the data.
    Require(grid.Rows() - grid.FixedRows() == 12, QStringLiteral("年度对比 shows %1 months").arg(grid.Rows() - grid.FixedRows()));
    const int year = QDate::currentDate().year();
    double both = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // The month is taken from the row itself, so the check does not rely on the order of the
        // rows.
        const int month = int(cell(grid, r, QStringLiteral("MonthEx")));
        const double now = roomNights(year, month), before = roomNights(year - 1, month);
        Require(cell(grid, r, QStringLiteral("SumFJS")) == now && cell(grid, r, QStringLiteral("SumFJSPre")) == before,
                QStringLiteral("年度对比 month %1: %2 beside %3 room nights, the lines %4 beside %5")
                    .arg(month).arg(cell(grid, r, QStringLiteral("SumFJS"))).arg(cell(grid, r, QStringLiteral("SumFJSPre")))
                    .arg(now).arg(before));
        both += now + before;
    }
    // With no nights in either year, every row would agree as 0 beside 0. A positive sum shows
    // that something was really compared.
    Require(both > 0, QStringLiteral("年度对比 compares no room nights"));
    Picture(QDir(day.folder).filePath(QStringLiteral("hotel-report-year.png")));
    // Closes the window that guestsOfNovember opened, as no later step in the list uses it.
    CloseWindow(report);
}

}  // namespace

std::vector<Step> HotelReportSteps() {
    return {{QStringLiteral("hotel-report-guests"), guestsOfNovember},
            {QStringLiteral("hotel-report-preview"), guestsPreview},
            {QStringLiteral("hotel-report-standard-rooms"), guestsOfStandardRooms},
            {QStringLiteral("hotel-report-year"), yearBesideLastYear}};
}

}  // namespace ShopDay
