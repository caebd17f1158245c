/*
 * Drives single approval actions through the database and checks what each leaves in the history,
 * the record and the application row. A test brings a record to some step with a chain of Act
 * calls, performs the action in question, then compares the outcome and the stored columns. The
 * order of the calls matters, since each action is judged against the step, flow and approvers the
 * ones before it left. Refusals are checked twice: by the outcome returned and by the number of
 * history rows, which must not grow. One test lets two threads compete for the same step.
 */
#include "ApprovalFixture.h"

#include "platform/db/DbLink.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace {

using mdlDoc::AuthOutcome;

// An empty action text is a submission; "通过" passes and "未通过" refuses.
struct Step {
    const char* user;
    const char* action;
};

// One row of the table of effects: the actions before, the action, and what
// the history row and the record show afterwards.
struct EffectCase {
    const char* name;
    int flow;
    // These run with neither note nor chosen approvers, so whatever the last row shows comes from
    // act alone.
    std::vector<Step> before;
    Step act;
    const char* note;
    const char* chosen;
    // The step stored afterwards: a pass stores the step just passed, a refusal puts it back to 0.
    int stepNo;
    // Names the step that was acted on, which after a refusal differs from stepNo: 王五 refusing at
    // step 2 stores 0 but "经理审核".
    const char* stepName;
    const char* result;
    const char* rowState;
    const char* rowMan;
    // Not always the note given: a pass or a first submission stores "同意" whatever was typed. A
    // refusal keeps its note and falls back to "不同意" when there is none, and submitting a finished
    // run keeps its note too.
    const char* authNote;
    const char* recordState;
    // The next step's own approvers come first, then the chosen ones not yet listed, each name
    // followed by a comma. Step 2's "王五" with "赵六,王五" chosen gives "王五,赵六,". A refusal ignores the
    // choice and names the maker.
    const char* nextMen;
};

// Each list is named for the step number the record then holds. At step 1 the first step has been
// passed, so it is step 2's approvers who are awaited.
const std::vector<Step> kSubmitted = {{"张三", ""}};
const std::vector<Step> kAtStep1 = {{"张三", ""}, {"李四", "通过"}};
const std::vector<Step> kAtStep2 = {{"张三", ""}, {"李四", "通过"}, {"王五", "通过"}};
const std::vector<Step> kFinished = {{"张三", ""}, {"李四", "通过"}, {"王五", "通过"}, {"李四", "通过"}};

// The chains in the before column must fit the flow beside them: the longer ones need the three
// steps of flow 1, while flow 2 is finished by a single pass.
const EffectCase kEffects[] = {
    {"submit at step 0", 1, {}, {"张三", ""}, "请审", "", 0, "发起申请", "通过", "提交", "张三", "同意", "等待办理", "李四,王五,"},
    {"submit at step 1", 1, kAtStep1, {"张三", ""}, "", "", 1, "主管审核", "通过", "提交", "张三", "同意", "等待办理", "王五,"},
    {"submit a finished run", 1, kFinished, {"张三", ""}, "再次申请", "赵六", 0, "发起申请", "提交", "", "", "再次申请",
     "等待办理", "李四,王五,赵六,"},
    {"pass below the last step", 1, kSubmitted, {"李四", "通过"}, "好", "赵六,王五", 1, "主管审核", "通过", "审结", "李四",
     "同意", "等待办理", "王五,赵六,"},
    {"pass the last step", 2, kSubmitted, {"李四", "通过"}, "", "王五", 1, "审核", "通过", "审结", "李四", "同意", "办理审结",
     "王五,"},
    {"refuse", 1, kAtStep1, {"王五", "未通过"}, "", "赵六", 0, "经理审核", "未通过", "未通过", "王五", "不同意",
     "未提交/未通过", "张三,"},
    {"refuse with a note", 1, kSubmitted, {"李四", "未通过"}, "缺少发票", "", 0, "主管审核", "未通过", "未通过", "李四",
     "缺少发票", "未提交/未通过", "张三,"},
};

