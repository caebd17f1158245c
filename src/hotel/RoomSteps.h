#pragma once
// The bill window's room steps besides opening, consumption and checkout:
// booking, deposit and extension, merge, separation, change of room, the
// open bill's details, a walk-in guest's settlement and the expense bill.
// Each is set up when the window loads (its record's defaults, the room
// lists beside the line grid, the labels) and saved with its checks and
// questions in one transaction; a failure says "保存失败：…" and keeps the
// window's input, and the board reloads only after a save.
#include "order/clsHotel.h"

#include <QStringList>

class dlgOrder;
class Recordset;
namespace Flex { class FlexGrid; }

namespace mdlHotel {

bool IsRoomStep(int msgId);
void LoadRoomStep(dlgOrder& window);
bool SaveRoomStep(dlgOrder& window);
// The guest, the stay and the money of the room's open bill into the room,
// which stays the unit it is (its id, state and group).
void LoadOpenBill(clsHotel& room);
// The same from the bill's row already read.
void TakeOpenBill(clsHotel& room, Recordset& bill);
// The room bill has none of a sales bill's audit and reference flags: their
// place names the room (the place word and its code).
void ShowRoomFlag(dlgOrder& window, const clsHotel& room);
// The bill's number and date and the user as its operator, in the window's fields.
void ShowBillHead(dlgOrder& window, const QString& number, const QString& date);
// The unit codes of a room grid's rows, each once, in their order.
QStringList UnitCodes(const Flex::FlexGrid& grid);
// The opening's room lines: the window's room first (a booked room with its
// booking's guest and stay), the free rooms in the side tree to add more
// (each gets a bill of its own).
void LoadOpeningRooms(dlgOrder& window);
// The goods and services sold in the rooms into the window's side tree: a
// double click adds one to the bill.
void LoadGoodsTree(dlgOrder& window);
// The consumption's own buttons beside the lines: more, returned and
// removed consumption, then for a room's entry the print of what was added
// and 结账 (which saves and goes on to the checkout), for a walk-in guest
// 开始结账 on OK and the plain save.
void ShowConsumptionButtons(dlgOrder& window, bool walkIn);

}  // namespace mdlHotel
