// Select-all in any control, and widening an outline grid's selection.
#include "shell/mdlNav.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using Flex::FlexGrid;

TEST(SelectAllInControl, GridSelectsEveryDataCell) {
    FlexGrid grid;
    grid.SetRows(5);
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    mdlNav::SelectAllInControl(&grid);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.ColSel(), 3);
}

TEST(SelectAllInControl, GridWithoutDataRowsKeepsItsSelection) {
    FlexGrid grid;
    grid.SetRows(1);
    grid.SetCols(3);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    const int row = grid.Row(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    mdlNav::SelectAllInControl(&grid);
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.RowSel(), rowSel);
    EXPECT_EQ(grid.ColSel(), colSel);
}

TEST(SelectAllInControl, TextBoxesSelectTheirWholeText) {
    QLineEdit line(QStringLiteral("新华书店"));
    line.setCursorPosition(2);
    mdlNav::SelectAllInControl(&line);
    EXPECT_EQ(line.selectionStart(), 0);
    EXPECT_EQ(line.selectedText(), QStringLiteral("新华书店"));

    QLineEdit empty;
    mdlNav::SelectAllInControl(&empty);
    EXPECT_FALSE(empty.hasSelectedText());
    EXPECT_EQ(empty.cursorPosition(), 0);

    QTextEdit rich(QStringLiteral("第一行\n第二行"));
    mdlNav::SelectAllInControl(&rich);
    EXPECT_EQ(rich.textCursor().selectionStart(), 0);
    EXPECT_EQ(rich.textCursor().selectedText().size(), rich.toPlainText().size());

    QPlainTextEdit plain(QStringLiteral("备注"));
    mdlNav::SelectAllInControl(&plain);
    EXPECT_EQ(plain.textCursor().selectedText(), QStringLiteral("备注"));
}

TEST(SelectAllInControl, OtherControlsAndNothingAreLeftAlone) {
    QLabel label(QStringLiteral("标签"));
    QCheckBox box(QStringLiteral("选项"));
    mdlNav::SelectAllInControl(&label);
    mdlNav::SelectAllInControl(&box);
    mdlNav::SelectAllInControl(nullptr);
    EXPECT_FALSE(label.hasSelectedText());
    EXPECT_FALSE(box.isChecked());
}

// Group G (row 1) with sub-groups S1 (rows 3, 4) and S2 (row 6) and a row of
// its own (row 2); then a plain row 7 outside any group.
class OutlineSelection : public testing::Test {
protected:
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
        grid.AddItem(QStringLiteral("\t") + QString::fromLatin1(text));
        const int r = grid.Rows() - 1;
        grid.SetIsSubtotal(r, node);
        grid.SetRowOutlineLevel(r, level);
    }
    std::vector<int> Selected() {
        std::vector<int> out;
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
            if (grid.IsSelected(r)) out.push_back(r);
        return out;
    }
    FlexGrid grid;
    bool selected = true;
};

TEST_F(OutlineSelection, ASelectedGroupTakesEveryRowBelowIt) {
    grid.SetIsSelected(1, true);
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_EQ(Selected(), std::vector<int>({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(OutlineSelection, RowsThatAreNoNodesKeepOnlyThemselves) {
    grid.SetIsSelected(4, true);
    grid.SetIsSelected(6, true);
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_EQ(Selected(), std::vector<int>({4, 6, 7}));
}

TEST_F(OutlineSelection, NothingSelectedChangesNothing) {
    mdlNav::SelectNodeChildren(&grid, selected);
    EXPECT_TRUE(Selected().empty());
    mdlNav::SelectNodeChildren(nullptr, selected);
}

}  // namespace
