#include "order/OrderPeers.h"

#include <QWidget>

namespace OrderPeers {

OrderListReceiver* ListReceiverOf(QWidget* opener) { return dynamic_cast<OrderListReceiver*>(opener); }

}  // namespace OrderPeers
