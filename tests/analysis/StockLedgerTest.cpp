// 库存汇总表 over a small ledger of its own: the opening before the start
// date, in and out of the period with returns against their side, transfers
// only by warehouse, the unit merge and the zero-closing box.
#include "analysis/AnalysisFrame.h"
#include "analysis/StockLedger.h"
#include "lookups/SysParms.h"
#include "LedgerFixture.h"
#include "users/UserGlobals.h"

#include <QMap>
#include <cmath>

namespace {

// Runs AnlyCKCJB for March 2026 over lines the cases write themselves and compares opening, in,
// out and closing quantities. Run turns the result into a map, so the order of the rows plays no
// part, and its keys gain the warehouse when the options split by it. The cases on failure and on
// work tables call AnlyCKCJB directly and look at the tables it leaves in the database. The two
// AnalysisFrameTest cases need no ledger and check condition and key parsing on plain strings.
// gUserID and gUnitTranDict are globals that outlive a case.
class StockLedgerTest : public LedgerFixture {
protected:
    // goods|unit (|warehouse) -> opening, in, out, closing quantity.
    using Rows = QMap<QString, QList<double>>;
    Rows Run(const mdlRpt::LedgerOptions& options, const QString& condition = {}) {
        RecordsetPtr rs;
        // A failed call is recorded without stopping the case; if it leaves rs empty, the loop is
        // skipped and the map stays empty.
        EXPECT_TRUE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), condition,
                                      QStringLiteral("CLCode,Unit,CLName,XHType "), options));
        Rows rows;
        // With the unit merge the quantities are read from columns such as SumQCAmount.
        const QString p = options.unitMerge ? QStringLiteral("Sum") : QString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QString k = rs->Value(QStringLiteral("CLCode")).toString() + u'|' + rs->Value(QStringLiteral("Unit")).toString();
            if (options.byWarehouse) k += u'|' + rs->Value(QStringLiteral("CKName")).toString();
            // Rounded to 4 places, since the expected values are compared as exact doubles.
            QList<double> f;
            for (const char* c : {"QCAmount", "BQAmountIn", "BQAmountOut", "QMAmount"})
                f << std::round(rs->Value(p + QLatin1String(c)).toDouble() * 1e4) / 1e4;
            // Insert replaces a row of the same key, so goods split by a column outside the key
            // show up as wrong figures, not as an extra row.
            rows.insert(k, f);
        }
        return rows;
    }
};

TEST(AnalysisFrameTest, ConditionJoinsTheStatementsKeepingItsCase) {
    EXPECT_EQ(mdlRpt::NormaliseCondition(QStringLiteral("   ")), QString());
    EXPECT_EQ(mdlRpt::NormaliseCondition(QStringLiteral(" CKName='Ab' ")), QStringLiteral(" and CKName='Ab'"));
    EXPECT_EQ(mdlRpt::NormaliseCondition(QStringLiteral("AND CLCode='X'")), QStringLiteral("  AND CLCode='X'"));
    // The first letters of a column name are not taken for the joining word.
    EXPECT_EQ(mdlRpt::NormaliseCondition(QStringLiteral("Android='1'")), QStringLiteral(" and Android='1'"));
}

TEST(AnalysisFrameTest, GoodsKeyTakesOnlyKeyColumns) {
    // The flags put CKName in front of the list and a.PiHao into the match, while the list itself
    // goes without PiHao. The trailing blank is dropped.
    const auto key = mdlRpt::GoodsKey::Parse(QStringLiteral("CLCode,Unit,CLName,XHType "), true, false, true);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->List(), QStringLiteral("CKName,CLCode,Unit,CLName,XHType"));
    EXPECT_TRUE(key->Match().contains(QStringLiteral("a.CKName")));
    EXPECT_TRUE(key->Match().contains(QStringLiteral("a.PiHao")));
    // One name that is not a key column refuses the whole list, although CLCode before it is
    // valid.
    EXPECT_FALSE(mdlRpt::GoodsKey::Parse(QStringLiteral("CLCode,1;Drop Table X"), false, false, false));
}

