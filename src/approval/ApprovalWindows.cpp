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

// The approval centre (1711) asks for the list window's entry of the records
// in approval; its rows are the applications waiting for the user.
constexpr int kCentreEntry = 34;

bool isApprovalCentre(const mdlNav::WindowRequest& r) {
    return r.Arg(QStringLiteral("Init")).toInt() == kCentreEntry && r.Has(QStringLiteral("SetAuthState"));
}

void openApprovalCentre(const mdlNav::WindowRequest& r) {
    if (!gDbAdo) return frmPlaceholder::Open(r);
    auto* window = new frmAuthList(mdlSystem::MainWindowOrNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Init(1711, gDbAdo.get(), gUserName);
    window->show();
    window->raise();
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
        (mdlNav::RegisterWindowOpenerFor(QStringLiteral("dlgCustomer"), isApprovalList, openApprovalList),
         mdlNav::RegisterWindowOpenerFor(QStringLiteral("dlgCustomer"), isApprovalCentre, openApprovalCentre), true);
    (void)registered;
}

}  // namespace ApprovalWindows
