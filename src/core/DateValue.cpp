/*
 * Reads a stored value into a UTC date-time and steps it by a calendar unit; GetDateNext relies on
 * ReadDateTime for its input, so both accept the same forms.
 */
#include "core/DateValue.h"

#include "core/mdlFile.h"

#include <QStringList>

namespace mdlDoc {

std::optional<QDateTime> ReadDateTime(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime d = value.toDateTime();
        // Relabels the clock reading instead of converting it: 08:30 local time becomes 08:30 UTC.
        return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    if (value.typeId() == QMetaType::QDate) return value.toDate().startOfDay(Qt::UTC);
    const QString t = value.toString().trimmed();
    static const QStringList kFormats = {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                         QStringLiteral("yyyy-MM-dd HH:mm"),    QStringLiteral("yyyy-MM-dd"),
                                         QStringLiteral("yyyy/M/d H:mm:ss"),    QStringLiteral("yyyy/M/d")};
    // A format must match the whole text, so a date with a time never passes as a bare date; empty
    // text matches none and gives nullopt.
    for (const QString& f : kFormats) {
        const QDateTime d = QDateTime::fromString(t, f);
        if (d.isValid()) return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    return std::nullopt;
}

QDateTime GetDateNext(const QVariant& date, int count, const QString& unit) {
    const std::optional<QDateTime> base = ReadDateTime(date);
    if (!base) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("GetDateNext"), date.toString(), QStringLiteral("不是日期"));
        return {};
    }
    // Calendar time, without daylight-saving steps.
    const QDateTime d(base->date(), base->time(), Qt::UTC);
    if (unit == QStringLiteral("年")) return d.addYears(count);
    if (unit == QStringLiteral("月")) return d.addMonths(count);
    if (unit == QStringLiteral("日")) return d.addDays(count);
    // Widened before multiplying, since 596,524 hours in seconds already exceed a 32-bit int. A
    // negative count steps back.
    if (unit == QStringLiteral("小时")) return d.addSecs(qint64(count) * 3600);
    if (unit == QStringLiteral("分")) return d.addSecs(qint64(count) * 60);
    if (unit == QStringLiteral("秒")) return d.addSecs(count);
    mdlFile::WriteErrLog("mdlDoc", QStringLiteral("GetDateNext"), unit, QStringLiteral("无法按该周期单位计算日期"));
    return {};
}

}  // namespace mdlDoc
