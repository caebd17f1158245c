// The entry dialog's approval panel on the demo shop's supplier flow: a new
// supplier not yet submitted, submitted, approved step by step and finished;
// an approver of a longer flow in its middle; the refusals of the panel; and
// the user lists of the child grid with their cell buttons.
#include "RecordsFixture.h"

#include "FakeListPicker.h"
#include "approval/mdlDocAuthAction.h"
#include "forms/ControlItem.h"
#include "records/dlgInputEx.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace auth_panel_test {

// Serves as the layout that Init opens and as the DBID of the flows and steps in the approval
// tables; the SQL below writes it out as 1101.
constexpr int kSuppliers = 1101;

// Opens suppliers in mode 2 as new, 3 as existing and 5 for approval. The user picker is replaced
// by a fake that notes its calls in log, so no real window waits for a choice.
class dlgInputExAuthTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        if (HasFatalFailure()) return;
        gSysVer = 7;
        // The factory is shared by the whole program and this one captures the fixture, so
        // TearDown must put the previous one back before the fixture is gone.
        previous = mdlDoc::SetListPickerFactory([this] { return std::make_unique<FakeListPicker>(log); });
    }
    void TearDown() override {
        mdlDoc::SetListPickerFactory(previous);
        RecordsTest::TearDown();
    }
    // A new supplier is opened with id -1, which matches no row: the recordset then brings the
    // columns but no record.
    std::unique_ptr<dlgInputEx> Open(int mode, int id) {
        auto w = std::make_unique<dlgInputEx>();
        w->Init(mode, kSuppliers, mode == 2 ? 1 : 0, nullptr,
                ado->OpenRecordset("Select * From Pub_Vender Where ID=" + QString::number(id)),
                {}, nullptr, {}, 0);
        EXPECT_TRUE(w->Form_Load());
        w->show();
        return w;
    }
    QString Supplier(int id, const QString& column) {
        return Value("Select " + column + " From Pub_Vender Where ID=" + QString::number(id)).toString();
    }
    // Tells whether the widget is hidden within its window, whether or not the window itself is on
    // screen.
    static bool Shown(QWidget* w) { return w->isVisibleTo(w->window()); }

    PickerLog log;
    mdlDoc::ListPickerFactory previous;
};

