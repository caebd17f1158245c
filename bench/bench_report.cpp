// A long report: 20,000 lines of the shipped sales issue filled and written
// as a 500-page PDF, beside painting the same laid-out cells straight into
// a PDF; and a 10,000-row list copied into the grid template and laid out,
// beside placing its texts straight onto pages.
#include "BenchPdf.h"
#include "BenchRatio.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/report/ReportRender.h"
#include "platform/report/ReportSheet.h"
#include "report/TemplateFill.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kLines = BenchRatio::Scaled(20000);
// Twenty thousand lines at 40 a page give the 500 pages of the full-size run; a scaled-down line
// count gives fewer pages, not shorter ones.
constexpr int kLinesPerPage = 40;
const int kGridRows = BenchRatio::Scaled(10000);
constexpr int kGridCols = 8;

// Holds the input that every benchmark here shares and only reads: both templates, the bill's data
// and the filled list. The temporary folder takes the PDFs and is removed with the fixture.
struct Fixture {
    QTemporaryDir dir;
    Report::Template bill, grid;
    Report::ReportData lines;
    std::unique_ptr<Flex::FlexGrid> list;
    Fixture() {
        bill = *Report::LoadTemplate(QStringLiteral(OSTREL_SOURCE_DIR "/Report/单据/销售出库单.tab"));
        bill.rowsPerPage = kLinesPerPage;
        grid = *Report::LoadTemplate(QStringLiteral(OSTREL_SOURCE_DIR "/Report/网格报表.tab"));
        lines.SetVariable(QStringLiteral("l_CorpName"), QStringLiteral("晨光书店"));
        lines.SetHead({{QStringLiteral("Code"), QStringLiteral("XS1")}, {QStringLiteral("Customer"), QStringLiteral("育才中学")}});
        lines.SetLineColumns({QStringLiteral("CLCode"), QStringLiteral("CLName"), QStringLiteral("Unit"),
                              QStringLiteral("Amount"), QStringLiteral("OriginPrice"), QStringLiteral("Agio"),
                              QStringLiteral("Price"), QStringLiteral("SumP")});
        for (int i = 0; i < kLines; ++i)
            lines.AddLineValues({QStringLiteral("G%1").arg(i), QStringLiteral("图书%1").arg(i), QStringLiteral("本"),
                                 1 + i % 5, 20 + i % 30, 0.9, 18.0, (1 + i % 5) * 18.0});
        list = std::make_unique<Flex::FlexGrid>();
        // One column and one row more than the data, for the fixed column 0 and the heading row 0;
        // the loops below therefore count from 1.
        list->SetCols(kGridCols + 1);
        list->SetRows(kGridRows + 1);
        list->SetFixedRows(1);
        list->SetFixedCols(1);
        for (int c = 1; c <= kGridCols; ++c) {
            list->SetTextMatrix(0, c, QStringLiteral("列%1").arg(c));
            list->SetColDataType(c, c % 2 ? 5 : 8);
            list->SetColFormat(c, QStringLiteral("0.00"));
        }
        for (int r = 1; r <= kGridRows; ++r)
            for (int c = 1; c <= kGridCols; ++c) list->SetTextMatrix(r, c, QString::number(r * c * 0.5));
    }
};