TEST_P(ApprovalTest, EveryRowOfTheTableOfEffects) {
    // Records start at 11, clear of record 1 from SetUp, and each case gets its own, so LastRow
    // and Record see one case only.
    qlonglong id = 10;
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.name);
        AddRecord(++id);
        // A step of the preparation that is not recorded ends the whole test, since the later rows
        // would be compared with the wrong state.
        for (const Step& s : c.before)
            ASSERT_EQ(Act(QString::fromUtf8(s.user), c.flow, id, QString::fromUtf8(s.action)), AuthOutcome::Recorded);
        ASSERT_EQ(Act(QString::fromUtf8(c.act.user), c.flow, id, QString::fromUtf8(c.act.action),
                      QString::fromUtf8(c.note), QString::fromUtf8(c.chosen)),
                  AuthOutcome::Recorded);
        EXPECT_EQ(LastRow(id, "StepNo").toInt(), c.stepNo);
        EXPECT_EQ(LastRow(id, "StepName"), QString::fromUtf8(c.stepName));
        EXPECT_EQ(LastRow(id, "AuthResult"), QString::fromUtf8(c.result));
        EXPECT_EQ(LastRow(id, "AuthStatus"), QString::fromUtf8(c.rowState));
        EXPECT_EQ(LastRow(id, "AuthMan"), QString::fromUtf8(c.rowMan));
        EXPECT_EQ(LastRow(id, "AuthNote"), QString::fromUtf8(c.authNote));
        EXPECT_EQ(LastRow(id, "NextAuthMan"), QString::fromUtf8(c.nextMen));
        EXPECT_EQ(Record(id, "AuthStatus"), QString::fromUtf8(c.recordState));
        // Record and history row must agree on who is next.
        EXPECT_EQ(Record(id, "NextAuthMan"), QString::fromUtf8(c.nextMen));
        EXPECT_EQ(Record(id, "AuthStepNo").toInt(), c.stepNo);
        // This differs from the row when a finished run is submitted again: the row's AuthMan is
        // empty, the record's is 张三.
        EXPECT_EQ(Record(id, "AuthMan"), QString::fromUtf8(c.act.user));  // the record names whoever acted
        EXPECT_EQ(Record(id, "FlowID").toInt(), c.flow);
    }
}

TEST_P(ApprovalTest, ASubmissionWhileARunIsUnderWayWritesNothing) {
    // Step 2 is where a submission is turned down; at step 1 the table above still has it
    // recorded.
    for (const Step& s : kAtStep2) ASSERT_EQ(Act(QString::fromUtf8(s.user), 1, 1, QString::fromUtf8(s.action)), AuthOutcome::Recorded);
    const QString state = Record(1, "NextAuthMan");
    EXPECT_EQ(Act("张三", 1, 1, ""), AuthOutcome::RunInProgress);
    // The submission and two passes, with nothing added by the attempt.
    EXPECT_EQ(HistoryRows(1), 3);
    EXPECT_EQ(Record(1, "NextAuthMan"), state);
}

TEST_P(ApprovalTest, TheStateMovesFromOpenToWaitingToFinished) {
    // Reads the application row of record 1 in flow 1, which is kept beside the record and has
    // dates of its own.
    const auto application = [this](const char* column) {
        return set->Scalar(QStringLiteral("Select ") + QLatin1String(column) +
                           QStringLiteral(" From OA_FlowAuthList Where ObjID=1 And DBID=900 And FlowID=1"))
            .toString();
    };
    EXPECT_EQ(Record(1, "AuthStatus"), "未提交/未通过");
    ASSERT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "AuthStatus"), "等待办理");
    EXPECT_EQ(Record(1, "AuthEdManList"), "张三,");
    // Submitting dates the application but not the record; the record gets its start date with the
    // first pass.
    EXPECT_EQ(Record(1, "FlowSDate"), "");
    EXPECT_EQ(application("AuthStatus"), "等待办理");
    EXPECT_FALSE(application("FlowSDate").isEmpty());
    // Kept to show below that later actions leave the application's start date alone.
    const QString started = application("FlowSDate");

    ASSERT_EQ(Act("李四", 1, 1, "通过"), AuthOutcome::Recorded);
    EXPECT_FALSE(Record(1, "FlowSDate").isEmpty());  // step 1 reached
    ASSERT_EQ(Act("王五", 1, 1, "通过"), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "AuthStatus"), "等待办理");
    EXPECT_EQ(Record(1, "FlowEDate"), "");
    ASSERT_EQ(Act("李四", 1, 1, "通过"), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "AuthStatus"), "办理审结");
    // No step follows and nobody was chosen, so only the separator is left; an empty text would
    // not match.
    EXPECT_EQ(Record(1, "NextAuthMan"), ",");
    EXPECT_FALSE(Record(1, "FlowEDate").isEmpty());
    // 李四 passed steps 1 and 3 but is listed once, in the place of his first action.
    EXPECT_EQ(Record(1, "AuthEdManList"), "张三,李四,王五,");
    EXPECT_EQ(application("AuthStatus"), "办理审结");
    EXPECT_EQ(application("AuthStepNo").toInt(), 3);
    EXPECT_EQ(application("Code"), "D-1");
    EXPECT_EQ(application("FlowSDate"), started);
    EXPECT_FALSE(application("FlowEDate").isEmpty());

    // A new run: the end date goes again, one application row stays.
    ASSERT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "FlowEDate"), "");
    EXPECT_EQ(application("FlowEDate"), "");
    // The second run reuses the row of the first, so the count over the whole table stays 1.
    EXPECT_EQ(set->Scalar("Select Count(*) From OA_FlowAuthList").toInt(), 1);
}