TEST_P(dlgInputExAuthTest, ASupplierGoesFromNotSubmittedThroughBothStepsToFinished) {
    auto prompts = StrictPrompts();
    int id = 0;
    {
        auto w = Open(2, -1);
        EXPECT_TRUE(w->frameAuth->isVisible());
        EXPECT_EQ(w->lblStepNo->text(), "完善数据");
        EXPECT_EQ(w->cmdOK->text(), "保存");
        EXPECT_TRUE(w->cmbFlow->isEnabled());
        EXPECT_EQ(w->cmbFlow->currentText(), "新供应商审批");
        EXPECT_EQ(w->grdAuthStep->Rows() - w->grdAuthStep->FixedRows(), 2);
        EXPECT_EQ(w->grdAuth->Rows(), w->grdAuth->FixedRows());
        EXPECT_TRUE(w->cmdBatchSubmit->isVisible() && w->cmdBatchSubmit->isEnabled());
        EXPECT_FALSE(Shown(w->txtNextAuthManList));
        EXPECT_FALSE(Shown(w->cmbAuthResult));
        w->Field("Name")->SetText("杭州新华文轩");
        w->tbrTop_ButtonClick("BatchSubmit");
        // A submission that succeeds stores the record and closes the dialog with mRet 1. The new
        // id is read from the dialog here, before the block ends and destroys it.
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->mRet, 1);
        id = w->mlngID;
    }
    ASSERT_GT(id, 0);
    EXPECT_EQ(Supplier(id, "AuthStatus"), "等待办理");
    EXPECT_EQ(Supplier(id, "BillMan"), "张三");
    {
        // The author sees the run under way and cannot submit again.
        auto w = Open(3, id);
        EXPECT_FALSE(w->cmdBatchSubmit->isEnabled());
        EXPECT_EQ(w->lblAuthStatus->text(), "等待办理");
    }
    {
        auto w = Open(5, id);
        EXPECT_EQ(w->mlngAuthFlag, 1);
        EXPECT_EQ(w->lblStepNo->text(), "采购主管审核");
        EXPECT_EQ(w->lblAuthManList->text(), "本阶段审核人:张三,Admin,");
        // The box is filled in advance with the approvers of the following step, here those of
        // 店长审批.
        EXPECT_EQ(w->txtNextAuthManList->text(), "林晓月,Admin");
        EXPECT_EQ(w->cmdBatchSubmit->text(), "提交");
        EXPECT_FALSE(w->cmdOK->isEnabled());
        w->cmbAuthResult->setCurrentText("通过");
        w->cmbAuthResult_Click();
        EXPECT_EQ(w->cmbAuthNote->currentText(), "同意");
        w->tbrTop_ButtonClick("BatchSubmit");
        EXPECT_FALSE(w->isVisible());
    }
    // The second step belongs to 林晓月 and Admin, so 张三 cannot go on; the dialog acts for whoever
    // gUserName names.
    gUserName = "Admin";
    {
        auto w = Open(5, id);
        EXPECT_EQ(w->lblStepNo->text(), "店长审批");
        // Nobody follows the last step, so the box for the next approvers is hidden and the button
        // reads 审核 instead of 提交.
        EXPECT_EQ(w->lblAuthManListNext->text(), "终审");
        EXPECT_FALSE(Shown(w->txtNextAuthManList));
        EXPECT_EQ(w->cmdBatchSubmit->text(), "审核");
        w->cmbAuthResult->setCurrentText("通过");
        w->tbrTop_ButtonClick("BatchSubmit");
    }
    EXPECT_EQ(Supplier(id, "AuthStatus"), "办理审结");
    auto w = Open(3, id);
    EXPECT_EQ(w->lblStepNo->text(), "审批状态提示：");
    EXPECT_EQ(w->lblAuthStatus->text(), "办理审结");
    EXPECT_FALSE(w->cmdBatchSubmit->isVisible());
    EXPECT_TRUE(w->cmdPrint->isVisible());
    // One row for the submission and one for each of the two approvals.
    EXPECT_EQ(w->grdAuth->Rows() - w->grdAuth->FixedRows(), 3);
    EXPECT_TRUE(Screenshot(*w, "supplier-approval-finished"));
}

TEST_P(dlgInputExAuthTest, AnApproverInTheMiddleOfALongFlowSeesTheNextStep) {
    Exec("Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS) Values (9, 'L4', '四级审批', 1101, "
         "'Pub_Vender', '张三', 0)");
    // QString::arg replaces every occurrence of the lowest marker left, so s fills both places of
    // %2: s = 3 gives ID 93, 第3步 and the list 张三,审3.
    for (int s = 1; s <= 4; ++s)
        Exec(QString("Insert Into OA_FlowStep (ID, ObjID, StepNo, Name, AuthManList) Values (%1, 9, %2, '第%2步', '张三,审%2')")
                 .arg(90 + s)
                 .arg(s));
    Exec("Update Pub_Vender Set FlowID=9, AuthStatus='等待办理', BillMan='张三', NextAuthMan='张三,审3' Where ID=3");
    // Writes the history row that an approval of the given step would leave, naming the approvers
    // of the step after it: act(2) hands over to 张三,审3.
    const auto act = [this](int step) {
        Exec(QString("Insert Into OA_AuthStep (DBID, FlowID, ObjID, StepNo, StepName, AuthMan, AuthResult, NextAuthMan) "
                     "Values (1101, 9, 3, %1, '第%1步', '张三', '通过', '张三,审%2')")
                 .arg(step)
                 .arg(step + 1));
    };
    // Step 0 is the submission. With 0, 1 and 2 on record, step 3 of 4 is the one to be judged,
    // neither the first nor the last.
    act(0), act(1), act(2);
    {
        auto w = Open(5, 3);
        EXPECT_EQ(w->lblStepNo->text(), "第3步");
        EXPECT_EQ(w->txtNextAuthManList->text(), "张三,审4");
        EXPECT_EQ(w->cmdBatchSubmit->text(), "提交");
        EXPECT_EQ(w->cmbFlow->currentText(), "四级审批");
        // Once a run has begun its flow is fixed; only the new supplier above could choose one.
        EXPECT_FALSE(w->cmbFlow->isEnabled());
    }
    // With step 3 recorded too, the panel must move on to the last step and change its captions
    // accordingly.
    act(3);
    auto w = Open(5, 3);
    EXPECT_EQ(w->lblStepNo->text(), "第4步");
    EXPECT_EQ(w->lblAuthManListNext->text(), "终审");
    EXPECT_EQ(w->cmdBatchSubmit->text(), "审核");
}

