// The entry dialog's approval panel: the flow of the record, its steps and
// history, where the record stands, the submission by its author and the
// decision of an approver; and the user-list and execution cells of the
// child grid, with the appending of picked names.
#include "records/dlgInputEx.h"

#include "approval/mdlDocAuthAction.h"
#include "approval/mdlDocFlow.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "dialogs/ComboFill.h"
#include "forms/Controls.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItems.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "pickers/ListPicker.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/Pickers.h"
#include "records/RecordOpen.h"
#include "records/dlgExec.h"
#include "users/AuthNames.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>

namespace {

constexpr const char* kAuthWindow = "dlgInputEx";
// Layout numbers handed to InitGrid: the first gives grdAuth its history columns, the second gives
// grdAuthStep the columns of the flow's steps.
constexpr int kHistoryGridType = 95, kStepGridType = 8165;
// The button drawn at the right edge of a user-list cell: a press within
// this many twips of the edge opens the picker.
constexpr int kCellButtonTwips = 345;
// Besides an empty state, this is the only one in which LoadAuthInfo leaves the author's submit
// button enabled.
const QString kAuthOpen = mdlDoc::kStateOpen;

// The comparison is case-sensitive against lower-case names, so a caller lowers the column key
// first, as grdPage_BeforeMouseDown does. mstrCurField is kept in the same lower-case form.
bool isUserListKey(const QString& key) {
    return key == QLatin1String("authmanlist") || key == QLatin1String("userlistsee") ||
           key == QLatin1String("userlistperm");
}

// The pressed picture is two pixels smaller each way and darker, so the button seems to sink while
// its picker or editor is open.
QPixmap cellButton(bool pressed) {
    QPixmap picture(pressed ? 23 : 25, pressed ? 19 : 21);
    picture.fill(QColor(pressed ? 0xc8 : 0xe8, pressed ? 0xc8 : 0xe8, pressed ? 0xc8 : 0xe8));
    QPainter p(&picture);
    p.setPen(pressed ? Qt::darkGray : Qt::gray);
    // QPainter draws the right and bottom edge of an outline one pixel outside the rectangle it is
    // given. Without the shrink by one those two edges would fall off the pixmap.
    p.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("…"));
    return picture;
}

// Only the grid's key is lowered here, so the wanted key must come in lower case already. The
// first matching column wins, and -1 means the grid has no such column.
int columnOfKey(const Flex::FlexGrid& grid, const QString& lowerKey) {
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColKey(c).toLower() == lowerKey) return c;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- the panel's controls

