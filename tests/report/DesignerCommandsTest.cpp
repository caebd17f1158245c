// The designer's template settings, marks and formulas on a sheet, with
// their prompts answered by script, and the property panes' entries.
#include "platform/report/ReportLayout.h"
#include "platform/ui/Prompt.h"
#include "report/DesignerCommands.h"
#include "report/PropPanes.h"

#include <gtest/gtest.h>

namespace {

using mdlRptDesign::Selection;

// Rows come first and columns second, so Rows(20, 3) is twenty rows of three columns. No file
// stands behind the sheet; the tests read each change back from it directly.
Report::Sheet Rows(int rows, int cols) {
    Report::Sheet sheet;
    sheet.SetMaxCol(cols);
    sheet.SetMaxRow(rows);
    return sheet;
}

// An answer has to be queued before the command that asks for it. gtest builds a new fixture for
// each test, so neither queued answers nor the Asked() record carry over to the next one.
class DesignerCommandsTest : public testing::Test {
protected:
    // ADD_FAILURE is not fatal: a complaint from the script marks the test as failed, and its
    // remaining checks still run.
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

TEST_F(DesignerCommandsTest, NumberPromptsWriteWholeNumbersAndCancelOrBadTextWritesNothing) {
    Report::Sheet sheet = Rows(20, 3);
    // Starting from 8 lets a written 0 be told from a setting that was never touched.
    sheet.SetOnePrintPageDetailZoneRows(8);
    prompts.ThenText("0");
    mdlRptDesign::AskNumberSetting(sheet, "SetOnePrintPageDetailZoneRows");
    EXPECT_EQ(sheet.GetOnePrintPageDetailZoneRows(), 0);
    EXPECT_EQ(prompts.Asked().back().text.left(3), "说明：");
    sheet.SetOnePrintPageDetailZoneRows(8);
    // A null entry stands for Cancel, the others are typed answers. 40000 is a whole number and is
    // refused all the same. The list type is spelled out because null and string literals would
    // not deduce to one type.
    for (const char* answer : std::initializer_list<const char*>{nullptr, "", "十行", "40000"}) {
        if (answer) prompts.ThenText(QString::fromUtf8(answer));
        else prompts.Then(Ui::Reply::Cancel());
        mdlRptDesign::AskNumberSetting(sheet, "SetOnePrintPageDetailZoneRows");
        EXPECT_EQ(sheet.GetOnePrintPageDetailZoneRows(), 8) << (answer ? answer : "cancelled");
    }
    prompts.ThenText("12");
    mdlRptDesign::AskNumberSetting(sheet, "SetMinRows");
    // The minimum row count is kept as the user value of row 1, column 2, the same place that
    // overview entry 6 writes to in the pane tests below.
    EXPECT_EQ(sheet.GetCellUserValue(1, 2), 12);
    prompts.ThenText("2");
    mdlRptDesign::AskNumberSetting(sheet, "SetPageFooterRows");
    EXPECT_EQ(sheet.GetPageFooterRows(), 2);
    // With 20 rows and 2 footer rows, the footer covers rows 19 and 20, so 19 is the first row
    // that must change its band.
    EXPECT_EQ(sheet.RowBand(19), Report::BandKind::PageFooter);
}

TEST_F(DesignerCommandsTest, CancellingTheSubReportPromptKeepsTheList) {
    Report::Sheet sheet = Rows(20, 3);
    sheet.SetCellUserString(2, 2, 2, 2, "2,7010|15,7012");
    prompts.Then(Ui::Reply::Cancel());
    mdlRptDesign::AskSubRptList(sheet);
    EXPECT_EQ(sheet.GetCellUserString(2, 2), "2,7010|15,7012");
    prompts.ThenText("3,7010");
    mdlRptDesign::AskSubRptList(sheet);
    EXPECT_EQ(sheet.GetCellUserString(2, 2), "3,7010");
    EXPECT_EQ(prompts.Asked().back().title, "设置多个子表打印属性");
}

TEST_F(DesignerCommandsTest, CodeAndPictureMarksToggleOverTheSelection) {
    Report::Sheet sheet = Rows(5, 3);
    // A selection is row, column, row, column with both ends included: here rows 2 to 3 of columns
    // 1 to 2. The checks read different cells of the block to show that the mark reaches beyond
    // its first cell.
    const Selection sel{2, 1, 3, 2};
    prompts.ThenButton(Ui::Answer::Ok);
    mdlRptDesign::ToggleQRCode(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(3, 2), 6);
    // Text is stored beside the mark so that the next toggle has to clear both the value and the
    // string.
    sheet.SetCellUserString(2, 1, 2, 1, "书号[Code]");
    prompts.ThenButton(Ui::Answer::Yes);
    mdlRptDesign::ToggleQRCode(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(2, 1), 0);
    EXPECT_EQ(sheet.GetCellUserString(2, 1), "");
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{"已经成功设置二维码", "已经是二维码，是否取消二维码效果，单击是取消二维码"}));
    // A QR cell given the picture mark is overwritten without a question.
    sheet.SetCellUserValue(2, 1, 2, 1, 6);
    prompts.ThenButton(Ui::Answer::Ok);
    mdlRptDesign::ToggleDynamicPicture(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(3, 2), 1005);
    prompts.ThenButton(Ui::Answer::No);
    mdlRptDesign::ToggleDynamicPicture(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(2, 1), 1005) << "No keeps the mark";
    // Both answers are queued at once and used in order: Ok for the notice when the mark is set,
    // Yes for the question when it is taken off. The cell goes from 1005 to 5 to 0.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Yes);
    mdlRptDesign::ToggleCode128(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(2, 2), 5);
    mdlRptDesign::ToggleCode128(sheet, sel);
    EXPECT_EQ(sheet.GetCellUserValue(2, 2), 0);
}

