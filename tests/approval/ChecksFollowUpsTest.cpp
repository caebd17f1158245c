/*
 * Covers the checks that run when a record is submitted or finally passed, and the changes an
 * approval makes in other tables. Each test prepares rows with Exec, calls mdlDoc on the set's
 * connection and reads the tables back. Where a call asks the user something, the answer is queued
 * in a PromptScript beforehand and the texts asked are compared afterwards. Tables and columns
 * missing from the shared fixture are created inside the test that needs them.
 */
#include "ApprovalFixture.h"

#include "approval/RecordFields.h"
#include "approval/mdlDocApplications.h"
#include "approval/mdlDocAuthChecks.h"
#include "approval/mdlDocFollowUps.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

namespace {

// Builds a record in memory, so the checks can be fed values without a table row. The names go
// through UTF-8 because field names may be Chinese.
RecordFields Fields(std::initializer_list<std::pair<const char*, QVariant>> values) {
    RecordFields f;
    for (const auto& [name, v] : values) f.Set(QString::fromUtf8(name), v);
    return f;
}

using ChecksTest = ApprovalTest;

TEST_P(ChecksTest, SubmissionChecksOfTheEquipmentLayouts) {
    Ui::PromptScript prompts;
    const QString confirm = "请确认提交审核部门是否正确，数量 单价 金额 是否吻合，单击确定继续提交！";
    prompts.ThenButton(Ui::Answer::Ok);
    // 3 * 10 is 30 and the total says 30.02. A difference of 0.02 is tolerated, so only the plain
    // question is asked, and Ok lets the submission through.
    EXPECT_TRUE(mdlDoc::CheckSubmitFields(set.Link(), 5101, Fields({{"Amount", 3}, {"Price", 10}, {"SumP", 30.02}})));
    prompts.ThenButton(Ui::Answer::Cancel);
    // Here the total is 0.5 away from 30, so the warning is put in front of the same question.
    // Cancel stops the submission.
    EXPECT_FALSE(mdlDoc::CheckSubmitFields(set.Link(), 5101, Fields({{"Amount", 3}, {"Price", 10}, {"SumP", 30.5}})));
    EXPECT_EQ(prompts.AskedTexts(), QStringList({confirm, "数量 * 单价 <> 金额 ,相差太大" + confirm}));

    struct Issue {
        double amount;
        const char* inCk;
        const char* kind;
        const char* outCk;
        bool passes;
        const char* message;
    };
    // The first row names two different stores, so only its amount can refuse it: 0.5 does not
    // count as more than 0. The third has a good amount but the same store on both sides.
    const Issue issues[] = {
        {0.5, "二号库", "领用出库", "一号库", false, "出库数量必须大于0！ \r不能提交审核，请完善这些字段信息，再重新提交审批！"},
        {2, "二号库", "调拨出库", "一号库", true, ""},
        {2, "一号库", "调拨出库", "一号库", false, "转入仓库不能跟转出仓库是同一个仓库，请重新选择转入仓库！"},
    };
    for (const Issue& i : issues) {
        Ui::PromptScript issuePrompts;
        // A case that passes must ask nothing, so no answer is queued for it.
        if (!i.passes) issuePrompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(mdlDoc::CheckSubmitFields(set.Link(), 5303,
                                            Fields({{"AmountEx", i.amount}, {"InCK", QString::fromUtf8(i.inCk)},
                                                    {"LYType", QString::fromUtf8(i.kind)}, {"OutCK", QString::fromUtf8(i.outCk)}})),
                  i.passes);
        // With no prompt the joined text is empty and equals the empty message of the passing
        // case.
        EXPECT_EQ(issuePrompts.AskedTexts().join(""), QString::fromUtf8(i.message));
    }
    // A layout without checks of its own accepts even a record with no fields.
    EXPECT_TRUE(mdlDoc::CheckSubmitFields(set.Link(), kLayout, RecordFields()));
}

TEST_P(ChecksTest, AFinalPassRefusedByItsCheckWritesNothing) {
    // The flow has a single step, so the first pass is already the final one and triggers the
    // closing check.
    Exec("Insert Into OA_FlowList (ID, Name, DBID, TblName, UserListPerm, StepS) Values (7, '出库审批', 5303, 'Doc_Test', '[所有人]', 1)");
    Exec("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (7, 7, 1, '审核', '李四')");
    Exec("Alter Table Doc_Test Add AmountEx Long");
    Exec("Alter Table Doc_Test Add InCK Text(50)");
    // Both fields are filled so that the submission itself goes through.
    Exec("Update Doc_Test Set AmountEx=2, InCK='二号库'");
    const auto act = [this](const char* user, const char* action) {
        return mdlDoc::RecordAuthAction(set.Link(), QString::fromUtf8(user),
                                        {"出库单", 7, 5303, kTable, 1, QString::fromUtf8(action), {}, {}, -1});
    };
    ASSERT_EQ(act("张三", ""), mdlDoc::AuthOutcome::Recorded);
    // The store is emptied between submission and pass. The refusal below shows that the final
    // check reads the record as it is now.
    Exec("Update Doc_Test Set InCK=''");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(act("李四", "通过"), mdlDoc::AuthOutcome::CheckRefused);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"转入仓库\r等字段不能为空，不能通过终审，请完善这些字段信息，再重新审批通过！"});
    // The one history row is that of the submission; the refused pass has added none.
    EXPECT_EQ(HistoryRows(1), 1);
    EXPECT_EQ(Record(1, "AuthStatus"), "等待办理");
}

