// The customer list window over 100,000 customers in five groups: its load
// of the first page of 600 (the whole result is read once, the page cut
// from it) and a page move, beside a bare driver query that reads the same
// joined rows a page at a time with a row limit (prepared, on the indexed
// id, a different page each pass). The window reads the whole result once so
// that its page moves query nothing: the first page pays for every row.
#include "BenchCustomerList.h"
#include "BenchDb.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(100000);
const int kPage = BenchRatio::Scaled(600);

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

void BM_ListFirstPage(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    for (auto _ : state) {
        w.LoadMainRSToGrid({}, 0);
        benchmark::DoNotOptimize(w.grdPage->TextMatrix(1, 1));
    }
    state.counters["rows"] = w.grdPage->Rows() - w.grdPage->FixedRows();
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond);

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

// One page of the joined rows, read into the same grid cell by cell.
void barePage(QSqlQuery& q, Flex::FlexGrid& grid, int page) {
    q.bindValue(0, page * kPage);
    q.exec();
    grid.SetRows(1);
    int r = 1;
    while (q.next()) {
        grid.SetRows(r + 1);
        for (int c = 0; c < 8; ++c) grid.SetTextMatrix(r, c + 1, q.value(c).toString());
        ++r;
    }
}

void BM_BareRowLimitPage(benchmark::State& state) {
    fixture();
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT G.Code, G.Name, M.ID, M.Code, M.Name, M.Phone, M.Area, M.TotalJE FROM Pub_Customer M "
                             "LEFT JOIN Pub_CusGroup G ON G.ID=M.GroupID WHERE M.ID > ? ORDER BY M.ID LIMIT 600"));
    Flex::FlexGrid grid;
    grid.SetCols(9);
    grid.SetFixedRows(1);
    int page = 0;
    for (auto _ : state) {
        barePage(q, grid, page);
        page = (page + 37) % (kCustomers / kPage);
    }
    state.counters["rows"] = grid.Rows() - 1;
}
BENCHMARK(BM_BareRowLimitPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return CustomerListBenchMain(argc, argv,
                                 {{"BM_ListFirstPage", "BM_BareRowLimitPage", 1000.0},
                                  {"BM_ListPageMove", "BM_BareRowLimitPage", 4.0}},
                                 fixture);
}
