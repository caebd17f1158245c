// The receivables of 20,000 customers (five deliveries and two receipts
// each) and the purchase and sales balance of 50,000 titles (two receipts
// and three sales lines each) through the analyses as the report window
// runs them (work table emptied, filled, read back), beside the bare floor
// on the Qt driver: the same rows summed by one prepared grouped INSERT ...
// SELECT into the same table and read back. On the account-set template as
// the build ships it, its own indexes, no statistics.
// Goal: each analysis at most 2 times its floor.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "analysis/MoneyAnalyses.h"
#include "analysis/PriceAnalyses.h"
#include "core/DbGlobals.h"
#include "users/UserGlobals.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(20000);
const int kTitles = BenchRatio::Scaled(50000);
const QString kStart = QStringLiteral("2026-07-01");
const QString kEnd = QStringLiteral("2026-12-31");

QString Day(int n) { return QDate(2026, 1, 1).addDays(n % 360).toString(QStringLiteral("yyyy-MM-dd 10:00:00")); }

struct Fixture {
    QTemporaryDir dir;
    QString path;
    Fixture() {
        path = dir.filePath("money.sys");
        gDbAdo = std::make_unique<DbLink>();
        CreateBenchDataFromFile(*gDbAdo, path, QStringLiteral(OSTREL_BENCH_TEMPLATE_SCRIPT));
        gUserID = 1;
        gDbAdo->BeginTrans();
        QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
        QSqlQuery bill(db), receipt(db), line(db);
        bill.prepare("INSERT INTO JXC_IOCK (ID, Code, OrderType, BillDate, Customer, Vender, TotalPrice) VALUES (?, ?, ?, ?, ?, ?, ?)");
        receipt.prepare("INSERT INTO JXC_SFB (ID, Code, OrderType, BillDate, Customer, TotalPrice, InAccount) VALUES (?, ?, 81, ?, ?, ?, '现金')");
        line.prepare("INSERT INTO JXC_IOCKCJB (ID, BillCode, CLCode, CLName, Unit, XHType, IOType, Amount, Price, CostPrice, EditFlag) "
                     "VALUES (?, ?, ?, '书', '本', '', ?, ?, ?, ?, 0)");
        int id = 0;
        const auto addBill = [&](int orderType, int n, const QString& customer, const QString& vender, double total) {
            const QString code = QStringLiteral("B%1").arg(++id, 8, 10, QLatin1Char('0'));
            for (const QVariant& v : QVariantList{id, code, orderType, Day(n), customer, vender, total}) bill.addBindValue(v);
            bill.exec();
            return code;
        };
        for (int c = 0; c < kCustomers; ++c) {
            const QString customer = QStringLiteral("客户%1").arg(c, 6, 10, QLatin1Char('0'));
            for (int k = 0; k < 5; ++k) addBill(41, c * 7 + k * 71, customer, {}, 100 + k);
            for (int k = 0; k < 2; ++k) {
                for (const QVariant& v : QVariantList{c * 2 + k + 1, QStringLiteral("S%1").arg(c * 2 + k), Day(c * 3 + k * 97),
                                                      customer, 150})
                    receipt.addBindValue(v);
                receipt.exec();
            }
        }
        // One bill per line: the balance reads the bill's type and date for each.
        int lineId = 0;
        for (int t = 0; t < kTitles; ++t) {
            const QString title = QStringLiteral("978%1").arg(t, 10, 10, QLatin1Char('0'));
            for (int k = 0; k < 5; ++k) {
                const bool bought = k < 2;
                const QString code = addBill(bought ? 31 : 41, t + k * 53, {}, {}, 0);
                for (const QVariant& v : QVariantList{++lineId, code, title, bought ? 1 : -1, 1 + k, 20 + t % 7, 12})
                    line.addBindValue(v);
                line.exec();
            }
        }
        gDbAdo->CommitTrans();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Empties the table, runs the statement and reads the table back.
void BareRun(benchmark::State& state, const QString& table, const QString& insert, const QString& order) {
    QSqlDatabase db = OpenBareFile("bare", fixture().path);
    QSqlQuery del(db), ins(db), read(db);
    del.prepare(QStringLiteral("DELETE FROM ") + table);
    if (!ins.prepare(insert)) state.SkipWithError(qPrintable(ins.lastError().text()));
    read.setForwardOnly(true);
    read.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY ") + order);
    for (auto _ : state) {
        del.exec();
        if (!ins.exec()) state.SkipWithError(qPrintable(ins.lastError().text()));
        read.exec();
        int rows = 0;
        const int columns = read.record().count();
        while (read.next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(read.value(c));
            ++rows;
        }
        state.counters["rows"] = rows;
    }
}

void BM_AnlyYSF(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyYSF(1, rs, nullptr, kStart, kEnd, {})) state.SkipWithError("analysis failed");
        else state.counters["rows"] = rs->RecordCount();
    }
}

