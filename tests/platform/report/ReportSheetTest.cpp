// The template as a sheet of cells: addressing, the settings kept in cells,
// merges, rows, page settings and formulas, copies and files.
#include "platform/office/XlsxFile.h"
#include "platform/report/ReportSheet.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Report;

namespace {

// Title (1), column headings (2), the line (3), the pre-footer (4), the footer (5).
const char* kSheet = R"json({
  "page": {"width": 148, "height": 105, "margins": [5, 5, 5, 5]},
  "columns": [30, 40, 30],
  "bands": [
    {"kind": "pageFooter", "rows": [{"height": 6, "cells": [{"col": 0, "span": 3, "text": "=\"第\"&Page()&\"页  共\"&MaxPage()&\"页\""}]}]},
    {"kind": "title", "rows": [{"height": 8, "cells": [{"col": 0, "span": 3, "text": "[l_CorpName]", "userValue": 1}, {"col": 1, "userValue": 10}]}]},
    {"kind": "detailHeader", "rows": [{"height": 6, "cells": [{"col": 0, "text": "品名"}, {"col": 1, "text": "数量"}, {"col": 2, "text": "金额"}]}]},
    {"kind": "detail", "rows": [{"height": 6, "cells": [{"col": 0, "text": "[CLName]"}, {"col": 1, "text": "[Amount]"}, {"col": 2, "text": "[SumP]"}]}]},
    {"kind": "preFooter", "rows": [{"height": 6, "cells": [{"col": 0, "text": "本页小计"}, {"col": 2, "text": "=FieldPageCount(\"@SumP\",0)"}]}]}
  ]})json";

// The if is needed as well as the EXPECT: a failed expectation does not stop the function, and an
// empty result must not be dereferenced. The caller then gets an empty sheet.
Sheet SampleSheet() {
    Sheet sheet;
    const auto tpl = ParseTemplate(kSheet);
    EXPECT_TRUE(tpl);
    if (tpl) sheet.Load(*tpl);
    return sheet;
}

// Line i carries SumP = i, so a page's sum tells which lines it holds; Amount is 1 throughout.
ReportData SheetLines(int count) {
    ReportData data;
    data.SetVariable("l_CorpName", "晨光书店");
    for (int i = 1; i <= count; ++i) data.AddLine({{"CLName", QString("书%1").arg(i)}, {"Amount", 1}, {"SumP", i}});
    return data;
}

// Gives the filled texts, not the template's, in the order the cells were placed.
QStringList PageTexts(const Page& page) {
    QStringList out;
    for (const PlacedCell& c : page.cells) out << c.text;
    return out;
}

}  // namespace

TEST(ReportSheet, RowsRunInBandOrderAndCellsKeepTheirSettings) {
    Sheet sheet = SampleSheet();
    // Five bands with one row each. Rows and columns count from 1 in the sheet's calls.
    ASSERT_EQ(sheet.GetMaxRow(), 5);
    EXPECT_EQ(sheet.GetMaxCol(), 3);
    EXPECT_EQ(sheet.RowBand(1), BandKind::Title);
    EXPECT_EQ(sheet.RowBand(5), BandKind::PageFooter) << "the footer is the last row whatever the file's order";
    EXPECT_EQ(sheet.GetCellUserValue(1, 1), 1);
    EXPECT_EQ(sheet.GetCellUserValue(1, 2), 10) << "a setting may sit under a merged cell";
    EXPECT_EQ(sheet.GetCellUserValue(2, 3), 0) << "unset is 0";
    EXPECT_EQ(sheet.GetCellText(2, 2), "数量");
    EXPECT_EQ(sheet.GetPageFooterRows(), 1);
    EXPECT_EQ(sheet.GetPagePreFooterRows(), 1);
    // The range is given corner by corner, first row and column, then last row and column: row 2,
    // columns 1 to 3. The blanks around KEY must survive.
    sheet.SetCellUserString(2, 1, 2, 3, " KEY ");
    EXPECT_EQ(sheet.GetCellUserString(2, 3), " KEY ");
    // Asking for a cell beyond the last row gives nothing back and adds no row, unlike the write
    // that follows: it goes to row 7 and so makes rows 6 and 7.
    EXPECT_FALSE(sheet.Cell(9, 1));
    sheet.SetCellText(7, 2, "加在后面");
    EXPECT_EQ(sheet.GetMaxRow(), 7) << "writing below the last row adds rows";
}

