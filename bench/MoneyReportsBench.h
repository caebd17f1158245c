#pragma once
// The receivables and the purchase and sales balance through the analyses
// as the report window runs them, and their bare floors on the Qt driver:
// the same lines summed by one prepared grouped INSERT ... SELECT into the
// same work table, which is emptied before (in the same transaction) and
// read back after.
#include "BenchRows.h"
#include "analysis/MoneyAnalyses.h"
#include "analysis/PriceAnalyses.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace MoneyReportsBench {

// The period of the runs: the second half of 2026.
inline const QString kStart = QStringLiteral("2026-07-01");
inline const QString kEnd = QStringLiteral("2026-12-31");
inline const QString kAfterEnd = QStringLiteral("2027-01-01");

inline void BareRun(benchmark::State& state, QSqlDatabase db, const QString& table, const QString& insert,
                    const QString& order) {
    QSqlQuery del(db), ins(db), read(db);
    const bool sqlite = db.driverName() == QLatin1String("QSQLITE");
    if (sqlite) {
        // The page cache and the mapping the program's connection takes.
        del.exec(QStringLiteral("PRAGMA cache_size = -262144"));
        del.exec(QStringLiteral("PRAGMA mmap_size = 2147483648"));
    }
    // A server keeps deleted rows until a vacuum and every later read steps
    // over them: there the table is truncated, as the analysis does (by a
    // statement of its own: a server prepares no TRUNCATE).
    const QString empty = (sqlite ? QStringLiteral("DELETE FROM ") : QStringLiteral("TRUNCATE ")) + table;
    if (sqlite) del.prepare(empty);
    if (!ins.prepare(insert)) state.SkipWithError(qPrintable(ins.lastError().text()));
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") + order);
    for (auto _ : state) {
        // One transaction, as the analysis writes: no flush between the two.
        db.transaction();
        if (!(sqlite ? del.exec() : del.exec(empty))) state.SkipWithError(qPrintable(del.lastError().text()));
        if (!ins.exec()) state.SkipWithError(qPrintable(ins.lastError().text()));
        db.commit();
        read.exec();
        state.counters["rows"] = ReadAllRows(read);
    }
}

// Each customer's deliveries less his receipts, to the end and within the period.
inline void BareReceivables(benchmark::State& state, QSqlDatabase db) {
    BareRun(state, db, QStringLiteral("Anly_YSF"),
            QStringLiteral("INSERT INTO Anly_YSF (Customer, QMMoney, BQMoney, BQSFMoney, QCMoney) "
                           "SELECT Customer, Sum(I - O), Sum(CASE WHEN BillDate >= '%1' THEN I ELSE 0 END), "
                           "Sum(CASE WHEN BillDate >= '%1' THEN O ELSE 0 END), 0 FROM ("
                           "SELECT Customer, BillDate, TotalPrice AS I, 0 AS O FROM JXC_IOCK WHERE OrderType = 41 "
                           "AND Customer <> '' AND BillDate < '%2' UNION ALL SELECT Customer, BillDate, 0, TotalPrice "
                           "FROM JXC_SFB WHERE OrderType = 81 AND Customer <> '' AND BillDate < '%2') M GROUP BY Customer")
                .arg(kStart, kAfterEnd),
            QStringLiteral("Customer"));
}

// Each title's purchases and sales of the period in one pass over the lines.
inline void BareBalance(benchmark::State& state, QSqlDatabase db) {
    BareRun(state, db, QStringLiteral("Anly_CKCJB"),
            QStringLiteral("INSERT INTO Anly_CKCJB (CLCode, Unit, CLName, XHType, QCAmount, QCSumPrice, QMAmount, QMSumPrice) "
                           "SELECT L.CLCode, L.Unit, L.CLName, L.XHType, "
                           "Sum(CASE WHEN H.OrderType < 40 THEN L.Amount*L.IOType ELSE 0 END), "
                           "Sum(CASE WHEN H.OrderType < 40 THEN L.Amount*L.CostPrice*L.IOType ELSE 0 END), "
                           "Abs(Sum(CASE WHEN H.OrderType > 40 THEN L.Amount*L.IOType ELSE 0 END)), "
                           "Abs(Sum(CASE WHEN H.OrderType > 40 THEN L.Amount*L.Price*L.IOType ELSE 0 END)) "
                           "FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON H.Code = L.BillCode "
                           "WHERE L.EditFlag > -1 AND H.OrderType IN (31,33,35,36,41,42,43,44) AND H.BillDate >= '%1' "
                           "AND H.BillDate < '%2' GROUP BY L.CLCode, L.Unit, L.CLName, L.XHType")
                .arg(kStart, kAfterEnd),
            QStringLiteral("CLCode, Unit, CLName, XHType"));
}

inline void AnlyYSF(benchmark::State& state) {
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyYSF(1, rs, nullptr, kStart, kEnd, {})) state.SkipWithError("analysis failed");
        else state.counters["rows"] = rs->RecordCount();
    }
}

inline void AnlyIOStockBalance(benchmark::State& state) {
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyIOStockBalance(rs, nullptr, kStart, kEnd, false, true, QStringLiteral("CLCode,Unit,CLName,XHType ")))
            state.SkipWithError("analysis failed");
        else
            state.counters["rows"] = rs->RecordCount();
    }
}

}  // namespace MoneyReportsBench
