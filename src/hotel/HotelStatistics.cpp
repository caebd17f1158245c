/*
 * Builds the hotel's check-out statistics as rows of SQL work tables, and a map of single counts
 * for the same period. Begin and end texts become a HotelPeriod first, whose date conditions the
 * queries share. AnlyHotel reads the stays that ended between the first of the begin's month and
 * the period's end, adds them up in memory by source, by room type and overall, and writes the
 * sums as rows. OrderNo fixes the order of the rows: groups 0, total 1, charge items 2. The source
 * table is then opened for the grid, and HotelCounts fills the map last.
 */
#include "hotel/HotelAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "hotel/StayFigures.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <algorithm>
#include <utility>

namespace mdlRpt {

// Only the first ten characters are read, so "2024-03-05 14:30" gives 5 March 2024. A text that
// does not start with an ISO date, an empty one included, makes the whole period nullopt.
std::optional<HotelPeriod> HotelPeriod::Parse(const QString& begin, const QString& end) {
    const QDate b = QDate::fromString(begin.left(10), Qt::ISODate);
    const QDate e = QDate::fromString(end.left(10), Qt::ISODate);
    if (!b.isValid() || !e.isValid()) return std::nullopt;
    return HotelPeriod{b, e};
}

// A bad date ends the run with the message here, so the caller only has to return.
std::optional<HotelPeriod> HotelPeriod::Read(AnalysisRun& run, const QString& begin, const QString& end) {
    auto period = Parse(begin, end);
    if (!period) run.Finish(QStringLiteral("日期无效：") + begin + u' ' + end);
    return period;
}

// The range is half open: an end of 31 March becomes "< 1 April", which keeps a time stamp late on
// the last day inside. Column goes into the SQL as it stands and appears twice, so it must be a
// plain column or expression.
QString HotelPeriod::Within(const QString& column) const {
    return column + QStringLiteral(" >= ") + Sql::Date(begin) + QStringLiteral(" And ") + column + QStringLiteral(" < ") +
           Sql::Date(end.addDays(1));
}

// Two wordings of each state are accepted, here and in InHouse. The text is a single In test, so
// callers can join it with And without brackets.
QString CheckedOut(const QString& stateColumn) { return stateColumn + QStringLiteral(" In ('已经离店','离店')"); }
QString InHouse(const QString& stateColumn) { return stateColumn + QStringLiteral(" In ('正在消费','在住')"); }

// The condition is put directly behind "1=1", so it must bring its own leading " And ". An empty
// one adds no subquery at all.
QString BillsMeeting(const QString& kept) {
    return kept.isEmpty() ? QString()
                          : QStringLiteral(" And BillCode In (Select BillCode From Hotel_BKKD Where 1=1") + kept + u')';
}

namespace {

// "<count> * 100 / divisor" as SQL, 0 without rooms to divide by.
QString Percent(const QString& count, const QString& divisor, bool rooms) {
    // The 100.0 keeps the division out of whole numbers: 3 lets over 40 rooms give 7.5, not 7.
    // Without rooms the divisor would be 0, so it is left out of the SQL altogether.
    return rooms ? u'(' + count + QStringLiteral(")*100.0/(") + divisor + u')' : QStringLiteral("0");
}

// The figures of one row kind: Name and the month's and period's columns
// over the rows of `from` (checked out from the month's first day to the
// end), grouped by `key`; `monthRooms` and `dayRooms` divide the counts into
// occupancies.
QString Figures(const QString& table, int orderNo, const QString& name, const QString& amount, const QString& from,
                const QString& where, const QString& key, const QString& monthRooms, const QString& dayRooms,
                const QString& periodStart, bool rooms) {
    // No upper bound is needed here, because the Where passed in already stops at the period's
    // end.
    const QString inPeriod = QStringLiteral("EndDate >= ") + periodStart;
    const QString dayCount = QStringLiteral("Sum(Case When ") + inPeriod + QStringLiteral(" Then 1 Else 0 End)");
    // The period's average has a Case without Else: earlier rows become Null, which Avg skips.
    // With a period from the 10th and amounts of 100 on the 2nd and 200 on the 11th, the month
    // averages 150 and the period 200; an Else 0 would make it 100. Name, amount and key are SQL
    // expressions, not values. As the rows are grouped, a key without rows gets no line.
    return QStringLiteral("Insert Into ") + table +
           QStringLiteral(" (OrderNo,Name,MonFJS,MonSJSR,MonPerPrice,MonKFL,DayFJS,DaySJSR,DayPerPrice,DayKFL) Select ") +
           Sql::Num(orderNo) + u',' + name + QStringLiteral(",Count(*),Coalesce(Sum(") + amount +
           QStringLiteral("),0),Coalesce(Avg(") + amount + QStringLiteral("),0),") +
           Percent(QStringLiteral("Count(*)"), monthRooms, rooms) + u',' + dayCount +
           QStringLiteral(",Sum(Case When ") + inPeriod + QStringLiteral(" Then Coalesce(") + amount +
           QStringLiteral(",0) Else 0 End),Coalesce(Avg(Case When ") + inPeriod + QStringLiteral(" Then ") + amount +
           QStringLiteral(" End),0),") + Percent(dayCount, dayRooms, rooms) + QStringLiteral(" From ") + from +
           QStringLiteral(" Where ") + where + QStringLiteral(" Group By ") + key;
}

// One row of figures: the month's and the period's stays.
struct RowFigures {
    // The two overlap: a stay of the period is counted in month as well.
    StayTotals month, period;
};

// Writes the same ten columns as Figures, so a new column has to go into both lists. The name is a
// value here and is quoted. Being a Values insert, it writes a row even when the figures are all
// 0, as for a total without stays.
QString Insert(const QString& table, int orderNo, const QString& name, const RowFigures& f, int rooms,
               const HotelPeriod& month, const HotelPeriod& period) {
    return QStringLiteral("Insert Into ") + table +
           QStringLiteral(" (OrderNo,Name,MonFJS,MonSJSR,MonPerPrice,MonKFL,DayFJS,DaySJSR,DayPerPrice,DayKFL) Values (") +
           Sql::Num(orderNo) + u',' + Sql::Text(name) + u',' + Sql::Num(f.month.lets) + u',' + Sql::Num(f.month.revenue) +
           u',' + Sql::Num(f.month.PerStay()) + u',' + Sql::Num(f.month.Occupancy(rooms, month.begin, month.end)) + u',' +
           Sql::Num(f.period.lets) + u',' + Sql::Num(f.period.revenue) + u',' + Sql::Num(f.period.PerStay()) + u',' +
           Sql::Num(f.period.Occupancy(rooms, period.begin, period.end)) + u')';
}

}  // namespace

// Gives nullopt only for dates that do not parse or a missing connection. The fixed counts are
// present in each result, while a region has a key only when the query returned a row for it, so
// readers must allow for a missing one.
std::optional<QVariantMap> HotelCounts(const QString& begin, const QString& end) {
    const auto period = HotelPeriod::Parse(begin, end);
    if (!period || !gDbAdo) return std::nullopt;
    DbLink& db = *gDbAdo;
    const QString beginDay = Sql::Date(period->begin);
    const QString endDay = Sql::Date(period->end);
    const QString opened = period->Within(QStringLiteral("BillDate"));
    const QString inHouse = InHouse(QStringLiteral("RZState"));
    const QString left = CheckedOut(QStringLiteral("RZState"));
    const QString guests = QStringLiteral("Coalesce(CusCount,0)");
    // One conditional sum. The key serves both as the column alias in the SQL and as the name in
    // the map; value is what a matching row adds, 1 to count rows or the guest number to count
    // people.
    struct Count {
        const char* key;
        QString when;
        QString value = QStringLiteral("1");
    };
    // Each table's counts in one pass over it: a table that cannot be read gives 0s.
    const std::pair<const char*, std::vector<Count>> tables[] = {
        {"Hotel",
         {{"dxf", QStringLiteral("State=4")}, {"ksf", QStringLiteral("State=0")}, {"kzf", QStringLiteral("State=3")},
          {"zfjs", QStringLiteral("1=1")}}},
        {"Hotel_Order",
         {{"ttyd", QStringLiteral("CusType='团体客户' And ") + opened},
          {"skyd", QStringLiteral("CusType='散客' And ") + opened},
          {"ydwd", QStringLiteral("BeginDate >= ") + endDay}}},
        {"Hotel_YDGL",
         {{"qxyd", period->Within(QStringLiteral("BeginDate"))},
          {"ydrz", QStringLiteral("OrderCaption='预定入住' And ") + opened}}},
        {"Hotel_BKKD Where IsHotel=1",
         {{"skrz", QStringLiteral("CusType='散客'")},
          {"lzrs", QStringLiteral("YDLKDate >= ") + endDay},
          {"zzd", inHouse},
          {"yuqld", inHouse + QStringLiteral(" And ") + period->Within(QStringLiteral("YDLKDate"))},
          {"tqld", left + QStringLiteral(" And YDLKDate >= ") + endDay},
          {"yanqld", inHouse + QStringLiteral(" And YDLKDate <= ") + beginDay},
          {"ldzs", left + QStringLiteral(" And ") + period->Within(QStringLiteral("EndDate"))},
          {"nanbk", QStringLiteral("Sex='男' And ") + opened, guests},
          {"nvbk", QStringLiteral("Sex='女' And ") + opened, guests},
          {"onebk", QStringLiteral("CusCount=1 And ") + opened, guests},
          {"twobk", QStringLiteral("CusCount=2 And ") + opened, guests},
          {"threebk", QStringLiteral("CusCount=3 And ") + opened, guests}}},
    };
    QVariantMap counts;
    for (const auto& [table, wanted] : tables) {
        QStringList sums;
        for (const Count& c : wanted)
            sums << QStringLiteral("Sum(Case When %1 Then %2 Else 0 End) As %3").arg(c.when, c.value, QLatin1String(c.key));
        // The table text ends the statement, which is why an entry can carry its own Where, as the
        // one for Hotel_BKKD does.
        const RecordsetPtr row =
            db.OpenRecordset(QStringLiteral("Select ") + sums.join(u',') + QStringLiteral(" From ") + QLatin1String(table));
        // An aggregate without Group By returns one row even over an empty table; its sums are
        // then Null and come out as 0.
        const bool read = row && !row->IsEOF();
        for (const Count& c : wanted) {
            const double n = read ? row->Value(QLatin1String(c.key)).toDouble() : 0;
            // The rooms as a whole number, every other count as a number.
            counts.insert(QLatin1String(c.key), QLatin1String(c.key) == QLatin1String("zfjs") ? QVariant(int(n)) : QVariant(n));
        }
    }
    // Guests by region: only the seven regions of the report have a key.
    static const std::pair<const char*, const char*> regions[] = {{"国内", "dqgn"}, {"香港", "dqxg"}, {"澳门", "dqam"},
                                                                  {"台湾", "dqtw"}, {"日本", "dqrb"}, {"欧美", "dqom"},
                                                                  {"其他", "dqtz"}};
    const RecordsetPtr byRegion = db.OpenRecordset(
        QStringLiteral("Select CusArea, Sum(CusCount) As SumCount From Hotel_BKKD Where IsHotel=1 And ") +
        period->Within(QStringLiteral("BillDate")) + QStringLiteral(" Group By CusArea"));
    // A failed query is passed over like an empty one: the loop does not run and the map goes back
    // without regions.
    for (; byRegion && !byRegion->IsEOF(); byRegion->MoveNext()) {
        // The area must match a listed text exactly; guests with another or an empty area are left
        // out of the map.
        const QString area = byRegion->Value(QStringLiteral("CusArea")).toString();
        for (const auto& [text, key] : regions)
            if (area == QString::fromUtf8(text))
                counts.insert(QLatin1String(key), byRegion->Value(QStringLiteral("SumCount")).toDouble());
    }
    return counts;
}

// Fills both work tables, but hands back only the one by source. The results are Failed, Done, or
// NoRooms when the hotel has no rooms; with NoRooms the recordset and the counts are still set. On
// Failed the counts keep what the caller passed in.
HotelRun AnlyHotel(RecordsetPtr& rs, Flex::FlexGrid* grid, std::shared_ptr<QVariantMap>& counts, const QString& begin,
                   const QString& end, const QString& condition) {
    // Cleared before the first return, so a failed run does not leave the caller with an earlier
    // result.
    rs.reset();
    if (!gDbAdo) return HotelRun::Failed;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyHotel"), QStringLiteral("正在进行客房统计"));
    const auto period = HotelPeriod::Read(run, begin, end);
    if (!period) return HotelRun::Failed;
    const int roomCount = mdlSystem::GetRecordCount(QStringLiteral("Hotel"));
    const bool rooms = roomCount > 0;
    const int day = period->begin.day();
    const QDate monthStart(period->begin.year(), period->begin.month(), 1);
    // The month columns run from the first of the begin's month to the period's end, not to the
    // month's end: 10 to 12 March gives 1 to 12 March.
    const HotelPeriod month{monthStart, period->end};
    const QString periodStart = Sql::Date(period->begin);
    const QString kept = NormaliseCondition(condition);
    const QString checkedOut = CheckedOut(QStringLiteral("RZState")) + QStringLiteral(" And ") +
                               month.Within(QStringLiteral("EndDate"));
    const QString bySource = run.EmptyWorkTable(QStringLiteral("Anly_Hotel_BKLY"));
    const QString byType = run.EmptyWorkTable(QStringLiteral("Anly_Hotel_FJLX"));
    const QString roomDays = Sql::Num(roomCount * day);
    // The rooms of each type; a type no room has any more counts as one.
    QHash<QString, int> typeRooms;
    // Coalesce puts Null and empty group names into one group. Kept apart, they would arrive as
    // two rows with the same key and the second insert would replace the first count.
    run.Read(QStringLiteral("Select Coalesce(GroupName,'') As RoomGroup, Count(*) As Rooms From v_Hotel Group By Coalesce(GroupName,'')"),
             [&](const QSqlQuery& q) { typeRooms.insert(q.value(0).toString(), q.value(1).toInt()); });
    // QMap keeps the keys sorted, and the index operator below creates a row at its first stay, so
    // a source or type without stays gets no line.
    QMap<QString, RowFigures> sources, types;
    RowFigures all;
    for (const Stay& stay : CheckedOutStays(run, month.begin, month.end, kept)) {
        // Each stay goes into three rows at once. The pointers stay valid because each map is
        // indexed only once for the list.
        for (RowFigures* row : {&sources[stay.source], &types[stay.group], &all}) {
            row->month.Add(stay, month.begin, month.end);
            // The read already ends at the period's end, so only the begin is tested. For 10 to 12
            // March, a stay that ended on the 5th counts in the month alone, one that ended on the
            // 11th in both.
            if (stay.to >= period->begin) row->period.Add(stay, period->begin, period->end);
        }
    }
    // A source has no rooms of its own, so its occupancy is measured against all rooms of the
    // hotel.
    for (auto it = sources.cbegin(); it != sources.cend(); ++it)
        run.Exec(Insert(bySource, 0, it.key(), it.value(), roomCount, month, *period));
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        // A type missing from typeRooms reads as 0 and is raised to 1. Only a hotel without any
        // rooms passes 0 on to the occupancy.
        const int own = rooms ? std::max(1, typeRooms.value(it.key())) : 0;
        // The label carries the number of rooms, as in "标准间(12)", and never shows less than 1.
        run.Exec(Insert(byType, 0, it.key() + u'(' + QString::number(std::max(1, own)) + u')', it.value(), own, month, *period));
    }
    // The total is the same in both tables, since each stay was added to it once. OrderNo 1 places
    // it below the groups whatever their names are.
    for (const QString& table : {bySource, byType}) run.Exec(Insert(table, 1, QStringLiteral("合计"), all, roomCount, month, *period));
    // The charge items follow the totals and are not part of them; the
    // condition picks their bills.
    run.Exec(Figures(byType, 2, QStringLiteral("CLName"), QStringLiteral("SumP"), QStringLiteral("v_HotelXF"),
                     checkedOut + QStringLiteral(" And CLName In ('钟点房','加床费')") + BillsMeeting(kept),
                     QStringLiteral("CLName"), roomDays, Sql::Num(roomCount), periodStart, rooms));
    // The results of the single Exec calls are not looked at; the run is judged here as a whole,
    // before its table is opened.
    if (!run.Finish()) return HotelRun::Failed;
    rs = run.Open(QStringLiteral("Select * From ") + bySource + QStringLiteral(" Order By OrderNo, Name"));
    if (!rs) return HotelRun::Failed;
    if (grid) mdlGridEx::LoadGridByRs(*grid, *rs, true, 0, false);
    auto found = HotelCounts(begin, end);
    // The caller gets a map in any case, an empty one when the counts could not be made; that does
    // not turn the run into a failure.
    counts = std::make_shared<QVariantMap>(found ? std::move(*found) : QVariantMap());
    return rooms ? HotelRun::Done : HotelRun::NoRooms;
}

}  // namespace mdlRpt