TEST_P(ChecksTest, AnIssueMovesOnlyTheListedItemsOfItsEquipment) {
    Exec("Create Table Equip_MX (ID Long, ObjID Long, CKName Text(50), Address Text(50), LYType Text(20), DBState Text(20))");
    // Items 12, 13 and 15 belong to equipment 3; item 16, added below, belongs to equipment 4.
    for (int id : {12, 13, 15}) Exec("Insert Into Equip_MX (ID, ObjID, CKName) Values (" + QString::number(id) + ", 3, '一号库')");
    Exec("Insert Into Equip_MX (ID, ObjID, CKName) Values (16, 4, '一号库')");
    Exec("Create Table Equip_Out (ID Long, ObjID Long, InCK Text(50), Address Text(50), LYType Text(20), MXList Text(100))");
    // The list names 12 and 15, leaves out 13, and ends in text that is not a number. The address
    // holds a quote that must survive being written into the items.
    Exec("Insert Into Equip_Out (ID, ObjID, InCK, Address, LYType, MXList) Values (1, 3, '二号库', 'O''Hara 楼', '领用出库', ',12,15,16) Or (1=1')");
    EXPECT_TRUE(mdlDoc::SaveAuthInfoOneAfter(set.Link(), 5303, "Equip_Out", 1));
    RecordsetPtr rs = set->OpenRecordset("Select ID, CKName, Address, DBState From Equip_MX Order By ID");
    ASSERT_TRUE(rs);
    QStringList rows;
    for (; !rs->IsEOF(); rs->MoveNext())
        rows << rs->Value(0).toString() + ':' + rs->Value(1).toString() + ':' + rs->Value(2).toString() + ':' +
                    rs->Value(3).toString();
    // Item 13 was not listed. Item 16 belongs to other equipment, and its entry in the list is not
    // a plain number either. Null columns show as empty text.
    EXPECT_EQ(rows, QStringList({"12:二号库:O'Hara 楼:完成", "13:一号库::", "15:二号库:O'Hara 楼:完成", "16:一号库::"}));
    // Entries that are not whole numbers are dropped: "16) Or (1=1" goes, leaving 12 and 15.
    EXPECT_EQ(mdlDoc::IdList(",12,15,16) Or (1=1"), "12,15");
    // A plain record has no effects; a missing issue record is an error.
    EXPECT_TRUE(mdlDoc::SaveAuthInfoOneAfter(set.Link(), kLayout, kTable, 1));
    EXPECT_FALSE(mdlDoc::SaveAuthInfoOneAfter(set.Link(), 5303, "Equip_Out", 9));
}

