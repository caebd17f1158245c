// One scan of a new book into a sales issue that holds 999 lines, beside
// the same scan into one that holds 9: the barcode look-up, the new line,
// its sums, the bill totals and the total row. And a discount given to all
// 1,000 selected lines of a bill, beside one recount of that bill's totals.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "grid/mdlGridEx.h"
#include "order/dlgOrder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBooks = 1000;

QString barcode(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] { InsertBenchBooks(kBooks + 1, barcode); });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A sales issue whose lines are the first lines - 1 books; each iteration
// scans the next book and takes its line off again.
void BM_Scan(benchmark::State& state) {
    fixture();
    const int held = int(state.range(0)) - 1;
    dlgOrder w;
    w.Init(nullptr, 41, 0, 0, {});
    w.Form_Load();
    for (int i = 0; i < held; ++i) {
        w.txtBarCode->setText(barcode(i));
        w.InsertMtlByCode();
    }
    if (w.grdPage->Rows() - w.grdPage->FixedRows() != held) state.SkipWithError("lines missing");
    for (auto _ : state) {
        w.txtBarCode->setText(barcode(kBooks));
        w.InsertMtlByCode();
        state.PauseTiming();
        w.grdPage->SetRows(w.grdPage->Rows() - 1);
        w.grdPage->SetRow(w.grdPage->Rows() - 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Scan)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A sales issue of 1,000 books, every line selected.
struct SelectedBill {
    dlgOrder w;
    SelectedBill() {
        fixture();
        w.Init(nullptr, 41, 0, 0, {});
        w.Form_Load();
        for (int i = 0; i < kBooks; ++i) {
            w.txtBarCode->setText(barcode(i));
            w.InsertMtlByCode();
        }
        w.grdPage->SetRow(w.grdPage->FixedRows());
        w.grdPage->SetRowSel(w.grdPage->Rows() - 1);
    }
};

void BM_DiscountSelected(benchmark::State& state) {
    SelectedBill bill;
    Ui::PromptScript prompts;
    for (auto _ : state) {
        prompts.ThenText(QStringLiteral("0.9"));
        bill.w.ProcBacthEdit(QStringLiteral("Agio"));
    }
}
BENCHMARK(BM_DiscountSelected)->Unit(benchmark::kMicrosecond);

void BM_RecountTotals(benchmark::State& state) {
    SelectedBill bill;
    for (auto _ : state) bill.w.CalcOrderMtlPrice();
}
BENCHMARK(BM_RecountTotals)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_Scan/1000", "BM_Scan/10", 2.0}, {"BM_DiscountSelected", "BM_RecountTotals", 20.0}},
        CloseBenchShop);
}