// Closing is opening plus in minus out: G1 has 5 + (10 - 2) = 13, G2 has 0 - (10 - 3) = -7. A
// return lowers its own side, so G3 shows -3 out, not 3 in.
TEST_P(StockLedgerTest, OpeningInOutAndClosingWithReturns) {
    Line("A0", 31, "2026-02-28", "G1", "本", "门市库", 1, 5, 50);    // opening
    Line("A1", 31, "2026-03-01", "G1", "本", "门市库", 1, 10, 100);  // start date: in
    // The time of day matters: an end bound at midnight of the 31st would miss this line and give
    // 10 in instead of 8.
    Line("A2", 33, "2026-03-31 18:00:00", "G1", "本", "门市库", -1, 2, 20);   // end date: purchase return
    Line("A3", 41, "2026-03-10", "G2", "本", "门市库", -1, 10, 100); // sales
    Line("A4", 42, "2026-03-11", "G2", "本", "门市库", 1, 3, 30);    // sales return
    Line("A5", 42, "2026-03-12", "G3", "本", "门市库", 1, 3, 30);    // only a return
    Line("A6", 41, "2026-04-01", "G3", "本", "门市库", -1, 9, 90);   // after the period
    // Counted in the plain run, the pair would give G1 12 in and 4 out with the same closing of
    // 13. By warehouse, 门市库 closes at 5 + 8 - 4 = 9 and 总库 at 4.
    Line("T1", 57, "2026-03-15", "G1", "本", "门市库", -1, 4, 40);   // a transfer
    Line("T2", 57, "2026-03-15", "G1", "本", "总库", 1, 4, 40);
    const Rows plain = Run({});
    EXPECT_EQ(plain, (Rows{{"G1|本", {5, 8, 0, 13}}, {"G2|本", {0, 0, 7, -7}}, {"G3|本", {0, 0, -3, 3}}}));

    mdlRpt::LedgerOptions byWarehouse;
    byWarehouse.byWarehouse = true;
    EXPECT_EQ(Run(byWarehouse), (Rows{{"G1|本|门市库", {5, 8, 4, 9}},
                                       {"G1|本|总库", {0, 4, 0, 4}},
                                       {"G2|本|门市库", {0, 0, 7, -7}},
                                       {"G3|本|门市库", {0, 0, -3, 3}}}));

    // A condition without "and" narrows every statement; a second run leaves
    // nothing of the first.
    EXPECT_EQ(Run({}, QStringLiteral("CLCode='G2'")), (Rows{{"G2|本", {0, 0, 7, -7}}}));
}

TEST_P(StockLedgerTest, AMissingTypeAndAnEmptyOneAreOneKey) {
    Line("E0", 31, "2026-02-01", "G1", "本", "门市库", 1, 5, 50);
    // Reaches E0 alone, as E1 and E2 are written later. With two keys the openings of 5 and 1
    // would stand in separate rows and never show as 6.
    Exec("Update JXC_IOCKCJB Set XHType=Null");
    Line("E1", 31, "2026-03-02", "G1", "本", "门市库", 1, 2, 20);
    Line("E2", 31, "2026-02-02", "G1", "本", "门市库", 1, 1, 10);
    EXPECT_EQ(Run({}), (Rows{{"G1|本", {6, 2, 0, 8}}}));
}

TEST_P(StockLedgerTest, UnitMergeAfterZeroClosing) {
    gUnitTranDict.RemoveAll();
    gUnitTranDict.Add(QStringLiteral("箱K"), clsUnit{QStringLiteral("本"), QStringLiteral("箱"), 12});
    Line("B1", 31, "2026-03-02", "G1", "箱", "门市库", 1, 2, 200);
    Line("B2", 31, "2026-03-02", "G1", "本", "门市库", 1, 5, 50);
    // The 箱 row closes at 1 and the 本 row at -12, so neither is hidden before the merge. Merged
    // they are 12 in and 12 out, and the row stays although it closes at 0.
    Line("B3", 31, "2026-03-02", "G2", "箱", "门市库", 1, 1, 100);
    Line("B4", 41, "2026-03-03", "G2", "本", "门市库", -1, 12, 100);
    Line("B5", 31, "2026-03-02", "G3", "本", "门市库", 1, 0, 0);
    mdlRpt::LedgerOptions merge;
    merge.unitMerge = true;
    merge.hideZeroClosing = true;
    // G1 is 2 * 12 + 5 = 29; G3 closed at zero before the merge and is gone.
    EXPECT_EQ(Run(merge), (Rows{{"G1|本", {0, 29, 0, 29}}, {"G2|本", {0, 12, 12, 0}}}));
    gUnitTranDict.RemoveAll();
}

TEST_P(StockLedgerTest, AFailedStatementKeepsNothingOfTheRun) {
    Line("C1", 31, "2026-03-02", "G1", "本", "门市库", 1, 2, 20);
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), {},
                                  QStringLiteral("CLCode,Unit,CLName,XHType"), {}));
    // rs still holds the first run's result here, so the check after the call shows that a failure
    // clears it.
    EXPECT_FALSE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"),
                                   QStringLiteral("NoSuchColumn=1"), QStringLiteral("CLCode,Unit,CLName,XHType"), {}));
    EXPECT_FALSE(rs);
    // The first run's summary stands as it was.
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Sum(QMAmount) From Anly_CKCJB0001")).toInt(), 2);
    // A start date that does not read as a date fails the call as well.
    EXPECT_FALSE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("3月"), QStringLiteral("2026-03-31"), {},
                                   QStringLiteral("CLCode"), {}));
}

TEST_P(StockLedgerTest, WorkTablesAreTheUsersOwnOnTheServer) {
    // The user number stands in the table names as three digits, 007 here and 000 in the case
    // above, followed by the step.
    gUserID = 7;
    Line("D1", 31, "2026-03-02", "G1", "本", "门市库", 1, 2, 20);
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCKCJB(rs, nullptr, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31"), {},
                                  QStringLiteral("CLCode,Unit,CLName,XHType"), {}));
    const bool server = gDbAdo->DbType != DbEngine::SQLite;
    EXPECT_EQ(gDbAdo->TableExists(QStringLiteral("Anly_CKCJB007")), server);
    // The summary is his own step table on both.
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Anly_CKCJB0071")).toInt(), 1);
    gUserID = 0;
}

OSTREL_ON_EVERY_ENGINE(StockLedgerTest);

}  // namespace