TEST_P(ChecksTest, AnApprovedBillIsMarkedAudited) {
    Exec("Insert Into JXC_Order (ID, Code, BillMan) Values (4, 'CG-4', '张三')");
    const auto act = [this](const char* user, const char* action) {
        return mdlDoc::RecordAuthAction(set.Link(), QString::fromUtf8(user),
                                        {"采购订单", 2, kLayout, "JXC_Order", 4, QString::fromUtf8(action), {}, {}, -1});
    };
    ASSERT_EQ(act("张三", ""), mdlDoc::AuthOutcome::Recorded);
    // Submitting alone leaves the bill unmarked; the flag changes only with the pass that closes
    // the flow.
    EXPECT_EQ(set->Scalar("Select CheckFlag From JXC_Order Where ID=4").toInt(), 0);
    ASSERT_EQ(act("李四", "通过"), mdlDoc::AuthOutcome::Recorded);
    EXPECT_EQ(set->Scalar("Select CheckFlag From JXC_Order Where ID=4").toInt(), 1);
    EXPECT_EQ(set->Scalar("Select AuthStatus From JXC_Order Where ID=4").toString(), "办理审结");
}

TEST_P(ChecksTest, TheApplicationRowTakesTheBillNumberAndTheTitle) {
    const auto code = [this] { return set->Scalar("Select Code From OA_FlowAuthList Where ObjID=8").toString(); };
    const auto name = [this] { return set->Scalar("Select Name From OA_FlowAuthList Where ObjID=8").toString(); };
    ASSERT_TRUE(mdlDoc::AddEditOAAuth(set.Link(), Fields({{"ID", 8}, {"Code", "C-8"}, {"Name", "名称"}}), "单", 900, 1, "张三,"));
    EXPECT_EQ(code(), "C-8");
    EXPECT_EQ(name(), "名称");
    // Same record and same flow, so the existing application is updated. BillCode wins over Code,
    // and Title over Name.
    ASSERT_TRUE(mdlDoc::AddEditOAAuth(set.Link(),
                                      Fields({{"ID", 8}, {"Code", "C-8"}, {"BillCode", "B-8"}, {"Name", "名称"}, {"Title", "标题"}}),
                                      "单", 900, 1, "张三,"));
    EXPECT_EQ(code(), "B-8");
    EXPECT_EQ(name(), "标题");
    // A record that carries neither number must not blank the stored one.
    ASSERT_TRUE(mdlDoc::AddEditOAAuth(set.Link(), Fields({{"ID", 8}}), "单", 900, 1, "张三,"));
    EXPECT_EQ(code(), "B-8");
    EXPECT_EQ(set->Scalar("Select AuthEdManList From OA_FlowAuthList Where ObjID=8").toString(), "张三,");
    // The same record in a second flow gets a second application.
    ASSERT_TRUE(mdlDoc::AddEditOAAuth(set.Link(), Fields({{"ID", 8}}), "单", 900, 2, "张三,"));
    EXPECT_EQ(set->Scalar("Select Count(*) From OA_FlowAuthList Where ObjID=8").toInt(), 2);
}

TEST_P(ChecksTest, EverySaveRenewsTheRecordsApprovalListRow) {
    Exec("Alter Table Doc_Test Add Price Double");
    // An unrelated row with ID 50 fixes where numbering starts: the first save takes 51 and the
    // second 52.
    Exec("Insert Into HT_Auth (ID, OrderID, OrderType) Values (50, 99, 900)");
    for (int i = 0; i < 2; ++i) {
        RecordsetPtr rs = set->OpenRecordset("Select * From Doc_Test Where ID=1");
        ASSERT_TRUE(rs && !rs->IsEOF());
        mdlDoc::AddEditAuthList(set.Link(), kLayout, "申领单", kTable, *rs);
    }
    RecordsetPtr row = set->OpenRecordset("Select * From HT_Auth Where OrderID=1");
    ASSERT_TRUE(row);
    // The second save replaces the row of the first instead of adding to it, so one row remains,
    // under the newer ID 52.
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->Value("ID").toInt(), 52);
    EXPECT_EQ(row->Value("OrderType").toInt(), 900);
    EXPECT_EQ(row->Value("TableName").toString(), "Doc_Test");
    EXPECT_EQ(row->Value("BillMan").toString(), "张三");
    EXPECT_EQ(row->Value("BillCode").toString(), "");
    EXPECT_FALSE(row->Value("BillDate").toString().isEmpty());  // an empty bill date: the time of saving
}

OSTREL_ON_EVERY_ENGINE(ChecksTest);

}  // namespace
