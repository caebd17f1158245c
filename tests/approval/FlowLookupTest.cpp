/*
 * Covers the lookups behind an approval: who is named in a list, which flow applies to a user, who
 * approves a step and whether a record may be submitted again. The first tests work on plain
 * strings and need no database. The rest use a fixture that adds users with groups and grades to
 * the shared approval tables. Name lists are comma-separated text, and much of the checking is
 * that names are compared whole.
 */
#include "ApprovalFixture.h"

#include "users/AuthNames.h"
#include "approval/mdlDocFlow.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

namespace {

TEST(AuthNamesTest, MembersAreWholeNames) {
    struct Case {
        const char* list;
        const char* user;
        bool admitted;
    };
    // Blanks around a name are ignored, and a trailing comma adds no member. The marker [所有人]
    // admits whoever has a name, but not an empty user. 王 is not admitted by 王五.
    const Case cases[] = {
        {"A,B,", "B", true},     {"A", "B", false},       {"ABC,", "AB", false},  {"", "A", false},
        {",", "A", false},       {"A, B ,", "B", true},   {"[所有人]", "谁", true}, {"A,[所有人],", "B", true},
        {"[所有人]", "", false}, {"王五,", "王", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AuthNames::Admits(QString::fromUtf8(c.list), QString::fromUtf8(c.user)), c.admitted)
            << c.list << " / " << c.user;
}

TEST(MergeAuthManListTest, AddsTheNamesTheListLacks) {
    // New names are compared with the first list only, so "A" plus "C,C" takes C twice. A trailing
    // comma in the first list is kept, which gives "A,B,,C".
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"A,B", "C,A"}, "A,B,C"}, {{"A,B,", "C"}, "A,B,,C"}, {{"", "C,D"}, "C,D"},
        {{"A,B", ""}, "A,B"},      {{"王五", "王"}, "王五,王"}, {{"A", "C,C"}, "A,C,C"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mdlDoc::MergeAuthManList(QString::fromUtf8(in.first), QString::fromUtf8(in.second)),
                  QString::fromUtf8(out))
            << in.first << " + " << in.second;
}

TEST(IsRecordTreeTableTest, ThreeTablesInAnyCase) {
    EXPECT_TRUE(mdlDoc::IsRecordTreeTable("HTB"));
    EXPECT_TRUE(mdlDoc::IsRecordTreeTable("equipment"));
    EXPECT_TRUE(mdlDoc::IsRecordTreeTable("Equip_LBSubject"));
    EXPECT_FALSE(mdlDoc::IsRecordTreeTable(""));
    EXPECT_FALSE(mdlDoc::IsRecordTreeTable("Pub_Vender"));
}

TEST(CheckFlowRightTest, RefusesAnyoneNotNamedWithTheUsersName) {
    gUserName = QStringLiteral("B");
    Ui::PromptScript prompts;
    EXPECT_TRUE(mdlDoc::CheckFlowRight("A,B,"));
    // B occurs inside "AB," but is not a member of it. Each refusal shows one message, so each
    // round queues one answer.
    for (const char* list : {"A", "AB,", ""}) {
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(mdlDoc::CheckFlowRight(QString::fromUtf8(list))) << list;
    }
    ASSERT_EQ(prompts.AskedTexts().size(), 3);
    EXPECT_EQ(prompts.AskedTexts().front(), "B无审批该流程权限,请联系管理员开通此审批流程权限！");
}

class FlowLookupTest : public ApprovalTest {
protected:
    void SetUp() override {
        // The shared set-up comes first, as the inserts below need its tables.
        ApprovalTest::SetUp();
        // Group 2 (门市部, under 1) has the leaders 李四 and 陈七; group 1 none.
        Exec("Insert Into Sys_Users (ID, Name, GroupID, AuthGrade) Values (10, '张三', 2, 0)");
        Exec("Insert Into Sys_Users (ID, Name, GroupID, AuthGrade) Values (11, '李四', 2, 1)");
        Exec("Insert Into Sys_Users (ID, Name, GroupID, AuthGrade) Values (12, '陈七', 2, 2)");
        // A leader of another group, used further down to show that a grade alone does not make an
        // approver.
        Exec("Insert Into Sys_Users (ID, Name, GroupID, AuthGrade) Values (13, '孙八', 5, 1)");
        // The step names nobody, only the two markers, so its approvers depend on who applies.
        Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (9, 4, 1, '领导审核', '[本级领导],[上级领导]')");
    }
};

