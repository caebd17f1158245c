#pragma once
// The hotel reports of the report window: statistics by guest source and
// room type with the day's counts for the printed report (2146), rankings
// of items and settlement modes (2147), this year's months beside last
// year's (2150) and the rooms of a period (2156). Each runs in one
// transaction on the user's own work tables; a run that fails keeps nothing.
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

class AnalysisRun;

enum class HotelRun { Done, NoRooms, Failed };

// The report's dates in whole days: checkouts carry their time of day, so
// the end day runs to its end. Nothing when a text is no ISO date.
struct HotelPeriod {
    QDate begin;
    QDate end;
    static std::optional<HotelPeriod> Parse(const QString& begin, const QString& end);
    // Parse within a run: a text that is no date ends the run (logged).
    static std::optional<HotelPeriod> Read(AnalysisRun& run, const QString& begin, const QString& end);
    // "<column> >= begin And <column> < the day after end".
    QString Within(const QString& column) const;
};

// A checked-out bill and one still in the house, in both spellings the
// front desk has written.
QString CheckedOut(const QString& stateColumn);
QString InHouse(const QString& stateColumn);
// The window's condition (already normalised) on the room bills, for rows
// that carry a BillCode: " And BillCode In (...)", nothing without one.
QString BillsMeeting(const QString& kept);

// Fills the user's Anly_Hotel_BKLY (the result, loaded into the grid) and
// Anly_Hotel_FJLX, and replaces counts by the day's counts under their
// lower-case keys. NoRooms: the figures are there, the occupancies 0.
HotelRun AnlyHotel(RecordsetPtr& rs, Flex::FlexGrid* grid, std::shared_ptr<QVariantMap>& counts, const QString& begin,
                   const QString& end, const QString& condition);
// The day's counts alone (the keys of AnlyHotel); nothing when a date is invalid.
std::optional<QVariantMap> HotelCounts(const QString& begin, const QString& end);

// Items into Anly_Hotel_PHB_I, settlement modes with "合计" into
// Anly_Hotel_PHB_O (the result).
HotelRun AnlyHotelPHB(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& begin, const QString& end,
                      const QString& condition);
// The rooms newly let, those continuing from before the begin date (still
// in at the checkout time of JFParm1 plus the grace of JFParm3) and the
// goods consumed in the period; the condition picks the room bills.
HotelRun AnlyHotelRoomList(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& begin, const QString& end,
                           bool subtotals, bool total, const QString& condition = {});
// The year of today beside the year before, month by month, into
// Anly_Hotel_Year; the condition picks the room bills whose lines count.
HotelRun AnlyHotelYear(RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today, const QString& condition = {});

// Adds the hotel reports to the report window's chain.
void RegisterHotelAnalyses();

}  // namespace mdlRpt
