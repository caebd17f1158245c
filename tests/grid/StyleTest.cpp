// The layout cache, styling through it, withheld columns, saved widths and
// the sort text, on every engine.
#include "GridFixture.h"
#include "core/mdlParmSet.h"
#include "users/UserGlobals.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Three layouts cover the cases: 2001 with six columns, 2002 with a list row but no columns, and
// 7901, which belongs to edition 27 while the tests run as edition 59.
class GridStyling : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        CreateLayoutTables(db.Link());
        UseSysDb(&db, 59, QStringLiteral("0,59"));
        AddGridList(db.Link(), 2001, 59, 1, 0, 1, 450);
        AddGridList(db.Link(), 2002, 59, 2);
        AddGridList(db.Link(), 7901, 27, 2, 1);  // another edition's layout
        int n = 0;
        // Braced initializers are evaluated left to right, so ++n in the width runs before n is
        // read as the order number: Code gets width 1100 and number 1, SumCost 1600 and 6.
        for (const char* key : {"Code", "Name", "CostPrice", "Price", "SumPrice", "SumCost"})
            AddGridDisp(db.Link(), {2001, key, QString::fromLatin1(key) + "_cap", 1000 + 100 * ++n, 5, 7, {}, "0", n});
        AddGridDisp(db.Link(), {7901, "Code", "编码", 1000, 8, 1, {}, "0", 1});
    }
    void TearDown() override { UseSysDb(nullptr); }

    TestDb::FreshDb db{GetParam()};
};

// Start-up reads the list settings alone: Count stays 0 until InitGrid first styles a grid of that
// type and loads its columns.
TEST_P(GridStyling, StartUpCachesTheEditionsSettingsWithoutColumns) {
    mdlGridEx::InitGridDispFromDB();
    ASSERT_TRUE(gGridDispList.Contains(2002));
    ASSERT_TRUE(gGridDispList.Contains(2001));
    EXPECT_FALSE(gGridDispList.Contains(7901));
    const auto layout = gGridDispList.Find(2001);
    EXPECT_EQ(layout->Count(), 0);
    EXPECT_EQ(layout->GetWordWrap(), 1);
    EXPECT_EQ(layout->GetRowHeightMin(), 450);
    EXPECT_EQ(gGridDispList.Find(2002)->GetRowHeightMin(), 300);  // 0 stands for 300

    UseSysDb(&db, 0);
    mdlGridEx::InitGridDispFromDB();
    EXPECT_TRUE(gGridDispList.Contains(7901));  // edition 0: every edition's layouts
}

TEST_P(GridStyling, FirstStylingLoadsColumnsAndLaterOnesReadNothing) {
    mdlGridEx::InitGridDispFromDB();
    FlexGrid grid;
    grid.setObjectName("grdPage");
    mdlGridEx::InitGrid(&grid, 2001, true, 0);
    EXPECT_EQ(Keys(grid), (QStringList{"Code", "Name", "CostPrice", "Price", "SumPrice", "SumCost"}));
    EXPECT_EQ(grid.Tag(), "2001");
    EXPECT_TRUE(grid.WordWrap());
    EXPECT_EQ(grid.ColWidth(0), 300);

    // The table is changed behind the cache's back; a second grid that read it again would show
    // 'changed' in its header. Column 0 holds the row numbers, so Code is column 1.
    ASSERT_TRUE(db->ExecuteSql("Update GridDisp Set Caption='changed'"));
    FlexGrid again;
    mdlGridEx::InitGrid(&again, 2001, true, 0);
    EXPECT_EQ(again.TextMatrix(0, 1), "Code_cap");  // from the cache

    FlexGrid other;  // another edition's layout: cached at its first styling
    mdlGridEx::InitGrid(&other, 7901, true, 0);
    EXPECT_EQ(other.FixedRows(), 2);
    EXPECT_FALSE(other.WordWrap());
    EXPECT_EQ(other.RowHeightMin(), 300);
}

TEST_P(GridStyling, GridTypesWithoutLayoutsOrZero) {
    FlexGrid grid;
    grid.SetCols(4);
    // Grid type 0 leaves the grid as it is, while a type without a layout strips it down to the
    // number column and one fixed row.
    mdlGridEx::InitGrid(&grid, 0, true, 0);
    EXPECT_EQ(grid.Cols(), 4);
    mdlGridEx::InitGrid(&grid, 8888, true, 0);
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.FixedRows(), 1);
    ASSERT_TRUE(gGridDispList.Contains(8888));
    EXPECT_EQ(gGridDispList.Find(8888)->Count(), 0);  // tried again next time
    mdlGridEx::SaveGridColWidth(&grid, 0);
    mdlGridEx::ReloadGridStyle(&grid, 0, 0);
    EXPECT_TRUE(gGridDispList.Contains(8888));
}

