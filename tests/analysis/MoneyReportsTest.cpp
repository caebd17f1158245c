// The price, balance and money reports run from the report window on the
// demo shop: the shipped rows and layouts, the analyses as the run's
// provider, the figures a shopkeeper checks against the bills, and the
// pictures of 应收款汇总, 应收账龄 and 银行账户.
#include "analysis/StockAnalyses.h"
#include "core/VbConvert.h"
#include "lookups/SysParms.h"
#include "rptwindow/ReportFixture.h"

#include <QCheckBox>

namespace {

class MoneyReportsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        AllowReports(QStringLiteral("|1051|1210|2061|2065|2313|5505|6081|6082|6083|6084|"));
        mdlRpt::RegisterStockAnalyses();
        mdlSystem::InitSysParms();  // the currencies, as the opening of a set reads them
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    // Each report in a window of its own, as a user opens it.
    frmReport& Run(int report, const QDate& start, const QDate& end) {
        window.reset();
        frmReport& w = Opened(report, true, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"),
                              QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        w.dtpStart[0]->setDateTime(QDateTime(start, QTime(0, 0)));
        w.dtpEnd[0]->setDateTime(QDateTime(end, QTime(0, 0)));
        w.chkShowZJ->setChecked(true);
        w.LoadRsToGrid(report);
        return w;
    }
    // The cells of the row whose column key holds name, by their keys.
    QString Cell(const QString& key, const QString& name, const char* column) const {
        const Flex::FlexGrid& g = *window->grdPage;
        const int k = g.ColIndex(key), c = g.ColIndex(QLatin1String(column));
        for (int r = g.FixedRows(); k >= 0 && c >= 0 && r < g.Rows(); ++r)
            if (g.TextMatrix(r, k) == name) return g.TextMatrix(r, c);
        return QStringLiteral("(no row)");
    }
    double Number(const QString& key, const QString& name, const char* column) const {
        return Vb::Val(Cell(key, name, column));
    }
    QString LastLabel() const { return window->grdPage->TextMatrix(window->grdPage->Rows() - 1, 1); }
};

TEST_P(MoneyReportsTest, ReceivablesCloseAtWhatTheBillsLeaveOpen) {
    Run(6083, QDate(2026, 1, 1), QDate(2026, 12, 31));
    const QString c = QStringLiteral("Customer");
    // The 期初余额 of 3260.5 the books began with, and of the year's
    // deliveries 537 + 627 + 135 + 1180 + 300 the 1637 received.
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("文三路小学"), "QCMoney"), 3260.5);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("文三路小学"), "QMMoney"), 3260.5 + 2779 - 1637);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("文三路小学"), "BQSFMoney"), 1637);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("西湖区图书馆"), "QMMoney"), 12800 + 560);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("求是读书会"), "QMMoney"), 245.5);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("零售客户"), "QMMoney"), 0);
    // The till's cash sales of the year, without the 54 held and not paid;
    // 郑小雨's held 31.5 is no debt either.
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("零售客户"), "BQMoney"), 617 + 830 + 420 + 115 - 39);
    EXPECT_EQ(Cell(c, QStringLiteral("郑小雨"), "QMMoney"), QStringLiteral("(no row)"));
    EXPECT_EQ(LastLabel(), QStringLiteral("合计："));
    EXPECT_DOUBLE_EQ(Vb::Val(window->grdPage->TextMatrix(window->grdPage->Rows() - 1,
                                                         window->grdPage->ColIndex(QStringLiteral("QMMoney")))),
                     4402.5 + 13360 + 245.5);
    window->show();
    EXPECT_TRUE(Picture(QStringLiteral("receivables")));

    Run(6084, QDate(2026, 12, 1), QDate(2026, 12, 31));
    const QString v = QStringLiteral("Vender");
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("人民文学出版社"), "BQSFMoney"), 1500);
    // The opening 8650 and the receipts still open: 738 + 648 + 234 +
    // 51982.2 less the 1500 paid; the year's first receipt and return were
    // settled in cash.
    EXPECT_NEAR(Number(v, QStringLiteral("人民文学出版社"), "QMMoney"), 8650 + 738 + 648 + 234 + 51982.2 - 1500, 1e-6);
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("浙江少年儿童出版社"), "QMMoney"), 4120.8);
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("重庆出版社"), "QMMoney"), 0);
    // 5 dictionaries at 30 美元, 7.2 to the 人民币.
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("商务印书馆"), "BQMoney"), 1080);
}