// Built at the first call, inside a benchmark, so the costly filling happens once and after main
// has started. Call it before the timed loop, or the first pass would pay for the filling.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Times the whole way from template to file: a new sheet each pass, so no layout is carried over,
// and the same file name written again.
void BM_SheetToPdf(benchmark::State& state) {
    Fixture& f = fixture();
    const QString file = f.dir.filePath(QStringLiteral("long.pdf"));
    size_t pages = 0;
    for (auto _ : state) {
        Report::Sheet sheet;
        sheet.Load(f.bill);
        sheet.Bind(f.lines);
        sheet.ReCalculate();
        pages = sheet.Pages().size();
        if (!sheet.SavePdf(file)) state.SkipWithError("no PDF");
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_SheetToPdf)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

// The cells laid out once, beforehand; each pass only paints them into a PDF.
void BM_BarePdf(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<Report::Page> pages = Report::Layout(f.bill, f.lines);
    const QString file = f.dir.filePath(QStringLiteral("bare.pdf"));
    for (auto _ : state) {
        BarePdf pdf(file);
        QPainter& painter = pdf.painter;
        QPdfWriter& writer = pdf.writer;
        const double dotsPerMm = pdf.dotsPerMm;
        for (size_t p = 0; p < pages.size(); ++p) {
            // The writer already stands on its first page when painting begins, so a new page is
            // asked for only from the second on; otherwise the PDF would open with a blank one.
            if (p > 0) writer.newPage();
            for (const Report::PlacedCell& cell : pages[p].cells) {
                // Cell rectangles are in millimetres and the painter draws in dots.
                const QRectF r(cell.rect.x() * dotsPerMm, cell.rect.y() * dotsPerMm, cell.rect.width() * dotsPerMm,
                               cell.rect.height() * dotsPerMm);
                if (cell.style.border) painter.drawRect(r);
                if (cell.text.isEmpty()) continue;
                QFont font = painter.font();
                // Points to dots by way of millimetres: at 12 dots per mm, size 10 is 10 * 25.4 /
                // 72 = 3.53 mm, or 42 pixels. At least 1, because Qt refuses a pixel size of zero.
                font.setPixelSize(std::max(1, int(cell.style.size * 25.4 / 72.0 * dotsPerMm)));
                font.setBold(cell.style.bold);
                painter.setFont(font);
                painter.drawText(r, int(cell.style.align) | Qt::TextWordWrap, cell.text);
            }
        }
    }
    state.counters["pages"] = double(pages.size());
}
BENCHMARK(BM_BarePdf)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_GridRoad(benchmark::State& state) {
    Fixture& f = fixture();
    size_t pages = 0;
    for (auto _ : state) {
        Report::Sheet sheet;
        sheet.Load(f.grid);
        Dictionary<QString> parms;
        if (!mdlRpt::BuildRptDataFromGrid(sheet, *f.list, QStringLiteral("清单"), parms)) state.SkipWithError("no fill");
        // Every page filled, as the floor places every text: a page is made
        // only when it is asked for.
        size_t cells = 0;
        for (const Report::Page& page : sheet.Pages()) cells += page.cells.size();
        benchmark::DoNotOptimize(cells);
        pages = sheet.Pages().size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_GridRoad)->Unit(benchmark::kMillisecond);

// The list's visible texts placed straight onto pages of fixed rows.
void BM_BareGridPages(benchmark::State& state) {
    Fixture& f = fixture();
    const Report::PageSetup page = f.grid.page;
    constexpr double kRowMm = 6, kColMm = 30;
    size_t count = 0;
    for (auto _ : state) {
        std::vector<Report::Page> pages(1);
        double y = page.top;
        // Starts at row 0, so the heading row is placed too, once, on the first page only.
        for (int r = 0; r < f.list->Rows(); ++r) {
            // Breaks before a row that would cross the bottom margin. With a height of 297 and
            // margins of 10, rows start at 10, 16 and so on to 280, which makes 46 a page.
            if (y + kRowMm > page.height - page.bottom) {
                pages.emplace_back();
                y = page.top;
            }
            double x = page.left;
            for (int c = f.list->FixedCols(); c < f.list->Cols(); ++c) {
                // A hidden column leaves x where it is, so the next visible one closes the gap.
                if (f.list->ColHidden(c)) continue;
                pages.back().cells.push_back({QRectF(x, y, kColMm, kRowMm), f.list->TextMatrix(r, c), {}});
                x += kColMm;
            }
            y += kRowMm;
        }
        count = pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(count);
}
BENCHMARK(BM_BareGridPages)->Unit(benchmark::kMillisecond);

}  // namespace

// Each entry pairs a benchmark with its floor and the ratio allowed between them. The names are
// plain strings, so renaming a benchmark means changing it here as well.
int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_SheetToPdf", "BM_BarePdf", 1.5}, {"BM_GridRoad", "BM_BareGridPages", 12.0}});
}
