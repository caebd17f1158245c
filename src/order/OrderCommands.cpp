/*
 * Builds the bill window's toolbar additions and print options, and turns clicks on them into
 * calls on the window. Buttons and list entries are recognised by their object names, which serve
 * as command keys from creation to dispatch. A button click goes through tbrTop_ButtonClick to
 * RunTopButton, a list entry through tbrTop_ButtonMenuClick, and some entries are passed on to the
 * matching button. BuildControls has to run first, since the later set-up functions use the boxes
 * it creates. The print choices live in fields of the window, kept in step with the boxes by
 * signal handlers.
 */
#include "order/OrderCommands.h"

#include "billfollow/DerivedBills.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlParmSet.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInput.h"
#include "forms/CmbListSources.h"
#include "grid/GridStyleFile.h"
#include "order/OrderLineRows.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"
#include "order/OrderWindows.h"
#include "order/dlgOrder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/mdlRpt.h"
#include "shell/WindowRequest.h"
#include "shell/mdlNavCommands.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>

namespace OrderCommands {

namespace {

// Letter case is ignored because the same key is spelt differently at its source and in the
// dispatch, such as "PrintSet" on the entry and "printset" in the handler.
bool Is(const QString& key, const char* word) { return key.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }

// The key becomes the object name, which the click handlers and lookups read back; the caption is
// only for display, except where RunTopButton compares it.
QAction* NewAction(QObject* parent, const QString& key, const QString& caption) {
    auto* a = new QAction(caption, parent);
    a->setObjectName(key);
    return a;
}

// Both user-management commands may be opened: the test of the commands
// that only an administrator uses.
bool UserManagementDenied() {
    // One denied command is enough to refuse. On true the user has already been warned, so the
    // caller just returns.
    if (!mdlSystem::IsOperDenied(1249, 1) && !mdlSystem::IsOperDenied(1073, 1)) return false;
    OrderPrompts::Warn(mdlSystem::OperDeniedMessage());
    return true;
}

// The row of option boxes the window built, for the print options beside them.
QBoxLayout* OptionRow(dlgOrder& w) {
    // Looks only at layouts directly inside the window's main layout. Null means the row was not
    // found, and BuildControls then leaves the new boxes out of any row.
    QLayout* main = w.layout();
    for (int i = 0; main && i < main->count(); ++i)
        if (auto* row = qobject_cast<QBoxLayout*>(main->itemAt(i)->layout()); row && row->indexOf(w.chkMergeCode) >= 0)
            return row;
    return nullptr;
}

// The unit list of the quick-entry panel is filled when it first gets the focus.
class UnitListFiller : public QObject {
public:
    using QObject::QObject;
    // The count test makes this a one-time fill, though a list that stayed empty is tried again at
    // the next focus. Returning false lets the box handle the event as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box && event->type() == QEvent::FocusIn && box->count() == 0)
            mdlSystem::LoadCmbList(box, QStringLiteral("unit"), false, 0);
        return false;
    }
};

// The stored field list is kept per grid type, so type 5 uses "fieldcrypt5". ChooseCryptFields
// writes under this name and LoadPrintOptions reads it, so both must build it here.
QString CryptParmCode(const dlgOrder& w) { return QStringLiteral("fieldcrypt") + QString::number(w.mlngGridTypeC); }

// Printing or exporting works from the stored bill: changes are saved
// first, or the output is given up.
bool SaveBeforeExport(dlgOrder& w) {
    // True means the output may go on. A bill with a set CheckFlag, or without changes, passes
    // without a question; a declined or failed save stops the output.
    if (!w.mOrder) return false;
    if (w.mOrder->CheckFlag != 0 || !w.mbChanged) return true;
    if (Ui::MsgBox(QStringLiteral("单据已经改变，需先保存修改才能打印，是否保存当前单据?"), Ui::Buttons::YesNo,
                   Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    return w.ProcSaveOrder(false);
}

void OpenCategoryLists(dlgOrder& w) {
    // A true result from CheckOperPerm ends the command, as it does in BuildFollowUp.
    if (mdlSystem::CheckOperPerm(1246, 1) || UserManagementDenied()) return;
    mdlNav::WindowRequest r{QStringLiteral("dlgTypeSet"), 1246};
    r.Call(QStringLiteral("Init"), {QString(), QStringLiteral("gDbAdo"), QStringLiteral("Pub_TypeDetail"), true});
    mdlNav::OpenWindow(r);
}

void OpenLayoutDesigner(dlgOrder& w) {
    mdlNav::WindowRequest r{QStringLiteral("dlgDBStyle"), w.mlngMsgID};
    r.modal = true;
    r.Call(QStringLiteral("Init"), {w.mbHotel ? w.mlngOrderType : w.mlngID, w.mbHotel ? gSoftID : w.mlngBusinessType,
                                    QStringLiteral("OrderDftRpt")});
    // The callback runs when the designer closes and may find the bill window gone; the guarded
    // pointer is then null and the reload is skipped.
    QPointer<dlgOrder> window(&w);
    r.closed = [window](int result) {
        if (result == 1 && window) window->ReloadLayout();
    };
    mdlNav::OpenWindow(r);
}

// Leaving the dialog with any result but 1 keeps the old selection. A confirmed one goes both into
// the window and into the stored parameter, so windows set up later load it too.
void ChooseCryptFields(dlgOrder& w) {
    if (UserManagementDenied()) return;
    dlgInput input(&w);
    input.SetGridType(w.mlngGridTypeC);
    input.Init(19, w.mstrCryptFields, {});
    Ui::ExecModal(input);
    if (input.mRet != 1) return;
    w.mstrCryptFields = input.TickedKeys();
    mdlSystem::SetParmValue(CryptParmCode(w), w.mstrCryptFields);
}

// The checks run from cheap to costly: a bill present, the right to add the target type, a stored
// source bill. Only then is the new bill derived from the grid's rows and the date shown in the
// window.
void BuildFollowUp(dlgOrder& w, int targetType) {
    if (!w.mOrder) return;
    // Making a bill of the type is adding one: its own command must allow that.
    const int command = mdlNav::BillCommandId(targetType);
    if (mdlSystem::CheckOperPerm(command, 2)) return;
    // An ID of 0 marks a bill that was never stored, so nothing could refer back to it.
    if (w.mOrder->ID == 0) return OrderPrompts::WarnNotSaved();
    OrderLineRows::GridGoodsRows rows(*w.grdPage);
    const mdlJxc::DerivedBill made =
        mdlJxc::BuildRelOrder(*w.mOrder, targetType, rows, w.dtpDate->date().toString(QStringLiteral("yyyy-MM-dd")));
    // An error ends the command, while a message is shown and the work goes on. The new bill is
    // opened only when it was made and its window was asked for.
    if (!made.Error.isEmpty()) return OrderPrompts::Warn(made.Error);
    if (!made.Message.isEmpty()) OrderPrompts::Warn(made.Message);
    if (made.Made && made.OpenWindow) OrderWindows::OpenBill(targetType, command, &made.Bill);
}

// Keys without a branch do nothing. For Delete, Audit and Oper the button's current caption picks
// the variant, so changing such a caption elsewhere changes what the click does.
void RunTopButton(dlgOrder& w, const QString& key, const QString& caption) {
    if (Is(key, "Add")) w.ProcOrder(2, true);
    else if (Is(key, "Edit")) w.ProcOrder(3, true);
    else if (Is(key, "Delete")) w.ProcOrder(caption == QStringLiteral("作废") ? 9 : 4, true);
    else if (Is(key, "First")) w.FindOrder(0);
    else if (Is(key, "Pre")) w.FindOrder(1);
    else if (Is(key, "Next")) w.FindOrder(2);
    else if (Is(key, "Last")) w.FindOrder(3);
    else if (Is(key, "Refresh")) w.RefreshOrder();
    else if (Is(key, "Save")) {
        // The result is set only after a successful save; a failed one leaves the earlier value.
        if (w.ProcSaveOrder(false)) w.mlngResult = 1;
    } else if (Is(key, "SaveAdd")) w.ProcSaveOrder(true);
    else if (Is(key, "OK")) w.RefreshOpenerList();
    else if (Is(key, "JZ")) {
        // Set before the call, because the saving and closing happen inside RefreshOpenerList.
        w.mlngRelOper = 1;
        w.RefreshOpenerList();
    } else if (Is(key, "Set")) OpenCategoryLists(w);
    else if (Is(key, "PrintPreview")) {
        if (!w.mOrder) return;
        // Unlike the export below, preview saves pending changes without asking, and a failed save
        // cancels it. A changed bill with a set CheckFlag is printed without saving, except in
        // hotel mode.
        if (w.mbChanged && (w.mOrder->CheckFlag == 0 || w.mbHotel) && !w.ProcSaveOrder(false)) return;
        w.mlngPrintDirect = w.chkPriintDirect->isChecked() ? 1 : 0;
        w.mlngMergeCode = w.chkMergeCode->isChecked() ? 1 : 0;
        w.ProcPrintPreview(0, w.mlngPrintDirect, w.mlngMergeCode, 0);
    } else if (Is(key, "Excel") || Is(key, "Export")) {
        if (SaveBeforeExport(w)) w.ProcPrintPreview(2, 0, 0, 0);
    } else if (Is(key, "Audit")) w.ProcAudit(caption == gAuditCaption ? 1 : 0);
    else if (Is(key, "Auth")) w.SaveAuthInfo();
    else if (Is(key, "Oper")) w.ProcExecute(caption == QStringLiteral("执行") ? 1 : 0);
    else if (Is(key, "Design")) OpenLayoutDesigner(w);
    else if (Is(key, "Exit")) w.close();
}

}  // namespace

// Zero doubles as false, so the menu handler can test and keep the type in one condition. For
// example "buildxsckd" gives 41, which BuildFollowUp takes as its target type.
int FollowUpTarget(const QString& key) {
    static const std::pair<const char*, int> targets[] = {{"buildcgrkd", 31}, {"buildcklld", 51},
                                                          {"buildxsckd", 41}, {"buildscddtocgdd", 1},
                                                          {"buildcgthd", 33}, {"buildxsthd", 42}};
    for (const auto& [word, type] : targets)
        if (Is(key, word)) return type;
    return 0;
}

namespace {

// The usual commands in the 操作 list with their keys, for a user who looks
// for keys in a list rather than in the buttons' tips. An entry does what
// its button does, and only while the button may.
constexpr std::pair<const char*, const char*> kUsualEntries[] = {
    {"Add", "Ctrl+N"}, {"Save", "Ctrl+S"}, {"Audit", "F12"}, {"PrintPreview", "F10"}};
// Marks entries that stand in for a button: "usualSave" leads back to the button "Save" once the
// prefix is cut off.
const QString kUsualPrefix = QStringLiteral("usual");

// Copies caption, visibility and enabled state from the button, so the entry follows changes such
// as a switched audit caption. The part after the tab is shown in the menu's shortcut column; it
// is display text and binds no key.
void SyncUsualEntries(dlgOrder& w, QMenu& menu) {
    for (const auto& [key, keys] : kUsualEntries) {
        QAction* button = w.TopButton(QString::fromLatin1(key));
        QAction* entry = menu.findChild<QAction*>(kUsualPrefix + QString::fromLatin1(key));
        if (!button || !entry) continue;
        entry->setText(button->text() + u'\t' + QString::fromLatin1(keys));
        entry->setVisible(button->isVisible());
        entry->setEnabled(button->isEnabled());
    }
}

}  // namespace

// Additions to the bars come before the signal connections, because the loop below connects only
// the drop-down lists that exist when it runs.
void BuildControls(dlgOrder& w) {
    QAction* save = w.TopButton(QStringLiteral("Save"));
    // Both new buttons are inserted before Save, which gives the order Set, Design, Save.
    w.tbrTop0->insertAction(save, NewAction(w.tbrTop0, QStringLiteral("Set"), QStringLiteral("设置")));
    QAction* design = NewAction(w.tbrTop0, QStringLiteral("Design"), QStringLiteral("设计"));
    auto* designMenu = new QMenu(w.tbrTop0);
    designMenu->addAction(NewAction(designMenu, QStringLiteral("styleexp"), QStringLiteral("导出设计样式")));
    designMenu->addAction(NewAction(designMenu, QStringLiteral("styleimp"), QStringLiteral("导入设计样式")));
    designMenu->addAction(NewAction(designMenu, QStringLiteral("setcryptfield"), QStringLiteral("设计网格保密字段")));
    design->setMenu(designMenu);
    w.tbrTop0->insertAction(save, design);
    if (QAction* print = w.tbrTop2->actions().value(0); print && print->menu()) {
        QAction* word = print->menu()->actions().value(0);
        // Both entries go in front of the entry that was first, direct printing before report
        // settings. In an empty list they are simply appended.
        print->menu()->insertAction(word, NewAction(print->menu(), QStringLiteral("PrintDirect"), QStringLiteral("直接打印")));
        print->menu()->insertAction(word, NewAction(print->menu(), QStringLiteral("PrintSet"), QStringLiteral("报表设置")));
    }
    // A button responds only if its parent is the bar it stands on, so an action added to a bar
    // must be created with that bar as parent.
    for (QToolBar* bar : {w.tbrTop0, w.tbrTop1, w.tbrTop2}) {
        QObject::connect(bar, &QToolBar::actionTriggered, &w, [&w, bar](QAction* a) {
            // An entry of a drop-down list reaches the toolbar too; its own list handles it.
            if (a->parent() == bar) w.tbrTop_ButtonClick(a);
        });
        // The connection is to the list, not to its entries, so entries that LoadOperMenu adds
        // later are handled as well.
        for (QAction* a : bar->actions())
            if (a->menu())
                QObject::connect(a->menu(), &QMenu::triggered, &w,
                                 [&w](QAction* item) { w.tbrTop_ButtonMenuClick(item->objectName()); });
    }
    // Button states can change at any time, so the copies are refreshed each time the list is
    // about to open.
    if (QMenu* oper = w.TopButton(QStringLiteral("Oper"))->menu())
        QObject::connect(oper, &QMenu::aboutToShow, &w, [&w, oper] { SyncUsualEntries(w, *oper); });

    w.chkPriintDirect = new QCheckBox(QStringLiteral("直接到打印机"), &w);
    w.chkPriintDirect->setObjectName(QStringLiteral("chkPriintDirect"));
    w.chkPrintCM = new QCheckBox(QStringLiteral("打印尺码"), &w);
    w.chkPrintCM->setObjectName(QStringLiteral("chkPrintCM"));
    w.cmbFile = new QComboBox(&w);
    w.cmbFile->setObjectName(QStringLiteral("cmbFile"));
    w.cmbFile->setMinimumContentsLength(12);
    if (QBoxLayout* row = OptionRow(w)) {
        // Each insertion at the same position pushes the previous one to the right, so the row
        // reads chkMergeCode, chkPriintDirect, chkPrintCM, cmbFile.
        const int at = row->indexOf(w.chkMergeCode) + 1;
        row->insertWidget(at, w.cmbFile);
        row->insertWidget(at, w.chkPrintCM);
        row->insertWidget(at, w.chkPriintDirect);
    }
    // The boxes write straight into the window's fields, which the pop-up and drop-down print
    // commands read without looking at the boxes.
    QObject::connect(w.chkPriintDirect, &QCheckBox::toggled, &w, [&w](bool on) { w.mlngPrintDirect = on ? 1 : 0; });
    QObject::connect(w.chkMergeCode, &QCheckBox::toggled, &w, [&w](bool on) { w.mlngMergeCode = on ? 1 : 0; });
    QObject::connect(w.cmbFile, &QComboBox::currentIndexChanged, &w, [&w](int) { w.cmbFile_Click(); });
    // The box owns the filter, so both are destroyed together.
    w.cmbUnit->installEventFilter(new UnitListFiller(w.cmbUnit));
}

void LoadPrintOptions(dlgOrder& w) {
    // Ticking the box also fires its toggled handler, which writes the same choice back as 1 or 0.
    w.chkPriintDirect->setChecked(w.mlngPrintDirect != 0);
    w.chkPrintCM->setVisible(w.mlngPropType == 1);
    {
        // Filling selects entries on the way; only the final choice is the user's.
        const QSignalBlocker quiet(w.cmbFile);
        w.cmbFile->clear();
        mdlRpt::LoadOrderDftRptCombo(w.mlngOrderType, w.mstrRptFileName, w.cmbFile);
    }
    // With the signals blocked during filling, the handler is called once by hand so that
    // mstrRptFileName matches the entry now selected.
    w.cmbFile_Click();
    w.mstrCryptFields = mdlSystem::GetParmValue(CryptParmCode(w), QString()).toString();
}

// The finished list holds the execute and reference entries, a separator, the follow-up entries
// already there, another separator, then the usual commands.
void LoadOperMenu(dlgOrder& w) {
    QAction* oper = w.TopButton(QStringLiteral("Oper"));
    if (!oper || !oper->menu()) return;
    QMenu* menu = oper->menu();
    QAction* first = menu->actions().value(0);
    const QList<QPair<QString, QString>> entries = {
        {"Exec", "执行"}, {"UnExec", "反执行"}, {"ExecF", "引用完成"}, {"UnExecF", "反引用"}};
    // Inserting each entry before the same old first one keeps them in the order written above.
    for (const auto& [key, caption] : entries) menu->insertAction(first, NewAction(menu, key, caption));
    if (first) menu->insertSeparator(first);
    menu->addSeparator();
    for (const auto& [key, keys] : kUsualEntries)
        menu->addAction(NewAction(menu, kUsualPrefix + QString::fromLatin1(key), QString()));
    // The usual entries were created without text; this call gives them their captions before the
    // list is first shown.
    SyncUsualEntries(w, *menu);
    oper->setVisible(!w.mbHotel && w.mlngModal != 1);
}

// Without a bill, saving and confirming are switched off along with printing. Names are compared
// here with exact letter case, unlike in Is.
void EnablePrintButtons(dlgOrder& w) {
    const bool present = w.mOrder != nullptr;
    // "PrintPreview" stands on the main toolbar and, with its drop-down, on the print toolbar.
    for (QToolBar* bar : {w.tbrTop0, w.tbrTop1, w.tbrTop2})
        for (QAction* a : bar->actions())
            for (const char* key : {"Excel", "PrintPreview", "OK", "Save", "SaveAdd"})
                if (a->objectName() == QLatin1String(key)) a->setEnabled(present);
}

// True means the id belongs here, not that the command succeeded: a refused save before printing
// also returns true.
bool RunPopupCommand(dlgOrder& w, int id) {
    switch (id) {
    case 1:
    case 1166: w.RefreshOpenerList(); return true;
    case 2: w.ProcSaveOrder(false); return true;
    case 3:
        if (w.mOrder && !SaveBeforeExport(w)) return true;
        w.ProcPrintPreview(0, w.chkPriintDirect->isChecked() ? 1 : 0, w.mlngMergeCode, 0);
        return true;
    case 8: w.ProcPrintPreview(0, w.mlngPrintDirect, w.mlngMergeCode, 1); return true;
    default: return false;
    }
}

}  // namespace OrderCommands

using namespace OrderCommands;

// Finds a button by exact name. When a key stands on more than one bar, as PrintPreview does, the
// one on the earlier bar in this list is returned.
QAction* dlgOrder::TopBarButton(const QString& key) const {
    for (QToolBar* bar : {tbrTop0, tbrTop1, tbrTop2})
        for (QAction* a : bar->actions())
            if (a->objectName() == key) return a;
    return nullptr;
}

// Searches the entries of the drop-down lists one level deep; submenus are not entered. Null means
// no entry has the name.
QAction* dlgOrder::TopMenuItem(const QString& key) const {
    for (QToolBar* bar : {tbrTop0, tbrTop1, tbrTop2})
        for (QAction* a : bar->actions())
            if (a->menu())
                for (QAction* item : a->menu()->actions())
                    if (item->objectName() == key) return item;
    return nullptr;
}

// The button is disabled while its command runs, so a second click during a dialog or a long save
// cannot start it again. Exceptions are logged here, which also makes sure the button is enabled
// afterwards.
void dlgOrder::tbrTop_ButtonClick(QAction* button) {
    if (!button || button->objectName().isEmpty()) return;
    const QString key = button->objectName();
    // The command may destroy the window and its buttons; the guarded pointer keeps the last line
    // from touching a deleted one.
    QPointer<QAction> pressed(button);
    button->setEnabled(false);
    try {
        RunTopButton(*this, key, button->text());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("tbrTop_ButtonClick"), key, e);
    }
    if (pressed) pressed->setEnabled(true);
}

