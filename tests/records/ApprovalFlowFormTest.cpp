// The form of an approval flow (审批流程's layout 8164) on both engines: a
// new two-step flow for the sales orders, each step with its approvers in
// the steps grid, stored under the flow and found where a bill's or a
// record's approval looks for its flows.
#include "RecordsFixture.h"

#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/dlgInputEx.h"

namespace {

constexpr int kFlowForm = 8164;
constexpr int kSalesOrderList = 3002;  // the layout of 销售订单

class ApprovalFlowFormTest : public EntryDialogTest {};

TEST_P(ApprovalFlowFormTest, ANewFlowIsStoredWithItsStepsAndApprovers) {
    auto prompts = StrictPrompts();
    auto w = Open(2, kFlowForm, QStringLiteral("OA_FlowList"), -1);
    Set(*w, QStringLiteral("Code"), QStringLiteral("XD"));
    Set(*w, QStringLiteral("Name"), QStringLiteral("销售订单审批"));
    Set(*w, QStringLiteral("DBID"), QString::number(kSalesOrderList));
    Set(*w, QStringLiteral("TblName"), QStringLiteral("JXC_Order"));
    Set(*w, QStringLiteral("UserListPerm"), QStringLiteral("[所有人]"));
    Set(*w, QStringLiteral("StepS"), QStringLiteral("2"));
    Flex::FlexGrid& steps = *w->grdPage;
    for (const auto& [no, name, approvers] : {std::tuple{"1", "店长审核", "林晓月,Admin"}, std::tuple{"2", "财务审核", "周明"}}) {
        steps.SetRows(steps.Rows() + 1);
        const int row = steps.Rows() - 1;
        steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("StepNo")), QString::fromLatin1(no));
        steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("Name")), QString::fromUtf8(name));
        steps.SetTextMatrix(row, steps.ColIndex(QStringLiteral("AuthManList")), QString::fromUtf8(approvers));
    }
    ASSERT_TRUE(w->SaveData(true)) << prompts.AskedTexts().join(u'\n').toStdString();

    const int flow = Value(QStringLiteral("Select ID From v_OA_FlowList Where DBID=%1").arg(kSalesOrderList)).toInt();
    ASSERT_GT(flow, 0);
    EXPECT_EQ(Value(QStringLiteral("Select Name From v_OA_FlowList Where ID=%1").arg(flow)).toString(), "销售订单审批");
    QStringList stored;
    const RecordsetPtr rs =
        ado->OpenRecordset(QStringLiteral("Select StepNo, Name, AuthManList From OA_FlowStep Where ObjID=%1 Order By StepNo").arg(flow));
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        stored << rs->Value(0).toString() + u' ' + rs->Value(1).toString() + u' ' + rs->Value(2).toString();
    EXPECT_EQ(stored, (QStringList{"1 店长审核 林晓月,Admin", "2 财务审核 周明"}));
}

OSTREL_ON_EVERY_ENGINE(ApprovalFlowFormTest);

}  // namespace
