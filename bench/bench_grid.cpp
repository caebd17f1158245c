// Loading 100,000 records into a styled grid with a subtotal row per group
// of ten and a total row, beside filling a plain Qt item model with the
// same rows: the records' texts, and subtotal and total rows summed in plain
// C++. Reports rows per second of both and the ratio of their times.
// Deleting every other row of a grid, confirmed, at two sizes: the ratio of
// the time per deleted row shows whether it grows with the selection.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "grid/GridLoad.h"
#include "grid/GridRowTools.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

const int kRows = BenchRatio::Scaled(100000);
const QStringList kKeys{"Code", "Name", "Amount", "Price", "SumPrice"};

struct Fixture {
    QTemporaryDir dir;
    DbLink link;
    RecordsetPtr rs;
    Fixture() {
        OpenBenchFile(link, dir.filePath("bench.sys"), true);
        link.ExecuteSql("Create Table Sales (ID Counter, Code Text(20), Name Text(50), Amount Long, Price Double, "
                        "SumPrice Double)");
        link.BeginTrans();
        QSqlQuery ins(QSqlDatabase::database(link.QtConnectionName()));
        ins.prepare("INSERT INTO Sales (Code, Name, Amount, Price, SumPrice) VALUES (?, ?, ?, ?, ?)");
        for (int i = 0; i < kRows; ++i) {
            ins.addBindValue(QStringLiteral("G%1").arg(i / 10, 5, 10, QLatin1Char('0')));
            ins.addBindValue(QStringLiteral("图书%1").arg(i));
            ins.addBindValue(i % 7 + 1);
            ins.addBindValue(12.5);
            ins.addBindValue((i % 7 + 1) * 12.5);
            ins.exec();
        }
        link.CommitTrans();
        rs = link.OpenRecordset("Select Code, Name, Amount, Price, SumPrice From Sales Order By ID");
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void Style(Flex::FlexGrid& grid) {
    grid.SetCols(kKeys.size() + 1);
    grid.SetFixedCols(1);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    const int types[] = {Flex::DtString, Flex::DtString, Flex::DtLong, Flex::DtDouble, Flex::DtDouble};
    for (int i = 0; i < kKeys.size(); ++i) {
        grid.SetColKey(i + 1, kKeys[i]);
        grid.SetColDataType(i + 1, types[i]);
    }
}

// The number fields (Amount, Price, SumPrice) that the sum rows add up.
constexpr int kFirstSummed = 2;

void AddSumRow(QStandardItemModel& model, int& row, const QString& label, const std::vector<double>& sums) {
    model.setItem(row, 1, new QStandardItem(label));
    for (size_t k = 0; k < sums.size(); ++k)
        model.setItem(row, int(k) + kFirstSummed + 1, new QStandardItem(QString::number(sums[k], 'g', 15)));
    ++row;
}

void FillModel(QStandardItemModel& model, const Recordset& rs) {
    const int records = rs.RecordCount();
    const size_t summed = size_t(kKeys.size() - kFirstSummed);
    model.clear();
    model.setColumnCount(kKeys.size() + 1);
    model.setRowCount(records + records / 10 + 1);
    std::vector<double> group(summed, 0.0), total(summed, 0.0);
    QString previous;
    int row = 0;
    for (int i = 0; i < records; ++i) {
        const QString code = rs.At(i, 0).toString();
        if (i > 0 && code != previous) {
            AddSumRow(model, row, QStringLiteral("小计："), group);
            std::fill(group.begin(), group.end(), 0.0);
        }
        previous = code;
        model.setItem(row, 0, new QStandardItem(QString::number(row + 1)));
        for (int f = 0; f < kKeys.size(); ++f) {
            const QVariant v = rs.At(i, f);
            model.setItem(row, f + 1, new QStandardItem(v.toString()));
            if (f >= kFirstSummed) {
                group[size_t(f - kFirstSummed)] += v.toDouble();
                total[size_t(f - kFirstSummed)] += v.toDouble();
            }
        }
        ++row;
    }
    AddSumRow(model, row, QStringLiteral("小计："), group);
    AddSumRow(model, row, QStringLiteral("合计："), total);
    model.setRowCount(row);
}

void BM_LoadGridByRsSum(benchmark::State& state) {
    Recordset& rs = *fixture().rs;
    Flex::FlexGrid grid;
    Style(grid);
    QStandardItemModel model;
    mdlGridEx::LoadGridByRsSum(grid, rs, true, true, true, 0, 1, 0);  // warm both
    FillModel(model, rs);
    qint64 gridNs = 0, modelNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(mdlGridEx::LoadGridByRsSum(grid, rs, true, true, true, 0, 1, 0));
        gridNs += t.nsecsElapsed();

        state.PauseTiming();
        t.restart();
        FillModel(model, rs);
        modelNs += t.nsecsElapsed();
        state.ResumeTiming();
    }
    const double n = double(state.iterations()) * kRows;
    state.counters["grid_rows_per_s"] = n / (double(gridNs) / 1e9);
    state.counters["model_rows_per_s"] = n / (double(modelNs) / 1e9);
    state.counters["grid_time_per_model_time"] = double(gridNs) / double(modelNs);
    state.counters["grid_rows"] = grid.Rows();
    state.counters["model_rows"] = model.rowCount();
}
BENCHMARK(BM_LoadGridByRsSum)->Unit(benchmark::kMillisecond)->Iterations(5);

// Nanoseconds to confirm the deletion of every other row of a grid of
// 2 × selected rows under a group node.
qint64 TimeConfirmDelRows(int selected) {
    Flex::FlexGrid grid;
    Style(grid);
    grid.SetRows(1 + 2 * selected);
    grid.SetSelectionMode(Flex::SelListBox);
    grid.SetEditable(Flex::EditKeyboardMouse);
    for (int r = 1; r < grid.Rows(); ++r) grid.SetTextMatrix(r, 2, QString::number(r));
    grid.SetRow(1);
    for (int r = 2; r < grid.Rows(); r += 2) grid.SetIsSelected(r, true);
    Ui::PromptScript yes;
    yes.ThenButton(Ui::Answer::Yes);
    QElapsedTimer t;
    t.start();
    mdlGridEx::ConfirmDelRows(grid);
    return t.nsecsElapsed();
}

void BM_ConfirmDelRows(benchmark::State& state) {
    TimeConfirmDelRows(2000);  // warm
    BenchRatio::MeasureScaling(state, "row", 2000, 20000, TimeConfirmDelRows);
}
BENCHMARK(BM_ConfirmDelRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BenchRatio::Main<QApplication>(argc, argv, {}); }
