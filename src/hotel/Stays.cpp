/*
 * Saves a deposit, refund or extension of a stay, and rewrites a room's bill row, each within one
 * BillStore transaction. Broken rules are thrown as StoreError before the step writes anything.
 */
#include "hotel/Stays.h"

#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "hotel/Deposits.h"
#include "hotel/HotelNumbers.h"
#include "hotel/Nights.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace mdlHotel {

bool TakeDeposit(clsHotel& deposit, const QString& roomBill, QString* error) {
    // The steps below change the caller's record, its amount and its number, so a failure puts
    // this copy back.
    const clsHotel before = deposit;
    QString why;
    const bool ok = BillStore::InOneTransaction("TakeDeposit", {}, [&] {
        // An empty deposit falls back on TotalPrice. If both are empty, an extension by days alone
        // still goes through.
        if (deposit.YJMoney.IsZero()) deposit.YJMoney = deposit.TotalPrice;
        if (deposit.YJMoney.IsZero() && deposit.XZDays == 0)
            throw BillStore::StoreError(QStringLiteral("押金和续住天数都为0，没有要保存的内容"));
        if (deposit.XZDays < 0) throw BillStore::StoreError(QStringLiteral("续住天数至少为1天"));
        if (deposit.YJMoney < Money()) {
            // A refund gives back at most what the stay has paid in.
            const Money held = RowValues::Number(RowValues::Text(BillStore::Ado().Scalar(
                QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL Where RelBillCode=") + Sql::Text(roomBill))));
            // With 200 paid in, a refund of 200 passes and one of 201 is refused.
            if (-deposit.YJMoney > held)
                throw BillStore::StoreError(QStringLiteral("退押金[") + (-deposit.YJMoney).ToText() + QStringLiteral("]不能大于已交押金[") +
                                            held.ToText() + u']');
        }
        deposit.BillCode = ClaimNumber(QStringLiteral("Hotel_YJGL"), QStringLiteral("YJ"), deposit.BillCode);
        if (!HotelAddYJ(deposit, roomBill, &why)) return false;
        // The night added is on the room's fee line at once.
        return deposit.XZDays == 0 || ChargeNights(roomBill, QDateTime::currentDateTime());
    }, &why);
    if (!ok) {
        deposit = before;
        if (error) *error = why;
    }
    return ok;
}

bool RewriteRoomBill(clsHotel& room, QString* error) {
    return BillStore::InOneTransaction("RewriteRoomBill", {}, [&] {
        const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From Hotel_BKKD Where BillCode=") + Sql::Text(room.BillCode));
        if (rs->IsEOF()) throw BillStore::StoreError(QStringLiteral("单据") + room.BillCode + QStringLiteral("不存在"));
        // Serial writes the record into the row, and the record's ID and group are the unit's, as
        // TakeOpenBill leaves them. The row's own values are read first and put back afterwards;
        // otherwise the bill could take on the unit's ID.
        const QVariant id = rs->Value(QStringLiteral("ID"));
        const QVariant parent = rs->Value(QStringLiteral("ParentID"));
        const QVariant head = rs->Value(QStringLiteral("ParentCode"));
        room.Serial(false, *rs);
        // The row stays the bill it was, in the group it was.
        rs->SetValue(QStringLiteral("ID"), id);
        rs->SetValue(QStringLiteral("ParentID"), parent);
        rs->SetValue(QStringLiteral("ParentCode"), head);
        BillStore::Store(*rs);
        return true;
    }, error);
}

}  // namespace mdlHotel
