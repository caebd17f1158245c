/*
 * Recomputes warehouse stock from saved bill lines and keeps it in the cache table JXC_CKCJB.
 * UpdateCKKCByMtl refreshes one warehouse and goods pair for certain bill types, while UpdateCKKC
 * and UpdateCKKCAll serve stock counts, where the book quantity is set against the counted one and
 * written to the line and the grid. The fixtures save bills first, because both the cached and the
 * book figures are sums over those movements. The count tests build on the cache fixture and add a
 * count bill that has already been saved.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "KeyedGrid.h"
#include "stock/StockCache.h"

namespace {

class StockCacheTest : public StockDbTest {
protected:
    void SetUp() override {
        StockDbTest::SetUp();
        Bill("CG001", 31, "2026-12-01 09:00:00");
        // The fourth argument is the direction and the fifth the quantity, so 门市库 ends at 10 - 3 -
        // 1 = 6. The 50 in the other warehouse would show up at once if a sum mixed the two.
        Line("CG001", "A01", "门市库", 1, 10);
        Line("CG001", "A01", "总仓", 1, 50);
        Bill("XS001", 41, "2026-12-02 09:00:00");
        Line("XS001", "A01", "门市库", -1, 3);
        Line("XS001", "A01", "门市库", -1, 1);
    }
    // Builds a line with nothing but a code, and stores no goods record. Within these tests it
    // hides the base fixture's Goods, which does.
    static clsMtl Goods(const char* code) {
        clsMtl m;
        m.Code = QString::fromLatin1(code);
        return m;
    }
    // Counted apart from the amount, since some tests must show that no row was written at all.
    int Rows(const QString& ck = QStringLiteral("门市库"), const QString& code = QStringLiteral("A01")) {
        return Value(QStringLiteral("Select Count(*) From JXC_CKCJB Where CKName=%1 And CLCode=%2")
                         .arg(Sql::Text(ck), Sql::Text(code)))
            .toInt();
    }
    double Cached(const QString& ck = QStringLiteral("门市库"), const QString& code = QStringLiteral("A01")) {
        return Value(QStringLiteral("Select Amount From JXC_CKCJB Where CKName=%1 And CLCode=%2")
                         .arg(Sql::Text(ck), Sql::Text(code)))
            .toDouble();
    }
};

TEST_P(StockCacheTest, OnlySalesDeliveriesAndIssuesRefreshTheCache) {
    for (const int type : {0, 31, 42, 56, 57}) {
        clsMtl line = Goods("A01");
        // A type that does not touch the cache still returns true: skipping is not a failure.
        EXPECT_TRUE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("门市库"), line, type));
        EXPECT_EQ(Rows(), 0) << type;
    }
    for (const int type : {41, 44, 51}) {
        // Emptied on each pass so that every type has to create the row itself and cannot pass on
        // the row of the one before.
        Exec("Delete From JXC_CKCJB");
        clsMtl line = Goods("A01");
        EXPECT_TRUE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("门市库"), line, type));
        EXPECT_EQ(Rows(), 1) << type;
        EXPECT_DOUBLE_EQ(Cached(), 6) << type;  // 10 in, 3 and 1 out: the saved bill counts
        EXPECT_EQ(line.CurCkSumAmount, M("6"));
        EXPECT_EQ(Value("Select GG From JXC_CKCJB").toString(), QStringLiteral("1"));
    }
}

TEST_P(StockCacheTest, ARefreshUpdatesTheOneRowOfItsTrimmedWarehouse) {
    // The 99 is out of date on purpose. The refresh must replace it with the computed 6 and keep
    // the row's ID and limits.
    Exec("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, UpAmount, DownAmount) Values (7, '门市库', 'A01', 99, 40, 2)");
    clsMtl line = Goods("A01");
    // The spaces are cut off before the row is looked up. Otherwise the name would match neither
    // the bills nor the existing row, and a second row could appear.
    EXPECT_TRUE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("  门市库  "), line, 41));
    EXPECT_EQ(Rows(), 1);
    EXPECT_DOUBLE_EQ(Cached(), 6);
    EXPECT_EQ(Value("Select ID From JXC_CKCJB").toInt(), 7);
    EXPECT_DOUBLE_EQ(Value("Select UpAmount From JXC_CKCJB").toDouble(), 40);  // the limits stay
    clsMtl other = Goods("A01");
    EXPECT_TRUE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("总仓"), other, 51));
    // A row for a new warehouse gets the highest ID plus one, here 7 + 1.
    EXPECT_EQ(Value("Select ID From JXC_CKCJB Where CKName='总仓'").toInt(), 8);
    EXPECT_DOUBLE_EQ(Cached(QStringLiteral("总仓")), 50);
}

TEST_P(StockCacheTest, TheCacheHoldsOneRowPerWarehouseAndGoods) {
    Exec("Insert Into JXC_CKCJB (ID, CKName, CLCode) Values (1, '门市库', 'A01')");
    // The ID is new but the pair of warehouse and code is not, so the table itself refuses the
    // row. A refresh therefore has to update an existing row rather than add another.
    EXPECT_FALSE(db->ExecuteSql("Insert Into JXC_CKCJB (ID, CKName, CLCode) Values (2, '门市库', 'A01')"));
}

TEST_P(StockCacheTest, QuotesInCodesAndNamesAreValues) {
    Bill("CG002", 31, "2026-12-03 09:00:00");
    Line("CG002", "O'K", "李's 仓", 1, 2);
    clsMtl line = Goods("O'K");
    EXPECT_TRUE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("李's 仓"), line, 41));
    EXPECT_DOUBLE_EQ(Cached(QStringLiteral("李's 仓"), QStringLiteral("O'K")), 2);
}

TEST_P(StockCacheTest, AFailedRefreshIsReported) {
    ErrorLogFolder folder;
    // The bills are still there, so only the missing cache table makes the calls below fail.
    Exec("Drop Table JXC_CKCJB");
    clsMtl line = Goods("A01");
    EXPECT_FALSE(mdlMtl::UpdateCKKCByMtl(QStringLiteral("门市库"), line, 41));
    Flex::FlexGrid grid;
    Layout(grid, {"QMAmount"});
    EXPECT_FALSE(mdlMtl::UpdateCKKC(grid, QStringLiteral("门市库"), line, 1, {}));
    // On failure the grid cell stays empty and no partly computed figure is shown.
    EXPECT_TRUE(grid.TextMatrix(1, 1).isEmpty());
    EXPECT_TRUE(folder.ErrorLog().contains(QStringLiteral("mdlMtlUpdateCKKC()")));
}

class StockCountTest : public StockCacheTest {
protected:
    Flex::FlexGrid grid;
    void SetUp() override {
        StockCacheTest::SetUp();
        Layout(grid, {"QMAmount", "PDAmount", "Amount"}, 2);
        // The count bill, saved once already with a surplus of 2.
        Bill("PD001", 56, "2026-12-04 09:00:00");
        // Its surplus of 2 raises the sum over saved lines from 6 to 8. Tests that name this bill
        // expect 6, the others 8.
        Line("PD001", "A01", "门市库", 1, 2);
        // Starts at 0 so that a later 8 can come only from a refresh.
        Exec("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount) Values (1, '门市库', 'A01', 0)");
    }
};

TEST_P(StockCountTest, ACountedLineShowsItsBookStockAndDifference) {
    clsMtl counted = Goods("A01");
    counted.PDAmount = M("3");
    // Naming the bill leaves its own line out of the book stock: 8 - 2 = 6, and 3 counted gives 3
    // - 6 = -3. With its own line included, saving the same count again would yield -5.
    ASSERT_TRUE(mdlMtl::UpdateCKKC(grid, QStringLiteral("门市库"), counted, 1, QStringLiteral("PD001")));
    EXPECT_EQ(counted.QMAmount, M("6"));  // without the count bill's own line
    EXPECT_EQ(counted.Amount(), M("-3"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("6"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("3"));
    EXPECT_EQ(grid.TextMatrix(1, 3), QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(Cached(), 8);  // the cache counts every saved line, the count's own too

    clsMtl uncounted = Goods("A01");
    ASSERT_TRUE(mdlMtl::UpdateCKKC(grid, QStringLiteral("门市库"), uncounted, 2, QStringLiteral("PD001")));
    // A line without a count takes the book quantity as counted, so it shows no difference instead
    // of a shortage of the whole stock.
    EXPECT_EQ(uncounted.PDAmount, M("6"));
    EXPECT_EQ(uncounted.Amount(), M("0"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("0"));
}

TEST_P(StockCountTest, SevenCountedOfTenIsAShortageOfThree) {
    Bill("CG003", 31, "2026-12-05 09:00:00");
    Line("CG003", "B02", "门市库", 1, 10);
    clsMtl line = Goods("B02");
    line.PDAmount = M("7");
    // The empty bill code leaves no line out, so the book quantity is the full 10 and the
    // difference 7 - 10 = -3.
    ASSERT_TRUE(mdlMtl::UpdateCKKC(grid, QStringLiteral("门市库"), line, 1, {}));
    EXPECT_EQ(line.QMAmount, M("10"));
    EXPECT_EQ(line.Amount(), M("-3"));
    EXPECT_EQ(Rows(QStringLiteral("门市库"), QStringLiteral("B02")), 0);  // no cache row is added
}

TEST_P(StockCountTest, WithoutABookColumnTheLineKeepsItsBookQuantity) {
    Flex::FlexGrid narrow;
    Layout(narrow, {"PDAmount"});
    clsMtl line = Goods("A01");
    line.PDAmount = M("9");
    line.QMAmount = M("4");
    // With no QMAmount column in the grid the stock is not looked up for the line. The 4 it came
    // with is used, 9 - 4 = 5, although the bills add up to 8.
    ASSERT_TRUE(mdlMtl::UpdateCKKC(narrow, QStringLiteral("门市库"), line, 1, {}));
    EXPECT_EQ(line.QMAmount, M("4"));
    EXPECT_EQ(line.Amount(), M("5"));
}

TEST_P(StockCountTest, TheWholeGridCountsWithTheBillsOwnLines) {
    auto first = std::make_shared<clsMtl>(Goods("A01"));
    first->PDAmount = M("10");
    auto second = std::make_shared<clsMtl>(Goods("C03"));
    mdlMtl::SetRowMtl(grid, 1, first);
    mdlMtl::SetRowMtl(grid, 2, second);
    // This call takes no bill code, so the count bill's 2 stays in the book stock: 10 - 8 = 2. C03
    // has no movements and ends with book stock and difference both 0.
    ASSERT_TRUE(mdlMtl::UpdateCKKCAll(grid, QStringLiteral("门市库")));
    EXPECT_EQ(first->QMAmount, M("8"));
    EXPECT_EQ(first->Amount(), M("2"));
    EXPECT_EQ(second->QMAmount, M("0"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("0"));
}

OSTREL_ON_EVERY_ENGINE(StockCacheTest);
OSTREL_ON_EVERY_ENGINE(StockCountTest);

}  // namespace
