#pragma once
// The word for a unit and the table that holds it, by the running hotel
// edition: rooms of the hotel, tables of the restaurant, private rooms of
// the leisure edition, hand tags elsewhere; a hotel room is a room in
// every edition.
#include "order/clsHotel.h"

#include <QString>

namespace mdlHotel {

QString UnitWord(const clsHotel& unit);
QString UnitTable(const clsHotel& unit);

}  // namespace mdlHotel
