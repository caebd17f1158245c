/*
 * Opens the system settings dialog and the appearance dialog for window requests that name them.
 * Register ties each name to its opener and has to run before such a request comes in. Both
 * openers look for a loaded instance first and build a dialog only if there is none; a new one
 * deletes itself when closed.
 */
#include "settings/SettingsWindows.h"

#include "platform/ui/Modal.h"
#include "settings/dlgSysSet.h"
#include "settings/frmOption.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

namespace SettingsWindows {

namespace {

// The instance already loaded is brought up instead of loading a second.
void OpenSysSet(const mdlNav::WindowRequest& request) {
    frmMain* main = frmMain::Instance();
    if (auto* open = main ? qobject_cast<dlgSysSet*>(main->GetActiveFormByName(QStringLiteral("dlgSysSet"))) : nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new dlgSysSet(main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (request.Has(QStringLiteral("Init"))) dialog->Init(request.Arg(QStringLiteral("Init")).toString());
    if (!dialog->Load()) {
        // The dialog was never shown, so no close would trigger WA_DeleteOnClose; it has to be
        // deleted here.
        dialog->deleteLater();
        return;
    }
    if (request.modal) Ui::ExecModal(*dialog);
    else dialog->show();
}

// One appearance dialog, owned by the main window, shown modeless.
void OpenOption(const mdlNav::WindowRequest&) {
    frmMain* main = frmMain::Instance();
    if (QWidget* open = main ? main->GetActiveFormByName(QStringLiteral("frmOption")) : nullptr) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new frmOption(main);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgSysSet"), OpenSysSet);
    mdlNav::RegisterWindowOpener(QStringLiteral("frmOption"), OpenOption);
}

}  // namespace SettingsWindows
