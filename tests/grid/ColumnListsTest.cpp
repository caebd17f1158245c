// Fixed drop-down lists of coded columns, and the size columns of goods grids.
#include "GridFixture.h"
#include "grid/GridComboList.h"
#include "grid/GridSizeCols.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Begins with the item separator, so it can be appended straight to a list and is also a valid
// one-item list on its own.
const QString kEdit = QStringLiteral("|      编辑...|");

TEST(ComboLists, BuiltInListsDictionaryEntriesAndTheEditItem) {
    FlexGrid grid;
    Shape(grid, 1, {"CheckFlag", "sex", "ygstyle", "MtlType", "Dept", "OldDepartment", "Empty", "Blank", "CLCode",
                    "Memo"});
    // Column 0 is fixed, so the keys passed to Shape start at column 1. Giving column 0 a key that
    // has a list shows it is skipped for being fixed, not for lacking a match.
    grid.SetColKey(0, "sex");
    grid.SetColComboList(5, "|old");
    grid.SetColComboList(9, "|kept");
    grid.SetColComboList(8, "|kept too");
    const QHash<QString, QString> dictionary{{"sex", "|甲|乙"}, {"department", "|销售部"},
                                             {"empty", "|"}, {"blank", ""}, {"clcode", "|x"}};
    std::vector<QString> asked;
    // The outcomes must stay apart: nullopt falls back to the built-in list or, as for Dept,
    // leaves the column as it was; an empty string also leaves it alone; a bare "|" clears it.
    // Codes are asked in lower case, and OldDepartment is served by the "department" entry.
    auto lists = [&](const QString& code) -> std::optional<QString> {
        asked.push_back(code);
        if (!dictionary.contains(code)) return std::nullopt;
        return dictionary.value(code);
    };
    mdlGridEx::InitGridComboList(grid, 0, false, lists);
    EXPECT_EQ(grid.ColComboList(1), "|#1;已审核|#0;未审核");
    EXPECT_EQ(grid.ColComboList(2), "|甲|乙");
    EXPECT_EQ(grid.ColComboList(3), "|#0;临时工|#1;正式员工|#2;离休|#3;退休|");
    EXPECT_EQ(grid.ColComboList(4), "|#0;一般商品类|#1;人工服务类|#2;房间包房类|#3;菜品类(经营性)|#7;费用杂费类");
    EXPECT_EQ(grid.ColComboList(5), "|old") << "no list: the column keeps its own";
    EXPECT_EQ(grid.ColComboList(6), "|销售部");
    EXPECT_EQ(grid.ColComboList(7), "") << "an entry without items removes the list";
    EXPECT_EQ(grid.ColComboList(8), "|kept too") << "an empty entry leaves the list alone";
    EXPECT_EQ(grid.ColComboList(9), "|kept");
    EXPECT_EQ(grid.ColComboList(0), "") << "fixed columns get no list";
    // The dictionary does hold "clcode", so a count of 0 shows the column is passed over before
    // the lookup, not that its answer was dropped.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), QString("clcode")), 0);

    // Runs on the grid filled above: sex ends as its two items plus one edit item, so the list is
    // rebuilt and not extended.
    mdlGridEx::InitGridComboList(grid, 0, true, lists);
    EXPECT_EQ(grid.ColComboList(2), "|甲|乙" + kEdit);
    EXPECT_EQ(grid.ColComboList(7), kEdit);
    EXPECT_EQ(grid.ColComboList(4).endsWith(kEdit), false);
    mdlGridEx::InitGridComboList(grid, 0, true);
    EXPECT_EQ(grid.ColComboList(2), "|男|女" + kEdit) << "without a dictionary the built-in list";
}

class SizeColumns : public testing::Test {
protected:
    void SetUp() override { Shape(grid, 2, {"CLCode", "SizeEx", "Amount"}); }
    QStringList Visible() {
        QStringList keys;
        for (int c = 1; c < grid.Cols(); ++c)
            if (!grid.ColHidden(c)) keys << grid.ColKey(c);
        return keys;
    }
    // Size 11 is in both groups, so a switch has one column to share; an id other than 1 or 2 has
    // no group.
    std::optional<QList<mdlGridEx::GridSize>> Group(int id) {
        if (id == 1) return QList<mdlGridEx::GridSize>{{10, "S", "小号"}, {11, "M", "中"}, {12, "L", "大"}};
        if (id == 2) return QList<mdlGridEx::GridSize>{{11, "M", "中"}, {20, "XL", "特大"}};
        return std::nullopt;
    }
    mdlGridEx::SizeGroupLookup groups = [this](int id) { return Group(id); };
    FlexGrid grid;
};

TEST_F(SizeColumns, GroupsShowTheirColumnsBeforeSizeEx) {
    mdlGridEx::GridUpdateSizeColList(1, grid, false, groups);
    EXPECT_EQ(Visible(), (QStringList{"CLCode", "10K", "11K", "12K", "SizeEx", "Amount"}));
    const int s = grid.ColIndex("10K");
    EXPECT_EQ(grid.TextMatrix(0, s), "尺码\r小号");
    EXPECT_EQ(grid.TextMatrix(1, s), "尺码\r小号");
    EXPECT_EQ(grid.ColWidth(s), 400);
    EXPECT_EQ(grid.Cell(Flex::CellProp::Data, 0, s).toInt(), 10);
    EXPECT_EQ(grid.ColAlignment(s), Flex::AlignCenterCenter);

    mdlGridEx::GridUpdateSizeColList(2, grid, false, groups);
    EXPECT_EQ(Visible(), (QStringList{"CLCode", "11K", "20K", "SizeEx", "Amount"})) << "M is one column for both";
    // Four columns grow to 7 with group 1 and to 8 when group 2 adds 20K. Going back must keep 8:
    // columns of the other group are hidden, not removed, and shown again later.
    const int cols = grid.Cols();
    mdlGridEx::GridUpdateSizeColList(1, grid, false, groups);
    EXPECT_EQ(grid.Cols(), cols) << "switching back adds nothing";
    EXPECT_EQ(Visible(), (QStringList{"CLCode", "10K", "11K", "12K", "SizeEx", "Amount"}));
    // An unknown group leaves the columns of the last known one on screen instead of hiding them.
    mdlGridEx::GridUpdateSizeColList(9, grid, false, groups);
    EXPECT_EQ(Visible(), (QStringList{"CLCode", "10K", "11K", "12K", "SizeEx", "Amount"}));
}

TEST_F(SizeColumns, TotalGridColumnsHaveNoCaptionAndStayShown) {
    mdlGridEx::GridUpdateSizeColList(1, grid, true, groups);
    EXPECT_EQ(grid.TextMatrix(0, grid.ColIndex("10K")), "");
    // With the total flag a switch hides nothing, so the columns of both groups add up, 11K still
    // once.
    mdlGridEx::GridUpdateSizeColList(2, grid, true, groups);
    EXPECT_EQ(Visible(), (QStringList{"CLCode", "10K", "11K", "12K", "20K", "SizeEx", "Amount"}));

    FlexGrid bare;
    Shape(bare, 1, {"CLCode"});
    mdlGridEx::GridUpdateSizeColList(1, bare, false, groups);
    EXPECT_EQ(bare.Cols(), 2) << "no SizeEx: nothing is placed";
}

}  // namespace
