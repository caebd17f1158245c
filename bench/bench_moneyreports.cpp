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
#include "MoneyReportsBench.h"
#include "core/DbGlobals.h"
#include "users/UserGlobals.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(20000);
const int kTitles = BenchRatio::Scaled(50000);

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

void BM_AnlyYSF(benchmark::State& state) {
    fixture();
    MoneyReportsBench::AnlyYSF(state);
}
void BM_BareReceivables(benchmark::State& state) {
    MoneyReportsBench::BareReceivables(state, OpenBareFile("bare", fixture().path));
}
void BM_AnlyIOStockBalance(benchmark::State& state) {
    fixture();
    MoneyReportsBench::AnlyIOStockBalance(state);
}
void BM_BareBalance(benchmark::State& state) {
    MoneyReportsBench::BareBalance(state, OpenBareFile("bare", fixture().path));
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
