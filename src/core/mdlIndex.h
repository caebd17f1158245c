#pragma once
// Record ids: the largest, smallest and next value of a table's key column,
// the month counter of vouchers, and the existence test of a record.
// A failed query is never taken for an empty table: ok turns false, the
// failure is written to the error log and the result is 0 (no valid id).
#include <QDate>
#include <QDateTime>
#include <QString>

class DbLink;

namespace mdlIndex {

// The column is "ID" when empty.
int GetMaxID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
int GetMinID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
// The largest value plus one; 1 for an empty table. Draw it inside the
// transaction of the save that uses it.
int GetNewID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
// The largest value among the records of the accounting month (gCurYear,
// gCurMonth; the current month while they are 0) plus one; 1 when there is
// none. The table needs the date column BillDate.
int GetNewMonthID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
// True when the open account set has a record with that ID; a failure is
// logged and answers false.
bool IsExistID(const QString& table, int id);

}  // namespace mdlIndex

namespace mdlPrint {

QString FormatDateYMD(const QDate& date);                  // "yyyy-MM-dd"
QString FormatDateTimeYMDHMS(const QDateTime& dateTime);   // "yyyy-MM-dd HH:mm:ss"

}  // namespace mdlPrint
