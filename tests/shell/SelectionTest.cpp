// Select-all in any control.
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

// With 5 rows, 4 columns and one fixed row and column, the data cells are rows 1 to 4 and columns
// 1 to 3. Row and Col must hold the first corner, RowSel and ColSel the opposite one.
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
    // Read after the grid is set up, so that only the call under test can change them. The single
    // row is fixed, so a first data row of 1 would lie past the last index, 0.
    const int row = grid.Row(), rowSel = grid.RowSel(), colSel = grid.ColSel();
    mdlNav::SelectAllInControl(&grid);
    EXPECT_EQ(grid.Row(), row);
    EXPECT_EQ(grid.RowSel(), rowSel);
    EXPECT_EQ(grid.ColSel(), colSel);
}

TEST(SelectAllInControl, TextBoxesSelectTheirWholeText) {
    QLineEdit line(QStringLiteral("新华书店"));
    // Starting in the middle of the four characters shows that the selection does not begin at the
    // cursor.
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
    // Lengths are compared because a text cursor separates paragraphs with U+2029 where
    // toPlainText gives a newline.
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
    // Null has no result to check: the call only has to return.
    mdlNav::SelectAllInControl(nullptr);
    EXPECT_FALSE(label.hasSelectedText());
    EXPECT_FALSE(box.isChecked());
}

}  // namespace
