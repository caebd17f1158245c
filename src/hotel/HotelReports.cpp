/*
 * Builds the ranking, the room list and the year comparison, each around an AnalysisRun that
 * gathers the success of its steps. The ranking and the year fill work tables and leave the ending
 * to Loaded, which finishes the run before it reads the result; the room list needs no work table
 * and queries the bills directly. The result recordset is cleared at the start, so a failed run
 * cannot leave an earlier report in it.
 */
#include "hotel/HotelAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "grid/GridLoad.h"
#include "hotel/RoomBill.h"
#include "lookups/DateRanges.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QTime>
#include <array>

namespace mdlRpt {

namespace {

// One ranking row per group of the source: its lines or settlements, the
// list value, the discount and the amount.
QString Ranked(const QString& table, const QString& name, const QString& listValue, const QString& amount,
               const QString& source, const QString& where) {
    // The discount is the list value less the amount paid: 2 nights at 100 sold for 180 give 200,
    // 20 and 180. Coalesce turns a sum over nothing but nulls into 0, and rows without a name
    // share the group ''. The Group By has to repeat the name expression of the Select. OrderNo 0
    // marks these rows as groups, apart from a total row.
    const QString list = QStringLiteral("Coalesce(Sum(") + listValue + QStringLiteral("),0)");
    const QString paid = QStringLiteral("Coalesce(Sum(") + amount + QStringLiteral("),0)");
    return QStringLiteral("Insert Into ") + table +
           QStringLiteral(" (OrderNo,Name,SumCount,SumJZ,SumYHMoney,SumPrice) Select 0,Coalesce(") + name +
           QStringLiteral(",''),Count(*),") + list + u',' + list + u'-' + paid + u',' + paid + QStringLiteral(" From ") +
           source + QStringLiteral(" Where ") + where + QStringLiteral(" Group By Coalesce(") + name + QStringLiteral(",'')");
}

HotelRun Loaded(AnalysisRun& run, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& sql) {
    // The run is finished before the table is read, so nothing is shown from a run that did not
    // complete. The grid is optional; the recordset is handed over either way.
    if (!run.Finish()) return HotelRun::Failed;
    rs = run.Open(sql);
    if (!rs) return HotelRun::Failed;
    if (grid) mdlGridEx::LoadGridByRs(*grid, *rs, true, 0, false);
    return HotelRun::Done;
}

// The time after which a guest of the day before still counts as staying:
// the checkout time of day plus the grace minutes, midnight without them.
QDateTime StayCutOff(const QDate& day) {
    // Qt wants the whole text to fit the format, so 12:00:00 fails the first attempt and is read
    // by the second. The grace is added to date and time together and may pass midnight: 23:50
    // with 30 minutes gives 00:20 of the next day. Multiplying by 60 before the cast keeps parts
    // of a minute.
    QTime time = QTime::fromString(gJFParm[1].trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) time = QTime::fromString(gJFParm[1].trimmed(), QStringLiteral("H:mm:ss"));
    if (!time.isValid()) time = QTime(0, 0);
    return QDateTime(day, time).addSecs(qint64(Vb::Val(gJFParm[3]) * 60));
}

// A month's room nights, room revenue and quantity, and all consumption.
struct MonthFigures {
    // AnlyHotelYear fills these by position, so the order of the fields must match its braces. The
    // occupancy is taken from lines, the average price from roomMoney and roomAmount.
    double lines = 0;
    double roomMoney = 0;
    double roomAmount = 0;
    double allMoney = 0;
};

}  // namespace

HotelRun AnlyHotelPHB(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& begin, const QString& end,
                      const QString& condition) {
    rs.reset();
    if (!gDbAdo) return HotelRun::Failed;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHotelPHB"), QStringLiteral("正在进行消费排行统计"));
    const auto period = HotelPeriod::Read(run, begin, end);
    if (!period) return HotelRun::Failed;
    const QString kept = NormaliseCondition(condition);
    // Both tables are filled, but only the settlement modes come back as the result; the items
    // stay in their work table for the user.
    const QString items = run.EmptyWorkTable(QStringLiteral("Anly_Hotel_PHB_I"));
    const QString modes = run.EmptyWorkTable(QStringLiteral("Anly_Hotel_PHB_O"));
    // Items count by the day their bill ended and only for checked-out bills, whereas the
    // settlements below count by their own BillDate.
    run.Exec(Ranked(items, QStringLiteral("CLName"), QStringLiteral("Amount*OriginPrice"), QStringLiteral("SumP"),
                    QStringLiteral("v_HotelXF"),
                    CheckedOut(QStringLiteral("RZState")) + QStringLiteral(" And ") + period->Within(QStringLiteral("EndDate")) +
                        kept));
    // A cancelled settlement is no payment; one without a state is. One
    // without a payment mode (on account) goes under its settlement kind.
    run.Exec(Ranked(modes, QStringLiteral("Case When Coalesce(SKMode,'')='' Then JSState Else SKMode End"), QStringLiteral("TotalSumHK"), QStringLiteral("TotalPrice"),
                    QStringLiteral("Hotel_SFB"),
                    QStringLiteral("Coalesce(JSState,'')<>'退单' And ") + period->Within(QStringLiteral("BillDate")) + kept));
    // The total reads the group rows from the table it is written to, hence the filter on OrderNo
    // 0. A sum without Group By yields one row even when there are no groups, so an empty period
    // still shows a total of 0. Its OrderNo of 1 sorts it below the groups, however large its sum.
    run.Exec(QStringLiteral("Insert Into ") + modes +
             QStringLiteral(" (OrderNo,Name,SumCount,SumJZ,SumYHMoney,SumPrice) Select 1,'合计',Coalesce(Sum(SumCount),0),"
                            "Coalesce(Sum(SumJZ),0),Coalesce(Sum(SumYHMoney),0),Coalesce(Sum(SumPrice),0) From ") +
             modes + QStringLiteral(" Where OrderNo=0"));
    return Loaded(run, rs, grid,
                  QStringLiteral("Select * From ") + modes + QStringLiteral(" Order By OrderNo, SumPrice Desc, Name"));
}

HotelRun AnlyHotelRoomList(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& begin, const QString& end,
                           bool subtotals, bool total, const QString& condition) {
    rs.reset();
    if (!gDbAdo) return HotelRun::Failed;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHotelRoomList"), {});
    const auto period = HotelPeriod::Read(run, begin, end);
    if (!period) return HotelRun::Failed;
    const QString bill = QStringLiteral("Select Code,BillCode,BillDate,EndDate,Customer,");
    // Shared by the three parts of the union, so the window's condition and the grouping by bill
    // are the same in each.
    const QString grouped = BillsMeeting(NormaliseCondition(condition)) +
                            QStringLiteral(" Group By BillCode,BillDate,EndDate,Code,Customer");
    // KFAmount is a fixed 1 per group and no count of lines: a bill with three room lines of 200
    // is one room with a SumPrice of 600.
    const QString room = QStringLiteral("'房费' As CLName,1 As KFAmount,0 As SumAmount,Sum(SumP) As SumPrice,");
    // Goods are 商品消费; the top-up to the minimum consumption goes under its own name.
    const QString goods = QStringLiteral("Case When CLName=") + Sql::Text(mdlHotel::kMinConsumeLine) +
                          QStringLiteral(" Then CLName Else '商品消费' End");
    // The three parts must keep the same columns in the same order. New and continuing rooms
    // cannot overlap, as BillDate lies either in the period or before it. With a cut-off of 12:30,
    // an earlier guest who left at 11:00 on the begin day is left out and one who left at 13:00 is
    // listed. The room parts filter on the bill's dates and so sum its room lines of any day,
    // while goods are picked by their own XFDate. The goods name joins the grouping because it is
    // selected without a sum.
    const QString sql =
        bill + room + QStringLiteral("'新开房' As MemoF From v_HotelXF Where IsRoom=1 And ") +
        period->Within(QStringLiteral("BillDate")) + grouped + QStringLiteral(" Union ") + bill + room +
        QStringLiteral("'续住房' As MemoF From v_HotelXF Where IsRoom=1 And BillDate < ") + Sql::Date(period->begin) +
        QStringLiteral(" And (EndDate >= ") + Sql::DateTime(StayCutOff(period->begin)) +
        QStringLiteral(" Or EndDate Is Null)") + grouped + QStringLiteral(" Union ") + bill +
        goods + QStringLiteral(" As CLName,0 As KFAmount,Sum(Amount) As SumAmount,Sum(SumP) As SumPrice,") + goods +
        QStringLiteral(" As MemoF From v_HotelXF Where IsRoom=0 And ") + period->Within(QStringLiteral("XFDate")) + grouped +
        u',' + goods + QStringLiteral(" Order By MemoF, Code, BillDate");
    if (!run.Finish()) return HotelRun::Failed;
    rs = run.Open(sql);
    if (!rs) return HotelRun::Failed;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, subtotals, total, true, 0, 0, 0);
    return HotelRun::Done;
}