TEST_P(MoneyReportsTest, AgeingSpreadsTheOpenAmountsWhateverThePanelsDates) {
    Run(6081, QDate(2026, 12, 1), QDate(2026, 12, 31));
    const QString c = QStringLiteral("Customer");
    // As of 17 December, with 30 days to pay: one delivery past due, paid;
    // the others less what was received against them; the opening balance
    // of the books' start the oldest.
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("文三路小学"), "Days1"), (627 - 300) + 135 + (1180 - 500) + (300 - 300));
    EXPECT_EQ(Cell(c, QStringLiteral("文三路小学"), "Days4"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("文三路小学"), "Days9"), 3260.5);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("西湖区图书馆"), "Days1"), 560);
    EXPECT_DOUBLE_EQ(Number(c, QStringLiteral("西湖区图书馆"), "Days9"), 12800);
    const auto texts = [&] {
        QStringList all;
        for (int r = 0; r < window->grdPage->Rows(); ++r)
            for (int col = 1; col < window->grdPage->Cols(); ++col) all << window->grdPage->TextMatrix(r, col);
        return all;
    };
    const QStringList first = texts();
    window->show();
    EXPECT_TRUE(Picture(QStringLiteral("ageing")));
    Run(6081, QDate(2020, 1, 1), QDate(2020, 1, 31));
    EXPECT_EQ(texts(), first);

    Run(6082, QDate(2026, 12, 1), QDate(2026, 12, 31));
    // Sixty days to pay: the receipt of 10 September is 38 days past due,
    // the later ones are not yet due (the first of them less what was paid).
    const QString v = QStringLiteral("Vender"), publisher = QStringLiteral("人民文学出版社");
    EXPECT_NEAR(Number(v, publisher, "Days1"), 51982.2 - 1500 + 648 + 234, 1e-6);
    EXPECT_DOUBLE_EQ(Number(v, publisher, "Days2"), 738);
    EXPECT_DOUBLE_EQ(Number(v, publisher, "Days9"), 8650);
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("浙江少年儿童出版社"), "Days9"), 4120.8);
    EXPECT_DOUBLE_EQ(Number(v, QStringLiteral("商务印书馆"), "Days1"), 1080);
    // The columns add up to what 应付款汇总 says is owed.
    double owed = 0;
    for (int i = 1; i <= 9; ++i) owed += Number(v, publisher, QStringLiteral("Days%1").arg(i).toLatin1().constData());
    Run(6084, QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_NEAR(owed, Number(v, publisher, "QMMoney"), 1e-6);
}

TEST_P(MoneyReportsTest, BankAccountsOfTheMonth) {
    Run(5505, QDate(2026, 12, 1), QDate(2026, 12, 31));
    const QString a = QStringLiteral("AccountName");
    // The 56300 of the books' start, and the year's money before December.
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("工商银行基本户"), "QCMoney"), 56300 + 20837);
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("工商银行基本户"), "BQMoneyIn"), 1400);
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("工商银行基本户"), "BQMoneyOut"), 2500);
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("工商银行基本户"), "QMMoney"), 56300 + 19737);
    EXPECT_EQ(Cell(a, QStringLiteral("工商银行基本户"), "BankAccount"), QStringLiteral("1202 0210 0900 1234 567"));
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("现金"), "QMMoney"), 2000 + 880);
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("微信商户"), "QCMoney"), 860);
    EXPECT_DOUBLE_EQ(Number(a, QStringLiteral("微信商户"), "QMMoney"), 260);
    EXPECT_EQ(window->grdPage->TextMatrix(window->grdPage->FixedRows(), window->grdPage->ColIndex(a)),
              QStringLiteral("现金"));
    EXPECT_EQ(LastLabel(), QStringLiteral("合计："));
    window->show();
    EXPECT_TRUE(Picture(QStringLiteral("bank-accounts")));
}

TEST_P(MoneyReportsTest, PricesBalanceAndCurrenciesOfTheYear) {
    Run(1051, QDate(2026, 1, 1), QDate(2026, 12, 31));
    const QString code = QStringLiteral("CLCode");
    const QString dictionary = QStringLiteral("9787100151405");
    // Bought at home at 101.4 and abroad at 30 美元, 216 in 人民币: the
    // prices compare in the base currency, each with its supplier.
    EXPECT_DOUBLE_EQ(Number(code, dictionary, "maxprice"), 216);
    EXPECT_DOUBLE_EQ(Number(code, dictionary, "minprice"), 101.4);
    EXPECT_NEAR(Number(code, dictionary, "avgprice"), (216 + 101.4) / 2, 1e-9);
    EXPECT_EQ(Cell(code, dictionary, "MaxVender"), QStringLiteral("商务印书馆"));
    EXPECT_EQ(Cell(code, dictionary, "MinVender"), QStringLiteral("人民文学出版社"));
    EXPECT_GT(window->grdPage->Rows() - window->grdPage->FixedRows(), 5);

    Run(2065, QDate(2026, 1, 1), QDate(2026, 12, 31));
    EXPECT_EQ(LastLabel(), QStringLiteral("合计："));
    const QString book = QStringLiteral("9787020024759");
    EXPECT_DOUBLE_EQ(Number(code, book, "BQAmount"), Number(code, book, "QMAmount") - Number(code, book, "QCAmount"));
    EXPECT_GT(Number(code, book, "QMAmount"), 0);

    Run(1210, QDate(2026, 12, 1), QDate(2026, 12, 31));
    // 150 美元 at 7.2 to the 人民币.
    EXPECT_DOUBLE_EQ(Number(QStringLiteral("Vender"), QStringLiteral("商务印书馆"), "SumPriceEx"), 1080);
    EXPECT_EQ(Cell(QStringLiteral("Vender"), QStringLiteral("商务印书馆"), "MoneyType"), QStringLiteral("人民币"));
}

OSTREL_ON_EVERY_ENGINE(MoneyReportsTest);

}  // namespace
