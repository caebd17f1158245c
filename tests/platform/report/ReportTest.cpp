/*
 * Follows a report from its template text to its outputs: parsing, filling fields, breaking into
 * pages, then a workbook, a PDF, a picture or a print job. The tests share one small template and
 * a made-up bill whose line values follow from the line number, so expected sums can be worked out
 * by hand. Page tests compare cell texts and positions, while the PDF and workbook tests also read
 * the written files back, partly with outside programs. The last tests cover the correction of
 * character codes in a PDF's text layer and the print dialog shown when no printer fits.
 */
#include "platform/office/XlsxFile.h"
#include "platform/report/PdfTextMapping.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/PrintJob.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Modal.h"
#include "platform/os/Printers.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Report;

namespace {

// The four columns add up to 138, the page width of 148 less the two margins of 5. Each band has
// one row, and only the headings ask for a border; the workbook's border test depends on that.
const char* kTemplate = R"({
  "page": {"width": 148, "height": 105, "margins": [5, 5, 5, 5]},
  "columns": [20, 60, 25, 33],
  "bands": [
    {"kind": "title", "rows": [{"height": 10, "cells": [{"col": 0, "span": 4, "text": "[l_CorpName]", "align": "center", "bold": true, "size": 14}]}]},
    {"kind": "header", "rows": [{"height": 6, "cells": [{"col": 0, "span": 2, "text": "单号：[Code]"}, {"col": 2, "span": 2, "text": "客户：[Customer]"}]}]},
    {"kind": "detailHeader", "rows": [{"height": 6, "cells": [{"col": 0, "text": "序号", "border": true}, {"col": 1, "text": "品名", "border": true}, {"col": 2, "text": "数量", "border": true}, {"col": 3, "text": "金额", "border": true}]}]},
    {"kind": "detail", "rows": [{"height": 6, "cells": [{"col": 0, "text": "[RowNo]"}, {"col": 1, "text": "[CLName]"}, {"col": 2, "text": "[Amount]"}, {"col": 3, "text": "[SumHK:2]", "align": "right"}]}]},
    {"kind": "summary", "rows": [{"height": 6, "cells": [{"col": 0, "span": 2, "text": "合计 [Count] 行"}, {"col": 2, "text": "[Sum(Amount)]"}, {"col": 3, "text": "[Sum(SumHK):2]"}]}]},
    {"kind": "pageFooter", "rows": [{"height": 6, "cells": [{"col": 3, "text": "第[Page]页/共[MaxPage]页"}]}]}
  ]})";

// Falls back to an empty template when parsing fails, so the test goes on and reports the parse
// error and does not crash.
Template Sample() {
    QString error;
    auto tpl = ParseTemplate(kTemplate, &error);
    EXPECT_TRUE(tpl) << error.toStdString();
    return tpl.value_or(Template{});
}

// Line i has amount i and sum 2.5 * i. The head also holds a CLName, so that tests can see which
// source wins, and the lines spell it "clname" to exercise matching without letter case.
ReportData Bill(int lines) {
    ReportData data;
    data.SetVariable("l_CorpName", "晨光书店");
    data.SetHead({{"Code", "XS001"}, {"Customer", "育才中学"}, {"CLName", "表头的品名"}});
    for (int i = 1; i <= lines; ++i) data.AddLine({{"clname", QString("书%1").arg(i)}, {"Amount", i}, {"SumHK", i * 2.5}});
    return data;
}

std::vector<QString> Texts(const Page& page) {
    std::vector<QString> out;
    for (const PlacedCell& c : page.cells) out.push_back(c.text);
    return out;
}

