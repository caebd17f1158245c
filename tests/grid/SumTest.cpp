// Subtotal and total rows while loading, and total rows written afterwards.
#include "GridFixture.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Loads small tables into hand-shaped grids. No system database is set, so no stored layout plays
// a part, and SQLite is the one engine used.
class GridSums : public testing::Test {
protected:
    void SetUp() override {
        UseSysDb(nullptr);
        ASSERT_TRUE(db->ExecuteSql("Create Table Sales (ID Long, Grp Text(10), Qty Long, SumPrice Double, "
                                   "Remark Text(10), BillDate DateTime)"));
    }
    void AddSales(const QStringList& groups) {
        int id = 0;
        for (const QString& g : groups)
            ASSERT_TRUE(db->ExecuteSql(QStringLiteral("Insert Into Sales Values (%1, %2, %1, %3, 'r', #2024-05-01#)")
                                           .arg(++id).arg(Sql::Text(g)).arg(id * 1.5)));
    }
    RecordsetPtr Open() { return db->OpenRecordset("Select * From Sales Order By ID"); }
    void ShapeSales(FlexGrid& grid) {
        Shape(grid, 1, {"Grp", "Qty", "SumPrice", "Remark", "BillDate", "Absent"},
              {Flex::DtString, Flex::DtLong, Flex::DtDouble, Flex::DtString, Flex::DtDate, Flex::DtLong});
    }
    TestDb::FreshDb db{DbEngine::SQLite};
};

TEST_F(GridSums, SubtotalsAfterEachRunAndATotalOfTheSubtotals) {
    AddSales({"A", "A", "B"});
    FlexGrid grid;
    ShapeSales(grid);
    // The three flags ask for subtotals, a total row and a cleared grid; then come the merge mode,
    // the page number and the page size, where 0 loads everything.
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, true, true, 0, 1, 0));
    EXPECT_EQ(Column(grid, "Grp"), (QStringList{"A", "A", "小计：", "B", "小计：", "合计："}));
    EXPECT_EQ(Column(grid, ""), (QStringList{"1", "2", "3", "4", "", ""}));
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"1", "2", "3", "3", "3", "6"}));
    EXPECT_EQ(Column(grid, "SumPrice"), (QStringList{"1.5", "3", "4.5", "4.5", "4.5", "9"}));
    EXPECT_EQ(Column(grid, "Remark"), (QStringList{"r", "r", "", "r", "", ""}));
    EXPECT_EQ(Column(grid, "Absent"), (QStringList{"", "", "", "", "", ""}));
    EXPECT_EQ(grid.TextMatrix(3, 5), "");  // dates add nothing
    // Row data tells the rows apart: 0 for a record, 1 for a subtotal and nothing for the total.
    // The grid's own subtotal flag stays off.
    EXPECT_EQ(grid.RowData(1).toInt(), 0);
    EXPECT_EQ(grid.RowData(3).toInt(), 1);
    EXPECT_FALSE(grid.RowData(6).isValid());
    EXPECT_FALSE(grid.IsSubtotal(3));
}

TEST_F(GridSums, RowsAlreadyInTheGridCountInTheFirstGroupAndTheTotal) {
    AddSales({"A", "B"});
    FlexGrid grid;
    ShapeSales(grid);
    // These rows have no group text. '2.5kg' counts with its leading number, so the first subtotal
    // is 10 + 2.5 + 1 = 13.5 and the total 13.5 + 2 = 15.5.
    for (const char* qty : {"10", "2.5kg"}) {
        grid.AddItem(QString());
        grid.SetTextMatrix(grid.Rows() - 1, 2, qty);
    }
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, true, false, 0, 1, 0));
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"10", "2.5kg", "1", "13.5", "2", "2", "15.5"}));
    EXPECT_EQ(Column(grid, "SumPrice"), (QStringList{"", "", "1.5", "1.5", "3", "3", "4.5"}));
}

// A new group starts whenever the text changes, so the third record does not rejoin the first, and
// a and A are two groups. Records have to arrive sorted by group to get one subtotal per group.
TEST_F(GridSums, GroupsAreRunsOfEqualTextsWithLetterCase) {
    AddSales({"a", "A", "a"});
    FlexGrid grid;
    ShapeSales(grid);
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, false, true, 0, 1, 0));
    EXPECT_EQ(Column(grid, "Grp"), (QStringList{"a", "小计：", "A", "小计：", "a", "小计："}));
}

