// The layout model and the styling of grids from the layout tables, on
// every engine.
#include "GridFixture.h"
#include "core/VbError.h"

#include <QListWidget>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Runs its tests once per engine, on a fresh database with the shipped layout tables. TearDown
// disconnects gDbSys before the member db is destroyed, so the global does not outlive its
// database.
class GridLayout : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CreateLayoutTables(db.Link());
        UseSysDb(&db);
    }
    void TearDown() override { UseSysDb(nullptr); }
    // Grid type 2001: two visible columns, a hidden one, a right-aligned number.
    void AddGoodsLayout(int fixRows) {
        // After the fixed rows come one frozen column, word wrap 1 and row height 400.
        AddGridList(db.Link(), 2001, 59, fixRows, 1, 1, 400, QStringLiteral("f1"));
        AddGridDisp(db.Link(), {2001, "Code", "编码", 1200, 8, 1, {}, "0", 1});
        AddGridDisp(db.Link(), {2001, "Name", "名称", 2400, 8, 1, {}, "0", 2});
        AddGridDisp(db.Link(), {2001, "ID", "ID", 600, 3, 7, {}, "-1", 3});
        AddGridDisp(db.Link(), {2001, "Price", "单价", 900, 5, 7, "0.00", "0", 4});
    }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(GridLayout, CreatePageReadsSettingsAndColumnsInOrder) {
    AddGoodsLayout(1);
    // Keys match regardless of case, and the columns arrive by OrderNo, so Code at 1 wins over
    // code at 9.
    AddGridDisp(db.Link(), {2001, "code", "重复", 1, 8, 1, {}, "0", 9});  // same key, later: adds nothing
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(2001));
    EXPECT_EQ(layout.GetFixRows(), 1);
    EXPECT_EQ(layout.GetFrozeCols(), 1);
    EXPECT_EQ(layout.GetFuncList(), "f1");
    EXPECT_EQ(layout.GetWordWrap(), 0);  // not taken by CreatePage
    ASSERT_EQ(layout.Count(), 4);
    EXPECT_EQ(layout.Item(1)->Caption, "编码");
    // Item takes a key in whatever case or a position counted from 1; an unknown key or a position
    // past the count throws.
    EXPECT_TRUE(layout.Item("id")->Hidden);
    EXPECT_EQ(layout.Item("Price")->Format, "0.00");
    EXPECT_EQ(layout.Item(4)->Alignment, 7);
    EXPECT_THROW(layout.Item("Nope"), VbError);
    EXPECT_THROW(layout.Item(5), VbError);

    ASSERT_TRUE(layout.CreatePage(2001));  // a second load does not double the columns
    EXPECT_EQ(layout.Count(), 4);

    QListWidget list;
    layout.LoadToListBox(list);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.item(1)->text(), "Name|名称");
}

TEST_P(GridLayout, CreatePageNeedsBothTables) {
    AddGridDisp(db.Link(), {3901, "Code", "编码"});  // no GridList row
    clsGridDisp orphan;
    EXPECT_FALSE(orphan.CreatePage(3901));
    EXPECT_EQ(orphan.Count(), 0);

    AddGridList(db.Link(), 3902, 59, 2, 3, 0, 0, QStringLiteral("x"));  // no GridDisp rows
    clsGridDisp bare;
    EXPECT_FALSE(bare.CreatePage(3902));
    // A failed load is not an empty one: the GridList settings have been taken although no columns
    // were found.
    EXPECT_EQ(bare.GetFixRows(), 2);
    EXPECT_EQ(bare.GetFrozeCols(), 3);
    EXPECT_EQ(bare.GetFuncList(), "x");
}

TEST_P(GridLayout, NullFieldsReadAsEmptyButStopTheStrictLoad) {
    AddGridList(db.Link(), 4001, 59, 1);
    // Caption, Width and IsHidden are not named in the insert, so they are Null in this row.
    ASSERT_TRUE(db->ExecuteSql("Insert Into GridDisp (GridType, [Key], OrderNo) Values (4001, 'Memo', 1)"));
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(4001));
    const auto col = layout.Item("Memo");
    EXPECT_EQ(col->Caption, "");
    EXPECT_EQ(col->Width, 0);
    EXPECT_FALSE(col->Hidden);

    clsGridDisp strict;
    EXPECT_FALSE(strict.CreatePageEx(db.Link(), 4001));  // an empty IsHidden is no yes/no value
}

