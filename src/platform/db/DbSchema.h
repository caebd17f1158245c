#pragma once
// The tables of a database with their columns, and its indexes, each read in
// one query: what an account set is compared with when it is brought up to
// the current template.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class DbLink;

namespace DbSchema {

struct Column {
    QString Table;  // the table's name as the engine spells it
    QString Name;
    QString Type;          // as the engine declares it
    QString DefaultValue;  // the engine's default expression, empty for none
    bool Key = false;      // part of the primary key
};

// Base tables (no views, no engine tables), keyed by the lower-case table
// name, each with its columns in their order. ok (when given) says whether
// the listing could be read; the reason is then in error.
QMap<QString, QList<Column>> Tables(DbLink& db, bool* ok = nullptr, QString* error = nullptr);

struct Index {
    QString Name;  // as the engine spells it
    QString Table;
    QStringList Columns;  // in key order
    bool Unique = false;
};

// Every index of the database's own tables, the primary keys' included; ok
// (when given) says whether the list could be read, the reason then in error.
QList<Index> Indexes(DbLink& db, bool* ok = nullptr, QString* error = nullptr);

// Moves every counter column's next value past the highest value stored:
// rows written with their ids (a shipped data script, a copy) leave a
// server's sequences where they were, and the next new row would take an id
// already there. SQLite's counters keep up by themselves. False, with the
// reason in error, when a counter could not be moved.
bool AdvanceCounters(DbLink& db, QString* error = nullptr);

// The statements of a script, separated by ";" outside quotes, with "--"
// comments left out and empty statements dropped: as DbLink::ExecuteScript
// runs them.
QStringList ScriptStatements(const QString& script);

}  // namespace DbSchema
