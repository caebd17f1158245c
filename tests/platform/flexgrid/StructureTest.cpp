/*
 * Checks how a FlexGrid keeps its rows, columns, cursor, keys, cell properties and row data in
 * step while its shape changes, and how a combo list string is parsed. MakeGrid(n, keys) gives n
 * data rows below a heading row 0 and one column for each key after a number column 0, so the
 * first data cell is 1,1. Each test makes its own grid, so nothing passes from one to the next.
 * Setters and getters are paired: a test changes the grid, then reads back the cells that moved
 * and those that had to stay.
 */
#include "GridFixture.h"
#include "platform/flexgrid/ComboList.h"

#include <QPixmap>
#include <gtest/gtest.h>

using namespace Flex;
using FlexTest::MakeGrid;

TEST(FlexGridStructure, RowsColsAndFixedCountsFollowEachOther) {
    FlexGrid g;
    g.SetRows(0);
    EXPECT_EQ(g.FixedRows(), 0);  // fewer rows than fixed rows cut the fixed rows
    g.SetFixedRows(2);
    EXPECT_EQ(g.Rows(), 2);  // more fixed rows than rows add rows
    g.SetCols(3);
    g.SetFixedCols(1);
    g.SetRows(5);
    EXPECT_EQ(g.Row(), 2);  // the cursor lands on the first data cell
    EXPECT_EQ(g.Col(), 1);
    // Rows 0 to 2 remain, so row 2 is still a valid cursor and does not move.
    g.SetRows(3);
    EXPECT_EQ(g.Row(), 2);
    // Both remaining rows are fixed. With no data row left, the cursor stands on a fixed one
    // rather than outside the grid.
    g.SetRows(2);
    EXPECT_EQ(g.Row(), 1);  // a cursor past the end comes back to the last row
}

// The grid is 3 by 3, indexes 0 to 2. A call with an index outside it must neither grow the grid
// nor fail, and a getter answers with an empty string or an invalid QVariant.
TEST(FlexGridStructure, OutOfRangeIndexesAreIgnored) {
    auto g = MakeGrid(2, {"Code", "Name"});
    g->SetTextMatrix(5, 1, "x");
    g->SetTextMatrix(1, 9, "x");
    g->SetTextMatrix(-1, 1, "x");
    g->SetColKey(7, "Bad");
    g->SetRowData(9, 3);
    g->SetCell(CellProp::BackColor, 7, 7, 9, 9, QColor(Qt::red));
    g->RemoveItem(42);
    g->SetColPosition(1, 8);
    // A row out of range is dropped, not cut to the last row: the cursor stays on 1. Only a
    // shrinking grid pulls the cursor back.
    g->SetRow(99);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(5, 1), "");
    EXPECT_EQ(g->ColKey(7), "");
    EXPECT_FALSE(g->RowData(9).isValid());
    EXPECT_FALSE(g->Cell(CellProp::BackColor, 9, 9).isValid());
    EXPECT_EQ(g->Row(), 1);
    EXPECT_EQ(g->ColIndex("Bad"), -1);
}

TEST(FlexGridStructure, AddItemAndRemoveItem) {
    auto g = MakeGrid(2, {"Code", "Name"});
    g->SetTextMatrix(1, 1, "A");
    g->SetTextMatrix(2, 1, "B");
    // Fields are split at tabs from column 0 on, so the leading tab leaves the number column empty
    // and C lands in column 1.
    g->AddItem("\tC\t丙");  // appended
    g->AddItem("\tZ\tlast\textra", 1);  // inserted before row 1; the extra field is dropped
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->TextMatrix(1, 1), "Z");
    EXPECT_EQ(g->TextMatrix(2, 1), "A");
    EXPECT_EQ(g->TextMatrix(4, 2), "丙");
    // The rows are now Z, A, B, C. Without an argument C goes, then row 1 takes Z, which leaves A
    // and B.
    g->RemoveItem();  // the last row
    g->RemoveItem(1);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 1), "A");
    EXPECT_EQ(g->TextMatrix(2, 1), "B");
}

