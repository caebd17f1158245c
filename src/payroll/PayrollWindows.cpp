/*
 * Direct calls and the opener registered with the dispatcher share one tracked wizard, which is
 * either raised or replaced.
 */
#include "payroll/PayrollWindows.h"

#include "payroll/dlgWzdGZ.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QPointer>

namespace PayrollWindows {
namespace {

// Turns null by itself once the closed wizard is deleted.
QPointer<dlgWzdGZ> gWizard;

}  // namespace

dlgWzdGZ* OpenWizard(int mode) {
    if (gWizard && gWizard->isVisible() && gWizard->Mode() == mode) {
        gWizard->raise();
        gWizard->activateWindow();
        return gWizard;
    }
    // A hidden wizard is replaced too; deleting null does nothing.
    delete gWizard.data();
    auto* window = new dlgWzdGZ(frmMain::Instance());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(mode);
    gWizard = window;
    window->show();
    return window;
}

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgWzdGZ"), [](const mdlNav::WindowRequest& r) {
        // An argument that is no number gives mode 0.
        OpenWizard(r.Arg(QStringLiteral("Init")).toInt());
    });
}

}  // namespace PayrollWindows