TEST(ReportSheet, InsertedRowsPushTheRowsBelowDownWithinTheBandAbove) {
    Sheet sheet = SampleSheet();
    // The new row takes the place of row 3 and joins the band of row 2, the headings. If it joined
    // the detail band, it would be repeated with every line.
    sheet.InsertDataRow(3);
    EXPECT_EQ(sheet.GetMaxRow(), 6);
    EXPECT_EQ(sheet.RowBand(3), BandKind::DetailHeader);
    EXPECT_EQ(sheet.GetCellText(4, 1), "[CLName]");
    EXPECT_TRUE(sheet.GetCellText(3, 1).isEmpty());
}

TEST(ReportSheet, FixedHeaderRowsAreRefusedAcrossAMergeAndRepeatOnEveryPage) {
    Sheet sheet = SampleSheet();
    sheet.InsertDataRow(2);  // a second title row
    // MergeCells takes both rows first and then both columns, unlike the corner order of
    // SetCellUserString: this joins rows 1 and 2 in column 1.
    sheet.MergeCells(1, 2, 1, 1);
    EXPECT_FALSE(sheet.SetRowLabel(1)) << "the merge reaches below row 1";
    // A refusal leaves the setting as it was, here 0 fixed rows. Two rows are accepted next,
    // because they hold the merge completely.
    EXPECT_EQ(sheet.GetRowLabel(), 0);
    EXPECT_TRUE(sheet.SetRowLabel(2));
    sheet.Bind(SheetLines(40));
    const auto& pages = sheet.Pages();
    // With a single page the loop below would prove nothing about repetition.
    ASSERT_GT(pages.size(), 1u);
    for (const Page& p : pages) EXPECT_TRUE(PageTexts(p).contains("晨光书店"));
}

TEST(ReportSheet, PageFormulasAndPageSubtotalsOnThreePages) {
    Sheet sheet = SampleSheet();
    // Four lines to a page split ten lines into 4, 4 and 2. Since line i is worth i, the page sums
    // are 1+2+3+4 = 10, 5+6+7+8 = 26 and 9+10 = 19.
    sheet.SetOnePrintPageDetailZoneRows(4);
    sheet.Bind(SheetLines(10));
    const auto& pages = sheet.Pages();
    ASSERT_EQ(pages.size(), 3u);
    const QStringList subtotals = {"10", "26", "19"};  // 1..4, 5..8, 9..10
    for (int p = 0; p < 3; ++p) {
        const QStringList texts = PageTexts(pages[size_t(p)]);
        EXPECT_TRUE(texts.contains(QString("第%1页  共3页").arg(p + 1))) << p;
        EXPECT_TRUE(texts.contains(subtotals[p])) << p << " " << texts.join('|').toStdString();
        // The pattern is anchored at both ends, so it counts the names 书1 to 书10 and not the
        // shop's name, which also contains 书.
        EXPECT_EQ(texts.filter(QRegularExpression("^书\\d+$")).size(), p < 2 ? 4 : 2) << p;
    }
}

TEST(ReportSheet, NumberStylesShowLiteralTextsAndFieldsAlike) {
    const struct {
        const char* text;
        int style, decimals;
        const char* shown;
    } cases[] = {
        {"1234.5", kStyleThousands, 2, "1,234.50"}, {"0.125", kStylePercent, 0, "13%"},  {"0.125", kStylePercent, 2, "12.50%"},
        {"2", kStyleNumber, 3, "2.000"},            {"2.6", kStyleNumber, 0, "3"},       {"9787", kStyleText, 0, "9787"},
        {"书", kStyleNumber, 2, "书"},
    };
    for (const auto& c : cases) EXPECT_EQ(Styled(c.text, c.style, c.decimals), QString::fromUtf8(c.shown)) << c.text;
    Sheet sheet = SampleSheet();
    // Row 3, column 3 is the line's [SumP] cell. The first line's value 1 then prints as "1.00",
    // so the style also applies to filled fields.
    sheet.SetCellShowStyle(3, 3, 3, 3, kStyleNumber, 2);
    sheet.Bind(SheetLines(1));
    EXPECT_TRUE(PageTexts(sheet.Pages()[0]).contains("1.00"));
}