TEST_P(FlowLookupTest, LeaderMarkersExpandForTheApplicant) {
    QString name;
    // The applicant has grade 0 and is left out. Although the step holds two markers, each leader
    // of his group is named once.
    EXPECT_EQ(mdlDoc::GetFlowStepApprovers(set.Link(), 4, 1, "张三", &name), "李四,陈七,");
    EXPECT_EQ(name, "领导审核");
    // A leader is among his own group's leaders; an unknown applicant keeps the markers.
    EXPECT_EQ(mdlDoc::GetFlowStepApprovers(set.Link(), 4, 1, "李四"), "李四,陈七,");
    EXPECT_EQ(mdlDoc::GetFlowStepApprovers(set.Link(), 4, 1, "无名"), "[本级领导],[上级领导]");
    // The flow has no second step, and a missing step gives an empty list.
    EXPECT_EQ(mdlDoc::GetFlowStepApprovers(set.Link(), 4, 2, "张三"), "");
    // The expanded list decides who may approve.
    AddRecord(2);
    Exec("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values (4, '领导审批', 900, 'Doc_Test', '[所有人]', 4)");
    ASSERT_EQ(Act("张三", 4, 2, ""), mdlDoc::AuthOutcome::Recorded);
    EXPECT_EQ(Act("孙八", 4, 2, "通过"), mdlDoc::AuthOutcome::NotAllowed);
    EXPECT_EQ(Act("陈七", 4, 2, "通过"), mdlDoc::AuthOutcome::Recorded);
}

TEST_P(FlowLookupTest, TheFlowOfAUserAndTheStepsOfAFlow) {
    EXPECT_EQ(mdlDoc::GetUserFlowList(set.Link(), "李四", 900), 1);
    // The result is the flow's ID, and 0 where the layout has no flow for the user.
    EXPECT_EQ(mdlDoc::GetUserFlowList(set.Link(), "王五", 900), 2);  // flow 1 names 张三 and 李四 only
    EXPECT_EQ(mdlDoc::GetUserFlowList(set.Link(), "李四", 901), 0);
    EXPECT_EQ(mdlDoc::GetFlowMaxStepNo(set.Link(), 1), 3);
    EXPECT_EQ(mdlDoc::GetFlowMaxStepNo(set.Link(), 99), 0);
    EXPECT_EQ(mdlDoc::GetFlowStepName(set.Link(), 1, 2), "经理审核");
    EXPECT_EQ(mdlDoc::GetFlowTable(set.Link(), 2), "Doc_Test");

    // Nothing has been done with the record yet. The step number is 0, but the name and the
    // approvers are already those of the first step.
    const mdlDoc::LastAuthStep none = mdlDoc::GetLastAuthStep(set.Link(), 1, 900, 1);
    EXPECT_FALSE(none.recorded);
    EXPECT_EQ(none.stepNo, 0);
    EXPECT_EQ(none.stepName, "主管审核");
    EXPECT_EQ(none.approvers, "李四,王五");
}

TEST_P(FlowLookupTest, TheUsersWhoActedAreEachNamedOnce) {
    // 王 is also the beginning of 王五, so both must come out as separate names. The blank name, the
    // repeated 王 and the row of layout 901 must not show.
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (900, 1, 1, '王')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (900, 2, 1, '王五')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (900, 1, 1, '')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (900, 1, 1, '王')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (901, 1, 1, '赵六')");
    EXPECT_EQ(mdlDoc::GetAuthEdManList(set.Link(), 1, 900), "王,王五");
    EXPECT_EQ(mdlDoc::GetAuthEdManList(set.Link(), 2, 900), "");
}

TEST_P(FlowLookupTest, ASubmissionBeyondTheFirstStepIsRefusedWithAWarning) {
    Ui::PromptScript prompts;
    EXPECT_TRUE(mdlDoc::CheckFlowAlreadyPassed(set.Link(), 1, 900));
    // A record still at step 1 may be submitted again without a question.
    Exec("Insert Into OA_FlowAuthList (ID, ObjID, DBID, FlowID, AuthStepNo) Values (1, 1, 900, 1, 1)");
    EXPECT_TRUE(mdlDoc::CheckFlowAlreadyPassed(set.Link(), 1, 900));
    // One step further on, the same submission is refused.
    Exec("Update OA_FlowAuthList Set AuthStepNo=2");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::CheckFlowAlreadyPassed(set.Link(), 1, 900));
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList{"当前单据已经通过流程审核，除非下一流程有不通过才能重新发起申请，所有审核流程重新开始！"});
    // A check that cannot run lets nothing through.
    Exec("Drop Table OA_FlowAuthList");
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlDoc::CheckFlowAlreadyPassed(set.Link(), 1, 900));
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith("无法读取审批记录，暂时不能提交："));
}

OSTREL_ON_EVERY_ENGINE(FlowLookupTest);

}  // namespace
