#include "platform/flexgrid/FlexGrid.h"
#include "usermgr/PermGrid.h"

#include <QApplication>
#include <QColor>
#include <gtest/gtest.h>

namespace {

using namespace PermGrid;

// Two command rows below the select-all row, as a load leaves the grid.
class PermGridTest : public testing::Test {
protected:
    Flex::FlexGrid grid;
    void SetUp() override {
        PermGrid::Setup(grid, 59);
        for (int id : {1221, 1381}) {
            clsPerm perm;
            perm.MsgID = id;
            perm.RoleID = QString::number(id - 1120);
            AddCommandRow(grid, perm, QStringLiteral("功能"));
        }
        AddSelectAllRow(grid);
    }
    int Col(const char* key) { return grid.ColIndex(QString::fromLatin1(key)); }
    // The checked cells, row by row: "r:key" for each.
    QStringList Checked() {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            for (int c = 2; c < grid.Cols(); ++c)
                if (IsChecked(grid, r, c)) out << QString::number(r) + u':' + grid.ColKey(c);
        return out;
    }
    void Edit(int row, const char* key, bool checked) {
        SetChecked(grid, row, Col(key), checked);
        SpreadAfterEdit(grid, row, Col(key));
    }
};

TEST_F(PermGridTest, LayoutPutsTheSelectAllRowFirstAndRefusesTextEdits) {
    EXPECT_EQ(grid.TextMatrix(1, 1), "全选列");
    EXPECT_FALSE(EntryOf(grid, 1));
    EXPECT_EQ(grid.TextMatrix(2, 0), "1221");
    EXPECT_EQ(EntryOf(grid, 2)->RoleID, "101");
    EXPECT_EQ(grid.ColKey(2), "R9");
    EXPECT_FALSE(MayEdit(grid, 0));
    EXPECT_FALSE(MayEdit(grid, 1));
    EXPECT_TRUE(MayEdit(grid, Col("R4")));
    EXPECT_EQ(grid.Cell(Flex::CellProp::BackColor, 1, 5).value<QColor>(),
              QApplication::palette().color(QPalette::ToolTipBase));
}

TEST_F(PermGridTest, SpreadRules) {
    const QStringList ops = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R10", "R11"};
    auto cells = [&](std::initializer_list<int> rows, QStringList keys) {
        QStringList out;
        for (int r : rows)
            for (const QString& k : keys) out << QString::number(r) + u':' + k;
        return out;
    };
    // 全选 in the select-all row: every operation of every row and 全选 of the command rows.
    Edit(1, "R9", true);
    QStringList all = cells({1, 2, 3}, QStringList{"R9"} + ops);
    all.sort();
    QStringList got = Checked();
    got.sort();
    EXPECT_EQ(got, all);
    Edit(1, "R9", false);
    EXPECT_TRUE(Checked().isEmpty());

    // 删除 in the select-all row sets 删除 in every command row and nothing else.
    Edit(1, "R4", true);
    EXPECT_EQ(Checked(), QStringList({"1:R4", "2:R4", "3:R4"}));
    Edit(1, "R4", false);

    // 全选 in a command row: that row's operations only.
    Edit(3, "R9", true);
    EXPECT_EQ(Checked(), QStringList{"3:R9"} + cells({3}, ops));
    // Clearing one operation leaves 全选 checked.
    Edit(3, "R2", false);
    EXPECT_TRUE(IsChecked(grid, 3, Col("R9")));
}

TEST_F(PermGridTest, HiddenColumnsOfEditions21And22StillSpreadAndSave) {
    Flex::FlexGrid g;
    PermGrid::Setup(g, 21);
    EXPECT_TRUE(g.ColHidden(g.ColIndex("R5")));
    EXPECT_TRUE(g.ColHidden(g.ColIndex("R6")));
    g.SetRows(2);
    SetChecked(g, 1, RowAllColumn, true);
    SpreadAfterEdit(g, 1, RowAllColumn);
    EXPECT_EQ(OperationString(g, 1, QString()), "AAAAAAAXAAAXXXX");
}

TEST_F(PermGridTest, StoredStringShowsAndSavesBack) {
    ShowStored(grid, 2, QStringLiteral("AXSA"));
    EXPECT_EQ(Checked(), QStringList({"2:R1", "2:R4"}));
    EXPECT_EQ(grid.Cell(Flex::CellProp::BackColor, 2, Col("R3")).value<QColor>(), QColor(255, 0, 0));
    EXPECT_FALSE(grid.Cell(Flex::CellProp::BackColor, 2, Col("R2")).value<QColor>().isValid());

    struct Case {
        const char* previous;
        bool checkAll;
        const char* saved;
    } cases[] = {
        {"AXSA", false, "XXSXXXXXXXXXXXX"},
        {"AXSA", true, "AASAAAAXAAAXXXX"},            // the S stays whatever the box shows
        {"XXXXSXXSXXXSSSS", true, "AAAASAAXAAAXXXX"},  // S without a column becomes X
        {"", false, "XXXXXXXXXXXXXXX"},
    };
    for (const Case& c : cases) {
        SetRow(grid, 2, c.checkAll);
        EXPECT_EQ(OperationString(grid, 2, QString::fromLatin1(c.previous)), c.saved) << c.previous;
    }
    // An empty cell is written X and reads "False" afterwards.
    grid.SetTextMatrix(3, Col("R1"), QString());
    EXPECT_EQ(OperationString(grid, 3, QString()).left(1), "X");
    EXPECT_EQ(grid.TextMatrix(3, Col("R1")), "False");
}

TEST_F(PermGridTest, SelectAllClearAndInvertIncludeTheSelectAllRow) {
    SetAll(grid, QStringLiteral("UnSel"));
    EXPECT_EQ(Checked().size(), 3 * 10);
    EXPECT_EQ(grid.TextMatrix(1, Col("R1")), "True");
    SetAll(grid, QStringLiteral("unselall"));
    EXPECT_TRUE(Checked().isEmpty());
    SetAll(grid, QStringLiteral("selall"));
    EXPECT_EQ(Checked().size(), 30);
    SetAll(grid, QStringLiteral("other"));
    EXPECT_EQ(Checked().size(), 30);
}

}  // namespace