TEST_F(DesignerCommandsTest, SumsGoBelowTheSelectionAndColumnsPastZHaveTwoLetters) {
    // There is no zero digit in column letters: 52 is 1*26+26, hence AZ, and 53 is 2*26+1, hence
    // BA. Each pair is checked in both directions.
    for (const auto& [col, letters] : {std::pair{3, "C"}, {26, "Z"}, {27, "AA"}, {28, "AB"}, {52, "AZ"}, {53, "BA"}}) {
        EXPECT_EQ(Report::ColumnLetters(col), letters);
        EXPECT_EQ(Report::ColumnOfLetters(letters), col);
    }
    Report::Sheet sheet = Rows(12, 30);
    // The formula lands in the row after the selection, in the same column: rows 5 to 9 of column
    // 3 give a sum in row 10. A selection of one row still gets a range, as AA5:AA5 below shows.
    mdlRptDesign::SumVert(sheet, {5, 3, 9, 3});
    EXPECT_EQ(sheet.GetCellText(10, 3), "=Sum(C5:C9)");
    mdlRptDesign::SumVert(sheet, {5, 27, 5, 27});
    EXPECT_EQ(sheet.GetCellText(6, 27), "=Sum(AA5:AA5)");
    // The sum shows the filled cells' figures.
    Report::Sheet bill = Rows(4, 2);
    // One summand is a constant and the other a variable, so 3.5 + 6 = 9.5 appears only if the sum
    // works on the filled values and not on the cell texts.
    bill.SetCellFormula(1, 2, "3.5");
    bill.SetCellFormula(2, 2, "[Price]");
    bill.Data().SetVariable("Price", 6);
    mdlRptDesign::SumVert(bill, {1, 2, 2, 2});
    bill.ReCalculate();
    QStringList texts;
    for (const Report::PlacedCell& cell : bill.Pages().front().cells) texts << cell.text;
    EXPECT_TRUE(texts.contains("9.5")) << texts.join('|').toStdString();
}

