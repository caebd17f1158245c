/*
 * Brings date values and date texts to one form. The clock reading is kept and merely labelled
 * UTC, not converted, so 08:30 stays 08:30.
 */
#include "records/DateValue.h"

#include <QStringList>

namespace mdlDoc {

std::optional<QDateTime> ReadDateTime(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime d = value.toDateTime();
        return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    if (value.typeId() == QMetaType::QDate) return value.toDate().startOfDay(Qt::UTC);
    const QString t = value.toString().trimmed();
    static const QStringList kFormats = {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-ddTHH:mm:ss"),
                                         QStringLiteral("yyyy-MM-dd HH:mm"),    QStringLiteral("yyyy-MM-dd"),
                                         QStringLiteral("yyyy/M/d H:mm:ss"),    QStringLiteral("yyyy/M/d")};
    for (const QString& f : kFormats) {
        // The whole text must fit a format, so the date-only ones cannot swallow a text with a
        // time. "2021/3/1" fits the last one and becomes midnight; an empty text fits none.
        const QDateTime d = QDateTime::fromString(t, f);
        if (d.isValid()) return QDateTime(d.date(), d.time(), Qt::UTC);
    }
    return std::nullopt;
}

}  // namespace mdlDoc
