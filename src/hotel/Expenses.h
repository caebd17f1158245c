#pragma once
// Money bills of the front desk that belong to no room: an expense bill
// (费用开支) with its fee lines, and a walk-in guest's consumption settled
// at once. One transaction each, the number claimed at the save; a
// failure writes nothing, its reason in error.
#include "billstore/FeeLines.h"
#include "order/clsHotel.h"

#include <QList>
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlHotel {

// The expense bill: one Hotel_SFB row captioned 费用开支 for the sum of its
// lines (the record's TotalPrice when it has none) and the lines in the
// consumption-line table.
bool SaveExpense(clsHotel& bill, const QList<mdlJxc::FeeRow>& lines, QString* error);
// The walk-in guest's bill: its row in Hotel_BKKD settled (已结账), the
// grid's lines and totals, what was handed over and the change, and its
// receipt in Hotel_SFB. Refused when the
// guest hands over less than is due.
bool SettleWalkIn(clsHotel& bill, Flex::FlexGrid& lines, QString* error);

}  // namespace mdlHotel
