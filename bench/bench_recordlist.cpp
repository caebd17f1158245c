// The customer list window over 100,000 customers in five groups, each
// beside a bare driver floor doing the same work the best simple way
// (prepared, on the template's indexes only, varied keys):
// - the first page of 600 (the rows counted, the page read in the list's
//   order), beside the bare count and first page of the joined rows;
// - a page move, beside a bare page of the joined rows read with a row
//   limit on the indexed id, a different page each pass;
// - a search by a part of the name (counted, its first page shown), beside
//   the bare count and first page with the same pattern, a different part
//   each pass.
// OSTREL_BENCH_ENGINE=pg puts the account set on the server of OSTREL_PG.
#include "BenchCustomerList.h"
#include "BenchDb.h"
#include "core/DbGlobals.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(100000);
constexpr int kPage = 600;
const QString kJoinedRows = QStringLiteral(
    "SELECT G.Code, G.Name, M.ID, M.Code, M.Name, M.Phone, M.Area, M.TotalJE FROM Pub_Customer M "
    "LEFT JOIN Pub_CusGroup G ON G.ID=M.GroupID ");

void fillCustomers() {
    gDbAdo->BeginTrans();
    QSqlQuery ins(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    ins.prepare(QStringLiteral("INSERT INTO Pub_Customer (ID, Code, Name, GroupID, Phone, Area, TotalJE) "
                               "VALUES (?,?,?,?,?,?,?)"));
    for (int i = 1; i <= kCustomers; ++i) {
        ins.addBindValue(i);
        ins.addBindValue(QStringLiteral("C%1").arg(i, 6, 10, QLatin1Char('0')));
        ins.addBindValue(QStringLiteral("客户%1").arg(i));
        ins.addBindValue(i % 5 + 1);
        ins.addBindValue(QStringLiteral("0571-%1").arg(80000000 + i));
        ins.addBindValue(i % 2 ? QStringLiteral("西湖区") : QStringLiteral("滨江区"));
        ins.addBindValue(i % 1000);
        ins.exec();
    }
    gDbAdo->CommitTrans();
}

CustomerListBench& fixture() {
    static CustomerListBench f(fillCustomers);
    return f;
}

QSqlQuery bareQuery(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(sql);
    return q;
}

// The name part of pass i: "客户" and a number of three digits, found in
// about 111 names.
QString namePart(int i) { return QStringLiteral("客户%1").arg(100 + SpreadKey(i, 900, 900)); }

// The rows of the query, read into the grid cell by cell.
void fillGrid(QSqlQuery& q, Flex::FlexGrid& grid) {
    q.exec();
    grid.SetRows(1);
    int r = 1;
    while (q.next()) {
        grid.SetRows(r + 1);
        for (int c = 0; c < 8; ++c) grid.SetTextMatrix(r, c + 1, q.value(c).toString());
        ++r;
    }
}

int counted(QSqlQuery& q) {
    q.exec();
    return q.next() ? q.value(0).toInt() : 0;
}

struct BareGrid {
    Flex::FlexGrid grid;
    BareGrid() {
        grid.SetCols(9);
        grid.SetFixedRows(1);
    }
};

void BM_ListFirstPage(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    for (auto _ : state) {
        w.LoadMainRSToGrid({}, 0);
        benchmark::DoNotOptimize(w.grdPage->TextMatrix(1, 1));
    }
    state.counters["rows"] = w.grdPage->Rows() - w.grdPage->FixedRows();
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond);

void BM_BareFirstPage(benchmark::State& state) {
    fixture();
    QSqlQuery count = bareQuery(QStringLiteral("SELECT COUNT(*) FROM Pub_Customer"));
    QSqlQuery page = bareQuery(kJoinedRows + QStringLiteral("ORDER BY M.ID LIMIT 600"));
    BareGrid bare;
    for (auto _ : state) {
        benchmark::DoNotOptimize(counted(count));
        fillGrid(page, bare.grid);
    }
    state.counters["rows"] = bare.grid.Rows() - 1;
}
BENCHMARK(BM_BareFirstPage)->Unit(benchmark::kMillisecond);

void BM_ListPageMove(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    w.LoadMainRSToGrid({}, 0);
    for (auto _ : state) {
        w.tbrPage_ButtonClick(w.mlngPageNo == w.mlngPageCount ? QStringLiteral("First") : QStringLiteral("Next"));
        benchmark::DoNotOptimize(w.grdPage->TextMatrix(1, 1));
    }
    state.counters["rows"] = w.grdPage->Rows() - w.grdPage->FixedRows();
}
BENCHMARK(BM_ListPageMove)->Unit(benchmark::kMillisecond);

void BM_BareRowLimitPage(benchmark::State& state) {
    fixture();
    QSqlQuery q = bareQuery(kJoinedRows + QStringLiteral("WHERE M.ID > ? ORDER BY M.ID LIMIT 600"));
    BareGrid bare;
    int page = 0;
    for (auto _ : state) {
        q.bindValue(0, page * kPage);
        fillGrid(q, bare.grid);
        page = (page + 37) % (kCustomers / kPage);
    }
    state.counters["rows"] = bare.grid.Rows() - 1;
}
BENCHMARK(BM_BareRowLimitPage)->Unit(benchmark::kMillisecond);

void BM_ListNameSearch(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    int i = 0;
    for (auto _ : state) {
        w.LoadMainRSToGrid(ListStatement::Condition(QStringLiteral("Name like ") + Sql::LikeText(namePart(i++))), 0);
        benchmark::DoNotOptimize(w.grdPage->TextMatrix(1, 1));
    }
    state.counters["rows"] = w.grdPage->Rows() - w.grdPage->FixedRows();
}
BENCHMARK(BM_ListNameSearch)->Unit(benchmark::kMillisecond);

void BM_BareNameSearch(benchmark::State& state) {
    fixture();
    QSqlQuery count = bareQuery(QStringLiteral("SELECT COUNT(*) FROM Pub_Customer WHERE Name LIKE ?"));
    QSqlQuery page = bareQuery(kJoinedRows + QStringLiteral("WHERE M.Name LIKE ? ORDER BY M.ID LIMIT 600"));
    BareGrid bare;
    int i = 0;
    for (auto _ : state) {
        const QString pattern = u'%' + namePart(i++) + u'%';
        count.bindValue(0, pattern);
        page.bindValue(0, pattern);
        benchmark::DoNotOptimize(counted(count));
        fillGrid(page, bare.grid);
    }
    state.counters["rows"] = bare.grid.Rows() - 1;
}
BENCHMARK(BM_BareNameSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return CustomerListBenchMain(argc, argv,
                                 {{"BM_ListFirstPage", "BM_BareFirstPage", 5.0},
                                  {"BM_ListPageMove", "BM_BareRowLimitPage", 4.0},
                                  {"BM_ListNameSearch", "BM_BareNameSearch", 1.5}},
                                 fixture);
}