// Withheld columns are left out of the grid rather than hidden, so ColIndex gives -1 and code that
// uses a cost column must expect that.
TEST_P(GridStyling, DeniedUserGetsNoCostColumnsAtAll) {
    Deny(mdlGridEx::kGoodsCommand, 6);
    FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 2001, true, 0);
    EXPECT_EQ(Keys(grid), (QStringList{"Code", "Name", "Price", "SumPrice"}));
    EXPECT_EQ(grid.ColIndex("CostPrice"), -1);
    // The cached layout still has them for users who may see them.
    EXPECT_EQ(gGridDispList.Find(2001)->Count(), 6);
    // Clearing the dictionary gives the right back, and styling the same grid again brings the
    // columns in. SumCost lands at 6 because the number column takes 0.
    gPermDict = PermDictionary{};
    mdlGridEx::InitGrid(&grid, 2001, true, 0);
    EXPECT_EQ(grid.ColIndex("SumCost"), 6);
}

TEST_P(GridStyling, DeniedUserGetsNoColumnItsLayoutMarksAsValuedAtCost) {
    // A ledger's 金额 under SumPrice (a purchase line's is its cost), a
    // balance's 毛利率, 利润: by the layout's marking, whatever their keys or
    // captions; a caption that names a cost marks nothing by itself.
    int n = 0;
    for (const auto& [key, caption] :
         {std::pair{"SumPrice", "金额"}, {"Rate", "毛利率"}, {"Profit", "利润"}, {"Amount", "数量"}, {"Note", "成本说明"}})
        AddGridDisp(db.Link(), {2002, key, QString::fromUtf8(caption), 1000, 5, 7, {}, "0", ++n});
    ASSERT_TRUE(db.Link().ExecuteSql("Update GridDisp Set CostValued=1 Where GridType=2002 And [Key] In ('SumPrice', 'Rate', 'Profit')"));
    Deny(mdlGridEx::kGoodsCommand, 6);
    FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 2002, true, 0);
    EXPECT_EQ(Keys(grid), (QStringList{"Amount", "Note"}));
    gPermDict = PermDictionary{};
    mdlGridEx::InitGrid(&grid, 2002, true, 0);
    EXPECT_EQ(Keys(grid), (QStringList{"SumPrice", "Rate", "Profit", "Amount", "Note"}));
    // The marks are still in the layout, yet the list is empty, so CostColKeysOf answers for the
    // current user's rights.
    EXPECT_EQ(mdlGridEx::CostColKeysOf(2002), QStringList());
}

// The parameter lists keys that each end in a bar. In 'Price|SumPrice' the last key has no closing
// bar, so just Price is withheld. Command 0 withholds nothing even when the parameter is filled.
TEST_P(GridStyling, ProtectedColumnsFollowTheParameterAndTheCommand) {
    Deny(77, 11);
    struct Case {
        const char* value;
        int msgId;
        QStringList keys;
    };
    const QStringList all{"Code", "Name", "CostPrice", "Price", "SumPrice", "SumCost"};
    const Case cases[] = {
        {"Price|SumPrice|", 77, {"Code", "Name", "CostPrice", "SumCost"}},
        {"Price|SumPrice", 77, {"Code", "Name", "CostPrice", "SumPrice", "SumCost"}},
        {"", 77, all},
        {"Price|SumPrice|", 0, all},
    };
    for (const Case& c : cases) {
        mdlSystem::ParmSetCache()["fieldcrypt2001"] = QString::fromLatin1(c.value);
        FlexGrid grid;
        mdlGridEx::InitGrid(&grid, 2001, true, c.msgId);
        EXPECT_EQ(Keys(grid), c.keys) << c.value << " " << c.msgId;
    }
}

