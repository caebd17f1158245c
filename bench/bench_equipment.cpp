// The equipment's month figures over 5,000 units: 重新计算完好利用天数 for a
// month none of them has (CalcEquipTJ) beside one bare insert-select of
// their month rows; and a repair's good days ("whdays") with their quarter
// and year roll-ups for one unit beside the six bare statements that do the
// same work. Each run takes a month no run took before.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "editions/EquipAnalyses.h"
#include "equipment/EquipMonthStats.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kUnits = BenchRatio::Scaled(5000);
constexpr int kRepairedUnit = 7;

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShopFilled(dir, [](const QSqlDatabase& db) {
            QSqlQuery unit(db), repair(db);
            unit.prepare("INSERT INTO EquipMent (ID, GroupID, Code, Name, UseDepartment) VALUES (?, ?, ?, ?, '门市部')");
            for (int i = 1; i <= kUnits; ++i)
                ExecBound(unit, {i, 1 + i % 5, QStringLiteral("SB%1").arg(i, 5, 10, QChar(u'0')), QStringLiteral("设备%1").arg(i)});
            // The repaired unit: three days in the workshop in the middle of every month.
            repair.prepare("INSERT INTO Equip_WX (ID, ObjID, Code, WXType, WXDate, WXEndDate) VALUES (?, ?, ?, '维修', ?, ?)");
            for (int m = 0; m < 240; ++m) {
                const QDate first = QDate(2030, 1, 1).addMonths(m);
                ExecBound(repair, {m + 1, kRepairedUnit, QStringLiteral("WX%1").arg(m + 1),
                                   first.addDays(10).toString(Qt::ISODate), first.addDays(12).toString(Qt::ISODate)});
            }
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The run's month, one no run took before: from January 2030 on for the
// month run, from January 2050 on for its bare floor (so both add rows).
QDate monthOf(int base, int run) { return QDate(base, 1, 1).addMonths(run); }

void BM_CalcEquipTJ(benchmark::State& state) {
    fixture();
    int run = 0;
    for (auto _ : state) {
        const QDate month = monthOf(2030, run++);
        if (!Editions::CalcEquipTJ(month.year(), month.month(), {})) state.SkipWithError("the month run failed");
    }
}
// The server does most of the work: the runs are counted by the wall clock,
// else the few milliseconds of the program's own time ask for thousands.
BENCHMARK(BM_CalcEquipTJ)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds)->UseRealTime();

void BM_MonthRowsBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays, LYDays) "
                   "SELECT ? + E.ID, E.ID, ?, ?, ?, ?, 22, 22, 0 FROM EquipMent E LEFT JOIN Equip_TJD T "
                   "ON T.ObjID = E.ID AND T.TJYear = ? AND T.TJMonth = ? WHERE T.ObjID IS NULL");
    int run = 0;
    for (auto _ : state) {
        const QDate month = monthOf(2050, run);
        db.transaction();
        if (!ExecBound(insert, {10000000 + run * kUnits, month.year(), month.month(), (month.month() + 2) / 3,
                                month.toString(Qt::ISODate), month.year(), month.month()}))
            state.SkipWithError("the bare insert failed");
        db.commit();
        ++run;
    }
}
BENCHMARK(BM_MonthRowsBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds)->UseRealTime();

void BM_RepairWhDays(benchmark::State& state) {
    fixture();
    int run = 0;
    for (auto _ : state) {
        const QDate month = monthOf(2030, run++ % 240);
        if (!mdlRpt::CalcEquipTJByMonth(QStringLiteral("whdays"), kRepairedUnit, month.year(), month.month(), 0))
            state.SkipWithError("the good days were not computed");
    }
}
BENCHMARK(BM_RepairWhDays)->Unit(benchmark::kMicrosecond);

// The same work bare: the month's repairs read, the month row written, its
// derived columns, and the quarter's and the year's sums of its months.
void BM_RepairWhDaysBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery repairs(db), monthRow(db), setDays(db), derived(db), quarter(db), year(db);
    repairs.prepare("SELECT WXDate, WXEndDate FROM Equip_WX WHERE WXType <> '保养' AND ObjID = ? AND WXEndDate >= ? AND WXDate <= ?");
    monthRow.prepare("SELECT ID FROM Equip_TJD WHERE ObjID = ? AND TJYear = ? AND TJMonth = ?");
    setDays.prepare("UPDATE Equip_TJD SET WHDays = ?, XCGZDays = 0 WHERE ID = ?");
    derived.prepare("UPDATE Equip_TJD SET XCWHDays = CKDays - XCGZDays WHERE ID = ?");
    quarter.prepare("UPDATE Equip_TJS SET WHDays = (SELECT SUM(WHDays) FROM Equip_TJD WHERE ObjID = ? AND TJYear = ? AND TJSeason = ?) "
                    "WHERE ObjID = ? AND TJYear = ? AND TJSeason = ?");
    year.prepare("UPDATE Equip_TJY SET WHDays = (SELECT SUM(WHDays) FROM Equip_TJD WHERE ObjID = ? AND TJYear = ?) "
                 "WHERE ObjID = ? AND TJYear = ?");
    const auto exec = [&](QSqlQuery& q, const QVariantList& values) {
        if (!ExecBound(q, values)) state.SkipWithError("a bare statement failed");
    };
    int run = 0;
    for (auto _ : state) {
        const QDate month = monthOf(2030, run++ % 240);
        const int season = (month.month() + 2) / 3;
        db.transaction();
        exec(repairs, {kRepairedUnit, month.toString(Qt::ISODate), month.addMonths(1).addDays(-1).toString(Qt::ISODate)});
        int days = 0;
        while (repairs.next())
            days += int(QDate::fromString(repairs.value(0).toString(), Qt::ISODate).daysTo(
                            QDate::fromString(repairs.value(1).toString(), Qt::ISODate))) + 1;
        exec(monthRow, {kRepairedUnit, month.year(), month.month()});
        const QVariant id = monthRow.next() ? monthRow.value(0) : QVariant(0);
        exec(setDays, {std::max(0, 22 - days), id});
        exec(derived, {id});
        exec(quarter, {kRepairedUnit, month.year(), season, kRepairedUnit, month.year(), season});
        exec(year, {kRepairedUnit, month.year(), kRepairedUnit, month.year()});
        db.commit();
    }
}
BENCHMARK(BM_RepairWhDaysBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_CalcEquipTJ", "BM_MonthRowsBare", 3.0}, {"BM_RepairWhDays", "BM_RepairWhDaysBare", 2.0}},
                                          CloseBenchShop);
}
