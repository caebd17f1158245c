#include "GridFixture.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Flex;

namespace {

// Two caption rows: "单价" over both rows of column 1, "金额" over columns 2
// and 3 of row 0, with "本币" and "外币" below it.
std::unique_ptr<FlexGrid> TwoRowCaptions(int mergeMode) {
    auto g = std::make_unique<FlexGrid>();
    g->resize(500, 200);
    g->SetCols(4);
    g->SetRows(4);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    g->SetCell(CellProp::Text, 0, 1, 1, 1, QString("单价"));
    g->SetCell(CellProp::Text, 0, 2, 0, 3, QString("金额"));
    g->SetTextMatrix(1, 2, "本币");
    g->SetTextMatrix(1, 3, "外币");
    for (int c = 0; c < 4; ++c)
        g->SetMergeCol(c, true);
    g->SetMergeRow(0, true);
    g->SetMergeRow(1, true);
    g->SetTextMatrix(2, 2, "x");
    g->SetTextMatrix(3, 2, "x");
    g->SetMergeCells(mergeMode);
    g->show();
    return g;
}

// Whether a grid line is drawn at p: it differs from the cell background
// a few pixels before it (left of a vertical line, above a horizontal one).
bool LineAt(FlexGrid& g, QPoint p, QPoint inside) {
    const QImage img = g.viewport()->grab().toImage();
    return img.pixelColor(p) != img.pixelColor(inside);
}

bool VLine(FlexGrid& g, QPoint p) { return LineAt(g, p, p - QPoint(3, 0)); }
bool HLine(FlexGrid& g, QPoint p) { return LineAt(g, p, p - QPoint(0, 3)); }

QPoint VerticalBoundary(FlexGrid& g, int r, int leftCol) {
    return QPoint((g.ColPos(leftCol) + g.ColWidth(leftCol)) / TwipsPerPixel - 1, FlexTest::CellCentre(g, r, leftCol).y());
}

QPoint HorizontalBoundary(FlexGrid& g, int upperRow, int c) {
    return QPoint(FlexTest::CellCentre(g, upperRow, c).x() + 7, (g.RowPos(upperRow) + g.RowHeight(upperRow)) / TwipsPerPixel - 1);
}

}  // namespace

TEST(FlexGridMerge, FixedCellsWithEqualTextsShowAsOne) {
    auto g = TwoRowCaptions(MergeFixedOnly);
    EXPECT_FALSE(VLine(*g, VerticalBoundary(*g, 0, 2)));    // 金额 spans columns 2 and 3
    EXPECT_TRUE(VLine(*g, VerticalBoundary(*g, 1, 2)));     // 本币 | 外币
    EXPECT_FALSE(HLine(*g, HorizontalBoundary(*g, 0, 1)));  // 单价 fills both rows
    EXPECT_TRUE(HLine(*g, HorizontalBoundary(*g, 0, 2)));   // 金额 over 本币
    EXPECT_TRUE(HLine(*g, HorizontalBoundary(*g, 2, 2)));   // data cells stay apart
}

TEST(FlexGridMerge, NoMergingShowsEveryCell) {
    auto g = TwoRowCaptions(MergeNever);
    EXPECT_TRUE(VLine(*g, VerticalBoundary(*g, 0, 2)));
    EXPECT_TRUE(HLine(*g, HorizontalBoundary(*g, 0, 1)));
}

TEST(FlexGridMerge, RestrictedModeMergesEqualDataDownAColumn) {
    auto g = TwoRowCaptions(MergeRestrictColumns);
    EXPECT_FALSE(HLine(*g, HorizontalBoundary(*g, 2, 2)));
    g->SetTextMatrix(3, 1, "other");  // the merge column to the left differs
    EXPECT_TRUE(HLine(*g, HorizontalBoundary(*g, 2, 2)));
}
