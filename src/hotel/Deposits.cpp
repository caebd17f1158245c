/*
 * Stores one deposit or refund and brings the room bill's deposit total up to date, in one
 * transaction. HotelAddYJ wraps writeDeposit and puts room's amount back when anything fails. Two
 * numbers are in play: room.BillCode is the deposit's own, roomBill that of the room's bill.
 */
#include "hotel/Deposits.h"

#include "billstore/BillSteps.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlIndex.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace mdlHotel {

namespace {

bool writeDeposit(clsHotel& room, const QString& roomBill) {
    // Deleting first lets a deposit saved again under its number replace the old row; a zero
    // amount only removes it.
    if (!gDbAdo->ExecuteSql(QStringLiteral("Delete From Hotel_YJGL Where BillCode=") + Sql::Text(room.BillCode))) return false;
    if (!room.YJMoney.IsZero()) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Hotel_YJGL Where 1=-1"));
        if (!rs) return false;
        bool ok = false;
        const int id = mdlIndex::GetNewID(*gDbAdo, QStringLiteral("Hotel_YJGL"), {}, &ok);
        if (!ok) return false;
        rs->AddNew();
        room.Serial(false, *rs);
        // Set after Serial so that these values stand over what it wrote.
        rs->SetValue(QStringLiteral("ID"), id);
        rs->SetValue(QStringLiteral("RelBillCode"), roomBill);
        rs->SetValue(QStringLiteral("TotalPrice"), RowValues::NumberColumn(room.YJMoney));
        // A refund (negative amount) is recorded as cash whatever was chosen, and so is a deposit
        // without a method.
        if (room.YJMoney < Money() || room.SKMode.isEmpty()) rs->SetValue(QStringLiteral("SKMode"), QStringLiteral("现金"));
        rs->SetValue(QStringLiteral("BillDate"), QDateTime::currentDateTime());
        if (!rs->Update()) return false;
    }
    if (!gDbAdo->ExecuteSql(QStringLiteral("Update Hotel_BKKD Set YZDays=YZDays+") + QString::number(room.XZDays) +
                            QStringLiteral(" Where BillCode=") + Sql::Text(roomBill)))
        return false;
    bool ok = false;
    // Summed afresh instead of adding the new amount, so a correction is not counted twice: 200
    // corrected to 250 beside another 300 gives 550.
    const QVariant sum = gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice) From Hotel_YJGL Where RelBillCode=") +
                                            Sql::Text(roomBill),
                                        {}, &ok);
    if (!ok) return false;
    const Money total = RowValues::Number(RowValues::Text(sum));
    if (!gDbAdo->ExecuteSql(QStringLiteral("Update Hotel_BKKD Set YJMoney=") + total.ToText() +
                            QStringLiteral(" Where BillCode=") + Sql::Text(roomBill)))
        return false;
    // From here YJMoney holds the bill's whole deposit, no longer this one's amount.
    room.YJMoney = total;
    return true;
}

}  // namespace

bool HotelAddYJ(clsHotel& room, const QString& roomBill, QString* error) {
    if (!gDbAdo) return false;
    // Needed because writeDeposit may already have replaced the amount when the commit fails.
    const Money held = room.YJMoney;
    QString why;
    const auto work = [&] {
        if (writeDeposit(room, roomBill)) return true;
        why = gDbAdo->LastErrorText();  // before the rollback clears it
        return false;
    };
    QString failure;
    if (BillStore::InOneTransaction("HotelAddYJ", {}, work, &failure)) return true;
    room.YJMoney = held;
    if (error) *error = QStringLiteral("押金保存失败：") + (failure.isEmpty() ? why : failure);
    return false;
}

}  // namespace mdlHotel
