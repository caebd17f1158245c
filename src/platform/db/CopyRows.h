#pragma once
// New rows of one table sent to a server through COPY … FROM STDIN: one
// statement whose rows stream as data in COPY's text form, where inserts
// have the server read every value of every row as a statement's. On the
// connection's open transaction. A file has no COPY: its writers insert.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class DbLink;

namespace CopyRows {

// Whether the connection takes rows through COPY.
bool Takes(const DbLink& db);

// The value of a row's column, by their places.
using Cell = std::function<QVariant(qsizetype row, qsizetype column)>;

// The rows appended to the table in one COPY, each with a value per column
// in the columns' order. False with db.LastErrorText() when they could not
// be sent or the server refused one: none of them is written, and the open
// transaction is doomed as by any failed statement. Table and column names
// must have passed Sql::Name.
bool Append(DbLink& db, const QString& table, const QStringList& columns, qsizetype rows, const Cell& cell);

// A value in COPY's text form, appended to out: Null as \N; texts in UTF-8
// with backslash, tab, line feed and carriage return escaped (an empty text
// stays empty, not Null); whole numbers, and other numbers in their
// shortest form that reads back the same; truth values as -1 and 0, as the
// program stores them; dates and times as their local wall clock.
void AppendValue(QByteArray& out, const QVariant& value);

}  // namespace CopyRows
