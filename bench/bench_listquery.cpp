// The duplicate finder of the customer list over 100,000 customers, one in
// ten of them sharing its name and another its phone with a second one:
// the window lists the rows of a repeated value (the rows counted, its
// first page of 600 in the grid), beside the bare driver running the same
// grouped query, prepared, on the same indexes, reading every row and
// putting the first 600 into the same grid. Both alternate the two fields.
#include "BenchCustomerList.h"
#include "BenchDb.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCustomers = 100000;
constexpr int kPage = 600;
const QString kFields[] = {QStringLiteral("Name"), QStringLiteral("Phone")};

// The rows made by the engine itself from a counter.
void fillCustomers() {
    QSqlQuery fill(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    fill.exec(QStringLiteral("INSERT INTO Pub_Customer (ID, Code, Name, GroupID, Phone, Area) "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
              QString::number(kCustomers) +
              QStringLiteral(") SELECT i, printf('C%06d', i), '客户' || (i % 95000), i % 5 + 1, "
                             "'0571-' || (80000000 + (i + 2500) % 95000), "
                             "CASE WHEN i % 2 = 1 THEN '西湖区' ELSE '滨江区' END FROM n"));
    gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_cus_name On Pub_Customer (Name)"));
    gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_cus_phone On Pub_Customer (Phone)"));
}

CustomerListBench& fixture() {
    static CustomerListBench f(fillCustomers);
    return f;
}

void BM_FindDuplicateRows(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    int pass = 0;
    for (auto _ : state) {
        w.FindDuplicateRows(kFields[pass++ % 2]);
        benchmark::DoNotOptimize(w.grdPage->TextMatrix(1, 1));
    }
    state.counters["rows"] = double(w.mPages.RowCount());
}
BENCHMARK(BM_FindDuplicateRows)->Unit(benchmark::kMillisecond);

void BM_BareGroupedQuery(benchmark::State& state) {
    fixture();
    QSqlQuery byField[2] = {QSqlQuery(QSqlDatabase::database(gDbAdo->QtConnectionName())),
                            QSqlQuery(QSqlDatabase::database(gDbAdo->QtConnectionName()))};
    for (int f = 0; f < 2; ++f) {
        byField[f].setForwardOnly(true);
        byField[f].prepare(QStringLiteral("SELECT * FROM Pub_Customer WHERE %1 IN "
                                          "(SELECT %1 FROM Pub_Customer GROUP BY %1 HAVING COUNT(*)>1) ORDER BY %1")
                               .arg(kFields[f]));
    }
    Flex::FlexGrid grid;
    grid.SetCols(7);
    grid.SetFixedRows(1);
    int pass = 0, rows = 0;
    for (auto _ : state) {
        QSqlQuery& q = byField[pass++ % 2];
        q.exec();
        grid.SetRows(1);
        rows = 0;
        const int fields = q.record().count();
        while (q.next()) {
            ++rows;
            // Every value is read, as the window's recordset reads them; the first page is shown.
            if (rows <= kPage) grid.SetRows(rows + 1);
            for (int c = 0; c < fields; ++c) {
                const QVariant v = q.value(c);
                if (rows <= kPage && c < 6) grid.SetTextMatrix(rows, c + 1, v.toString());
                else benchmark::DoNotOptimize(v);
            }
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareGroupedQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return CustomerListBenchMain(argc, argv, {{"BM_FindDuplicateRows", "BM_BareGroupedQuery", 4.0}}, fixture);
}
