/*
 * Maps gHotelSoftID and a unit's IsHotel flag to a display word and a table name, reading nothing
 * from the database.
 */
#include "hotel/Units.h"

#include "core/DbGlobals.h"

namespace mdlHotel {

QString UnitWord(const clsHotel& unit) {
    if (gHotelSoftID == 21 || gHotelSoftID == 24 || unit.IsHotel == 1) return QStringLiteral("房间");
    return gHotelSoftID == 22 ? QStringLiteral("餐桌") : QStringLiteral("手牌");
}

QString UnitTable(const clsHotel& unit) {
    if (gHotelSoftID == 21) return QStringLiteral("Hotel");
    if (gHotelSoftID == 22) return QStringLiteral("CY_Table");
    // Editions 21 and 22 returned above, so IsHotel decides only for the others.
    if (unit.IsHotel == 1) return QStringLiteral("Hotel");
    return gHotelSoftID == 24 ? QStringLiteral("YL_Hotel") : QStringLiteral("YL_SP");
}

}  // namespace mdlHotel