void dlgInputEx::BuildAuthPanel() {
    // Every label is a child of frameAuth, which therefore deletes it. Those kept in members are
    // renamed, hidden or enlarged later by LoadAuthInfo and ShowAuthFinished.
    const auto label = [this](const char* name, const QString& caption) {
        auto* l = new QLabel(caption, frameAuth);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto* lblFlow = label("lblFlow", QStringLiteral("流程选择"));
    cmbFlow = new QComboBox(frameAuth);
    cmbFlow->setObjectName(QStringLiteral("cmbFlow"));
    cmbFlow->setMinimumWidth(160);
    auto* lblFlowInfo = label("lblFlowInfo", QStringLiteral("流程信息"));
    grdAuthStep = new Flex::FlexGrid(frameAuth);
    grdAuthStep->setObjectName(QStringLiteral("grdAuthStep"));
    lblAuthed = label("lblAuthed", QStringLiteral("已审核步骤"));
    grdAuth = new Flex::FlexGrid(frameAuth);
    grdAuth->setObjectName(QStringLiteral("grdAuth"));
    for (Flex::FlexGrid* g : {grdAuthStep, grdAuth}) g->setMinimumHeight(90);
    lblStepNo = label("lblStepNo", QStringLiteral("流程步骤"));
    lblAuthStatus = label("lblAuthStatus", QStringLiteral("流程状态"));
    lblAuthResult = label("lblAuthResult", QStringLiteral("审核结果"));
    cmbAuthResult = new QComboBox(frameAuth);
    cmbAuthResult->setObjectName(QStringLiteral("cmbAuthResult"));
    // Editable, so the approver may type a result that is not in the list. SaveAuthInfo reads the
    // current text and not the index for this reason.
    cmbAuthResult->setEditable(true);
    lblAuthsug = label("lblAuthsug", QStringLiteral("审核意见"));
    cmbAuthNote = new QComboBox(frameAuth);
    cmbAuthNote->setObjectName(QStringLiteral("cmbAuthNote"));
    cmbAuthNote->setEditable(true);
    // Stays hidden and is not placed in the layout below. It carries the approvers of the current
    // step from LoadAuthInfo to SaveAuthInfo, which passes its text to CheckFlowRight; what the
    // user sees is lblAuthManList.
    txtAuthManList = new QLineEdit(frameAuth);
    txtAuthManList->setObjectName(QStringLiteral("txtAuthManList"));
    txtAuthManList->setReadOnly(true);
    txtAuthManList->hide();
    lblAuthManList = label("lblAuthManList", QStringLiteral("本阶段审核人"));
    lblAuthManListNext = label("lblAuthManListNext", QStringLiteral("下阶段审核人"));
    txtNextAuthManList = new QLineEdit(frameAuth);
    txtNextAuthManList->setObjectName(QStringLiteral("txtNextAuthManList"));
    cmdSelAuth = new QPushButton(QStringLiteral("..."), frameAuth);
    cmdSelAuth->setObjectName(QStringLiteral("cmdSelAuth"));
    cmdSelAuth->setFixedWidth(28);
    lblAuthing = label("lblAuthing", QStringLiteral("当前正在审核 如果不通过会自动返回上一个审核步骤"));

    // Six columns: the step grid and the history grid take three each, and the rows for result,
    // note and next approvers are divided over the same columns.
    auto* grid = new QGridLayout(frameAuth);
    grid->setContentsMargins(4, 4, 4, 4);
    auto* flowRow = new QHBoxLayout;
    flowRow->addWidget(lblFlow);
    flowRow->addWidget(cmbFlow);
    flowRow->addSpacing(12);
    flowRow->addWidget(lblStepNo);
    flowRow->addWidget(lblAuthStatus);
    flowRow->addStretch();
    grid->addLayout(flowRow, 0, 0, 1, 6);
    grid->addWidget(lblFlowInfo, 1, 0, 1, 3);
    grid->addWidget(lblAuthed, 1, 3, 1, 3);
    grid->addWidget(grdAuthStep, 2, 0, 1, 3);
    grid->addWidget(grdAuth, 2, 3, 1, 3);
    grid->addWidget(lblAuthResult, 3, 0);
    grid->addWidget(cmbAuthResult, 3, 1);
    grid->addWidget(lblAuthsug, 3, 2);
    grid->addWidget(cmbAuthNote, 3, 3, 1, 3);
    grid->addWidget(lblAuthManList, 4, 0, 1, 2);
    grid->addWidget(lblAuthManListNext, 4, 2);
    grid->addWidget(txtNextAuthManList, 4, 3, 1, 2);
    grid->addWidget(cmdSelAuth, 4, 5);
    grid->addWidget(lblAuthing, 5, 0, 1, 6);

    // Qt emits activated only for a choice by the user. LoadAuthInfo can therefore refill the box
    // and set its index without starting cmbFlow_Click, which would load the steps again and clear
    // the next approvers.
    connect(cmbFlow, &QComboBox::activated, this, [this] { cmbFlow_Click(); });
    connect(cmbAuthResult, &QComboBox::textActivated, this, [this] { cmbAuthResult_Click(); });
    connect(cmdSelAuth, &QPushButton::clicked, this, [this] { cmdSelAuth_Click(); });
    connect(grdAuth, &Flex::FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancel) { grdAuth_BeforeEdit(r, c, cancel); });
    connect(grdAuth, &Flex::FlexGrid::CellButtonClick, this, [this](int r, int c) { grdAuth_CellButtonClick(r, c); });
    // Button 2 opens a menu with a single entry at the mouse pointer. Closing the menu without a
    // choice returns null, which differs from the entry, so nothing runs.
    connect(grdAuth, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button != 2) return;
        QMenu menu(this);
        QAction* columns = menu.addAction(QStringLiteral("显示隐藏列"));
        if (menu.exec(QCursor::pos()) == columns) CmdBars_Execute(4);
    });
}

// ---------------------------------------------------------------- set-up

