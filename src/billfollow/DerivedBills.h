#pragma once
// Bills made in one step from a bill the user has: a receipt or issue from
// an order, an order from an order, a return from a stock bill, a picking
// bill from a receipt, production or repair bill, a purchase order from a
// production order, and a picking bill from a goods-usage report. The new
// bill (header and lines) is stored in one transaction before anyone sees
// it; OldCode names its source, which is how a repeated command finds it.
#include "bills/clsOrder.h"

#include <QString>

namespace Flex {
class FlexGrid;
}

namespace mdlJxc {

class GoodsRows;

// What the bill window does after a generate command.
struct DerivedBill {
    bool Made = false;   // a new bill was stored
    clsOrder Bill;       // the new bill, as stored
    QString Message;     // a warning to show first; empty for none
    bool OpenWindow = false;
    bool Modal = false;  // the window on the new bill
    QString Error;       // why nothing was stored, for a pair the command knows
};

// Makes the target bill type from the source bill and copies of the grid's
// lines (the grid's own line objects are not changed). A pair of bill types
// without a branch does nothing. A receipt, issue or return made again from
// the same source replaces the earlier one with its lines; a picking bill is
// made once per source.
DerivedBill BuildRelOrder(const clsOrder& source, int target, GoodsRows& rows, const QString& dateText);

// A picking bill (51) of the usage report's rows: quantity "SumAmount" at the
// cost "AvgPrice" of each row; every other line field from the row's cells.
DerivedBill BuildPickOrderFromUsage(Flex::FlexGrid& report);

}  // namespace mdlJxc
