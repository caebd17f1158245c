/*
 * Gives the recalculation branches their common tools: reading the saved form's fields, running
 * SQL through BillStore, and reading rows with Null taken as 0 or as empty text. Values pass into
 * the statements as ready SQL text, so callers quote them with the Sql helpers first.
 */
#include "editions/RecalcSteps.h"

#include "billstore/BillSteps.h"
#include "core/VbConvert.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace Recalc {

bool Saved::WithoutFields() const { return fields.Count() == 0; }

bool Saved::HasField(const QString& name) const { return fields.GetItem(name) != nullptr; }

// A missing field and an empty one both give an empty text; HasField tells them apart.
QString Saved::Field(const QString& name) const {
    const ControlItem* f = fields.GetItem(name);
    return f ? f->Text() : QString();
}

double Saved::Number(const QString& name) const { return Vb::Val(Field(name)); }

// Returns text ready for a statement, with the bare word Null when neither the value nor the typed
// ISO text is a date. The typed text 2024-05-01 counts as midnight of that day.
QString Saved::DateField(const QString& name) const {
    const ControlItem* f = fields.GetItem(name);
    const QVariant v = f ? f->Value() : QVariant();
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return Sql::Value(v);
    const QDateTime typed = QDateTime::fromString(Field(name).trimmed(), Qt::ISODate);
    return typed.isValid() ? Sql::DateTime(typed) : QStringLiteral("Null");
}

void Exec(const QString& sql) { BillStore::Exec(sql); }

RecordsetPtr First(const QString& sql) {
    RecordsetPtr rs = BillStore::Open(sql);
    // Callers test the pointer for "no row". An aggregate without Group By does return a row, so
    // its Nulls need a test of their own.
    return rs->IsEOF() ? nullptr : rs;
}

double Sum(const QString& table, const QString& expression, const QString& condition) {
    const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select Sum(") + expression + QStringLiteral(") From ") +
                                            BillStore::TableName(table) + QStringLiteral(" Where ") + condition);
    // No matching rows give 0, the same as a real sum of 0.
    return rs->IsEOF() || rs->FieldCount() == 0 ? 0 : Vb::Val(rs->Value(0).toString());
}

double SumOf(const QString& table, int owner, const QString& expression, const QString& extra) {
    return Sum(table, expression, QStringLiteral("ObjID=") + Sql::Num(owner) + extra);
}

double Number(const Recordset& rs, const QString& column) { return Vb::Val(rs.ValueOr(column).toString()); }
QString Text(const Recordset& rs, const QString& column) { return rs.ValueOr(column).toString(); }

QString ById(int id) { return QStringLiteral(" Where ID=") + Sql::Num(id); }

void UpdateRow(const QString& table, int id, const QString& assignments) {
    Exec(QStringLiteral("Update ") + BillStore::TableName(table) + QStringLiteral(" Set ") + assignments + ById(id));
}

}  // namespace Recalc
