#pragma once
// Bookings and openings of several rooms at once, each in one transaction:
// every room gets a number of its own, so that each can be checked in,
// moved and settled by itself. A failure writes nothing; its reason, for
// "保存失败：…", in error.
#include "order/clsHotel.h"

#include <QString>
#include <QStringList>

namespace mdlHotel {

// One booking row (Hotel_YDGL) per room code for the guest and the stay
// the booking holds, under numbers drawn at the save (handed back in
// numbers); a free room (0) becomes booked (2) with its number, a room in
// any other state keeps it.
bool BookRooms(const clsHotel& booking, const QStringList& rooms, QStringList* numbers, QString* error);
// The guest and stay of a booked room's booking into the room (which stays
// the unit it is, its booking's number its BillCode); false when the room
// is not booked or its booking is gone.
bool LoadBooking(clsHotel& room);
// Opens the main room's bill as OpenRoomBill does and a bill of its own on
// each other room, for the same guest and stay, without a deposit of its
// own, joined to the main room so that the main room pays for them. A
// booked room's booking is taken up (removed) by its opening.
// The main room's bill takes the number shown while it is free.
bool OpenRoomBills(clsHotel& main, const QStringList& others, QString* error, const QString& shownNumber = {});

}  // namespace mdlHotel
