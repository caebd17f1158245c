#pragma once
// The hotel commands around the bill window: which bill type a command
// opens in each edition, the window opened for a room's step and the one
// that follows it, rooms found by a field and room lists loaded into a grid.
#include "order/clsHotel.h"

#include <QString>
#include <memory>

class DbLink;
class dlgOrder;
namespace Flex { class FlexGrid; }

namespace mdlHotel {

// The hotel command ids.
enum Command {
    kOpenBill = 1162, kBook = 1163, kConsume = 1164, kDeposit = 1165, kCheckout = 1166, kMerge = 1167,
    kSeparate = 1168, kChangeRoom = 1171, kEditBill = 1173, kWalkIn = 1180, kExpense = 1194,
    // The room board, outside the bill window's own commands.
    kRoomBoard = 1195
};

// The bill type a command opens: the column of gSoftID's edition (21, 22,
// 24, any other), that of 21 whenever the room flag is set; 0 for an id
// that is no hotel command.
int GetHotelOrderID(int msgId, int roomFlag);
// The room of the first record whose field holds the value, in the table
// or view, or in a whole query (which then ends in its Where clause and
// gets " And field = value"); nullptr when none matches or the query fails.
// The value reaches SQL bound as text.
std::unique_ptr<clsHotel> GetHotelByCode(const QString& value, const QString& tableOrQuery, const QString& field);
// The condition on a room row's group (ObjID) that keeps the rooms to the
// room groups the user may see, and those groups' IDs as a tree's ID list
// ("0" when he may see none).
QString VisibleRoomRows();
QString VisibleRoomGroupIds();
// One grid row per record of the query, each a room with its prices; the
// rows added so far stay when the query fails midway.
void LoadHotelInfo(Flex::FlexGrid& grid, DbLink& db, const QString& sql);
// A bill window of the command on the room: set up, loaded and shown
// modeless, owned by the main window; nullptr when the command opens no
// bill type or the window refuses it.
dlgOrder* OpenRoomCommand(const clsHotel& room, int msgId, int modal = 0);
// The step after a saved command: the open bill window goes, then 1162 is
// followed by the consumption entry and 1164 by the checkout of the room;
// any other command, or no room, opens nothing.
void OpenHotelOrder(int msgId, const clsHotel* room);

}  // namespace mdlHotel