// The flows of the layout the record's author may start: named as a whole
// member of the starters (张三 is no 张三丰), or open to everyone.
void dlgInputEx::loadStartableFlows() {
    // mstrAuthAuthor must be set before this is called, because the starters are tested against
    // the author and not against the approver who has the dialog open. The box is emptied first,
    // so a failed query leaves no flow to choose. Each item carries the flow's ID as data, which
    // cmbFlow_Click and SaveAuthInfo read back.
    cmbFlow->clear();
    const RecordsetPtr flows = db().OpenRecordset(QStringLiteral("select * from v_OA_FlowList where DBID=") +
                                                  Sql::Num(mlngGridType) + QStringLiteral(" Order By StepS, ID"));
    if (!flows) {
        mdlFile::WriteErrLog(kAuthWindow, QStringLiteral("LoadAuthInfo"), {}, db().LastErrorText());
        return;
    }
    for (; !flows->IsEOF(); flows->MoveNext())
        if (AuthNames::Admits(flows->ValueOr(QStringLiteral("UserListPerm")).toString(), mstrAuthAuthor))
            cmbFlow->addItem(flows->ValueOr(QStringLiteral("Name")).toString(), flows->ValueOr(QStringLiteral("ID")).toInt());
}

// Switches approval off for a layout that has no flows at all, as nobody could submit its records.
// An approver's dialog, with mlngAuthFlag other than 0, is left as it is.
void dlgInputEx::DropApprovalWithoutFlows() {
    if (mLayout.NeedAuth != 1 || mlngAuthFlag != 0) return;
    bool ok = false;
    const int flows = db().Scalar(QStringLiteral("Select Count(*) From v_OA_FlowList Where DBID=") + Sql::Num(mlngGridType),
                                  0, &ok).toInt();
    // A failed count also yields 0, the default given above. Only ok tells the two apart, so a
    // database error does not lift the need for approval.
    if (ok && flows == 0) mLayout.NeedAuth = 0;
}

// The history grid needs its columns before LoadAuthInfo puts rows into it.
void dlgInputEx::InitAuthPanel() {
    mdlGridEx::InitGrid(grdAuth, kHistoryGridType, true, 0);
    LoadAuthInfo();
    cmbAuthResult->clear();
    Dialogs::FillComboFromFieldList(*cmbAuthResult, QStringLiteral("AuthResult"));
    // Starts with no result selected, so the approver has to choose one: SaveAuthInfo refuses an
    // empty result.
    cmbAuthResult->setCurrentIndex(-1);
}

