// 应收账龄 of a shop's customers beside its bare floor: one grouped query of
// the summary's movements with the nine columns as CASE sums, prepared on
// the bare driver, its rows written into the same grid. The customers are
// a tenth of OSTREL_SCALE_LINES (100,000 at 1,000,000), each with four
// deliveries over two years, one with a payment term, every fourth an
// opening, every third a return, and a receipt written against the first
// delivery (every other customer one more written against none).
//   OSTREL_SCALE_LINES, OSTREL_SCALE_ENGINE, OSTREL_SCALE_DIR as ScaleSet.h
// The set is made on the first run and kept.
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "analysis/OpenBillAgeing.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const QDate kToday(2026, 12, 31);

QString Customer(int c) { return QStringLiteral("客户%1").arg(c, 6, 10, QLatin1Char('0')); }
QString Day(int n) { return kToday.addDays(-(n % 730)).toString(QStringLiteral("yyyy-MM-dd 10:00:00")); }

void FillAgeing(DbLink& link, int customers) {
    QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName());
    link.BeginTrans();
    {
        ScaleSet::BulkInsert bills(db, QStringLiteral("JXC_IOCK"),
                                   {"ID", "Code", "OrderType", "Customer", "TotalPrice", "RealSFMoney", "SFKTimeLimit", "FlagE",
                                    "CheckFlag", "BillDate"});
        ScaleSet::BulkInsert receipts(db, QStringLiteral("JXC_SFB"),
                                      {"ID", "Code", "OrderType", "Customer", "TotalPrice", "InAccount", "FlagE", "BillDate"});
        ScaleSet::BulkInsert written(db, QStringLiteral("JXC_SFDetail"), {"ID", "BillCode", "RelBillCode", "BCSFMoney"});
        ScaleSet::BulkInsert openings(db, QStringLiteral("Pub_OpenBalance"), {"ID", "Code", "Name", "BeginDate", "Receivable"});
        int bill = 0, receipt = 0;
        for (int c = 0; c < customers; ++c) {
            const QString name = Customer(c);
            QString first;
            for (int k = 0; k < 4; ++k) {
                const QString code = QStringLiteral("XS%1").arg(++bill, 9, 10, QLatin1Char('0'));
                if (k == 0) first = code;
                bills.Add({bill, code, 41, name, 100 + (c + k) % 400, k == 1 ? 50 : 0, k == 2 ? 30 : 0, 0, 1, Day(c * 7 + k * 173)});
            }
            if (c % 3 == 0)
                bills.Add({++bill, QStringLiteral("XT%1").arg(bill, 9, 10, QLatin1Char('0')), 42, name, 20, 0, 0, 0, 1,
                           Day(c * 5)});
            const QString paid = QStringLiteral("SK%1").arg(++receipt, 9, 10, QLatin1Char('0'));
            receipts.Add({receipt, paid, 81, name, 80, QStringLiteral("现金"), 0, Day(c * 3)});
            written.Add({receipt, paid, first, 60});
            if (c % 2 == 0)
                receipts.Add({++receipt, QStringLiteral("SK%1").arg(receipt, 9, 10, QLatin1Char('0')), 81, name, 70,
                              QStringLiteral("现金"), 0, Day(c * 11)});
            if (c % 4 == 0) openings.Add({c + 1, QStringLiteral("QC%1").arg(c), name, QStringLiteral("2024-12-31 00:00:00"), 300});
        }
    }
    link.CommitTrans();
}

struct Fixture {
    int customers = 0;
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        const ScaleSet::Opened set = ScaleSet::FromEnvironment(10000);
        customers = std::max(100, set.size.lines / 10);
        const QString script = QStringLiteral(OSTREL_BENCH_TEMPLATE_SCRIPT);
        ScaleSet::MadeOrExit(ScaleSet::OpenNamed(*gDbAdo, set.engine, QStringLiteral("ostrel_ageing_%1").arg(customers),
                                                 ScaleSet::TemplateMark(script) + QStringLiteral("-ageing-1"), set.folder,
                                                 script, [&](DbLink& l) { FillAgeing(l, customers); }),
                             *gDbAdo);
    }
    QSqlDatabase Bare() const { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The grid of the report: the customer and the nine columns.
Flex::FlexGrid& AgeingGrid() {
    static Flex::FlexGrid grid;
    if (grid.Cols() < 11) {
        grid.SetCols(11);
        grid.SetFixedRows(1);
        grid.SetColKey(1, QStringLiteral("Customer"));
        for (int i = 1; i <= 9; ++i) {
            grid.SetColKey(i + 1, QStringLiteral("Days%1").arg(i));
            grid.SetColDataType(i + 1, 5);
        }
    }
    return grid;
}

void BM_AnlySFB(benchmark::State& state) {
    fixture();
    Flex::FlexGrid& grid = AgeingGrid();
    for (auto _ : state) {
        RecordsetPtr rs;
        if (!mdlRpt::AnlySFB(1, rs, &grid, kToday)) state.SkipWithError("analysis failed");
    }
    state.counters["rows"] = grid.Rows() - 1;
}

// Each customer's movements of the summary, net of what was paid on them,
// summed into the nine columns by the days since each fell due.
void BM_BareAgeing(benchmark::State& state) {
    Fixture& f = fixture();
    const bool pg = gDbAdo->DbType == DbEngine::PostgreSQL;
    const QString days = pg ? QStringLiteral("(DATE '2026-12-31' - CAST(BillDate AS date) - Coalesce(SFKTimeLimit, 0))")
                            : QStringLiteral("(julianday('2026-12-31') - julianday(date(BillDate)) - Coalesce(SFKTimeLimit, 0))");
    const int lastDays[] = {30, 39, 40, 90, 180, 270, 365, 731};
    QStringList columns;
    for (int c = 0; c <= 8; ++c) {
        const QString low = c == 0 ? QString() : days + QStringLiteral(" > ") + QString::number(lastDays[c - 1]);
        const QString high = c == 8 ? QString() : days + QStringLiteral(" <= ") + QString::number(lastDays[c]);
        const QString when = low.isEmpty() ? high : high.isEmpty() ? low : low + QStringLiteral(" AND ") + high;
        columns << QStringLiteral("Sum(CASE WHEN ") + when +
                       QStringLiteral(" THEN Coalesce(TotalPriceIn, 0) - Coalesce(TotalPriceOut, 0) END)");
    }
    QSqlQuery q(f.Bare());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT Customer, ") + columns.join(u',') +
                   QStringLiteral(" FROM v_ysfb WHERE Customer <> '' GROUP BY Customer ORDER BY Customer")))
        state.SkipWithError(qPrintable(q.lastError().text()));
    Flex::FlexGrid& grid = AgeingGrid();
    for (auto _ : state) {
        if (!q.exec()) state.SkipWithError(qPrintable(q.lastError().text()));
        grid.SetRows(1);
        int r = 0;
        while (q.next()) {
            grid.SetRows(++r + 1);
            grid.SetTextMatrix(r, 0, QString::number(r));
            grid.SetTextMatrix(r, 1, q.value(0).toString());
            for (int c = 1; c <= 9; ++c)
                if (!q.value(c).isNull()) grid.SetTextMatrix(r, c + 1, QString::number(q.value(c).toDouble()));
        }
    }
    state.counters["rows"] = grid.Rows() - 1;
}

}  // namespace

BENCHMARK(BM_BareAgeing)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_AnlySFB)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_AnlySFB", "BM_BareAgeing", 2.0}}, [] { gDbAdo.reset(); });
}