// Looks for a cell whose whole text equals the given one; a cell that merely contains it does not
// count.
bool Has(const Page& page, const QString& text) {
    const auto texts = Texts(page);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(ReportExpand, FieldsOfTheLineThenTheHeadThenVariables) {
    const ReportData data = Bill(2);
    // line counts from 0 and -1 stands for no line, while [RowNo] counts from 1. Unknown fields
    // become empty, an unclosed bracket stays as written, and a sum runs over all lines whatever
    // line is given: 2.5 + 5 = 7.5.
    const struct {
        const char* text;
        int line;
        const char* expected;
    } cases[] = {
        {"[CLName]", 0, "书1"},            // the line wins over the head
        {"[CLName]", 1, "书2"},            // the same text again: the value of its own line
        {"第[ RowNo ]行：[CLName]，[Amount:1]本", 0, "第1行：书1，1.0本"},
        {"[Page]/[MaxPage]", 0, "1/1"},
        {"[clname]", -1, "表头的品名"},    // no line: the head; letter case ignored
        {"[L_CORPNAME]", 0, "晨光书店"},   // a variable
        {"[SumHK:2]", 1, "5.00"},
        {"[Sum(SumHK)]", -1, "7.5"},
        {"[Count]/[RowNo]", 1, "2/2"},
        {"[NoSuchField]!", 0, "!"},
        {"[unclosed", 0, "[unclosed"},
    };
    for (const auto& c : cases) EXPECT_EQ(Expand(QString::fromUtf8(c.text), data, c.line), QString::fromUtf8(c.expected)) << c.text;
}

TEST(ReportLayout, OnePageHoldsTitleHeadLinesSummaryAndFooter) {
    const auto pages = Layout(Sample(), Bill(3));
    ASSERT_EQ(pages.size(), 1u);
    // For three lines the last sum is 3 * 2.5 = 7.50, the amounts add up to 1 + 2 + 3 = 6 and the
    // sums to 2.5 + 5 + 7.5 = 15.00.
    for (const char* text : {"晨光书店", "单号：XS001", "书3", "7.50", "合计 3 行", "6", "15.00", "第1页/共1页"})
        EXPECT_TRUE(Has(pages[0], QString::fromUtf8(text))) << text;
}

TEST(ReportLayout, LongBillsBreakWithHeadingsAndFootersOnEveryPage) {
    const Template tpl = Sample();
    const auto pages = Layout(tpl, Bill(40));
    // The margins leave a height of 95, and headings and footer take 6 each. That leaves room for
    // 13 lines of 6 at most, so 40 lines need at least four pages.
    ASSERT_GT(pages.size(), 2u);
    int lines = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(Has(pages[p], "品名")) << p;
        // An equality of two truth values checks both sides: the title must be on the first page
        // and must be missing on the others.
        EXPECT_EQ(Has(pages[p], "晨光书店"), p == 0) << p;
        EXPECT_TRUE(Has(pages[p], QString("第%1页/共%2页").arg(p + 1).arg(pages.size()))) << p;
        for (const PlacedCell& c : pages[p].cells) {
            // No cell may reach into the bottom margin, that is below 105 - 5 = 100. The small
            // allowance is for rounding in the added row heights.
            EXPECT_LE(c.rect.bottom(), tpl.page.height - tpl.page.bottom + 1e-6);
            if (c.text.startsWith("书")) ++lines;
        }
    }
    // Counted over all pages, so a line lost at a page break or printed twice would show.
    EXPECT_EQ(lines, 40);
    EXPECT_TRUE(Has(pages.back(), "合计 40 行"));
}

