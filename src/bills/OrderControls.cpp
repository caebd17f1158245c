/*
 * Maps a bill type to its source-bill command and passes the header between its fields and the
 * bill.
 */
#include "bills/OrderControls.h"

#include "bills/clsOrder.h"

namespace mdlJxc {

// Result and caption are independent: types 1, 4, 5 and 7 set a caption yet return false, while 51
// returns true and leaves the caption untouched, so the caller must already hold a usable one.
bool GetRelOrderCaption(int orderType, QString& caption) {
    switch (orderType) {
    case 1: caption = QStringLiteral("引用相关订单"); return false;
    case 2:
    case 48: caption = QStringLiteral("引用销售报价单"); return true;
    case 4:
    case 5: caption = QStringLiteral("引用物资需求单"); return false;
    case 7: caption = QStringLiteral("引用以往物资需求单"); return false;
    case 31: caption = QStringLiteral("引用采购订单"); return true;
    case 33:
    case 71:
    case 101: caption = QStringLiteral("引用采购收货单"); return true;
    case 41: caption = QStringLiteral("引用销售订单"); return true;
    case 42:
    case 81: caption = QStringLiteral("引用销售出库单"); return true;
    case 45: caption = QStringLiteral("引用代销单"); return true;
    case 51: return true;
    default: return false;
    }
}

void SerialOrderControls(ControlItems* items, clsOrder* order) {
    if (items && order) order->SerilaControl(true, items);
}

bool SaveOrderControls(ControlItems* items, clsOrder* order) {
    return items && order && order->SaveControls(items);
}

}  // namespace mdlJxc
