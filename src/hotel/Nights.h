#pragma once
// What a stay is charged for its room: days by the hotel's charging
// parameters (JFParm0 an arrival before this time of day counts the night
// before, JFParm1 and JFParm2 a departure after these times adds half a day
// and a whole one, JFParm3 the grace minutes), or hours for a room let by
// the hour (JFParm4 the hours charged at least, JFParm5 the minutes of a
// unit, JFParm6 the minutes of a last part unit that still count). The
// room-fee lines (IsRoom 1) of a bill hold them: the room's current line
// takes what the stay has run up to a moment less what the lines of the
// rooms before it hold.
#include "core/Money.h"

#include <QDateTime>
#include <QString>

namespace mdlHotel {

// The nights spent from begin to end: the nights between the two dates and
// the night before an early arrival.
Money NightsSpent(const QDateTime& begin, const QDateTime& end);
// The days of a stay from begin to end: the nights spent, and half a day or
// a day for a late departure, never less than one.
Money DaysCharged(const QDateTime& begin, const QDateTime& end);
// The hours of a stay let by the hour from begin to end.
Money HoursCharged(const QDateTime& begin, const QDateTime& end);

// The bill's current room-fee line brought to what the stay has run up to
// until, at least the days booked (YZDays); forAChange (the room is left
// for another) only the nights spent in it; its totals
// summed again when a quantity moved (moved set). Inside the caller's
// transaction; false when a step fails. A bill without a room-fee line, or
// one settled already, is charged nothing here.
bool ChargeNights(const QString& bill, const QDateTime& until, bool forAChange = false, bool* moved = nullptr);

}  // namespace mdlHotel
