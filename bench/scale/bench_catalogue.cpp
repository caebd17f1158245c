// The whole catalogue into the goods grid: group 图书 with every book of a
// shop's set at scale (100,000 books at the default 1M lines), as the goods
// window lists it, beside the bare floor: the same rows read forward-only on
// the bare driver, prepared, each shown column's value put into the same
// grid as its text. Each reports its time, the peak resident memory of the
// process while the grid is filled (peak_MB) and the memory the filled grid
// holds (held_MB, in use at the allocator). Then the filled grid exported
// to .csv and .xlsx as 导出 saves it, beside a plain text stream and
// libxlsxwriter's constant-memory form writing the same visible cells, each
// with how far the resident memory rose while it wrote (peak_growth_MB).
// A program of its own, so that no other benchmark's memory counts:
//   OSTREL_SCALE_LINES (default 1000000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchDb.h"
#include "../BenchMemory.h"
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "goods/GoodsQuery.h"
#include "grid/WorkbookFiles.h"
#include "grid/mdlGridEx.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

constexpr int kGoodsLayout = 4;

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

// The filled goods grid, for the exports.
Flex::FlexGrid& FilledGrid() {
    static Flex::FlexGrid* grid = [] {
        auto* g = new Flex::FlexGrid;
        mdlGridEx::InitGrid(g, kGoodsLayout, true, 0);
        mdlMtl::LoadGoodsRsToGrid(*g, *gDbAdo, fixture().ListSql(), QStringLiteral("v_Pub_CJB"));
        return g;
    }();
    return *grid;
}

// Times an export of the filled grid each pass and reports how far the
// resident memory rose while the file was written.
template <class Export>
void ExportGrid(benchmark::State& state, Export write) {
    Flex::FlexGrid& grid = FilledGrid();
    double growth = 0;
    for (auto _ : state) growth = std::max(growth, PeakGrowthMB([&] { write(grid); }));
    state.counters["rows"] = grid.Rows() - grid.FixedRows();
    state.counters["peak_growth_MB"] = growth;
}

QString ExportFile(const char* name) { return fixture().dir.filePath(QString::fromLatin1(name)); }

// 导出 of the goods list to .csv and .xlsx, as the export wizard saves it
// (the heading rows and columns along).
void BM_CatalogueCsv(benchmark::State& state) {
    ExportGrid(state, [](Flex::FlexGrid& grid) {
        if (!grid.SaveGrid(ExportFile("goods.csv"), Flex::FileCommaText, Flex::SaveFixedRows | Flex::SaveFixedCols))
            std::fprintf(stderr, "the text file was not written\n");
    });
}

void BM_CatalogueXlsx(benchmark::State& state) {
    ExportGrid(state, [](Flex::FlexGrid& grid) {
        if (!grid.SaveGrid(ExportFile("goods.xlsx"), Flex::FileWorkbook, Flex::SaveFixedRows | Flex::SaveFixedCols))
            std::fprintf(stderr, "the workbook was not written\n");
    });
}

// The floors: the visible cells' texts through a plain text stream, and
// into libxlsxwriter in its constant-memory form (figures as numbers).
void BM_BareCatalogueCsv(benchmark::State& state) {
    ExportGrid(state, [](Flex::FlexGrid& grid) {
        QFile out(ExportFile("bare.csv"));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream text(&out);
        for (int r = 0; r < grid.Rows(); ++r) {
            bool first = true;
            for (int c = 0; c < grid.Cols(); ++c) {
                if (grid.ColHidden(c)) continue;
                if (!first) text << ',';
                first = false;
                QString cell = grid.TextMatrix(r, c);
                if (cell.contains(u',') || cell.contains(u'"')) cell = u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
                text << cell;
            }
            text << "\r\n";
        }
    });
}

void BM_BareCatalogueXlsx(benchmark::State& state) {
    ExportGrid(state, [](Flex::FlexGrid& grid) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(ExportFile("bare.xlsx").toUtf8().constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        for (int r = 0; r < grid.Rows(); ++r) {
            int col = 0;
            for (int c = 0; c < grid.Cols(); ++c) {
                if (grid.ColHidden(c)) continue;
                const QString text = grid.TextMatrix(r, c);
                bool number = false;
                const double value = r >= grid.FixedRows() ? text.toDouble(&number) : 0;
                if (number) worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(col), value, nullptr);
                else if (!text.isEmpty())
                    worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(col), text.toUtf8().constData(), nullptr);
                ++col;
            }
        }
        workbook_close(book);
    });
}

}  // namespace

// Each pass takes seconds: a least time gives several.
BENCHMARK(BM_CatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareCatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_CatalogueCsv)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareCatalogueCsv)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_CatalogueXlsx)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BareCatalogueXlsx)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    mdlIO::InstallWorkbookFiles();
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_CatalogueIntoGrid", "BM_BareCatalogueIntoGrid", 4.0},
                                           {"BM_CatalogueCsv", "BM_BareCatalogueCsv", 2.0},
                                           {"BM_CatalogueXlsx", "BM_BareCatalogueXlsx", 2.0}},
                                          [] {
        gDbAdo.reset();
        gDbSys.reset();
    });
}
