// The detail text of a record by the columns of a grid layout.
#include "BillStoreFixture.h"
#include "billstore/RecordText.h"
#include "grid/GridDispList.h"

namespace {

// The layout's rows go into a system database of the test's own, while the record is read from a
// table Books in the account set.
class RecordText : public BillStoreTest {
protected:
    void SetUp() override {
        BillStoreTest::SetUp();
        ASSERT_TRUE(sys->IsOpen());
        gDbSys = sys.Connect();
        // The list is a global that outlives a test, so what an earlier one left is dropped before
        // this layout is stored.
        gGridDispList.Clear();
        // The layout's last column is never listed.
        ASSERT_TRUE(gDbSys->ExecuteScript(
            "Insert Into GridList (GridType, SoftID, Name) Values (9701, 59, '图书');\n"
            "Insert Into GridDisp (GridType, [Key], Caption, DataType, IsHidden, OrderNo) Values (9701, 'Name', '书名', 8, -1, 1);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, DataType, IsHidden, OrderNo) Values (9701, 'BillDate', '日期', 7, 0, 2);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, DataType, IsHidden, OrderNo) Values (9701, 'GroupName', '分组', 8, 0, 3);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, DataType, IsHidden, OrderNo) Values (9701, 'Missing', '无此列', 8, 0, 4);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, DataType, IsHidden, OrderNo) Values (9701, 'Remark', '备注', 8, 0, 5)"));
        Exec("Create Table Books (Name Text(50), BillDate DateTime, GroupName Text(50), Remark Text(50))");
    }
    // The connection closes while sys still exists, as members are destroyed only after TearDown.
    void TearDown() override {
        gGridDispList.Clear();
        gDbSys.reset();
    }
    TestDb::FreshDb sys{0, TestDb::SystemData()};
    RecordsetPtr Rows() { return gDbAdo->OpenRecordset("Select * From Books"); }
};

TEST_P(RecordText, ListsTheLayoutsColumnsButTheLastHiddenAndGroupOnes) {
    // A recordset without rows gives an empty text.
    EXPECT_EQ(mdlJxc::GetTextFromRs(9701, *Rows()), "");
    Exec("Insert Into Books (Name, BillDate, GroupName, Remark) Values ('围城', #2024-03-05 13:10:00#, '小说', '备')");
    // Name is hidden, GroupName and the last column Remark are left out and Missing has no field,
    // so the date remains, without its time 13:10.
    EXPECT_EQ(mdlJxc::GetTextFromRs(9701, *Rows()), QStringLiteral("日期: 2024-03-05\r\n"));
    // The 1 brings in hidden columns, yet GroupName and Remark stay out.
    EXPECT_EQ(mdlJxc::GetTextFromRs(9701, *Rows(), 1), QStringLiteral("书名: 围城\r\n日期: 2024-03-05\r\n"));
    EXPECT_TRUE(folder.ErrorLog().contains(QStringLiteral("字段：Missing")));
    EXPECT_EQ(mdlJxc::GetTextFromRs(0, *Rows()), "");
}

OSTREL_ON_EVERY_ENGINE(RecordText);

}  // namespace
