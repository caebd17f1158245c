// The report window's catalogue tree on the demo shop: the edition's groups
// with their reports open when the window opens, deeper levels wait for
// their parent, hidden rows stay out below the top, the reminder window
// lists reminders only, and a click sets up the report that was clicked.
#include "ReportFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/ReportOptions.h"

#include <QComboBox>

namespace {

class ReportCatalogueTest : public ReportFixture {
protected:
    void Row(int id, int parent, const char* name, int hide = 0, int tip = 0, int grid = 1121) {
        ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsHide, IsTip, GridType, SqlConType, "
                               "ShowXJ, ShowZJ) Values (%1, %2, %1, '%3', %4, %5, %6, 0, 0, 1)")
                    .arg(id).arg(parent).arg(QString::fromUtf8(name)).arg(hide).arg(tip).arg(grid));
    }
};

TEST_P(ReportCatalogueTest, OpensShowingTheEditionsGroupsAndTheirReports) {
    frmReport& w = Opened(-1);
    EXPECT_EQ(w.windowTitle(), "报表统计");
    EXPECT_EQ(Captions().mid(0, 6), QStringList({"库存报表", "采购报表", "销售报表", "往来报表", "资金报表", "提醒"}));
    // Both passes ran: every group open with its reports listed.
    for (int group : {1, 2, 3, 5, 6, 9}) EXPECT_TRUE(Node(group)->Expanded()) << group;
    EXPECT_EQ(Node(21)->Parent(), Node(2));
    EXPECT_EQ(Node(21)->Tag.toInt(), 2);
    EXPECT_EQ(Node(21)->Text(), "销售明细表");
    // The workbench's own entries are no group of the edition.
    EXPECT_EQ(Node(901), nullptr);
    // No report chosen: nothing selected, no panel shown.
    EXPECT_EQ(w.treeGroup->SelectedItem(), nullptr);
    for (QWidget* panel : w.frameSql) EXPECT_TRUE(panel->isHidden());
}

TEST_P(ReportCatalogueTest, HiddenRowsDeepLevelsAndTheIdList) {
    Row(4, 0, "隐藏的组", 1);          // a hidden top-level row is listed
    Row(24, 2, "隐藏的报表", 1);       // a hidden report below the top is not
    Row(71, 2, "分组");                // depth 2, opened by the second pass
    Row(72, 71, "下级分组");
    Row(73, 72, "第四级分组");         // beyond the passes: waits for its parent
    Row(731, 73, "只有隐藏的", 1);
    Row(42, 1, "第四十二号");          // not a top-level row: the list cannot put it at the top
    Opened(-1, true, QStringLiteral("AnlyList"), QStringLiteral("2,4,42"));
    EXPECT_NE(Node(4), nullptr);
    EXPECT_EQ(Node(24), nullptr);
    EXPECT_EQ(Node(42), nullptr);
    EXPECT_EQ(Node(1), nullptr);
    ASSERT_NE(Node(73), nullptr);
    EXPECT_EQ(Node(73)->Tag.toInt(), 4);
    // The group shows an expander; opening it drops the placeholder and shows nothing.
    ASSERT_EQ(Node(73)->Children(), 1);
    EXPECT_TRUE(Node(73)->Child(0)->Text().isEmpty());
    Node(73)->SetExpanded(true);
    EXPECT_EQ(Node(73)->Children(), 0);

    // With hidden rows listed the hidden report comes back.
    window->close();
    mdlReg::SaveRegSetting(QStringLiteral("ShowHideRpt"), 1);
    Opened(-1, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    EXPECT_NE(Node(24), nullptr);
    EXPECT_EQ(Node(24)->Key(), "24K");
}

// A row whose ID another row already has (a catalogue edited by hand) is
// shown once, where it came first; the rest of the tree is built.
TEST_P(ReportCatalogueTest, AnIdTakenTwiceIsShownOnce) {
    Row(75, 2, "先到的");
    Row(75, 3, "后到的");
    Opened(-1);
    ASSERT_NE(Node(75), nullptr);
    EXPECT_TRUE(Node(75)->Parent() == Node(2) || Node(75)->Parent() == Node(3));
    const QString expected = Node(75)->Parent() == Node(2) ? QStringLiteral("先到的") : QStringLiteral("后到的");
    EXPECT_EQ(Node(75)->Text(), expected);
    EXPECT_NE(Node(21), nullptr);
}

TEST_P(ReportCatalogueTest, ReminderModeListsRemindersAndKeepsItsOwnPlacement) {
    window = std::make_unique<frmReport>();
    window->Init(91, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), true);
    window->SetRemindFlag();
    window->SetCaption(QStringLiteral("提醒显示"));
    AllowReports(QStringLiteral("|91|"));
    Ui::PromptScript prompts = StrictPrompts();
    // No birthday ahead: only the titles below their limit and the projector
    // of 文三路小学 due for its service are marked, counted as the window opens.
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Update Member Set Birthday=Null")));
    window->Form_Load();
    EXPECT_EQ(window->windowTitle(), "提醒显示");
    EXPECT_FALSE(window->chkShowRemind->isHidden());
    EXPECT_EQ(Captions(), QStringList({"提醒", "库存低于下限[*]", "会员生日提醒", "售后服务到期[*]", "售后巡检到期"}));
    // A report below a group runs at once.
    EXPECT_EQ(window->treeGroup->SelectedItem(), Node(91));
    ASSERT_TRUE(window->mRsRpt);
    EXPECT_GT(window->grdPage->Rows(), window->grdPage->FixedRows());
    window->move(40, 50);
    window->close();
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From RegPostion Where Name='frmReport1'")).toInt(), 1);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From RegPostion Where Name='frmReport0'")).toInt(), 0);
    // The other modes show the whole catalogue and keep their own placement.
    frmReport& w = Opened(-1);
    EXPECT_TRUE(w.chkShowRemind->isHidden());
    EXPECT_GT(Captions().size(), 6);
    w.close();
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From RegPostion Where Name='frmReport0'")).toInt(), 1);
}