TEST_P(GridLayout, CreatePageExTakesColumnsOnlyAndSkipsDuplicates) {
    AddGoodsLayout(2);
    AddGridDisp(db.Link(), {2001, "Name", "again", 1, 8, 1, {}, "0", 9});
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePageEx(db.Link(), 2001));
    EXPECT_EQ(layout.Count(), 4);
    EXPECT_EQ(layout.Item("Name")->Caption, "名称");
    // The GridList row says 2, but CreatePageEx does not take the settings, so the value stays at
    // 0.
    EXPECT_EQ(layout.GetFixRows(), 0);
}

TEST_P(GridLayout, OneFixedRowStylesCaptionsWidthsAndLook) {
    AddGoodsLayout(1);
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(2001));
    // CreatePage leaves word wrap and row height alone, so the test sets them itself.
    layout.SetWordWrap(1);
    layout.SetRowHeightMin(250);
    FlexGrid grid;
    // Rows left over from before must go: loading with captions cuts the seven down to the caption
    // row.
    grid.SetRows(7);
    layout.LoadToGrid(grid, true);

    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 1);
    // Four layout columns and the number column in front; the hidden ID column counts too.
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(Keys(grid), (QStringList{"Code", "Name", "ID", "Price"}));
    EXPECT_EQ(grid.TextMatrix(0, 2), "名称");
    EXPECT_EQ(grid.ColWidth(2), 2400);
    EXPECT_EQ(grid.ColWidth(0), 250);  // no fixed-column width set
    EXPECT_TRUE(grid.ColHidden(3));
    EXPECT_EQ(grid.ColDataType(4), 5);
    EXPECT_EQ(grid.ColFormat(4), "0.00");
    EXPECT_EQ(grid.ColAlignment(4), 7);
    EXPECT_EQ(grid.FixedAlignment(1), 4);
    EXPECT_EQ(grid.FrozenCols(), 1);
    EXPECT_TRUE(grid.WordWrap());
    EXPECT_EQ(grid.RowHeightMin(), 250);  // applied as stored
    EXPECT_EQ(grid.RowHeight(0), 350);
    EXPECT_EQ(grid.MergeCells(), Flex::MergeFixedOnly);
    EXPECT_TRUE(grid.MergeRow(0));
    EXPECT_TRUE(grid.MergeCol(1));

    EXPECT_EQ(layout.GetRowHeightMin(), 300);  // below 270: raised on reading
    // Reading the height has changed what is stored, so the same load now gives 300 where it gave
    // 250 before.
    layout.LoadToGrid(grid, true);
    EXPECT_EQ(grid.RowHeightMin(), 300);
}

TEST_P(GridLayout, TwoFixedRowsCarryTheCaptionInBothRows) {
    AddGoodsLayout(2);
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(2001));
    layout.SetFixColWidth(200);
    FlexGrid grid;
    layout.LoadToGrid(grid, true);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 1), "编码");
    EXPECT_EQ(grid.TextMatrix(1, 1), "编码");  // one tall merged caption
    EXPECT_EQ(grid.RowHeight(0), 250);
    EXPECT_EQ(grid.RowHeight(1), 250);
    EXPECT_EQ(grid.ColWidth(0), 250);  // 200 is below the least width
    // Zero gives the width 300, not the least width of 250 that a too small value is raised to.
    layout.SetFixColWidth(0);
    layout.LoadToGrid(grid, true);
    EXPECT_EQ(grid.ColWidth(0), 300);
}

TEST_P(GridLayout, WithoutCaptionsATotalGridKeepsItsRow) {
    AddGoodsLayout(1);
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(2001));
    FlexGrid total;
    Shape(total, 0, {"Code", "Name"});
    // One row and no fixed rows, as in a grid that shows totals under another one. Loading without
    // captions has to bring the columns to four and leave this row and its text in place.
    total.SetRows(1);
    total.SetTextMatrix(0, 1, "keep");
    layout.LoadToGrid(total, false);
    EXPECT_EQ(total.Rows(), 1);
    EXPECT_EQ(total.FixedRows(), 0);
    EXPECT_EQ(total.TextMatrix(0, 1), "keep");
    EXPECT_EQ(Keys(total), (QStringList{"Code", "Name", "ID", "Price"}));
    EXPECT_EQ(total.ColWidth(4), 900);
}

