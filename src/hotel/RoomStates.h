#pragma once
// A room's state set by hand from the board: a room back in service (可供)
// once it is clean or repaired, and a free room taken out for repair
// (维修). Each change holds only while the room is still in the state the
// board showed; a room another desk changed meanwhile is left as it is.
#include "order/clsHotel.h"

#include <QString>

namespace mdlHotel {

enum RoomState { kFree = 0, kInUse = 1, kBooked = 2, kCleaning = 3, kRepair = 4 };

// The room becomes free from cleaning or repair (可供).
bool SetRoomFree(const clsHotel& room, QString* error);
// The free room goes under repair (维修).
bool SetRoomUnderRepair(const clsHotel& room, QString* error);

}  // namespace mdlHotel
