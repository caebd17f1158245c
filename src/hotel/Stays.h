#pragma once
// A stay's deposits and details after its opening: a deposit taken (or the
// stay extended) under a deposit number of its own, and the open bill's
// guest and stay details rewritten. One transaction each; a failure writes
// nothing, its reason in error.
#include "order/clsHotel.h"

#include <QString>

namespace mdlHotel {

// The deposit the record holds (YJMoney, or its TotalPrice when that is 0)
// on the room bill roomBill, the stay extended by XZDays (its nights on the
// room's fee line at once); its number is the record's BillCode when still
// free, else the next deposit number. Refused: a negative extension, a
// refund above what the stay's deposits hold.
bool TakeDeposit(clsHotel& deposit, const QString& roomBill, QString* error);
// The open bill's row rewritten from the record, keeping its id.
bool RewriteRoomBill(clsHotel& room, QString* error);

}  // namespace mdlHotel