// Who is refused, and that a refused action leaves no trace.
TEST_P(ApprovalTest, OnlyAnExactApproverOfTheCurrentStepMayAct) {
    // Each case submits a new record as 张三 and then tries one action that must be turned down.
    struct Refused {
        const char* name;
        int flow;
        const char* user;
        const char* action;
        AuthOutcome outcome;
    };
    // Names must match whole: "王" is contained in "王五" and still gets nothing. An empty list
    // admits nobody, not everybody, even a user called like the marker.
    const Refused cases[] = {
        {"the maker is no approver", 1, "张三", "通过", AuthOutcome::NotAllowed},
        {"a name inside an approver's name", 1, "王", "通过", AuthOutcome::NotAllowed},
        {"a name inside a refusing approver's name", 1, "王", "未通过", AuthOutcome::NotAllowed},
        {"a user of step 2 at step 1", 1, "赵六", "通过", AuthOutcome::NotAllowed},
        {"an empty approver list", 3, "李四", "通过", AuthOutcome::NotAllowed},
        {"an empty list and the everyone marker's own text", 3, "[所有人]", "通过", AuthOutcome::NotAllowed},
    };
    qlonglong id = 20;
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        AddRecord(++id);
        ASSERT_EQ(Act("张三", c.flow, id, ""), AuthOutcome::Recorded);
        EXPECT_EQ(Act(QString::fromUtf8(c.user), c.flow, id, QString::fromUtf8(c.action)), c.outcome);
        // The one row is the submission itself.
        EXPECT_EQ(HistoryRows(id), 1);
        EXPECT_EQ(Record(id, "AuthStepNo").toInt(), 0);
        EXPECT_EQ(Record(id, "AuthStatus"), "等待办理");
    }
    // Starting a flow: a name inside a starter's name is no starter; "[所有人]" lets everyone start.
    AddRecord(40);
    // "张" is only part of the starter "张三" in flow 1. The same record is then accepted in flow 2,
    // so the refusal left nothing that stands in the way.
    EXPECT_EQ(Act("张", 1, 40, ""), AuthOutcome::NotAllowed);
    EXPECT_EQ(HistoryRows(40), 0);
    EXPECT_EQ(Act("张", 2, 40, ""), AuthOutcome::Recorded);
    // Without a flow nothing is read or written.
    EXPECT_EQ(Act("张三", 0, 40, ""), AuthOutcome::NoFlow);
}

TEST_P(ApprovalTest, AnApproverChosenByThePreviousStepMayAct) {
    // 赵六 is in no step's list and may pass step 1 only because the submission chose him.
    ASSERT_EQ(Act("张三", 1, 1, "", {}, "赵六"), AuthOutcome::Recorded);
    EXPECT_EQ(Act("赵六", 1, 1, "通过"), AuthOutcome::Recorded);
    // After a refusal the maker is named to submit again, not to approve.
    ASSERT_EQ(Act("王五", 1, 1, "未通过"), AuthOutcome::Recorded);
    // After the refusal NextAuthMan holds "张三,", so being named there is not enough to approve.
    EXPECT_EQ(Act("张三", 1, 1, "通过"), AuthOutcome::NotAllowed);
    EXPECT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    // The choice of 赵六 belonged to the first round and is not carried into the new one.
    EXPECT_EQ(Record(1, "NextAuthMan"), "李四,王五,");
}

