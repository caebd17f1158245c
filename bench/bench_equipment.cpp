// The equipment's month figures over 5,000 units: 重新计算完好利用天数 for a
// month none of them has (CalcEquipTJ) beside the same month, quarter and
// year rows written by bare prepared set statements; and a repair's good
// days ("whdays") with their quarter and year roll-ups for one unit beside
// the six bare statements that do the same work. Each run takes a month no run took before.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "editions/EquipAnalyses.h"
#include "equipment/EquipMonthStats.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// A quarter's (bySeason) or year's rows of the units just given a row of
// the month, set from the sums of their months where they are and inserted
// where missing: the totals, and the month's place of a quarter row (the
// new month's good days, no days while out) or the quarter's place of a
// year row (the quarter's sums). Prepared for one month of the year.
struct PeriodRowsBare {
    QSqlQuery update, insert;
    bool bySeason;
    PeriodRowsBare(const QSqlDatabase& db, bool seasonal, int month) : update(db), insert(db), bySeason(seasonal) {
        const QString table = bySeason ? QStringLiteral("Equip_TJS") : QStringLiteral("Equip_TJY");
        const QString season = QString::number((month + 2) / 3);
        const QString inSeason = QStringLiteral("D.TJSeason = ") + season;
        QString sums = QStringLiteral("(SELECT N.ObjID, SUM(D.ZDDays) AS ZD, SUM(D.WHDays) AS WH, SUM(D.XCGZDays) AS GZ, SUM(D.XCWHDays) AS XW");
        if (!bySeason)
            for (const char* c : {"WHDays", "XCGZDays", "XCWHDays"})
                sums += QStringLiteral(", SUM(CASE WHEN ") + inSeason + QStringLiteral(" THEN D.") + QLatin1String(c) +
                        QStringLiteral(" END) AS Q") + QLatin1String(c);
        sums += QStringLiteral(" FROM Equip_TJD N INNER JOIN Equip_TJD D ON D.ObjID = N.ObjID AND D.TJYear = N.TJYear") +
                (bySeason ? QStringLiteral(" AND ") + inSeason : QString()) + QStringLiteral(" WHERE N.ID > ? AND N.TJYear = ? AND N.TJMonth = ") +
                QString::number(month) + QStringLiteral(" GROUP BY N.ObjID) X");
        const QString place = bySeason ? QString::number((month - 1) % 3 + 1) : season;
        QStringList columns = {QStringLiteral("ZDDays"), QStringLiteral("WHDays"), QStringLiteral("XCGZDays"), QStringLiteral("XCWHDays")};
        for (const char* c : {"WHDays", "XCGZDays", "XCWHDays"}) columns << QLatin1String(c) + place;
        QStringList values = {QStringLiteral("X.ZD"), QStringLiteral("X.WH"), QStringLiteral("X.GZ"), QStringLiteral("X.XW")};
        values += bySeason ? QStringList{QStringLiteral("22"), QStringLiteral("0"), QStringLiteral("0")}
                           : QStringList{QStringLiteral("X.QWHDays"), QStringLiteral("X.QXCGZDays"), QStringLiteral("X.QXCWHDays")};
        QStringList sets;
        for (qsizetype i = 0; i < columns.size(); ++i) sets << columns[i] + QStringLiteral(" = ") + values[i];
        const auto match = [&](const QString& row) {
            return row + QStringLiteral(".ObjID = X.ObjID AND ") + row + QStringLiteral(".TJYear = ?") +
                   (bySeason ? QStringLiteral(" AND ") + row + QStringLiteral(".TJSeason = ") + season : QString());
        };
        update.prepare(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM ") + sums + QStringLiteral(" WHERE ") + match(table));
        insert.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (ID, ObjID, TJYear, ") +
                       (bySeason ? QStringLiteral("TJSeason, TJDate, ") : QString()) + columns.join(QStringLiteral(", ")) +
                       QStringLiteral(") SELECT (SELECT COALESCE(MAX(ID), 0) FROM ") + table +
                       QStringLiteral(") + ROW_NUMBER() OVER (ORDER BY X.ObjID), X.ObjID, ?, ") +
                       (bySeason ? season + QStringLiteral(", ?, ") : QString()) + values.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM ") + sums + QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ") + table +
                       QStringLiteral(" P WHERE ") + match(QStringLiteral("P")) + u')');
    }
    // The rows of the units whose rows of the month are numbered above base
    // (added of them). False when a statement failed.
    bool run(qlonglong base, qlonglong added, const QDate& month) {
        const int year = month.year();
        if (!ExecBound(update, {base, year, year})) return false;
        if (update.numRowsAffected() >= added) return true;
        const QDate quarterStart(year, (month.month() - 1) / 3 * 3 + 1, 1);
        return ExecBound(insert, bySeason ? QVariantList{year, quarterStart.toString(Qt::ISODate), base, year, year}
                                          : QVariantList{year, base, year, year});
    }
};

// The same work bare: the month rows the units lack, then their quarter
// and year rows. Prepared, set-based, one transaction.
void BM_MonthRowsBare(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery greatest(db), months(db);
    greatest.prepare("SELECT COALESCE(MAX(ID), 0) FROM Equip_TJD");
    months.prepare("INSERT INTO Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays, LYDays) "
                   "SELECT ? + E.ID, E.ID, ?, ?, ?, ?, 22, 22, 0 FROM EquipMent E LEFT JOIN Equip_TJD T "
                   "ON T.ObjID = E.ID AND T.TJYear = ? AND T.TJMonth = ? WHERE T.ObjID IS NULL");
    std::vector<std::unique_ptr<PeriodRowsBare>> quarters, years;
    for (int m = 1; m <= 12; ++m) {
        quarters.push_back(std::make_unique<PeriodRowsBare>(db, true, m));
        years.push_back(std::make_unique<PeriodRowsBare>(db, false, m));
    }
    const auto fail = [&](const QSqlQuery& q) { state.SkipWithError(("a bare statement failed: " + q.lastError().text()).toStdString().c_str()); };
    int run = 0;
    for (auto _ : state) {
        const QDate month = monthOf(2050, run++);
        const int season = (month.month() + 2) / 3;
        db.transaction();
        if (!greatest.exec() || !greatest.next()) fail(greatest);
        const qlonglong base = greatest.value(0).toLongLong();
        if (!ExecBound(months, {base, month.year(), month.month(), season, month.toString(Qt::ISODate), month.year(), month.month()}))
            fail(months);
        const qlonglong units = months.numRowsAffected();
        PeriodRowsBare& quarter = *quarters[month.month() - 1];
        PeriodRowsBare& year = *years[month.month() - 1];
        if (!quarter.run(base, units, month)) fail(quarter.update);
        if (!year.run(base, units, month)) fail(year.update);
        db.commit();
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
