/*
 * Hands a picked goods to the parent window, first through the bill's receiver interface and
 * otherwise by method name, except that replacing a line goes by name alone.
 */
#include "goods/GoodsPick.h"

#include "bills/clsMtl.h"
#include "order/OrderPeers.h"
#include "records/Pickers.h"

#include <QWidget>

namespace GoodsPick {

bool HandSetMtl(QWidget* parent, const clsMtl& mtl) {
    if (OrderPeers::GoodsLineReceiver* bill = OrderPeers::GoodsReceiverOf(parent)) {
        // SetMtl works on a copy, so the caller's goods stays as it was.
        clsMtl copy = mtl;
        bill->SetMtl(copy);
        return true;
    }
    return mdlDoc::HandMtlToParent(parent, mtl);
}

bool HandInsertMtl(QWidget* parent, const clsMtl& mtl) {
    if (OrderPeers::GoodsLineReceiver* bill = OrderPeers::GoodsReceiverOf(parent)) {
        bill->InsertMtl(mtl, false);
        return true;
    }
    // False comes back for a null parent or one without a matching invokable method.
    return parent && QMetaObject::invokeMethod(parent, "InsertMtl", Q_ARG(clsMtl, mtl));
}

bool HandReplaceMtl(QWidget* parent, const clsMtl& mtl) {
    return parent && QMetaObject::invokeMethod(parent, "ReplaceMtl", Q_ARG(clsMtl, mtl));
}

}  // namespace GoodsPick
