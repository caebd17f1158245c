// The exports at a shop's size: 100,000 customers copied between two
// database files by ProcCopyTable (replace, in one transaction), beside a
// bare prepared insert batched in one transaction on the driver; and a grid
// of 100,000 rows saved as .xlsx and as .csv, beside writing the same cells
// with libxlsxwriter (in its constant-memory form) and with a plain text
// stream. The workbooks also report how far the resident memory rose while
// the file was written (peak_growth_MB): a sheet written row by row keeps
// it flat whatever the rows.
#include "BenchDb.h"
#include "BenchMemory.h"
#include "BenchRatio.h"
#include "grid/WorkbookFiles.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"

#include <QApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

namespace {

const int kRows = BenchRatio::Scaled(100000);
// Tied to the columns of kTable, the cases of CellText and the six placeholders of the inserts; a
// new column has to be added in all of them.
constexpr int kColumns = 6;
const QString kTable = QStringLiteral(
    "Create Table Pub_Customer (ID Long, GroupID Long, Code Text(50), Name Text(100), MobileTel Text(50), Remark Text(255))");

QTemporaryDir& Folder() {
    // The constructor of Files calls Folder(), so the folder is complete before Files is and, as a
    // static, is destroyed after it.
    static QTemporaryDir dir;
    return dir;
}

// Takes a data row counted from 0 and gives its text; the id in column 0 counts from 1. It fills
// both the source table and the grid.
QString CellText(int r, int c) {
    switch (c) {
    case 0: return QString::number(r + 1);
    case 1: return QString::number(r % 40 + 1);
    case 2: return QStringLiteral("C%1").arg(r, 6, 10, QLatin1Char('0'));
    // 7919 shares no factor with 100000, so the numbers do not repeat within 100,000 rows, yet
    // they come out of order: row 1 gives 7919, row 2 gives 15838, row 13 gives 2947.
    case 3: return QStringLiteral("客户%1书店").arg(r * 7919 % 100000);
    case 4: return QStringLiteral("138%1").arg(r * 104729 % 100000000, 8, 10, QLatin1Char('0'));
    default: return QStringLiteral("备注 %1").arg(r % 97);
    }
}

// The source file with the customers and an empty destination file.
struct Files {
    Files() {
        OpenBenchFile(source, Folder().filePath(QStringLiteral("source.sys")), true);
        OpenBenchFile(target, Folder().filePath(QStringLiteral("target.sys")), true);
        // Both files get the same columns in the same order, which the inserts without a column
        // list rely on.
        source.ExecuteSql(kTable);
        target.ExecuteSql(kTable);
        QSqlDatabase db = OpenBareFile(QStringLiteral("bench_export_source"), source.DataSource);
        // One transaction for all the rows; otherwise each insert would be committed on its own
        // and filling the file would take far longer.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("Insert Into Pub_Customer Values (?, ?, ?, ?, ?, ?)"));
        for (int r = 0; r < kRows; ++r) {
            // The first two columns are bound as numbers, by the same formulas as cases 0 and 1 of
            // CellText, and the text columns follow from index 2. Row 41 gets id 42 and group 2.
            insert.addBindValue(r + 1);
            insert.addBindValue(r % 40 + 1);
            for (int c = 2; c < kColumns; ++c) insert.addBindValue(CellText(r, c));
            insert.exec();
        }
        db.commit();
    }
    DbLink source, target;
};

Files& Databases() {
    static Files files;
    return files;
}

void BM_CopyTableBare(benchmark::State& state) {
    Files& f = Databases();
    QSqlDatabase from = OpenBareFile(QStringLiteral("bench_export_source"), f.source.DataSource);
    QSqlDatabase to = OpenBareFile(QStringLiteral("bench_export_target"), f.target.DataSource);
    for (auto _ : state) {
        to.transaction();
        // Each round empties the target inside its own transaction, so every round inserts kRows
        // rows into an empty table instead of adding to the last round's.
        QSqlQuery(to).exec(QStringLiteral("Delete From Pub_Customer"));
        QSqlQuery read(from);
        // Rows already passed need not be kept by Qt, so memory does not grow with the size of the
        // table.
        read.setForwardOnly(true);
        read.exec(QStringLiteral("Select ID, GroupID, Code, Name, MobileTel, Remark From Pub_Customer"));
        QSqlQuery insert(to);
        insert.prepare(QStringLiteral("Insert Into Pub_Customer Values (?, ?, ?, ?, ?, ?)"));
        while (read.next()) {
            // Binding by position replaces the values of the row before, so one prepared insert
            // serves the whole copy.
            for (int c = 0; c < kColumns; ++c) insert.bindValue(c, read.value(c));
            insert.exec();
        }
        to.commit();
    }
}
BENCHMARK(BM_CopyTableBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_ProcCopyTable(benchmark::State& state) {
    Files& f = Databases();
    for (auto _ : state) {
        // The transaction is opened and committed here, around the copy, and both steps are timed
        // as they are in the bare version.
        f.target.BeginTrans();
        const mdlIO::CopyOutcome out = mdlIO::ProcCopyTable(mdlIO::kCopyReplace, f.source, f.target,
                                                             QStringLiteral("Pub_Customer"), {});
        f.target.CommitTrans();
        // Checked after the commit, so a failed round does not leave its transaction open for the
        // next one. A copy that reports fewer or more rows than kRows is an error as well.
        if (!out.ok || out.rows != kRows) state.SkipWithError("the copy failed");
    }
}
BENCHMARK(BM_ProcCopyTable)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

Flex::FlexGrid& Grid() {
    // Built once and held by a pointer that nothing deletes, so no destructor of the grid runs
    // after main returns. The three grid benchmarks that follow it, and the CSV one beside them,
    // read the same cells.
    static Flex::FlexGrid* grid = [] {
        auto* g = new Flex::FlexGrid;
        g->SetCols(kColumns);
        // One row more than the data: row 0 holds the headings, and data row r sits at grid row r
        // + 1.
        g->SetRows(kRows + 1);
        g->SetFixedRows(1);
        g->SetFixedCols(0);
        for (int c = 0; c < kColumns; ++c) g->SetTextMatrix(0, c, QStringLiteral("列%1").arg(c));
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) g->SetTextMatrix(r + 1, c, CellText(r, c));
        return g;
    }();
    return *grid;
}

void BM_GridXlsxBare(benchmark::State& state) {
    Flex::FlexGrid& grid = Grid();
    const QByteArray file = Folder().filePath(QStringLiteral("bare.xlsx")).toUtf8();
    double growth = 0;
    for (auto _ : state)
        growth = std::max(growth, PeakGrowthMB([&] {
            lxw_workbook_options options{};
            // In this mode libxlsxwriter keeps only the current row and writes it out when a later
            // one begins. The cells must therefore be written row by row, with the rows in the
            // outer loop.
            options.constant_memory = LXW_TRUE;
            lxw_workbook* book = workbook_new_opt(file.constData(), &options);
            lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
            for (int r = 0; r < grid.Rows(); ++r)
                for (int c = 0; c < kColumns; ++c) {
                    const QString text = grid.TextMatrix(r, c);
                    bool number = false;
                    // Headings are never parsed and stay text. Below them a text that reads wholly
                    // as a number becomes a numeric cell: "42" is written as 42, while "C000041"
                    // stays a string.
                    const double value = r > 0 ? text.toDouble(&number) : 0;
                    if (number) worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), value, nullptr);
                    else worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.toUtf8().constData(), nullptr);
                }
            workbook_close(book);
        }));
    state.counters["peak_growth_MB"] = growth;
}
BENCHMARK(BM_GridXlsxBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_GridXlsx(benchmark::State& state) {
    Flex::FlexGrid& grid = Grid();
    const QString file = Folder().filePath(QStringLiteral("grid.xlsx"));
    double growth = 0;
    for (auto _ : state)
        growth = std::max(growth, PeakGrowthMB([&] {
            if (!grid.SaveGrid(file, Flex::FileWorkbook)) state.SkipWithError("the workbook was not written");
        }));
    state.counters["peak_growth_MB"] = growth;
}
BENCHMARK(BM_GridXlsx)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_GridCsvBare(benchmark::State& state) {
    Flex::FlexGrid& grid = Grid();
    const QString file = Folder().filePath(QStringLiteral("bare.csv"));
    for (auto _ : state) {
        QFile out(file);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Declared after the file, so it is destroyed first and flushes its buffer while the file
        // is still open. Both end within the round, which puts the flush and the close into the
        // measured time.
        QTextStream text(&out);
        for (int r = 0; r < grid.Rows(); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (c) text << ',';
                QString cell = grid.TextMatrix(r, c);
                // A cell with a comma or a quote is wrapped in quotes and its own quotes are
                // doubled: a"b becomes "a""b". The generated cells hold neither, so here only the
                // cost of the test counts.
                if (cell.contains(u',') || cell.contains(u'"')) cell = u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
                text << cell;
            }
            text << "\r\n";
        }
    }
}
BENCHMARK(BM_GridCsvBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_GridCsv(benchmark::State& state) {
    Flex::FlexGrid& grid = Grid();
    const QString file = Folder().filePath(QStringLiteral("grid.csv"));
    for (auto _ : state)
        if (!grid.SaveGrid(file, Flex::FileCommaText)) state.SkipWithError("the text file was not written");
}
BENCHMARK(BM_GridCsv)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

int main(int argc, char** argv) {
    // Done before any benchmark starts, ahead of BM_GridXlsx asking SaveGrid for a workbook.
    mdlIO::InstallWorkbookFiles();
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_ProcCopyTable", "BM_CopyTableBare", 3.0},
                                           {"BM_GridXlsx", "BM_GridXlsxBare", 2.0},
                                           {"BM_GridCsv", "BM_GridCsvBare", 2.0}},
                                          [] {
                                              // The static Files object lasts until after main
                                              // returns; this closing function shuts its two links
                                              // explicitly.
                                              Databases().source.Close();
                                              Databases().target.Close();
                                          });
}
