// Printing a report: the template's folder and file, the print variables
// and header handed to the preview, and a missing template.
#include "ReportFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "report/frmPreview.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDateTimeEdit>

namespace {

class ReportPrintTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        kept = gDftPathRpt;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        gUserName = QStringLiteral("店长");
    }
    void TearDown() override {
        gDftPathRpt = kept;
        ReportFixture::TearDown();
    }
    // The preview the print opens, its values and its pages' texts.
    struct Shown {
        QStringList parms;
        QString texts;
        QVariant headBegin, headEnd;
        int view = -1;
    };
    Shown Print(frmReport& w, int viewType) {
        Shown shown;
        Ui::ModalScript modals;
        modals.Then(QStringLiteral("frmPreview"), [&](QDialog& d) {
            auto& preview = static_cast<frmPreview&>(d);
            for (const auto& [key, value] : preview.Parms()) shown.parms << key + u'=' + value;
            for (const auto& page : preview.Pages())
                for (const auto& cell : page.cells) shown.texts += cell.text + u'|';
            preview.reject();
        });
        w.ProcPrintPreview(viewType);
        EXPECT_EQ(modals.Pending(), 0u);
        if (w.mRsPrintHead && !w.mRsPrintHead->IsEOF()) {
            shown.headBegin = w.mRsPrintHead->Value(QStringLiteral("BeginDate"));
            shown.headEnd = w.mRsPrintHead->Value(QStringLiteral("EndDate"));
        }
        return shown;
    }
    // The demo sales list (report 21) queried from 2024-05-01 to 2030-05-31.
    frmReport& SalesListFound() {
        AllowReports(QStringLiteral("|21|"));
        frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
        w.treeGroup->SetSelectedItem(Node(21));
        w.dtpStart[0]->setDateTime(QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        w.dtpEnd[0]->setDateTime(QDateTime(QDate(2030, 5, 31), QTime(23, 59, 59)));
        w.tbrTop_ButtonClick(QStringLiteral("Find"));
        return w;
    }
    QString kept;
};

TEST_P(ReportPrintTest, TemplatePathsFollowTheGroupNode) {
    ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, SqlConType, "
                           "ShowXJ, ShowZJ) Values (2950, 3, 9, '分组', 0, 0, 0, -1, 0, 0)"));
    ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, SqlConType, "
                           "ShowXJ, ShowZJ) Values (2951, 2950, 1, '深层', 0, 0, 1131, -1, 0, 0)"));
    frmReport& w = Opened(31, true);
    w.treeGroup->SetSelectedItem(Node(31));
    w.mRptFileName = QStringLiteral("默认报表");
    EXPECT_EQ(w.GetRptFilePath(), gDftPathRpt + "/库存报表/默认报表.tab");
    EXPECT_EQ(w.mRptGroupName, "库存报表");
    w.mRptFileName = QStringLiteral("D:\\x\\月报.tab");
    EXPECT_EQ(w.GetRptFilePath(), gDftPathRpt + "/库存报表/月报.tab");
    // A report on level 3 takes the folder of the level-1 group.
    w.treeGroup_Expand(Node(3));
    w.treeGroup_Expand(Node(2950));
    ASSERT_TRUE(Node(2951));
    w.treeGroup->SetSelectedItem(Node(2951));
    EXPECT_EQ(w.GetRptFolder(), gDftPathRpt + "/库存报表");
    // A selected group is its own folder.
    w.treeGroup->SetSelectedItem(Node(2));
    EXPECT_EQ(w.GetRptFolder(), gDftPathRpt + "/销售报表");
}

TEST_P(ReportPrintTest, AGroupCaptionNamesAFolderInsideTheReportFolder) {
    ExecSys(QStringLiteral("Update AnlyList Set Name='../../etc' Where ID=3"));
    frmReport& w = Opened(31, true);
    w.treeGroup->SetSelectedItem(Node(31));
    w.mRptFileName = QStringLiteral("../默认报表");
    EXPECT_EQ(w.GetRptFilePath(), gDftPathRpt + "/.._.._etc/默认报表.tab");
}

