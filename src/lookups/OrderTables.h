#pragma once
// What numbering needs of the bill tables, ahead of the bill subsystem: the
// header table of a bill type and one value of a row by its ID.
#include <QString>
#include <QVariant>

class DbLink;

namespace mdlJxc {

// Below 20 "JXC_Order", 21 to 59 "JXC_IOCK", 101 "JXC_SQD", 4701 to 4704 the
// production tables, 5101 "CW_Cert", any other number above 60 "JXC_SFB";
// the empty text for 20, 60 and the numbers that are no bill type.
QString GetOrderTableName(int orderType);

// The column of the row with that ID as text; an invalid QVariant when there
// is no such row, and also (logged) when the query fails.
QVariant GetValueByName(DbLink& db, int id, const QString& table, const QString& column);
QVariant GetValueByName(int id, const QString& table, const QString& column);  // on gDbAdo

}  // namespace mdlJxc