HotelRun AnlyHotelYear(RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today, const QString& condition) {
    rs.reset();
    if (!gDbAdo) return HotelRun::Failed;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHotelYear"), QStringLiteral("正在进行年度对比"));
    const int year = today.year();
    // One count, taken now, serves as the base for all months of both years.
    const int roomCount = mdlSystem::GetRecordCount(QStringLiteral("Hotel"));
    // Both years in one pass over the lines: [0] last year, [1] this year.
    std::array<std::array<MonthFigures, 12>, 2> months{};
    // The upper bound is the first day of the year after this one and is excluded, so lines at any
    // time on the last day of December still count.
    const RecordsetPtr lines =
        run.Ok() ? run.Open(QStringLiteral("Select Year(XFDate) As Y, Month(XFDate) As M,"
                                           "Sum(Case When IsRoom=1 Then 1 Else 0 End) As RoomLines,"
                                           "Sum(Case When IsRoom=1 Then Coalesce(SumP,0) Else 0 End) As RoomMoney,"
                                           "Sum(Case When IsRoom=1 Then Coalesce(Amount,0) Else 0 End) As RoomAmount,"
                                           "Sum(Coalesce(SumP,0)) As AllMoney From Hotel_XFMX Where XFDate >= ") +
                            Sql::Date(QDate(year - 1, 1, 1)) + QStringLiteral(" And XFDate < ") +
                            Sql::Date(QDate(year + 1, 1, 1)) + BillsMeeting(NormaliseCondition(condition)) +
                            QStringLiteral(" Group By Year(XFDate), Month(XFDate)"))
                 : nullptr;
    for (; lines && !lines->IsEOF(); lines->MoveNext()) {
        // Turns year and month into array places: with 2024 as this year, March 2023 becomes
        // [0][2] and March 2024 [1][2]. Months without lines have no record and keep their zeros.
        const int y = lines->Value(QStringLiteral("Y")).toInt() - (year - 1);
        const int m = lines->Value(QStringLiteral("M")).toInt() - 1;
        if (y < 0 || y > 1 || m < 0 || m > 11) continue;
        months[y][m] = {lines->Value(QStringLiteral("RoomLines")).toDouble(), lines->Value(QStringLiteral("RoomMoney")).toDouble(),
                        lines->Value(QStringLiteral("RoomAmount")).toDouble(), lines->Value(QStringLiteral("AllMoney")).toDouble()};
    }
    const QString table = run.EmptyWorkTable(QStringLiteral("Anly_Hotel_Year"));
    // Writes twelve rows whether or not a month had lines, and stops at the first failed step.
    for (int m = 0; m < 12 && run.Ok(); ++m) {
        QStringList values{Sql::Num(m + 1)};
        // Runs from this year down to last year because the column list below names this year's
        // five figures first and then the five ending in Pre.
        for (int y = 1; y >= 0; --y) {
            const MonthFigures& f = months[y][m];
            // Room days are the rooms times the days of that month in that year, so February can
            // differ between the two. With 20 rooms and 30 days there are 600, and 300 room lines
            // give an occupancy of 0.5. Without rooms it is set to 0 instead of dividing by 0; a
            // month without room quantity divides its revenue by 1.
            const int roomDays = roomCount * mdlSystem::DaysInMonthB(year - 1 + y, m + 1);
            values << Sql::Num(f.lines) << Sql::Num(roomDays > 0 ? f.lines / roomDays : 0.0) << Sql::Num(f.roomMoney)
                   << Sql::Num(f.roomMoney / (f.roomAmount > 0 ? f.roomAmount : 1)) << Sql::Num(f.allMoney);
        }
        run.Exec(QStringLiteral("Insert Into ") + table +
                 QStringLiteral(" (MonthEx,SumFJS,SumKFL,SumFJFY,PerPrice,SumPrice,SumFJSPre,SumKFLPre,SumFJFYPre,"
                                "PerPricePre,SumPricePre) Values (") +
                 values.join(u',') + u')');
    }
    const HotelRun done = Loaded(run, rs, grid, QStringLiteral("Select * From ") + table + QStringLiteral(" Order By MonthEx"));
    // A failure outranks the missing rooms: NoRooms is reported only when the figures have been
    // loaded.
    return done == HotelRun::Done && roomCount == 0 ? HotelRun::NoRooms : done;
}

}  // namespace mdlRpt
