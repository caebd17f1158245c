/*
 * Round-trips goods codes between a grid and the table JXC_IOCKCJBAnti through mdlJxc::SaveDetail
 * and mdlJxc::LoadDetail. The fixture keeps one keyed grid and one order coded CK-1; tests add
 * rows, save or load, then check the stored counts or the grid text. Row 0 is the heading, so a
 * grid without data has one row.
 */
#include "FollowDb.h"

#include "billfollow/AntiCodes.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

class AntiCodes : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        KeyedGrid(grid, {"No", "BillCode", "CLCode", "BarCode", "AntiCode", "Amount"});
        order.Code = "CK-1";
    }
    // The BillCode cell stays blank, so the CK-1 seen after a load can't have come from the typed
    // row.
    void AddRow(const QString& goods, const QString& barcode, const QString& anti, const QString& amount) {
        const int r = grid.Rows();
        grid.SetRows(r + 1);
        const QString texts[] = {"", "", goods, barcode, anti, amount};
        for (int c = 0; c < 6; ++c) grid.SetTextMatrix(r, c, texts[c]);
    }
    // Column 0 is skipped, and an empty cell shows as two adjacent bars.
    QString Row(int r) {
        QStringList cells;
        for (int c = 1; c < 6; ++c) cells << grid.TextMatrix(r, c);
        return cells.join('|');
    }
    Flex::FlexGrid grid;
    clsOrder order;
};

TEST_P(AntiCodes, SavingTwiceKeepsOneSetAndLoadingShowsItUnderTheBill) {
    // A row of another bill, which both saves must leave alone.
    Exec("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, AntiCode, Amount) Values (1, 'CK-2', 'B9', 'Z-9', 1)");
    AddRow("B1", "9787111", "FW-001", "1");
    AddRow("B1", "9787111", "FW-002", "2.5");
    // The quote must survive storage, and the blank amount comes back as 0.
    AddRow("B2", "", "O'Neil", "");
    ASSERT_TRUE(mdlJxc::SaveDetail(grid, order));
    ASSERT_TRUE(mdlJxc::SaveDetail(grid, order));
    EXPECT_EQ(Count("JXC_IOCKCJBAnti", "BillCode='CK-1'"), 3);
    EXPECT_EQ(Count("JXC_IOCKCJBAnti", "BillCode='CK-2'"), 1);

    grid.SetRows(1);
    AddRow("stale", "", "", "");
    ASSERT_TRUE(mdlJxc::LoadDetail(grid, order));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Row(1), "CK-1|B1|9787111|FW-001|1");
    EXPECT_EQ(Row(2), "CK-1|B1|9787111|FW-002|2.5");
    EXPECT_EQ(Row(3), "CK-1|B2||O'Neil|0");
}

TEST_P(AntiCodes, AnEmptyGridClearsTheBillAndAnUncodedBillLoadsNoRows) {
    Exec("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, AntiCode, Amount) Values (1, 'CK-1', 'B9', 'Z-9', 1)");
    ASSERT_TRUE(mdlJxc::SaveDetail(grid, order));
    EXPECT_EQ(Count("JXC_IOCKCJBAnti"), 0);
    // This row was never saved, so the load must remove it and leave the heading.
    AddRow("B1", "", "", "");
    ASSERT_TRUE(mdlJxc::LoadDetail(grid, order));
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_P(AntiCodes, StoredNullsLoadAsEmptyCells) {
    Exec("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, Amount) Values (1, 'CK-1', 'B1', 3)");
    ASSERT_TRUE(mdlJxc::LoadDetail(grid, order));
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(Row(1), "CK-1|B1|||3");
}

TEST_P(AntiCodes, AFailedSaveKeepsTheStoredCodes) {
    AddRow("B1", "", "FW-001", "1");
    ASSERT_TRUE(mdlJxc::SaveDetail(grid, order));
    // Created after the first save, so that only the second one can break it.
    Exec("Create Unique Index ux_anti On JXC_IOCKCJBAnti (BillCode, AntiCode)");
    grid.SetTextMatrix(1, 5, "7");
    AddRow("B2", "", "FW-001", "1");  // the same code twice: the second row is refused
    EXPECT_FALSE(mdlJxc::SaveDetail(grid, order));
    EXPECT_EQ(Count("JXC_IOCKCJBAnti"), 1);
    // The count alone can't prove a rollback: deleting the old row and keeping the new first one
    // also gives 1. Amount 1 instead of 7 does.
    EXPECT_EQ(Number("Select Amount From JXC_IOCKCJBAnti Where AntiCode='FW-001'"), 1);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(AntiCodes);