void dlgOrder::tbrTop_ButtonMenuClick(const QString& key) {
    try {
        if (Is(key, "setcryptfield")) ChooseCryptFields(*this);
        else if (Is(key, "printset")) ProcPrintPreview(1, 0, 0, 0);
        else if (Is(key, "printword")) ProcPrintPreview(3, 0, 0, 0);
        else if (Is(key, "printdirect")) ProcPrintPreview(0, 1, mlngMergeCode, 0);
        else if (Is(key, "styleimp")) mdlGridEx::GridDispImpExp(1, grdPage, mlngGridTypeC, mlngID, 0);
        else if (Is(key, "styleexp")) mdlGridEx::GridDispImpExp(-1, grdPage, mlngGridTypeC, mlngID, 0);
        else if (Is(key, "exec")) ProcExecute(1);
        else if (Is(key, "unexec")) ProcExecute(0);
        else if (Is(key, "execf")) ProcReference(1);
        else if (Is(key, "unexecf")) ProcReference(0);
        else if (const int target = FollowUpTarget(key)) BuildFollowUp(*this, target);
        else if (key.startsWith(kUsualPrefix)) {
            // "usualAudit" becomes "Audit". Going through the button's own click handler gives the
            // entry the same locking and error logging, and a disabled button is left alone.
            QAction* button = TopButton(key.mid(kUsualPrefix.size()));
            if (button && button->isEnabled()) tbrTop_ButtonClick(button);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("tbrTop_ButtonMenuClick"), key, e);
    }
}

// Confirms the window: save, show the bill in the opener's list, hide. Hotel mode has its own
// path, and a failed save leaves the window open.
void dlgOrder::RefreshOpenerList() {
    if (mbHotel) return HotelOk();
    // Read before saving, so the list is told the operation the user began even if the save
    // changes mlngOperType.
    const int operation = mlngOperType;
    if (!ProcSaveOrder(false)) return;
    try {
        // An opener that offers no list is skipped. An error in updating the list is only logged,
        // since the bill is already stored and the window can still finish with result 1.
        if (auto* list = OrderPeers::ListReceiverOf(mfrmOpener)) list->LoadOrderToGridByRow(*mOrder, operation);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("RefreshOpenerList"), {}, e);
    }
    mlngResult = 1;
    hide();
}

// Remembers the template by its position in the list, separately for each order type: type 41 is
// kept under "dlgOrdercmbFile41". It runs on each user choice and once from LoadPrintOptions.
void dlgOrder::cmbFile_Click() {
    mdlReg::SaveRegSetting(QStringLiteral("dlgOrder") + QStringLiteral("cmbFile") + QString::number(mlngOrderType),
                           cmbFile->currentIndex());
    mstrRptFileName = cmbFile->currentText();
}
