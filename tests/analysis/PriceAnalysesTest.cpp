// 进货/销售价格分析 and 进销平衡表 over trade lines of their own: the
// extremes with their partners on the whole goods key, the period's both
// ends, the other stock sense left out, the work views gone after every
// run; purchases against sales with returns, types kept apart and the
// start moment counted on both sides.
#include "analysis/PriceAnalyses.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "AnalysisGrid.h"
#include "TradeFixture.h"

namespace {

const QString kKey = QStringLiteral("CLCode,Unit,CLName,XHType ");

class PriceAnalysesTest : public TradeFixture {
protected:
    Rows Prices(int sense, RecordsetPtr& rs) {
        EXPECT_TRUE(mdlRpt::AnlyIOPrice(sense, rs, nullptr, QStringLiteral("2026-03-01 00:00:00"),
                                        QStringLiteral("2026-03-31 00:00:00"), kKey));
        return Read(rs, {QStringLiteral("CLCode"), QStringLiteral("XHType")},
                    {QStringLiteral("maxprice"), QStringLiteral("minprice"), QStringLiteral("avgprice"),
                     QStringLiteral("MaxVender"), QStringLiteral("MinVender"), QStringLiteral("MaxCustomer")});
    }
    void ExpectNoViews() {
        for (const QString& v : mdlRpt::PriceViewNames()) EXPECT_FALSE(gDbAdo->ViewExists(v)) << v.toStdString();
    }
    Rows Balance() {
        RecordsetPtr rs;
        EXPECT_TRUE(mdlRpt::AnlyIOStockBalance(rs, nullptr, QStringLiteral("2026-03-01 00:00:00"),
                                               QStringLiteral("2026-03-31 00:00:00"), false, true, kKey));
        return Read(rs, {QStringLiteral("CLCode"), QStringLiteral("XHType")},
                    {QStringLiteral("QCAmount"), QStringLiteral("QCSumPrice"), QStringLiteral("QMAmount"),
                     QStringLiteral("QMSumPrice"), QStringLiteral("BQAmount"), QStringLiteral("BQSumPrice"),
                     QStringLiteral("BQCusVal1"), QStringLiteral("BQCusVal2")});
    }
};

TEST_P(PriceAnalysesTest, ExtremesAndTheirPartnersPerGoodsKey) {
    Add({31, "2026-03-01", "G1", 1, 5, 10, "甲社"});            // on the start date
    Add({31, "2026-03-31 18:00:00", "G1", 1, 5, 12, "Beta"});   // on the end date, at the highest price
    Add({36, "2026-03-15", "G1", 1, 2, 12, "Gamma"});           // a tie at the highest price: one row
    Add({31, "2026-04-01", "G1", 1, 1, 50, "甲社"});            // after the period
    Add({31, "2026-03-10", "G2", 1, 3, 8, "甲社"});             // one price only
    Add({33, "2026-03-11", "G2", -1, 1, 99, "甲社"});           // a return: the other stock sense
    Add({42, "2026-03-12", "G3", 1, 1, 7, "学校"});             // a sales return is no purchase
    // Two types of one code at the same price each keep their own partner.
    Add({31, "2026-03-05", "G4", 1, 1, 5, "甲社", "A"});
    Add({31, "2026-03-06", "G4", 1, 1, 7, "乙社", "A"});
    Add({31, "2026-03-07", "G4", 1, 1, 7, "丙社", "B"});
    Add({41, "2026-03-08", "G1", -1, 2, 30, "学校"});
    // Bought at home at 80 and abroad at 10 美元, 72 in the base currency.
    Add({31, "2026-03-09", "G5", 1, 1, 80, "甲社"});
    Add({31, "2026-03-09", "G5", 1, 1, 10, "Abroad"});
    Exec(QStringLiteral("Update JXC_IOCK Set MoneyType='美元' Where Code='B%1'").arg(id_));

    RecordsetPtr rs;
    EXPECT_EQ(Prices(1, rs), (Rows{{"G1|", {"12", "10", "11.3333", "Beta", "甲社", ""}},
                                   {"G2|", {"8", "8", "8", "甲社", "甲社", ""}},
                                   {"G4|A", {"7", "5", "6", "乙社", "甲社", ""}},
                                   {"G4|B", {"7", "7", "7", "丙社", "丙社", ""}},
                                   {"G5|", {"80", "72", "76", "甲社", "Abroad", ""}}}));
    ExpectNoViews();
    // The grid shows each type of a code as a row of its own.
    const auto grid = AnalysisGrid({QStringLiteral("CLCode"), QStringLiteral("XHType")}, {QStringLiteral("minprice")});
    ASSERT_TRUE(mdlRpt::AnlyIOPrice(1, rs, grid.get(), QStringLiteral("2026-03-01 00:00:00"),
                                    QStringLiteral("2026-03-31 00:00:00"), kKey));
    QStringList shown;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        shown << RowText(*grid, r, {QStringLiteral("CLCode"), QStringLiteral("XHType"), QStringLiteral("minprice")});
    EXPECT_EQ(shown, (QStringList{"G1  10", "G2  8", "G4 A 5", "G4 B 7", "G5  72"}));
    EXPECT_EQ(Prices(-1, rs), (Rows{{"G1|", {"30", "30", "30", "", "", "学校"}}}));
    ExpectNoViews();
}

TEST_P(PriceAnalysesTest, NoLineLeavesTheResultAndViewsAreGoneAlsoAfterAFailure) {
    Add({31, "2026-02-01", "G1", 1, 1, 10, "甲社"});
    RecordsetPtr kept = gDbAdo->OpenRecordset(QStringLiteral("Select 1 As X"));
    RecordsetPtr rs = kept;
    EXPECT_TRUE(mdlRpt::AnlyIOPrice(1, rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), kKey));
    EXPECT_EQ(rs, kept);
    ExpectNoViews();

