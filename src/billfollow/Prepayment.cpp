/*
 * Turns an order's prepaid amount into a money bill and takes that bill away again. Both entry
 * points map the order type to a bill type and then work in one store transaction. Saving removes
 * the bills made earlier from the order, then writes a header and one fee line; un-auditing stops
 * after the removal. A refused step is thrown as StoreError, so it ends the unit instead of
 * leaving half of it.
 */
#include "billfollow/Prepayment.h"
#include "billfollow/BillTypeSteps.h"

#include "bills/clsMtl.h"  // the goods lines of the bill actions
#include "billstore/BillActions.h"
#include "billstore/BillHeader.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "bills/clsFee.h"
#include "bills/clsOrder.h"
#include "platform/db/SqlQuote.h"

namespace mdlJxc {
namespace {

// 0 stands for an order type without a money bill; both callers test it before they open a
// transaction.
int moneyBillType(int orderType) { return orderType == 1 ? 71 : orderType == 2 ? 81 : 0; }

// The prepayment bills made from the order, removed with their lines and
// the amounts they had settled.
void removeEarlier(const clsOrder& order, int billType) {
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From JXC_SFB Where OldCode=") + Sql::Text(order.Code) +
                                            QStringLiteral(" And OrderType=") + Sql::Num(billType));
    for (; !rs->IsEOF(); rs->MoveNext()) {
        clsOrder earlier;
        earlier.Serial(true, *rs);
        QString why;
        // Thrown, not skipped: going on would let a new bill be stored beside the old one.
        if (!DeleteBill(earlier, &why)) throw BillStore::StoreError(why);
    }
}

}  // namespace

bool SaveOrderPrepayment(const clsOrder& order, const QString& dateText) {
    const int billType = moneyBillType(order.OrderType());
    if (billType == 0) return false;
    return BillStore::InOneTransaction("SaveOrderPrepayment", order.Code, [&] {
        removeEarlier(order, billType);
        clsOrder bill = BillStore::NewBillFrom(order);
        OrderInfo info;
        InitOrderInfo(billType, info);
        bill.SetOrderType(billType);
        bill.OperType = 2;
        bill.Code.clear();  // a new number of the money bill type
        if (!dateText.trimmed().isEmpty()) bill.BillDate = dateText;
        bill.TotalPrice = order.YUSFK;
        bill.RealSFMoney = order.RealSFMoney;
        // removeEarlier finds the bill by this OldCode and the bill type, so a second audit
        // replaces the bill only if it is set.
        bill.OldCode = order.Code;
        bill.RelBillCode = order.Code;
        clsFee fee;
        // The single line carries the whole amount: a YUSFK of 500 gives TotalPrice 500 and
        // BCSFMoney 500.
        fee.BCSFMoney = order.YUSFK;
        fee.RelBillCode = order.Code;
        fee.RelOrderType = order.OrderType();
        if (billType == 81) {
            bill.OrderCaption = QStringLiteral("销售收款单");
            bill.SKType = 1;  // 预收款
            bill.Remark = QStringLiteral("销售订单[") + order.Code + QStringLiteral("]转预收款");
            fee.RelBillDate = order.BillDate;
        } else {
            bill.OrderCaption = info.Caption;
            bill.FKType = 1;  // 预付款
            bill.Remark = QStringLiteral("采购订单[") + order.BillDate + QStringLiteral("]转预付款");
        }
        fee.Remark = bill.Remark;
        BillLines none;
        QString why;
        // The order matters: Code was cleared above, so AddFee can name the bill only after the
        // save has numbered it. A refused save skips AddFee, and either refusal leaves its reason
        // in why.
        if (!SaveBillOfType(bill, none, {}, &why) || !AddFee(bill.Code, fee, QStringLiteral("JXC_SFDetail"), &why))
            throw BillStore::StoreError(why);
        return true;
    });
}

bool RemoveOrderPrepayment(const clsOrder& order) {
    const int billType = moneyBillType(order.OrderType());
    if (billType == 0) return true;
    return BillStore::InOneTransaction("RemoveOrderPrepayment", order.Code, [&] {
        removeEarlier(order, billType);
        return true;
    });
}

}  // namespace mdlJxc
