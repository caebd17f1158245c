#pragma once
// What a column of a table takes when an insert leaves it out, where that
// is plainly known: Null where the column has no default, or the number of
// a numeric default on a column of numbers. An insert may then leave out a
// column whose every value is that one: the rows stored are the same, and
// the engine has fewer values to take and check.
#include <QHash>
#include <QString>
#include <QVariant>

class QSqlDatabase;

struct OmittedValue {
    enum class Kind { Unknown, Null, Number };
    Kind kind = Kind::Unknown;
    double number = 0;
    // Whether a value written to the column (Booleans go as -1 / 0) stores
    // what leaving the column out stores; false where that is not plain.
    bool Matches(const QVariant& value) const;
};

// By lower-case column name; a column not listed is always written.
using OmittedValues = QHash<QString, OmittedValue>;

// Read from SQLite's catalogue; empty when the table is not found.
OmittedValues ReadOmittedValues(const QSqlDatabase& db, const QString& table);
// On a server, read by the caller (who watches the wait): the columns of
// the table on the search path ($1, lower case) as name, type, default
// expression; no rows when it is not found. Never fails a transaction.
extern const char* const kServerColumnDefaults;
OmittedValue ServerOmittedValue(const QVariant& defaultExpr, const QString& type);
