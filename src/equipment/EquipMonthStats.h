#pragma once
// The monthly figures of an equipment (Equip_TJD) and their quarter and year
// totals (Equip_TJS, Equip_TJY), recomputed from its repairs, movements,
// usage periods and running records when such a record is saved.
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

}  // namespace mdlRpt
