#pragma once
// The repair plans (Equip_WXJH) and inspection plans (Equip_JYJH) of single
// pieces of equipment: a plan recurs after a fixed time (JHType 0), after a
// number of running hours (1) or is done once (2), and its state JHState
// tells how close it is to being due. Ended plans (state 0) are left alone.
// Each operation returns false when it failed (logged, the reason in why);
// the work of one call is one transaction.
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace mdlRpt {

namespace PlanState {
inline constexpr int Ended = 0, NotDue = 1, Overdue = 2, Today = 3, Tomorrow = 4, Within30Days = 5, Later = 6,
                     HoursExceeded = 7;
}

// The work of the plan was done on doneDate: a fixed-time plan's DateL
// becomes that date and DateN that date plus its period, then the state of
// any plan follows. A plan id that names no plan, or an ended plan, changes
// nothing; a fixed-time plan whose unit gives no date step ("公里") or an
// unreadable done date fails.
bool UpdatJHAllByID(const QString& table, const QString& doneDate, int planId, QString* why = nullptr);

// Recomputes the plan's state from its row: a fixed-time plan by the calendar
// days from today to DateN (overdue 2, today 3, tomorrow 4, 2 to 30 days 5,
// later 6; no DateN fails), a running-time plan by the running hours since the
// last done record against Period (above it 7, else 1), a one-off plan keeps
// its state. rs holds the plan's row, or is null; it receives the row as
// stored with its new state.
bool UndateJHState(const QString& table, int planId, RecordsetPtr& rs, QString* why = nullptr);

// The running hours of the equipment (Equip_YX) since its latest done
// record: repairs (Equip_WX) for the repair plans, inspection lines
// (Equip_JYJLD of their Equip_JYJLM) for any other plan table; all its
// hours when none was done. Nothing (logged) when a query failed.
std::optional<double> GetRunHoursSinceLastJH(const QString& table, int equipId, QString* why = nullptr);

}  // namespace mdlRpt