TEST(FlexGridStructure, RemoveRowsTakesAListInAnyOrder) {
    auto g = MakeGrid(6, {"Code"});
    for (int r = 1; r <= 6; ++r) g->SetTextMatrix(r, 1, QString("r%1").arg(r));
    g->SetRow(6);
    // The indexes mean the rows as they were before the call. Rows 2, 5 and 6 go, 7 - 3 = 4 stay.
    // Removing one by one in the order given would shift r6 up to row 4 and miss it.
    g->RemoveRows({5, 2, 5, -1, 99, 6});  // repeats and indexes outside the grid are ignored
    ASSERT_EQ(g->Rows(), 4);
    QStringList left;
    for (int r = 1; r < g->Rows(); ++r) left << g->TextMatrix(r, 1);
    EXPECT_EQ(left, (QStringList{"r1", "r3", "r4"}));
    EXPECT_EQ(g->Row(), 3);  // the cursor stays inside the grid
    g->RemoveRows({});
    EXPECT_EQ(g->Rows(), 4);
}

TEST(FlexGridStructure, ShrinkingColumnsForgetsTheirCells) {
    auto g = MakeGrid(1, {"Code", "Name"});
    g->SetTextMatrix(1, 2, "old");
    g->SetCols(2);
    // The column that comes back is a new one: neither the old text nor the key "Name" may
    // reappear.
    g->SetCols(3);
    EXPECT_EQ(g->TextMatrix(1, 2), "");
    EXPECT_EQ(g->ColKey(2), "");
}

TEST(FlexGridStructure, NumbersStayAsWritten) {
    auto g = MakeGrid(1, {"Amount"});
    g->SetColDataType(1, DtDouble);
    g->SetColFormat(1, "#,##0.00");
    // TextMatrix must return the stored text. The column's type and format must not turn it into
    // 1,234.50.
    g->SetTextMatrix(1, 1, "1234.5000");
    EXPECT_EQ(g->TextMatrix(1, 1), "1234.5000");
}

TEST(FlexGridColumns, KeysAndPositions) {
    auto g = MakeGrid(2, {"Code", "Name", "Price"});
    EXPECT_EQ(g->ColIndex("Name"), 2);
    EXPECT_EQ(g->ColIndex("name"), 2);  // keys are found without regard to case
    EXPECT_EQ(g->ColIndex("Missing"), -1);
    EXPECT_EQ(g->ColIndex(""), -1);
    g->SetColWidth(3, 1500);
    g->SetColDataType(3, DtDouble);
    g->SetTextMatrix(1, 3, "9.5");
    // Columns 1 and 2 shift right to close the gap, so Code goes to 2. Key, width, type, heading
    // and cell text travel together.
    g->SetColPosition(3, 1);  // Price moves first, with everything it carries
    EXPECT_EQ(g->ColIndex("Price"), 1);
    EXPECT_EQ(g->ColIndex("Code"), 2);
    EXPECT_EQ(g->ColWidth(1), 1500);
    EXPECT_EQ(g->ColDataType(1), DtDouble);
    EXPECT_EQ(g->TextMatrix(1, 1), "9.5");
    EXPECT_EQ(g->TextMatrix(0, 1), "Price");
}

TEST(FlexGridColumns, WidthsInTwips) {
    auto g = MakeGrid(1, {"Code"});
    g->SetColWidth(1, 1500);
    EXPECT_EQ(g->ColWidth(1), 1500);
    EXPECT_EQ(g->ColPos(1) + 1500, g->ColPos(1) + g->ColWidth(1));
    // A column's position is the sum of the widths before it, here only column 0.
    g->SetColWidth(0, 300);
    EXPECT_EQ(g->ColPos(1), 300);  // 20 pixels of the number column
}

TEST(FlexGridRows, RowPositionMovesEverything) {
    auto g = MakeGrid(3, {"Code"});
    for (int r = 1; r <= 3; ++r) {
        g->SetTextMatrix(r, 1, QString("R%1").arg(r));
        g->SetRowData(r, r * 10);
    }
    // The rows between move up by one: R2, R3, R1. Moving 3 back to 1 is the exact reverse.
    g->SetRowPosition(1, 3);
    EXPECT_EQ(g->TextMatrix(3, 1), "R1");
    EXPECT_EQ(g->RowData(3).toInt(), 10);
    EXPECT_EQ(g->TextMatrix(1, 1), "R2");
    g->SetRowPosition(3, 1);
    EXPECT_EQ(g->TextMatrix(1, 1), "R1");
}