// Works in a fixed order: record and author, then the flow, then the last step taken, then the
// grids, and last the controls for the stage found. The stages are finished, being approved
// (mlngAuthFlag 1), submitted by the author, and not yet submitted. Each later part uses members
// set by the earlier ones.
void dlgInputEx::LoadAuthInfo() {
    const bool approving = mlngAuthFlag == 1;
    try {
        if (!approving) cmdBatchSubmit->setText(QStringLiteral("提交"));
        QString state, approvers;
        // Operation 8 is an add that may come with another record's row. It takes the other
        // branch, so the new record gets ID 0 and the current user as author, and inherits neither
        // state nor history.
        if (mAdoRs && !mAdoRs->IsEOF() && mlngOperType != 8) {
            mlngID = int(Vb::Val(mAdoRs->ValueOr(QStringLiteral("ID")).toString()));
            mlngFlowID = int(Vb::Val(mAdoRs->ValueOr(QStringLiteral("FlowID")).toString()));
            state = mAdoRs->ValueOr(QStringLiteral("AuthStatus")).toString();
            approvers = mAdoRs->ValueOr(QStringLiteral("NextAuthMan")).toString();
            mstrAuthAuthor = mAdoRs->ValueOr(QStringLiteral("BillMan")).toString();
            lblAuthStatus->setText(state);
            txtAuthManList->setText(approvers);
        } else {
            lblAuthStatus->clear();
            mlngID = 0;
            mstrAuthAuthor = gUserName;
        }
        // The author must be known from here on: the default flow, the startable flows and the
        // approvers of the next step are all looked up by this name.
        if (mstrAuthAuthor.isEmpty()) mstrAuthAuthor = gUserName;
        // A flow already held is kept; only without one is the author's flow for this layout
        // looked up.
        if (mlngFlowID == 0) mlngFlowID = mdlDoc::GetUserFlowList(db(), mstrAuthAuthor, mlngGridType);
        const int lastStep = mdlDoc::GetFlowMaxStepNo(db(), mlngFlowID);
        if (approving) {
            cmdOK->setEnabled(false);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{lblAuthed, lblAuthManList, lblAuthResult, cmbAuthNote,
                                                              lblAuthsug, cmbAuthResult})
                w->hide();
            txtAuthManList->setText(approvers);
        }
        cmdBatchSubmit->setVisible(true);
        const mdlDoc::LastAuthStep last = mdlDoc::GetLastAuthStep(db(), mlngID, mlngGridType, mlngFlowID);
        int current = last.stepNo;
        // Kept as the step the approver was shown. SaveAuthInfo sends it back as expectedStep, so
        // it must stay the last step taken and not the one raised below.
        mlngAuthLastStep = last.stepNo;
        // The step history outranks the NextAuthMan read from the record. Once a step is recorded
        // its list counts even when it is empty; without a recorded step an empty list leaves the
        // record's value in place.
        if (last.recorded || !last.approvers.isEmpty()) approvers = last.approvers;
        // Cut back to the fixed rows first, so a record with ID 0, for which no history is
        // queried, does not show earlier rows.
        grdAuth->SetRows(grdAuth->FixedRows());
        if (mlngID > 0)
            if (const RecordsetPtr history = db().OpenRecordset(
                    QStringLiteral("select * from OA_AuthStep Where DBID=") + Sql::Num(mlngGridType) +
                    QStringLiteral(" And FlowID=") + Sql::Num(mlngFlowID) + QStringLiteral(" and ObjID=") +
                    Sql::Num(mlngID) + QStringLiteral(" order by ID")))
                mdlGridEx::LoadGridByRs(*grdAuth, *history, true, 0, false);
        loadStartableFlows();
        // findData gives -1 when the record's flow is not among those its author may start, and
        // the box then shows no choice.
        cmbFlow->setCurrentIndex(cmbFlow->findData(mlngFlowID));
        // Must come before the next approvers are filled in below, because for an author it clears
        // that field.
        LoadAuthStep(*grdAuthStep);
        // Locked for every stage; only the last block below, for an author whose record has no
        // step yet, unlocks it again.
        cmbFlow->setEnabled(false);
        // With a last step of 3, a record whose step 3 is recorded counts as finished even if its
        // state text says otherwise. The test lastStep > 0 keeps a flow without steps from passing
        // as finished, since 0 >= 0 would hold for a new record.
        if (state == mdlDoc::kStateFinished || (lastStep > 0 && current >= lastStep)) {
            ShowAuthFinished();
            return;
        }
        // From here current means the step being decided, one after the last taken. With step 1
        // recorded in a flow of three, current becomes 2 and the field below offers the approvers
        // of step 3; with step 2 recorded it becomes 3, the last, and the final approval is shown
        // instead.
        if (approving) {
            ++current;
            lblStepNo->setText(mdlDoc::GetFlowStepName(db(), mlngFlowID, current));
            txtAuthManList->setText(approvers);
            lblAuthManList->setText(QStringLiteral("本阶段审核人:") + approvers);
        } else if (current > 0) {
            lblStepNo->setText(last.stepName);
        }
        // For an unsubmitted record current is 0, so this fetches the approvers of step 1. The
        // field is hidden further down, yet its text still goes along with the submission as
        // action.chosen.
        if (current != lastStep) {
            txtNextAuthManList->setText(mdlDoc::GetFlowStepApprovers(db(), mlngFlowID, current + 1, mstrAuthAuthor));
        } else {
            txtNextAuthManList->hide();
            cmdSelAuth->hide();
            lblAuthManListNext->setText(QStringLiteral("终审"));
            if (approving) cmdBatchSubmit->setText(QStringLiteral("审核"));
            else cmdBatchSubmit->setVisible(true);
        }
        // Once submitted, the record carries another state and the author cannot submit it a
        // second time.
        if (!approving) cmdBatchSubmit->setEnabled(state.isEmpty() || state == kAuthOpen);
        if (current > 1) cmdOK->setEnabled(false);
        // A record that has entered the flow keeps its child rows: the toolbar is locked and the
        // method ends here. What follows prepares the author's first submission.
        if (current != 0) {
            tbrProp->setEnabled(false);
            return;
        }
        // Before the first submission the author may still edit, save, choose another flow and
        // change the child rows. The approver controls stay hidden, since the next approvers
        // follow from the flow.
        if (!approving) {
            for (QWidget* w : std::initializer_list<QWidget*>{txtNextAuthManList, cmdSelAuth, lblAuthManListNext}) w->hide();
            lblStepNo->setText(QStringLiteral("完善数据"));
            tbrProp->setEnabled(true);
            cmdOK->setText(QStringLiteral("保存"));
            cmbFlow->setEnabled(true);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kAuthWindow, QStringLiteral("LoadAuthInfo"), {}, e);
    }
}

