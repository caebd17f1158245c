#pragma once
// The column tables of the bill records: per lower-case column name, how a
// record takes the column's text and what it writes back.
#include "bills/RowValues.h"
#include "core/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QVector>
#include <functional>

template <class Record>
struct RecordColumn {
    std::function<void(Record&, const QString&)> load;  // empty: the column is not read
    std::function<QVariant(Record&)> store;            // empty: the column is not written
    // A number column read from a plain number without its text (see
    // RowValues::PlainNumber): the same result, thousands of rows faster.
    std::function<void(Record&, double)> number;

    static RecordColumn Text(QString Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = t; },
                [field](Record& r) { return RowValues::TextColumn(r.*field); }};
    }
    static RecordColumn Whole(int Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = RowValues::WholeNumber(t); },
                [field](Record& r) { return QVariant(r.*field); },
                [field](Record& r, double n) { r.*field = Vb::RoundToLong(n); }};
    }
    static RecordColumn Number(Money Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = RowValues::Number(t); },
                [field](Record& r) { return RowValues::NumberColumn(r.*field); },
                [field](Record& r, double n) { r.*field = Money::FromDouble(n); }};
    }

    // Loads the column from a row's value.
    void Load(Record& r, const QVariant& value) const {
        if (number)
            if (const std::optional<double> n = RowValues::PlainNumber(value)) return number(r, *n);
        load(r, RowValues::Text(value));
    }
};

// A recordset field and the record's column for it (null when the record has none).
template <class Record>
struct FieldColumn {
    QString key;  // the field's lower-case name
    const RecordColumn<Record>* column = nullptr;
};

// The columns of a recordset's fields, in field order. The lines of a bill
// come one after another through recordsets of the same fields, so the
// look-up by name is done again only when the fields change.
template <class Record>
const QVector<FieldColumn<Record>>& ColumnsOfFields(const QHash<QString, RecordColumn<Record>>& columns,
                                                    const Recordset& rs) {
    thread_local QStringList names;
    thread_local QVector<FieldColumn<Record>> found;
    thread_local const void* table = nullptr;
    thread_local quint64 fields = 0;
    bool same = table == &columns && names.size() == rs.FieldCount();
    if (same && fields == rs.FieldsNumber()) return found;
    for (int i = 0; same && i < rs.FieldCount(); ++i) same = names[i] == rs.Field(i).Name;
    fields = rs.FieldsNumber();
    if (same) return found;
    table = &columns;
    names = rs.FieldNames();
    found.clear();
    for (const QString& name : names) {
        const QString key = name.toLower();
        const auto it = columns.constFind(key);
        found.push_back({key, it == columns.constEnd() ? nullptr : &*it});
    }
    return found;
}