TEST(FlexGridCells, PropertiesOverRanges) {
    auto g = MakeGrid(3, {"Code", "Name"});
    // The range is first row, first column, last row, last column, both ends included. 255 fills
    // only the lowest byte, which is red.
    g->SetCell(CellProp::BackColor, 1, 1, 3, 2, qint64(255));  // a number colour: 0x00BBGGRR
    EXPECT_EQ(g->Cell(CellProp::BackColor, 3, 2).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(g->Cell(CellProp::BackColor, 1, 0).isValid());
    g->SetCell(CellProp::BackColor, 1, 1, 1, 2, qint64(0x80000018));
    EXPECT_EQ(g->Cell(CellProp::BackColor, 1, 2).value<QColor>(), ColorFromNumber(0x80000018));
    // An invalid QVariant clears a property, after which the cell reads as never set.
    g->SetCell(CellProp::BackColor, 1, 1, 1, 2, QVariant());
    EXPECT_FALSE(g->Cell(CellProp::BackColor, 1, 1).isValid());

    EXPECT_FALSE(g->Cell(CellProp::Picture, 1, 0).isValid());
    QPixmap mark(8, 8);
    mark.fill(Qt::blue);
    g->SetCell(CellProp::Picture, 2, 0, mark);
    EXPECT_TRUE(g->Cell(CellProp::Picture, 2, 0).isValid());
    g->SetCell(CellProp::Picture, 2, 0, QVariant());
    EXPECT_FALSE(g->Cell(CellProp::Picture, 2, 0).isValid());

    g->SetCell(CellProp::Data, 1, 1, 3, 1, QString("oper"));
    EXPECT_EQ(g->Cell(CellProp::Data, 2, 1).toString(), "oper");
    g->SetCell(CellProp::FontBold, 1, 2, true);
    // Each font property is kept on its own, so setting underline must leave bold as it was.
    g->SetCell(CellProp::FontUnderline, 1, 2, true);
    EXPECT_TRUE(g->Cell(CellProp::FontBold, 1, 2).toBool());
    EXPECT_TRUE(g->Cell(CellProp::FontUnderline, 1, 2).toBool());
    g->SetCell(CellProp::Text, 0, 1, 0, 2, QString("金额"));
    EXPECT_EQ(g->TextMatrix(0, 2), "金额");
    EXPECT_EQ(g->Cell(CellProp::Text, 0, 1, 0, 2).toString(), "金额");
}

TEST(FlexGridCells, FindRow) {
    auto g = MakeGrid(4, {"ID", "Name"});
    const char* names[] = {"Apple", "apple", "Pear", "Apple"};
    for (int r = 1; r <= 4; ++r) {
        g->SetTextMatrix(r, 1, QString::number(r * 7));
        g->SetTextMatrix(r, 2, names[r - 1]);
        g->SetRowData(r, r * 100);
    }
    // The arguments are text, start row, column, then match case and match the whole cell, both on
    // by default. A start of -1 searches from the top.
    EXPECT_EQ(g->FindRow("14", -1, 1), 2);
    EXPECT_EQ(g->FindRow("300"), 3);  // no column: the row data
    EXPECT_EQ(g->FindRow("apple", -1, 2), 2);
    EXPECT_EQ(g->FindRow("apple", -1, 2, false), 1);
    // Starting at row 2 skips the Apple in row 1, and "apple" in row 2 differs in case.
    EXPECT_EQ(g->FindRow("Apple", 2, 2), 4);
    EXPECT_EQ(g->FindRow("ea", -1, 2, true, false), 3);
    EXPECT_EQ(g->FindRow("Plum", -1, 2), -1);
    EXPECT_EQ(g->FindRow("Apple", -1, 9), -1);
}

// One list string with what its parsing must give. texts and values run in parallel, one entry for
// each item.
struct ComboCase {
    const char* list;
    bool typing;
    bool button;
    QStringList texts;
    QStringList values;
};

TEST(FlexGridCombo, ListSyntax) {
    // A leading bar allows typing, and "#key;text" gives an item a value, which is otherwise
    // empty. An empty entry after a last bar counts as an item, but a bar alone gives none.
    const ComboCase cases[] = {
        {"#1;已审核|#0;未审核", false, false, {"已审核", "未审核"}, {"1", "0"}},
        {"|男|女", true, false, {"男", "女"}, {"", ""}},
        {"|#0;临时工|#3;退休|", true, false, {"临时工", "退休", ""}, {"0", "3", ""}},
        {"...", true, true, {}, {}},
        {"|", true, false, {}, {}},
        {"", false, false, {}, {}},
    };
    for (const ComboCase& c : cases) {
        const ComboList list = ComboList::Parse(QString::fromUtf8(c.list));
        EXPECT_EQ(list.AllowsTyping(), c.typing) << c.list;
        EXPECT_EQ(list.HasButton(), c.button) << c.list;
        EXPECT_EQ(list.Texts(), c.texts) << c.list;
        QStringList values;
        for (const ComboItem& item : list.Items())
            values << item.value;
        EXPECT_EQ(values, c.values) << c.list;
    }
}