TEST(ReportSheet, ChangesMarkItModifiedAndTheBufferAndFileGiveItBackEqual) {
    QTemporaryDir dir;
    Sheet sheet = SampleSheet();
    EXPECT_FALSE(sheet.Modified());
    sheet.SetCellFormula(2, 1, "[Sum(Amount)]");
    sheet.SetCellShowStyle(3, 2, 3, 2, kStyleThousands, 2);
    sheet.MergeCells(2, 2, 2, 3);
    // The footer grows upwards over existing rows and adds none: rows 4 and 5 become the footer,
    // row 4 leaves the pre-footer, and the sheet still has five rows.
    sheet.SetPageFooterRows(2);
    EXPECT_TRUE(sheet.SetRowLabel(1));
    sheet.SetOnePrintPageDetailZoneRows(12);
    EXPECT_TRUE(sheet.Modified());
    EXPECT_EQ(sheet.GetPageFooterRows(), 2);
    EXPECT_EQ(sheet.RowBand(3), BandKind::Detail);
    EXPECT_EQ(sheet.GetPagePreFooterRows(), 0) << "the footer took the pre-footer's row";

    const QByteArray buffer = sheet.SaveToBuffer();
    Sheet copy;
    ASSERT_TRUE(copy.LoadFromBuffer(buffer));
    // Comparing the saved bytes covers the stored settings at once. It relies on saving being
    // repeatable, with the same sheet giving the same bytes.
    EXPECT_EQ(copy.SaveToBuffer(), buffer);
    const QString file = dir.filePath("t.tab");
    ASSERT_TRUE(sheet.SaveFile(file));
    // A successful save clears the modified mark; taking a buffer copy is not what clears it here.
    EXPECT_FALSE(sheet.Modified());
    Sheet opened;
    ASSERT_TRUE(opened.OpenFile(file));
    EXPECT_EQ(opened.SaveToBuffer(), buffer);
    EXPECT_EQ(opened.GetCellUserValue(1, 2), 10);
    EXPECT_EQ(opened.Cell(2, 2)->span, 2);
    EXPECT_EQ(opened.GetOnePrintPageDetailZoneRows(), 12);
    EXPECT_FALSE(opened.LoadFromBuffer("no template")) << "a bad copy leaves the sheet";
    EXPECT_EQ(opened.GetMaxRow(), 5);
}

TEST(ReportSheet, TheWorkbookHoldsTheFilledCells) {
    QTemporaryDir dir;
    Sheet sheet = SampleSheet();
    sheet.SetCellText(2, 3, "[不是字段]");  // a written text stays as it is
    sheet.SetCellShowStyle(3, 3, 3, 3, kStyleThousands, 2);
    sheet.Bind(SheetLines(2));
    const QString file = dir.filePath("out.xlsx");
    ASSERT_TRUE(sheet.SaveAsExcel(file, "清单"));
    const auto book = Office::ReadXlsx(file);
    ASSERT_TRUE(book);
    const Office::Worksheet& ws = book->sheets.at(0);
    // The worksheet counts from 0 and the sheet from 1, so Text(1, 2) is the sheet's cell (2, 3).
    // Rows 0 and 1 are title and headings, and rows 2 and 3 are the two lines.
    EXPECT_EQ(ws.Text(0, 0), "晨光书店");
    EXPECT_EQ(ws.Text(1, 2), "[不是字段]");
    EXPECT_EQ(ws.Text(3, 0), "书2");
    EXPECT_DOUBLE_EQ(ws.rows[3][2].value.toDouble(), 2);
    EXPECT_EQ(ws.rows[3][2].value.typeId(), QMetaType::Double) << "a thousands style stays a number";
}