void BM_BareReceivables(benchmark::State& state) {
    BareRun(state, QStringLiteral("Anly_YSF"),
            QStringLiteral("INSERT INTO Anly_YSF (Customer, QMMoney, BQMoney, BQSFMoney, QCMoney) "
                           "SELECT Customer, Sum(I - O), Sum(CASE WHEN BillDate >= '%1' THEN I ELSE 0 END), "
                           "Sum(CASE WHEN BillDate >= '%1' THEN O ELSE 0 END), 0 FROM ("
                           "SELECT Customer, BillDate, TotalPrice AS I, 0 AS O FROM JXC_IOCK WHERE OrderType = 41 "
                           "UNION ALL SELECT Customer, BillDate, 0, TotalPrice FROM JXC_SFB WHERE OrderType = 81) M "
                           "WHERE Customer <> '' AND BillDate < '2027-01-01' GROUP BY Customer")
                .arg(kStart),
            QStringLiteral("Customer"));
}

void BM_AnlyIOStockBalance(benchmark::State& state) {
    fixture();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlyIOStockBalance(rs, nullptr, kStart, kEnd, false, true, QStringLiteral("CLCode,Unit,CLName,XHType ")))
            state.SkipWithError("analysis failed");
        else
            state.counters["rows"] = rs->RecordCount();
    }
}

void BM_BareBalance(benchmark::State& state) {
    BareRun(state, QStringLiteral("Anly_CKCJB"),
            QStringLiteral("INSERT INTO Anly_CKCJB (CLCode, Unit, CLName, XHType, QCAmount, QCSumPrice, QMAmount, QMSumPrice) "
                           "SELECT L.CLCode, L.Unit, L.CLName, L.XHType, "
                           "Sum(CASE WHEN H.OrderType = 31 THEN L.Amount*L.IOType ELSE 0 END), "
                           "Sum(CASE WHEN H.OrderType = 31 THEN L.Amount*L.CostPrice*L.IOType ELSE 0 END), "
                           "Abs(Sum(CASE WHEN H.OrderType = 41 THEN L.Amount*L.IOType ELSE 0 END)), "
                           "Abs(Sum(CASE WHEN H.OrderType = 41 THEN L.Amount*L.Price*L.IOType ELSE 0 END)) "
                           "FROM JXC_IOCKCJB L JOIN JXC_IOCK H ON H.Code = L.BillCode "
                           "WHERE L.EditFlag > -1 AND H.OrderType IN (31, 41) AND H.BillDate >= '%1' "
                           "AND H.BillDate < '2027-01-01' GROUP BY L.CLCode, L.Unit, L.CLName, L.XHType")
                .arg(kStart),
            QStringLiteral("CLCode, Unit, CLName, XHType"));
}

}  // namespace

BENCHMARK(BM_BareReceivables)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_AnlyYSF)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareBalance)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_AnlyIOStockBalance)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv,
                            {{"BM_AnlyYSF", "BM_BareReceivables", 2.0}, {"BM_AnlyIOStockBalance", "BM_BareBalance", 2.0}},
                            [] { gDbAdo.reset(); });
}