// One approver cannot carry a record through the later steps by naming
// himself; a later step the flow itself gives him is still his.
TEST_P(ApprovalTest, AnApproverWhoActedInTheRoundIsNoChosenApproverOfALaterStep) {
    ASSERT_EQ(Act("张三", 1, 1, "", {}, "张三"), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "NextAuthMan"), "李四,王五,");  // the maker chose himself
    ASSERT_EQ(Act("李四", 1, 1, "通过", {}, "李四,赵六"), AuthOutcome::Recorded);
    // 李四 chose himself and 赵六 for step 2. He has just acted in this round, so only 赵六 is added to
    // the flow's own 王五.
    EXPECT_EQ(Record(1, "NextAuthMan"), "王五,赵六,");
    EXPECT_EQ(Act("李四", 1, 1, "通过"), AuthOutcome::NotAllowed);
    // A history row written before names him all the same: he is still refused.
    Exec("Update OA_AuthStep Set NextAuthMan='王五,李四,' Where ObjID=1 And StepNo=1");
    // The rule is applied again at the moment of acting, and does not rely on the stored list
    // having been filtered when it was written.
    EXPECT_EQ(Act("李四", 1, 1, "通过"), AuthOutcome::NotAllowed);
    EXPECT_EQ(HistoryRows(1), 2);
    ASSERT_EQ(Act("王五", 1, 1, "通过", {}, "王五,李四"), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "NextAuthMan"), "李四,");  // step 3 is 李四's own in the flow
    EXPECT_EQ(Act("李四", 1, 1, "通过"), AuthOutcome::Recorded);
    EXPECT_EQ(Record(1, "AuthStatus"), "办理审结");

    // A refusal ends the round: the next one starts with nobody having acted.
    AddRecord(2);
    ASSERT_EQ(Act("张三", 1, 2, ""), AuthOutcome::Recorded);
    ASSERT_EQ(Act("李四", 1, 2, "通过", {}, "李四"), AuthOutcome::Recorded);
    ASSERT_EQ(Act("王五", 1, 2, "未通过"), AuthOutcome::Recorded);
    ASSERT_EQ(Act("张三", 1, 2, ""), AuthOutcome::Recorded);
    // In the first round he passed step 1 too; were that still counted after the refusal, he could
    // be shut out here.
    EXPECT_EQ(Act("李四", 1, 2, "通过"), AuthOutcome::Recorded);
}

// The maker approves his own record only where the flow names him.
TEST_P(ApprovalTest, TheMakerIsNoApproverByAChosenName) {
    // The maker's own name is dropped from the choice while 王五 beside it is kept.
    ASSERT_EQ(Act("张三", 2, 1, "", {}, "张三,王五"), AuthOutcome::Recorded);
    EXPECT_TRUE(Record(1, "NextAuthMan").contains("王五"));
    EXPECT_FALSE(Record(1, "NextAuthMan").contains("张三")) << Record(1, "NextAuthMan").toStdString();
    EXPECT_EQ(Act("张三", 2, 1, "通过"), AuthOutcome::NotAllowed);
    Exec("Update OA_AuthStep Set NextAuthMan='李四,张三,' Where ObjID=1");  // written before
    // Neither passing nor refusing is open to him, even with his name in the stored list.
    for (const char* action : {"通过", "未通过"}) EXPECT_EQ(Act("张三", 2, 1, QString::fromUtf8(action)), AuthOutcome::NotAllowed);
    EXPECT_EQ(HistoryRows(1), 1);

    // A flow whose step names the maker: a shop of one user approves its own records.
    Exec("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values (4, '自审', 900, 'Doc_Test', '[所有人]', 4)");
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (6, 4, 1, '审核', '张三')");
    AddRecord(2);
    ASSERT_EQ(Act("张三", 4, 2, ""), AuthOutcome::Recorded);
    // The bar on the maker covers chosen names only; here step 1 of flow 4 lists him itself.
    EXPECT_EQ(Act("张三", 4, 2, "通过"), AuthOutcome::Recorded);
}

// An action names its flow; it counts only in the flow the record's run is in.
TEST_P(ApprovalTest, AnApprovalInAFlowTheRecordIsNotInIsRefused) {
    ASSERT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    // His right in flow 2 is real, so the refusal can come only from the record's run being in
    // flow 1.
    EXPECT_EQ(Act("李四", 2, 1, "通过"), AuthOutcome::NotAllowed);  // 李四 approves flow 2's only step
    EXPECT_EQ(Record(1, "AuthStatus"), "等待办理");
    EXPECT_EQ(Record(1, "FlowID").toInt(), 1);
    AddRecord(2);  // never submitted
    EXPECT_EQ(Act("李四", 2, 2, "通过"), AuthOutcome::NotAllowed);
    EXPECT_EQ(HistoryRows(2), 0);
}

