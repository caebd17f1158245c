#pragma once
// What the bill window and its neighbours ask of one another without
// knowing one another's classes. A receiver that is not there yet is skipped.
#include <functional>

class clsOrder;
class QWidget;

namespace OrderPeers {

// The master-data list window's side: the row of a bill in its property grid
// added (operation 2) or refreshed (any other) after the bill window saved it.
class OrderListReceiver {
public:
    virtual ~OrderListReceiver() = default;
    virtual void LoadOrderToGridByRow(const clsOrder& order, int operation) = 0;
};

// The list window that opened a bill window, when it is one; nullptr else.
OrderListReceiver* ListReceiverOf(QWidget* opener);

}  // namespace OrderPeers