    // A view of an earlier run goes first; a table in the way of the result
    // view fails the run, and what it made is gone with it.
    const QStringList views = mdlRpt::PriceViewNames();
    Exec(QStringLiteral("Create View ") + views[0] + QStringLiteral(" As Select 1 As X"));
    Exec(QStringLiteral("Create Table ") + views[2] + QStringLiteral(" (X Long)"));
    EXPECT_FALSE(mdlRpt::AnlyIOPrice(1, rs, nullptr, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), kKey));
    EXPECT_FALSE(gDbAdo->ViewExists(views[1]));
    Exec(QStringLiteral("Drop Table ") + views[2]);
    EXPECT_TRUE(mdlRpt::AnlyIOPrice(1, rs, nullptr, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), kKey));
    ExpectNoViews();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
}

TEST_P(PriceAnalysesTest, PurchasesAgainstSalesPerWholeKey) {
    Add({31, "2026-03-01", "G1", 1, 10, 6, "甲社", "", 5});      // the start moment counts
    Add({33, "2026-03-20", "G1", -1, 2, 6, "甲社", "", 5});      // returned to the supplier
    Add({41, "2026-03-21", "G1", -1, 3, 9, "学校"});
    Add({31, "2026-02-28", "G1", 1, 100, 6, "甲社", "", 5});     // before the period
    Add({41, "2026-03-05", "G2", -1, 4, 10, "学校"});            // only sold
    Add({41, "2026-03-06", "G3", -1, 1, 10, "学校"});
    Add({42, "2026-03-07", "G3", 1, 3, 10, "学校"});             // returns above sales
    Add({31, "2026-03-02", "G4", 1, 10, 1, "甲社", "A", 1});     // two types of one code
    Add({31, "2026-03-02", "G4", 1, 10, 1, "甲社", "B", 1});
    Add({41, "2026-03-03", "G4", -1, 1, 2, "学校", "A"});
    Add({44, "2026-03-04", "G4", -1, 5, 2, "门市", "B"});
    Add({31, "2026-03-09", "G5", 1, 4, 3, "甲社", "", 3});       // only bought
    EXPECT_EQ(Balance(), (Rows{{"G1|", {"8", "40", "3", "27", "-5", "-13", "0.375", "-0.4815"}},
                               {"G2|", {"0", "0", "4", "40", "4", "40", "0", "0"}},
                               {"G3|", {"0", "0", "2", "20", "2", "20", "0", "0"}},
                               {"G4|A", {"10", "10", "1", "2", "-9", "-8", "0.1", "-4"}},
                               {"G4|B", {"10", "10", "5", "10", "-5", "0", "0.5", "0"}},
                               {"G5|", {"4", "12", "0", "0", "-4", "-12", "0", "0"}}}));
}

// A sale in 美元 (7.2 to the yuan) is valued at home prices beside one sold
// at home; a purchase abroad stays at its cost.
TEST_P(PriceAnalysesTest, SalesAbroadAreValuedInTheBaseCurrency) {
    Add({41, "2026-03-10", "G1", -1, 2, 10, "Abroad"});
    Exec(QStringLiteral("Update JXC_IOCK Set MoneyType='美元' Where Code='B%1'").arg(id_));
    Add({41, "2026-03-11", "G1", -1, 1, 50, "学校"});
    Add({31, "2026-03-12", "G2", 1, 3, 4, "Abroad", "", 6});
    Exec(QStringLiteral("Update JXC_IOCK Set MoneyType='美元' Where Code='B%1'").arg(id_));
    EXPECT_EQ(Balance(), (Rows{{"G1|", {"0", "0", "3", "194", "3", "194", "0", "0"}},
                               {"G2|", {"3", "18", "0", "0", "-3", "-18", "0", "0"}}}));
}

OSTREL_ON_EVERY_ENGINE(PriceAnalysesTest);

}  // namespace