TEST_F(DesignerCommandsTest, APageSubtotalBelongsInTheFooterRows) {
    Report::Sheet sheet = Rows(20, 3);
    prompts.ThenButton(Ui::Answer::Ok);
    // Row 19 is refused here only because no footer exists yet; the same row is accepted below
    // once two footer rows are set.
    EXPECT_FALSE(mdlRptDesign::SetPageSubtotal(sheet, {19, 1, 19, 1}));
    EXPECT_EQ(prompts.AskedTexts().back(), "还未设置页脚行数或者页前脚行数，设置分页小计将无法起作用！");
    sheet.SetPageFooterRows(2);
    prompts.ThenButton(Ui::Answer::Ok);
    // Row 18 lies just above the footer rows 19 and 20. A refusal must also leave the cell empty.
    EXPECT_FALSE(mdlRptDesign::SetPageSubtotal(sheet, {18, 1, 18, 1}));
    EXPECT_EQ(prompts.AskedTexts().back(), "页脚行数为 2行，设置分页小计必须在倒数 2行设置！");
    EXPECT_EQ(sheet.GetCellText(18, 1), "");
    for (int row : {19, 20}) {
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(mdlRptDesign::SetPageSubtotal(sheet, {row, 1, row, 1})) << row;
        EXPECT_EQ(sheet.GetCellText(row, 1), "=FieldPageCount(\"@SumP\",0)");
    }
}

TEST_F(DesignerCommandsTest, ThePageNumberFormulaIsWrittenExactlyAndShowsThePages) {
    Report::Sheet sheet = Rows(3, 2);
    mdlRptDesign::SetFormula(sheet, {2, 1, 2, 1}, mdlRptDesign::kPageNumberFormula);
    // The comparison covers every blank, including the one between the ampersand and MaxPage.
    EXPECT_EQ(sheet.GetCellText(2, 1), "=\"第\"&Page()&\"页  共\"& MaxPage()&\"页\"");
    QStringList texts;
    for (const Report::PlacedCell& cell : sheet.Pages().front().cells) texts << cell.text;
    EXPECT_TRUE(texts.contains("第1页  共1页")) << texts.join('|').toStdString();
}

TEST_F(DesignerCommandsTest, FixedHeaderRowsOverMergedRowsAreRefusedAndASecondClickTakesThemOff) {
    Report::Sheet sheet = Rows(10, 3);
    // The arguments are both rows, then both columns, unlike a selection: rows 2 to 3 are merged.
    // A header of 2 rows would cut through that merge, while one of 3 rows contains it whole.
    sheet.MergeCells(2, 3, 1, 2);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlRptDesign::ToggleRowLabel(sheet, 2));
    EXPECT_EQ(prompts.Asked().back().icon, Ui::Icon::Critical);
    EXPECT_EQ(sheet.GetRowLabel(), 0);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(mdlRptDesign::ToggleRowLabel(sheet, 3));
    EXPECT_EQ(prompts.AskedTexts().back(), "已经成功设置将前【3】行固定行表头！");
    // With a header already set, a click on another row removes it and does not move it to row 5.
    // No answer is queued, so a message here would have nothing to answer it.
    EXPECT_FALSE(mdlRptDesign::ToggleRowLabel(sheet, 5)) << "taken off without a message";
    EXPECT_EQ(sheet.GetRowLabel(), 0);
}

