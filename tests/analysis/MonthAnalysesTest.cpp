// 月度库存, 月度进货/月度销售 and 库存结构 over a small ledger of their own:
// the running stock of the year's months, the months of one side, the
// shares of the whole stock; rows keyed by the whole goods key.
#include "analysis/MonthAnalyses.h"
#include "AnalysisGrid.h"
#include "LedgerFixture.h"

#include <cmath>

namespace {

const QString kMonthKeys = QStringLiteral("CLCode,Unit,CLName,XHType ");
const QStringList kMonthGoods = {QStringLiteral("CLCode"), QStringLiteral("Unit")};

QStringList MonthKeys(const char* lead) {
    QStringList keys;
    for (int m = 1; m <= 12; ++m) keys << QLatin1String(lead) + QString::number(m);
    return keys;
}

class MonthAnalysesTest : public LedgerFixture {
protected:
    std::unique_ptr<Flex::FlexGrid> grid =
        AnalysisGrid(kMonthGoods + QStringList{QStringLiteral("CLName")},
                     MonthKeys("Amount") + MonthKeys("Sum") + QStringList{QStringLiteral("Amount"), QStringLiteral("TotalPrice")});
    // "code unit: cells of the keys" per data row in key order (collations
    // differ between the engines), the total row last.
    QStringList Rows(const QStringList& keys) const {
        QStringList out;
        QString total;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
            const QString row = RowText(*grid, r, kMonthGoods) + QStringLiteral(": ") + RowText(*grid, r, keys);
            if (row.startsWith(QStringLiteral("合计："))) total = row;
            else out << row;
        }
        out.sort();
        if (!total.isEmpty()) out << total;
        return out;
    }
};

TEST_P(MonthAnalysesTest, StockByMonthRunsTheYearsTotalsFromTheFirstMovement) {
    // The stock's value is at cost (10 a book), whatever a sale fetched.
    Line("A1", 31, "2024-01-10", "G1", "本", "门市库", 1, 10, 100, 10);
    Line("A2", 41, "2024-03-05", "G1", "本", "门市库", -1, 4, 72, 10);
    Line("B1", 31, "2024-03-08", "G2", "本", "门市库", 1, 5, 50, 10);
    Line("B2", 41, "2024-03-20 18:30:00", "G2", "本", "门市库", -1, 5, 90, 10);
    Line("C1", 31, "2023-12-30", "G3", "本", "门市库", 1, 9, 90, 10);  // an earlier year
    Line("D1", 31, "2024-02-01", "G1", "箱", "门市库", 1, 1, 120, 120);  // the title in another unit
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKKCByMonth(rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    EXPECT_EQ(Rows(MonthKeys("Amount")),
              (QStringList{"G1 本: 10 10 6 6 6 6 6 6 6 6 6 6", "G1 箱:  1 1 1 1 1 1 1 1 1 1 1",
                           "G2 本:   0 0 0 0 0 0 0 0 0 0", "合计： : 10 11 7 7 7 7 7 7 7 7 7 7"}));
    EXPECT_TRUE(Rows({QStringLiteral("Sum1"), QStringLiteral("Sum3")}).contains(QStringLiteral("G1 本: 100 60")));
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->IsDetached());

    // A year without movements: the total row alone; a text year is refused
    // and leaves the grid as it was.
    ASSERT_TRUE(mdlRpt::AnlyCKKCByMonth(rs, grid.get(), QStringLiteral("2022"), kMonthKeys));
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("合计："));
    EXPECT_FALSE(mdlRpt::AnlyCKKCByMonth(rs, grid.get(), QStringLiteral("2024 Or 1=1"), kMonthKeys));
    EXPECT_EQ(grid->Rows(), 2);
}

