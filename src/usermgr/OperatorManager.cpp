/*
 * Opens the permission window for menu commands and group settings, and registers openers by
 * window name for requests from elsewhere. Both ways in share one dlgPerm at a time, tracked by
 * theWindow and created by openOrNew.
 */
#include "usermgr/OperatorManager.h"

#include "core/DbGlobals.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "usermgr/dlgPerm.h"
#include "usermgr/dlgPwd.h"
#include "users/mdlPermission.h"

#include <QPointer>

namespace OperatorManager {
namespace {

// A QPointer becomes null by itself when the window is destroyed, for example along with its
// owner.
QPointer<dlgPerm>& theWindow() {
    static QPointer<dlgPerm> window;
    return window;
}

// The window already open (brought to the front), or nullptr after making a new one.
dlgPerm* openOrNew(QWidget* owner, dlgPerm*& fresh) {
    // Either the return value or fresh is set, never both; callers configure and show only a fresh
    // window.
    fresh = nullptr;
    if (dlgPerm* open = theWindow()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    fresh = new dlgPerm(owner);
    QObject::connect(fresh, &QDialog::finished, fresh, [fresh] {
        theWindow() = nullptr;  // closed: the next opening loads a new window
        fresh->deleteLater();
    });
    theWindow() = fresh;
    return nullptr;
}

bool runModal(dlgPerm* window) {
    window->setModal(true);
    Ui::ExecModal(*window);
    return true;
}

}  // namespace

// Command 1073 needs an administrator and opens modally; 1249 is turned down when CheckOperPerm
// returns true and otherwise opens modeless. Any other command returns false.
bool Open(int commandId, QWidget* owner) {
    if (commandId == 1073) {
        if (!mdlSystem::IsAdministrator()) {
            Ui::MsgBox(mdlSystem::OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    } else if (commandId != 1249 || mdlSystem::CheckOperPerm(1249, 1)) {
        return false;
    }
    dlgPerm* fresh = nullptr;
    if (openOrNew(owner, fresh)) return true;
    if (commandId == 1073) return runModal(fresh);
    fresh->show();
    return true;
}

// False means a window was already open: it is raised, but groupTable is not applied to it.
bool OpenGroupSettings(const QString& groupTable, QWidget* owner) {
    dlgPerm* fresh = nullptr;
    if (openOrNew(owner, fresh)) return false;
    fresh->SetGroupSet(groupTable);
    return runModal(fresh);
}

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgPerm"),
                                 [](const mdlNav::WindowRequest& r) { Open(r.msgId, frmMain::Instance()); });
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgPwd"), [](const mdlNav::WindowRequest& r) {
        // Lives on the stack for one request, so Init has to fill it before the modal call, which
        // returns once it is closed.
        dlgPwd dialog(frmMain::Instance());
        dialog.Init(gDbAdo.get(), r.Arg(QStringLiteral("Init"), 1).toString(), r.Arg(QStringLiteral("Init"), 2).toInt());
        Ui::ExecModal(dialog);
    });
}

}  // namespace OperatorManager
