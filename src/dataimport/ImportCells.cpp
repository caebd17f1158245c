#include "dataimport/ImportCells.h"

#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlDialectDates.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace DataImport {
namespace {

// A sign, then digits or a point and digits; blanks anywhere pass, as the
// leading-number read passes them.
bool beginsWithNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?\\s*(\\d|\\.\\s*\\d|&[hHoO][0-9a-fA-F])"));
    return number.match(text).hasMatch();
}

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
    if (!beginsWithNumber(t)) return {{}, QStringLiteral("不是数字")};
    const double number = Vb::Val(t);
    if (field.Type == AdoType::SmallInt || field.Type == AdoType::Integer || field.Type == AdoType::BigInt)
        return wholeNumberValue(field, number);
    return {number, {}};
}

CellValue dateValue(const QString& t, const CellRules& rules) {
    const QDateTime read = SqlDialect::ParseDateText(t.trimmed());
    if (read.isValid()) return {read, {}};
    if (rules.propertyRows || rules.todayForBadDate) return {QDateTime(rules.today, QTime(0, 0)), {}};
    // An empty cell leaves the date empty; a text that is no date is told, not dropped.
    if (t.trimmed().isEmpty()) return {};
    return {{}, QStringLiteral("不是日期")};
}

}  // namespace

CellValue ConvertCell(const FieldInfo& field, const QString& text, const CellRules& rules) {
    const QString t = rules.propertyRows ? text : text.trimmed();
    switch (mdlDoc::GetFieldTypeClass(field.Type)) {
    case 1: return numberValue(field, t, rules);
    case 2: return dateValue(t, rules);
    case 3: return {mdlDoc::StrToBoolSafe(t) ? -1 : 0, {}};
    default: return {t, {}};
    }
}

QString CleanCode(const QString& text) {
    QString code = text;
    code.remove(u'\r').remove(u'\n');
    return code.trimmed();
}

}  // namespace DataImport
