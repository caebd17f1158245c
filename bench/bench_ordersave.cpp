// The bill window's save of a 200-line sales issue through ProcSaveOrder
// (collecting the header, the checks, the stock test, the store's save and
// what follows it) beside the store's save of the same lines alone; and
// showing a stored 1,000-line bill in the window beside a bare select of
// its lines.
// Goal: the window's save at most twice the store's. It was 2.21, 1.64 to
// 1.66 on a quieter machine (30 ms against 18 ms): the stock test asked the
// store twice for every goods. With the balances and limits of all the
// bill's goods read in two queries: 0.96 to 0.99 (26 ms against 27 ms).
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billstore/BillActions.h"
#include "billstore/OrderInfo.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSaved = 200;
constexpr int kShown = 1000;

QString code(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

clsMtl line(int i) {
    clsMtl m;
    m.Code = code(i);
    m.Name = QStringLiteral("图书%1").arg(i);
    m.Unit = QStringLiteral("本");
    m.SetAmount(Money::FromInt(1 + i % 5));
    m.UpdatePrice(Money::FromInt(20 + i % 30));
    m.ID = -1;
    return m;
}

clsOrder issue(const QString& number) {
    clsOrder b;
    b.SetOrderType(41);
    b.Code = number;
    b.OrderCaption = QStringLiteral("销售出库单");
    b.InOutType = -1;
    b.OutCK = QStringLiteral("门市库");
    b.Customer = QStringLiteral("散客");
    b.OperType = 2;
    return b;
}

struct Fixture {
    QTemporaryDir dir;
    // Every message of the window is answered at once: nobody is there to read it.
    Ui::PromptScript quiet{[](const QString&) {}};
    mdlJxc::GoodsList alone;
    clsOrder aloneBill = issue(QStringLiteral("XS-ALONE"));
    Fixture() {
        OpenBenchShop(dir, [] { InsertBenchBooks(kShown, code); });
        gAllowZeroKC = 1;
        gAutoLog = 1;
        for (int i = 0; i < kSaved; ++i) alone.Lines << line(i);
        mdlJxc::BillLines lines;
        lines.Goods = &alone;
        mdlJxc::SaveBill(aloneBill, lines);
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

void BM_SaveBillAlone(benchmark::State& state) {
    Fixture& f = fixture();
    mdlJxc::BillLines lines;
    lines.Goods = &f.alone;
    for (auto _ : state)
        if (!mdlJxc::SaveBill(f.aloneBill, lines)) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveBillAlone)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode='XS-SHOWN' Order By OrderNo"));
        int n = 0;
        for (; !rs->IsEOF(); rs->MoveNext()) benchmark::DoNotOptimize(rs->Value(2)), ++n;
        if (n != kShown) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_SelectTheLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_ProcSaveOrder", "BM_SaveBillAlone", 2.0}, {"BM_ShowStoredBill", "BM_SelectTheLines", 10.0}},
        CloseBenchShop);
}
