#pragma once
// The columns of one record by name (letter case ignored): what the field
// checks read and what the application row copies. A record that was not
// found has no columns, and every column it lacks reads as empty.
#include <QString>
#include <QVariant>
#include <QVariantHash>

class Recordset;

class RecordFields {
public:
    // The current row of the recordset; no columns at its end.
    static RecordFields From(const Recordset& rs);

    bool Has(const QString& name) const { return values_.contains(name.toLower()); }
    QVariant Value(const QString& name) const { return values_.value(name.toLower()); }
    QString Text(const QString& name) const { return Value(name).toString(); }
    double Number(const QString& name) const { return Value(name).toDouble(); }
    void Set(const QString& name, const QVariant& value) { values_.insert(name.toLower(), value); }

private:
    QVariantHash values_;
};
