/*
 * Writes the effects of repair and inspection records into EquipMent and Equip_YX. Each public
 * function builds its SQL from quoted values and runs it through EquipSql, which logs a failure
 * and fills why. The single updates run on their own, while the maintenance marks are cleared and
 * set inside one transaction. A lookup that finds no row counts as success and leaves the tables
 * unchanged.
 */
#include "equipment/EquipStates.h"

#include "core/DateValue.h"
#include "core/VbConvert.h"
#include "equipment/EquipSql.h"
#include "platform/db/SqlQuote.h"

namespace mdlRpt {
namespace {

const char* const kUseStateProc = "UpdateEquipMentState";
const char* const kJYDateProc = "UpdateEquipMentJYDate";

QString text(const Recordset& rs, const char* field) { return rs.ValueOr(QLatin1String(field)).toString(); }

// The two texts that bound a day in the stored date-time texts.
struct Day {
    QString start, end;
};

// Drops the time of day and spans the whole day: "2024-03-05 14:20:00" gives "2024-03-05 00:00:00"
// to "2024-03-05 23:59:59", both ends included by within.
std::optional<Day> dayOf(const QString& date) {
    const std::optional<QDateTime> d = mdlDoc::ReadDateTime(date);
    if (!d) return std::nullopt;
    const QString day = d->date().toString(QStringLiteral("yyyy-MM-dd"));
    return Day{day + QStringLiteral(" 00:00:00"), day + QStringLiteral(" 23:59:59")};
}

// The result starts with " And ", so it must follow an existing condition. The column name goes in
// unquoted and has to be a literal from this code.
QString within(const char* column, const Day& day) {
    const QString c = QLatin1String(column);
    return QStringLiteral(" And ") + c + QStringLiteral(">=") + Sql::Text(day.start) + QStringLiteral(" And ") + c +
           QStringLiteral("<=") + Sql::Text(day.end);
}

}  // namespace

bool UpdateEquipMentState(const QString& state, int equipId, QString* why) {
    const QString where = QStringLiteral(" Where ID=") + Sql::Num(equipId);
    const bool underWork = state == QStringLiteral("在修") || state == QStringLiteral("在检");
    const QString sql = underWork ? QStringLiteral("Update EquipMent Set UseState='正在维修或检验'") + where +
                                        QStringLiteral(" And UseState='完好'")
                                  : QStringLiteral("Update EquipMent Set UseState='完好'") + where;
    return EquipSql::Exec(kUseStateProc, sql, why);
}

bool UpdateEquipYXBYMark(int mode, int equipId, QString& billCode, QString& kind, const QString& date, QString* why) {
    const std::optional<Day> day = dayOf(date);
    const QString ofEquipment = QStringLiteral(" Where ObjID=") + Sql::Num(equipId);
    if (mode == 1) {
        // Mode 1 has nothing to search by without a day, so it leaves before the transaction and
        // no earlier mark is cleared.
        if (!day) return true;
        const RecordsetPtr rs = EquipSql::Open(
            kUseStateProc, QStringLiteral("Select * From Equip_WX") + ofEquipment + within("WXDate", *day) + QStringLiteral(" Order By WXDate, ID"),
            why);
        if (!rs) return false;
        if (rs->IsEOF()) return true;
        // With several repairs on that day, the first by WXDate and then by ID supplies both
        // values.
        billCode = text(*rs, "BillCode");
        kind = text(*rs, "BYType");
    }
    return EquipSql::InTransaction(kUseStateProc, [&] {
        const QString code = Sql::Text(billCode);
        // The clearing has no day condition, so a mark left on another day goes too when the
        // repair's date has moved.
        if (!EquipSql::Exec(kUseStateProc, QStringLiteral("Update Equip_YX Set BY1=''") + ofEquipment + QStringLiteral(" And BY1=") + code, why) ||
            !EquipSql::Exec(kUseStateProc, QStringLiteral("Update Equip_YX Set BY2=''") + ofEquipment + QStringLiteral(" And BY2=") + code, why))
            return false;
        const QString column = kind == QStringLiteral("一保") ? QStringLiteral("BY1")
                               : kind == QStringLiteral("二保") ? QStringLiteral("BY2")
                                                              : QString();
        // Returning true here commits the clearing: a repair whose kind is neither of the two ends
        // up with no mark.
        if (column.isEmpty() || !day) return true;
        return EquipSql::Exec(kUseStateProc, QStringLiteral("Update Equip_YX Set ") + column + u'=' + code + ofEquipment + within("DateL", *day),
                              why);
    }, why);
}

bool UpdateEquipMentJYDate(int equipId, int planId, QString* why) {
    const RecordsetPtr rs = EquipSql::Open(kJYDateProc, QStringLiteral("Select * From Equip_JYJH Where ID=") + Sql::Num(planId), why);
    if (!rs) return false;
    if (rs->IsEOF()) return true;
    const QVariant period = rs->ValueOr(QStringLiteral("Period"));
    // A Null period gives no number, so JYPeriod then holds just the unit; 6 with the unit 月 gives
    // "6月".
    const QString periodText = period.isNull() ? QString() : Vb::NumberText(period.toDouble());
    return EquipSql::Exec(kJYDateProc,
                          QStringLiteral("Update EquipMent Set JYDateL=") + Sql::Text(EquipSql::DateText(rs->ValueOr(QStringLiteral("DateL")))) +
                              QStringLiteral(", JYDateN=") + Sql::Text(EquipSql::DateText(rs->ValueOr(QStringLiteral("DateN")))) +
                              QStringLiteral(", JYPeriod=") + Sql::Text(periodText + text(*rs, "PeriodUnit")) +
                              QStringLiteral(" Where ID=") + Sql::Num(equipId),
                          why);
}

}  // namespace mdlRpt
