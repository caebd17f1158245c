// 库存汇总表 and 分仓库存明细账 run from the report window on the demo shop:
// the shipped rows and layouts, the stock analyses as the run's provider,
// the grid filled with its 小计： and 合计： rows.
#include "analysis/StockAnalyses.h"
#include "rptwindow/ReportFixture.h"

#include <QCheckBox>

namespace {

class StockLedgerReportTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        AllowReports(QStringLiteral("|3073|3405|"));
        mdlRpt::RegisterStockAnalyses();
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    frmReport& Run(int report) {
        frmReport& w = Opened(report);
        w.txtPageSize->setText(QStringLiteral("600"));
        w.dtpStart[0]->setDateTime(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        w.dtpEnd[0]->setDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        w.chkShowXJ->setChecked(true);
        w.chkShowZJ->setChecked(true);
        w.LoadRsToGrid(report);
        return w;
    }
    // The data rows' texts of a grid column, by its key or (for the 小计：
    // and 合计： captions) by number.
    QStringList Column(int col) const {
        QStringList out;
        const Flex::FlexGrid& g = *window->grdPage;
        for (int r = g.FixedRows(); col >= 0 && r < g.Rows(); ++r) out << g.TextMatrix(r, col);
        return out;
    }
    QStringList Column(const char* key) const { return Column(window->grdPage->ColIndex(QLatin1String(key))); }
};

TEST_P(StockLedgerReportTest, TheSummaryFillsTheGridWithItsSubtotalsAndTotal) {
    frmReport& w = Run(3073);
    ASSERT_TRUE(w.mRsRpt);
    ASSERT_GT(w.mRsRpt->RecordCount(), 5);
    const QStringList firsts = Column(1);
    EXPECT_TRUE(firsts.contains(QStringLiteral("小计："))) << firsts.join(u',').toStdString();
    EXPECT_EQ(firsts.last(), QStringLiteral("合计："));
    // The closing is the opening and the period's movements, row by row.
    const QStringList open = Column("QCAmount"), in = Column("BQAmountIn"), out = Column("BQAmountOut"),
                      close = Column("QMAmount");
    ASSERT_EQ(open.size(), close.size());
    for (int i = 0; i < open.size(); ++i)
        EXPECT_NEAR(open[i].toDouble() + in[i].toDouble() - out[i].toDouble(), close[i].toDouble(), 1e-6) << i;
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("stock-ledger-summary")));
}

TEST_P(StockLedgerReportTest, TheWarehouseDetailOpensPagedFromItsQuery) {
    frmReport& w = Run(3405);
    ASSERT_TRUE(w.mRsRpt);
    ASSERT_GT(w.mRsRpt->RecordCount(), 5);
    const QStringList captions = Column("OrderCaption");
    EXPECT_TRUE(captions.contains(QStringLiteral("期初")));
    EXPECT_TRUE(captions.contains(QStringLiteral("期末")));
    // Its lines mix openings, movements and closings: the ledger offers no
    // subtotal or total to add them up.
    EXPECT_TRUE(w.chkShowZJ->isHidden());
    EXPECT_FALSE(Column(1).contains(QStringLiteral("合计：")));
    w.show();
    EXPECT_TRUE(Picture(QStringLiteral("stock-ledger-detail")));
}

TEST_P(StockLedgerReportTest, TheClosingValueIsWhatTheStockOnHandCost) {
    Run(3073);
    const Flex::FlexGrid& g = *window->grdPage;
    const auto closing = [&](const QString& code, const char* key) {
        for (int r = g.FixedRows(); r < g.Rows(); ++r)
            if (g.TextMatrix(r, g.ColIndex(QStringLiteral("CLCode"))) == code)
                return g.TextMatrix(r, g.ColIndex(QLatin1String(key))).toDouble();
        return -1.0;
    };
    // 小猪唏哩呼噜: 60 received at 15, 45 of them sold at their cost of 14.5.
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("9787533258788"), "QMAmount"), 15);
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("9787533258788"), "QMSumPrice"), 60 * 15 - 45 * 14.5);
    // 牛津高阶: 30 at 101.4 and 5 bought at 30 美元, 216 each in 人民币.
    EXPECT_DOUBLE_EQ(closing(QStringLiteral("9787100151405"), "QMSumPrice"), 30 * 101.4 + 5 * 216);
}



OSTREL_ON_EVERY_ENGINE(StockLedgerReportTest);

}  // namespace
