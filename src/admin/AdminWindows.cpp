#include "admin/AdminWindows.h"

#include "accounts/AccountHooks.h"
#include "admin/AccountBackup.h"
#include "admin/AdminRights.h"
#include "admin/DataClear.h"
#include "admin/dlgBackRestore.h"
#include "admin/dlgDBClear.h"
#include "admin/dlgSysInfo.h"
#include "admin/dlgSysLog.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace AdminWindows {
namespace {

// The one shared instance of a modeless window, raised when it is open.
template <class Window>
Window* shared(QPointer<Window>& slot, bool& fresh) {
    fresh = !slot;
    if (fresh) {
        slot = new Window(mdlSystem::MainWindowOrNull());
        slot->setAttribute(Qt::WA_DeleteOnClose);
    }
    return slot.data();
}

void show(QWidget* w) {
    w->show();
    w->raise();
    w->activateWindow();
}

void openSysLog(const mdlNav::WindowRequest& r) {
    static QPointer<dlgSysLog> slot;
    bool fresh = false;
    dlgSysLog* w = shared(slot, fresh);
    if (fresh) w->Init(r.Arg(QStringLiteral("Init")).isValid() ? r.Arg(QStringLiteral("Init")).toInt() : 110);
    show(w);
}

void openSysInfo(const mdlNav::WindowRequest& r) {
    static QPointer<dlgSysInfo> slot;
    bool fresh = false;
    dlgSysInfo* w = shared(slot, fresh);
    if (fresh) {
        w->SetMsgID(r.Arg(QStringLiteral("SetMsgID")).toInt());
        if (!w->Load()) {
            w->close();
            return;
        }
    }
    show(w);
}

// Every child window is asked to close, so each asks to save its work first;
// the workbench page is closed by the system. False when one stays open.
bool closeChildWindows() {
    frmMain* main = frmMain::Instance();
    if (!main) return true;
    for (QMdiSubWindow* child : main->MdiArea()->subWindowList()) {
        if (auto* workbench = qobject_cast<frmDocument*>(child->widget())) workbench->CloseBySystem();
        else if (!child->close()) return false;
    }
    return true;
}

void runBackRestore(int operType) {
    if (!gDbAdo) return;
    const bool restore = operType == dlgBackRestore::kRestore;
    if (restore) {
        if (Ui::MsgBox(QStringLiteral("恢复必须关掉当前窗口,是否继续恢复？"), Ui::Buttons::YesNo, Ui::Icon::None) != Ui::Answer::Yes)
            return;
        // No window works on the set while it is replaced: they close (and save) first.
        if (!closeChildWindows()) return;
        gDbAdo->Close();
    }
    dlgBackRestore dialog(mdlSystem::MainWindowOrNull());
    dialog.Init(*gDbAdo, operType);
    Ui::ExecModal(dialog);
    // A restore that did not happen leaves the set as it was, open again for
    // the windows that stay (a successful one ends the program).
    if (restore && gDbAdo && !gDbAdo->IsOpen()) gDbAdo->Open();
}

void openDBClear(const mdlNav::WindowRequest&) {
    if (!gDbAdo || !AdminRights::CheckAdministrator()) return;
    dlgDBClear dialog(mdlSystem::MainWindowOrNull());
    dialog.Init(*gDbAdo, gDbSys ? DataClear::EditionGroups(*gDbSys, gSoftID) : QList<DataClear::TableGroup>{});
    Ui::ExecModal(dialog);
}

void compact(const mdlNav::WindowRequest&) {
    if (!gDbAdo) return;
    const QString reason = AccountBackup::Compact(*gDbAdo);
    if (reason.isEmpty()) Ui::MsgBox(QStringLiteral("已经成功压缩数据库了！"), Ui::Buttons::Ok, Ui::Icon::Information);
    else Ui::MsgBox(QStringLiteral("压缩数据库失败！") + u'\r' + reason, Ui::Buttons::Ok, Ui::Icon::Critical);
}

}  // namespace

void ShowBackup() { runBackRestore(dlgBackRestore::kBackup); }

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgSysLog"), openSysLog);
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgSysInfo"), openSysInfo);
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgBackup"), [](const mdlNav::WindowRequest&) { ShowBackup(); });
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgRestore"),
                                 [](const mdlNav::WindowRequest&) { runBackRestore(dlgBackRestore::kRestore); });
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgDBClear"), openDBClear);
    mdlNav::RegisterWindowOpener(QStringLiteral("CompactDatabase"), compact);
    mdlSystem::Hooks().OfferBackup = ShowBackup;
}

}  // namespace AdminWindows
