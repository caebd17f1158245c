// The bills tab of the customer list: a customer with 5,000 sales issues
// among ten such customers, loaded into the tab's grid by the window (the
// current record read again, the layout arranged, the statement of the tab,
// the grid, its totals and colours), beside a bare driver query that reads
// the same bills of a customer by code and name into a grid of the same
// columns (prepared, on the index, a different customer each pass).
#include "BenchCustomerList.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCustomers = 10;
const int kBills = BenchRatio::Scaled(5000);

QString code(int customer) { return QStringLiteral("C%1").arg(customer, 4, 10, QLatin1Char('0')); }
QString name(int customer) { return QStringLiteral("客户%1").arg(customer); }

void fillBills() {
    gDbAdo->BeginTrans();
    QSqlQuery customer(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    customer.prepare(QStringLiteral("INSERT INTO Pub_Customer (ID, Code, Name, GroupID) VALUES (?,?,?,1)"));
    QSqlQuery bill(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    bill.prepare(QStringLiteral("INSERT INTO JXC_IOCK (ID, ObjID, Code, CustomerCode, Customer, OrderType, "
                                "BillDate, TotalPrice, YSFMoney, OrderCaption, BillMan) "
                                "VALUES (?,0,?,?,?,41,?,?,?,'销售出库单','Admin')"));
    int id = 0;
    for (int c = 1; c <= kCustomers; ++c) {
        customer.addBindValue(c);
        customer.addBindValue(code(c));
        customer.addBindValue(name(c));
        customer.exec();
        for (int b = 0; b < kBills; ++b) {
            ++id;
            bill.addBindValue(id);
            bill.addBindValue(QStringLiteral("XS%1").arg(id, 8, 10, QLatin1Char('0')));
            bill.addBindValue(code(c));
            bill.addBindValue(name(c));
            bill.addBindValue(QStringLiteral("2026-%1-%2 10:00:00").arg(1 + b % 12, 2, 10, QLatin1Char('0'))
                                  .arg(1 + b % 28, 2, 10, QLatin1Char('0')));
            bill.addBindValue(100 + b % 300);
            bill.addBindValue(b % 100);
            bill.exec();
        }
    }
    gDbAdo->CommitTrans();
}

CustomerListBench& fixture() {
    static CustomerListBench f(fillBills);
    return f;
}

void BM_BillsTab(benchmark::State& state) {
    dlgCustomer& w = *fixture().window;
    int customer = 1;
    for (auto _ : state) {
        w.mlngCurObjID = customer;
        w.LoadProp(0, w.mlngCurObjID, true);
        benchmark::DoNotOptimize(w.grdProp->TextMatrix(1, 1));
        customer = customer % kCustomers + 1;
    }
    state.counters["rows"] = w.grdProp->Rows() - w.grdProp->FixedRows();
}
BENCHMARK(BM_BillsTab)->Unit(benchmark::kMillisecond);

void BM_BareBillsQuery(benchmark::State& state) {
    fixture();
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ID, Code, BillDate, OrderCaption, CustomerCode, Customer, TotalPrice, YSFMoney, "
                             "YTMoney, YUSFK, OrderType, FlagE, CheckFlag, BillMan, Remark FROM JXC_IOCK "
                             "WHERE CustomerCode=? AND Customer=? AND OrderType IN (48, 41, 44) ORDER BY ID"));
    Flex::FlexGrid grid;
    grid.SetCols(16);
    grid.SetFixedRows(1);
    int customer = 1;
    for (auto _ : state) {
        q.bindValue(0, code(customer));
        q.bindValue(1, name(customer));
        q.exec();
        grid.SetRows(1);
        int r = 1;
        while (q.next()) {
            grid.SetRows(r + 1);
            for (int c = 0; c < 15; ++c) grid.SetTextMatrix(r, c + 1, q.value(c).toString());
            ++r;
        }
        customer = customer % kCustomers + 1;
    }
    state.counters["rows"] = grid.Rows() - 1;
}
BENCHMARK(BM_BareBillsQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return CustomerListBenchMain(argc, argv, {{"BM_BillsTab", "BM_BareBillsQuery", 4.0}}, fixture);
}
