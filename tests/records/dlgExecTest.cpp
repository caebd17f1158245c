/*
 * Puts inspection items into the dialog as JSON through Init, changes their Result by a mouse
 * click or a direct cell write, and checks what comes back as overall result, names not passed and
 * JSON. Collect reads a grid straight away, while cmdOK leaves the same three values in mObjRet
 * for the caller. The test of mdlDoc::EditExecCont goes one level up: a modal handler plays the
 * user, and the values must end up in the child row that held the items. Each test calls Init
 * before it looks up a column by key.
 */
#include "RecordsFixture.h"

#include "records/dlgExec.h"
#include "support/TestModals.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

namespace {

// One passed item, one unjudged without a Remark, and one failed with a member that has no column,
// so a round trip shows both what is filled in and what is dropped.
const QString kItems = R"([{"Name":"电源线","Result":"通过","Remark":"完好"},{"Name":"接地","Result":""},)"
                       R"({"Name":"滤网","Result":"不通过","Extra":"x"}])";

class dlgExecTest : public RecordsTest {
protected:
    dlgExec dialog;
    int Col(const char* key) { return dialog.grdPage->ColIndex(key); }
    QString Result(int row) { return dialog.grdPage->TextMatrix(row, Col("Result")); }
    int Left(const char* key) { return Flex::TwipsToPixels(dialog.grdPage->ColPos(Col(key))); }
    // A left-button click on the grid at x pixels into the cell.
    void ClickAt(int row, const char* key, int x) {
        // Grid positions are in twips but mouse events in viewport pixels, so each value is
        // converted before they are added.
        const int top = Flex::TwipsToPixels(dialog.grdPage->RowPos(row));
        const int height = Flex::TwipsToPixels(dialog.grdPage->RowHeight(row));
        QTest::mouseClick(dialog.grdPage->viewport(), Qt::LeftButton, {}, QPoint(Left(key) + x, top + height / 2));
    }
};

TEST_P(dlgExecTest, ItemsShowWithTheirOperationsAndComeBackWithTheOverallResult) {
    dialog.Init(0, kItems);
    const Flex::FlexGrid& g = *dialog.grdPage;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(Col("operpass"), 1);
    EXPECT_EQ(Col("opernopass"), 2);
    EXPECT_EQ(g.TextMatrix(1, 1), "通过");
    EXPECT_EQ(g.TextMatrix(2, 2), "不通过");
    EXPECT_EQ(g.TextMatrix(2, Col("Remark")), "");
    const dlgExec::Results r = dlgExec::Collect(g);
    // An empty Result counts as not passed: 接地 has none and is listed beside 滤网, each name
    // followed by a space.
    EXPECT_EQ(r.Result, "不通过");
    EXPECT_EQ(r.NoPass, "接地 滤网 ");
    // Members without a column of the layout are lost; operation cells are no items.
    EXPECT_EQ(r.JsonGrid, R"([{"Name":"电源线","Result":"通过","Remark":"完好"},{"Name":"接地","Result":"","Remark":""},)"
                          R"({"Name":"滤网","Result":"不通过","Remark":""}])");

    dlgExec empty;
    empty.Init(0, "[]");
    const dlgExec::Results none = dlgExec::Collect(*empty.grdPage);
    // Without items nothing has failed, so the overall result is 通过.
    EXPECT_EQ(none.Result, "通过");
    EXPECT_EQ(none.NoPass, "");
    EXPECT_EQ(none.JsonGrid, "[]");
    dlgExec other;
    other.Init(1, kItems);
    EXPECT_EQ(other.grdPage->Rows(), other.grdPage->FixedRows());
}

TEST_P(dlgExecTest, OnlyAClickOnTheOperationTextSetsTheResult) {
    dialog.Init(0, kItems);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int textWidth = QFontMetrics(dialog.grdPage->font()).horizontalAdvance("不通过");
    const int cellWidth = Flex::TwipsToPixels(dialog.grdPage->ColWidth(Col("opernopass")));
    // If the cell were narrower, the click at textWidth + 9 could land in the next column and
    // would prove nothing about the space beside the text.
    ASSERT_LT(textWidth + 10, cellWidth);
    ClickAt(1, "opernopass", textWidth + 9);  // right of the text
    EXPECT_EQ(Result(1), "通过");
    ClickAt(1, "opernopass", 3);
    EXPECT_EQ(Result(1), "不通过");
    ClickAt(2, "operpass", 3);
    EXPECT_EQ(Result(2), "通过");
    ClickAt(3, "Name", 3);  // no operation cell
    EXPECT_EQ(Result(3), "不通过");
    // IsOverOperText takes x in twips, so the 30 is added without conversion.
    const int onPass = dialog.grdPage->ColPos(Col("operpass")) + 30;
    EXPECT_TRUE(dialog.IsOverOperText(3, Col("operpass"), onPass));
    EXPECT_FALSE(dialog.IsOverOperText(0, Col("operpass"), onPass));  // the caption row

    dialog.cmdOK->click();
    EXPECT_EQ(dialog.mRet, 1);
    ASSERT_TRUE(dialog.mObjRet.has_value());
    EXPECT_EQ(dialog.mObjRet->Result, "不通过");
    // The clicks left the rows at 不通过, 通过 and 不通过, hence the first and third names.
    EXPECT_EQ(dialog.mObjRet->NoPass, "电源线 滤网 ");
}

TEST_P(dlgExecTest, CancelKeepsNothing) {
    dialog.Init(0, kItems);
    dialog.show();
    dialog.grdPage->SetTextMatrix(3, Col("Result"), "通过");
    dialog.cmdCancel->click();
    EXPECT_EQ(dialog.mRet, 2);
    EXPECT_FALSE(dialog.mObjRet.has_value());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_P(dlgExecTest, TheChildRowTakesTheJudgedItemsBack) {
    Flex::FlexGrid lines;
    // The keys start at column 1, so EXECCONT is column 2, Result 3 and NoPass 4.
    Fill(lines, {"ObjID", "EXECCONT", "Result", "NoPass"}, {{"1", kItems, "", ""}});
    {
        TestModals modals;
        modals.On<dlgExec>([](dlgExec& d) {
            d.grdPage->SetTextMatrix(2, d.grdPage->ColIndex("Result"), "通过");
            d.cmdOK->click();
        });
        ASSERT_TRUE(mdlDoc::EditExecCont(lines, 1, 2));
    }
    EXPECT_EQ(lines.TextMatrix(1, 3), "不通过");
    EXPECT_EQ(lines.TextMatrix(1, 4), "滤网 ");
    EXPECT_TRUE(lines.TextMatrix(1, 2).contains(R"("Name":"接地","Result":"通过")"));
    // Cancel keeps the row; another column opens nothing.
    {
        TestModals modals;
        modals.Cancel("dlgExec");
        EXPECT_FALSE(mdlDoc::EditExecCont(lines, 1, 2));
    }
    EXPECT_EQ(lines.TextMatrix(1, 4), "滤网 ");
    auto prompts = StrictPrompts();
    EXPECT_FALSE(mdlDoc::EditExecCont(lines, 1, 3));
}

TEST_P(dlgExecTest, ScreenshotOfTheShopsInspectionItems) {
    dialog.Init(0, Value("Select JYCont From Equip_DJJHD Where ID=2").toString());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), "输入框");
    EXPECT_EQ(dialog.grdPage->Rows(), 3);
    EXPECT_TRUE(Screenshot(dialog, "dlgExec"));
}

OSTREL_ON_EVERY_ENGINE(dlgExecTest);

}  // namespace
