// 时期比较 and 年度销售月报 over a small ledger of their own: the periods of a
// month or quarter, the increase and per cent against the period before,
// and the gain of each month of a year against the month before.
#include "analysis/PeriodAnalyses.h"
#include "AnalysisGrid.h"
#include "LedgerFixture.h"
#include "support/TestWindows.h"

#include <QComboBox>

namespace {

// Checks period comparisons by writing a few dated ledger lines, running the analysis into a grid
// and comparing the grid's text rows with figures worked out by hand. The first test covers the
// period boundaries alone; the others read figures back from the database through the grid.
// Compare selects a period in a combo box, runs the analysis and reads the rows, and all its calls
// within one test share a grid, so a run that does nothing shows the rows of the run before. The
// yearly report is tested with a grid of its own.
const QString kPeriodKeys = QStringLiteral("CLCode,Unit,CLName,XHType ");

TEST(ComparedPeriodsTest, EachMonthOrQuarterAgainstTheOneBefore) {
    struct Case {
        int n;
        bool quarter;
        // First days as ISO dates. The chosen period runs from chosen up to but not including
        // after, so December ends at 2025-01-01.
        const char *previous, *chosen, *after;
    };
    for (const Case& c : {Case{3, false, "2024-02-01", "2024-03-01", "2024-04-01"},
                          Case{12, false, "2024-11-01", "2024-12-01", "2025-01-01"},
                          Case{2, true, "2024-01-01", "2024-04-01", "2024-07-01"},
                          Case{4, true, "2024-07-01", "2024-10-01", "2025-01-01"}}) {
        const auto p = mdlRpt::PeriodsOf(2024, c.n, c.quarter);
        // Stops the test here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(p) << c.n;
        EXPECT_EQ(p->previous.toString(Qt::ISODate), QLatin1String(c.previous)) << c.n;
        EXPECT_EQ(p->chosen.toString(Qt::ISODate), QLatin1String(c.chosen)) << c.n;
        EXPECT_EQ(p->after.toString(Qt::ISODate), QLatin1String(c.after)) << c.n;
    }
    // The first month and the first quarter have no period before them within the year, and a
    // fifth quarter does not exist; each gives an empty result.
    EXPECT_FALSE(mdlRpt::PeriodsOf(2024, 1, false));
    EXPECT_FALSE(mdlRpt::PeriodsOf(2024, 1, true));
    EXPECT_FALSE(mdlRpt::PeriodsOf(2024, 5, true));
}

class PeriodAnalysesTest : public LedgerFixture {
protected:
    // goods and figures must stay declared above grid, whose initializer reads them.
    const QStringList goods = {QStringLiteral("CLCode"), QStringLiteral("Color")};
    const QStringList figures = {QStringLiteral("PreAmount"), QStringLiteral("SumAmount"), QStringLiteral("IncAmount"),
                                 QStringLiteral("PerAmount"), QStringLiteral("PerSumPrice")};
    // The grid also carries the three value columns, which Compare leaves out of its row texts.
    std::unique_ptr<Flex::FlexGrid> grid =
        AnalysisGrid(goods, figures + QStringList{QStringLiteral("PreSumPrice"), QStringLiteral("SumPrice"),
                                                  QStringLiteral("IncSumPrice")});
    QComboBox months;
    QComboBox quarters;
    void SetUp() override {
        LedgerFixture::SetUp();
        // The number is stored as item data, because Compare looks a period up by it and not by
        // its caption.
        for (int m = 1; m <= 12; ++m) months.addItem(QString::number(m) + QStringLiteral("月"), m);
        for (int q = 1; q <= 4; ++q) quarters.addItem(QString::number(q) + QStringLiteral("季度"), q);
    }
    // Sense 1 compares purchases and -1 sales. Each row reads as goods, colon, then previous,
    // chosen, increase, and the per cent for quantity and for value; with no colour in the keys a
    // blank stays before the colon.
    QStringList Compare(int sense, QComboBox& list, int n, const QString& keys = kPeriodKeys) {
        list.setCurrentIndex(list.findData(n));
        RecordsetPtr rs;
        EXPECT_TRUE(mdlRpt::AnlyIOAmountByPeriod(sense, &list, rs, grid.get(), QStringLiteral("2024"), keys));
        QStringList out;
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            out << RowText(*grid, r, goods) + QStringLiteral(": ") + RowText(*grid, r, figures);
        return out;
    }
};

TEST_P(PeriodAnalysesTest, AMonthAgainstTheMonthBefore) {
    Line("A1", 31, "2024-02-01", "G1", "本", "总仓", 1, 5, 50);
    Line("A2", 31, "2024-03-31 17:00:00", "G1", "本", "总仓", 1, 8, 100);
    Line("A3", 31, "2024-04-01", "G1", "本", "总仓", 1, 9, 90);   // in neither period
    Line("A4", 31, "2024-01-31", "G1", "本", "总仓", 1, 9, 90);   // nor in this one
    Line("B1", 31, "2024-03-10", "G2", "本", "总仓", 1, 4, 40);   // new in March
    Line("C1", 31, "2024-02-10", "G3", "本", "总仓", 1, 2, 20);   // bought and returned in February
    Line("C2", 33, "2024-02-12", "G3", "本", "总仓", -1, 2, 20);
    Line("C3", 31, "2024-03-12", "G3", "本", "总仓", 1, 3, 30);
    Line("D1", 31, "2024-02-15", "G4", "本", "总仓", 1, 6, 60);   // only the month before
    Line("S1", 41, "2024-03-15", "G1", "本", "总仓", -1, 1, 10);  // a sale is no purchase
    // G1 rises from 5 to 8, so 3/5 is 60 per cent, and its value from 50 to 100. With nothing
    // before, as for G2 and the netted G3, the per cent is 100. The total's per cent comes from
    // the summed figures: 4/11 is 36.3636 and 60/110 is 54.5455.
    EXPECT_EQ(Compare(1, months, 3), (QStringList{"G1 : 5 8 3 60 100", "G2 : 0 4 4 100 100", "G3 : 0 3 3 100 100",
                                                  "G4 : 6 0 -6 -100 -100", "合计： : 11 15 4 36.3636 54.5455"}));
    // Sales: a return counts against them.
    Line("S2", 42, "2024-02-20", "G1", "本", "总仓", 1, 3, 30);
    // February holds only the return, so it stands at -3. The divisor keeps its sign: 4 / -3 gives
    // -133.3333 although sales rose.
    EXPECT_EQ(Compare(-1, months, 3), (QStringList{"G1 : -3 1 4 -133.3333 -133.3333",
                                                   "合计： : -3 1 4 -133.3333 -133.3333"}));
}

TEST_P(PeriodAnalysesTest, AForeignPurchaseCountsInTheBaseCurrency) {
    Line("A1", 31, "2024-02-01", "G1", "本", "总仓", 1, 5, 10);   // 10 美元, 72 in 人民币
    // The currency belongs to the bill, not its line, so it is set once the line exists. The value
    // then rises from 72 to 100, and 28/72 is 38.8889 per cent.
    Exec("Update JXC_IOCK Set MoneyType='美元' Where Code='A1'");
    Line("A2", 31, "2024-03-05", "G1", "本", "总仓", 1, 8, 100);
    EXPECT_EQ(Compare(1, months, 3), (QStringList{"G1 : 5 8 3 60 38.8889", "合计： : 5 8 3 60 38.8889"}));
}

TEST_P(PeriodAnalysesTest, QuartersEndWithTheYearAndTheFirstRunsNothing) {
    Line("A1", 31, "2024-07-01", "G1", "本", "总仓", 1, 2, 20);
    Line("A2", 31, "2024-12-31 20:00:00", "G1", "本", "总仓", 1, 4, 40);
    Line("A3", 31, "2025-01-01", "G1", "本", "总仓", 1, 9, 90);
    EXPECT_EQ(Compare(1, quarters, 4), (QStringList{"G1 : 2 4 2 100 100", "合计： : 2 4 2 100 100"}));
    // November is empty, so December's 4 count as new, at 100 per cent.
    EXPECT_EQ(Compare(1, months, 12), (QStringList{"G1 : 0 4 4 100 100", "合计： : 0 4 4 100 100"}));
    // January and the first quarter run nothing and ask nothing.
    const auto prompts = StrictPrompts();
    // These are still December's rows: the grid is left untouched, not cleared.
    EXPECT_EQ(Compare(1, months, 1), (QStringList{"G1 : 0 4 4 100 100", "合计： : 0 4 4 100 100"}));
    EXPECT_EQ(Compare(1, quarters, 1), (QStringList{"G1 : 0 4 4 100 100", "合计： : 0 4 4 100 100"}));
    // No line in either period: no row, no total.
    EXPECT_EQ(Compare(1, months, 9), QStringList());
}

TEST_P(PeriodAnalysesTest, ColoursOfOneTitleAreRowsOfTheirOwn) {
    Line("A1", 31, "2024-02-05", "G1", "件", "总仓", 1, 5, 50);
    // Mark follows the line it colours, so each call has to come before the next Line.
    Mark("Color", "红");
    Line("A2", 31, "2024-03-05", "G1", "件", "总仓", 1, 8, 80);
    Mark("Color", "红");
    Line("A3", 31, "2024-03-06", "G1", "件", "总仓", 1, 2, 20);
    Mark("Color", "蓝");
    QStringList rows = Compare(1, months, 3, QStringLiteral("CLCode,Unit,CLName,XHType,Color,SizeEx "));
    // Sorting keeps the expectation independent of the order in which the colours come back.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"G1 红: 5 8 3 60 60", "G1 蓝: 0 2 2 100 100", "合计： : 5 10 5 100 100"}));
}

TEST_P(PeriodAnalysesTest, NoPeriodChosenAsksForOne) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // Index -1 means no choice; the run asks, still returns true and leaves the recordset null.
    months.setCurrentIndex(-1);
    RecordsetPtr rs;
    EXPECT_TRUE(mdlRpt::AnlyIOAmountByPeriod(1, &months, rs, grid.get(), QStringLiteral("2024"), kPeriodKeys));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{QStringLiteral("请选择时期")});
    EXPECT_FALSE(rs);
}

