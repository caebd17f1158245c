#pragma once
// The hotel module of the bill window: the room bill of the window's room
// loaded into its line grid (consumption entry 1164, checkout 1166) and its
// lines saved, rooms found by code, the timing of a line. Installed at
// wiring; the window reaches it only in the hotel layout (InitEx), which
// the hotel editions' commands open.
namespace mdlHotel {

void InstallRoomBillModule();

}  // namespace mdlHotel
