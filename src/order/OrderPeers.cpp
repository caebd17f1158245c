/*
 * Tells by dynamic_cast whether a window implements a receiver interface; a null window gives
 * nullptr.
 */
#include "order/OrderPeers.h"

#include <QWidget>

namespace OrderPeers {

GoodsLineReceiver* GoodsReceiverOf(QWidget* window) { return dynamic_cast<GoodsLineReceiver*>(window); }

OrderListReceiver* ListReceiverOf(QWidget* opener) { return dynamic_cast<OrderListReceiver*>(opener); }

}  // namespace OrderPeers