TEST_P(PeriodAnalysesTest, SalesByMonthWithTheGainAgainstTheMonthBefore) {
    // Line: amount, value, cost price; gain = value - amount * cost.
    Line("M1", 41, "2024-01-10", "G1", "本", "门市库", -1, 1, 30, 10);    // January 20
    Line("M3", 41, "2024-03-10", "G1", "本", "门市库", -1, 10, 300, 10);  // March 200
    Line("M4", 44, "2024-04-10", "G1", "本", "门市库", -1, 10, 350, 10);  // April 250
    Line("M5", 41, "2024-05-10", "G1", "本", "门市库", -1, 10, 0, 10);    // May -100
    Line("M6", 41, "2024-06-10", "G1", "本", "门市库", -1, 5, 110, 10);
    Line("R6", 42, "2024-06-12", "G1", "本", "门市库", 1, 1, 20, 10);     // June 50 after the return
    Line("X1", 41, "2023-06-10", "G1", "本", "门市库", -1, 5, 900, 10);   // another year
    Line("P1", 31, "2024-06-10", "G1", "本", "门市库", 1, 5, 900, 10);    // a purchase
    std::unique_ptr<Flex::FlexGrid> year =
        AnalysisGrid({QStringLiteral("Month")}, {QStringLiteral("SumAmount"), QStringLiteral("SumPrice"),
                                                QStringLiteral("SumCostPrice"), QStringLiteral("SumGain"),
                                                QStringLiteral("IncSumGain"), QStringLiteral("PerSumGain")});
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlySalesByMonthInYear(rs, year.get(), QStringLiteral("2024")));
    QStringList rows;
    for (int r = year->FixedRows(); r < year->Rows(); ++r)
        rows << RowText(*year, r, {QStringLiteral("Month"), QStringLiteral("SumAmount"), QStringLiteral("SumGain"),
                                   QStringLiteral("IncSumGain"), QStringLiteral("PerSumGain")});
    // The columns are month, quantity, gain, increase and per cent. January has no month before it
    // in the report, so its increase is 0. March follows a gain of 0 and gets 0 per cent, where
    // the period comparison would show 100. June's 150 over May's -100 gives -150.
    EXPECT_EQ(rows, (QStringList{"1 1 20 0 0", "2 0 0 -20 -100", "3 10 200 200 0", "4 10 250 50 25",
                                 "5 10 -100 -350 -140", "6 4 50 150 -150", "7 0 0 -50 -100", "8 0 0 0 0",
                                 "9 0 0 0 0", "10 0 0 0 0", "11 0 0 0 0", "12 0 0 0 0"}));
    // A year without sales leaves the grid as it was.
    ASSERT_TRUE(mdlRpt::AnlySalesByMonthInYear(rs, year.get(), QStringLiteral("2022")));
    // One header row and the twelve months of 2024.
    EXPECT_EQ(year->Rows(), 13);
    // A year that is not written in digits fails the run.
    EXPECT_FALSE(mdlRpt::AnlySalesByMonthInYear(rs, year.get(), QStringLiteral("二〇二四")));
}

OSTREL_ON_EVERY_ENGINE(PeriodAnalysesTest);

}  // namespace
