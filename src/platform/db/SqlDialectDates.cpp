#include "platform/db/SqlDialectDates.h"

#include <QRegularExpression>

namespace SqlDialect {

namespace {

// Applies an optional "H:m[:s] [AM|PM]" time; false when it is malformed.
bool readTime(const QString& hh, const QString& mm, const QString& ss, const QString& ampm, QTime* out) {
    int h = hh.toInt();
    const QString half = ampm.toUpper();
    if (!half.isEmpty()) {
        if (h < 1 || h > 12) return false;
        if (half == QLatin1String("PM") && h < 12) h += 12;
        if (half == QLatin1String("AM") && h == 12) h = 0;
    }
    *out = QTime(h, mm.toInt(), ss.isEmpty() ? 0 : ss.toInt());
    return out->isValid();
}

}  // namespace

QDateTime ParseDateText(const QString& text, bool* hasTime) {
    static const QString time = QStringLiteral("(?:[ T]+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.\\d+)?)?\\s*(AM|PM)?)?");
    static const QRegularExpression ymd(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})") + time +
                                            QStringLiteral("\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mdy(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})") + time +
                                            QStringLiteral("\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression timeOnly(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    if (hasTime) *hasTime = false;
    QDate date;
    QRegularExpressionMatch m = ymd.match(text);
    if (m.hasMatch()) {
        date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    } else if ((m = mdy.match(text)).hasMatch()) {
        date = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    } else if ((m = timeOnly.match(text)).hasMatch()) {
        QTime t;
        if (!readTime(m.captured(1), m.captured(2), m.captured(3), m.captured(4), &t)) return {};
        if (hasTime) *hasTime = true;
        return QDateTime(QDate(1899, 12, 30), t, Qt::UTC);
    } else {
        return {};
    }
    if (!date.isValid()) return {};
    QTime t(0, 0);
    if (!m.captured(4).isEmpty()) {
        if (!readTime(m.captured(4), m.captured(5), m.captured(6), m.captured(7), &t)) return {};
        if (hasTime) *hasTime = true;
    }
    return QDateTime(date, t, Qt::UTC);
}

QString StoredDateText(const QDateTime& value) { return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace SqlDialect