TEST_P(GridStyling, SavedWidthsReachTableCacheAndGrid) {
    // Two reasons for withholding meet here: the goods right takes CostPrice and SumCost, and the
    // parameter together with command 77 takes Name. Three of the six columns are left.
    Deny(mdlGridEx::kGoodsCommand, 6);
    Deny(77, 11);
    mdlSystem::ParmSetCache()["fieldcrypt2001"] = "Name|";
    FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 2001, true, 77);
    ASSERT_EQ(Keys(grid), (QStringList{"Code", "Price", "SumPrice"}));
    grid.SetColWidth(2, 2222);            // the user drags Price
    grid.SetColPosition(3, 1);            // and moves SumPrice first
    // The width is stored by key, not by position, so Price gets its 2222 although the move has
    // shifted it from column 2 to 3. No command is passed, so the reload has to use the one
    // InitGrid was given, or Name would come back.
    mdlGridEx::SaveGridColWidth(&grid, 2001);

    EXPECT_EQ(db->Scalar("Select Width From GridDisp Where GridType=2001 And [Key]='Price'").toInt(), 2222);
    EXPECT_EQ(gGridDispList.Find(2001)->Item("Price")->Width, 2222);
    EXPECT_EQ(grid.ColWidth(grid.ColIndex("Price")), 2222);
    // Back in layout order, and the reload still withholds what it withheld.
    EXPECT_EQ(Keys(grid), (QStringList{"Code", "Price", "SumPrice"}));
}

TEST_P(GridStyling, SortTextIsBuiltOnceFromTheSortColumns) {
    AddGridList(db.Link(), 2003, 59, 1);
    AddGridDisp(db.Link(), {2003, "Code", "编码", 1000, 8, 1, {}, "0", 1, 1, "Desc"});
    AddGridDisp(db.Link(), {2003, "Name", "名称", 1000, 8, 1, {}, "0", 2, 2});
    FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 2003, true, 0);
    mdlGridEx::InitGrid(&grid, 2002, true, 0);
    // Sort columns are joined in the order of their sort numbers, 1 for Code and 2 for Name; a
    // column without a mode adds its bare name.
    EXPECT_EQ(mdlGridEx::GetGridSortSql(2003, true, "A"), " Order By A.Code Desc,A.Name");
    EXPECT_EQ(gGridDispList.Find(2003)->SearchSqlString(), "A.Code Desc,A.Name,");
    // The alias is fixed by the first call: asking with B still gives A. Callers that share a
    // cached layout therefore have to use the same alias.
    EXPECT_EQ(mdlGridEx::GetGridSortSql(2003, false, "B"), " Order By A.Code Desc,A.Name");  // built once

    EXPECT_EQ(mdlGridEx::GetGridSortSql(2002, true, ""), " Order By ID");
    EXPECT_EQ(mdlGridEx::GetGridSortSql(2002, true, "T"), " Order By T.ID");
    EXPECT_EQ(mdlGridEx::GetGridSortSql(2002, false, ""), "");
    EXPECT_EQ(mdlGridEx::GetGridSortSql(9999, true, ""), " Order By ID");
    EXPECT_FALSE(gGridDispList.Contains(9999));  // no empty entry left behind
}

TEST_P(GridStyling, ShippedLayoutsOfTheSystemWindows) {
    struct Case {
        int gridType;
        QString firstCaption;
        QStringList keys;
    };
    const Case cases[] = {
        {110, "发生时间", {"OccurTime", "LoginUserName", "Operation", "Action", "BillCode", "ComputerName",
                           "ComputerIP", "ComputerUser", "ID"}},
        {529, "序号", {"ID", "Code", "Name", "Cont", "IsOrg"}},
    };
    // SetUp adds neither of these layouts, so they must already be in the new database.
    for (const Case& c : cases) {
        FlexGrid grid;
        mdlGridEx::InitGrid(&grid, c.gridType, true, 0);
        EXPECT_EQ(Keys(grid), c.keys) << c.gridType;
        EXPECT_EQ(grid.TextMatrix(0, 1), c.firstCaption);
        EXPECT_TRUE(grid.ColHidden(grid.ColIndex("ID")));  // the rows' key, not shown
    }
    EXPECT_EQ(mdlGridEx::GetGridSortSql(110, true, ""), " Order By OccurTime Desc");
}

OSTREL_ON_EVERY_ENGINE(GridStyling);

TEST(GridNumberColumn, WidthFollowsTheDigitsOfTheRowCount) {
    FlexGrid grid;
    grid.SetCols(2);
    // The column is 125 wide per digit plus 125 more: 999 rows have three digits and give 4 * 125
    // = 500, and one row more gives 625.
    for (auto [rows, width] : {std::pair{9, 250}, {10, 375}, {999, 500}, {1000, 625}}) {
        grid.SetRows(rows);
        mdlGridEx::SetGridNumColWidth(grid);
        EXPECT_EQ(grid.ColWidth(0), width) << rows;
    }
}

}  // namespace
