#pragma once
// What the bill window asks before it changes a bill: whether other bills
// take this one as their source, whether later stock bills will have their
// cost recomputed; and the approval steps of a bill under approval.
#include <QString>

class clsOrder;

namespace Flex {
class FlexGrid;
}

namespace mdlJxc {

// True when a receipt or payment line (for bill types 31 and 41) or a stock
// line names the bill as its source; the text names the first one found
// (caption ":" number). A query that fails also answers true, with the
// reason, so that a bill is never changed unchecked.
bool IsHasYY(clsOrder& order, QString& text);

// True when stock bills were entered after this receipt (stock sense 1, not
// a purchase order) while a moving cost method is on; the text names the
// first and warns of the cost recomputation. A failed query answers true.
bool IsHasNextOrder(clsOrder& order, QString& text);

// The grid's data rows become the approval steps recorded for the bill
// under the layout number, in their order; columns the grid lacks are left
// out. False (logged) when the steps cannot be read.
bool LoadOrderAuth(Flex::FlexGrid& grid, int layout, clsOrder& order);

// The source-bill type that goods lines of the bill type refer to: 5 for 1;
// 7 for 4, 7, 51 and 2451; otherwise 0.
int GetOrderKind(int orderType);

}  // namespace mdlJxc
