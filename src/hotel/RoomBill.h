#pragma once
// The room bill's consumption lines and totals: one bill's totals from its
// lines, a room group's totals from its bills, the top-up line to the
// room's minimum consumption, and a bill's lines loaded into the line grid.
// All on the open account set; codes reach SQL quoted.
#include "order/clsHotel.h"

#include <QString>
#include <QStringList>

namespace Flex { class FlexGrid; }

namespace mdlHotel {

// The name that marks the top-up line.
extern const QString kMinConsumeLine;

// The bills of the room's group (the main room, the rooms joined to it and
// the room itself, among the occupied ones), in the board's order.
QStringList GroupBills(const clsHotel& room, bool* ok);
// Sums the bill's lines (after and before discount) into its row of
// Hotel_BKKD and, given a room, into the room's totals (unrounded). False
// when the lines cannot be read or the bill not written; the room then
// keeps its totals.
bool CalcHotel(const QString& billCode, clsHotel* room);
// The totals of the room's group (the main room, the rooms joined to it
// and the room itself, among the occupied ones) into the room: the total
// after discount to 2 places half to even, the deposits and the total
// before discount as they are. With recompute each bill's totals are
// worked out from its lines first. False when a step could not be read.
bool CalcHotels(clsHotel& room, bool recompute);
// Writes the room's top-up line (minimum less the current total without
// the top-up there, quantity 1), a new one or the one there rewritten
// under a new ID.
bool AddMinConsumeLine(clsHotel& room);
// The number a line added to the bill takes: after every line it has.
int NextLineNo(const QString& billCode);
bool DelMinConsumeLine(const clsHotel& room);
// The minimum-consumption rule as the bill window runs it for the hotel
// edition given: on opening the consumption entry the top-up line goes
// (21, 22, 24) and the bill is summed again; at checkout (21, 22, 24, 29)
// the group is summed, a top-up over the minimum goes, and a total below
// it gets its top-up.
bool MinConsumeAtEntry(clsHotel& room, int edition);
// Whether the edition keeps the rule on opening the consumption entry or at checkout.
bool KeepsTopUpRule(int edition, bool checkout);
bool MinConsumeAtCheckout(clsHotel& room, int edition);
// The bill's lines of the table or view, in their order, into the grid
// (emptied first with clear); from v_HotelXF a timed line shows its
// XFRemark. Each row carries its line, marked saved. False when the query fails.
bool LoadPropMtlRs(Flex::FlexGrid& grid, const QString& table, const QString& billCode, bool clear);

}  // namespace mdlHotel
