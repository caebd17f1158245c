#pragma once
// Saving a room bill's consumption lines from the line grid, what a saved
// line sets off (a room line occupies its room, a new service line chosen
// by the rota moves its technician to the rota's end), the technicians'
// rota and the timing switch of a saved line.
#include "order/clsHotel.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlHotel {

// The rota choice that moves a technician.
extern const QString kByRota;

struct SaveResult {
    bool ok = false;
    QString error;  // why the old lines stayed, for the user
};

// Replaces the bill's lines by the grid's rows (in their order) in one
// transaction with the room updates, the rota moves and the bill's totals;
// a failure keeps the old lines. The saved lines are marked saved.
SaveResult SaveXFMX(Flex::FlexGrid& grid, const clsHotel* room);
// A technician chosen by the rota ("轮单") goes to its end, those behind him
// moving up one place; any other choice, or a code without a row, changes
// nothing. The place is his own, read from YL_JS.
bool UpdateJSRota(const QString& code, const QString& choice);
// A busy technician becomes free.
bool SetJSFree(const QString& code);
// Stops (1) or restarts (0) the timing of the grid's current saved line
// after the user's confirmation: services (freeing the technician), rooms
// and room fees; other lines are left alone without a word.
void ProcEditStopJS(Flex::FlexGrid& grid, int state);
// The grid's current new service line takes the first free technician of
// the rota, marked "轮单" so that its save moves him to the rota's end;
// false (told when no technician is free) for any other line.
bool ChooseByRota(Flex::FlexGrid& grid);

}  // namespace mdlHotel
