/*
 * Registers the till's opener: the first request builds and loads the window, later ones raise the
 * same one, and the QPointer turns null once a closed till is deleted.
 */
#include "pos/PosWindows.h"

#include "accounts/AccountHooks.h"
#include "pos/dlgPosMain.h"
#include "shell/WindowRequest.h"

#include <QPointer>

namespace PosWindows {

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgPosMain"), [](const mdlNav::WindowRequest&) {
        static QPointer<dlgPosMain> open;
        if (!open) {
            open = new dlgPosMain(mdlSystem::MainWindowOrNull());
            open->setAttribute(Qt::WA_DeleteOnClose);
            open->Form_Load();
        }
        open->show();
        open->raise();
        open->activateWindow();
    });
}

}  // namespace PosWindows
