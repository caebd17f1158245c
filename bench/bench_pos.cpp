// The till: the 1,000th scan into one sale beside the 10th (the goods
// look-up, the new line, its row and the total row), and paying a sale of
// 200 lines beside the bill save of the same bill alone.
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billstore/BillActions.h"
#include "core/mdlSysSetting.h"
#include "platform/flexgrid/FlexGrid.h"
#include "pos/PosSale.h"
#include "pos/dlgPosMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kBooks = 1000;
constexpr int kSaleLines = 200;

QString barcode(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] { InsertBenchBooks(kBooks + 1, barcode); });
        gDftPriceType = 0;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// A sale of the first lines - 1 books; each iteration scans the next book
// and takes its line off again.
void BM_TillScan(benchmark::State& state) {
    fixture();
    const int held = int(state.range(0)) - 1;
    dlgPosMain till;
    till.Form_Load();
    for (int i = 0; i < held; ++i) {
        till.txtBarCode->setText(barcode(i));
        till.InsertMtlByCode();
    }
    if (till.grdPage->Rows() - till.grdPage->FixedRows() != held) state.SkipWithError("lines missing");
    for (auto _ : state) {
        till.txtBarCode->setText(barcode(kBooks));
        till.InsertMtlByCode();
        state.PauseTiming();
        till.RunCommand(6);  // Delete: the scanned line is the current one
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TillScan)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

Pos::Sale saleOf200() {
    Pos::Sale sale = Pos::Sale::New(QStringLiteral("门市库"));
    for (int i = 0; i < kSaleLines; ++i) sale.ScanCode(barcode(i), QStringLiteral("1"));
    return sale;
}

void BM_PaySale(benchmark::State& state) {
    fixture();
    const Pos::Sale ready = saleOf200();
    for (auto _ : state) {
        state.PauseTiming();
        Pos::Sale sale = ready;
        state.ResumeTiming();
        if (!sale.Store(true)) state.SkipWithError("the sale was not stored");
    }
}
BENCHMARK(BM_PaySale)->Unit(benchmark::kMillisecond);

// The same bill through the bill save alone: header, lines, stock, log.
void BM_SaveBillAlone(benchmark::State& state) {
    fixture();
    const Pos::Sale ready = saleOf200();
    for (auto _ : state) {
        state.PauseTiming();
        clsOrder bill = ready.Header;
        bill.TotalPrice = ready.Total();
        bill.CheckFlag = 1;
        mdlJxc::GoodsList rows;
        rows.Lines = ready.Lines;
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        state.ResumeTiming();
        if (!mdlJxc::SaveBill(bill, lines)) state.SkipWithError("the bill was not stored");
    }
}
BENCHMARK(BM_SaveBillAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_TillScan/1000", "BM_TillScan/10", 2.0}, {"BM_PaySale", "BM_SaveBillAlone", 1.5}},
        CloseBenchShop);
}
