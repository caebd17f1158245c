/*
 * Copies a selected source row into a goods grid and checks that the new row carries both cell
 * texts and a goods line reachable through RowMtl. The fixture stores one goods record, lays out
 * both grids and registers the goods line port; the tests then copy, and one goes on to edit a
 * cell and push it into the line through the port. Registration in SetUp is paired with clearing
 * the port in TearDown, so it does not stay set after a test.
 */
#include "KeyedGrid.h"
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridRowCopy.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsLines.h"

namespace {

class GoodsLinesTest : public StockDbTest {
protected:
    // A prompt that was not scripted fails the test, so each test queues its Ok before it copies.
    Ui::PromptScript prompts{[](const QString& what) { ADD_FAILURE() << "unexpected prompt: " << what.toStdString(); }};
    Flex::FlexGrid src, dst;
    void SetUp() override {
        StockDbTest::SetUp();
        GoodsLines::Register();
        Goods(7, "9787020024759", "围城", 39, 35, 33, 23.4);
        Layout(src, {"CLCode", "Amount", "Price", "Remark"});
        src.SetSelectionMode(Flex::SelListBox);
        src.SetRowTexts(1, 1, {"9787020024759", "4", "22.6", "寒假"});
        src.SetIsSelected(1, true);
        // No data rows to begin with, so row 1 in the tests is the row the copy added.
        Layout(dst, {"ID", "Code", "Name", "Amount", "CJPrice", "Remark", "Other"}, 0);
    }
    void TearDown() override {
        mdlGridEx::SetGoodsLinePort(nullptr);
        StockDbTest::TearDown();
    }
};

TEST_P(GoodsLinesTest, ImportedRowsCarryTheGoodsLineOfTheirCode) {
    prompts.ThenButton(Ui::Answer::Ok);
    mdlGridEx::GridCopySrcToDst(src, dst, 1, "JXC_IOCKCJB", 3, 0, 0);
    ASSERT_EQ(dst.Rows(), 2);
    const MtlPtr line = mdlMtl::RowMtl(dst, 1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Name, QStringLiteral("围城"));
    EXPECT_EQ(line->OriginPrice(), M("23.4"));  // taken in at cost
    EXPECT_EQ(line->Amount(), M("4"));
    EXPECT_EQ(line->CJPrice(), M("22.6"));      // the source's price, without tax
    EXPECT_EQ(line->Remark, QStringLiteral("寒假"));
    // Keyed columns start at 1, which puts Name in column 3 and Remark in column 6.
    EXPECT_EQ(dst.TextMatrix(1, 3), QStringLiteral("围城"));
    EXPECT_EQ(dst.TextMatrix(1, 6), QStringLiteral("寒假"));
}

TEST_P(GoodsLinesTest, CopiedRowsAndEditedRowsAreReadIntoTheirLines) {
    prompts.ThenButton(Ui::Answer::Ok);
    mdlGridEx::GridCopySrcToDst(src, dst, 0, "JXC_IOCKCJB", 3, 0, 0);
    const MtlPtr line = mdlMtl::RowMtl(dst, 1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ID, -1);
    EXPECT_EQ(line->ObjID, 3);
    EXPECT_EQ(line->Amount(), M("4"));

    mdlGridEx::GoodsLinePort& port = *mdlGridEx::CurrentGoodsLinePort();
    // Column 4 is Amount. The test calls RowToLine after changing the cell and expects the line to
    // go from 4 to 9.
    dst.SetTextMatrix(1, 4, QStringLiteral("9"));
    port.RowToLine(dst, 1);
    EXPECT_EQ(mdlMtl::RowMtl(dst, 1)->Amount(), M("9"));
    EXPECT_TRUE(port.NewLine().value<MtlPtr>());
    EXPECT_TRUE(port.CodeExists("9787020024759"));
    EXPECT_FALSE(port.CodeExists("000"));
}

OSTREL_ON_EVERY_ENGINE(GoodsLinesTest);

}  // namespace