TEST_F(GridSums, LabelOnANumberColumnSurvivesInSubtotalsOnly) {
    AddSales({"A", "B"});
    FlexGrid grid;
    ShapeSales(grid);
    grid.SetColHidden(1, true);  // the label column becomes Qty
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, true, true, 0, 1, 0));
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"1", "小计：", "2", "小计：", "3"}));
}

TEST_F(GridSums, PagesOfARecordset) {
    QStringList groups;
    for (int i = 0; i < 45; ++i) groups << "G";
    AddSales(groups);
    FlexGrid grid;
    ShapeSales(grid);
    RecordsetPtr rs = Open();
    // Page 3 of 20 starts at record 41 and finds five records left, which takes the recordset to
    // its end. The next call uses the same recordset, so the loader must set the position itself.
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *rs, false, false, true, 0, 3, 20));
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"41", "42", "43", "44", "45"}));
    EXPECT_TRUE(rs->IsEOF());

    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *rs, false, false, true, 0, 1, 20));
    EXPECT_EQ(grid.Rows(), 21);
    EXPECT_EQ(rs->AbsolutePosition(), 21);  // the next page starts here
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *rs, false, true, true, 0, 1, 0));
    // One header row, 45 records and the total make 47; the Qty sum is 45 * 46 / 2 = 1035.
    EXPECT_EQ(grid.Rows(), 47);
    EXPECT_EQ(grid.TextMatrix(46, 2), "1035");
    // A page size of 1 sets the start but does not limit the page: from record 40 on, the rest is
    // loaded.
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *rs, false, false, true, 0, 40, 1));
    EXPECT_EQ(Column(grid, "Qty"), (QStringList{"40", "41", "42", "43", "44", "45"}));
}

TEST_F(GridSums, EmptyRecordsetAndMergeModes) {
    FlexGrid grid;
    ShapeSales(grid);
    // The two leftover rows must go even when there is nothing to load: the call returns false but
    // has cleared the grid and set the merge mode.
    grid.SetRows(3);
    EXPECT_FALSE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, true, true, 1, 1, 0));
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.MergeCells(), Flex::MergeRestrictColumns);
    EXPECT_FALSE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, true, true, 0, 1, 0));
    EXPECT_EQ(grid.MergeCells(), Flex::MergeFixedOnly);
}

TEST_F(GridSums, RateColumnsOfTheTotalRow) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Rates (Name Text(10), SumLR Double, SumRealPrice Double, PerSumLR Double, "
                               "PreAmount Double, IncAmount Double, PerAmount Double)"));
    struct Case {
        const char* rows;  // SumLR, SumRealPrice, PerSumLR, PreAmount, IncAmount, PerAmount per record
        QString perSumLR, perAmount;
    };
    // First case: 50 of 100 gives PerSumLR 50, a percentage, and 50 of 200 gives PerAmount 0.25, a
    // fraction. Second case: with a SumRealPrice of 0 the plain sum 4 + 5 = 9 stays, and a
    // PreAmount of 0 gives 100.
    const Case cases[] = {
        {"(40,100,1,100,25,7),(10,0,2,100,25,9)", "50", "0.25"},
        {"(3,0,4,0,50,2),(1,0,5,0,10,2)", "9", "100"},  // real price 0 keeps the sum
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(db->ExecuteSql("Delete From Rates"));
        for (const QString& row : QString(c.rows).split("),("))
            ASSERT_TRUE(db->ExecuteSql("Insert Into Rates Values ('n', " + QString(row).remove('(').remove(')') + ")"));
        FlexGrid grid;
        Shape(grid, 1, {"Name", "SumLR", "SumRealPrice", "PerSumLR", "PreAmount", "IncAmount", "PerAmount"},
              {Flex::DtString, 5, 5, 5, 5, 5, 5});
        ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *db->OpenRecordset("Select * From Rates"), false, true, true, 0,
                                               1, 0));
        const int total = grid.Rows() - 1;
        EXPECT_EQ(grid.TextMatrix(total, 4), c.perSumLR) << c.rows;
        EXPECT_EQ(grid.TextMatrix(total, 7), c.perAmount) << c.rows;
    }
}

