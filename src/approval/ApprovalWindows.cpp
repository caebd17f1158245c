#include "approval/ApprovalWindows.h"

#include "accounts/AccountHooks.h"
#include "approval/frmAuthList.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "shell/WindowRequest.h"
#include "shell/frmPlaceholder.h"

namespace ApprovalWindows {
namespace {

bool isApprovalList(const mdlNav::WindowRequest& r) {
    return r.Arg(QStringLiteral("InitEx")).toInt() == frmAuthList::kLayout && r.Has(QStringLiteral("SetAuthAuthBatch"));
}

void openListWindow(const mdlNav::WindowRequest& r) {
    // The other lists of the list window are not built yet.
    if (!isApprovalList(r) || !gDbAdo) return frmPlaceholder::Open(r);
    auto* window = new frmAuthList(mdlSystem::MainWindowOrNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(r.msgId, gDbAdo.get(), gUserName);
    window->show();
    window->raise();
}

}  // namespace

void Register() { mdlNav::RegisterWindowOpener(QStringLiteral("dlgCustomer"), openListWindow); }

}  // namespace ApprovalWindows