// Turns the panel into a plain notice that approval is complete, with printing offered and
// submission hidden. LoadAuthInfo returns right after it, so nothing later enables these controls
// again.
void dlgInputEx::ShowAuthFinished() {
    lblStepNo->setText(QStringLiteral("审批状态提示："));
    lblAuthing->setText(QStringLiteral("已经审核通过,请点击取消或者关闭按钮退出审核界面"));
    for (QLabel* l : {lblAuthStatus, lblStepNo}) {
        QFont font = l->font();
        font.setPointSize(15);
        l->setFont(font);
        l->setMinimumHeight(Twips::ToPixels(500));
    }
    // Applies to the controls of the fields listed in mstrFieldStrict; the child rows are locked
    // separately through the toolbar.
    mCtrlItems->EnalbleByField(mstrFieldStrict, false);
    cmdPrint->setVisible(true);
    cmdBatchSubmit->setVisible(false);
    tbrProp->setEnabled(false);
    frameAuth->show();
    for (QWidget* w : std::initializer_list<QWidget*>{lblAuthResult, lblAuthManList, lblAuthManListNext, cmdSelAuth,
                                                      cmbAuthNote, lblAuthsug, cmbAuthResult, txtNextAuthManList})
        w->hide();
    // In this child layout the toolbar stays usable after approval except for its Sel and Delete
    // actions. The bar as a whole was disabled above and has to be enabled again before single
    // actions can be told apart.
    if (mLayout.GridTypeC == 6094) {
        tbrProp->setEnabled(true);
        for (QAction* a : tbrProp->actions())
            if (a->objectName() == QLatin1String("Sel") || a->objectName() == QLatin1String("Delete")) a->setEnabled(false);
    }
}

// Shows the steps of mlngFlowID in their order; the member must be set first. For an author the
// next approvers are cleared, as they belong to the flow shown before. An approver's list is kept.
void dlgInputEx::LoadAuthStep(Flex::FlexGrid& grid) {
    if (mlngAuthFlag != 1) txtNextAuthManList->clear();
    mdlGridEx::InitGrid(&grid, kStepGridType, true, 0);
    grid.SetRows(grid.FixedRows());
    if (const RecordsetPtr steps = db().OpenRecordset(QStringLiteral("Select * from OA_FlowStep Where ObjID=") +
                                                       Sql::Num(mlngFlowID) + QStringLiteral(" order by StepNo")))
        mdlGridEx::LoadGridByRs(grid, *steps, true, 0, false);
}

// ---------------------------------------------------------------- recording

