/*
 * Drives the batch changes of equipment records, departments taken from the groups and parents set
 * or cleared, against a real table and a grid of its rows. The fixture swaps the list window for a
 * fake that writes its calls to a shared log and returns the record held there, so a test chooses
 * a parent by filling the log before the call. Message boxes are answered from a script queued
 * beforehand. Stored values and grid are then checked separately, because a change touches both.
 */
#include "RecordsFixture.h"

#include "FakeListPicker.h"
#include "records/BatchChanges.h"

namespace {

// Grid row n carries the record with ID n, so row numbers and IDs are interchangeable in the
// checks.
class BatchChangesTest : public RecordsTest {
protected:
    PickerLog log;
    mdlDoc::ListPickerFactory previous;
    Flex::FlexGrid grid;
    void SetUp() override {
        RecordsTest::SetUp();
        previous = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
        Fill(grid, {"ID", "Code", "Name", "ParentID"},
             {{"1", "SB0001", "收银机", "0"}, {"2", "SB0002", "条码扫描枪", "0"}, {"3", "SB0003", "立式空调", "0"}});
    }
    void TearDown() override {
        // The installed factory captures this fixture, so it has to be gone before the fixture is
        // destroyed.
        mdlDoc::SetListPickerFactory(previous);
        RecordsTest::TearDown();
    }
    void ChooseParent(int id) { log.held = ado->OpenRecordset(QStringLiteral("Select * From EquipMent Where ID=%1").arg(id)); }
    int ParentOf(int id) { return Value(QStringLiteral("Select ParentID From EquipMent Where ID=%1").arg(id)).toInt(); }
};

TEST_P(BatchChangesTest, DepartmentsComeFromTheGroups) {
    QWidget window;
    window.setWindowTitle("设备档案");
    Exec("Update EquipMent Set UseDepartment='门市部'");
    Deny(7001, 6);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::BatchUpdateDepartment(7001, &window, "EquipMent"));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("用户张三需要有设备档案操作【执行】权限"));
    // The refusal came before any write: all three rows still hold the value set above.
    EXPECT_EQ(Value("Select Count(*) From EquipMent Where UseDepartment='门市部'").toInt(), 3);

    // An empty dictionary lifts the denial, so the same command now goes through. The table name
    // in capitals must work as well.
    gPermDict = PermDictionary{};
    prompts.ThenButton(Ui::Answer::Ok);
    ASSERT_TRUE(mdlDoc::BatchUpdateDepartment(7001, &window, "EQUIPMENT"));
    EXPECT_EQ(prompts.AskedTexts().last(), "批量修改成功！");
    EXPECT_EQ(Value("Select UseDepartment From EquipMent Where ID=2").toString(), "收银设备");
    EXPECT_EQ(Value("Select UseDepartment From EquipMent Where ID=3").toString(), "店面设备");
    // Another table has no department to take; a failing statement is reported.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::BatchUpdateDepartment(7001, &window, "Equip_WX"));
    EXPECT_FALSE(mdlDoc::BatchUpdateDepartment(7001, &window, "RS_Employee"));  // no group view
    // Two failing calls, two queued answers: none left over means both were reported.
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(BatchChangesTest, SelectedRowsGoUnderTheChosenParentAndBack) {
    // Row 1 is selected too although its record becomes the parent, which would otherwise make it
    // its own parent.
    grid.SetIsSelected(2, true);
    grid.SetIsSelected(3, true);
    grid.SetIsSelected(1, true);
    ChooseParent(1);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    ASSERT_TRUE(mdlDoc::ProcSetParent(1, "EquipMent", grid, 6001, 7001));
    EXPECT_EQ(prompts.AskedTexts().last(), "已经重新设置父节点，请重新打开后查看！");
    EXPECT_EQ(log.calls.first(), "InitEx(6001,DBTblList)");
    // The chosen record itself stays at the top.
    EXPECT_EQ((QList<int>{ParentOf(1), ParentOf(2), ParentOf(3)}), (QList<int>{0, 1, 1}));
    // Column 4 is ParentID; the grid is updated in place along with the table.
    EXPECT_EQ(grid.TextMatrix(2, 4), "1");
    EXPECT_EQ(grid.RowOutlineLevel(2), 1);
    EXPECT_EQ(grid.RowOutlineLevel(1), 0);
    EXPECT_TRUE(grid.Cell(Flex::CellProp::Picture, 3, 2).isValid());

    prompts.ThenButton(Ui::Answer::Ok);
    // Mode 2 clears the parent and mode 1 sets it. The same three rows are still selected.
    ASSERT_TRUE(mdlDoc::ProcSetParent(2, "EquipMent", grid, 6001, 7001));
    EXPECT_EQ(prompts.AskedTexts().last(), "已经清除选中行的父节点了！");
    EXPECT_EQ((QList<int>{ParentOf(2), ParentOf(3)}), (QList<int>{0, 0}));
    EXPECT_EQ(grid.RowOutlineLevel(3), 0);
    EXPECT_EQ(grid.TextMatrix(3, 4), "1");  // the cell keeps its text
}

TEST_P(BatchChangesTest, NothingChangesWithoutAChoiceARightOrASoundStatement) {
    auto prompts = StrictPrompts();
    EXPECT_FALSE(mdlDoc::ProcSetParent(1, "EquipMent", grid, 6001));  // no selected row: silent
    grid.SetIsSelected(2, true);
    grid.SetIsSelected(3, true);
    EXPECT_FALSE(mdlDoc::ProcSetParent(1, "EquipMent", grid, 6001));  // picker closed without a choice
    Deny(7001, 3);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::ProcSetParent(2, "EquipMent", grid, 6001, 7001));
    // The second row's statement fails (one parent per record in this
    // table): the first row's change is undone.
    ChooseParent(1);
    Exec("Create Table OneChild (ID Long, ParentID Long)");
    Exec("Create Unique Index OneChildParent On OneChild (ParentID)");
    // The two parents must differ from the start because the index is unique. Moving record 2 from
    // 0 to 1 succeeds, then moving record 3 from 7 to 1 collides.
    Exec("Insert Into OneChild (ID, ParentID) Values (2, 0)");
    Exec("Insert Into OneChild (ID, ParentID) Values (3, 7)");
    prompts.ThenButton(Ui::Answer::Ok);
    // Without 7001 as last argument the denial above plays no part, so the failure comes from the
    // statement.
    EXPECT_FALSE(mdlDoc::ProcSetParent(1, "OneChild", grid, 6001));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("设置父节点失败"));
    EXPECT_EQ(Value("Select ParentID From OneChild Where ID=2").toInt(), 0);
    EXPECT_EQ(grid.RowOutlineLevel(2), 0);
    EXPECT_EQ(prompts.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(BatchChangesTest);

}  // namespace
