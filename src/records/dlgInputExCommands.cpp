// The entry dialog's commands: the bottom toolbar with its drop-downs, the
// child toolbar, the date picker over the child grid's date cells, the
// paste guard of the remark boxes, audit and execute, and printing.
#include "records/dlgInputEx.h"

#include "approval/mdlDocFollowUps.h"
#include "core/AppInfo.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "dialogs/dlgInput.h"
#include "equipment/EquipPrint.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "grid/GridStyleFile.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlIO.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/EntryCommands.h"
#include "records/Pickers.h"
#include "report/frmPreview.h"
#include "report/mdlRpt.h"
#include "report/mdlRptWord.h"
#include "shell/ImportOpeners.h"
#include "shell/WindowRequest.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr const char* kCommandsWindow = "dlgInputEx";
// ProcPrintPreview compares this with the text shown in lblAuthStatus, so it must equal the status
// wording exactly.
const QString kFlowFinished = QStringLiteral("办理审结");
// The handlers work with Windows key codes, and 22 is the character code of Ctrl+V. The two event
// filters below translate from Qt's keys.
constexpr int kKeyEscape = 27, kKeyEnter = 13, kKeyInsert = 45, kKeyApps = 93, kCtrlV = 22;

// Each button goes directly before the given action, so several calls with the same one keep their
// order from left to right. The key becomes the object name, which tbrTop_ButtonClick receives.
QAction* addButton(QToolBar* bar, QAction* before, const char* key, const QString& caption, const QString& tip = {}) {
    auto* a = new QAction(caption, bar);
    a->setObjectName(QString::fromLatin1(key));
    if (!tip.isEmpty()) a->setToolTip(tip);
    bar->insertAction(before, a);
    return a;
}

// The remark boxes' key, paste and mouse events, handed to the dialog's handlers.
class RemarkGuard : public QObject {
public:
    // The dialog is the QObject parent, so it deletes the guard and the plain pointer kept here
    // stays valid for the guard's life. The index says which remark box the events came from.
    RemarkGuard(dlgInputEx* dialog, int index) : QObject(dialog), dialog_(dialog), index_(index) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            int code = key->key() == Qt::Key_Insert ? kKeyInsert : key->key() == Qt::Key_Menu ? kKeyApps : key->key();
            dialog_->txtRemark_KeyDown(index_, code, key->modifiers() & Qt::ShiftModifier ? 1 : 0);
            // A paste is offered to the handler as character 22. The handler refuses it by setting
            // the value to 0, and the return below then swallows the key press before the box sees
            // it.
            int ascii = key->matches(QKeySequence::Paste) ? kCtrlV : 0;
            if (ascii) dialog_->txtRemark_KeyPress(index_, ascii);
            return code == 0 || (key->matches(QKeySequence::Paste) && ascii == 0);
        }
        if (event->type() == QEvent::ContextMenu) {
            // The 2 stands for the right mouse button. The handler records in the menu's "shown"
            // property whether it put up its own menu; if so, the event ends here and the box's
            // standard menu does not open on top.
            dialog_->txtRemark_MouseDown(index_, 2, 0, 0, 0);
            return dialog_->mnuEdit->property("shown").toBool();
        }
        return false;
    }

private:
    dlgInputEx* dialog_;
    int index_;
};

// The date picker's Esc, Enter and leaving, handed to the dialog's handlers.
class DatePickGuard : public QObject {
public:
    explicit DatePickGuard(dlgInputEx* dialog) : QObject(dialog), dialog_(dialog) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return and the keypad's Enter are treated alike. Other keys go on to the date
            // editor, so typing a date works as usual.
            if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
            dialog_->dtPick_KeyDown(key == Qt::Key_Escape ? kKeyEscape : kKeyEnter, 0);
            return true;
        }
        // Opening the drop-down calendar also takes the focus from the editor. Without this test
        // the picker would hide as soon as its calendar opened.
        if (event->type() == QEvent::FocusOut && !dialog_->dtPick->calendarWidget()->isVisible()) dialog_->dtPick_LostFocus();
        return false;
    }

private:
    dlgInputEx* dialog_;
};

}  // namespace

// ---------------------------------------------------------------- building