TEST_F(GridSums, BillTotalsSignedByStockSenseAtLevelZero) {
    FlexGrid page, total;
    const QStringList keys{"Name", "Amount", "Price", "StockIO", "SumLR", "SumCost", "SumLRRate"};
    const QList<int> types{Flex::DtString, 5, 5, 3, 5, 5, 5};
    Shape(page, 1, keys, types);
    Shape(total, 0, keys, types);
    total.SetRows(1);
    page.SetColWidth(0, 777);
    mdlGridEx::SumOrderGrid(page, total);  // no lines: zeros under the sums, no label
    EXPECT_EQ(total.TextMatrix(0, 1), "");
    EXPECT_EQ(total.TextMatrix(0, 2), "0");
    EXPECT_EQ(total.TextMatrix(0, 3), "") << "a price adds up to nothing";
    EXPECT_EQ(total.TextMatrix(0, 7), "0");

    // StockIO gives the sign and an empty one counts as 0, so line c adds nothing: Amount is 10 -
    // 4 = 6, SumLR 20 + 10 = 30 and SumCost 80 + 40 = 120. SumLRRate is worked out from these
    // sums, 30 / 120 = 25 percent.
    const QStringList rows[] = {{"a", "10", "9.5", "1", "20", "80", "20"},
                                {"b", "4", "3", "-1", "-10", "-40", "30"},
                                {"c", "5", "1", "", "1", "1", "1"},
                                {"group", "100", "1", "1", "100", "100", "1"}};
    for (const QStringList& texts : rows) {
        page.AddItem(QString());
        page.SetRowTexts(page.Rows() - 1, 1, texts);
    }
    // At level 1 the fourth line is not counted; its 100 would otherwise go into the Amount sum.
    page.SetRowOutlineLevel(4, 1);
    mdlGridEx::SumOrderGrid(page, total);
    EXPECT_EQ(total.TextMatrix(0, 1), "合计：");
    EXPECT_EQ(total.TextMatrix(0, 2), "6");
    EXPECT_EQ(total.TextMatrix(0, 3), "");  // no sum under a price
    EXPECT_EQ(total.TextMatrix(0, 5), "30");
    EXPECT_EQ(total.TextMatrix(0, 6), "120");
    EXPECT_EQ(total.TextMatrix(0, 7), "25");
    EXPECT_EQ(total.ColWidth(0), 777);

    // With SumCost at 0 there is nothing to divide by, and the rate becomes 20 - 30 = -10.
    page.SetTextMatrix(1, 6, "0");
    page.SetTextMatrix(2, 6, "0");
    mdlGridEx::SumOrderGrid(page, total);
    EXPECT_EQ(total.TextMatrix(0, 7), "-10");  // no cost: the signed sum of the rates
}

TEST_F(GridSums, TotalRowsAppendedOrWrittenIntoTheLastRow) {
    AddSales({"A", "A", "B"});
    FlexGrid grid;
    ShapeSales(grid);
    ASSERT_TRUE(mdlGridEx::LoadGridByRsSum(grid, *Open(), true, false, true, 0, 1, 0));
    // With the flag set just the subtotal rows count, 3 + 3; counting the records as well would
    // give 12.
    mdlGridEx::SumGridRow(grid, true);
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 1), "合计：");
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 2), "6");  // subtotal rows only

    FlexGrid prices;
    Shape(prices, 1, {"Name", "Price", "Qty"}, {Flex::DtString, 5, 3});
    for (const QStringList& row : {QStringList{"x", "2", "3"}, QStringList{"y", "4", "5"}}) {
        prices.AddItem(QString());
        prices.SetRowTexts(prices.Rows() - 1, 1, row);
    }
    // Line y is overwritten, so its 4 and 5 are lost and the sums come from x alone; a caller has
    // to keep the last row free. The price sum is 0 because this call leaves prices out.
    mdlGridEx::SumGridRowPrice(prices, false, false);  // the last row becomes the total
    EXPECT_EQ(prices.Rows(), 3);
    EXPECT_EQ(prices.TextMatrix(2, 1), "合计：");
    EXPECT_EQ(prices.TextMatrix(2, 2), "0");
    EXPECT_EQ(prices.TextMatrix(2, 3), "3");
    // This call appends a row and treats the earlier total as an ordinary line, so Price is 2 + 0
    // = 2.
    mdlGridEx::SumGridRow(prices, false);  // prices included here
    EXPECT_EQ(prices.TextMatrix(3, 2), "2");
}

}  // namespace
