// Stock balances of 10,000 goods in 5 warehouses over 1,000,000 stock lines
// of the account-set template, through the stock view v_cjkc as the stock
// procedures read it (DbLink), beside the bare GROUP BY of the same lines
// (those the view keeps) prepared on the Qt driver. Both read the set as
// the template ships it, on its own indexes and without statistics, as the
// program leaves a set.
// Goal: the view at most 1.2 times the bare query.
#include "BenchDb.h"
#include "BenchRatio.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kGoods = BenchRatio::Scaled(10000);
constexpr int kWarehouses = 5;
const int kLines = BenchRatio::Scaled(1000000);
constexpr int kLinesPerBill = 100;

QString GoodsCode(int i) { return QStringLiteral("978702%1").arg(i, 7, 10, QLatin1Char('0')); }
QString Warehouse(int i) { return QStringLiteral("仓库%1").arg(i); }

struct Fixture {
    QTemporaryDir dir;
    QString path;
    Fixture() {
        path = dir.filePath("stock.sys");
        DbLink link;
        CreateBenchDataFromFile(link, path, QStringLiteral(OSTREL_BENCH_TEMPLATE_SCRIPT));
        link.BeginTrans();
        QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName());
        QSqlQuery bill(db), line(db);
        bill.prepare("INSERT INTO JXC_IOCK (ID, Code, OrderType, BillDate) VALUES (?, ?, ?, ?)");
        line.prepare("INSERT INTO JXC_IOCKCJB (ID, BillCode, CLCode, CKName, IOType, Amount) VALUES (?, ?, ?, ?, ?, ?)");
        for (int b = 0; b < kLines / kLinesPerBill; ++b) {
            const QString code = QStringLiteral("B%1").arg(b, 6, 10, QLatin1Char('0'));
            const bool receipt = b % 3 == 0;
            bill.addBindValue(b + 1);
            bill.addBindValue(code);
            bill.addBindValue(receipt ? 31 : 41);
            bill.addBindValue(QStringLiteral("2026-12-01 10:00:00"));
            bill.exec();
            for (int i = 0; i < kLinesPerBill; ++i) {
                const int n = b * kLinesPerBill + i;
                line.addBindValue(n + 1);
                line.addBindValue(code);
                line.addBindValue(GoodsCode((n * 7919) % kGoods));
                line.addBindValue(Warehouse(n / kGoods % kWarehouses));
                line.addBindValue(receipt ? 1 : -1);
                line.addBindValue(1 + n % 9);
                line.exec();
            }
        }
        link.CommitTrans();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void openBare() { OpenBareFile("bare", fixture().path); }

void BM_BareBalances(benchmark::State& state) {
    openBare();
    QSqlQuery q(QSqlDatabase::database("bare"));
    q.setForwardOnly(true);
    q.prepare("SELECT CKName, CLCode, Sum(Amount*IOType) FROM JXC_IOCKCJB WHERE EditFlag > -1 GROUP BY CKName, CLCode");
    for (auto _ : state) {
        q.exec();
        double sum = 0;
        int rows = 0;
        while (q.next()) {
            sum += q.value(2).toDouble();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
        state.counters["pairs"] = rows;
    }
}

void BM_ViewBalances(benchmark::State& state) {
    DbLink link;
    OpenBenchFile(link, fixture().path);
    for (auto _ : state) {
        RecordsetPtr rs = link.OpenRecordset(
            "Select CKName, CLCode, Sum(Amount*IOType) As SumAmount From v_cjkc Group By CKName, CLCode");
        double sum = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) sum += rs->Value(2).toDouble();
        benchmark::DoNotOptimize(sum);
        state.counters["pairs"] = rs->RecordCount();
    }
}

}  // namespace

BENCHMARK(BM_BareBalances)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_ViewBalances)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_ViewBalances", "BM_BareBalances", 1.2}});
}
