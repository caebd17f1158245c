/*
 * Checks which rows and columns stay in view when a grid far larger than its window scrolls, and
 * how positions shift when some are hidden. WideAndLong supplies the grid, and a position of -1
 * marks a row or column that is out of view.
 */
#include "GridFixture.h"

#include <gtest/gtest.h>

using namespace Flex;

namespace {
// Column 1 is frozen beside the fixed column 0, so scrolling starts at column 2.
std::unique_ptr<FlexGrid> WideAndLong() {
    QStringList keys;
    for (int c = 1; c <= 20; ++c)
        keys << QString("C%1").arg(c);
    auto g = FlexTest::MakeGrid(500, keys);
    g->SetFrozenCols(1);
    return g;
}
}  // namespace

TEST(FlexGridScroll, FrozenColumnsStayInView) {
    auto g = WideAndLong();
    const int frozenLeft = g->ColPos(1);
    const int numberLeft = g->ColPos(0);
    g->SetLeftCol(10);
    EXPECT_EQ(g->LeftCol(), 10);
    EXPECT_EQ(g->ColPos(1), frozenLeft);
    EXPECT_EQ(g->ColPos(0), numberLeft);
    EXPECT_EQ(g->ColPos(5), -1);  // scrolled out of view
    EXPECT_EQ(g->ColPos(10), frozenLeft + g->ColWidth(1));
    EXPECT_GE(g->RightCol(), 10);
}

TEST(FlexGridScroll, CaptionRowsStayInViewAndShowCellScrolls) {
    auto g = WideAndLong();
    EXPECT_EQ(g->TopRow(), 1);
    g->ShowCell(300, 15);
    EXPECT_LE(g->TopRow(), 300);
    EXPECT_GE(g->BottomRow(), 300);
    // Rules out a scroll that barely moved: the top row has to come near row 300.
    EXPECT_GT(g->TopRow(), 200);
    EXPECT_EQ(g->RowPos(0), 0);  // the caption row is still at the top
    EXPECT_EQ(g->RowPos(1), -1);
    g->SetTopRow(1);
    EXPECT_EQ(g->TopRow(), 1);
    g->SetTopRow(10000);  // beyond the grid: ignored
    EXPECT_EQ(g->TopRow(), 1);
}

TEST(FlexGridScroll, BeforeScrollCanRefuse) {
    auto g = WideAndLong();
    std::vector<std::array<int, 4>> after;
    QObject::connect(g.get(), &FlexGrid::AfterScroll, [&](int a, int b, int c, int d) { after.push_back({a, b, c, d}); });
    g->SetTopRow(50);
    ASSERT_EQ(after.size(), 1u);
    // Old top row and left column, then the new ones. The left column is 2 on both sides because
    // column 1 is frozen.
    EXPECT_EQ(after[0], (std::array<int, 4>{1, 2, 50, 2}));
    QObject::connect(g.get(), &FlexGrid::BeforeScroll, [](int, int, int, int, bool& cancel) { cancel = true; });
    g->SetTopRow(80);
    EXPECT_EQ(g->TopRow(), 50);
    EXPECT_EQ(after.size(), 1u);
}

TEST(FlexGridScroll, HiddenRowsAndColumnsTakeNoSpace) {
    auto g = WideAndLong();
    // Taken before hiding, to prove that row 3 moves up into the gap.
    const int y3 = g->RowPos(3);
    g->SetRowHidden(2, true);
    EXPECT_EQ(g->RowPos(2), -1);
    EXPECT_EQ(g->RowPos(3), g->RowPos(1) + g->RowHeight(1));
    EXPECT_LT(g->RowPos(3), y3);
    g->SetColHidden(2, true);
    EXPECT_EQ(g->ColPos(2), -1);
    EXPECT_EQ(g->ColPos(3), g->ColPos(1) + g->ColWidth(1));
}
