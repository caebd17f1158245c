// Enter on a customer's name in the bill header over 10,000 customers in
// 20 groups: the visible groups, the row by name, its contacts and the
// discount on the lines; beside the bare query of the row by name, prepared
// once on the Qt driver. Both sides go round the same 5,000 names.
// Goal: the header at most 4 times the bare query.
#include "BenchRatio.h"
#include "BenchRows.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "platform/db/SqlQuote.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kCustomers = BenchRatio::Scaled(10000);

const int kKeys = BenchRatio::Scaled(5000);

QString customerName(int i) { return QStringLiteral("客户%1").arg(i, 5, 10, QLatin1Char('0')); }

QString lookedUpName(int i) { return customerName(SpreadKey(i, kKeys, kCustomers)); }

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            for (int i = 0; i < kCustomers; ++i)
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_Customer (ID, Code, Name, GroupID, LinkMan, Phone, "
                                                  "CorpAddress, YHAgio) Values (%1, 'C%1', %2, %3, '联系人', '0571', '地址', '0.9')")
                                       .arg(i + 1)
                                       .arg(Sql::Text(customerName(i)))
                                       .arg(i % 20 + 1));
            gDbAdo->CommitTrans();
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_HeaderNameLookup(benchmark::State& state) {
    fixture();
    dlgOrder w;
    w.Init(nullptr, 2, 0, 0, {});
    w.Form_Load();
    ControlItem* customer = w.mCtrlItems ? w.mCtrlItems->GetItem(QStringLiteral("Customer")) : nullptr;
    if (!customer) return state.SkipWithError("no customer field");
    int i = 0;
    for (auto _ : state) {
        customer->SetText(lookedUpName(i++));
        int key = 13;
        w.mCtrlItems_KeyPress(customer, key);
    }
    if (w.mOrder->CustomerCode.isEmpty()) state.SkipWithError("nothing found");
}
BENCHMARK(BM_HeaderNameLookup)->Unit(benchmark::kMicrosecond);

void BM_BareNameQuery(benchmark::State& state) {
    fixture();
    QSqlQuery q(OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM Pub_Customer WHERE Name = ?"));
    int i = 0;
    for (auto _ : state) {
        q.addBindValue(lookedUpName(i++));
        q.exec();
        ReadAllRows(q);
    }
}
BENCHMARK(BM_BareNameQuery)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_HeaderNameLookup", "BM_BareNameQuery", 4.0}}, CloseBenchShop);
}
