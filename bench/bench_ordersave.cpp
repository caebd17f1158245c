// The bill window's save of a 200-line sales issue through ProcSaveOrder
// (collecting the header, the checks, the stock test, the store's save and
// what follows it) beside the bare floor of the same save: the bill's old
// header and lines deleted and the header and its 200 lines written by
// statements prepared once on the Qt driver, in one transaction; and showing
// a stored 1,000-line bill in the window beside a bare prepared select of
// its lines.
// OSTREL_BENCH_ENGINE=pg runs both on the server of OSTREL_PG.
// Goal: the window's save at most twice the bare one.
#include "BenchBill.h"
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billstore/BillActions.h"
#include "billstore/OrderInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSaved = 200;
constexpr int kShown = 1000;

QString code(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

clsMtl line(int i) { return BenchSaleLine(code(i), i, 1 + i % 5); }

clsOrder issue(const QString& number) { return BenchSalesIssue(number, QStringLiteral("门市库"), QStringLiteral("散客")); }

struct Fixture {
    QTemporaryDir dir;
    // Every message of the window is answered at once: nobody is there to read it.
    Ui::PromptScript quiet{[](const QString&) {}};
    Fixture() {
        OpenBenchShop(dir, [] {
            InsertBenchBooks(kShown, code);
            // The window saves only into a warehouse of the set: the blank set has 总仓 alone.
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '门市库', 2)"));
        });
        gAllowZeroKC = 1;
        gAutoLog = 1;
        mdlJxc::BillLines lines;
        mdlJxc::GoodsList big;
        for (int i = 0; i < kShown; ++i) big.Lines << line(i);
        clsOrder shown = issue(QStringLiteral("XS-SHOWN"));
        lines.Goods = &big;
        mdlJxc::SaveBill(shown, lines);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The floor's own connection to the account set, on its engine.
QSqlDatabase bare() {
    return BenchShopOnServer() ? OpenBareServer(QStringLiteral("bare"), gDbAdo->DatabaseName)
                               : OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource);
}

// A stored 200-line issue saved again from the window.
void BM_ProcSaveOrder(benchmark::State& state) {
    fixture();
    dlgOrder w;
    w.Init(nullptr, 41, 0, 0, {});
    w.Form_Load();
    w.mCtrlItems->GetItem(QStringLiteral("Customer"))->SetText(QStringLiteral("散客"));
    w.mCtrlItems->GetItem(QStringLiteral("OutCK"))->SetText(QStringLiteral("门市库"));
    for (int i = 0; i < kSaved; ++i) w.InsertMtl(line(i), true);
    w.CalcOrderMtlPrice();
    if (!w.ProcSaveOrder(false)) state.SkipWithError("first save failed");
    for (auto _ : state)
        if (!w.ProcSaveOrder(false)) state.SkipWithError("save failed");
}
BENCHMARK(BM_ProcSaveOrder)->Unit(benchmark::kMillisecond);

void BM_BareSave(benchmark::State& state) {
    fixture();
    QSqlDatabase db = bare();
    const QString number = QStringLiteral("XS-BARE");
    QSqlQuery dropHeader(db), dropLines(db), header(db), goods(db);
    dropHeader.prepare(QStringLiteral("DELETE FROM JXC_IOCK WHERE Code = ?"));
    dropLines.prepare(QStringLiteral("DELETE FROM JXC_IOCKCJB WHERE BillCode = ?"));
    header.prepare(QStringLiteral("INSERT INTO JXC_IOCK (ID, Code, OrderType, OrderCaption, InOutType, BillDate, "
                                  "OutCK, Customer, BillMan) VALUES (?, ?, 41, '销售出库单', -1, ?, '门市库', '散客', '张三')"));
    goods.prepare(QStringLiteral("INSERT INTO JXC_IOCKCJB (ID, OrderNo, BillCode, CLCode, CLName, Unit, CKName, IOType, "
                                 "Amount, Price, SumP) VALUES (?, ?, ?, ?, ?, '本', '门市库', -1, ?, ?, ?)"));
    constexpr int kFirstId = 1000000;
    for (auto _ : state) {
        db.transaction();
        for (QSqlQuery* drop : {&dropHeader, &dropLines}) {
            drop->addBindValue(number);
            drop->exec();
        }
        header.addBindValue(kFirstId);
        header.addBindValue(number);
        header.addBindValue(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        bool ok = header.exec();
        for (int i = 0; i < kSaved; ++i) {
            const int amount = 1 + i % 5, price = 20 + i % 30;
            for (const QVariant& v : QVariantList{kFirstId + i, i + 1, number, code(i), QStringLiteral("图书%1").arg(i),
                                                  amount, price, amount * price})
                goods.addBindValue(v);
            ok = goods.exec() && ok;
        }
        if (!db.commit() || !ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_BareSave)->Unit(benchmark::kMillisecond);

void BM_ShowStoredBill(benchmark::State& state) {
    fixture();
    dlgOrder w;
    w.Init(nullptr, 41, 0, 0, {});
    w.Form_Load();
    clsOrder shown = issue(QStringLiteral("XS-SHOWN"));
    RecordsetPtr rs;
    mdlJxc::GetOrderInfo(shown, 41, rs);
    for (auto _ : state) {
        w.LoadUIFromOrder(&shown);
        if (w.grdPage->Rows() - w.grdPage->FixedRows() != kShown) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_ShowStoredBill)->Unit(benchmark::kMillisecond);

void BM_SelectTheLines(benchmark::State& state) {
    fixture();
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM JXC_IOCKCJB WHERE BillCode = ? ORDER BY OrderNo"));
    for (auto _ : state) {
        q.addBindValue(QStringLiteral("XS-SHOWN"));
        q.exec();
        int n = 0;
        for (; q.next(); ++n) benchmark::DoNotOptimize(q.value(2));
        if (n != kShown) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_SelectTheLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_ProcSaveOrder", "BM_BareSave", 2.0}, {"BM_ShowStoredBill", "BM_SelectTheLines", 10.0}},
        CloseBenchShop);
}
