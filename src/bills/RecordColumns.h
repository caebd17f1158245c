#pragma once
// The column tables of the bill records: per lower-case column name, how a
// record takes the column's text and what it writes back.
#include "bills/RowValues.h"

#include <QHash>
#include <functional>

template <class Record>
struct RecordColumn {
    std::function<void(Record&, const QString&)> load;  // empty: the column is not read
    std::function<QVariant(Record&)> store;            // empty: the column is not written

    static RecordColumn Text(QString Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = t; },
                [field](Record& r) { return RowValues::TextColumn(r.*field); }};
    }
    static RecordColumn Whole(int Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = RowValues::WholeNumber(t); },
                [field](Record& r) { return QVariant(r.*field); }};
    }
    static RecordColumn Number(Money Record::*field) {
        return {[field](Record& r, const QString& t) { r.*field = RowValues::Number(t); },
                [field](Record& r) { return RowValues::NumberColumn(r.*field); }};
    }
};
