#pragma once
// The hotel reports over a busy month: 50,000 checked-out room bills of six
// guest sources and four room types with 500,000 consumption lines (room
// nights, goods, hourly rooms and extra beds) on the bench shop's ten rooms.
// AnlyHotel (the month and the period by source and by room type into the
// user's tables, totals, charge items, the day's counts) beside the bare
// prepared queries that read the same figures; AnlyHotelYear beside one bare
// query of the lines grouped by year and month (the month of the stored
// date text, the cheapest grouping the file allows; on a server the
// month of the moment).
// Goals: the statistics at most twice the bare queries, the year at most
// four times its query.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "core/DbGlobals.h"
#include "hotel/HotelAnalyses.h"
#include "platform/db/DbLink.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantMap>
#include <benchmark/benchmark.h>
#include <vector>

namespace HotelAnalysesBench {

const int kBills = BenchRatio::Scaled(50000);
constexpr int kLinesPerBill = 10;
const QString kBegin = QStringLiteral("2026-11-10 00:00:00");
const QString kEnd = QStringLiteral("2026-11-30 23:59:59");

// Opens the benchmark's set (bench_hotel.cpp).
void OpenShop();

// The set's own connection, on either engine.
inline QSqlDatabase Bare() { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }

// The bills and lines, written once on the bare driver (the benchmark's
// set is already open).
inline void Fill() {
    OpenShop();
    static bool filled = false;
    if (filled) return;
    filled = true;
    QSqlDatabase db = Bare();
    db.transaction();
    QSqlQuery bill(db), line(db);
    bill.prepare(QStringLiteral("INSERT INTO Hotel_BKKD (ID, BillCode, Code, GroupName, CusSource, CusType, Sex, CusCount, "
                                "CusArea, TotalPrice, RZState, BillDate, EndDate, YDLKDate, IsHotel) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '已经离店', ?, ?, ?, 1)"));
    line.prepare(QStringLiteral("INSERT INTO Hotel_XFMX (ID, BillCode, CLName, IsRoom, Amount, OriginPrice, SumP, XFDate) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    static const char* sources[] = {"散客", "协议单位", "网络预订", "旅行社", "会员", "团体"};
    static const char* groups[] = {"标准间", "大床房", "豪华套房", "钟点间"};
    static const char* areas[] = {"国内", "香港", "澳门", "台湾", "日本", "欧美", "其他", "火星"};
    static const char* items[] = {"钟点房", "加床费", "矿泉水", "啤酒", "洗衣"};
    const QDateTime monthStart(QDate(2026, 11, 1), QTime(14, 0));
    const auto stamp = [](const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    for (int b = 0; b < kBills; ++b) {
        const int key = SpreadKey(b, 997, 997);
        const QDateTime opened = monthStart.addSecs(qint64(key % 29) * 86400 + (b % 600) * 60);
        const QDateTime left = opened.addDays(1 + b % 2);
        const QString code = QStringLiteral("B%1").arg(b);
        for (const QVariant& v :
             QVariantList{100000 + b, code, QStringLiteral("R%1").arg(1 + b % 10), QString::fromUtf8(groups[key % 4]),
                          QString::fromUtf8(sources[(key / 4) % 6]), QStringLiteral("散客"),
                          QString::fromUtf8(b % 2 ? "男" : "女"), 1 + b % 3, QString::fromUtf8(areas[key % 8]),
                          150 + key % 300, stamp(opened), stamp(left), stamp(left)})
            bill.addBindValue(v);
        bill.exec();
        for (int i = 0; i < kLinesPerBill; ++i) {
            const bool room = i < 2;
            const int price = room ? 150 + key % 300 : 5 + (i * key) % 50;
            for (const QVariant& v :
                 QVariantList{1000000 + b * kLinesPerBill + i, code,
                              room ? QStringLiteral("房费") : QString::fromUtf8(items[(i + key) % 5]), room ? 1 : 0, 1,
                              price, price - (i % 3), stamp(opened.addSecs(qint64(i) * 3600))})
                line.addBindValue(v);
            line.exec();
        }
    }
    db.commit();
}

// The result as the grid reads it: every row's figure.
inline void ReadAll(const RecordsetPtr& rs, const QString& field) {
    if (!rs) return;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) benchmark::DoNotOptimize(rs->Value(field));
}

inline void BM_AnlyHotel(benchmark::State& state) {
    Fill();
    for (auto _ : state) {
        RecordsetPtr rs;
        std::shared_ptr<QVariantMap> counts;
        if (mdlRpt::AnlyHotel(rs, nullptr, counts, kBegin, kEnd, {}) == mdlRpt::HotelRun::Failed || !counts)
            state.SkipWithError("statistics failed");
        ReadAll(rs, QStringLiteral("DayKFL"));
    }
}

// The same figures read the best bare way: by source and by room type (with
// its rooms) over the bills, the charge items over their lines, the bills'
// and rooms' counts each in one pass, the regions grouped.
inline void BM_BareHotelQueries(benchmark::State& state) {
    Fill();
    QSqlDatabase db = Bare();
    const QString begin = QStringLiteral("2026-11-10 00:00:00"), monthStart = QStringLiteral("2026-11-01 00:00:00"),
                  after = QStringLiteral("2026-12-01 00:00:00");
    const QString figures = QStringLiteral(
        "COUNT(*), SUM(TotalPrice), AVG(TotalPrice), SUM(CASE WHEN EndDate >= ? THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN EndDate >= ? THEN TotalPrice ELSE 0 END) ");
    const QString month = QStringLiteral(" RZState = '已经离店' AND EndDate >= ? AND EndDate < ? ");
    struct Query {
        QString sql;
        QVariantList values;
    };
    const QVariantList grouped{begin, begin, monthStart, after};
    const std::vector<Query> queries = {
        {QStringLiteral("SELECT CusSource, ") + figures + QStringLiteral("FROM Hotel_BKKD WHERE") + month +
             QStringLiteral("GROUP BY CusSource"),
         grouped},
        {QStringLiteral("SELECT B.GroupName, G.Rooms, ") + figures +
             QStringLiteral("FROM Hotel_BKKD B LEFT JOIN (SELECT GroupName, COUNT(*) AS Rooms FROM Hotel GROUP BY GroupName) G "
                            "ON G.GroupName = B.GroupName WHERE") +
             month + QStringLiteral("GROUP BY B.GroupName, G.Rooms"),
         grouped},
        {QStringLiteral("SELECT X.CLName, COUNT(*), SUM(X.SumP), SUM(CASE WHEN B.EndDate >= ? THEN X.SumP ELSE 0 END) "
                        "FROM Hotel_XFMX X JOIN Hotel_BKKD B ON B.BillCode = X.BillCode WHERE X.CLName IN ('钟点房','加床费') "
                        "AND B.RZState = '已经离店' AND B.EndDate >= ? AND B.EndDate < ? GROUP BY X.CLName"),
         {begin, monthStart, after}},
        {QStringLiteral("SELECT SUM(CASE WHEN CusType='散客' THEN 1 ELSE 0 END), SUM(CASE WHEN YDLKDate >= ? THEN 1 ELSE 0 END), "
                        "SUM(CASE WHEN RZState='在住' THEN 1 ELSE 0 END), SUM(CASE WHEN RZState='已经离店' AND EndDate >= ? "
                        "THEN 1 ELSE 0 END), SUM(CASE WHEN Sex='男' AND BillDate >= ? THEN CusCount ELSE 0 END), "
                        "SUM(CASE WHEN Sex='女' AND BillDate >= ? THEN CusCount ELSE 0 END), SUM(CASE WHEN CusCount=1 "
                        "THEN CusCount ELSE 0 END), SUM(CASE WHEN CusCount=2 THEN CusCount ELSE 0 END), SUM(CASE WHEN "
                        "CusCount=3 THEN CusCount ELSE 0 END) FROM Hotel_BKKD WHERE IsHotel = 1"),
         {after, begin, begin, begin}},
        {QStringLiteral("SELECT SUM(CASE WHEN State=4 THEN 1 ELSE 0 END), SUM(CASE WHEN State=0 THEN 1 ELSE 0 END), "
                        "COUNT(*) FROM Hotel"),
         {}},
        {QStringLiteral("SELECT CusArea, SUM(CusCount) FROM Hotel_BKKD WHERE IsHotel = 1 AND BillDate >= ? AND "
                        "BillDate < ? GROUP BY CusArea"),
         {begin, after}},
    };
    std::vector<QSqlQuery> prepared;
    for (const Query& q : queries) {
        prepared.emplace_back(db);
        prepared.back().setForwardOnly(true);
        prepared.back().prepare(q.sql);
    }
    for (auto _ : state) {
        int rows = 0;
        for (std::size_t i = 0; i < queries.size(); ++i) {
            for (const QVariant& v : queries[i].values) prepared[i].addBindValue(v);
            prepared[i].exec();
            for (; prepared[i].next(); ++rows) benchmark::DoNotOptimize(prepared[i].value(1));
        }
        if (rows < 6) state.SkipWithError("figures missing");
    }
}

inline void BM_AnlyHotelYear(benchmark::State& state) {
    Fill();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (mdlRpt::AnlyHotelYear(rs, nullptr, QDate(2026, 12, 17)) == mdlRpt::HotelRun::Failed)
            state.SkipWithError("year failed");
        ReadAll(rs, QStringLiteral("SumKFL"));
    }
}

inline void BM_BareYearQuery(benchmark::State& state) {
    Fill();
    QSqlQuery q(Bare());
    q.setForwardOnly(true);
    // The month of the date: its stored text in a file, a moment on a server.
    const QString month = Bare().driverName() == QLatin1String("QSQLITE") ? QStringLiteral("substr(XFDate, 1, 7)")
                                                                          : QStringLiteral("to_char(XFDate, 'YYYY-MM')");
    q.prepare(QStringLiteral("SELECT ") + month + QStringLiteral(", SUM(CASE WHEN IsRoom=1 THEN 1 ELSE 0 END), "
                             "SUM(CASE WHEN IsRoom=1 THEN SumP ELSE 0 END), SUM(CASE WHEN IsRoom=1 THEN Amount ELSE 0 END), "
                             "SUM(SumP) FROM Hotel_XFMX WHERE XFDate >= ? AND XFDate < ? GROUP BY 1"));
    for (auto _ : state) {
        q.addBindValue(QStringLiteral("2025-01-01 00:00:00"));
        q.addBindValue(QStringLiteral("2027-01-01 00:00:00"));
        q.exec();
        int months = 0;
        for (; q.next(); ++months) benchmark::DoNotOptimize(q.value(2));
        if (months == 0) state.SkipWithError("no months");
    }
}

}  // namespace HotelAnalysesBench
