/*
 * Turns a command id from the main window into an action. Run tests the right and hands the id to
 * RunOwn, whose switch either acts on the main window directly or sends a WindowRequest naming a
 * window and the setup calls that prepare it. When RunOwn returns false, the id goes on to mdlNav.
 * The caption travels along because some ids serve several entries that differ only by their text.
 * F1 takes a separate path: HelpKey filters the events of the whole application and does not pass
 * through Run.
 */
#include "settings/MainWindowCommands.h"

#include "accounts/AccountGlobals.h"
#include "accounts/frmLogin.h"
#include "accounts/mdlAccountOpen.h"
#include "accounts/mdlHelp.h"
#include "core/DbGlobals.h"
#include "core/EditCommands.h"
#include "core/StartupGlobals.h"
#include "core/ToolLauncher.h"
#include "core/clsIniFile.h"
#include "core/mdlMachine.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "settings/WindowArrange.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "shell/MainCommandRoute.h"
#include "shell/WebLinks.h"
#include "shell/WindowRequest.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/mdlNav.h"
#include "users/GroupPerm.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTextEdit>

namespace MainWindowCommands {

namespace {

using mdlNav::SetupCall;
using mdlNav::WindowRequest;

// The window and its setup calls travel as names and arguments, so this code needs no header of
// the dialogs it opens. A misspelt name therefore shows up only at run time, not when compiling.
void Open(int id, const char* window, QList<SetupCall> calls = {}, bool modal = false) {
    WindowRequest r;
    r.window = QString::fromLatin1(window);
    r.msgId = id;
    r.modal = modal;
    r.calls = std::move(calls);
    mdlNav::OpenWindow(r);
}

SetupCall Call(const char* name, QVariantList args = {}) { return {QString::fromLatin1(name), std::move(args)}; }

// Both rights are needed: a denial of either 1073 or 1249 makes the user no administrator here.
bool Administrator() { return !mdlSystem::IsOperDenied(1073, 1) && !mdlSystem::IsOperDenied(1249, 1); }

void DenialMessage() { Ui::MsgBox(mdlSystem::OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning); }

// The focused control of the window in use; of a window of its own (a
// bill), the control that had the focus before a click on the main window
// took it.
QWidget* ActiveControl(frmMain& main) {
    QWidget* child = main.WorkingChild();
    if (!child) return nullptr;
    // The live focus is tried first and the child's remembered focus second. The ancestor test
    // drops a focus that lies outside the child, such as one on the main window's own bars, so an
    // edit command cannot land there.
    for (QWidget* focus : {QApplication::focusWidget(), child->focusWidget()})
        if (focus && child->isAncestorOf(focus)) return focus;
    return nullptr;
}

void EditAction(frmMain& main, int id) {
    QWidget* control = ActiveControl(main);
    if (!control) return;
    // Whatever is neither copy nor cut pastes, so the caller must pass one of the three edit ids
    // only.
    id == ID_EDIT_COPY ? mdlControl::EditCopy(control) : id == ID_EDIT_CUT ? mdlControl::EditCut(control) : mdlControl::EditPaste(control);
}

void ChangeUser(frmMain& main) {
    // With no active child the login dialog is skipped: the file is marked as not opened and
    // OpenFile runs from the start.
    if (!main.ActiveChild()) {
        main.SetFileOpened(false);
        main.OpenFile();
        return;
    }
    frmLogin login(&main);
    Ui::ExecModal(login);
    // The user globals are written only below this test, so a login that ends with anything but 1
    // leaves the current user and his permissions as they were.
    if (login.Modal != 1) return;
    mdlSystem::SetLoginResult(0);
    gUserName = login.mstrUserName;
    gUserPwd = login.mstrUserPwd;
    gUserID = login.mlngLoginID.toInt();
    // Permissions are loaded after the globals have changed, because the role's permissions are
    // looked up with the new gUserID. Loading them earlier would give the new user the rights of
    // the previous one.
    mdlSystem::ReloadUserPermissions(0);
    mdlSystem::LoadUserPermByRole(mdlSystem::GetGroupTableKind(gTableGroup), gUserID);
    main.ShowCurrentUser(gUserName);
}

// Closes the active child window, the workbench page included, after the question.
bool CloseActiveChild(frmMain& main, const QString& question) {
    QWidget* child = main.ActiveChild();
    // No child counts as closed, so the caller goes on without a question being asked.
    if (!child) return true;
    if (Ui::MsgBox(question, Ui::Buttons::YesNo, Ui::Icon::None) != Ui::Answer::Yes) return false;
    // The workbench page is closed through its own CloseBySystem, any other child through the MDI
    // subwindow that holds it.
    if (auto* workbench = qobject_cast<frmDocument*>(child)) workbench->CloseBySystem();
    else if (auto* sub = main.MdiArea()->activeSubWindow()) sub->close();
    return true;
}

void Compact(frmMain& main) {
    if (!CloseActiveChild(main, QStringLiteral("压缩数据库必须关闭当前帐套？单击是关闭"))) return;
    // The request is modal because the reopening below has to come after the compaction, not run
    // beside it.
    Open(ID_FILE_COMPACT, "CompactDatabase", {Call("CompactDatabase", {QStringLiteral("gDbAdo")})}, true);
    // The compacted file replaced the one the connection held: the set is
    // opened again before any window reads it.
    main.SetFileOpened(false);
    main.OpenFile();
}

void OpenAnotherSet(frmMain& main, bool workbench) {
    // The question comes up only when a workbench document is active; an answer other than Yes
    // keeps the current set and opens nothing.
    if (workbench && !CloseActiveChild(main, QStringLiteral("打开新的帐套必须关闭当前帐套？单击是关闭"))) return;
    mdlSystem::ShowWzdFile();
}

void DbUpdate() {
    if (!Administrator()) return DenialMessage();
    const Ui::Answer a = Ui::MsgBox(
        QStringLiteral("数据库升级可能会导致意外的失败，建议您在升级之前做好数据库备份！\r\r单击是备份数据库后再升级，单击否则直接升级数据库，取消则退出升级！"),
        Ui::Buttons::YesNoCancel, Ui::Icon::Question);
    // The second argument is 1 here, while the plain backup command passes 0 to the same call.
    if (a == Ui::Answer::Yes) Open(ID_FILE_DBUPDATE, "dlgBackup", {Call("ConfirmRestoreCloseWindows", {0, 1})}, true);
}

void ToggleLanguage() {
    // A value of 1 becomes 0 and any other value becomes 1. The result is written to the ini file
    // at once, so it outlives the session.
    gLanKind = gLanKind == 1 ? 0 : 1;
    gIniFile.WriteString(QStringLiteral("SysInfo"), QStringLiteral("LanKind"), QString::number(int(gLanKind)));
}

// True when the id is one of the frame's own commands (carried out).
bool RunOwn(frmMain& main, int id, const QString& caption, bool workbench) {
    // True means the id is dealt with, even if the case refused to act, for example for a denied
    // right or a missing focused control. Returning false there would make Run send the same id on
    // to the workbench route. A new command must return true on each of its paths.
    switch (id) {
        case ID_HELP_SENDEMAIL: mdlSystem::OpenLinkAndSay(gEmail, QStringLiteral("邮件地址")); return true;
        case ID_HELP_SHOWWEB: mdlSystem::OpenLinkAndSay(gURL, QStringLiteral("主页")); return true;
        case ID_HELP_ADVERTISE:
        case 1197: mdlSystem::OpenLinkAndSay(gURLAdv, QStringLiteral("公告页")); return true;
        case ID_HELP_MANUAL: mdlSystem::ShowHelp(&main); return true;
        case ID_HELP_UPDATEONLINE: return true;  // no outside update program is run
        case ID_TOOL_CALC:
        case ID_TOOL_NOTEPAD: mdlSystem::RunDesktopTool(id); return true;
        case ID_TOOL_QUERYMOBILE:
        case ID_TOOL_QUERYIP:
        case ID_TOOL_QUERYTIME:
        case ID_TOOL_QUERYPOSTCODE:
        case ID_TOOL_QUERYIDCARD: mdlSystem::RunToolExe(id); return true;
        case ID_TOOL_SETTING: Open(id, "dlgSysSet"); return true;
        case 1031: Open(id, "dlgSysLog", {Call("Init", {110})}); return true;
        case 1043: Open(id, "dlgCustomer", {Call("Init", {7})}); return true;
        case ID_EDIT_SELECTALL: mdlNav::SelectAllInControl(ActiveControl(main)); return true;
        case ID_FILE_USERSET:
            // This comes on top of the open right tested in Run: a user may hold that right and
            // still be turned away here.
            if (!Administrator()) DenialMessage();
            else Open(id, "dlgPerm", {}, true);
            return true;
        case ID_FILE_SAFESET:
            Open(id, "dlgPwd", {Call("Init", {QStringLiteral("gDbAdo"), gUserName, 0})}, true);
            return true;
        case ID_FILE_CONVERTUSER:
        case 1183: ChangeUser(main); return true;
        case ID_VIEW_SKIN: Open(id, "frmOption"); return true;
        case ID_VIEW_SHOWBIGICON: mdlSystem::SetCommandBarIconSize(main.CmdBars(), 2); return true;
        case ID_VIEW_SHOWICONMIDDLE: mdlSystem::SetCommandBarIconSize(main.CmdBars(), 1); return true;
        case ID_VIEW_SHOWICONSMALLL: mdlSystem::SetCommandBarIconSize(main.CmdBars(), 0); return true;
        case 1161: Open(id, "dlgCustomer", {Call("InitEx", {4018}), Call("SetShowNav", {true}), Call("SetShowProp", {true})}); return true;
        case 1175: Open(id, "frmGoods", {Call("Init", {0}), Call("SetMsgID", {1175})}); return true;
        case 1182: Open(id, "dlgTypeSet", {Call("Init", {QString(), QStringLiteral("gDbAdo"), QStringLiteral("Pub_TypeDetail"), true})}); return true;
        case ID_FILE_CLEAR:
            // Clearing needs a second right: Run has tested kind 1 for this id, and here kind 2 is
            // tested as well. A true result stops the command, as it does in Run.
            if (!mdlSystem::CheckOperPerm(id, 2)) Open(id, "dlgDBClear", {Call("Init", {QStringLiteral("gDbAdo")})}, true);
            return true;
        case ID_FILE_BACKUP: Open(id, "dlgBackup", {Call("ConfirmRestoreCloseWindows", {0, 0})}); return true;
        case ID_FILE_RESTORE: Open(id, "dlgRestore", {Call("ConfirmRestoreCloseWindows", {1, 0})}); return true;
        case ID_FILE_COMPACT: Compact(main); return true;
        case 1189: {
            // The caption picks the list: 会员管理 gives 3, any other text gives 2. For 往来单位 the calls
            // are SetMsgID 1189, Init 2, SetShowProp false and SetParm with the caption; the other
            // captions leave out SetShowProp. A renamed menu entry would silently fall back to
            // list 2.
            const int list = caption == QStringLiteral("会员管理") ? 3 : 2;
            QList<SetupCall> calls{Call("SetMsgID", {1189}), Call("Init", {list})};
            if (caption == QStringLiteral("往来单位")) calls << Call("SetShowProp", {false});
            calls << Call("SetParm", {caption});
            Open(id, "dlgCustomer", calls);
            return true;
        }
        case ID_TOOL_CORPSET: Open(id, "dlgSysInfo", {}, true); return true;
        case 1192: Open(id, "dlgCustomer", {Call("SetMsgID", {1192}), Call("Init", {7}), Call("SetShowProp", {false})}); return true;
        case ID_FILE_DBUPDATE: DbUpdate(); return true;
        case 1198:
            Open(id, "dlgCustomer", {Call("SetMsgID", {1198}), Call("InitEx", {604}), Call("SetShowProp", {false}),
                                     Call("SetShowNav", {true}), Call("SetLoadAll", {1}), Call("SetParm", {caption})});
            return true;
        case 1199: Open(id, "dlgTypeSetEx", {Call("Init", {261, QString(), 0})}, true); return true;
        case 1205: {
            // The caption 设备出库 selects 6027 and 217338; any other caption gets 6073 and 221338.
            // Both numbers hang on the same test and have to change as a pair.
            const bool out = caption == QStringLiteral("设备出库");
            Open(id, "ObjectAddEdit", {Call("ObjectAddEdit", {QStringLiteral("Equip_IOM"), 2, 0, out ? 6027 : 6073, out ? 217338 : 221338})}, true);
            return true;
        }
        case 1207: Open(id, "ObjectAddEdit", {Call("ObjectAddEdit", {QStringLiteral("Equip_SYM"), 2, 0, 6026, 218138})}, true); return true;
        case 1208: Open(id, "ObjectAddEdit", {Call("ObjectAddEdit", {QStringLiteral("Equip_WX"), 2, -1, 6003, 218038})}, true); return true;
        case 1219: Open(id, "dlgCustomer", {Call("InitEx", {5036})}, true); return true;
        case 1651: case 1652: case 1653: case 1654: case 1655:
            // The ids 1651 to 1655 map to entries 0 to 4 of gExternExe, so 1653 reads entry 2.
            // Only the text before the first bar is passed on: "a|b" gives "a", and an entry
            // without a bar is passed whole. Another id in this case needs another entry in the
            // array.
            Open(id, "OpenExternExe", {Call("OpenExternExe", {gExternExe[id - 1651].section(u'|', 0, 0)})});
            return true;
        case ID_TOOL_LANEDIT: Open(id, "dlgTypeSetEx", {Call("Init", {81, QStringLiteral("gDbLan"), 0})}); return true;
        case ID_TOOL_LANSWITCH: ToggleLanguage(); return true;
        case ID_FILE_OPEN: OpenAnotherSet(main, workbench); return true;
        case ID_FILE_CLOSE:
        case 57665: main.close(); return true;
        case ID_EDIT_COPY:
        case ID_EDIT_CUT:
        case ID_EDIT_PASTE: EditAction(main, id); return true;
        case ID_WINDOW_ARRANGE: WindowArrange::Tile(*main.MdiArea(), Qt::Horizontal); return true;
        case ID_WINDOW_TILE_HORZ: WindowArrange::Tile(*main.MdiArea(), Qt::Vertical); return true;
        case ID_WINDOW_CASCADE: main.MdiArea()->cascadeSubWindows(); return true;
        case ID_VIEW_STATUS_BAR: main.statusBar()->setVisible(!main.statusBar()->isVisible()); return true;
        default:
            // The entries of the window in use do nothing for a window that cannot act on them.
            if (!mdlChildCommands::ActsOnActiveChild(id)) return false;
            mdlChildCommands::Run(main.WorkingChild(), id);
            return true;
    }
}

// F1 opens the help page of the window it was pressed in, but only where
// nothing else takes the key: a dialog that binds F1 (宾客支付's payment modes)
// gets it first. A key nobody accepts travels up to its window; there the
// window's own handlers run before help answers.
class HelpKey : public QObject {
public:
    // A filter on the application object sees an event before its receiver does. Being a child of
    // the main window, the filter is deleted and removed together with it.
    explicit HelpKey(frmMain& main) : QObject(&main) { qApp->installEventFilter(this); }
    ~HelpKey() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // inWindow_ lets the key that is sent again below pass straight through. Without it that
        // event would enter this filter again and recurse.
        if (inWindow_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) {
            // The key travels up from where it was typed (a bill's lines …).
            if (!typedIn_ || !widget->isAncestorOf(typedIn_)) typedIn_ = widget;
            return false;
        }
        inWindow_ = true;
        // The window receives the key here, ahead of its normal delivery, so that the accepted
        // flag can tell afterwards whether one of its handlers took it.
        QCoreApplication::sendEvent(widget, key);
        inWindow_ = false;
        // The page is that of the window the key was typed in: a bill or
        // list inside the main window, not the main window itself.
        QWidget* typed = typedIn_ && widget->isAncestorOf(typedIn_) ? typedIn_.data() : QApplication::focusWidget();
        // Cleared so that the next F1 starts its own path.
        typedIn_ = nullptr;
        // Help opens only if no handler accepted the key. A widget outside this window is not
        // used; the window itself then stands in for it.
        if (!key->isAccepted()) mdlSystem::ShowHelp(typed && widget->isAncestorOf(typed) ? typed : widget);
        key->accept();
        // The window has already had the key through sendEvent, so true stops Qt from delivering
        // it a second time.
        return true;
    }

private:
    bool inWindow_ = false;
    // The window's handlers may delete this widget while the key is being handled; the QPointer
    // then turns null instead of dangling.
    QPointer<QWidget> typedIn_;
};

}  // namespace

// The main window owns the filter as its QObject parent, so the pointer need not be kept.
void InstallHelpKey(frmMain& main) { new HelpKey(main); }

void Run(frmMain& main, int id, const QString& caption) {
    const bool workbench = main.GetActiveDoc() != nullptr;
    const bool changeUser = id == ID_FILE_CONVERTUSER || id == 1183;
    // A true result means the right is refused and ends the command before anything is opened or
    // routed.
    if (!changeUser && mdlSystem::CheckOperPerm(id, 1)) return;
    if (!RunOwn(main, id, caption, workbench)) mdlNav::RouteMainCommand(main, id);
}

}  // namespace MainWindowCommands
