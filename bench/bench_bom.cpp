// The cycle test of a bill of material over a lattice of sub-assemblies:
// each level holds two parts, and each part is made of both parts of the
// level below, so the number of ways down doubles with every level. At two
// depths the ratio of the time per level shows whether the walk grows with
// the size of the tree (about 1) or with the number of ways through it.
// Beside it the floor: the same test at the larger depth as one recursive
// query over the parts' index reading the rows below, each part visited once.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/BomCycle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Part(int level, int side) { return QStringLiteral("L%1-%2").arg(level).arg(side); }

// The cycle test bare: the parts' rows below the grid's two parts read in
// one recursive query, as the test needs them to name a cycle's path, and
// whether the top goods is among them.
bool BareValid(const QSqlDatabase& db) {
    QSqlQuery walk(db);
    walk.setForwardOnly(true);
    walk.prepare("WITH RECURSIVE down(Code) AS (SELECT ? UNION SELECT ? UNION "
                 "SELECT B.Code FROM SC_BOM AS B INNER JOIN down ON B.ParentCode = down.Code) "
                 "SELECT B.ParentCode, B.Code FROM down INNER JOIN SC_BOM AS B ON B.ParentCode = down.Code ORDER BY B.OrderNo");
    for (const QVariant& v : {QVariant(Part(1, 0)), QVariant(Part(1, 1))}) walk.addBindValue(v);
    if (!walk.exec()) return false;
    bool top = false;
    while (walk.next()) top = top || walk.value(1).toString() == QLatin1String("TOP");
    return !top;
}

// The lattice of the given depth below the top goods "TOP" in a blank
// account set, and the edited grid holding the two parts of the first
// level. Times one cycle test, the program's or the bare one.
qint64 TimeLattice(int levels, bool bare = false) {
    QTemporaryDir dir;
    gDbAdo = std::make_unique<DbLink>();
    CreateBenchDataFromFile(*gDbAdo, dir.filePath("bom.sys"), QStringLiteral(OSTREL_BENCH_TEMPLATE_SCRIPT));
    gDbAdo->BeginTrans();
    QSqlQuery ins(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    ins.prepare("INSERT INTO SC_BOM (ParentCode, Code, Amount, OrderNo) VALUES (?, ?, 1, ?)");
    for (int level = 1; level < levels; ++level)
        for (int side = 0; side < 2; ++side)
            for (int below = 0; below < 2; ++below) {
                ins.addBindValue(Part(level, side));
                ins.addBindValue(Part(level + 1, below));
                ins.addBindValue(below);
                ins.exec();
            }
    gDbAdo->CommitTrans();
    Flex::FlexGrid grid;
    grid.SetCols(2);
    grid.SetFixedRows(1);
    grid.SetColKey(1, "Code");
    grid.SetRows(3);
    grid.SetTextMatrix(1, 1, Part(1, 0));
    grid.SetTextMatrix(2, 1, Part(1, 1));
    QElapsedTimer t;
    t.start();
    const bool valid = bare ? BareValid(QSqlDatabase::database(gDbAdo->QtConnectionName())) : mdlMtl::IsValidBOM(grid, "TOP");
    const qint64 ns = t.nsecsElapsed();
    gDbAdo.reset();
    if (!valid) std::abort();
    return ns;
}

void BM_BomCycleTest(benchmark::State& state) {
    BenchRatio::MeasureScaling(state, "level", 100, 1000, [](int levels) { return TimeLattice(levels); });
}
BENCHMARK(BM_BomCycleTest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BareBomWalk(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(double(TimeLattice(1000, true)) / 1e9);
}
BENCHMARK(BM_BareBomWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_BomCycleTest/iterations:3", "BM_BareBomWalk/iterations:3", 1.5}});
}
