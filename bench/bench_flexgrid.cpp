// Filling the grid as the loaders do: 100,000 rows of 10 columns with
// drawing off, then laying it out and drawing the first screen; scrolling;
// sorting shuffled numbers with a date sort of the same rows beside it.
#include "BenchRatio.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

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
        benchmark::DoNotOptimize(g.viewport()->grab());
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

// One column of numbers and one of dates (a day and a time each), both in
// the same shuffled order, so that the two sorts move the same rows.
class ShuffledColumns {
public:
    static constexpr int kNumberCol = 1, kDateCol = 2;

    explicit ShuffledColumns(int rows) : order_(size_t(rows)) {
        std::iota(order_.begin(), order_.end(), 0);
        std::shuffle(order_.begin(), order_.end(), std::mt19937(38));
        FillGrid(grid_, rows);
        grid_.SetColDataType(kNumberCol, Flex::DtLong);
        grid_.SetColDataType(kDateCol, Flex::DtDate);
    }
    // Nanoseconds to sort one column after the shuffle is put back.
    qint64 TimeSort(int col) {
        Shuffle();
        QElapsedTimer t;
        t.start();
        grid_.Sort(col, true);
        return t.nsecsElapsed();
    }

private:
    void Shuffle() {
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        grid_.SetRedraw(false);
        for (size_t i = 0; i < order_.size(); ++i) {
            const int r = int(i) + 1, v = order_[i];
            grid_.SetTextMatrix(r, kNumberCol, QString::number(v));
            grid_.SetTextMatrix(r, kDateCol, start.addSecs(qint64(v) * 7 * 60).toString("yyyy-MM-dd HH:mm:ss"));
        }
        grid_.SetRedraw(true);
    }
    std::vector<int> order_;
    Flex::FlexGrid grid_;
};

// The benchmark's time is the numeric sort's; the date sort runs beside it.
void BM_SortNumbers(benchmark::State& state) {
    ShuffledColumns columns(100000);
    columns.TimeSort(ShuffledColumns::kNumberCol);  // warm both
    columns.TimeSort(ShuffledColumns::kDateCol);
    qint64 numberNs = 0, dateNs = 0;
    for (auto _ : state) {
        const qint64 ns = columns.TimeSort(ShuffledColumns::kNumberCol);
        numberNs += ns;
        dateNs += columns.TimeSort(ShuffledColumns::kDateCol);
        state.SetIterationTime(double(ns) / 1e9);
    }
    state.counters["date_sort_ms"] = double(dateNs) / 1e6 / double(state.iterations());
    state.counters["date_time_per_number_time"] = double(dateNs) / double(numberNs);
}
BENCHMARK(BM_SortNumbers)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BenchRatio::Main<QApplication>(argc, argv, {}); }
