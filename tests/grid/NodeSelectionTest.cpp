// Widening an outline grid's selection from node rows to the rows below.
#include "grid/GridNodeSelection.h"
#include "platform/flexgrid/FlexGrid.h"

#include <gtest/gtest.h>

namespace {

using Flex::FlexGrid;

// Group G (row 1) with a row of its own (row 2) and sub-groups S1 (row 3,
// rows 4 and 5) and S2 (row 6, row 7).
class OutlineSelection : public testing::Test {
protected:
    // Add appends, so the order of the calls is the tree: a row belongs to the nearest node above
    // it with a lower level. Together with the caption row this gives rows 0 to 7.
    void SetUp() override {
        grid.SetCols(2);
        grid.SetRows(1);
        grid.SetFixedRows(1);
        grid.SetSelectionMode(Flex::SelListBox);
        Add("G", 0, true);
        Add("g-row", 1, false);
        Add("S1", 1, true);
        Add("s1-a", 2, false);
        Add("s1-b", 2, false);
        Add("S2", 1, true);
        Add("s2-a", 2, false);
    }
    void Add(const char* text, int level, bool node) {
        // The leading tab leaves column 0 empty and puts the text in column 1.
        grid.AddItem(QStringLiteral("\t") + QString::fromLatin1(text));
        const int r = grid.Rows() - 1;
        grid.SetIsSubtotal(r, node);
        grid.SetRowOutlineLevel(r, level);
    }
    // Row numbers in rising order without the caption row, so they can be compared with a plain
    // list.
    std::vector<int> Selected() {
        std::vector<int> out;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.IsSelected(r)) out.push_back(r);
        return out;
    }
    FlexGrid grid;
    // The value handed to SelectNodeChildren for the rows below a node. Tests that clear set it to
    // false before the call.
    bool selected = true;
};

TEST_F(OutlineSelection, ASelectedGroupTakesEveryRowBelowIt) {
    // Rows 2, 3 and 6 lie directly below G; 4, 5 and 7 lie below the sub-groups. All must be
    // reached from the one selected row.
    grid.SetIsSelected(1, true);
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(OutlineSelection, RowsThatAreNoNodesKeepOnlyThemselves) {
    // Row 4 is a plain row at level 2 and row 5 follows it at the same level, so it must not
    // spread. Row 6 is a node and brings in its row 7.
    grid.SetIsSelected(4, true);
    grid.SetIsSelected(6, true);
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_EQ(Selected(), std::vector<int>({4, 6, 7}));
}

TEST_F(OutlineSelection, AClearingValueReachesEachSelectedNodesOwnRows) {
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(3, true);
    // False clears rows 2, 3 and 6 as G's own and rows 4 and 5 as those of S1. Row 7 was not
    // selected before the call, so its place in the result shows that the call itself selects rows
    // on the way.
    selected = false;
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_EQ(Selected(), std::vector<int>({1, 7}));  // rows of S2 are G's grandchildren
}

TEST_F(OutlineSelection, NothingSelectedChangesNothing) {
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_TRUE(Selected().empty());
    // There is nothing to compare here; the call just has to return when it is given no grid.
    mdlNav::SelectNodeChildren(nullptr, selected);
}

}  // namespace
