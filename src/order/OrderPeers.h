#pragma once
// What the bill window and its neighbours ask of one another without
// knowing one another's classes. A receiver that is not there yet is skipped.
#include <functional>

class clsMtl;
class clsOrder;
class QWidget;

namespace OrderPeers {

// The bill window's side, for the goods window in pick mode, the bill lists
// and the list windows that hand it goods lines.
class GoodsLineReceiver {
public:
    virtual ~GoodsLineReceiver() = default;
    virtual void InsertMtl(const clsMtl& mtl, bool bAddRow) = 0;
    virtual void SetMtl(clsMtl& mtl) = 0;
    virtual int GetMsgID() const = 0;
};

// The window that asked for goods lines, when it takes them; nullptr else.
GoodsLineReceiver* GoodsReceiverOf(QWidget* window);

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
