// The report window's 重新计算已经执行量 over 1,000 sales orders (one line
// each, ordered 10) with 5,000 deliveries (2 each): every order's executed
// quantity and its fully-executed flag recomputed from its deliveries;
// beside one bare grouped update of the executed quantities from an index
// of the deliveries by their order.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "platform/ui/Prompt.h"
#include "rptwindow/frmReport.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A smoke run keeps the same shape with 50 orders and 250 deliveries.
const int kOrders = BenchRatio::Smoke() ? 50 : 1000;
constexpr int kDeliveriesEach = 5;

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
            QSqlQuery order(db), line(db), delivery(db);
            order.prepare("INSERT INTO JXC_Order (ID, Code, OrderType) VALUES (?, ?, 2)");
            // AmountExec starts at 0 against an ordered 10, and five deliveries of 2 reach exactly
            // 10, so every order ends up fully executed.
            line.prepare("INSERT INTO JXC_OrderCJB (ID, BillCode, CLCode, Amount, AmountExec, EditFlag) "
                         "VALUES (?, ?, 'B1', 10, 0, 0)");
            delivery.prepare("INSERT INTO JXC_IOCKCJB (ID, BillCode, CLCode, Amount, RelBillCode, RelOrderType, IOType, "
                             "EditFlag) VALUES (?, ?, 'B1', 2, ?, 2, 1, 0)");
            // Delivery ids run on across orders: order DD000002 gets deliveries 6 to 10, with the
            // codes XS6 to XS10.
            int id = 0;
            for (int i = 1; i <= kOrders; ++i) {
                const QString code = QStringLiteral("DD%1").arg(i, 6, 10, QLatin1Char('0'));
                order.addBindValue(i);
                order.addBindValue(code);
                order.exec();
                line.addBindValue(i);
                line.addBindValue(code);
                line.exec();
                for (int d = 0; d < kDeliveriesEach; ++d) {
                    delivery.addBindValue(++id);
                    delivery.addBindValue(QStringLiteral("XS%1").arg(id));
                    delivery.addBindValue(code);
                    delivery.exec();
                }
            }
            gDbAdo->CommitTrans();
            // The index leads with the two columns by which the bare update looks up a line's
            // deliveries, and it is built once, after the load.
            gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_rel On JXC_IOCKCJB (RelBillCode, CLCode)"));
        });
    }
};

// Both benchmarks share this data and nothing resets it between passes. That is harmless to the
// result, as the quantities are computed from the deliveries and not added to the old ones.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ReClacAmountExec(benchmark::State& state) {
    fixture();
    // The report is not run again here: the window was never loaded.
    Ui::PromptScript prompts([](const QString&) {});
    frmReport window;
    window.mAnlyType = 310;
    // The orders are read once, outside the timing, and the same recordset is handed to every
    // pass.
    const RecordsetPtr result = gDbAdo->OpenRecordset(QStringLiteral("Select Code As BillCode From JXC_Order"));
    for (auto _ : state) window.ReClacAmountExec(result);
    state.counters["orders"] = kOrders;
    // For 1,000 orders the sum must be 10,000. Small whole numbers are exact in a double, so a
    // plain comparison is enough. This benchmark is registered before the bare one, whose update
    // would also fill the column.
    const double executed = gDbAdo->Scalar(QStringLiteral("Select Sum(AmountExec) From JXC_OrderCJB")).toDouble();
    if (executed != 10.0 * kOrders) state.SkipWithError("the executed quantities are wrong");
}
BENCHMARK(BM_ReClacAmountExec)->Unit(benchmark::kMillisecond);

void BM_BareGroupedUpdate(benchmark::State& state) {
    fixture();
    QSqlQuery update(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    // The subquery runs for each order line, and COALESCE stores 0 rather than NULL for a line
    // without deliveries.
    update.prepare("UPDATE JXC_OrderCJB SET AmountExec = (SELECT COALESCE(SUM(D.Amount), 0) FROM JXC_IOCKCJB D "
                   "WHERE D.RelBillCode = JXC_OrderCJB.BillCode AND D.CLCode = JXC_OrderCJB.CLCode)");
    for (auto _ : state) {
        if (!update.exec()) state.SkipWithError("the grouped update failed");
    }
}
BENCHMARK(BM_BareGroupedUpdate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must stay equal to those of the two functions registered above.
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_ReClacAmountExec", "BM_BareGroupedUpdate", 2.0}},
                                          CloseBenchShop);
}