bool dlgInputEx::IsParentAuthDone() {
    // Concerns two child tables only, and only when a parent record is at hand; anything else
    // passes at once. It reports a refusal itself, so the caller just stops.
    const QString table = mLayout.TableName.toUpper();
    if ((table != QLatin1String("HT_FKB") && table != QLatin1String("HT_SKB")) || mLayout.TableGroup.isEmpty() ||
        mlngObjID <= 0 || !mRsParent)
        return true;
    bool done = false;
    try {
        // A parent recordset without a row counts as unfinished too.
        done = !mRsParent->IsEOF() && mRsParent->Value(QStringLiteral("AuthStatus")).toString() == mdlDoc::kStateFinished;
    } catch (const std::exception&) {
        done = false;  // an unreadable parent counts as unfinished
    }
    if (!done)
        Ui::MsgBox(QStringLiteral("主表内容还未办理审结，【") + windowTitle() + QStringLiteral("】不能提交申请"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
    return done;
}

// Serves both the author's submission and the approver's decision. After the checks it fills one
// AuthAction, hangs it on the save as mAuthStep and lets SaveData store record and action
// together. The dialog closes only when both were kept.
void dlgInputEx::SaveAuthInfo() {
    const bool approving = mlngAuthFlag == 1;
    try {
        if (approving) {
            if (cmbAuthResult->currentText().isEmpty()) {
                Ui::MsgBox(QStringLiteral("请选择审核意见！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                cmbAuthResult->setFocus();
                return;
            }
            // The text tested is the approver list of the current step that LoadAuthInfo put into
            // the hidden field.
            if (!mdlDoc::CheckFlowRight(txtAuthManList->text())) return;
        } else {
            // Both tests run only for a layout that needs approval, and the parent is looked at
            // only when the first one passes.
            if (mLayout.NeedAuth == 1 && (!mdlDoc::CheckFlowAlreadyPassed(db(), mlngID, mlngGridType) || !IsParentAuthDone()))
                return;
            // An empty box has no current data; it is turned into 0 and caught by the test below,
            // so a submission cannot go out without a flow.
            const int flow = cmbFlow->currentIndex() < 0 ? 0 : cmbFlow->currentData().toInt();
            if (flow < 1) {
                Ui::MsgBox(QStringLiteral("还未选定流程!"), Ui::Buttons::Ok, Ui::Icon::None);
                return;
            }
            mlngFlowID = flow;
        }
        mdlDoc::AuthAction action;
        action.caption = mLayout.Caption;
        action.flowId = mlngFlowID;
        action.layout = mlngGridType;
        action.table = mLayout.TableName;
        // The author's submission carries an empty result and note, and -1 as the expected step.
        // Filled values mark a decision.
        action.action = approving ? cmbAuthResult->currentText() : QString();
        action.note = approving ? cmbAuthNote->currentText() : QString();
        action.chosen = txtNextAuthManList->text();
        // An approval applies to the step the approver saw: one taken meanwhile by another is not recorded twice.
        action.expectedStep = approving ? mlngAuthLastStep : -1;
        // The action is judged inside the record's own transaction, on the
        // record just stored: refused, neither is kept and the dialog stays
        // with the user's input.
        mAuthStep = [this, &action](QString* why) {
            // Read when the step runs and not when the action is built, because a new record gets
            // its ID only by being stored.
            action.recordId = mlngID;
            const mdlDoc::AuthOutcome outcome = mdlDoc::RecordAuthAction(db(), gUserName, action);
            if (outcome == mdlDoc::AuthOutcome::Recorded) return true;
            *why = mdlDoc::AuthOutcomeText(outcome, gUserName, action);
            mbAuthRefused = true;
            return false;
        };
        // Remembered so that a failed save puts the flag back: a dialog without edits must not
        // count as changed just because a submission was tried.
        const bool edited = mbChanged;
        mbChanged = true;  // stored with its action, also when no field was edited
        const bool stored = SaveData(false);
        mAuthStep = {};
        if (!stored) {
            mbChanged = edited;
            return;
        }
        RefreshGridRow(0);
        if (isVisible()) accept();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kAuthWindow, QStringLiteral("SaveAuthInfo"), {}, e);
    }
}

void dlgInputEx::ProcProp(int lOperType, bool viewOnly) {
    try {
        // On the record's own connection; a viewer (-3) shows the row without OK.
        mdlDoc::ObjectAddEdit(lOperType, viewOnly ? -3 : 0, grdPage, mLayout.GridTypeC, mLayout.TableSub, {}, nullptr,
                              mLayout.TableGroup, 0, mDbAdo, 0, 0, 0, 0);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kAuthWindow, QStringLiteral("ProcProp"), {}, e);
    }
}

// ---------------------------------------------------------------- the panel's events

void dlgInputEx::cmbFlow_Click() {
    // SaveAuthInfo takes the flow from the box again; the member is set here so that LoadAuthStep
    // lists the steps of the flow just chosen.
    mlngFlowID = cmbFlow->currentData().toInt();
    LoadAuthStep(*grdAuthStep);
}

// The two standard results bring their usual note and replace what was typed. Any other result
// leaves the note alone.
void dlgInputEx::cmbAuthResult_Click() {
    const QString result = cmbAuthResult->currentText();
    if (result == mdlDoc::kAuthPass) cmbAuthNote->setCurrentText(QStringLiteral("同意"));
    else if (result == mdlDoc::kAuthRefuse) cmbAuthNote->setCurrentText(QStringLiteral("不同意"));
}

// Mode 2 sends picked names to the next approvers, see AddToAuthManList. It holds only while
// ShowUserPicker runs; at 0 that method ignores names.
void dlgInputEx::cmdSelAuth_Click() {
    mlngSelUserMode = 2;
    mdlDoc::ShowUserPicker(this, 1);
    mlngSelUserMode = 0;
}

// A combo list of "..." makes the grid show a button in the cell instead of a text editor.
// Pressing it raises CellButtonClick.
void dlgInputEx::grdAuth_BeforeEdit(int, int col, bool&) {
    const QString key = grdAuth->ColKey(col).toLower();
    if (key == QLatin1String("authmanlist") || key == QLatin1String("uselist") || key == QLatin1String("uselistperm"))
        grdAuth->SetColComboList(col, QStringLiteral("..."));
}

// Field, grid and mode must be set before the picker is shown, since AddToAuthManList finds its
// target cell through them. Without a picker the method leaves before touching any of them.
void dlgInputEx::grdAuth_CellButtonClick(int, int col) {
    if (grdAuth->ColKey(col) != QLatin1String("AuthManList")) return;
    std::unique_ptr<mdlDoc::ListPicker> picker = mdlDoc::NewListPicker();
    if (!picker) return;
    // The chosen employees are appended to the pressed cell.
    mstrCurField = QStringLiteral("authmanlist");
    mUserListGrid = grdAuth;
    mlngSelUserMode = 1;
    picker->Init(mdlDoc::PickerEntry::Employees, this);
    picker->SetShowProp(false);
    picker->SetMulInsert(1);
    picker->ShowModal(this);
    mlngSelUserMode = 0;
}

// ---------------------------------------------------------------- user lists of the child grid

void dlgInputEx::grdPage_BeforeMouseDown(Flex::FlexGrid& grid, int button, int, int x, int) {
    // Looks at presses of button 1 on data rows, in user-list columns and the execution column.
    // The press first draws the button, and opens something only if it fell on the button's place.
    if (button != 1) return;
    const int row = grid.MouseRow(), col = grid.MouseCol();
    if (row < grid.FixedRows() || col < 0) return;
    const QString key = grid.ColKey(col).toLower();
    if (!isUserListKey(key) && key != QLatin1String("execcont")) return;
    try {
        mstrCurField = key;
        const QVariant right = int(Qt::AlignRight | Qt::AlignVCenter);
        grid.SetCell(Flex::CellProp::Picture, row, col, cellButton(false));
        grid.SetCell(Flex::CellProp::PictureAlignment, row, col, right);
        // Needed before the picker opens: AddToAuthManList writes to the grid's current row, which
        // at this moment, before the press is handled, may still be another one.
        grid.SetRow(row);
        // With a column starting at 1000 and 2000 wide, the right edge is at 3000. A press at x
        // 2700 is 300 away and opens the picker; one at 2600 is 400 away, over the 345, and only
        // leaves the button showing.
        if (grid.ColPos(col) + grid.ColWidth(col) - x > kCellButtonTwips) return;  // shown; the next press opens it
        grid.SetCell(Flex::CellProp::Picture, row, col, cellButton(true));
        if (isUserListKey(key)) {
            mUserListGrid = &grid;
            mlngSelUserMode = 1;
            mdlDoc::ShowUserPicker(this, 1);
            mlngSelUserMode = 0;
        } else {
            mdlDoc::EditExecCont(grid, row, col);
        }
        // The empty value takes the button picture off again once the picker or the execution
        // editor has returned.
        grid.SetCell(Flex::CellProp::Picture, row, col, QVariant());
    } catch (const std::exception& e) {
        // A picker that fails must not leave mode 1 behind, or names picked later would go into
        // this grid.
        mlngSelUserMode = 0;
        mdlFile::WriteErrLog(kAuthWindow, QStringLiteral("grdPage_BeforeMouseDown"), key, e);
    }
}

// Receives picked names and merges them into the list already there. Mode 1 means a grid cell,
// mode 2 the next approvers; with any other mode nothing is changed.
void dlgInputEx::AddToAuthManList(int lMode, const QString& sName) {
    const auto merged = [&sName](const QString& list) { return mdlDoc::MergeAuthManList(list, sName); };
    if (lMode == 1) {
        if (!mUserListGrid || !isUserListKey(mstrCurField)) return;
        // The cell is found anew from the remembered key and the grid's current row. A missing
        // column or a header row drops the name without a message.
        const int col = columnOfKey(*mUserListGrid, mstrCurField), row = mUserListGrid->Row();
        if (col < 0 || row < mUserListGrid->FixedRows()) return;
        mUserListGrid->SetTextMatrix(row, col, merged(mUserListGrid->TextMatrix(row, col)));
    } else if (lMode == 2) {
        txtNextAuthManList->setText(merged(txtNextAuthManList->text()));
    }
}