TEST(PropPanesTest, TheEntriesShowTheTemplateAndTheCell) {
    Report::Sheet sheet = Rows(30, 8);
    sheet.SetCellUserValue(4, 2, 4, 2, 1005);
    sheet.SetCellFormula(4, 2, "[Code] [Name:2]");
    Dictionary<QString> info;
    info.Add("l_corpname", "公司名称");
    info.Add("l_tel", "电话");
    const auto overview = mdlRptProp::OverviewEntries(sheet);
    ASSERT_EQ(overview.size(), 10u);
    EXPECT_EQ(overview[0].value, "30");
    EXPECT_EQ(overview[1].value, "8");
    const auto cell = mdlRptProp::CellEntries(sheet, 4, 2, info);
    // The entries are numbered from 1 in the editor and apply functions but sit at index number
    // minus one here: cell[8] is entry 9.
    ASSERT_EQ(cell.size(), 9u);
    // The fields are listed by bare name, so the ":2" of the second one is dropped.
    EXPECT_EQ(cell[2].value, "Code,Name");
    EXPECT_EQ(cell[4].value, "是");
    EXPECT_EQ(cell[5].value, "动态图片");
    EXPECT_EQ(cell[6].value, "1005");
    EXPECT_EQ(mdlRptProp::CellEditor(1, "无|公司名称"), std::nullopt);
    EXPECT_EQ(mdlRptProp::CellEditor(8, "无"), "...");
    EXPECT_EQ(mdlRptProp::OverviewEditor(3), "是|否");
    EXPECT_EQ(mdlRptProp::OverviewEditor(2), std::nullopt);
}

TEST(PropPanesTest, EditsWriteTheirSettings) {
    Report::Sheet sheet = Rows(10, 3);
    Dictionary<QString> info;
    info.Add("l_corpname", "公司名称");
    struct Case {
        int entry;
        const char* text;
        int userValue;
    };
    // The cases run on one cell in turn, so each must replace what the last one left; "无" has to
    // bring the 6 back to 0.
    for (const Case& c : {Case{6, "二维码", 6}, Case{6, "无", 0}, Case{6, "一维码", 5}, Case{5, "是", 1005}, Case{7, "42", 42}}) {
        mdlRptProp::ApplyCell(sheet, 2, 2, c.entry, QString::fromUtf8(c.text), info);
        EXPECT_EQ(sheet.GetCellUserValue(2, 2), c.userValue) << c.entry << c.text;
    }
    sheet.SetCellFormula(2, 1, "[Code]");
    mdlRptProp::ApplyCell(sheet, 2, 1, 4, "@公式", info);
    EXPECT_EQ(sheet.GetCellText(2, 1), "[Code]") << "the formula placeholder is no text";
    mdlRptProp::ApplyCell(sheet, 2, 1, 4, "=Now()", info);
    EXPECT_EQ(sheet.GetCellText(2, 1), "=Now()");
    // The pane shows the dictionary's caption but the cell stores its key, which is turned back
    // into the caption on reading.
    mdlRptProp::ApplyCell(sheet, 3, 1, 9, "公司名称", info);
    EXPECT_EQ(sheet.GetCellUserString(3, 1), "l_corpname");
    EXPECT_EQ(mdlRptProp::CellEntries(sheet, 3, 1, info)[8].value, "公司名称");
    mdlRptProp::ApplyCell(sheet, 3, 1, 9, "无", info);
    EXPECT_EQ(sheet.GetCellUserString(3, 1), "");
    // Leading digits count and the rest is ignored, text without digits gives 0, and 2.6 is
    // rounded up to 3, not cut to 2.
    for (const auto& [text, stored] : {std::pair{"12abc", 12}, {"abc", 0}, {" 2.6 ", 3}}) {
        mdlRptProp::ApplyOverview(sheet, 6, text);
        EXPECT_EQ(sheet.GetCellUserValue(1, 2), stored) << text;
    }
    mdlRptProp::ApplyOverview(sheet, 3, " 是 ");
    EXPECT_EQ(sheet.GetCellUserValue(1, 1), 1);
    // Entry 3 was set to 是 just above; writing 1000 through entry 10 turns it to 否, because both
    // edit the same setting.
    mdlRptProp::ApplyOverview(sheet, 10, "1000");
    EXPECT_EQ(mdlRptProp::OverviewEntries(sheet)[2].value, "否") << "one setting, two entries";
    // The row count is shown as entry 1 but cannot be edited there: the call returns false and the
    // sheet keeps its 10 rows.
    EXPECT_FALSE(mdlRptProp::ApplyOverview(sheet, 1, "99"));
    EXPECT_EQ(sheet.GetMaxRow(), 10);
}

}  // namespace
