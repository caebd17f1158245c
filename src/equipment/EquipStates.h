#pragma once
// What a saved repair, inspection or running record leaves on the equipment
// register and the running records: the use state while the equipment is
// repaired or inspected, the maintenance marks on the running records of the
// day a maintenance was done, and the inspection dates and period copied from
// the inspection plan. Each returns false when a statement failed (logged,
// the reason in why); the work of one call is one transaction.
#include <QString>

namespace mdlRpt {

// "在修" or "在检" marks good equipment as "正在维修或检验" (other states
// stay); any other state text makes it "完好" whatever it was.
bool UpdateEquipMentState(const QString& state, int equipId, QString* why = nullptr);

// Moves the maintenance mark of a repair record onto the running records of
// one day: its earlier marks (BY1 and BY2 carrying billCode) are cleared,
// then a "一保" sets BY1 and a "二保" sets BY2 of the equipment's running
// records of that day; any other kind sets nothing. Mode 0: billCode and
// kind are the saved repair's and date its end. Mode 1: date is a running
// record's, and the repair record that began that day (if any; otherwise
// nothing changes) gives billCode and kind, which the caller receives. A
// date that is empty or no date marks no day.
bool UpdateEquipYXBYMark(int mode, int equipId, QString& billCode, QString& kind, const QString& date,
                         QString* why = nullptr);

// The equipment's last and next inspection dates and its period ("6月")
// from the inspection plan planId; a plan id that names no plan changes
// nothing.
bool UpdateEquipMentJYDate(int equipId, int planId, QString* why = nullptr);

}  // namespace mdlRpt
