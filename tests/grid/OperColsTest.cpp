// Operation and approval columns: where they go, their captions and cells,
// and that a second call adds nothing.
#include "GridFixture.h"

using namespace GridTest;
using Flex::CellProp;
using Flex::FlexGrid;

namespace {

// The captions take rows 0 and 1, so data row r becomes grid row r + 2 and "C1" stands in row 3.
// With dataRows 0 the grid has captions and nothing else.
void TwoCaptionRows(FlexGrid& grid, int dataRows) {
    Shape(grid, 2, {"Code", "Name"});
    for (int r = 0; r < dataRows; ++r) grid.AddItem(QString("\tC%1\tN%1").arg(r));
}

// A link needs all four: the word itself, underline, pure blue, and IsActionCell agreeing that the
// cell can be clicked.
bool IsLink(const FlexGrid& grid, int r, int c, const QString& word) {
    return grid.TextMatrix(r, c) == word && grid.Cell(CellProp::FontUnderline, r, c).toBool() &&
           grid.Cell(CellProp::ForeColor, r, c).value<QColor>() == QColor(Qt::blue) &&
           mdlGridEx::IsActionCell(grid, r, c);
}

TEST(OperCols, LinkColumnsCaptionTheLastFixedRowCostColumnEveryRow) {
    FlexGrid grid;
    TwoCaptionRows(grid, 2);
    mdlGridEx::AddOperPassCol(grid);
    // The new columns go in right after the number column, so Code moves from column 1 to column 3
    // and must take its cell values along.
    EXPECT_EQ(Keys(grid), (QStringList{"operpass", "opernopass", "Code", "Name"}));
    EXPECT_EQ(grid.TextMatrix(0, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "操作");
    EXPECT_EQ(grid.ColWidth(2), 800);
    EXPECT_TRUE(IsLink(grid, 3, 1, "通过"));
    EXPECT_TRUE(IsLink(grid, 3, 2, "不通过"));
    EXPECT_EQ(grid.TextMatrix(3, 3), "C1");

    FlexGrid cost;
    TwoCaptionRows(cost, 1);
    mdlGridEx::AddOperCostCol(cost);
    EXPECT_EQ(cost.ColKey(1), "opergcjd");
    EXPECT_EQ(cost.TextMatrix(0, 1), "成本查看");
    EXPECT_EQ(cost.TextMatrix(1, 1), "成本查看");
    // Both caption rows carry the same text, and merging the column lets equal neighbours show as
    // one cell.
    EXPECT_TRUE(cost.MergeCol(1));
    EXPECT_EQ(cost.ColWidth(1), 1800);
    EXPECT_TRUE(IsLink(cost, 2, 1, "成本情况"));
}

TEST(OperCols, SecondCallAddsNothingAndStylesNewRows) {
    FlexGrid grid;
    TwoCaptionRows(grid, 1);
    mdlGridEx::AddOperExecCol(grid);
    // One tab skips the number column and the other the link column added by the first call, so C9
    // lands under Code. The link cell starts empty and needs the second call to fill it.
    grid.AddItem("\t\tC9\tN9");
    mdlGridEx::AddOperExecCol(grid);
    EXPECT_EQ(Keys(grid), (QStringList{"operexec", "Code", "Name"}));
    EXPECT_TRUE(IsLink(grid, 3, 1, "执行"));

    FlexGrid empty;
    // Without data rows the columns must still be added, and the second call has to find them by
    // something other than styled cells.
    TwoCaptionRows(empty, 0);
    mdlGridEx::AddOperMoveCol(empty);
    mdlGridEx::AddOperMoveCol(empty);
    EXPECT_EQ(Keys(empty), (QStringList{"delete", "moveup", "movedown", "Code", "Name"}));
    EXPECT_EQ(empty.Rows(), 2);
}

TEST(OperCols, MoveButtonsCarryPicturesAndNoText) {
    FlexGrid grid;
    TwoCaptionRows(grid, 1);
    mdlGridEx::AddOperMoveCol(grid);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(grid.ColWidth(c), 300);
        EXPECT_TRUE(grid.Cell(CellProp::Picture, 2, c).isValid());
        EXPECT_TRUE(mdlGridEx::IsActionCell(grid, 2, c));
        // The buttons have no text, so IsActionCell cannot go by a word in the cell here.
        EXPECT_EQ(grid.TextMatrix(2, c), "");
    }
    EXPECT_EQ(grid.TextMatrix(2, 4), "C0");
}

TEST(OperCols, ApprovalColumnsStandFromColumnOneOnceOnly) {
    FlexGrid grid;
    Shape(grid, 1, {"A", "B", "C", "D", "E"});
    // With 1 the call adds four approval columns, with 0, as further down, it adds two. They start
    // at column 1, so A moves to 1 + 4 = 5, and the repeated call must not move it again.
    mdlGridEx::GridAddAuthCols(grid, 1);
    mdlGridEx::GridAddAuthCols(grid, 1);
    EXPECT_EQ(Keys(grid), (QStringList{"@IsLock", "@AuthPass", "@AuthNoPass", "@AuthNote", "A", "B", "C", "D", "E"}));
    EXPECT_EQ(grid.ColIndex("A"), 5);
    EXPECT_TRUE(grid.ColHidden(1));
    EXPECT_EQ(grid.ColWidth(1), 1);
    EXPECT_EQ(grid.ColDataType(2), Flex::DtBoolean);
    EXPECT_EQ(grid.ColDataType(4), Flex::DtSingle);
    // The caption holds a carriage return as its line break, so a comparison with a plain newline
    // would fail.
    EXPECT_EQ(grid.TextMatrix(0, 3), QStringLiteral("审核\r未通过"));

    FlexGrid single;
    Shape(single, 1, {"A"});
    // The grid has no "@AuthSubmit" column yet. A lookup that fails must not end up hiding another
    // column, so A has to stay visible.
    mdlGridEx::SetAuthSubmitHidden(single, true);
    EXPECT_EQ(Keys(single), QStringList{"A"});
    EXPECT_FALSE(single.ColHidden(1));
    mdlGridEx::GridAddAuthCols(single, 0);
    EXPECT_EQ(Keys(single), (QStringList{"@IsLock", "@AuthSubmit", "A"}));
    mdlGridEx::SetAuthSubmitHidden(single, true);
    EXPECT_TRUE(single.ColHidden(2));
}

}  // namespace
