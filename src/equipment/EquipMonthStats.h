#pragma once
// The monthly figures of an equipment (Equip_TJD) and their quarter and year
// totals (Equip_TJS, Equip_TJY), recomputed from its repairs, movements,
// usage periods and running records when such a record is saved.
#include <QDateTime>
#include <QString>

#include <optional>

namespace mdlRpt {

// Recomputes the figure `name` (any letter case: "WHDays", "CKDays",
// "SYDays", "yzhours", "xclydays") of the equipment for the month, stores it
// in the month row (added when missing) and brings the derived columns and
// the quarter and year rows up to date; returns the figure. "LJYZHours" only
// returns the running hours of the equipment in its running records other
// than recordId and writes nothing. No value when a statement failed
// (logged; the reason in why).
std::optional<double> CalcEquipTJByMonth(const QString& name, int equipId, int year, int month, int recordId,
                                         QString* why = nullptr);

// Brings the quarter and year rows of column `name` up to date from the
// month rows of the equipment; `value` is the month's new value of it.
bool SumEquipTJSeasonYear(int equipId, int year, int month, double value, const QString& name, QString* why = nullptr);
// Recomputes, in the month row, the columns that follow from column `name`
// just written (fault and good days while out, utilisation days) and rolls
// them up; faultDaysOut is the fault days while out found with "whdays".
bool UpdateEquipTJDays(int equipId, int year, int month, const QString& name, double faultDaysOut,
                       QString* why = nullptr);
// The movement state of the equipment at the moment: the kind of its latest
// movement up to then ("出库", "入库"), "入库" when it has none. No value when
// the query failed (logged).
std::optional<QString> GetSBIOState(int equipId, const QDateTime& moment, QString* why = nullptr);
// The quarter 1 to 4 of a month; no value outside 1 to 12.
std::optional<int> GetSeasonOfMonth(int month);

}  // namespace mdlRpt
