/*
 * Checks who may edit a record, what disappears along with a deleted one, and how codes and order
 * numbers are reassigned. The grid's selection decides which records a deletion takes, so the
 * tests fill the grid, select rows, queue the answers to the prompts and then compare both the
 * grid and the tables. SetUp gives the records dependent rows whose counts show how far a deletion
 * reached. A refused or failed deletion has to leave grid and tables as they were.
 */
#include "RecordsFixture.h"

#include "records/ReCode.h"
#include "records/RecordDelete.h"
#include "records/RecordRights.h"

namespace {

class RecordDeleteTest : public RecordsTest {
protected:
    // The base SetUp comes first, as it provides the database used here. Records 1 and 2 get one
    // approval step each, so deleting 1 and 3 must leave exactly one.
    void SetUp() override {
        RecordsTest::SetUp();
        // The approval history of the shop's own bills is no part of these cases.
        Exec("Delete From OA_AuthStep");
        Exec("Insert Into OA_AuthStep (DBID, ObjID) Values (6001, 1)");
        Exec("Insert Into OA_AuthStep (DBID, ObjID) Values (6001, 2)");
        Exec("Insert Into Equip_FS (ID, ObjID, AmountEx) Values (1, 1, 1)");
    }
    Flex::FlexGrid grid;
    // Row numbers equal the record IDs, so selecting row 3 picks record 3. Column 0 has no key,
    // which puts Code in column 2 and Name in column 3; with the caption row the grid has 4 rows.
    void Equipment() {
        Fill(grid, {"ID", "Code", "Name", "CodeEx"},
             {{"1", "SB0001", "收银机", "POS-01"}, {"2", "SB0002", "条码扫描枪", "SCAN-01"}, {"3", "SB0003", "立式空调", "AC-01"}});
    }
};

TEST_P(RecordDeleteTest, EditRightMatrix) {
    struct Case {
        bool audit;
        const char* result;
        int onlyMe;
        const char* maker;
        bool allowed;
    };
    // Without right 5, an approved (通过) or waiting (等待) record is locked, while a rejected or
    // blank result leaves it open. With onlyMe set, another maker's record is refused, but a blank
    // maker passes. Holding right 5 lifts both limits, as the fifth and last cases show.
    const Case cases[] = {
        {false, "通过", 0, "", false}, {false, "等待", 0, "", false}, {false, "未通过", 0, "", true},
        {false, "", 0, "", true},      {true, "通过", 0, "李四", true}, {false, "", 1, "李四", false},
        {false, "", 1, "", true},      {false, "", 1, "张三", true},   {true, "", 1, "李四", true},
    };
    for (const Case& c : cases) {
        // Starts from an empty dictionary, so that a Deny from an earlier case does not reach one
        // that has the right.
        gPermDict = PermDictionary{};
        if (!c.audit) Deny(7001, 5);
        gOnlyOperMe = c.onlyMe;
        Exec(QStringLiteral("Update EquipMent Set AuthResult='%1', BillMan='%2' Where ID=1").arg(c.result, c.maker));
        Ui::PromptScript prompts;
        // An answer is queued only where a refusal is expected; the Pending check below then shows
        // that the refusal really was announced.
        if (!c.allowed) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(mdlDoc::CheckRecordEditRight(7001, 1, "EquipMent"), c.allowed) << c.result << c.maker;
        EXPECT_EQ(prompts.Pending(), 0u);
    }
    gOnlyOperMe = 0;
    // A table without approval columns never refuses for approval.
    gPermDict = PermDictionary{};
    Deny(7001, 5);
    // Puts the approving word into an ordinary column, to show that the text alone does not lock a
    // record.
    Exec("Update Equip_WX Set Name='通过' Where ID=1");
    EXPECT_TRUE(mdlDoc::CheckRecordEditRight(7001, 1, "Equip_WX"));
    // The administrator's user row is protected for everybody.
    gPermDict = PermDictionary{};
    Exec("Insert Into Sys_Users (ID, Name) Values (99, 'ADMIN')");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // The rights were reset above, so this refusal cannot come from the missing right 5.
    EXPECT_FALSE(mdlDoc::CheckRecordEditRight(7001, 99, "Sys_Users"));
}

TEST_P(RecordDeleteTest, DeleteCascadesThroughTheConfiguredRelations) {
    Equipment();
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(3, true);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    ASSERT_TRUE(mdlDoc::ObjectDel(6001, 7001, grid, "EquipMent", true, {}, {}));
    EXPECT_EQ(Value("Select Count(*) From EquipMent").toInt(), 1);
    EXPECT_EQ(Value("Select Count(*) From Equip_WX Where ObjID=1").toInt(), 0);
    EXPECT_EQ(Value("Select Count(*) From Equip_FS").toInt(), 0);
    EXPECT_EQ(Value("Select Count(*) From OA_AuthStep").toInt(), 1);  // record 2's step stays
    ASSERT_EQ(grid.Rows(), 2);
    // Record 2 has moved up from row 2 to row 1.
    EXPECT_EQ(grid.TextMatrix(1, 2), "SB0002");
    EXPECT_EQ(Value("Select Count(*) From Sys_Log Where Action='删除SB0001收银机' Or Action='删除SB0003立式空调'").toInt(), 2);
}

TEST_P(RecordDeleteTest, PropertyTabsOfBillsLoseTheLinesOfTheOwnersBills) {
    // Bill 901 belongs to device 1 and bill 902 to device 2. The lines below name their bill by
    // code and no owner, so they can be traced to a device only through the bill.
    Exec("Insert Into JXC_IOCK (ID, ObjID, Code, OrderType) Values (901, 1, 'CK-901', 41)");
    Exec("Insert Into JXC_IOCK (ID, ObjID, Code, OrderType) Values (902, 2, 'CK-902', 41)");
    for (const char* line : {"(9901, 'CK-901')", "(9902, 'CK-901')", "(9903, 'CK-902')"})
        Exec(QStringLiteral("Insert Into JXC_IOCKCJB (ID, BillCode) Values %1").arg(line));
    // A tab of plain records has no bill lines.
    ASSERT_TRUE(mdlDoc::ObjectDelPropBill({"JXC_IOCK", 0}, 1));
    EXPECT_EQ(Value("Select Count(*) From JXC_IOCKCJB Where ID>9900").toInt(), 3);
    Equipment();
    grid.SetIsSelected(1, true);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    // The tab over the record's own table (in other letters) is not deleted by ObjID.
    ASSERT_TRUE(mdlDoc::ObjectDel(6001, 0, grid, "EquipMent", true, {{"JXC_IOCK", 41}, {"EQUIPMENT", 0}}, {}));
    EXPECT_EQ(Value("Select Count(*) From JXC_IOCKCJB Where BillCode='CK-901'").toInt(), 0);
    EXPECT_EQ(Value("Select Count(*) From JXC_IOCKCJB Where BillCode='CK-902'").toInt(), 1);
    // Bill 901 went with its owner; 902 belongs to a device that was not selected.
    EXPECT_EQ(Value("Select Count(*) From JXC_IOCK Where ID>900").toInt(), 1);
    EXPECT_EQ(Value("Select Count(*) From EquipMent").toInt(), 2);
}

TEST_P(RecordDeleteTest, FailedCascadeUndoesEverythingAndKeepsTheRows) {
    // Points the configured relation at a column that does not exist, so the cascade fails
    // partway.
    ASSERT_TRUE(gDbSys->ExecuteSql("Update SysTblRelD Set RelKey='NoSuchColumn' Where TableName='EquipMent'"));
    Equipment();
    grid.SetIsSelected(1, true);
    grid.SetIsSelected(2, true);
    Ui::PromptScript prompts;
    // Yes confirms the deletion, Ok closes the failure message.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::ObjectDel(6001, 0, grid, "EquipMent", true, {}, {}));
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("删除失败"));
    EXPECT_EQ(Value("Select Count(*) From EquipMent").toInt(), 3);
    EXPECT_EQ(Value("Select Count(*) From OA_AuthStep").toInt(), 2);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_P(RecordDeleteTest, RefusalsAndTheMissingRightDeleteNothing) {
    Equipment();
    for (int r = 1; r <= 3; ++r) grid.SetIsSelected(r, true);
    Deny(7001, 5);
    // One approved record among the three selected is enough to stop the whole deletion.
    Exec("Update EquipMent Set AuthResult='通过' Where ID=2");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);  // one warning, no confirmation
    EXPECT_FALSE(mdlDoc::ObjectDel(6001, 7001, grid, "EquipMent", true, {}, {}));
    EXPECT_TRUE(prompts.AskedTexts().first().startsWith("条码扫描枪已提交审核"));
    Deny(7001, 4);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::ObjectDelNull(7001, grid, "EquipMent", "Name"));
    EXPECT_EQ(Value("Select Count(*) From EquipMent").toInt(), 3);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_P(RecordDeleteTest, EmptyNamesGoAndTheRestIsRenumbered) {
    Exec("Update EquipMent Set Name='' Where ID=2");
    Fill(grid, {"ID", "Code", "Name"}, {{"1", "SB0001", "收银机"}, {"2", "SB0002", ""}, {"3", "SB0003", "立式空调"}});
    auto prompts = StrictPrompts();
    ASSERT_TRUE(mdlDoc::ObjectDelNull(0, grid, "EquipMent", "Name"));
    EXPECT_EQ(grid.Rows(), 3);
    // Record 3 was third and closes the gap left by record 2.
    EXPECT_EQ(Value("Select OrderNo From EquipMent Where ID=3").toInt(), 2);
    Flex::FlexGrid noName;
    Fill(noName, {"ID"}, {{"1"}});
    // Without a Name column there is no way to tell which rows are empty, so the call refuses.
    EXPECT_FALSE(mdlDoc::ObjectDelNull(0, noName, "EquipMent", "Name"));
}

