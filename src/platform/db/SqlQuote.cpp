/*
 * Turns values into pieces of SQL text. Value picks Text, Num, Date or DateTime by the variant's
 * type, LikeText escapes wildcards and then goes through Text, and IntFrom parses before it calls
 * Num, so quoting and sign handling each sit in one place.
 */
#include "platform/db/SqlQuote.h"

#include <cmath>

namespace Sql {

QString Text(const QString& value) {
    QString v = value;
    v.remove(QChar(0));  // no engine keeps NUL inside text
    // O'Brien becomes 'O''Brien'. The doubling comes before the outer quotes are added, so only
    // those end the literal.
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

// Negative numbers are parenthesised so that "x-" followed by one never
// reads as the start of a "--" comment.
QString Num(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    // Negative zero lands here too, as it compares equal to 0, so its sign never reaches the text.
    if (value == 0) return QStringLiteral("0");
    const QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    return value < 0 ? u'(' + text + u')' : text;
}

QString Num(qlonglong value) {
    const QString text = QString::number(value);
    return value < 0 ? u'(' + text + u')' : text;
}

QString IntFrom(const QString& text) {
    bool ok = false;
    // Parsed and printed anew: " 12 " gives 12, while "12a", an empty text or a number beyond 64
    // bits gives 0.
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? Num(v) : QStringLiteral("0");
}

QString Date(const QDate& value) {
    if (!value.isValid()) return QStringLiteral("Null");
    return u'#' + value.toString(QStringLiteral("yyyy-MM-dd")) + u'#';
}

QString DateTime(const QDateTime& value) {
    if (!value.isValid()) return QStringLiteral("Null");
    return u'#' + value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'#';
}

QString LikeText(const QString& value, const QString& prefix, const QString& suffix) {
    // "[x]" stands for x itself in the patterns DbLink reads.
    QString escaped;
    // With the default affixes 50% becomes '%50[%]%'. The affixes are added unescaped so that they
    // still work as wildcards.
    for (const QChar c : value) {
        if (c == u'[' || c == u'%' || c == u'_' || c == u'*' || c == u'?' || c == u'#')
            escaped += u'[' + QString(c) + u']';
        else
            escaped += c;
    }
    return Text(prefix + escaped + suffix);
}

QString Value(const QVariant& value) {
    // Tested first because a null variant can still have a type and would convert to that type's
    // default, such as 0.
    if (!value.isValid() || value.isNull()) return QStringLiteral("Null");
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Long: case QMetaType::ULong:
        return Num(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float: return Num(value.toDouble());
    case QMetaType::QDate: return Date(value.toDate());
    case QMetaType::QDateTime: return DateTime(value.toDateTime());
    default: return Text(value.toString());
    }
}

QString Name(const QString& name) {
    // The name is returned without quotes, so "2020data" is refused for its leading digit and,
    // below, "a b" for its blank.
    if (name.isEmpty() || name[0].isDigit()) return {};
    for (const QChar c : name) {
        const bool ascii = c.unicode() < 128;
        if (c == u'_' || (ascii && c.isLetterOrNumber()) || (!ascii && c.isLetter())) continue;
        return {};
    }
    return name;
}

}  // namespace Sql