TEST_P(dlgInputExAuthTest, ThePanelRefusesWhatItCannotRecord) {
    Exec("Update Pub_Vender Set FlowID=3, AuthStatus='等待办理', BillMan='张三' Where ID=4");
    Ui::PromptScript prompts;
    // One answer for each refusal, in the order in which the two blocks below provoke them.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    {
        auto w = Open(5, 4);
        w->cmbAuthResult->setCurrentText({});
        w->tbrTop_ButtonClick("BatchSubmit");
        EXPECT_TRUE(w->isVisible());
    }
    {
        auto w = Open(2, -1);
        w->Field("Name")->SetText("未选流程的供应商");
        // Index -1 clears the flow that the dialog had chosen by itself.
        w->cmbFlow->setCurrentIndex(-1);
        w->tbrTop_ButtonClick("BatchSubmit");
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"请选择审核意见！", "还未选定流程!"}));
    // The missing flow has to be noticed before the record is stored, or a supplier without a run
    // would be left behind.
    EXPECT_EQ(Value("Select Count(*) From Pub_Vender Where Name='未选流程的供应商'").toInt(), 0);

    auto w = Open(5, 4);
    struct Case {
        // The note follows the result for 通过 and 未通过, even replacing the opposite phrase, while 再议
        // leaves what the approver typed.
        QString result, noteBefore, noteAfter;
    } cases[] = {{"通过", "", "同意"}, {"未通过", "同意", "不同意"}, {"再议", "请补资料", "请补资料"}};
    for (const Case& c : cases) {
        w->cmbAuthNote->setCurrentText(c.noteBefore);
        w->cmbAuthResult->setCurrentText(c.result);
        w->cmbAuthResult_Click();
        EXPECT_EQ(w->cmbAuthNote->currentText(), c.noteAfter) << c.result.toStdString();
    }
}

TEST_P(dlgInputExAuthTest, ARefusedSubmissionStoresNothingAndKeepsTheInput) {
    auto w = Open(2, -1);
    w->Field("Name")->SetText("未获准的供应商");
    // Meanwhile the flow is closed to 张三: the submission is judged with the record's save.
    Exec("Update OA_FlowList Set UserListPerm='王小丽' Where ID=3");
    // The function passed in turns whatever the script complains about into a test failure with
    // its reason.
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonClick("BatchSubmit");
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"张三无发起该流程权限,请联系管理员开通此审批流程权限！"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Screenshot(*w, "supplier-submission-refused"));
    // Not the 1 of a stored submission, so a caller can tell that nothing was saved.
    EXPECT_EQ(w->mRet, 2);
    EXPECT_EQ(w->Field("Name")->Text(), "未获准的供应商");
    EXPECT_EQ(Value("Select Count(*) From Pub_Vender Where Name='未获准的供应商'").toInt(), 0);
    // Neither the supplier nor a step may remain: record and submission are stored together or not
    // at all.
    EXPECT_EQ(Value("Select Count(*) From OA_AuthStep Where DBID=1101").toInt(), 0);
}

