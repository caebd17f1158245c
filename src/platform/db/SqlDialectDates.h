#pragma once
// Date texts as the translated SQL and the SQLite functions read and write them.
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace SqlDialect {

// Reads "yyyy-M-d", "yyyy/M/d", "M/d/yyyy", each with an optional
// " H:m[:s]" (and AM/PM), or a time alone (taken on 1899-12-30 as Access
// does). hasTime tells whether a time was written. Invalid on failure.
QDateTime ParseDateText(const QString& text, bool* hasTime = nullptr);

// The form SQLite keeps dates in: "yyyy-MM-dd HH:mm:ss".
QString StoredDateText(const QDateTime& value);

// A date text read back from SQLite ("yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss",
// also with "T" or a fraction; other ISO forms the slow way) as that moment
// in local time; invalid when the text is no date. Reading a whole table
// calls this per cell, so the common forms are read digit by digit and the
// zone's offset is looked up once per day.
QDateTime ReadStoredDate(const QString& text);
// The same, from the UTF-8 bytes of the text.
QDateTime ReadStoredDate(QByteArrayView text);

}  // namespace SqlDialect
