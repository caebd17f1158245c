// Filling a template: recordsets with the form's padding, a grid with its
// headings, and the named values in cells.
#include "platform/flexgrid/FlexGrid.h"
#include "platform/report/ReportSheet.h"
#include "report/TemplateFill.h"
#include "support/TestDb.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using Report::Sheet;

namespace {

// A main and sub template: the head's code above the lines.
Sheet BillSheet(int road, int minimumRows) {
    Sheet sheet;
    const auto tpl = Report::ParseTemplate(R"({"columns": [40, 30], "bands": [
        {"kind": "header", "rows": [{"cells": [{"col": 0, "text": "[Code]"}]}]},
        {"kind": "detail", "rows": [{"cells": [{"col": 0, "text": "[CLName]"}, {"col": 1, "text": "[RowNo]"}]}]},
        {"kind": "summary", "rows": [{"cells": [{"col": 0, "text": "[Count]"}, {"col": 1, "text": "[Sum(Amount)]"}]}]}]})");
    EXPECT_TRUE(tpl);
    sheet.Load(*tpl);
    // The template's settings travel in user values: cell (1, 1) holds the road, cell (1, 2) the
    // minimum number of rows. BindRecordsets takes both from the sheet, so the tests change them
    // without touching the template text.
    sheet.SetCellUserValue(1, 1, 1, 1, road);
    sheet.SetCellUserValue(1, 2, 1, 2, minimumRows);
    return sheet;
}

class BindTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table H (Code Text(20))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into H (Code) Values ('XS1')"));
        ASSERT_TRUE(db->ExecuteSql("Create Table L (CLName Text(50), Amount Double)"));
    }
    // Amount is 1 in each row, so the sum of the lines equals their number.
    void Lines(int count) {
        for (int i = 1; i <= count; ++i)
            ASSERT_TRUE(db->ExecuteSql(QString("Insert Into L (CLName, Amount) Values ('书%1', 1)").arg(i)));
    }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(BindTest, AMainAndSubFormIsPaddedToItsMinimumRowsOnACopy) {
    // Padding goes up to the next multiple of the minimum: 23 lines at 10 become 30, while 20 are
    // full already and stay 20. A minimum of 0 pads nothing, and no lines at all stay 0 instead of
    // becoming 10.
    const struct {
        int lines, minimum, bound;
    } cases[] = {{23, 10, 30}, {20, 10, 20}, {23, 0, 23}, {0, 10, 0}, {3, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines at minimum " << c.minimum);
        ASSERT_TRUE(db->ExecuteSql("Delete From L"));
        Lines(c.lines);
        RecordsetPtr head = db->OpenRecordset("Select * From H"), lines = db->OpenRecordset("Select * From L");
        Sheet sheet = BillSheet(mdlRpt::kRoadMainSub, c.minimum);
        mdlRpt::BindRecordsets(sheet, head.get(), lines.get());
        EXPECT_EQ(sheet.Data().LineCount(), c.bound);
        EXPECT_EQ(lines->RecordCount(), c.lines) << "the caller's recordset keeps its rows";
        EXPECT_EQ(db->Scalar("Select Count(*) From L").toInt(), c.lines) << "no padding reaches the table";
        // The summary row comes after the lines, so the last page is the one that holds the
        // totals. After 23 lines a text 24 would be the row number of the first padding line.
        const Report::Page& last = sheet.Pages().back();
        QStringList texts;
        for (const auto& cell : last.cells) texts << cell.text;
        EXPECT_TRUE(texts.contains("XS1"));
        EXPECT_TRUE(texts.contains(QString::number(c.lines))) << "the padding counts in no total";
        EXPECT_FALSE(texts.contains(QString::number(c.lines + 1))) << "a padding line has no number";
    }
}

TEST_P(BindTest, AnyOtherRoadBindsUnpadded) {
    Lines(23);
    RecordsetPtr head = db->OpenRecordset("Select * From H"), lines = db->OpenRecordset("Select * From L");
    // Neither 0 nor 5 marks a main and sub form, so both fall to DetailAlone and the minimum of 10
    // in the sheet has no effect.
    for (int road : {0, 5}) {
        Sheet sheet = BillSheet(road, 10);
        EXPECT_EQ(mdlRpt::RoadOf(sheet), mdlRpt::DataRoad::DetailAlone);
        mdlRpt::BindRecordsets(sheet, head.get(), lines.get());
        EXPECT_EQ(sheet.Data().LineCount(), 23);
        // Line -1 asks outside the lines. With a head it reads the head; the bind below gives none
        // and a lookup there falls back to the first line.
        EXPECT_EQ(sheet.Data().Lookup("Code", -1).toString(), "XS1") << "an unmarked template still reads the head";
        // The recordset has been read once by now and is bound again in the next round, which
        // still expects 23 lines, so a bind must start at the first record wherever the last
        // reader stopped.
        mdlRpt::BindRecordsets(sheet, nullptr, lines.get());
        EXPECT_EQ(sheet.Data().Lookup("CLName", -1).toString(), "书1") << "without a head the first line stands for it";
    }
    // A main and sub form without a head: the lines alone.
    Sheet sheet = BillSheet(mdlRpt::kRoadMainSub, 10);
    // Without a head nothing is padded: 23 stays 23 where the same form with a head gives 30.
    mdlRpt::BindRecordsets(sheet, nullptr, lines.get());
    EXPECT_EQ(sheet.Data().LineCount(), 23);
}

OSTREL_ON_EVERY_ENGINE(BindTest);

// A grid of two heading rows: 金额 in both, 数量 across three columns.
struct GridFixture {
    // Column 0 is fixed and column 5 hidden, so five of the seven columns should reach the sheet.
    // Column 6 gets a number type and format, while columns 2 to 4 hold digits without a type and
    // must stay text.
    GridFixture() {
        grid.SetCols(7);
        grid.SetRows(2 + 3);
        grid.SetFixedRows(2);
        grid.SetFixedCols(1);
        const QStringList top = {"", "品名", "数量", "数量", "数量", "隐藏", "金额"};
        const QStringList second = {"", "品名", "进", "销", "存", "隐藏", "金额"};
        for (int c = 0; c < 7; ++c) {
            grid.SetTextMatrix(0, c, top[c]);
            grid.SetTextMatrix(1, c, second[c]);
        }
        grid.SetColHidden(5, true);
        grid.SetColWidth(6, 1800);
        grid.SetColDataType(6, 5);
        grid.SetColFormat(6, "0,000.00");
        for (int r = 2; r < 5; ++r) {
            grid.SetTextMatrix(r, 1, QString("书%1").arg(r));
            for (int c = 2; c < 5; ++c) grid.SetTextMatrix(r, c, QString::number(r * c));
            grid.SetTextMatrix(r, 5, "不该出现");
            grid.SetTextMatrix(r, 6, QString::number(r * 1000.5));
        }
    }
    Flex::FlexGrid grid;
};

// Cell (1, 1) carries the title field and the grid road; the user value of cell (2, 1) names the
// sheet row where the headings begin.
Sheet GridSheet(int headerRow) {
    Sheet sheet;
    sheet.SetMaxRow(4);
    sheet.SetCellFormula(1, 1, "[rpttitle]");
    sheet.SetCellUserValue(1, 1, 1, 1, mdlRpt::kRoadGrid);
    sheet.SetCellUserValue(2, 1, 2, 1, headerRow);
    return sheet;
}

TEST(GridReport, TheHeadingsStartAtTheRowOfCell21AndNeverAboveRow3) {
    // Two heading rows and three data rows follow one another: with setting 5 the headings take
    // rows 5 and 6, 书2 comes in row 7 and 书4 in row 9. Settings 0 to 2 are raised to 3, which
    // keeps the headings off the first two rows.
    for (const auto& [setting, row] : {std::pair{0, 3}, {1, 3}, {2, 3}, {5, 5}}) {
        GridFixture f;
        Sheet sheet = GridSheet(setting);
        Dictionary<QString> parms;
        ASSERT_TRUE(mdlRpt::BuildRptDataFromGrid(sheet, f.grid, "进销存", parms));
        EXPECT_EQ(sheet.GetCellText(row, 1), "品名") << setting;
        EXPECT_EQ(sheet.GetCellText(row + 2, 1), "书2") << setting;
        EXPECT_EQ(sheet.GetCellText(row + 4, 1), "书4") << setting;
        EXPECT_EQ(*parms.Find("rpttitle"), "进销存");
    }
}

TEST(GridReport, RepeatedHeadingsMergeAndHiddenColumnsLeaveNoGap) {
    GridFixture f;
    Sheet sheet = GridSheet(0);
    Dictionary<QString> parms;
    parms.Add("rpttitle", "旧标题");
    ASSERT_TRUE(mdlRpt::BuildRptDataFromGrid(sheet, f.grid, "进销存", parms));
    EXPECT_EQ(parms.Count(), 1);
    EXPECT_EQ(*parms.Find("rpttitle"), "进销存") << "the title replaces the one there";
    ASSERT_EQ(sheet.GetMaxCol(), 5) << "five visible columns";
    EXPECT_EQ(sheet.GetCellText(3, 5), "金额") << "the hidden column left no gap";
    EXPECT_EQ(sheet.Cell(3, 5)->rowSpan, 2) << "金额 over both heading rows";
    EXPECT_EQ(sheet.Cell(3, 2)->span, 3) << "数量 across its three columns";
    EXPECT_EQ(sheet.Cell(3, 2)->rowSpan, 1);
    EXPECT_EQ(sheet.Cell(3, 1)->rowSpan, 2) << "品名 in both rows";
    EXPECT_EQ(sheet.GetCellText(4, 3), "销");
    for (int r = 1; r <= sheet.GetMaxRow(); ++r)
        for (int c = 1; c <= sheet.GetMaxCol(); ++c) EXPECT_NE(sheet.GetCellText(r, c), "不该出现");
    EXPECT_EQ(sheet.Cell(5, 5)->showStyle, Report::kStyleThousands);
    EXPECT_EQ(sheet.Cell(5, 2)->showStyle, Report::kStyleText) << "a text column stays text";
    // Grid widths are in twips: 1800 / 15 is 120 pixels, and at 96 to the inch that is 31.75 mm.
    // Sheet column 5 pairs with grid column 6 because the fixed and the hidden column are dropped.
    for (const auto& [col, gridCol] : {std::pair{1, 1}, {5, 6}})
        EXPECT_NEAR(sheet.ColWidthMm(col), f.grid.ColWidth(gridCol) / 15.0 * 25.4 / 96, 0.3) << col;
    // The grid's texts already stand in the cells, so empty data is enough to lay the pages out;
    // the title field still needs its variable.
    sheet.Bind({});
    mdlRpt::CalcRptUserValue(sheet, parms);
    sheet.Data().SetVariable("rpttitle", "进销存");
    QStringList texts;
    for (const auto& cell : sheet.Pages().front().cells) texts << cell.text;
    EXPECT_TRUE(texts.contains("进销存"));
    EXPECT_TRUE(texts.contains("3,001.50"));
}

TEST(GridReport, TheShippedGridTemplateTitlesAndNumbersItsPages) {
    GridFixture f;
    Sheet sheet;
    ASSERT_TRUE(sheet.OpenFile(TestDb::SourceDir() + "/Report/网格报表.tab"));
    EXPECT_EQ(mdlRpt::RoadOf(sheet), mdlRpt::DataRoad::Grid);
    Dictionary<QString> parms;
    ASSERT_TRUE(mdlRpt::BuildRptDataFromGrid(sheet, f.grid, "进销存", parms));
    for (const auto& [key, value] : parms) sheet.Data().SetVariable(key, value);
    const auto& pages = sheet.Pages();
    ASSERT_EQ(pages.size(), 1u);
    QStringList texts;
    for (const auto& cell : pages[0].cells) texts << cell.text;
    for (const char* text : {"进销存", "品名", "书4", "3,001.50", "第1页  共1页"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(sheet.GetPageFooterRows(), 1) << "the rows went in above the footer";
}

// A bill number wider than its screen column prints whole, and the pages
// after the first begin with the headings again.
TEST(GridReport, LongNumbersPrintWholeAndEveryPageRepeatsTheHeadings) {
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetRows(1 + 120);
    grid.SetTextMatrix(0, 1, "单据编号");
    grid.SetTextMatrix(0, 2, "数量");
    grid.SetColWidth(1, 600);  // a screen column too narrow for the number
    grid.SetColWidth(2, 900);
    for (int r = 1; r < grid.Rows(); ++r) {
        grid.SetTextMatrix(r, 1, QString("XS20260920%1").arg(r, 3, 10, QChar(u'0')));
        grid.SetTextMatrix(r, 2, QString::number(r));
    }
    Sheet sheet;
    ASSERT_TRUE(sheet.OpenFile(TestDb::SourceDir() + "/Report/网格报表.tab"));
    Dictionary<QString> parms;
    ASSERT_TRUE(mdlRpt::BuildRptDataFromGrid(sheet, grid, "销售明细表", parms));
    QFont font;
    font.setPixelSize(13);
    // The need is measured in the pixel font and turned into millimetres at 96 pixels to the inch.
    // The screen column is 600 / 15 = 40 pixels, about 10.6 mm, too little for thirteen
    // characters.
    const double needed = QFontMetrics(font).horizontalAdvance("XS20260920001") * 25.4 / 96;
    EXPECT_GE(sheet.ColWidthMm(1), needed);
    EXPECT_NEAR(sheet.ColWidthMm(2), 900 / 15.0 * 25.4 / 96, 0.3) << "a wide enough column keeps its width";
    for (const auto& [key, value] : parms) sheet.Data().SetVariable(key, value);
    const auto& pages = sheet.Pages();
    // With a single page the loop would pass without showing that the headings repeat.
    ASSERT_GE(pages.size(), 2u);
    for (size_t p = 0; p < pages.size(); ++p) {
        QStringList texts;
        for (const auto& cell : pages[p].cells) texts << cell.text;
        EXPECT_TRUE(texts.contains("单据编号")) << "page " << p + 1;
    }
}

// With one fixed row the fixture's second heading row turns into the first data row, at sheet row
// 4 under the heading in row 3. A grid without rows gives false.
TEST(GridReport, OneHeadingRowAndAnEmptyGrid) {
    GridFixture f;
    f.grid.SetFixedRows(1);
    Sheet sheet = GridSheet(0);
    Dictionary<QString> parms;
    ASSERT_TRUE(mdlRpt::BuildRptDataFromGrid(sheet, f.grid, {}, parms));
    EXPECT_EQ(sheet.Cell(3, 5)->rowSpan, 1) << "one heading row merges nothing down";
    EXPECT_EQ(sheet.GetCellText(4, 2), "进") << "the second fixed row is data now";
    EXPECT_FALSE(parms.Exists("rpttitle")) << "no title, no entry";
    Flex::FlexGrid empty;
    empty.SetRows(0);
    EXPECT_FALSE(mdlRpt::BuildRptDataFromGrid(sheet, empty, {}, parms));
}

TEST(GridReport, MergeTextAndNumberStyles) {
    // A text merges when the parts on both sides of the carriage return are equal. With \r\n the
    // second part begins with the line feed, so it differs and the text stays; a lone \r has two
    // empty parts and gives an empty text.
    const struct {
        const char* text;
        const char* merged;
    } texts[] = {{"A\rA", "A"}, {"A\rB", "A\rB"}, {"A\r\nA", "A\r\nA"}, {"A", "A"}, {"\r", ""}};
    for (const auto& t : texts) EXPECT_EQ(mdlRpt::MergeText(t.text), QString(t.merged)) << t.text;
    using mdlRpt::ShowStyle;
    // The pair is a style number and a count of decimals, taken from the places after the point. A
    // comma gives style 5, a percent sign 4, a plain number 1. Type 7 gives 8 with no decimals
    // even for 0.00.
    const struct {
        int type;
        const char* format;
        ShowStyle style;
    } styles[] = {{3, "0,000.00", {5, 2}}, {5, "#,###.##", {5, 2}}, {5, "0.0", {1, 1}},    {5, "#.##", {1, 2}},
                  {5, "100%", {4, 0}},     {5, "#.##%", {4, 2}},    {5, "0.000", {1, 3}},  {3, "", {1, 0}},
                  {7, "0.00", {8, 0}}};
    for (const auto& s : styles) EXPECT_EQ(mdlRpt::GridShowStyle(s.type, s.format), s.style) << s.type << s.format;
}

TEST(RptUserValue, HiddenStringsAndTextsNameTheValues) {
    // Several keys joined by | give their values one after another, and a key not found adds
    // nothing.
    const struct {
        const char* userString;
        const char* text;
        const char* shown;
    } cases[] = {
        {"a|b", "x", "A值"},          // one of two keys
        {"b|c", "x", ""},            // neither: empty
        {"A|a", "x", "A值A值"},       // the hidden string is lower-cased whole
        {"nokey", "保留", "保留"},     // a word that is no key keeps the text
        {"nokey", " A ", "A值"},      // ... which is then looked up itself
        {"", " KEY ", "大写"},        // a text in capitals with blanks
        {"", "Key2", "Key2"},         // a key that is not lower case is never found
    };
    // Keys are looked up trimmed and in lower case, so the text KEY with blanks finds key, while
    // the entry Key2 is out of reach: the search asks for key2.
    Dictionary<QString> parms;
    parms.Add("a", "A值");
    parms.Add("key", "大写");
    parms.Add("Key2", "从不");
    Sheet sheet;
    sheet.SetMaxCol(1);
    sheet.SetMaxRow(int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        sheet.SetCellText(i + 1, 1, cases[i].text);
        sheet.SetCellUserString(i + 1, 1, i + 1, 1, cases[i].userString);
    }
    mdlRpt::CalcRptUserValue(sheet, parms);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(sheet.GetCellText(i + 1, 1), QString::fromUtf8(cases[i].shown)) << cases[i].userString << cases[i].text;
}

}  // namespace
