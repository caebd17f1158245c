#include "order/OrderWindows.h"

#include "accounts/AccountHooks.h"
#include "bills/clsOrder.h"
#include "billstore/OrderInfo.h"
#include "order/dlgOrder.h"
#include "shell/TypedRequests.h"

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
        const mdlNav::BillWindowRequest asked = mdlNav::BillWindowRequest::Read(r);
        // A stored bill named by its number opens on that bill, else a new one.
        clsOrder bill;
        bill.Code = asked.billCode;
        RecordsetPtr rs;
        const bool stored = !bill.Code.isEmpty() && mdlJxc::GetOrderInfo(bill, asked.billType, rs);
        // The bill window offers 审批 on a bill it was handed for approval.
        if (stored && asked.forApproval) bill.OperType = 5;
        OpenBill(asked.billType, asked.msgId, stored ? &bill : nullptr, asked.seeMode);
    });
}

}  // namespace OrderWindows
