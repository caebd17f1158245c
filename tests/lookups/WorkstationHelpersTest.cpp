// The lock of the account set, the next approval step and a group's layout.
#include "core/DbGlobals.h"
#include "core/mdlParmSet.h"
#include "lookups/WorkstationHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

namespace {

// Covers the account-set lock, the next approval step and the layout stored for a group, each
// against small tables made in SetUp. The lock lives in Pub_ParmSet and also passes through a
// global parameter cache, so the fixture clears that cache before and after each test; otherwise a
// value from one database could answer for another. Calls that show messages take their answers
// from a prompt script, which must be filled first.
class WorkstationHelpers : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        mdlSystem::ParmSetCache().clear();
        gDbAdo = db.Connect();
        ASSERT_TRUE(gDbAdo->ExecuteScript(
            "Create Table Pub_ParmSet (ParentID Long Default 0, ID Long Default 0, Code Text(50), Name Text(50), "
            "OrderNo Long Default 0, [Value] Memo, IsSys Long Default 0);\n"
            "Create Table OA_FLowDetail (ID Long, ObjID Long, OrderNo Long, Name Text(50));\n"
            "Insert Into OA_FLowDetail (ID, ObjID, OrderNo, Name) Values (1, 6085, 1, '部门审核');\n"
            "Insert Into OA_FLowDetail (ID, ObjID, OrderNo, Name) Values (2, 6085, 2, '财务审核');\n"
            "Insert Into OA_FLowDetail (ID, ObjID, OrderNo, Name) Values (3, 6085, 3, '经理审批');\n"
            "Insert Into OA_FLowDetail (ID, ObjID, OrderNo, Name) Values (4, 7000, 4, '别的流程');\n"
            "Create Table OA_Auth (ID Long, ObjID Long, FlowCurNo Long, AuthResult Text(20));\n"
            "Create Table Pub_CusGroup (ID Long, Name Text(50), GridType Long)"))
            << gDbAdo->LastErrorText().toStdString();
    }
    void TearDown() override {
        // The connection is released here, before the db member is destroyed.
        gDbAdo.reset();
        mdlSystem::ParmSetCache().clear();
    }
    // Reads the table directly, so the tests see what was stored and not what the cache holds.
    QString Lock() { return gDbAdo->Scalar("Select [Value] From Pub_ParmSet Where Code='SysLock'").toString(); }
    void Run(const QString& sql) { ASSERT_TRUE(gDbAdo->ExecuteSql(sql)) << gDbAdo->LastErrorText().toStdString(); }
    TestDb::FreshDb db{GetParam()};
};

TEST_P(WorkstationHelpers, TheLockToggles) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Cancel);
    mdlSystem::ToggleSystemLock();
    EXPECT_EQ(Lock(), "0");  // made on first read, left as it was
    EXPECT_FALSE(mdlSystem::IsSystemLocked());

    // Each toggle asks a question and then shows a notice, so two toggles use four answers. With
    // the cancelled question above, five texts are recorded.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    mdlSystem::ToggleSystemLock();
    EXPECT_EQ(Lock(), "1");
    EXPECT_TRUE(mdlSystem::IsSystemLocked());
    mdlSystem::ToggleSystemLock();
    EXPECT_EQ(Lock(), "0");
    const QStringList asked = prompts.AskedTexts();
    ASSERT_EQ(asked.size(), 5);
    EXPECT_TRUE(asked[0].startsWith("是否确定锁定系统？\r锁定之后"));
    EXPECT_EQ(asked[2], "系统已锁定！");
    EXPECT_EQ(asked[3], "当前系统已经锁定，是否确定解锁？");
    EXPECT_EQ(asked[4], "系统已解锁！");
    // Index 1 is the repeated lock question; index 0 is the one that was cancelled.
    EXPECT_EQ(prompts.Asked()[1].icon, Ui::Icon::Question);
}

TEST_P(WorkstationHelpers, ALockSetOnAnotherWorkstationKeepsOutUsersWithoutTheLockRight) {
    // The cache says unlocked while the table says locked, as when another workstation has set the
    // lock. The answer must be locked, so the check cannot rely on the cached value.
    mdlSystem::ParmSetCache().insert("SysLock", "0");
    Run("Insert Into Pub_ParmSet (Code, [Value]) Values ('SysLock', '1')");
    EXPECT_TRUE(mdlSystem::IsSystemLocked());
    // The rights tables are missing here, so nobody holds the lock right.
    EXPECT_FALSE(mdlSystem::MayEnterAccountSet(5));
    Run("Update Pub_ParmSet Set [Value]='0' Where Code='SysLock'");
    // The same user gets in once the lock is off, so the missing right matters only while the
    // account set is locked.
    EXPECT_TRUE(mdlSystem::MayEnterAccountSet(5));
}

TEST_P(WorkstationHelpers, TheNextStepFollowsTheLastAction) {
    int step = 0;
    // With no action recorded for the bill, the flow starts at step 1.
    EXPECT_EQ(mdlSystem::GetNextFlowStep(6085, 9, "OA_Auth", step), "部门审核");
    EXPECT_EQ(step, 1);
    Run("Insert Into OA_Auth (ID, ObjID, FlowCurNo, AuthResult) Values (1, 9, 1, '通过')");
    Run("Insert Into OA_Auth (ID, ObjID, FlowCurNo, AuthResult) Values (2, 9, 2, '通过')");
    // Belongs to bill 8, so it must not affect bill 9. Bill 9 last passed step 2 and moves on to
    // 3, whereas a step that ended in 退回 is due again, so bill 8 stays at 2.
    Run("Insert Into OA_Auth (ID, ObjID, FlowCurNo, AuthResult) Values (3, 8, 2, '退回')");
    EXPECT_EQ(mdlSystem::GetNextFlowStep(6085, 9, "OA_Auth", step), "经理审批");
    EXPECT_EQ(step, 3);
    EXPECT_EQ(mdlSystem::GetNextFlowStep(6085, 8, "OA_Auth", step), "财务审核");
    EXPECT_EQ(step, 2);
    Run("Insert Into OA_Auth (ID, ObjID, FlowCurNo, AuthResult) Values (4, 9, 3, '通过')");
    // After the last step the name is empty and the number still moves on to 4. Flow 7000 has a
    // step numbered 4, so this also shows that steps are matched by flow.
    EXPECT_EQ(mdlSystem::GetNextFlowStep(6085, 9, "OA_Auth", step), "");
    EXPECT_EQ(step, 4);
}

TEST_P(WorkstationHelpers, AGroupsLayout) {
    Run("Insert Into Pub_CusGroup (ID, Name, GridType) Values (3, '书店', 2013)");
    EXPECT_EQ(mdlSystem::GetGridTypeByID("Pub_CusGroup", 3), QVariant(2013));
    // A missing group gives 0, while a missing table gives an invalid value and a warning, which
    // is why an answer is queued only for the latter.
    EXPECT_EQ(mdlSystem::GetGridTypeByID("Pub_CusGroup", 4), QVariant(0));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlSystem::GetGridTypeByID("NoSuchGroup", 3).isValid());
    EXPECT_EQ(prompts.Asked().at(0).icon, Ui::Icon::Warning);
}

OSTREL_ON_EVERY_ENGINE(WorkstationHelpers);

}  // namespace