TEST_P(ReportCatalogueTest, AClickSetsUpTheReportClickedOnly) {
    frmReport& w = Opened(21);
    EXPECT_EQ(w.treeGroup->SelectedItem(), Node(21));
    // The report shown already: neither loaded again nor run.
    w.mShowXJ = 7;
    Ui::PromptScript prompts = StrictPrompts();
    w.treeGroup_NodeClick(Node(21));
    EXPECT_EQ(w.mShowXJ, 7);
    // A group with reports sets up nothing.
    w.treeGroup_NodeClick(Node(2));
    EXPECT_EQ(w.mAnlyType, 21);
    w.treeGroup_NodeClick(Node(11));
    EXPECT_EQ(w.mAnlyType, 11);
    EXPECT_EQ(w.mAnlyName, "进货明细表");
    w.treeGroup_NodeClick(Node(21));
    EXPECT_EQ(w.mShowXJ, 1);
    // Navigation mode runs nothing on a click (an unexpected prompt fails).
}

TEST_P(ReportCatalogueTest, TheTemplateChosenForAReportComesBackUnderItsId) {
    Row(12, 1, "第十二号");
    for (int i : {1, 2})
        ExecSys(QStringLiteral("Insert Into AnlyDftRptFile (ID, ObjID, FileName, OrderNo) Values (%1, 12, '样式%1', %1)").arg(10 + i));
    frmReport& w = Opened(12);
    ASSERT_EQ(w.cmbFile->count(), 2);
    w.cmbFile->setCurrentIndex(1);
    w.treeGroup_NodeClick(Node(21));
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("frmReportcmbFile12"), -1).toInt(), 1);
    EXPECT_EQ(w.cmbFile->currentText(), "销售明细表");
    w.treeGroup_NodeClick(Node(12));
    EXPECT_EQ(w.cmbFile->currentIndex(), 1);
    EXPECT_EQ(w.mRptFileName, "样式12");
}

OSTREL_ON_EVERY_ENGINE(ReportCatalogueTest);

}  // namespace