TEST_P(GridLayout, UpdateGridDispExReordersAndStopsAtAMissingColumn) {
    AddGoodsLayout(1);
    clsGridDisp layout;
    ASSERT_TRUE(layout.CreatePage(2001));
    FlexGrid grid;
    // The columns start out shuffled and without captions; the update finds them by key, moves
    // them into layout order and writes the captions.
    Shape(grid, 1, {"Price", "Name", "Code", "ID"});
    layout.UpdateGridDispEx(&grid);
    EXPECT_EQ(Keys(grid), (QStringList{"Code", "Name", "ID", "Price"}));
    EXPECT_EQ(grid.TextMatrix(0, 4), "单价");
    EXPECT_EQ(grid.MergeCells(), Flex::MergeFixedOnly);

    FlexGrid partial;
    // The layout order is Code, Name, ID, Price. Code and Name are moved to the front, then the
    // missing ID ends the work, so Price gets no caption and the merging set at the end is not
    // applied.
    Shape(partial, 1, {"Name", "Code", "Price"});  // no ID column
    layout.UpdateGridDispEx(&partial);
    EXPECT_EQ(Keys(partial), (QStringList{"Code", "Name", "Price"}));
    EXPECT_EQ(partial.TextMatrix(0, 3), "");  // not reached
    EXPECT_EQ(partial.MergeCells(), Flex::MergeNever);
}

OSTREL_ON_EVERY_ENGINE(GridLayout);

TEST(GridLayoutSettings, RowHeightAndFixedWidthDefaults) {
    clsGridDisp layout;
    // Heights too small to use, 0 and 250 here, read as 300, while 400 is returned as it was set.
    layout.SetRowHeightMin(0);
    EXPECT_EQ(layout.GetRowHeightMin(), 300);
    layout.SetRowHeightMin(250);
    EXPECT_EQ(layout.GetRowHeightMin(), 300);
    layout.SetRowHeightMin(400);
    EXPECT_EQ(layout.GetRowHeightMin(), 400);
}

// The caption row of a grid grows to two lines when a caption does not fit
// its column, and keeps its height when every caption fits.

TEST(CaptionRow, GrowsToTwoLinesOnlyForACaptionWiderThanItsColumn) {
    const struct {
        const char* caption;
        int width;  // twips
        bool twoLines;
    } cases[] = {{"金额", 1200, false}, {"本次收付款金额", 900, true}, {"往来单位编码", 1000, true}, {"往来单位编码", 3000, false}};
    // The same caption 往来单位编码 appears at 1000 and at 3000 twips, so the outcome depends on the
    // column width and not on the length of the text alone.
    for (const auto& c : cases) {
        Flex::FlexGrid grid;
        grid.SetCols(2);
        grid.SetRows(2);
        grid.SetFixedRows(1);
        grid.SetRowHeight(0, 300);
        grid.SetTextMatrix(0, 1, QString::fromUtf8(c.caption));
        grid.SetColWidth(1, c.width);
        grid.SetColWidth(0, 300);
        // Taken before the fit, to show afterwards that the data row kept its height.
        const int lineRow = grid.RowHeight(1);
        mdlGridEx::FitCaptionRow(grid);
        // Font metrics are in pixels and row heights in twips, hence the factor. The limit is
        // worked out from the grid's own font, so it holds whatever font the machine provides.
        const int twoLines = 2 * QFontMetrics(grid.font()).height() * Flex::TwipsPerPixel;
        EXPECT_EQ(grid.RowHeight(0) >= twoLines, c.twoLines) << c.caption << " " << c.width;
        // A caption that fits must leave the height at exactly the 300 set above; being lower than
        // two lines would not be enough.
        if (!c.twoLines) EXPECT_EQ(grid.RowHeight(0), 300) << c.caption;
        EXPECT_EQ(grid.RowHeight(1), lineRow) << "only the caption row grows";
    }
}

}  // namespace
