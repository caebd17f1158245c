#pragma once
// Record ids: the largest, smallest and next value of a table's key column,
// the month counter of vouchers, and the existence test of a record.
// A failed query is never taken for an empty table: ok turns false, the
// failure is written to the error log and the result is 0 (no valid id).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class DbLink;

namespace mdlIndex {

// The column is "ID" when empty.
int GetMaxID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
int GetMinID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
// The largest value plus one; 1 for an empty table. Draw it inside the
// transaction of the save that uses it.
int GetNewID(DbLink& db, const QString& table, const QString& column = {}, bool* ok = nullptr);
// count new IDs of the table's rows, for a writer of several rows: on a
// server from the table's sequence (DbLink::NextRowIds), which bill saves
// draw from without waiting on each other, so that a greatest-plus-one
// beside them would meet their ids; made here when makeSequence, else
// drawn only when a save made it (a table no save writes keeps its
// greatest-plus-one writers). Otherwise, and on a file, the largest value
// plus one and on, under the caller's numbering lock or the file's one
// writer. Empty, ok false and logged on a failure.
QList<int> NewIds(DbLink& db, const QString& table, int count, bool makeSequence, bool* ok = nullptr);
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
