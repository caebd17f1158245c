// The whole catalogue into the goods grid: group 图书 with every book of a
// shop's set at scale (100,000 books at the default 1M lines), as the goods
// window lists it, beside the bare floor: the same rows read forward-only on
// the bare driver, prepared, each shown column's value put into the same
// grid as its text. Each reports its time, the peak resident memory of the
// process while the grid is filled (peak_MB) and the memory the filled grid
// holds (held_MB, in use at the allocator). A program of its own, so that no
// other benchmark's memory counts:
//   OSTREL_SCALE_LINES (default 1000000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchDb.h"
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "goods/GoodsQuery.h"
#include "grid/mdlGridEx.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kGoodsLayout = 4;

// Resident memory in MB: the peak since the last reset (VmHWM), or the current one.
double StatusMB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
// Hands what earlier passes freed back to the system and starts the peak
// afresh from the memory resident now.
void ResetPeak() {
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

double InUseMB() { return double(mallinfo2().uordblks) / 1048576.0; }

struct Fixture {
    QTemporaryDir dir;
    QString groupIds;  // 图书 and every group below it
    Fixture() {
        gDbSys = std::make_unique<DbLink>();
        CreateBenchData(*gDbSys, dir.filePath(QStringLiteral("qzcfg.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/qzcfg"));
        gDbAdo = std::make_unique<DbLink>();
        ScaleSet::OpenFromEnvironment(*gDbAdo, 1000000);
        gUserName = QStringLiteral("张三");
        mdlGridEx::InitGridDispFromDB();
        QStringList ids;
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select ID From Pub_CJGroup Where ID=1 Or RelKey Like ',1,%' Order By ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(0).toString();
        groupIds = ids.join(u',');
    }
    QString ListSql() const {
        const GoodsQuery::ListScope scope{QStringLiteral("v_Pub_CJB"), groupIds, {},
                                          mdlGridEx::GetGridSortSql(kGoodsLayout, true, {})};
        return GoodsQuery::ListSql({}, scope);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// Times fill(grid) on a new goods grid each pass and reports the memory.
template <class Fill>
void IntoGrid(benchmark::State& state, Fill fill) {
    fixture();
    double peak = 0, held = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<Flex::FlexGrid>();
        mdlGridEx::InitGrid(grid.get(), kGoodsLayout, true, 0);
        ResetPeak();
        const double before = InUseMB();
        state.ResumeTiming();
        fill(*grid);
        state.PauseTiming();
        rows = grid->Rows() - grid->FixedRows();
        peak = std::max(peak, StatusMB("VmHWM:"));
        held = std::max(held, InUseMB() - before);
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["peak_MB"] = peak;
    state.counters["held_MB"] = held;
}

void BM_CatalogueIntoGrid(benchmark::State& state) {
    const QString sql = fixture().ListSql();
    IntoGrid(state, [&](Flex::FlexGrid& grid) {
        if (!mdlMtl::LoadGoodsRsToGrid(grid, *gDbAdo, sql, QStringLiteral("v_Pub_CJB")))
            std::fprintf(stderr, "the catalogue did not load\n");
    });
}

void BM_BareCatalogueIntoGrid(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT C.*, G.Code AS GroupCode, G.Name AS GroupName FROM Pub_CJB C LEFT JOIN Pub_CJGroup G "
                             "ON C.GroupID = G.ID WHERE C.GroupID IN (") +
              f.groupIds + QStringLiteral(") ORDER BY C.OrderNo"));
    IntoGrid(state, [&](Flex::FlexGrid& grid) {
        q.exec();
        // The grid's columns that show a field of the record, by the field's place.
        std::vector<std::pair<int, int>> shown;
        const QSqlRecord record = q.record();
        for (int c = 1; c < grid.Cols(); ++c) {
            const int field = record.indexOf(grid.ColKey(c));
            if (field >= 0) shown.push_back({c, field});
        }
        while (q.next()) {
            const int row = grid.Rows();
            grid.SetRows(row + 1);
            grid.SetTextMatrix(row, 0, QString::number(row));
            for (const auto& [col, field] : shown) grid.SetTextMatrix(row, col, q.value(field).toString());
        }
    });
}

}  // namespace

// Each pass takes seconds: a least time gives several.
BENCHMARK(BM_CatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareCatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_CatalogueIntoGrid", "BM_BareCatalogueIntoGrid", 4.0}}, [] {
        gDbAdo.reset();
        gDbSys.reset();
    });
}
