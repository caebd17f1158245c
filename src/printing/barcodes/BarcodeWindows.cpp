/*
 * Registers the opener that builds dlgQRCode over the main window, fills it from the request's
 * arguments and runs it modally; the dialog is destroyed when the opener returns.
 */
#include "BarcodeWindows.h"

#include "dlgQRCode.h"

#include "platform/ui/Modal.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

namespace BarcodeWindows {

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgQRCode"), [](const mdlNav::WindowRequest& r) {
        dlgQRCode dialog(frmMain::Instance());
        dialog.Init(r.Arg(QStringLiteral("Init")).toString());
        if (r.Has(QStringLiteral("InitEx"))) dialog.InitEx(r.Arg(QStringLiteral("InitEx")).toString());
        Ui::ExecModal(dialog);
    });
}

}  // namespace BarcodeWindows