// A page is laid out when it is asked for, in any order: its rows number
// on from the page before, its page sum is over its own lines, and a part
// of the set keeps the whole set's page numbers.
TEST(ReportLayout, APageMadeAloneIsThePageTheWholeRunPlacesThere) {
    Template tpl = Sample();
    // The last band is the page footer, which so far uses column 3 only; the new cell takes
    // columns 0 and 1 beside it.
    tpl.bands.back().rows.front().cells.push_back(CellDef{0, 2, "本页 [PageSum(Amount)]"});
    const PageSet pages(tpl, Bill(40));
    ASSERT_GT(pages.size(), 2u);
    double sum = 0;
    int next = 40;  // the line after the page's last, made from the last page back
    // Runs from the last page to the first. The index is unsigned, so the test and the decrement
    // are one step, which ends the loop after page 0 without going below it.
    for (size_t p = pages.size(); p-- > 0;) {
        int first = -1, last = -1;
        for (const PlacedCell& c : pages[p].cells) {
            // mid(3) skips the two characters and the blank of "本页 " and leaves the number.
            if (c.text.startsWith("本页 ")) sum += c.text.mid(3).toDouble();
            // Cells that belong to no detail line, such as titles and footers, carry a negative
            // line and do not count towards the page's range.
            if (c.line < 0) continue;
            if (first < 0) first = c.line;
            last = c.line;
            // Column 0 starts at the left margin, 5, and column 1 at 25, so a left edge below 10
            // picks out the row-number column.
            if (c.rect.left() < 10) EXPECT_EQ(c.text, QString::number(c.line + 1)) << "row number, page " << p + 1;
        }
        ASSERT_GE(first, 0) << "page " << p + 1;
        // Neighbouring pages must meet exactly: the line after this page's last is the first line
        // of the page that follows. Starting at 40 and ending at 0 shows that no line is missing
        // or doubled.
        EXPECT_EQ(last + 1, next) << "page " << p + 1;
        next = first;
    }
    EXPECT_EQ(next, 0);
    EXPECT_EQ(sum, 820);  // 1 + 2 + ... + 40
    // The range counts from 0 and leaves out its end: Part(1, 3) holds the second and third pages,
    // so its last page is pages[2].
    const PageSet part = pages.Part(1, 3);
    ASSERT_EQ(part.size(), 2u);
    EXPECT_TRUE(Has(part[0], QString("第2页/共%1页").arg(pages.size())));
    EXPECT_EQ(Texts(part.back()), Texts(pages[2]));
}

TEST(ReportLayout, ABillWithoutLinesStillPrintsItsHead) {
    // Without lines there is still one page, and the summary counts 0.
    const auto pages = Layout(Sample(), Bill(0));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Has(pages[0], "单号：XS001"));
    EXPECT_TRUE(Has(pages[0], "合计 0 行"));
}