TEST_P(RecordDeleteTest, RenumberingRules) {
    auto prompts = StrictPrompts();
    EXPECT_EQ(mdlDoc::NumberedCode("A", 6, 1), "A000001");
    // The width is a minimum: 1 at width 6 becomes 000001, but 1234 at width 2 is not cut.
    EXPECT_EQ(mdlDoc::NumberedCode("A", 2, 1234), "A1234");
    EXPECT_EQ(mdlDoc::NumberedCode("", 0, 7), "7");
    Equipment();
    mdlDoc::ReCodeOptions o;
    ASSERT_TRUE(mdlDoc::ReCodeRows(grid, "EquipMent", o, 0));
    EXPECT_EQ(Value("Select Code From EquipMent Where ID=3").toString(), "A000003");
    o.useStart = true;
    o.startNo = 1000;
    // Range 1 limits renumbering to the selected rows. Only row 2 changes and takes the start
    // number itself, giving A001000, while record 1 keeps A000001.
    o.range = 1;
    grid.SetIsSelected(1, false);
    grid.SetIsSelected(2, true);
    ASSERT_TRUE(mdlDoc::ReCodeRows(grid, "EquipMent", o, 0));
    EXPECT_EQ(grid.TextMatrix(2, 2), "A001000");
    EXPECT_EQ(Value("Select Code From EquipMent Where ID=1").toString(), "A000001");

    Fill(grid, {"ID", "Code", "Name", "CodeEx"}, {{"1", "", "", "POS-01"}, {"2", "X1", "", ""}, {"3", "", "", "AC-01"}});
    mdlDoc::ReCodeOptions empty;
    empty.onlyEmpty = true;
    ASSERT_TRUE(mdlDoc::ReCodeRows(grid, "EquipMent", empty, 0));
    // Row 2 already has a code and uses up no number, so the third row gets the second one.
    EXPECT_EQ(grid.TextMatrix(3, 2), "A000002");
    EXPECT_EQ(grid.TextMatrix(2, 2), "X1");

    mdlDoc::ReCodeOptions fromEx;
    // Rule 1 builds Code from CodeEx, here with an underscore and the ID added: AC-01 of record 3
    // becomes AC-01_3.
    fromEx.rule = 1;
    fromEx.addIdRule1 = true;
    ASSERT_TRUE(mdlDoc::ReCodeRows(grid, "EquipMent", fromEx, 0));
    EXPECT_EQ(Value("Select Code From EquipMent Where ID=3").toString(), "AC-01_3");
    mdlDoc::ReCodeOptions toEx;
    toEx.rule = 2;
    ASSERT_TRUE(mdlDoc::ReCodeRows(grid, "EquipMent", toEx, 0));
    // Rule 2 copies the other way. It sees the code written by the previous step, so the order of
    // these calls matters.
    EXPECT_EQ(Value("Select CodeEx From EquipMent Where ID=1").toString(), "POS-01_1");

    Deny(7001, 3);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::ReCodeRows(grid, "EquipMent", o, 7001));
    EXPECT_EQ(Value("Select Code From EquipMent Where ID=1").toString(), "POS-01_1");
}

OSTREL_ON_EVERY_ENGINE(RecordDeleteTest);

}  // namespace
