// 月度销售 and 年度销售月报 run from the report window on the demo shop's
// year: the shipped rows and layouts, the year box, the grid filled by the
// analyses with the figures of the shop's sales bills.
#include "analysis/StockAnalyses.h"
#include "core/VbConvert.h"
#include "rptwindow/ReportFixture.h"

#include <QLineEdit>

namespace {

class YearReportsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        AllowReports(QStringLiteral("|2062|2064|3072|"));
        mdlRpt::RegisterStockAnalyses();
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    frmReport& Run(int report, const QString& year = QStringLiteral("2026")) {
        frmReport& w = Opened(report);
        w.txtYear[5]->setText(year);
        w.LoadRsToGrid(report);
        return w;
    }
    int RowOf(const QString& key, const QString& value) const {
        const Flex::FlexGrid& g = *window->grdPage;
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex(key)) == value) return r;
        return -1;
    }
    double Cell(int row, const QString& key) const { return Vb::Val(window->grdPage->TextMatrix(row, window->grdPage->ColIndex(key))); }
    // The shop's sales of a book in a month of 2026, returns against them.
    double Sold(const QString& book, int month) const {
        return gDbAdo->Scalar(QStringLiteral("Select Sum(-1*L.Amount*L.IOType) From JXC_IOCKCJB L Inner Join JXC_IOCK H On "
                                             "H.Code = L.BillCode Where L.EditFlag > -1 And H.OrderType In (41,42,44) And "
                                             "L.CLName = '%1' And Year(H.BillDate) = 2026 And Month(H.BillDate) = %2")
                                  .arg(book)
                                  .arg(month))
            .toDouble();
    }
};

TEST_P(YearReportsTest, MonthlySalesShowEachBooksMonths) {
    frmReport& w = Run(2062);
    const int row = RowOf(QStringLiteral("CLName"), QStringLiteral("围城"));
    ASSERT_GT(row, 0);
    for (int m : {4, 5, 7, 9, 12}) EXPECT_DOUBLE_EQ(Cell(row, QStringLiteral("Amount%1").arg(m)), Sold(QStringLiteral("围城"), m)) << m;
    EXPECT_EQ(Cell(row, QStringLiteral("Amount5")), -1);  // May's return
    const Flex::FlexGrid& g = *w.grdPage;
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 1), QStringLiteral("合计："));
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("monthly-sales")));
}

TEST_P(YearReportsTest, YearlySalesShowTwelveMonthsWithTheirGain) {
    frmReport& w = Run(2064);
    const Flex::FlexGrid& g = *w.grdPage;
    ASSERT_EQ(g.Rows() - g.FixedRows(), 12);
    const int april = RowOf(QStringLiteral("Month"), QStringLiteral("4"));
    ASSERT_GT(april, 0);
    EXPECT_DOUBLE_EQ(Cell(april, QStringLiteral("SumGain")), Cell(april, QStringLiteral("SumPrice")) - Cell(april, QStringLiteral("SumCostPrice")));
    EXPECT_GT(Cell(april, QStringLiteral("SumGain")), 0);
    EXPECT_DOUBLE_EQ(Cell(april, QStringLiteral("IncSumGain")), Cell(april, QStringLiteral("SumGain")) - Cell(april - 1, QStringLiteral("SumGain")));
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("yearly-sales")));
}

TEST_P(YearReportsTest, StockByMonthOpensWithRows) {
    frmReport& w = Run(3072);
    const int row = RowOf(QStringLiteral("CLName"), QStringLiteral("三体"));
    ASSERT_GT(row, 0);
    // The counter's and the store's 三体 come out even by August.
    EXPECT_EQ(Cell(row, QStringLiteral("Amount8")), 0);
    EXPECT_EQ(Cell(row, QStringLiteral("Amount1")), 12);
    EXPECT_EQ(w.grdPage->TextMatrix(w.grdPage->Rows() - 1, 1), QStringLiteral("合计："));
    // 小猪唏哩呼噜's stock of December at cost: 60 received at 15, 45 of
    // them sold at their cost of 14.5.
    const int pig = RowOf(QStringLiteral("CLName"), QStringLiteral("小猪唏哩呼噜"));
    ASSERT_GT(pig, 0);
    EXPECT_EQ(Cell(pig, QStringLiteral("Amount12")), 15);
    EXPECT_DOUBLE_EQ(Cell(pig, QStringLiteral("Sum12")), 60 * 15 - 45 * 14.5);
}

OSTREL_ON_EVERY_ENGINE(YearReportsTest);

}  // namespace
