#include "platform/flexgrid/CellText.h"

#include "platform/flexgrid/FlexTypes.h"

#include <QLocale>
#include <QRegularExpression>

namespace Flex {

bool TextIsTrue(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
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

double LeadingNumber(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

std::optional<QDateTime> TextAsDate(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    static const char* const forms[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd H:mm:ss", "yyyy-MM-dd HH:mm",
                                        "yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d H:mm:ss", "yyyy/M/d",
                                        "yyyy-MM-ddTHH:mm:ss"};
    for (const char* form : forms) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(form));
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}

namespace {

QString FormatNumber(double v, const QString& format) {
    const bool percent = format.contains(QLatin1Char('%'));
    if (percent)
        v *= 100.0;
    const int dot = format.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0)
        for (int i = dot + 1; i < format.size() && (format[i] == QLatin1Char('0') || format[i] == QLatin1Char('#')); ++i)
            ++decimals;
    QString out;
    if (format.contains(QLatin1Char(','))) {
        QLocale c(QLocale::C);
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
    if (format.isEmpty() || text.isEmpty() || dataType == DtBoolean)
        return text;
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
