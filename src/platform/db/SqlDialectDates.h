#pragma once
// Date texts as the translated SQL and the SQLite functions read and write them.
#include <QDateTime>
#include <QString>

namespace SqlDialect {

// Reads "yyyy-M-d", "yyyy/M/d", "M/d/yyyy", each with an optional
// " H:m[:s]" (and AM/PM), or a time alone (taken on 1899-12-30 as Access
// does). hasTime tells whether a time was written. Invalid on failure.
QDateTime ParseDateText(const QString& text, bool* hasTime = nullptr);

// The form SQLite keeps dates in: "yyyy-MM-dd HH:mm:ss".
QString StoredDateText(const QDateTime& value);

}  // namespace SqlDialect
