/*
 * Moves a plan's dates on when its work is done and recomputes its state, working on the plan row
 * through SQL statements. UpdatJHAllByID ends by handing over to UndateJHState, which asks
 * GetRunHoursSinceLastJH when the plan goes by running hours. The two share the row through one
 * RecordsetPtr, where null means that it must be read from the table first. A date change
 * therefore has to reach the table before the state is worked out.
 */
#include "equipment/EquipPlans.h"

#include "core/DateValue.h"
#include "core/VbConvert.h"
#include "equipment/EquipSql.h"
#include "platform/db/SqlQuote.h"

namespace mdlRpt {
namespace {

const char* const kMoveProc = "UpdatJHAllByID";
const char* const kPlanStateProc = "UndateJHState";
const char* const kHoursProc = "GetRunHoursSinceLastJH";

// Goes through text and Val, so a field without a leading number reads as 0; in JHState that
// equals Ended, in JHType a fixed-time plan.
int wholeNumber(const Recordset& rs, const char* field) {
    return Vb::RoundToLong(Vb::Val(rs.ValueOr(QLatin1String(field)).toString()));
}

RecordsetPtr planRow(const char* proc, const QString& table, int planId, QString* why) {
    return EquipSql::Open(proc, QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ID=") + Sql::Num(planId),
                          why);
}

// The tests run from far to near, so their order matters: 31 days give Later, 30 and 2 give
// Within30Days, -1 gives Overdue.
int stateByDays(int days) {
    if (days > 30) return PlanState::Later;
    if (days >= 2) return PlanState::Within30Days;
    if (days == 1) return PlanState::Tomorrow;
    if (days == 0) return PlanState::Today;
    return PlanState::Overdue;
}

}  // namespace

bool UpdatJHAllByID(const QString& table, const QString& doneDate, int planId, QString* why) {
    return EquipSql::InTransaction(kMoveProc, [&] {
        RecordsetPtr rs = planRow(kMoveProc, table, planId, why);
        if (!rs) return false;
        if (rs->IsEOF() || wholeNumber(*rs, "JHState") == PlanState::Ended) return true;
        if (wholeNumber(*rs, "JHType") == 0) {
            const QString unit = rs->ValueOr(QStringLiteral("PeriodUnit")).toString();
            // The period counts from doneDate, not from the old DateN: a plan due on the 1st but
            // done on the 10th runs on from the 10th.
            const QDateTime next = mdlDoc::GetDateNext(doneDate, wholeNumber(*rs, "Period"), unit);
            // Checked before the update, so a plan without a computable next date keeps both its
            // old dates.
            if (!next.isValid())
                return EquipSql::Fail(kMoveProc, table + u' ' + QString::number(planId),
                                      QStringLiteral("计划的下次日期无法推算（完成日期“") + doneDate + QStringLiteral("”，周期单位“") + unit +
                                          QStringLiteral("”）"),
                                      why);
            if (!EquipSql::Exec(kMoveProc,
                                QStringLiteral("Update ") + Sql::Name(table) + QStringLiteral(" Set DateL=") +
                                    Sql::Text(EquipSql::DateText(doneDate)) + QStringLiteral(", DateN=") +
                                    Sql::Text(EquipSql::DateText(next)) + QStringLiteral(" Where ID=") + Sql::Num(planId),
                                why))
                return false;
            rs.reset();  // the state follows the new dates
        }
        // After a date change rs is null here and gets read anew; for the other plan types the row
        // already read is passed on and saves a query.
        return UndateJHState(table, planId, rs, why);
    }, why);
}

bool UndateJHState(const QString& table, int planId, RecordsetPtr& rs, QString* why) {
    return EquipSql::InTransaction(kPlanStateProc, [&] {
        // Fills the caller's pointer too, so the row read here stays with the caller even when a
        // later step fails.
        if (!rs && !(rs = planRow(kPlanStateProc, table, planId, why))) return false;
        if (rs->IsEOF()) return true;
        const int stored = wholeNumber(*rs, "JHState");
        if (stored == PlanState::Ended) return true;
        // Plan types other than 0 and 1 keep this value, and the update below writes the same
        // state back.
        int state = stored;
        switch (wholeNumber(*rs, "JHType")) {
        case 0: {
            const std::optional<QDateTime> due = mdlDoc::ReadDateTime(rs->ValueOr(QStringLiteral("DateN")));
            if (!due)
                return EquipSql::Fail(kPlanStateProc, table + u' ' + QString::number(planId), QStringLiteral("计划没有下次日期"), why);
            // Only calendar dates are compared: a plan due at 00:30 tomorrow is Tomorrow even an
            // hour before, and a past date gives a negative count.
            state = stateByDays(int(QDate::currentDate().daysTo(due->date())));
            break;
        }
        case 1: {
            const std::optional<double> hours = GetRunHoursSinceLastJH(table, wholeNumber(*rs, "ObjID"), why);
            if (!hours) return false;
            // The limit itself is not yet exceeded: with Period 500, 500 hours give NotDue and
            // 500.5 give HoursExceeded.
            state = *hours > Vb::Val(rs->ValueOr(QStringLiteral("Period")).toString()) ? PlanState::HoursExceeded : PlanState::NotDue;
            break;
        }
        default: break;
        }
        if (!EquipSql::Exec(kPlanStateProc,
                            QStringLiteral("Update ") + Sql::Name(table) + QStringLiteral(" Set JHState=") + Sql::Num(state) +
                                QStringLiteral(" Where ID=") + Sql::Num(planId),
                            why))
            return false;
        // The caller's copy of the row is read again: a write through it could
        // miss a row that the statement above (or an earlier one) moved.
        RecordsetPtr row = planRow(kPlanStateProc, table, planId, why);
        if (!row) return false;
        // Replaced only after a successful read, so a failed one leaves the caller's earlier row
        // in place.
        rs = std::move(row);
        return true;
    }, why);
}

// An empty optional means a failed query, while 0.0 is a real result; callers must keep the two
// apart.
std::optional<double> GetRunHoursSinceLastJH(const QString& table, int equipId, QString* why) {
    const bool repairs = table.compare(QLatin1String("Equip_WXJH"), Qt::CaseInsensitive) == 0;
    const QString id = Sql::Num(equipId);
    // An inspection is done on the date of the record that holds the equipment's line.
    const QString latest = repairs ? QStringLiteral("Select Max(WXDate) As LastDate From Equip_WX Where ObjID=") + id
                                   : QStringLiteral("Select Max(M.JYDate) As LastDate From Equip_JYJLD D Inner Join Equip_JYJLM M "
                                                    "On D.PID = M.ID Where D.ObjID=") + id;
    const RecordsetPtr last = EquipSql::Open(kHoursProc, latest, why);
    if (!last) return std::nullopt;
    // Max without Group By yields a row even when nothing matches, so equipment without a done
    // record shows as an empty date rather than as EOF.
    const QString lastDate = last->IsEOF() ? QString() : EquipSql::DateText(last->ValueOr(QStringLiteral("LastDate")));
    // The bound is inclusive, so hours dated on the day of the last work count again towards the
    // next; 1900-01-01 serves as the bound when there is no such day.
    const RecordsetPtr sum = EquipSql::Open(kHoursProc,
                                            QStringLiteral("Select Sum(Period) As SumHours From Equip_YX Where ObjID=") + id +
                                                QStringLiteral(" And DateN>=") +
                                                Sql::Text(lastDate.isEmpty() ? QStringLiteral("1900-01-01") : lastDate),
                                            why);
    if (!sum) return std::nullopt;
    return sum->IsEOF() ? 0.0 : Vb::Val(sum->ValueOr(QStringLiteral("SumHours")).toString());
}

}  // namespace mdlRpt