TEST_P(dlgInputExAuthTest, AnOvertakenApprovalKeepsTheApproversEditsUnstored) {
    // Submits record 4 to flow 3; the copy below becomes an approval by setting its action to 通过.
    mdlDoc::AuthAction submit{"供应商资料", 3, kSuppliers, "Pub_Vender", 4, "", "", "", -1};
    ASSERT_EQ(mdlDoc::RecordAuthAction(*gDbAdo, "张三", submit), mdlDoc::AuthOutcome::Recorded);
    const QString name = Supplier(4, "Name");
    // The dialog must be opened before Admin's approval, so that it still holds the step that is
    // then passed without it.
    auto w = Open(5, 4);
    w->Field("Name")->SetText("改过的名称");
    w->cmbAuthResult->setCurrentText("通过");
    // Admin passes the same step on another workstation first.
    const std::unique_ptr<DbLink> other = shop.Connect();
    mdlDoc::AuthAction pass = submit;
    pass.action = "通过";
    ASSERT_EQ(mdlDoc::RecordAuthAction(*other, "Admin", pass), mdlDoc::AuthOutcome::Recorded);
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    w->tbrTop_ButtonClick("BatchSubmit");
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].contains("本次审批没有保存"));
    EXPECT_TRUE(w->isVisible());
    // The changed name belongs to the approval that failed, so it must not reach the table by
    // itself.
    EXPECT_EQ(Supplier(4, "Name"), name);
    // The submission and Admin's approval; a third row would mean the same step had been passed
    // twice.
    EXPECT_EQ(Value("Select Count(*) From OA_AuthStep Where DBID=1101 And ObjID=4").toInt(), 2);
}

// 张三丰 contains 张三, so a plain substring search would wrongly offer flow 8. In flow 9 the name is a
// whole member, though not the first.
TEST_P(dlgInputExAuthTest, TheFlowListOffersOnlyFlowsTheAuthorIsAWholeMemberOf) {
    Exec("Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS) Values (8, 'SF', '张三丰的流程', 1101, "
         "'Pub_Vender', '张三丰,李四', 0)");
    Exec("Insert Into OA_FlowList (ID, Code, Name, DBID, TblName, UserListPerm, StepS) Values (9, 'ZS', '张三的流程', 1101, "
         "'Pub_Vender', '李四,张三', 5)");
    auto w = Open(2, -1);
    QStringList offered;
    for (int i = 0; i < w->cmbFlow->count(); ++i) offered << w->cmbFlow->itemText(i);
    EXPECT_EQ(offered, QStringList({"新供应商审批", "张三的流程"}));
}

TEST_P(dlgInputExAuthTest, ASaveWhoseApprovalListRowFailsStoresNothing) {
    // Without this table the row for the approval list cannot be written, which has to undo the
    // supplier's own insert as well.
    Exec("Drop Table HT_Auth");
    auto w = Open(2, -1);
    w->Field("Name")->SetText("没有审批列表的供应商");
    Ui::PromptScript prompts([](const QString& why) { ADD_FAILURE() << why.toStdString(); });
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w->SaveData(true));
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("保存失败：审批列表无法写入：")) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(Value("Select Count(*) From Pub_Vender Where Name='没有审批列表的供应商'").toInt(), 0);
}

TEST_P(dlgInputExAuthTest, PickedNamesJoinAListOnlyWhenNoMemberIsThatName) {
    auto w = Open(2, -1);
    struct Case {
        QString before, name, after;
    } cases[] = {{"", "张三", "张三"}, {"张三", "李四", "张三,李四"}, {"张三,李四", "张三", "张三,李四"},
                 {"张三丰", "张三", "张三丰,张三"}};
    for (const Case& c : cases) {
        w->txtNextAuthManList->setText(c.before);
        // Mode 2 addresses the box of the next approvers. Names are compared member by member, so
        // 张三 still joins a list that holds 张三丰.
        w->AddToAuthManList(2, c.name);
        EXPECT_EQ(w->txtNextAuthManList->text(), c.after) << c.before.toStdString() << "+" << c.name.toStdString();
    }
    w->txtNextAuthManList->setText("张三");
    w->AddToAuthManList(1, "李四");  // no child cell chosen: the box is left alone
    w->AddToAuthManList(3, "李四");
    EXPECT_EQ(w->txtNextAuthManList->text(), "张三");
}