// A shipped template whose name has parentheses, chosen in the template box.
TEST_P(ReportPrintTest, ChoosingTheCustomerSalesListPreviewsIt) {
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = SalesListFound();
    const int byCustomer = w.cmbFile->findText(QStringLiteral("销售明细表(按客户)"));
    ASSERT_GE(byCustomer, 0);
    w.cmbFile->setCurrentIndex(byCustomer);
    emit w.cmbFile->activated(byCustomer);
    EXPECT_EQ(w.GetRptFilePath(), gDftPathRpt + "/销售报表/销售明细表(按客户).tab");
    const Shown shown = Print(w, 0);
    EXPECT_TRUE(shown.texts.contains("(按客户)")) << shown.texts.toStdString();
    EXPECT_TRUE(shown.texts.contains("晨光书店"));
    EXPECT_TRUE(shown.texts.contains("2024-05-01"));
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(ReportPrintTest, TheSalesListPreviewedWithTheShopAndItsPeriod) {
    ExecSys(QStringLiteral("Delete From AnlyDftRptFile Where ObjID=21"));
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Info (Code, Cont) Values ('Tel', '0571-88886666')")))
        << gDbAdo->LastErrorText().toStdString();
    // A stored row of the header table never prints.
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Anly_SqlContent (BeginDate, EndDate, BillMan) "
                                                  "Values ('2001-01-01 00:00:00', '2001-01-02 00:00:00', '旧')")));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = SalesListFound();
    ASSERT_TRUE(w.mRsRpt);
    w.mRptFileName = QStringLiteral("默认报表");
    const Shown shown = Print(w, 0);
    EXPECT_TRUE(shown.parms.contains("begindate=2024-05-01 00:00:00")) << shown.parms.join(u' ').toStdString();
    EXPECT_TRUE(shown.parms.contains("enddate=2030-05-31 23:59:59"));
    EXPECT_TRUE(shown.parms.contains("billman=店长"));
    EXPECT_TRUE(shown.parms.contains("l_tel=0571-88886666"));
    EXPECT_TRUE(shown.parms.contains("l_corpname=晨光书店"));
    EXPECT_EQ(shown.headBegin.toDateTime(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    EXPECT_EQ(shown.headEnd.toDateTime(), QDateTime(QDate(2030, 5, 31), QTime(23, 59, 59)));
    w.mRsPrintHead->MoveFirst();
    EXPECT_EQ(w.mRsPrintHead->Value(QStringLiteral("BillMan")).toString(), "店长");
    EXPECT_TRUE(shown.texts.contains("晨光书店")) << shown.texts.toStdString();
    EXPECT_TRUE(shown.texts.contains("2024-05-01")) << shown.texts.toStdString();
    EXPECT_TRUE(shown.texts.contains("店长"));
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(ReportPrintTest, NoDateRangeAndAMissingTemplate) {
    const QDateTime now(QDate(2026, 3, 18), QTime(9, 15));
    AllowReports(QStringLiteral("|31|"));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(31, true, QStringLiteral("AnlyList"), QStringLiteral("3"), now);
    w.treeGroup->SetSelectedItem(Node(31));
    w.LoadRsToGrid(31);
    w.mRptFileName = QStringLiteral("默认报表");
    const Shown shown = Print(w, 0);
    EXPECT_TRUE(shown.parms.contains("begindate="));
    EXPECT_EQ(shown.headBegin.toDateTime(), now);
    EXPECT_EQ(shown.headEnd.toDateTime(), now);

    w.mRptFileName = QStringLiteral("没有的模板");
    prompts.ThenButton(Ui::Answer::Ok);
    Ui::ModalScript none;
    int view = 0;
    w.ProcPrintPreview(view);
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList({"报表文件[" + gDftPathRpt + "/库存报表/没有的模板.tab]不存在，请选择相应的报表文件！"}));
    EXPECT_TRUE(none.Shown().isEmpty());
}

OSTREL_ON_EVERY_ENGINE(ReportPrintTest);

}  // namespace
