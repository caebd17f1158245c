// The shipped after-sales reminders on the demo shop: 提醒 counts the
// projector of 文三路小学 falling due, the report window lists it with its
// due date and a total row, and a user without the report's right is
// refused; the contract reports' group shows only for a set with contracts.
#include "ReportFixture.h"

#include "core/DbGlobals.h"
#include "core/mdlSoftParm.h"
#include "editions/EditionAnalyses.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/Reminders.h"
#include "support/TestRights.h"

namespace {

// The demo shop's evening of 17 December 2026.
const QDateTime kServiceEvening(QDate(2026, 12, 17), QTime(20, 0));

class AfterSalesDueTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        mdlRpt::RegisterEditionAnalyses();
        mdlRpt::RemindDict().clear();
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    frmReport& Run(int report) {
        frmReport& w = Opened(report, true, QStringLiteral("AnlyList"), QStringLiteral("9"), kServiceEvening);
        if (TreeNode* node = Node(report)) w.treeGroup->SetSelectedItem(node);
        else ADD_FAILURE() << report << " is not under 提醒";
        w.tbrTop_ButtonClick(QStringLiteral("find"));
        return w;
    }
    QString Cell(const frmReport& w, int row, const QString& key) const {
        return w.grdPage->TextMatrix(row, w.grdPage->ColIndex(key));
    }
};

TEST_P(AfterSalesDueTest, TheReminderCountsAndListsTheServiceFallingDue) {
    mdlRpt::UpdateTipRsCount(0, QStringLiteral("9"));
    const auto count = [](int id) {
        return gDbSys->Scalar(QStringLiteral("Select RsCount From AnlyList Where ID=%1").arg(id)).toInt();
    };
    EXPECT_EQ(count(92073), 1);
    EXPECT_EQ(count(92074), 0);  // the demo's services have no second kind
    EXPECT_TRUE(mdlRpt::RemindDict().contains("92073K"));

    AllowReports(QStringLiteral("|92073|92074|"));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Run(92073);
    const int first = w.grdPage->FixedRows();
    ASSERT_EQ(w.grdPage->Rows(), first + 2);  // the projector and the total
    EXPECT_EQ(Cell(w, first, "Customer"), "文三路小学");
    EXPECT_EQ(Cell(w, first, "CLName"), "多媒体教室投影仪");
    EXPECT_TRUE(Cell(w, first, "DQDate").startsWith("2027-01-05")) << Cell(w, first, "DQDate").toStdString();
    EXPECT_TRUE(Picture(QStringLiteral("售后服务到期")));
    EXPECT_TRUE(prompts.Asked().empty());
}

// A clerk kept to the customer group 零售客户 (1) sees no service of the
// school (group 3), as in the reminder's count.
TEST_P(AfterSalesDueTest, AClerkSeesOnlyTheServicesOfHerCustomerGroups) {
    AllowReports(QStringLiteral("|92073|"));
    TestRights::Deny(1073, 1);  // no operator manager: no administrator
    Ui::PromptScript prompts = StrictPrompts();
    ASSERT_TRUE(Run(92073).mRsRpt);
    ASSERT_EQ(window->mRsRpt->RecordCount(), 1);  // before her groups are set
    ASSERT_TRUE(gDbAdo->ExecuteSql(
        QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|1|')").arg(gPermUserID)));
    frmReport& w = Run(92073);
    EXPECT_EQ(w.grdPage->Rows(), w.grdPage->FixedRows());
    ASSERT_TRUE(w.mRsRpt);
    EXPECT_EQ(w.mRsRpt->RecordCount(), 0);
    mdlRpt::UpdateTipRsCount(0, QStringLiteral("9"));
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select RsCount From AnlyList Where ID=92073")).toInt(), 0);
}

TEST_P(AfterSalesDueTest, WithoutTheReportsRightTheUserIsRefused) {
    AllowReports(QStringLiteral("|92074|"));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    frmReport& w = Run(92073);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.contains(QStringLiteral("没有对该报表查询的权限")));
    EXPECT_EQ(w.grdPage->Rows(), w.grdPage->FixedRows());
    // The shipped administrators and managers hold the right.
    for (int user : {102, 103})
        EXPECT_TRUE(gDbAdo->Scalar(QStringLiteral("Select PermString From Sys_Permission Where IsRpt=1 And RoleID=100059 "
                                                  "And UserID=%1").arg(user))
                        .toString()
                        .contains(QStringLiteral("|92073|92074|")))
            << user;
}

TEST_P(AfterSalesDueTest, TheContractReportsShowWhileTheSetHoldsContracts) {
    const QString kept = gRptStrIndex;
    mdlSoftParm::ListContractReports(true);
    EXPECT_EQ(gRptStrIndex, kept + QStringLiteral(",8"));
    mdlSoftParm::ListContractReports(true);
    mdlSoftParm::ListContractReports(false);
    EXPECT_EQ(gRptStrIndex, kept);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From AnlyList Where ParentID=8 And BuildType=1")).toInt(), 9);
    gRptStrIndex = kept;
    // Listed, the group shows its reports in the report window.
    Opened(84144, true, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9,8"));
    const QStringList captions = Captions();
    EXPECT_TRUE(captions.contains(QStringLiteral("合同报表")));
    EXPECT_TRUE(captions.contains(QStringLiteral("项目单位收付款计划")));
    EXPECT_TRUE(captions.contains(QStringLiteral("合同按天计费")));
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(AfterSalesDueTest);