TEST_P(dlgInputExAuthTest, AUserListCellOfTheChildGridShowsItsButtonFirstAndOpensThePickerFromIt) {
    // A customer's contacts are the dialog's own child grid, here with a user-list column.
    auto w = std::make_unique<dlgInputEx>();
    w->Init(3, 2101, 0, nullptr, ado->OpenRecordset("Select * From Pub_Customer Where ID=1"), {}, nullptr, "Pub_CusGroup", 0);
    ASSERT_TRUE(w->Form_Load());
    w->show();
    Flex::FlexGrid& grid = *w->grdPage;
    ASSERT_TRUE(grid.isVisible());
    // Replaces the contacts' columns, which puts AuthManList in column 3, the one pressed below.
    Fill(grid, {"ID", "Name", "AuthManList"}, {{"1", "店长审核", "张三"}});
    // At 96 dpi 1500 twips are 100 pixels, so a press 60 pixels from the right edge still falls
    // inside the cell.
    for (int c = 1; c < 4; ++c) grid.SetColWidth(c, 1500);
    QApplication::processEvents();
    // Measures from the right edge of the cell because the button sits there: 5 pixels hit it, 60
    // miss it.
    const auto press = [&](Qt::MouseButton button, int row, int col, int fromRightPixels) {
        const int left = Flex::TwipsToPixels(grid.ColPos(col)), top = Flex::TwipsToPixels(grid.RowPos(row));
        const QPoint at(left + Flex::TwipsToPixels(grid.ColWidth(col)) - fromRightPixels, top + 5);
        QTest::mousePress(grid.viewport(), button, {}, at);
        QTest::mouseRelease(grid.viewport(), button, {}, at);
    };
    log.chosen = {{"U1", "李四", 1}, {"U2", "张三", 2}};
    // Row 0 holds the captions, so even a press at the button's place opens no picker.
    press(Qt::LeftButton, 0, 3, 5);
    EXPECT_EQ(log.windows, 0);
    press(Qt::LeftButton, 1, 3, 60);  // away from the edge: the button only shows
    EXPECT_EQ(log.windows, 0);
    EXPECT_TRUE(grid.Cell(Flex::CellProp::Picture, 1, 3).isValid());
    // The key is kept in lower case, unlike the column's own AuthManList.
    EXPECT_EQ(w->mstrCurField, "authmanlist");
    press(Qt::LeftButton, 1, 3, 5);
    EXPECT_EQ(log.windows, 1);
    EXPECT_TRUE(log.calls.contains("SetMulInsert(1)"));
    EXPECT_EQ(w->mlngSelUserMode, 0);
    EXPECT_FALSE(grid.Cell(Flex::CellProp::Picture, 1, 3).isValid());
    // The picks come back one by one as the list hands them over.
    w->mlngSelUserMode = 1;
    // The mode went back to 0 when the picker closed, hence the assignment above. 李四 is appended,
    // while 张三 is already a member and is not added again.
    w->AddToAuthManList(1, "李四");
    w->AddToAuthManList(1, "张三");
    EXPECT_EQ(grid.TextMatrix(1, 3), "张三,李四");
}

TEST_P(dlgInputExAuthTest, WithoutAFlowForTheLayoutSuppliersNeedNoApproval) {
    auto prompts = StrictPrompts();
    // With no flow left for this layout the panel stays hidden and a plain save suffices, without
    // a prompt.
    Exec("Delete From OA_FlowList Where DBID=1101");
    auto w = Open(2, -1);
    EXPECT_FALSE(w->frameAuth->isVisible());
    EXPECT_FALSE(w->cmdBatchSubmit->isVisible());
    w->Field("Name")->SetText("无需审批的供应商");
    EXPECT_TRUE(w->SaveData(true));
    EXPECT_EQ(Value("Select Count(*) From Pub_Vender Where Name='无需审批的供应商'").toInt(), 1);
}

OSTREL_ON_EVERY_ENGINE(dlgInputExAuthTest);

}  // namespace auth_panel_test
