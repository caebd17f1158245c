#pragma once
// Queries of the permission model on the open account set. Failures raise
// VbError, so that each procedure decides in one place whether it logs them
// or passes them to its caller.
#include "platform/db/DbLink.h"

#include <QList>
#include <QString>

namespace UsersDb {

// The open account set; raises "object required" when none is open.
DbLink& Account();
// The recordset of the statement; raises the connection's error text when it fails.
RecordsetPtr Open(const QString& sql);
// Runs the statement; raises the connection's error text when it fails.
void Execute(const QString& sql);

// The whole numbers of a separated list ("3,7,12", "|3|7|"): the parts that
// are whole numbers, in order; any other part is left out.
QList<int> WholeNumbers(const QString& list, QChar separator);
// The numbers for an In (...) list: "3,7,12".
QString NumberList(const QList<int>& numbers);

}  // namespace UsersDb
