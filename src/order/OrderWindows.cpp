#include "order/OrderWindows.h"

#include "accounts/AccountHooks.h"
#include "order/dlgOrder.h"
#include "shell/WindowRequest.h"

namespace OrderWindows {

dlgOrder* OpenBill(int orderListId, int msgId, const clsOrder* order, int seeMode, QWidget* owner) {
    auto* window = new dlgOrder(owner ? owner : mdlSystem::MainWindowOrNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->Init(order, orderListId, 0, 0, {})) {
        delete window;
        return nullptr;
    }
    window->SetMsgID(msgId);
    window->SetSeeMode(seeMode);
    window->Form_Load();
    window->show();
    window->raise();
    return window;
}

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("dlgOrder"), [](const mdlNav::WindowRequest& r) {
        const QString init = QStringLiteral("Init");
        OpenBill(r.Arg(init, 1).toInt(), r.Arg(QStringLiteral("SetMsgID")).toInt(), nullptr,
                 r.Arg(QStringLiteral("SetSeeMode")).toInt());
    });
}

}  // namespace OrderWindows
