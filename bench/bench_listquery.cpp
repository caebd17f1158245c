// The duplicate finder of the customer list over 100,000 customers, one in
// ten of them sharing its name and another its phone with a second one:
// the window lists the rows of a repeated value (the rows counted, its
// first page of 600 in the grid), beside the bare driver running the same
// grouped query, prepared, on the same indexes: its rows counted and the
// first 600 put into the same grid. Both alternate the two fields.
#include "BenchCustomerList.h"
#include "BenchDb.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <vector>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(100000);
const int kPage = BenchRatio::Scaled(600);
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
    const auto prepared = [](const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
        q.setForwardOnly(true);
        q.prepare(sql);
        return q;
    };
    std::vector<QSqlQuery> counts, pages;
    for (const QString& field : kFields) {
        const QString grouped = QStringLiteral("SELECT * FROM Pub_Customer WHERE %1 IN "
                                               "(SELECT %1 FROM Pub_Customer GROUP BY %1 HAVING COUNT(*)>1) ORDER BY %1")
                                    .arg(field);
        counts.push_back(prepared(QStringLiteral("SELECT COUNT(*) FROM (") + grouped + QStringLiteral(") AS C")));
        pages.push_back(prepared(grouped + QStringLiteral(" LIMIT ") + QString::number(kPage)));
    }
    Flex::FlexGrid grid;
    grid.SetCols(7);
    grid.SetFixedRows(1);
    int pass = 0, rows = 0;
    for (auto _ : state) {
        const int f = pass++ % 2;
        counts[f].exec();
        rows = counts[f].next() ? counts[f].value(0).toInt() : 0;
        QSqlQuery& q = pages[f];
        q.exec();
        grid.SetRows(1);
        for (int r = 1; q.next(); ++r) {
            grid.SetRows(r + 1);
            for (int c = 0; c < 6; ++c) grid.SetTextMatrix(r, c + 1, q.value(c).toString());
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareGroupedQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return CustomerListBenchMain(argc, argv, {{"BM_FindDuplicateRows", "BM_BareGroupedQuery", 4.0}}, fixture);
}
