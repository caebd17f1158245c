#pragma once
// What every branch of the recalculation after a save shares: the saved
// row's call, and statements that raise BillStore::StoreError when the
// database refuses them, so that the save around them is undone.
#include "platform/db/Recordset.h"

#include <QString>

class ControlItems;

namespace Recalc {

// One call of the recalculation: the form's fields (none from the list
// window), the saved row's table as the caller named it, its owner (ObjID)
// and its own id (0 when the caller gives none).
struct Saved {
    ControlItems& fields;
    QString table;
    int owner = 0;
    int record = 0;
    // No form: the list window deleted rows or changed a bill.
    bool WithoutFields() const;
    bool HasField(const QString& name) const;
    // The text of a field of the form; empty when it has no such field.
    QString Field(const QString& name) const;
    // Its leading number (0 for none), and a date field as a literal (Null
    // when it holds no date).
    double Number(const QString& name) const;
    QString DateField(const QString& name) const;
};

void Exec(const QString& sql);
// The first row of the statement, or nullptr when it has none.
RecordsetPtr First(const QString& sql);
// Sum(expression) over the rows of the table that meet the condition; 0 for
// none or a null sum.
double Sum(const QString& table, const QString& expression, const QString& condition);
// The same over the rows whose ObjID is the owner, with " And ..." extra.
double SumOf(const QString& table, int owner, const QString& expression, const QString& extra = {});

// A column of a row: its number (the leading number of its text, 0 when
// null or empty) or its text (empty when null).
double Number(const Recordset& rs, const QString& column);
QString Text(const Recordset& rs, const QString& column);

// " Where ID=<id>" and "Update <table> Set <assignments> Where ID=<id>".
QString ById(int id);
void UpdateRow(const QString& table, int id, const QString& assignments);

}  // namespace Recalc