void dlgInputEx::BuildCommands() {
    // Needs the toolbar with cmdOK and cmdCancel already on it, since the new buttons are placed
    // relative to them. What the layout and the user's rights allow is settled later, in
    // InitCommandState.
    cmdPrint = addButton(tbrTop, cmdOK, "Print", QStringLiteral("打印"), QStringLiteral("打印预览单据"));
    auto* printMenu = new QMenu(this);
    for (const auto& [key, caption] :
         {std::pair{"PrintDirect", "直接打印"}, std::pair{"PrintSet", "报表设置"}, std::pair{"PrintWord", "打印Word"}}) {
        QAction* entry = printMenu->addAction(QString::fromUtf8(caption));
        entry->setObjectName(QString::fromLatin1(key));
        // The captured key is a QString copy, independent of the loop's variables;
        // tbrTop_ButtonMenuClick gets it when the entry is chosen.
        connect(entry, &QAction::triggered, this, [this, key = QString::fromLatin1(key)] { tbrTop_ButtonMenuClick(key); });
    }
    cmdPrint->setMenu(printMenu);
    cmdExcel = addButton(tbrTop, cmdOK, "Excel", QStringLiteral("导出"), QStringLiteral("导出到Excel"));
    cmdSet = addButton(tbrTop, cmdOK, "Set", QStringLiteral("设置"), QStringLiteral("报表设置"));
    // 设计 opens the layout designer; its drop-down moves and guards the layout.
    cmdDesign = addButton(tbrTop, cmdOK, "Design", QStringLiteral("设计"), QStringLiteral("设计输入表格形式"));
    auto* designMenu = new QMenu(this);
    // The mixed case of these keys does no harm, because tbrTop_ButtonMenuClick lowers them before
    // comparing.
    const std::pair<const char*, const char*> designEntries[] = {
        {"styleexp", "导出设计样式"},   {"styleimp", "导入设计样式"},   {"SetField", "设置校验字段"},
        {"setcryptfield", "设置保密字段"}, {"setfieldstrict", "设置严管字段"}};
    for (const auto& [key, caption] : designEntries) {
        QAction* entry = designMenu->addAction(QString::fromUtf8(caption));
        entry->setObjectName(QString::fromLatin1(key));
        connect(entry, &QAction::triggered, this, [this, key = QString::fromLatin1(key)] { tbrTop_ButtonMenuClick(key); });
    }
    cmdDesign->setMenu(designMenu);
    cmdAudit = addButton(tbrTop, cmdOK, "Audit", gAuditCaption.isEmpty() ? QStringLiteral("审核") : gAuditCaption);
    cmdExec = addButton(tbrTop, cmdOK, "Exec", QStringLiteral("执行"));
    cmdBatchSubmit = addButton(tbrTop, cmdCancel, "BatchSubmit", QStringLiteral("提交"));
    // One handler serves all the buttons and tells them apart by object name, so a new button
    // needs an entry in this list and a branch in tbrTop_ButtonClick.
    for (QAction* a : {cmdPrint, cmdExcel, cmdSet, cmdDesign, cmdAudit, cmdExec, cmdBatchSubmit})
        connect(a, &QAction::triggered, this, [this, a] { tbrTop_ButtonClick(a->objectName()); });
    // The tool button exists once the action is on the bar, hence after the inserts above. In this
    // mode a click on the button runs its own command and the arrow beside it opens the menu.
    for (QAction* a : {cmdPrint, cmdDesign})
        if (auto* button = qobject_cast<QToolButton*>(tbrTop->widgetForAction(a)))
            button->setPopupMode(QToolButton::MenuButtonPopup);
    // Hidden until their state is known. InitCommandState decides on audit and execute but does
    // not touch the submit button.
    for (QAction* a : {cmdAudit, cmdExec, cmdBatchSubmit}) a->setVisible(false);


    // The picker is a child of the dialog and not of a grid, so the one editor can be laid over a
    // cell of whichever grid is passed to ShowDatePicker.
    dtPick = new QDateEdit(this);
    dtPick->setObjectName(QStringLiteral("dtPick"));
    dtPick->setCalendarPopup(true);
    dtPick->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtPick->hide();
    dtPick->installEventFilter(new DatePickGuard(this));
    // Each change goes straight into the cell, so closing the picker needs no separate step to
    // take the date over.
    connect(dtPick, &QDateEdit::dateChanged, this, [this] { dtPick_Change(); });

    mnuEdit = new QMenu(this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* copy = mnuEdit->addAction(QStringLiteral("复制"));
    copy->setObjectName(QStringLiteral("mnuEditCopy"));
    connect(copy, &QAction::triggered, this, [this] { mnuEditCopy_Click(); });
}

void dlgInputEx::InitCommandState() {
    // isVisibleTo tells whether the label would show once the dialog does. isVisible would be
    // false for as long as the dialog itself is not yet on screen.
    const bool audits = lblFlag->isVisibleTo(this);
    // Without the audit right (operation 5) the state shows, the command does not.
    cmdAudit->setVisible(audits && !(mLayout.MsgID > 0 && mdlSystem::IsOperDenied(mLayout.MsgID, 5)));
    // The caption is more than a text: tbrTop_ButtonClick reads it to decide between setting and
    // taking back the mark. It has to follow mlngCheckFlag here and after each audit, and the
    // execute caption follows mlngFlagE in the same way.
    if (audits) cmdAudit->setText(mlngCheckFlag != 0 ? gUnAuditCaption : gAuditCaption);
    cmdExec->setVisible(mLayout.ShowExec == 1);
    cmdExec->setText(mlngFlagE != 0 ? QStringLiteral("反执行") : QStringLiteral("执行"));
    // Without a report file in the layout there is nothing to print, export or set up, and the
    // three buttons go together. The exception for layout 5101 has to come after the loop, which
    // would otherwise show its print button again.
    const bool printable = !mLayout.RptFileName.isEmpty();
    for (QAction* a : {cmdPrint, cmdExcel, cmdSet}) a->setVisible(printable);
    // A flow choice is no record to print.
    if (mlngGridType == 5101) cmdPrint->setVisible(false);
    GuardRemarkBoxes();
}

void dlgInputEx::GuardRemarkBoxes() {
    // Guards the first three remark boxes at most: with five boxes, numbers 0 to 2 are covered.
    // Every call installs a further filter on each box.
    for (int i = 0; i < std::min(3, mCtrlItems->RemarkCount()); ++i)
        if (QPlainTextEdit* box = mCtrlItems->txtRemark(i)) {
            box->installEventFilter(new RemarkGuard(this, i));
            // Lets the box's own menu open for users whom the guard lets through.
            box->setContextMenuPolicy(Qt::DefaultContextMenu);
        }
}

// ---------------------------------------------------------------- toolbars

void dlgInputEx::tbrTop_ButtonClick(const QString& key) {
    // Audit and Exec take their direction from the caption: 执行 asks for state 1 and 反执行 for 0.
    // Print goes on to the preview just when SaveData(false) reports success, so a failed save
    // prints nothing.
    if (key == QLatin1String("OK")) SaveData(true);
    else if (key == QLatin1String("BatchSubmit")) SaveAuthInfo();
    else if (key == QLatin1String("Cancel")) ProcCancel();
    else if (key == QLatin1String("Audit")) ProcAudit(cmdAudit->text() == gAuditCaption ? 1 : 0);
    else if (key == QLatin1String("Exec")) ProcExecute(cmdExec->text() == QStringLiteral("执行") ? 1 : 0);
    else if (key == QLatin1String("Design")) ProcDesign();
    else if (key == QLatin1String("Excel")) ProcPrintPreview(2, 0);
    else if (key == QLatin1String("Set")) ProcPrintPreview(1, 0);
    // The record is stored first, so that the print shows what is saved.
    else if ((key == QLatin1String("Print") || key == QLatin1String("PrintPreview")) && SaveData(false))
        ProcPrintPreview(0, 0);
}

// The layout designer on this layout; a confirmed design brings its print templates anew.
void dlgInputEx::ProcDesign() {
    // A true result from CheckOperPerm ends the command, here as in the other commands that call
    // it. A layout without a message id is not checked.
    if (GetMsgID() > 0 && mdlSystem::CheckOperPerm(GetMsgID(), 6)) return;
    mdlNav::WindowRequest r{QStringLiteral("dlgDBStyle"), GetMsgID()};
    r.modal = true;
    r.Call(QStringLiteral("InitEx"), {mlngGridType, mlngSoftID, QStringLiteral("DBTblDftRpt")});
    // The closed callback may run after this dialog has been deleted; the guarded pointer is then
    // null and the callback does nothing.
    QPointer<dlgInputEx> self(this);
    r.closed = [self](int result) {
        if (result == 1 && self) self->LoadRptFiles();
    };
    mdlNav::OpenWindow(r);
}

void dlgInputEx::tbrTop_ButtonMenuClick(const QString& key) {
    // The entries were created with mixed case, such as "PrintDirect" and "SetField", so the
    // comparisons use lower case. For ProcPrintPreview the first number is the kind of output and
    // the second asks for direct printing; for the layout styles 1 imports and -1 exports.
    const QString k = key.toLower();
    if (k == QLatin1String("printset")) ProcPrintPreview(1, 0);
    else if (k == QLatin1String("printdirect")) ProcPrintPreview(0, 1);
    else if (k == QLatin1String("printword")) ProcPrintPreview(3, 0);
    else if (k == QLatin1String("styleimp")) mdlGridEx::GridDispImpExp(1, mGridSrc, mlngGridType, 0, mlngGridType);
    else if (k == QLatin1String("styleexp")) mdlGridEx::GridDispImpExp(-1, mGridSrc, mlngGridType, 0, mlngGridType);
    else if (EntryCommands::FieldSetOf(k) != EntryCommands::FieldSet::None) ProcFieldSet(k);
}

bool dlgInputEx::FieldSetDenied() {
    // One of the two rights is enough. The message and the true result come when both 1073 and
    // 1249 are denied.
    if (!mdlSystem::IsOperDenied(1073, 1) && !mdlSystem::IsOperDenied(1249, 1)) return false;
    Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限！") +
                   QStringLiteral("\r\r") + QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

void dlgInputEx::ProcFieldSet(const QString& key) {
    using EntryCommands::FieldSet;
    if (FieldSetDenied()) return;
    const FieldSet set = EntryCommands::FieldSetOf(key);
    // member is a reference to one of the three lists, so the assignment after the dialog changes
    // the dialog's own copy and not a local one.
    QString& member = set == FieldSet::Checked ? mstrFieldList : set == FieldSet::Masked ? mstrFieldCrypt : mstrFieldStrict;
    dlgInput input(this);
    input.SetGridType(mlngGridType);
    input.Init(EntryCommands::InputModeOf(set), member, {});
    Ui::ExecModal(input);
    // Any result other than 1 leaves both the list in memory and the stored parameter as they
    // were.
    if (input.mRet != 1) return;
    member = input.TickedKeys();
    // The parameter code is formed from the kind of list, the table and the layout, so each layout
    // keeps its own three lists.
    mdlSystem::SetParmValue(EntryCommands::ParmCodeOf(set, mLayout.TableName, mlngGridType), member);
}

void dlgInputEx::tbrProp_ButtonClick(const QString& key) {
    mstrCurField.clear();
    // This test must stand before the plain "Add" branch, which would otherwise catch PropType 0
    // as well and put a goods line into a plain grid.
    if (key == QLatin1String("Add") && mLayout.PropType == 0) {
        AddChildRow();  // plain child records: an empty row to type into
    } else if (key == QLatin1String("Add")) {
        // The line starts blank apart from its edit flag. InsertMtl gives it an amount of 1 and
        // adds nothing if a row with an empty code is already there.
        clsMtl line;
        line.EditFlag = 1;
        InsertMtl(line, true);
    } else if (key == QLatin1String("AddNew")) {
        // ProcProp is called with 2 for a new child record and 3 for an existing one; the added
        // true for 查看 opens it for looking.
        ProcProp(2);
    } else if (key == QLatin1String("Edit")) {
        ProcProp(3);
    } else if (key == QLatin1String("Find")) {
        ProcProp(3, true);
    } else if (key == QLatin1String("Import")) {
        mdlIO::ImportIntoGrid(this, grdPage, mLayout.GridTypeC, mLayout.TableSub, mlngID, {}, mLayout.MsgID);
    } else if (key == QLatin1String("Sel")) {
        // Taking records into the child grid changes the record: it needs the right to change it.
        if (mLayout.MsgID > 0 && mdlSystem::CheckOperPerm(mLayout.MsgID, mdlDoc::PermissionOperation(mlngOperType))) return;
        ShowSelPicker();
    } else if (key == QLatin1String("Delete")) {
        DelProp();
    } else if (key == QLatin1String("Export") || key == QLatin1String("Excel")) {
        mdlIO::ProcExport(this, *grdPage, windowTitle());
    } else if (key == QLatin1String("Print")) {
        mdlRpt::PrintPreviewGrid(mLayout.GridTypeC, *grdPage, mLayout.MsgID, RecordTemplatePath(), 0, 0);
    }
}

void dlgInputEx::ShowSelPicker() {
    using EntryCommands::SelPicker;
    const ControlItem* oldDept = Field(QStringLiteral("OldDepartMent"));
    // The condition is built whatever the picker but used by ObjectsBySql alone. A layout without
    // an OldDepartMent field passes an empty text.
    const QString condition =
        EntryCommands::SelCondition(mlngGridType, mlngID, oldDept ? oldDept->Text() : QString());
    switch (EntryCommands::SelPickerOf(mlngGridType, mLayout.PropType)) {
    case SelPicker::Goods: mdlDoc::ShowGoodsLinePicker(this); break;
    case SelPicker::ObjectsBySql: mdlDoc::ShowObjPickerSql(this, 1, condition); break;
    case SelPicker::Objects: mdlDoc::ShowObjPicker(this, 1); break;
    case SelPicker::RelatedRecords: ShowRelPicker(); break;
    }
}

void dlgInputEx::CmdBars_Execute(int id) {
    // Both ids open the column settings: 3 for the child grid under its own grid type, 4 for
    // grdAuth under type 95.
    if (id == 3) dlgGridSet::Open(this, grdPage, mLayout.GridTypeC, 0, nullptr, true);
    else if (id == 4) dlgGridSet::Open(this, grdAuth, 95, 0, nullptr, true);
}

// The chosen file replaces the layout's report name in memory, so RecordTemplatePath gives the new
// template for the next print.
void dlgInputEx::cmbFile_Click() { mLayout.RptFileName = cmbFile->currentText(); }

// ---------------------------------------------------------------- the date picker

void dlgInputEx::ShowDatePicker(Flex::FlexGrid& grid, int row, int col, const std::optional<QDate>& start) {
    // These three name the cell that dtPick_Change writes to and Esc restores. They are set before
    // the date, so that the picker does not work with the cell of an earlier call.
    mDateGrid = &grid;
    mlngEditRow = row;
    mlngEditCol = col;
    const QString text = grid.TextMatrix(row, col);
    // Keeps the cell's text as it was, for Esc to put back even if it was empty or no date.
    dtPick->setProperty("Tag", text);
    // Without a given start the first ten characters are read, so "2024-03-05 10:20:00" opens on
    // 2024-03-05. An empty or unreadable text opens on today.
    QDate date = start.value_or(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")));
    if (!date.isValid()) date = QDate::currentDate();
    {
        // Setting the date would otherwise fire dateChanged, and dtPick_Change would write into
        // the cell merely because the picker was opened: an empty cell would get today's date. The
        // block ends here, so later changes by the user do come through.
        const QSignalBlocker quiet(dtPick);
        dtPick->setDate(date);
    }
    // Comes before the position is measured, since bringing the cell into view may move it. It
    // also has to come before the picker is shown, because the child grid refuses to scroll while
    // dtPick is visible.
    grid.ShowCell(row, col);
    // The grid measures in twips and the dialog in pixels. The position is translated into the
    // dialog's coordinates, where the picker lives, and a negative offset of a partly hidden cell
    // becomes 0.
    const QPoint at = grid.mapTo(this, QPoint(Twips::ToPixels(std::max(0, grid.ColPos(col))), Twips::ToPixels(std::max(0, grid.RowPos(row)))));
    // A narrow column still gets a picker 120 pixels wide, even if it then covers part of the next
    // cell.
    dtPick->setGeometry(at.x(), at.y(), std::max(120, Twips::ToPixels(grid.ColWidth(col))), dtPick->sizeHint().height());
    dtPick->show();
    dtPick->raise();
    // With the focus the picker receives Esc and Enter, and losing it later is what closes the
    // picker.
    dtPick->setFocus();
}

void dlgInputEx::dtPick_Change() {
    if (!mDateGrid || mlngEditRow < 0 || mlngEditCol < 0) return;
    mDateGrid->SetTextMatrix(mlngEditRow, mlngEditCol, dtPick->date().toString(QStringLiteral("yyyy-MM-dd")));
    // A date set in another grid goes into its cell but does not mark the record as changed here.
    if (mDateGrid == grdPage && mbFormReady) mbChanged = true;
}

void dlgInputEx::dtPick_KeyDown(int keyCode, int) {
    // Puts back the text kept by ShowDatePicker, undoing the dates that dtPick_Change has already
    // written while the user was choosing.
    if (keyCode == kKeyEscape) {
        if (mDateGrid && mlngEditRow >= 0 && mlngEditCol >= 0)
            mDateGrid->SetTextMatrix(mlngEditRow, mlngEditCol, dtPick->property("Tag").toString());
        dtPick->hide();
    } else if (keyCode == kKeyEnter) {
        // Any date the user changed to is already in the cell, so Enter just closes the picker.
        dtPick->hide();
    }
}

void dlgInputEx::dtPick_LostFocus() { dtPick->hide(); }

// ---------------------------------------------------------------- the remark boxes' guard

void dlgInputEx::txtRemark_KeyDown(int, int& keyCode, int shift) {
    // Users who hold operation 3 keep the box's normal behaviour. For the others Shift+Insert is
    // refused, being the second keyboard way to paste beside Ctrl+V; the code set to 0 tells
    // RemarkGuard to swallow the key.
    if (!mdlSystem::IsOperDenied(mLayout.MsgID, 3)) return;
    if (keyCode == kKeyInsert && (shift & 1)) keyCode = 0;
    else if (keyCode == kKeyApps) txtRemark_MouseDown(0, 2, 0, 0, 0);
}

void dlgInputEx::txtRemark_KeyPress(int, int& keyAscii) {
    if (keyAscii == kCtrlV && mdlSystem::IsOperDenied(mLayout.MsgID, 3)) keyAscii = 0;
}

void dlgInputEx::txtRemark_MouseDown(int index, int button, int, int, int) {
    // Cleared before the early return, since the menu object is kept between clicks. Otherwise
    // RemarkGuard would still read true from an earlier click and suppress the standard menu.
    mnuEdit->setProperty("shown", false);
    if (button != 2 || !mdlSystem::IsOperDenied(mLayout.MsgID, 3)) return;
    QPlainTextEdit* box = mCtrlItems->txtRemark(index);
    if (box) box->setFocus();
    mnuEdit->setProperty("shown", true);
    // popup returns at once and does not wait for a choice, so the property above is what tells
    // the caller that the menu is up.
    mnuEdit->popup(QCursor::pos());
}

void dlgInputEx::mnuEditCopy_Click() {
    Ui::MsgBox(QStringLiteral("您没有该操作的权限，请联系管理员授予相应修改的权限！"), Ui::Buttons::Ok, Ui::Icon::Warning);
}

// ---------------------------------------------------------------- audit and execute

bool dlgInputEx::SetRecordMark(bool audit, int state) {
    // Audit and execute share this path and differ in the columns written, the right asked for and
    // the wording. It returns true when the mark is stored, and the callers update labels and
    // captions only then.
    const EntryCommands::MarkColumns columns = audit ? EntryCommands::AuditColumns() : EntryCommands::ExecuteColumns();
    const int oper = audit ? 5 : 6;
    if (mLayout.MsgID > 0 && mdlSystem::CheckOperPerm(mLayout.MsgID, oper)) return false;
    const QString table = Sql::Name(mLayout.TableName);
    // Reading the flag column first tells two failures apart. If the query cannot be opened, the
    // table does not support the mark; if it opens without a row, the record has not been saved
    // yet.
    const RecordsetPtr rs = table.isEmpty() ? nullptr
                                            : db().OpenRecordset(QStringLiteral("Select ") + columns.flag +
                                                                 QStringLiteral(" From ") + table +
                                                                 QStringLiteral(" Where ID=") + Sql::Num(mlngID));
    // Gives false, so that a refusal can be shown and returned in one statement.
    const auto warn = [](const QString& text) {
        Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    };
    if (!rs) return warn(audit ? QStringLiteral("不支持审核操作！") : QStringLiteral("不支持执行操作！"));
    if (rs->IsEOF()) return warn(audit ? QStringLiteral("还未保存不能审核！") : QStringLiteral("还未保存不能执行！"));
    // Only setting the mark twice is refused, judged by the flag held in the dialog. Taking a mark
    // back, with state 0, passes this test.
    if (state == 1 && (audit ? mlngCheckFlag : mlngFlagE) == 1)
        return warn(audit ? QStringLiteral("已经审核不能再审核！") : QStringLiteral("已经执行不能再执行！"));
    const QString sql = EntryCommands::MarkStatement(mLayout.TableName, columns, mlngID, state, gUserName,
                                                     mdlPrint::FormatDateTimeYMDHMS(QDateTime::currentDateTime()));
    // The flag in memory changes after the statement has succeeded. On failure it keeps its value,
    // and so do the captions and labels that follow it.
    if (!db().ExecuteSql(sql, 600)) {
        mdlFile::WriteErrLog(kCommandsWindow, audit ? QStringLiteral("ProcAudit") : QStringLiteral("ProcExecute"), sql,
                             db().LastErrorText());
        return warn(QStringLiteral("无法完成此操作"));
    }
    (audit ? mlngCheckFlag : mlngFlagE) = state;
    return true;
}

void dlgInputEx::ProcAudit(int state) {
    if (!SetRecordMark(true, state)) return;
    lblFlag->setText(state == 1 ? QStringLiteral("已审核") : QStringLiteral("未审核"));
    Ui::MsgBox(state == 1 ? QStringLiteral("单据审核成功！") : QStringLiteral("单据反审核成功！"), Ui::Buttons::Ok,
               Ui::Icon::Information);
    // A missing record or one at its end gives an empty text, so the log entry is written in any
    // case.
    const auto text = [](const Recordset* rs, const char* column) {
        return rs && !rs->IsEOF() ? rs->ValueOr(QString::fromLatin1(column)).toString() : QString();
    };
    QString billCode = text(mAdoRs.get(), "Code"), operation = text(mAdoRs.get(), "Name");
    // On layout 4006 the entry goes under the parent record's code and puts this record's SFKName
    // in brackets: a parent named A with an SFKName of B is logged as A[B].
    if (mlngGridType == 4006) {
        billCode = text(mRsParent, "Code");
        operation = text(mRsParent, "Name") + u'[' + text(mAdoRs.get(), "SFKName") + u']';
    }
    // Must come before the caption is switched in the next statement: until then the button still
    // names the action just carried out, which is what the log should say.
    mdlJxc::AddLogInfoEx(billCode, operation, mLayout.Caption + u':' + cmdAudit->text(), 0);
    cmdAudit->setText(mlngCheckFlag != 0 ? gUnAuditCaption : gAuditCaption);
    RefreshGridRow(0);
}

void dlgInputEx::ProcExecute(int state) {
    if (!SetRecordMark(false, state)) return;
    lblExec->setText(state == 1 ? QStringLiteral("已执行") : QStringLiteral("未执行"));
    Ui::MsgBox(state == 1 ? QStringLiteral("单据执行成功！") : QStringLiteral("单据反执行成功！"), Ui::Buttons::Ok,
               Ui::Icon::Information);
    // A contract's payment changes what the contract has paid.
    if (mLayout.TableName.compare(QLatin1String("ht_fkb"), Qt::CaseInsensitive) == 0 && mlngObjID > 0 &&
        mdlDoc::UpdateHTLRHook())
        mdlDoc::UpdateHTLRHook()(QStringLiteral("HTB"), mlngObjID, mLayout.TableName, mlngID);
    // SetRecordMark has already stored the new state in mlngFlagE, so the caption now offers the
    // opposite step and the next click asks for it.
    cmdExec->setText(mlngFlagE != 0 ? QStringLiteral("反执行") : QStringLiteral("执行"));
    RefreshGridRow(0);
}

// ---------------------------------------------------------------- printing

QString dlgInputEx::RecordTemplatePath() const {
    return mdlRpt::OrderTemplatePath(gDftPathRpt, mLayout.ParentPath, mLayout.RptFileName);
}

RecordsetPtr dlgInputEx::GetSubRs2(Recordset& main) {
    // Without a head record the contract number is 0. The rows serve as the additional sub-report
    // that ProcPrintPreview hands over on layout 4251.
    const int contract = main.IsEOF() ? 0 : int(Vb::Val(main.ValueOr(QStringLiteral("HTParentID")).toString()));
    return db().OpenRecordset(QStringLiteral("Select * From HT_Cost Where ObjID=") + Sql::Num(contract) +
                              QStringLiteral(" Order By OrderNo"));
}

// Collects the parameters, the head and the lines of the report and then previews or prints it
// (printType 0), opens its settings (1), exports it to Excel (2) or fills a Word document (3).
// direct matters for type 0 alone. Each refusal returns before any output is started.
void dlgInputEx::ProcPrintPreview(int printType, int direct) {
    // Declared outside the try block and reassigned before most of the queries, so the error log
    // can name the statement last prepared.
    QString sql;
    try {
        Dictionary<QString> parms;
        if (mLayout.MsgID > 0 && mdlSystem::CheckOperPerm(mLayout.MsgID, 7)) return;
        const auto warn = [](const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); };
        // A record in an approval flow, or on a layout that needs one, prints after the flow is
        // finished. The test reads the status shown in the dialog and applies to all four kinds of
        // output.
        if ((mlngAuthFlag > 0 || mLayout.NeedAuth == 1) && lblAuthStatus->text() != kFlowFinished)
            return warn(QStringLiteral("还未办理审结，不能打印！"));
        sql = QStringLiteral("Select * From Sys_Info ");
        // Each setting becomes a report parameter with the prefix l_ and a lower-case name: the
        // code "Tel" is passed as l_tel. The parent record's fields are added under the same
        // prefix further down.
        for (RecordsetPtr info = db().OpenRecordset(sql); info && !info->IsEOF(); info->MoveNext())
            parms.Add(QStringLiteral("l_") + info->ValueOr(QStringLiteral("Code")).toString().toLower(),
                      info->ValueOr(QStringLiteral("Cont")).toString());
        const QString path = RecordTemplatePath();
        // A Word document takes its template from the user, not the layout.
        if (printType != 3 && !QFileInfo::exists(path))
            return warn(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请在样式设计中选择相应的报表文件！"));
        // This check belongs to one template, recognised by its file name without the extension,
        // and applies to print and preview but not to settings or export. The recordset goes back
        // to its first row before the state is read.
        if (printType == 0 && QFileInfo(path).completeBaseName() == QStringLiteral("工程项目财务结算单") && mAdoRs) {
            if (mAdoRs->RecordCount() > 0) mAdoRs->MoveFirst();
            if (mAdoRs->ValueOr(QStringLiteral("WGState")).toString() != QStringLiteral("完工"))
                return warn(QStringLiteral("项目信息还有未完善的部分，具体请查看该项目属性页对应项目结算信息,"
                                           "建议先做完该项目的项目审核工作再打印!"));
        }
        // The report's head and its lines.
        RecordsetPtr main, detail;
        const QString id = Sql::Num(mlngID);
        // Without a child grid the record itself is the report's line and its parent, if there is
        // one, the head. With a child grid the record is the head and the child rows are the
        // lines.
        if (mLayout.GridTypeC < 1) {
            // The parent record stays the opener's: the report only reads it.
            main = mRsParent ? RecordsetPtr(mRsParent, [](Recordset*) {}) : mAdoRs;
            if (!mLayout.TableView.isEmpty())
                main = db().OpenRecordset(sql = QStringLiteral("Select * From ") + Sql::Name(mLayout.TableView) +
                                                QStringLiteral(" Where ID=") + id);
            // On a layout that needs approval the lines are replaced by the record's approval
            // steps: those submitted or passed, without step 0, in order of ID.
            detail = mAdoRs;
            if (mLayout.NeedAuth == 1)
                detail = db().OpenRecordset(sql = QStringLiteral("select * from OA_AuthStep Where (AuthResult=") +
                                                  Sql::Text(QStringLiteral("提交")) + QStringLiteral(" Or AuthResult=") +
                                                  Sql::Text(QStringLiteral("通过")) + QStringLiteral(" ) And DBID=") +
                                                  Sql::Num(mlngGridType) + QStringLiteral(" And FlowID=") +
                                                  Sql::Num(mlngFlowID) + QStringLiteral(" and ObjID=") + id +
                                                  QStringLiteral(" and StepNo<>0 order by ID"));
        } else {
            main = mAdoRs;
            // The head is the record itself here, so the parent's fields reach the report as
            // parameters instead.
            if (mRsParent && !mRsParent->IsEOF())
                for (int i = 0; i < mRsParent->FieldCount(); ++i)
                    parms.Add(QStringLiteral("l_") + mRsParent->Field(i).Name.toLower(), mRsParent->Value(i).toString());
            const QString table = Sql::Name(mLayout.TableName);
            RecordsetPtr joined;
            if (mLayout.TableName == QLatin1String("Equip_WX") && mLayout.GridTypeC >= 6001 && mLayout.GridTypeC <= 6999)
                joined = db().OpenRecordset(sql = QStringLiteral(
                    "Select M.Code, M.BarCode, M.Name, M.XHType, M.Factory, M.GBCode,M.OriginValue, M.BuildDate,M.BuyDate,"
                    "M.EmpMan, M.UseDepartment, M.UseState, M.Address, M.BGMan, P.* From EquipMent As M Inner Join ") +
                    table + QStringLiteral(" As P On M.ID=P.ObjID Where P.ID=") + id);
            else if (mlngGridType == 4051 || mlngGridType == 4054)
                joined = db().OpenRecordset(sql = QStringLiteral("Select M.BarCode, P.* From HTB As M Inner Join ") + table +
                                                  QStringLiteral(" As P On M.Code=P.HTCode Where P.ID=") + id);
            // The joined query adds the equipment's or contract's columns to the record. If it
            // fails or finds no match, the plain record stays the head and the report still
            // prints.
            if (joined && !joined->IsEOF()) main = joined;
            // Repeats the fallback of LoadProp, which does not run for a new record, so the view's
            // name may still be empty here.
            if (mLayout.TableSubView.isEmpty()) mLayout.TableSubView = mLayout.TableSub;
            detail = db().OpenRecordset(sql = QStringLiteral("Select * From ") + Sql::Name(mLayout.TableSubView) +
                                              QStringLiteral(" Where ") + Sql::Name(mLayout.RelField) + u'=' + id);
        }
        // If no lines could be opened, the head record also serves as the detail.
        if (!detail) detail = main;
        frmPreview preview(this);
        if (mlngGridType == 4251) {
            const ControlItem* paid = Field(QStringLiteral("FlagE"));
            if (!paid) throw std::runtime_error("no FlagE field");
            // The flag's text may be a number or the word True. Vb::Val covers the first, and the
            // second has to be compared as text.
            if (Vb::Val(paid->Text()) != 0 || paid->Text() == QStringLiteral("True"))
                return warn(QStringLiteral("已经执行付款单，不允许再打印，请跟财务确认重新打印问题！"));
            preview.SetDataRSSub(main ? GetSubRs2(*main) : nullptr, nullptr);
        }
        // Word output ends here and does not use the preview. A record without a child grid passes
        // no line rows.
        if (printType == 3) return mdlRpt::PrintWord(main.get(), mLayout.GridTypeC < 1 ? nullptr : detail, path);
        // The report gets the rows, never the account set's connection text.
        preview.Init(printType == 1 ? 1 : 0, path, QString(), main, detail);
        if (printType == 0) {
            preview.SetDirectToPrint(direct);
        } else if (printType == 2) {
            const QString file = mdlIO::ShowFileDialogByExt({}, QStringLiteral("xlsx"), {});
            // Closing the file dialog without a name cancels the export before the report runs.
            if (file.isEmpty()) return;
            preview.SetExportExcel(1, file);
        }
        // The parameters have to be in place before Run, which carries out the output set up
        // above.
        preview.SetParms(parms, {}, nullptr);
        preview.Run();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kCommandsWindow, QStringLiteral("ProcPrintPreview"), sql, e);
    }
}
