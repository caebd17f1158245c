/*
 * Reads stored cell texts as booleans, numbers and dates, and builds the text a column shows.
 * TextAsNumber takes the whole text or nothing, while LeadingNumber scans a prefix by hand and
 * converts just that. Both date functions rest on ReadDate, so a text that TextAsDate accepts is
 * also one that DateOrder can turn into a sort key. DisplayText sits on top and falls back to the
 * stored text when it cannot be read as the format needs.
 */
#include "platform/flexgrid/CellText.h"

#include "platform/flexgrid/FlexTypes.h"

#include <QLocale>
#include <QVarLengthArray>
#include <charconv>

namespace Flex {

bool TextIsTrue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // So "-1" is ticked, while "0.00" and "yes" are not.
    const auto n = TextAsNumber(t);
    return n && *n != 0.0;
}

QString CheckedText(bool checked) { return checked ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<double> TextAsNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

namespace {

bool IsDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// Reads a run of at most maxDigits digits (at least minDigits) at i.
std::optional<int> ReadDigits(QStringView t, qsizetype& i, int minDigits, int maxDigits) {
    // i moves past the digits taken even when they are too few, so callers must give up on an
    // empty result. Digits beyond maxDigits stay unread for the caller's next check to refuse:
    // "20261-1-1" gives 2026 and then a 1 where a separator is due.
    int value = 0, n = 0;
    while (i < t.size() && n < maxDigits && IsDigit(t[i])) {
        value = value * 10 + (t[i].unicode() - '0');
        ++i;
        ++n;
    }
    if (n < minDigits)
        return std::nullopt;
    return value;
}

// A number already scanned as ASCII sign, digits, point and exponent,
// converted without the locale machinery of QString::toDouble (several
// times slower, and sorting converts every cell).
double AsciiNumber(QStringView t) {
    // std::from_chars takes a leading minus but no plus.
    if (!t.isEmpty() && t[0] == QLatin1Char('+'))
        t = t.mid(1);
    QVarLengthArray<char, 64> chars;
    for (const QChar ch : t)
        chars.append(char(ch.unicode()));
    double v = 0;
    const auto [end, error] = std::from_chars(chars.begin(), chars.end(), v);
    return error == std::errc() ? v : t.toDouble();
}

struct DateParts {
    QDate date;
    QTime time;
};

// The date forms of TextAsDate, read digit by digit: trying formats through
// QDateTime::fromString costs a time zone look-up per attempt.
std::optional<DateParts> ReadDate(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    qsizetype i = 0;
    const auto year = ReadDigits(t, i, 4, 4);
    if (!year || i >= t.size() || (t[i] != QLatin1Char('-') && t[i] != QLatin1Char('/')))
        return std::nullopt;
    // Kept because the second separator must equal the first: 2026-12-16 passes, 2026-12/16 does
    // not.
    const QChar separator = t[i++];
    const auto month = ReadDigits(t, i, 1, 2);
    if (!month || i >= t.size() || t[i++] != separator)
        return std::nullopt;
    const auto day = ReadDigits(t, i, 1, 2);
    if (!day || !QDate::isValid(*year, *month, *day))
        return std::nullopt;
    DateParts parts{QDate(*year, *month, *day), QTime(0, 0)};
    if (i == t.size())
        return parts;
    if (t[i] != QLatin1Char(' ') && t[i] != QLatin1Char('T'))
        return std::nullopt;
    ++i;
    const auto hour = ReadDigits(t, i, 1, 2);
    if (!hour || i >= t.size() || t[i++] != QLatin1Char(':'))
        return std::nullopt;
    const auto minute = ReadDigits(t, i, 2, 2);
    // Seconds stay 0 unless a second colon follows. "10:05" passes; "10:5" fails for its one-digit
    // minute and "10:05:" for the missing seconds.
    std::optional<int> second = 0;
    if (minute && i < t.size() && t[i] == QLatin1Char(':'))
        second = ReadDigits(t, ++i, 2, 2);
    // Leftover characters are refused, so "10:05:00.000" does not pass as a time; DisplayText cuts
    // the fraction off before it asks.
    if (!minute || !second || i != t.size() || !QTime::isValid(*hour, *minute, *second))
        return std::nullopt;
    parts.time = QTime(*hour, *minute, *second);
    return parts;
}

}  // namespace

double LeadingNumber(const QString& text) {
    const QStringView t(text);
    qsizetype i = 0;
    while (i < t.size() && t[i].isSpace())
        ++i;
    const qsizetype start = i;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    qsizetype digits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i)
        ++digits;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        for (++i; i < t.size() && IsDigit(t[i]); ++i)
            ++digits;
    // A lone sign or point is no number, while ".5" and "5." are.
    if (digits == 0)
        return 0.0;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        // The exponent is tried with its own index, and i moves only when digits follow: "3em"
        // reads as 3, "3e2x" as 300.
        qsizetype e = i + 1;
        if (e < t.size() && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+')))
            ++e;
        if (e < t.size() && IsDigit(t[e])) {
            while (e < t.size() && IsDigit(t[e]))
                ++e;
            i = e;
        }
    }
    return AsciiNumber(t.mid(start, i - start));
}