TEST_P(ApprovalTest, AnActionOnAStepThatMovedOnIsRefused) {
    ASSERT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    ASSERT_EQ(Act("李四", 1, 1, "通过", {}, {}, 0), AuthOutcome::Recorded);
    // 王五 is an approver of step 2 and would be allowed by name. He is turned down because he
    // expects step 0 while the record is already at 1.
    EXPECT_EQ(Act("王五", 1, 1, "通过", {}, {}, 0), AuthOutcome::StepMoved);
    EXPECT_EQ(HistoryRows(1), 2);
}

TEST_P(ApprovalTest, TwoApproversActingOnOneStepAtOnceRecordOneAction) {
    ASSERT_EQ(Act("张三", 1, 1, ""), AuthOutcome::Recorded);
    std::atomic<int> ready{0};
    // Starting from Failed, a slot can count as recorded only if its thread wrote that outcome.
    AuthOutcome outcomes[2] = {AuthOutcome::Failed, AuthOutcome::Failed};
    const QString users[2] = {QStringLiteral("李四"), QStringLiteral("王五")};
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i) {
        threads.emplace_back([&, i] {
            // Each thread works on a connection of its own, so the two actions meet in the
            // database and not in one shared link.
            std::unique_ptr<DbLink> link = set.Connect();
            // Both threads wait until the other has connected, which makes the two actions start
            // as close together as possible.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            // Each thread writes only its own slot, so no lock is needed. The expected step 0
            // matters: 王五 also approves step 2, and without it his pass could be recorded after
            // 李四's as a second action.
            outcomes[i] = mdlDoc::RecordAuthAction(*link, users[i],
                                                   {QStringLiteral("申领单"), 1, kLayout, kTable, 1, QStringLiteral("通过"),
                                                    {}, {}, 0});
        });
    }
    // Joining first makes the outcomes readable and keeps the captured locals alive until both
    // threads are done.
    for (std::thread& t : threads) t.join();
    const int recorded = int(outcomes[0] == AuthOutcome::Recorded) + int(outcomes[1] == AuthOutcome::Recorded);
    EXPECT_EQ(recorded, 1);
    EXPECT_TRUE(outcomes[0] == AuthOutcome::StepMoved || outcomes[1] == AuthOutcome::StepMoved);
    // The submission and the winner's pass.
    EXPECT_EQ(HistoryRows(1), 2);
    EXPECT_EQ(Record(1, "AuthStepNo").toInt(), 1);
}

TEST_P(ApprovalTest, ARecordNotFoundStillGetsItsHistoryAndApplication) {
    // The bill tables of a later version: the flow's table is not there yet.
    Exec(QStringLiteral("Insert Into OA_FlowAuthList (ID, ObjID, DBID, FlowID, BillMan, AuthStepNo) Values (5, 77, 900, 2, '张三', 0)"));
    // The record's own table cannot be read here, so the outcome has to rest on the flow, the
    // history and the application row inserted above.
    ASSERT_EQ(mdlDoc::RecordAuthAction(set.Link(), "张三",
                                       {QStringLiteral("采购订单"), 2, kLayout, QStringLiteral("JXC_Order"), 77, {}, {}, {}, -1}),
              AuthOutcome::Recorded);
    ASSERT_EQ(mdlDoc::RecordAuthAction(set.Link(), "李四",
                                       {QStringLiteral("采购订单"), 2, kLayout, QStringLiteral("JXC_Order"), 77,
                                        QStringLiteral("通过"), {}, {}, -1}),
              AuthOutcome::Recorded);
    EXPECT_EQ(HistoryRows(77), 2);
    EXPECT_EQ(set->Scalar("Select AuthStatus From OA_FlowAuthList Where ID=5").toString(), "办理审结");
    // The maker cannot be fetched from the record, so the name already in the application row must
    // survive both actions.
    EXPECT_EQ(set->Scalar("Select BillMan From OA_FlowAuthList Where ID=5").toString(), "张三");
}

// The fixture takes its engine from GetParam, so the tests above run only through this
// instantiation.
OSTREL_ON_EVERY_ENGINE(ApprovalTest);

}  // namespace
