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

void openApprovalList(const mdlNav::WindowRequest& r) {
    if (!OpenIfApprovalList(r)) frmPlaceholder::Open(r);
}

}  // namespace

bool OpenIfApprovalList(const mdlNav::WindowRequest& r) {
    if (!isApprovalList(r) || !gDbAdo) return false;
    auto* window = new frmAuthList(mdlSystem::MainWindowOrNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(r.msgId, gDbAdo.get(), gUserName);
    window->show();
    window->raise();
    return true;
}

// The approval list is one list of the list window; the window's own opener
// keeps every other list.
void Register() {
    static const bool registered =
        (mdlNav::RegisterWindowOpenerFor(QStringLiteral("dlgCustomer"), isApprovalList, openApprovalList), true);
    (void)registered;
}

}  // namespace ApprovalWindows
