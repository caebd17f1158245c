#include "platform/db/SqlDialectDates.h"

#include <QHash>
#include <QRegularExpression>
#include <climits>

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

char16_t charAt(const QString& text, int i) { return text[i].unicode(); }
char16_t charAt(QByteArrayView text, int i) { return char16_t(uchar(text[i])); }

// The number written in text[at, at + count), or -1 when those are not all digits.
template <class Text>
int digitsAt(const Text& text, int at, int count) {
    int v = 0;
    for (int i = at; i < at + count; ++i) {
        const char16_t c = charAt(text, i);
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// A wall-clock moment in local time. Building a local QDateTime asks the
// system for the offset each time (a few microseconds); a day whose offset
// does not change takes its offset from a small per-thread table instead.
QDateTime localMoment(const QDate& d, const QTime& t) {
    constexpr int changing = INT_MIN;  // a day with a clock change
    thread_local QHash<qint64, int> offsets;
    const qint64 day = d.toJulianDay();
    auto it = offsets.constFind(day);
    if (it == offsets.constEnd()) {
        const int first = QDateTime(d, QTime(0, 0)).offsetFromUtc();
        const int last = QDateTime(d, QTime(23, 59, 59)).offsetFromUtc();
        if (offsets.size() >= 4096) offsets.clear();
        it = offsets.insert(day, first == last ? first : changing);
    }
    if (*it == changing) return QDateTime(d, t);
    return QDateTime(d, t, Qt::OffsetFromUTC, *it);
}

}  // namespace

namespace {

// The common forms read digit by digit; invalid when the text is none of them.
template <class Text>
QDateTime readCommonDate(const Text& text) {
    const int n = int(text.size());
    const int year = n >= 10 && charAt(text, 4) == u'-' && charAt(text, 7) == u'-' ? digitsAt(text, 0, 4) : -1;
    if (year < 0) return {};
    const QDate d(year, digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    if (!d.isValid()) return {};
    if (n == 10) return localMoment(d, QTime(0, 0));
    const bool timeSep = n >= 19 && (charAt(text, 10) == u' ' || charAt(text, 10) == u'T') && charAt(text, 13) == u':' &&
                         charAt(text, 16) == u':';
    const bool fraction = n == 19 || (n > 20 && n <= 29 && charAt(text, 19) == u'.' && digitsAt(text, 20, n - 20) >= 0);
    if (!timeSep || !fraction) return {};
    const QTime t(digitsAt(text, 11, 2), digitsAt(text, 14, 2), digitsAt(text, 17, 2));
    return t.isValid() ? localMoment(d, t) : QDateTime();
}

QDateTime readOtherDate(const QString& text) {
    QDateTime dt = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) dt = QDateTime::fromString(text, Qt::ISODate);
    return dt;
}

}  // namespace

QDateTime ReadStoredDate(const QString& text) {
    const QDateTime dt = readCommonDate(text);
    return dt.isValid() ? dt : readOtherDate(text);
}

QDateTime ReadStoredDate(QByteArrayView text) {
    const QDateTime dt = readCommonDate(text);
    return dt.isValid() ? dt : readOtherDate(QString::fromUtf8(text));
}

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

QString StoredDateText(const QDateTime& value) {
    // Written digit by digit: the format parser of QDateTime::toString costs
    // more than the rest of a stored row's values. An invalid value or a year
    // outside 1..9999 takes the parser's own text.
    const QDate d = value.date();
    const QTime t = value.time();
    if (!value.isValid() || d.year() < 1 || d.year() > 9999) return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    char text[19];
    const auto put = [&text](int at, int number, int digits) {
        for (int i = digits - 1; i >= 0; --i, number /= 10) text[at + i] = char('0' + number % 10);
    };
    put(0, d.year(), 4), put(5, d.month(), 2), put(8, d.day(), 2);
    put(11, t.hour(), 2), put(14, t.minute(), 2), put(17, t.second(), 2);
    text[4] = text[7] = '-', text[10] = ' ', text[13] = text[16] = ':';
    return QString::fromLatin1(text, 19);
}

}  // namespace SqlDialect
