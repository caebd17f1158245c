#pragma once
// Reading one record, one value or one sum of a table without writing the
// statement at each call site. Table and column names pass through Sql::Name
// and typed values through the quoting helpers, so a name from a data row can
// never change what a statement does.
#include "core/Money.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>
#include <optional>

class DbLink;

namespace mdlJxc {

// "Select * From <table> Where ID=<id>"; nullptr when the statement fails.
// A null connection is first set to the account set, and stays so for the caller.
RecordsetPtr OpenRsByID(qlonglong id, DbLink*& db, const QString& table);
RecordsetPtr OpenRsByID(qlonglong id, const QString& table);  // on gDbAdo

// The rows whose Name is that text; nullptr (logged) when the query fails.
RecordsetPtr GetRsByName(const QString& name, const QString& table);

// The column of the first row whose Name is that text, as text; an invalid
// QVariant when no row matches, and also (logged) on a failure.
QVariant GetValueByNameEx(const QString& name, const QString& table, const QString& column);

// The column of the row with that ID as text; an invalid QVariant when there
// is no such row, and also (logged) when the query fails.
QVariant GetValueByName(DbLink& db, qlonglong id, const QString& table, const QString& column);
QVariant GetValueByName(qlonglong id, const QString& table, const QString& column);  // on gDbAdo

// Sum(expression) of the rows of an owner; the condition gets a leading
// " and " unless it starts with one, and is handed back so. 0 on no row or a
// failure (logged). The expression and condition are the caller's own SQL.
Money GetSumByObjID(const QString& table, qlonglong objId, const QString& expression, QString& condition);
// Sum(expression) Where condition; 0 on a failure (logged).
Money GetSumValue(const QString& table, const QString& expression, const QString& condition);
// The same two sums for callers that must not take a failed query for 0:
// nothing (logged) when the statement fails.
std::optional<Money> TrySumByObjID(const QString& table, qlonglong objId, const QString& expression,
                                   QString& condition);
std::optional<Money> TrySumValue(const QString& table, const QString& expression, const QString& condition);
// The leading number of the first column of the statement's first row; 0 on
// no row or a failure. Date literals in #…# are read on every engine.
Money GetSumBySql(DbLink& db, const QString& sql);

// The date-arithmetic interval of a period word: 年 "yyyy", 月 "m", 日 "d", 小时 "h".
QString GetDateUnitFormat(const QVariant& unitWord);

}  // namespace mdlJxc
