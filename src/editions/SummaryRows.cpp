/*
 * Builds the query that finds an owner's detail row with the latest date, and turns a row's date
 * column into an SQL literal whether it holds a date value or text.
 */
#include "editions/SummaryRows.h"

#include "billstore/BillSteps.h"
#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace Recalc {

RecordsetPtr Latest(const QString& table, int owner, const QString& dateColumn, bool textDates) {
    return First(QStringLiteral("Select * From ") + BillStore::TableName(table) + QStringLiteral(" Where ObjID=") +
                 Sql::Num(owner) + QStringLiteral(" And ") + dateColumn + QStringLiteral(" Is Not Null") +
                 (textDates ? QStringLiteral(" And ") + dateColumn + QStringLiteral("<>''") : QString()) +
                 QStringLiteral(" Order By ") + dateColumn + QStringLiteral(" Desc, ID Desc"));
}

QString DateOf(const Recordset& rs, const QString& column) {
    const QVariant v = rs.ValueOr(column);
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return Sql::Value(v);
    // Keeps 19 characters and swaps the space for a T, so "2024-03-05 14:30:00.000" is read as
    // 2024-03-05T14:30:00; text that does not parse gives an empty string.
    const QDateTime typed = QDateTime::fromString(v.toString().trimmed().left(19).replace(u' ', u'T'), Qt::ISODate);
    return typed.isValid() ? Sql::DateTime(typed) : QString();
}

}  // namespace Recalc
