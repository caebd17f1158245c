#pragma once
// How the equipment services talk to the account set: each statement on
// gDbAdo, a failure written to the error log under the service's name with
// the statement, and its reason handed to the caller; the dates they write
// as ISO text; the work of one call in one transaction (inside the caller's,
// when there is one).
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace EquipSql {

// False (logged, reason in why) when the statement fails.
bool Exec(const char* proc, const QString& sql, QString* why);
// nullptr (logged, reason in why) when the query fails.
RecordsetPtr Open(const char* proc, const QString& sql, QString* why);
// Logs the reason under the service's name and hands it on; always false.
bool Fail(const char* proc, const QString& extra, const QString& reason, QString* why);
// Runs work in one transaction: false (rolled back) when it returns false.
bool InTransaction(const char* proc, const std::function<bool()>& work, QString* why);

// A stored date as "yyyy-MM-dd", or "yyyy-MM-dd HH:mm:ss" when it has a time
// of day; a value that is no date as its own trimmed text (empty for null).
QString DateText(const QVariant& value);

}  // namespace EquipSql
