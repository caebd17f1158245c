#pragma once
// Deposits and refunds of a room bill: one row of Hotel_YJGL per deposit
// number, the stay they pay for and the bill's deposit sum.
#include "order/clsHotel.h"

#include <QString>

namespace mdlHotel {

// Books the window's room's deposit (its BillCode the deposit's number, its
// YJMoney the amount, negative for a refund) on the room bill roomBill in
// one transaction: the row replacing one of the same number (none for an
// amount of 0), the stay extended by XZDays, the bill's YJMoney the sum of
// its rows, which the room then holds. False, with nothing written, when a
// step fails; the reason in error.
bool HotelAddYJ(clsHotel& room, const QString& roomBill, QString* error = nullptr);

}  // namespace mdlHotel