std::optional<QDateTime> TextAsDate(const QString& text) {
    if (const auto parts = ReadDate(text))
        return QDateTime(parts->date, parts->time);
    return std::nullopt;
}

std::optional<double> DateOrder(const QString& text) {
    // A day is 86400000 ms, more than any time of day, so the date decides first. For four-digit
    // years the sum stays below 5e14, which a double holds exactly.
    if (const auto parts = ReadDate(text))
        return double(parts->date.toJulianDay()) * 86400000.0 + parts->time.msecsSinceStartOfDay();
    return std::nullopt;
}

namespace {

QString FormatNumber(double v, const QString& format) {
    const bool percent = format.contains(QLatin1Char('%'));
    // 0.256 under "0%" becomes 25.6 and shows as 26%.
    if (percent)
        v *= 100.0;
    const int dot = format.indexOf(QLatin1Char('.'));
    int decimals = 0;
    // Counts the places directly after the point, 2 for "#,##0.00". A "#" counts like a "0", so it
    // shows trailing zeros too.
    if (dot >= 0)
        for (int i = dot + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
            ++decimals;
    QString out;
    if (format.contains(QLatin1Char(','))) {
        QLocale c(QLocale::C);
        // The C locale leaves out group separators by default; these options bring them back, so
        // 1234.5 under "#,##0.00" shows as 1,234.50.
        c.setNumberOptions(QLocale::DefaultNumberOptions);
        out = c.toString(v, 'f', decimals);
    } else {
        out = QString::number(v, 'f', decimals);
    }
    return percent ? out + QLatin1Char('%') : out;
}

// The format words of the layouts ("yyyy-mm-dd hh:nn:ss") in Qt's terms:
// "m" after an hour means minutes, "n" is always minutes.
QString QtDateFormat(const QString& format) {
    QString out;
    bool afterHour = false;
    for (const QChar ch : format) {
        switch (ch.toLower().unicode()) {
        // "hh:mm dd/mm" becomes "HH:mm dd/MM": the hour turns the first m into minutes, and the d
        // ends that, so the second is a month again.
        case 'm': out += afterHour ? QLatin1Char('m') : QLatin1Char('M'); break;
        case 'n': out += QLatin1Char('m'); break;
        case 'h': out += QLatin1Char('H'); afterHour = true; break;
        case 'd': out += QLatin1Char('d'); afterHour = false; break;
        case 'y': out += QLatin1Char('y'); afterHour = false; break;
        case 's': out += QLatin1Char('s'); break;
        default: out += ch;
        }
    }
    return out;
}

bool LooksLikeDateFormat(const QString& format) {
    return format.contains(QLatin1Char('y'), Qt::CaseInsensitive) ||
           format.contains(QLatin1Char('d'), Qt::CaseInsensitive) ||
           format.contains(QLatin1Char('h'), Qt::CaseInsensitive);
}

}  // namespace

QString DisplayText(const QString& text, int dataType, const QString& format) {
    if (text.isEmpty() || dataType == DtBoolean)
        return text;
    if (format.isEmpty()) {
        // A date column without a format shows a stored time stamp
        // ("2026-12-16T10:05:00.000") as the program writes dates.
        if (dataType != DtDate || !text.contains(QLatin1Char('T')))
            return text;
        // Fractions of a second and the zone mark, as a database writes a
        // time stamp, are not shown.
        QString stamp = text;
        // The Z is cut without a shift to local time, so the clock time shown is the one stored.
        if (stamp.endsWith(QLatin1Char('Z')))
            stamp.chop(1);
        const qsizetype dot = stamp.lastIndexOf(QLatin1Char('.'));
        // Without a point dot is -1 and the text stays whole, as a "T" is known to be there.
        if (dot > stamp.indexOf(QLatin1Char('T')))
            stamp.truncate(dot);
        const auto dt = TextAsDate(stamp);
        if (!dt)
            return text;
        const QString day = dt->date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt->time() == QTime(0, 0) ? day : day + QLatin1Char(' ') + dt->time().toString(QStringLiteral("HH:mm:ss"));
    }
    // A date column reads any format as a date format; other types, text excepted, do so only when
    // it has a y, d or h. A text that is no date is shown as stored and does not go on to the
    // number formats.
    if (dataType == DtDate || (dataType != DtString && LooksLikeDateFormat(format))) {
        if (const auto dt = TextAsDate(text))
            return dt->toString(QtDateFormat(format));
        return text;
    }
    if (dataType == DtString)
        return text;
    if (format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#'))) {
        if (const auto n = TextAsNumber(text))
            return FormatNumber(*n, format);
    }
    return text;
}

}  // namespace Flex