TEST_P(MonthAnalysesTest, PurchasesByMonthLandInTheirRowsWithTotals) {
    // Rows of two titles in months out of order; a purchase return counts
    // against its month; sales lines are no purchases.
    Line("A1", 31, "2024-10-02", "G1", "本", "总仓", 1, 7, 70);
    Line("B1", 31, "2024-03-02", "G2", "本", "总仓", 1, 2, 30);
    Line("A2", 31, "2024-03-15", "G1", "本", "总仓", 1, 5, 50);
    Line("A3", 33, "2024-03-20", "G1", "本", "总仓", -1, 1, 10);
    Line("A4", 41, "2024-05-20", "G1", "本", "总仓", -1, 4, 60);
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(1, rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    const QStringList keys = {QStringLiteral("Amount3"), QStringLiteral("Sum3"), QStringLiteral("Amount5"),
                              QStringLiteral("Amount10"), QStringLiteral("Sum10"), QStringLiteral("Amount"),
                              QStringLiteral("TotalPrice")};
    EXPECT_EQ(Rows(keys), (QStringList{"G1 本: 4 40  7 70 11 110", "G2 本: 2 30    2 30", "合计： : 6 70 0 7 70 13 140"}));

    // The sales side: issues count, returns against them.
    Line("A5", 42, "2024-05-25", "G1", "本", "总仓", 1, 1, 15);
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(-1, rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    EXPECT_EQ(Rows({QStringLiteral("Amount5"), QStringLiteral("Sum5"), QStringLiteral("Amount")}),
              (QStringList{"G1 本: 3 45 3", "合计： : 3 45 3"}));
    // A year without lines leaves the grid as it was.
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(-1, rs, grid.get(), QStringLiteral("2023"), kMonthKeys));
    EXPECT_EQ(grid->Rows(), 3);
}

TEST_P(MonthAnalysesTest, AMonthBoughtInTwoCurrenciesAddsUpAtTheirRates) {
    // March's 5 of G1 in the shop's own money, 2 more bought in 美元 on a
    // bill of their own; October's in 港币 alone.
    Line("A1", 31, "2024-03-02", "G1", "本", "总仓", 1, 5, 50);
    Line("A2", 31, "2024-03-25", "G1", "本", "总仓", 1, 2, 10);
    Exec("Update JXC_IOCK Set MoneyType='美元' Where Code='A2'");
    Line("A3", 31, "2024-10-08", "G1", "本", "总仓", 1, 1, 100);
    Exec("Update JXC_IOCK Set MoneyType='港币' Where Code='A3'");
    QMap<QString, double> rates;  // as the shop keeps them
    const RecordsetPtr money = gDbAdo->OpenRecordset(QStringLiteral("Select Name, XS From Sys_MoneyTran"));
    ASSERT_TRUE(money);
    for (; !money->IsEOF(); money->MoveNext()) rates[money->Value(0).toString()] = money->Value(1).toDouble();
    const auto rate = [&](const char* currency) { return rates.value(QString::fromUtf8(currency)); };
    const double march = 50 + 10 * rate("美元"), october = 100 * rate("港币");
    ASSERT_GT(rate("美元"), 1.0);
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyIOAmountByMonth(1, rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value(QStringLiteral("Amount3")).toDouble(), 7);
    EXPECT_NEAR(rs->Value(QStringLiteral("Sum3")).toDouble(), march, 1e-9);
    EXPECT_NEAR(rs->Value(QStringLiteral("Sum10")).toDouble(), october, 1e-9);
    EXPECT_NEAR(rs->Value(QStringLiteral("TotalPrice")).toDouble(), march + october, 1e-9);
    EXPECT_EQ(rs->Value(QStringLiteral("Amount")).toDouble(), 8);
    // A month without purchases has no figure, not a nought.
    EXPECT_TRUE(rs->Value(QStringLiteral("Amount4")).isNull());
}

TEST_P(MonthAnalysesTest, StockStructureSharesTheWholeStockOfEveryDate) {
    Line("A1", 31, "2023-06-01", "G1", "本", "总仓", 1, 150, 1500);
    Line("B1", 31, "2024-02-01", "G2", "本", "总仓", 1, 50, 1000);
    Line("C1", 31, "2024-03-01", "G3", "本", "总仓", 1, 5, 50);
    Line("C2", 41, "2024-04-01", "G3", "本", "总仓", -1, 5, 50);
    std::unique_ptr<Flex::FlexGrid> shares =
        AnalysisGrid(kMonthGoods, {QStringLiteral("SumAmount"), QStringLiteral("PerAmount"), QStringLiteral("SumPrice"),
                              QStringLiteral("PerPrice")});
    grid = std::move(shares);
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKKCJG(rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    const QStringList keys = {QStringLiteral("SumAmount"), QStringLiteral("PerAmount"), QStringLiteral("PerPrice")};
    EXPECT_EQ(Rows(keys), (QStringList{"G2 本: 50 25 40", "G3 本: 0 0 0", "合计： : 50 25 40"}));

    // A negative whole is used as it is.
    Line("D1", 41, "2023-07-01", "G1", "本", "总仓", -1, 300, 3000);
    ASSERT_TRUE(mdlRpt::AnlyCKKCJG(rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    EXPECT_EQ(Rows(keys).first(), QStringLiteral("G2 本: 50 -50 -200"));

    // No lines at all: the grid keeps what it showed.
    Exec("Delete From JXC_IOCKCJB");
    ASSERT_TRUE(mdlRpt::AnlyCKKCJG(rs, grid.get(), QStringLiteral("2024"), kMonthKeys));
    EXPECT_EQ(Rows(keys).first(), QStringLiteral("G2 本: 50 -50 -200"));
}

OSTREL_ON_EVERY_ENGINE(MonthAnalysesTest);

}  // namespace
