/*
 * Works out how many days or hours a stay is charged and writes that quantity to the bill's
 * current room-fee line. The three public calculations read the charging parameters from gJFParm
 * as text on each call, so a changed parameter applies at once. ChargeNights chooses among them by
 * the unit of the last fee line and by whether the room is being left, and has CalcHotel sum the
 * bill again only when the quantity changed.
 */
#include "hotel/Nights.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "hotel/RoomBill.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <vector>

namespace mdlHotel {

namespace {

// A time of day among the charging parameters; invalid when empty.
QTime timeOfDay(const QString& text) {
    // Both "14:00" and "14:00:00" are accepted; other text stays invalid, which the callers treat
    // as a rule that is switched off.
    QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    if (!time.isValid()) time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm:ss"));
    return time;
}

int minutesOf(const QString& text) { return int(Vb::Val(text)); }

// Whether the moment is past the time of day plus the grace minutes.
bool after(const QDateTime& moment, const QString& parameter) {
    const QTime time = timeOfDay(parameter);
    if (!time.isValid()) return false;
    // The limit itself is not late yet: with 12:00 and 30 grace minutes, 12:30:00 is still in time
    // and 12:30:01 is past.
    return moment > QDateTime(moment.date(), time).addSecs(qint64(minutesOf(gJFParm[3])) * 60);
}

// The amount is a quantity of days or hours, not money; the line's sum is amount times price.
struct FeeLine {
    int id = 0;
    Money amount, price;
    bool byHour = false;
    QDateTime from;
};

QString figure(const Money& value) { return RowValues::Text(RowValues::NumberColumn(value)); }

}  // namespace

// Counts changes of date, not spans of 24 hours. With an early limit of 06:00, arriving on 3 March
// at 05:00 and leaving on the 4th gives 1 + 1 = 2. An end before the begin gives 0.
Money NightsSpent(const QDateTime& begin, const QDateTime& end) {
    qint64 days = begin.date().daysTo(end.date());
    const QTime early = timeOfDay(gJFParm[0]);
    if (early.isValid() && begin.time() < early) ++days;
    return Money::FromInt(std::max<qint64>(days, 0));
}

Money DaysCharged(const QDateTime& begin, const QDateTime& end) {
    Money charged = NightsSpent(begin, end);
    // The whole-day limit is tested first, so a departure past both adds 1 and not 1.5. With
    // limits of 12:00 and 18:00 and no grace, two nights come to 2.5 at 13:00 and to 3 at 19:00.
    if (after(end, gJFParm[2])) charged += Money::FromInt(1);
    else if (after(end, gJFParm[1])) charged += Money::FromRaw(Money::kScale / 2);
    return std::max(charged, Money::FromInt(1));
}

Money HoursCharged(const QDateTime& begin, const QDateTime& end) {
    const qint64 minutes = std::max<qint64>(begin.secsTo(end) / 60, 0);
    // A unit that is missing or not above 0 becomes 60 minutes, which also keeps the divisions
    // below from dividing by 0.
    const int unit = minutesOf(gJFParm[5]) > 0 ? minutesOf(gJFParm[5]) : 60;
    // With units of 30 minutes and 10 let go, 95 minutes are 3 units and a rest of 5, so 1.5
    // hours; 105 minutes leave 15, which makes 4 units or 2 hours.
    qint64 units = minutes / unit;
    // A last part of a unit counts once it runs past the minutes that are let go.
    if (minutes % unit > minutesOf(gJFParm[6])) ++units;
    const Money hours = Money::FromInt(units * unit).DividedBy(Money::FromInt(60));
    return std::max(hours, Money::FromInt(std::max(minutesOf(gJFParm[4]), 1)));
}

// True also covers the cases with nothing to charge; moved alone tells whether something was
// written. The connection must be open, as it is used without a test.
bool ChargeNights(const QString& bill, const QDateTime& until, bool forAChange, bool* moved) {
    if (moved) *moved = false;
    const RecordsetPtr stay = gDbAdo->OpenRecordset(QStringLiteral("Select RZState, YZDays From Hotel_BKKD Where BillCode=") + Sql::Text(bill));
    if (!stay) return false;
    // A settled stay's charge is history.
    if (stay->IsEOF() || stay->Value(0).toString() == QStringLiteral("离店")) return true;
    const int booked = stay->Value(1).toInt();
    // The order gives the list its meaning: the first line holds the begin of the stay, the last
    // one is the room occupied now.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select ID, Amount, Price, Unit, XFDate From Hotel_XFMX Where IsRoom=1 And BillCode=") + Sql::Text(bill) +
        QStringLiteral(" Order By XFDate, ID"));
    if (!rs) return false;
    std::vector<FeeLine> lines;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        FeeLine line;
        line.id = rs->Value(0).toInt();
        line.amount = RowValues::Number(RowValues::Text(rs->Value(1)));
        line.price = RowValues::Number(RowValues::Text(rs->Value(2)));
        line.byHour = rs->Value(3).toString() == QStringLiteral("小时");
        line.from = rs->Value(4).toDateTime();
        lines.push_back(line);
    }
    if (lines.empty() || !lines.front().from.isValid()) return true;
    const FeeLine& current = lines.back();
    Money due;
    if (current.byHour) {
        // An hourly line runs from its own begin and takes no account of the lines before it.
        due = HoursCharged(current.from, until);
    } else {
        // The stay's days from its first room, less what the rooms before this
        // one hold; a room left for another keeps the nights spent in it.
        due = forAChange ? NightsSpent(lines.front().from, until) : DaysCharged(lines.front().from, until);
        // The booked days are a minimum for the whole stay, so they apply before the earlier rooms
        // are taken off: 4 booked, 3 run up and 2 on the first room leave 2 here. A room being
        // left is not raised to them.
        if (!forAChange) due = std::max(due, Money::FromInt(booked));
        // Lines by the hour are passed over, since their amounts are not days.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (!lines[i].byHour) due -= lines[i].amount;
        due = std::max(due, Money());
    }
    // An unchanged quantity ends here, which spares the write and the new totals.
    if (due == current.amount) return true;
    if (!gDbAdo->ExecuteSql(QStringLiteral("Update Hotel_XFMX Set Amount=") + figure(due) + QStringLiteral(", SumP=") +
                            figure(due.Times(current.price)) + QStringLiteral(" Where ID=") + Sql::Num(current.id) +
                            QStringLiteral(" And BillCode=") + Sql::Text(bill)))
        return false;
    if (moved) *moved = true;
    return CalcHotel(bill, nullptr);
}

}  // namespace mdlHotel
