#include "dataimport/ImportCells.h"

#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialectDates.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <limits>

namespace DataImport {
namespace {

// Full-width digits, signs, points and commas as their plain forms, the
// ideographic blank as a blank: what a Chinese input method types.
QString plainForms(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFF01 + 0x21));
        else if (u == 0x3000) c = u' ';
        else if (u == 0x2212) c = u'-';
    }
    return out;
}

}  // namespace

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the figure's digits from at on into out; how many there were.
qsizetype takeDigits(const QString& t, qsizetype& at, std::string& out) {
    const qsizetype from = at;
    for (; at < t.size() && isDigit(t[at]); ++at) out += char(t[at].unicode());
    return at - from;
}

}  // namespace

// Read by hand, not by a pattern and the locale's reader: a file of many
// figures spends its import here.
std::optional<double> ReadNumber(const QString& text) {
    const QString t = plainForms(text).trimmed();
    std::string figure;  // as the C library reads it: the grouping commas out
    figure.reserve(t.size());
    qsizetype at = 0;
    const auto next = [&] { return at < t.size() ? t[at] : QChar(); };
    const auto takeSign = [&] {
        if (next() != u'+' && next() != u'-') return false;
        if (next() == u'-') figure += '-';
        ++at;
        return true;
    };
    const bool signed_ = takeSign();
    // A currency sign before the figure, or between its sign and it.
    qsizetype currency = at;
    while (currency < t.size() && t[currency].isSpace()) ++currency;
    if (currency < t.size() && (t[currency] == u'\u00A5' || t[currency] == u'\uFFE5')) {
        at = currency + 1;
        while (next().isSpace()) ++at;
        if (!signed_) takeSign();
    }
    // Whole digits, or thousands grouped in threes after one to three.
    qsizetype digits = takeDigits(t, at, figure);
    if (next() == u',') {
        if (digits < 1 || digits > 3) return std::nullopt;
        while (next() == u',') {
            ++at;
            if (takeDigits(t, at, figure) != 3) return std::nullopt;
            digits += 3;
        }
    }
    if (next() == u'.') {
        figure += '.';
        ++at;
        const qsizetype decimals = takeDigits(t, at, figure);
        if (decimals < 1) return std::nullopt;
        digits += decimals;
    }
    if (digits < 1) return std::nullopt;
    if (next() == u'e' || next() == u'E') {
        figure += 'e';
        ++at;
        if (next() == u'+' || next() == u'-') figure += char(t[at++].unicode());
        if (takeDigits(t, at, figure) < 1) return std::nullopt;
    }
    if (at != t.size()) return std::nullopt;
    double value = 0;
    const auto [end, failure] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    if (failure != std::errc() || end != figure.data() + figure.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString DateFormsRead(const QString& text) {
    QString t = plainForms(text).trimmed();
    // 1978年11月2日 (a time may follow) reads as 1978-11-2.
    static const QRegularExpression chinese(QStringLiteral("^(\\d{4})\\s*年\\s*(\\d{1,2})\\s*月\\s*(\\d{1,2})\\s*[日号]?"));
    t.replace(chinese, QStringLiteral("\\1-\\2-\\3"));
    // 1988.10.09 as 1988-10-09.
    static const QRegularExpression dotted(QStringLiteral("^(\\d{4})\\.(\\d{1,2})\\.(\\d{1,2})"));
    t.replace(dotted, QStringLiteral("\\1-\\2-\\3"));
    return t;
}

namespace {

CellValue wholeNumberValue(const FieldInfo& field, double number) {
    const double whole = Vb::Round(number);
    double limit = 9.2e18;
    if (field.Type == AdoType::SmallInt) limit = std::numeric_limits<qint16>::max();
    else if (field.Type == AdoType::Integer) limit = std::numeric_limits<qint32>::max();
    if (std::fabs(whole) > limit) return {{}, QStringLiteral("数值超出整数范围")};
    return {qlonglong(whole), {}};
}

CellValue numberValue(const FieldInfo& field, const QString& t, const CellRules& rules) {
    if (t.trimmed().isEmpty()) return {rules.propertyRows ? QVariant(0.0) : QVariant(), {}};
    const std::optional<double> read = ReadNumber(t);
    if (!read) return {{}, QStringLiteral("不是数字：") + t.trimmed().left(40)};
    const double number = *read;
    if (field.Type == AdoType::SmallInt || field.Type == AdoType::Integer || field.Type == AdoType::BigInt)
        return wholeNumberValue(field, number);
    return {number, {}};
}

CellValue dateValue(const QString& t, const CellRules& rules) {
    const QDateTime read = SqlDialect::ParseDateText(DateFormsRead(t));
    if (read.isValid()) return {read, {}};
    if (rules.propertyRows || rules.todayForBadDate) return {QDateTime(rules.today, QTime(0, 0)), {}};
    // An empty cell leaves the date empty; a text that is no date is told, not dropped.
    if (t.trimmed().isEmpty()) return {};
    return {{}, QStringLiteral("不是日期：") + t.trimmed().left(40)};
}

}  // namespace

CellValue ConvertCell(const FieldInfo& field, const QString& text, const CellRules& rules) {
    const QString t = rules.propertyRows ? text : text.trimmed();
    switch (mdlDoc::GetFieldTypeClass(field.Type)) {
    case 1: return numberValue(field, t, rules);
    case 2: return dateValue(t, rules);
    case 3: return {mdlDoc::StrToBoolSafe(t) ? -1 : 0, {}};
    default:
        // A discount is kept as text; the same rate reads "0.90" from a text
        // file and 0.9 from a workbook, and is stored in the one form.
        if (field.Name.endsWith(QLatin1String("Agio"), Qt::CaseInsensitive))
            if (const std::optional<double> rate = ReadNumber(t)) return {QString::number(*rate, 'g', 15), {}};
        return {t, {}};
    }
}

QString CleanCode(const QString& text) {
    QString code = text;
    code.remove(u'\r').remove(u'\n');
    return code.trimmed();
}

}  // namespace DataImport
