// Loading 100,000 records into a styled grid with a subtotal row per group
// of ten and a total row, beside filling a plain Qt item model with the
// same texts. Reports rows per second of both and the ratio of their times.
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
const QStringList kKeys{"Code", "Name", "Amount", "Price", "SumPrice"};

struct Fixture {
    QTemporaryDir dir;
    DbLink link;
    RecordsetPtr rs;
    Fixture() {
        link.DataSource = dir.filePath("bench.sys");
        link.CreateIfMissing = true;
        link.Open();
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

void FillModel(QStandardItemModel& model, const Recordset& rs) {
    model.clear();
    model.setColumnCount(kKeys.size() + 1);
    model.setRowCount(rs.RecordCount());
    for (int r = 0; r < rs.RecordCount(); ++r) {
        model.setItem(r, 0, new QStandardItem(QString::number(r + 1)));
        for (int f = 0; f < kKeys.size(); ++f) model.setItem(r, f + 1, new QStandardItem(rs.At(r, f).toString()));
    }
}

void BM_LoadGridByRsSum(benchmark::State& state) {
    Recordset& rs = *fixture().rs;
    Flex::FlexGrid grid;
    Style(grid);
    QStandardItemModel model;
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
}
BENCHMARK(BM_LoadGridByRsSum)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
