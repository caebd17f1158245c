// Reading an import file into the import window's grid: 100,000 rows of 20
// columns as .csv and as .xlsx (the sheet read as it inflates), the columns matched to
// 20 target fields, beside the bare readers alone (the workbook reader and
// the text reader of the same files, with no grid).
#include "BenchRatio.h"
#include "dataimport/dlgImpData.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kRows = BenchRatio::Scaled(100000);
constexpr int kColumns = 20;

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// Numbered from 1, so column 0 is 字段1. The files' header row and the window's target fields both
// use this text, so they agree exactly.
QString Caption(int c) { return QStringLiteral("字段%1").arg(c + 1); }

// Codes, names, figures and dates, varied by row.
QString CellText(int r, int c) {
    // The kind repeats every five columns. Row 1, column 5 gives C0000012 (1 * 7 + 5, padded to
    // seven digits); row 13, column 4 gives 2026-02-14. The day stops at 28, so the date exists in
    // every month.
    switch (c % 5) {
    case 0: return QStringLiteral("C%1").arg(r * 7 + c, 7, 10, QLatin1Char('0'));
    // 7919 shares no factor with 100000, so rows 0 to 99,999 get distinct numbers; row 2 gives
    // 15838.
    case 1: return QStringLiteral("客户%1书店").arg(r * 7919 % 100000);
    case 2: return QString::number((r * 31 + c) % 10000);
    case 3: return QString::number((r % 977) * 1.25 + c, 'f', 2);
    default: return QStringLiteral("2026-%1-%2").arg(r % 12 + 1, 2, 10, QLatin1Char('0')).arg(r % 28 + 1, 2, 10, QLatin1Char('0'));
    }
}

struct Files {
    Files() {
        std::vector<QStringList> rows;
        rows.reserve(size_t(kRows) + 1);
        QStringList header;
        for (int c = 0; c < kColumns; ++c) header << Caption(c);
        rows.push_back(header);
        Office::Workbook book;
        Office::Worksheet& sheet = book.AddSheet(QStringLiteral("客户"));
        for (int c = 0; c < kColumns; ++c) sheet.At(0, c).value = header[c];
        for (int r = 0; r < kRows; ++r) {
            QStringList row;
            for (int c = 0; c < kColumns; ++c) {
                // Appended before the cell is set, because the value below is read from
                // row.back(). Where the csv keeps the text 8.00, the workbook gets the number 8.
                row << CellText(r, c);
                // Figures go in as numbers, the way a spreadsheet keeps them.
                sheet.At(r + 1, c).value = c % 5 == 2 || c % 5 == 3 ? QVariant(row.back().toDouble()) : QVariant(row.back());
            }
            rows.push_back(row);
        }
        xlsx = Folder().filePath(QStringLiteral("customers.xlsx"));
        csv = Folder().filePath(QStringLiteral("customers.csv"));
        Office::WriteXlsx(xlsx, book);
        Flex::WriteCsv(csv, rows);
    }
    QString xlsx, csv;
};

// Built on the first call. The benchmarks ask for their path before the timed loop, so writing the
// files is not measured.
Files& Sources() {
    static Files files;
    return files;
}

// The window with the 20 target fields a layout would give it.
dlgImpData& Window() {
    // Held by pointer, so no static destructor touches the window at exit; the callback handed to
    // Main deletes it. If no benchmark asked for it, that call builds it first.
    static dlgImpData* w = [] {
        auto* window = new dlgImpData;
        for (int c = 0; c < kColumns; ++c) {
            const QString key = QStringLiteral("F%1").arg(c + 1);
            window->mdicDisp.Add(key, clsCalcParm{key, {}, Caption(c), {}, 0});
        }
        return window;
    }();
    return *w;
}

// kind is the index of the source option: 0 for the workbook, 2 for the text file. Each pass loads
// again into the same window.
void Load(benchmark::State& state, int kind, const QString& file, int rows) {
    dlgImpData& w = Window();
    w.optDbType[kind]->setChecked(true);
    w.txtFile->setText(file);
    for (auto _ : state) {
        w.LoadSource(0);
        // The grid has two rows more than the file has data rows: 100,002 for 100,000. The key F20
        // on column 20 shows that the last file column found its target field.
        if (w.grdTbl->Rows() != rows + 2 || w.grdTbl->ColKey(kColumns) != QStringLiteral("F20"))
            state.SkipWithError("the grid does not hold the file");
    }
}

void BM_XlsxBare(benchmark::State& state) {
    const QString file = Sources().xlsx;
    for (auto _ : state) {
        const auto book = Office::ReadXlsx(file);
        if (!book || int(book->sheets.front().rows.size()) != kRows + 1) state.SkipWithError("the workbook was not read");
        benchmark::DoNotOptimize(book);
    }
}
BENCHMARK(BM_XlsxBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_XlsxIntoGrid(benchmark::State& state) { Load(state, 0, Sources().xlsx, kRows); }
BENCHMARK(BM_XlsxIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_CsvBare(benchmark::State& state) {
    const QString file = Sources().csv;
    for (auto _ : state) {
        const auto rows = Flex::ReadCsv(file);
        if (!rows || int(rows->size()) != kRows + 1) state.SkipWithError("the text was not read");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_CsvBare)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_CsvIntoGrid(benchmark::State& state) { Load(state, 2, Sources().csv, kRows); }
BENCHMARK(BM_CsvIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

}  // namespace

// The names must equal those of the BENCHMARK functions as text; in each pair the grid load comes
// first and its bare reader second.
int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_XlsxIntoGrid", "BM_XlsxBare", 2.0}, {"BM_CsvIntoGrid", "BM_CsvBare", 2.0}},
                                          [] { delete &Window(); });
}
