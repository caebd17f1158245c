/*
 * Runs queries through LoadMtlRsToGrid and checks the rows, the line objects behind them and the
 * progress shown meanwhile. The grid starts with more rows than the queries return, so rows left
 * over from before would be noticed. A recording display takes the place of the real one for the
 * length of a test.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "KeyedGrid.h"
#include "platform/ui/Progress.h"
#include "stock/GoodsGrid.h"

#include <vector>

namespace {

// The main window's progress display as a record of what it was told.
struct ProgressLog : Ui::ProgressDisplay {
    // The display is set through a global pointer, so the destructor has to put the earlier one
    // back before this object is gone.
    ProgressLog() : previous(Ui::SetProgressDisplay(this)) {}
    ~ProgressLog() override { Ui::SetProgressDisplay(previous); }
    void SetProgressOn(const QString& text) override { shown = text; on = true; }
    void SetProgressValue(int percent) override { values.push_back(percent); }
    void SetProgressOff(const QString&) override { on = false; }
    Ui::ProgressDisplay* previous;
    QString shown;
    bool on = false;
    std::vector<int> values;
};

class GoodsGridLoadTest : public StockDbTest {
protected:
    Flex::FlexGrid grid;
    void SetUp() override {
        StockDbTest::SetUp();
        Layout(grid, {"Code", "Name", "SumP"}, 20);
        for (int i = 1; i <= 8; ++i) Goods(i, QStringLiteral("G%1").arg(i), QStringLiteral("书%1").arg(i), 10);
    }
};

TEST_P(GoodsGridLoadTest, TheRecordsReplaceTheRowsAsSavedLinesOfTheirOwn) {
    ProgressLog progress;
    ASSERT_TRUE(mdlMtl::LoadMtlRsToGrid(grid, *gDbAdo, "Select * From Pub_CJB Where ID <= 3 Order By ID"));
    ASSERT_EQ(grid.Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        const MtlPtr line = mdlMtl::RowMtl(grid, r);
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->IsSaved);
        EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
        EXPECT_EQ(grid.TextMatrix(r, 1), QStringLiteral("G%1").arg(r));
        EXPECT_TRUE(grid.TextMatrix(r, 3).isEmpty());  // no computed columns
    }
    // Every record needs a line object of its own; a shared one would show the last record's
    // values in all rows.
    EXPECT_NE(mdlMtl::RowMtl(grid, 1), mdlMtl::RowMtl(grid, 2));
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_TRUE(grid.Redraw());
    EXPECT_EQ(progress.shown, QStringLiteral("正在加载分部分项数据到网格"));
    EXPECT_FALSE(progress.on);
}

TEST_P(GoodsGridLoadTest, ProgressRoundsHalvesToEven) {
    ProgressLog progress;
    ASSERT_TRUE(mdlMtl::LoadMtlRsToGrid(grid, *gDbAdo, "Select * From Pub_CJB Order By ID"));
    // Eight records step by 12.5: 12.5 becomes 12 and 62.5 becomes 62, but 37.5 becomes 38 and
    // 87.5 becomes 88.
    EXPECT_EQ(progress.values, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

TEST_P(GoodsGridLoadTest, NoRecordsOrAFailedQueryLeaveNoDataRows) {
    for (const char* sql : {"Select * From Pub_CJB Where ID = 99", "Select * From NoSuchTable"}) {
        ProgressLog progress;
        // The first query leaves just the header, so the rows are added again for the second.
        grid.SetRows(21);
        // An empty result returns false just as a failed query does.
        EXPECT_FALSE(mdlMtl::LoadMtlRsToGrid(grid, *gDbAdo, sql)) << sql;
        EXPECT_EQ(grid.Rows(), 1);
        EXPECT_FALSE(progress.on);
        EXPECT_TRUE(grid.Redraw());
    }
}

OSTREL_ON_EVERY_ENGINE(GoodsGridLoadTest);

}  // namespace