TEST(ReportWorkbook, BandsBecomeRowsWithNumbersAsNumbers) {
    const Office::Workbook book = ToWorkbook(Sample(), Bill(2), "销售出库单");
    ASSERT_EQ(book.sheets.size(), 1u);
    const Office::Worksheet& s = book.sheets[0];
    ASSERT_EQ(s.rows.size(), 7u);  // title, head, headings, 2 lines, summary, the footer once
    // The workbook has no page breaks, so the footer stands once, after all other rows, and counts
    // itself as page 1 of 1.
    EXPECT_EQ(s.Text(6, 3), "第1页/共1页");
    EXPECT_EQ(s.Text(0, 0), "晨光书店");
    EXPECT_EQ(s.Text(3, 1), "书1");
    // Row 4 is the second line, so its sum is 2 * 2.5 = 5. The template formats it with two
    // decimals, yet the cell must hold a number that a spreadsheet can add up.
    EXPECT_EQ(s.rows[4][3].value.typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(s.rows[4][3].value.toDouble(), 5.0);
    EXPECT_EQ(s.colWidthsTwips.size(), 4u);
}

// A spreadsheet program draws the form's lines: the headings' boxes, and
// no line where the form has none.
TEST(ReportWorkbook, TheFormsLinesAreTheWorkbooksBorders) {
    QTemporaryDir dir;
    const QString file = dir.filePath("bill.xlsx");
    ASSERT_TRUE(Office::WriteXlsx(file, ToWorkbook(Sample(), Bill(1), "销售出库单")));
    QProcess python;
    // openpyxl reads the file independently of the code that wrote it. The script prints each
    // cell's name and the first letters of its thin sides, in the order top, bottom, left, right,
    // so a fully boxed cell reads "A3 tblr".
    python.start("/usr/bin/python3", {"-c", R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
for row in sheet.iter_rows(min_row=1, max_row=3):
    for c in row:
        b = c.border
        print(c.coordinate, ''.join(k[0] for k in ('top', 'bottom', 'left', 'right') if getattr(b, k).style == 'thin'))
)", file});
    // The exit code means something only once the process has ended, so the wait comes first; it
    // gives up after 60 seconds.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QString read = QString::fromUtf8(python.readAllStandardOutput());
    for (const char* boxed : {"A3 tblr", "B3 tblr", "C3 tblr", "D3 tblr"}) EXPECT_TRUE(read.contains(boxed)) << read.toStdString();
    // print puts a blank between its two arguments, so a cell without lines gives its name, a
    // blank and the line end.
    EXPECT_TRUE(read.contains("A1 \n")) << "the title has no lines: " << read.toStdString();
}

TEST(ReportTemplateFile, SavedTemplatesLoadTheSameAndBadOnesAreRefused) {
    QTemporaryDir dir;
    const QString file = dir.filePath("t.tab");
    ASSERT_TRUE(SaveTemplate(file, Sample()));
    const auto again = LoadTemplate(file);
    ASSERT_TRUE(again);
    // The two templates are compared by what they lay out, so a field lost in the file would show
    // as a changed or missing text.
    EXPECT_EQ(Texts(Layout(*again, Bill(3))[0]), Texts(Layout(Sample(), Bill(3))[0]));
    QString error;
    EXPECT_FALSE(ParseTemplate("not json", &error));
    EXPECT_FALSE(ParseTemplate(R"({"columns": [10], "bands": [{"kind": "nonsense"}]})", &error));
    // The message must name the unknown band kind, so that whoever edited the template can find
    // it.
    EXPECT_TRUE(error.contains("nonsense"));
    EXPECT_FALSE(ParseTemplate(R"({"bands": []})"));
    EXPECT_FALSE(LoadTemplate(dir.filePath("missing.tab")));
}

TEST(ReportRender, PdfAndPictureOfThePages) {
    QTemporaryDir dir;
    const Template tpl = Sample();
    const auto pages = Layout(tpl, Bill(40));
    const QString pdf = dir.filePath("bill.pdf");
    ASSERT_TRUE(WritePdf(pdf, pages, tpl.page));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Each page is one object of type /Page. The character after the name is part of the search,
    // because the page tree's own type, /Pages, would otherwise be counted too.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") + bytes.count("/Type /Page "), qsizetype(pages.size()));
    const QImage image = PageImage(pages[0], tpl.page, 96);
    // 148 * 96 / 25.4 is 559.37, and the picture drops the fraction: 559 pixels.
    EXPECT_EQ(image.width(), int(148 * 96 / 25.4));
    // Something was drawn: not every pixel is white.
    bool ink = false;
    // Both loops also test ink, so the search ends at the first pixel that is not white.
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(ink);
}

// The text a reader takes from the file, as pdftotext gives it.
QString PdfText(const QString& pdf) {
    // A missing tool counts as a failure, not as a skipped test.
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext is missing: run scripts/setup";
    QProcess p;
    // "-layout" keeps the texts of a row side by side on one line, and the final "-" sends the
    // result to standard output, where it is read below.
    p.start(tool, {"-layout", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(ReportRender, ThePdfTextReadsBackAsDrawn) {
    QTemporaryDir dir;
    const Template tpl = Sample();
    ReportData data = Bill(2);
    // Signs such as 日, 西 and 文 have look-alikes among the radicals, U+2F47, U+2EC4 and U+2F42. A
    // font can draw both with one glyph, and the text layer could then name the radical, so that a
    // search for the ordinary word finds nothing.
    data.SetHead({{"Code", "日期 2026-12-16 金额 山西 页"}, {"Customer", "文三路小学"}});
    const QString pdf = dir.filePath("bill.pdf");
    ASSERT_TRUE(WritePdf(pdf, Layout(tpl, data), tpl.page));
    const QString text = PdfText(pdf);
    for (const char* word : {"日期", "金额", "文三路小学", "山西", "第1页/共1页", "晨光书店", "书2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word << " not in: " << text.toStdString();
}

// Bill numbers, ISBNs and mixed text keep every character in the text
// layer, in the fonts a shop's machine draws them with: the template's own,
// the machine's fallback for 宋体, and Noto Sans CJK (the desktop's font
// where no family is named), whose Latin digits a shaped run drew with
// glyphs the text layer could not name.
TEST(ReportRender, BillNumbersAndMixedTextReadBackWholeInEveryFont) {
    QTemporaryDir dir;
    for (const char* family : {"", "宋体", "Noto Sans CJK SC", "DejaVu Sans"}) {
        Template tpl = Sample();
        for (Band& band : tpl.bands)
            for (RowDef& row : band.rows)
                for (CellDef& cell : row.cells) cell.fontName = QString::fromUtf8(family);
        ReportData data = Bill(1);
        data.SetHead({{"Code", "XS20261205001"}, {"Customer", "DESIGN-EDIT-42"}});
        data.AddLine({{"clname", "9787533258788"}, {"Amount", 45}, {"SumHK", 900}});
        data.AddLine({{"clname", "小猪唏哩呼噜 A4版"}, {"Amount", 1}, {"SumHK", 20}});
        // The family is part of the file name, so each round writes and reads a file of its own.
        const QString pdf = dir.filePath(QStringLiteral("bill-%1.pdf").arg(QString::fromUtf8(family)));
        ASSERT_TRUE(WritePdf(pdf, Layout(tpl, data), tpl.page));
        const QString text = PdfText(pdf);
        // Label and value are searched for as one string, so the text of a cell must come back
        // unbroken, including where Chinese and Latin characters meet.
        for (const char* word : {"单号：XS20261205001", "客户：DESIGN-EDIT-42", "9787533258788", "小猪唏哩呼噜 A4版", "900.00"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << family << ": " << word << " not in: " << text.toStdString();
    }
}

TEST(PdfTextMapping, LookAlikesNameTheirIdeographsInPlace) {
    // Maps each radical's code to the ordinary ideograph that looks the same.
    const RadicalIdeographs ideographs{{0x2F47, 0x65E5}, {0x2EC4, 0x897F}, {0x2F42, 0x6587}};
    // Covers the forms a range can take: a list with one value per code, a single code, and a run.
    // In a run only the first value is written and the rest count up from it, so <0005> to <000F>
    // names eleven characters; changing its start would rename them all. The last line stands
    // after the end of the block.
    const QByteArray cmap = "3 beginbfrange\n"
                            "<0000> <0000> <0000>\n"
                            "<0001> <0003> [<2F47> <671F> <2EC4> ]\n"
                            "<0004> <0004> <2F42>\n"
                            "<0005> <000F> <2F42>\n"
                            "endbfrange\n"
                            "<0010> <0010> <2F47>\n";
    const QByteArray mapped = MapRadicalsToIdeographs(cmap, ideographs);
    // Four hex digits replace four, so the length must not change; a PDF records stream lengths
    // and object positions in bytes.
    EXPECT_EQ(mapped.size(), cmap.size());
    EXPECT_TRUE(mapped.contains("[<65E5> <671F> <897F> ]")) << mapped.toStdString();
    EXPECT_TRUE(mapped.contains("<0004> <0004> <6587>"));
    // A run stays a run; outside the entries nothing changes.
    EXPECT_TRUE(mapped.contains("<0005> <000F> <2F42>"));
    EXPECT_TRUE(mapped.contains("<0010> <0010> <2F47>"));
}

// A wish for a missing printer, or none and no printer known, asks through
// the print dialog, on no printer; cancelled, nothing is printed.
TEST(PrintJob, AnUnknownPrinterAsksThroughThePrintDialog) {
    const Template tpl = Sample();
    // Replaces the machine's own printers while it lives, so it is declared outside the loop and
    // the outcome does not depend on where the test runs.
    const Os::Printers::PrintersScope none({}, {});
    for (const char* wish : {"没有这台打印机", ""}) {
        Ui::ModalScript script;
        // The answer must be queued before PrintPages is called, because that call shows the
        // dialog and returns only once it has been answered.
        script.ThenCancel(kPrintDialogName);
        QString error;
        EXPECT_EQ(PrintPages(Layout(tpl, Bill(1)), tpl.page, {wish, "销售出库单 XS20261205001", false}, &error),
                  PrintOutcome::Cancelled) << wish << ": " << error.toStdString();
        // A queued answer that is still pending would mean that Cancelled came back without the
        // dialog having been shown.
        EXPECT_EQ(script.Pending(), 0u) << wish << ": the dialog was not shown";
    }
}
