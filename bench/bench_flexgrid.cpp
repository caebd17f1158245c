// Filling the grid as the loaders do: 100,000 rows of 10 columns with
// drawing off, then laying it out and drawing the first screen.
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void FillGrid(Flex::FlexGrid& g, int rows) {
    g.SetRedraw(false);
    g.SetCols(11);
    g.SetFixedCols(1);
    g.SetRows(1 + rows);
    g.SetFixedRows(1);
    for (int r = 1; r <= rows; ++r) {
        g.SetTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= 10; ++c)
            g.SetTextMatrix(r, c, QString::number(r * 10 + c));
    }
    g.SetRedraw(true);
}

void BM_Fill100kRows(benchmark::State& state) {
    for (auto _ : state) {
        Flex::FlexGrid g;
        g.resize(800, 600);
        FillGrid(g, int(state.range(0)));
        benchmark::DoNotOptimize(g.BottomRow());
    }
}
BENCHMARK(BM_Fill100kRows)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AddItem100kRows(benchmark::State& state) {
    for (auto _ : state) {
        Flex::FlexGrid g;
        g.SetRedraw(false);
        g.SetCols(11);
        g.SetRows(1);
        for (int r = 0; r < state.range(0); ++r)
            g.AddItem(QStringLiteral("\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10"));
        g.SetRedraw(true);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_AddItem100kRows)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ScrollAndPaint(benchmark::State& state) {
    Flex::FlexGrid g;
    g.resize(800, 600);
    FillGrid(g, 100000);
    int top = 1;
    for (auto _ : state) {
        top = (top + 997) % 99000 + 1;
        g.SetTopRow(top);
        benchmark::DoNotOptimize(g.viewport()->grab());
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_SortNumbers(benchmark::State& state) {
    Flex::FlexGrid g;
    FillGrid(g, 100000);
    g.SetColDataType(3, Flex::DtLong);
    bool ascending = false;
    for (auto _ : state) {
        g.Sort(3, ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_SortNumbers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
