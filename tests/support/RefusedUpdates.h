#pragma once
// A table that refuses to update some of its rows, on either engine, so that
// a test can make one statement of a multi-statement write fail and see that
// the write leaves everything as it was. The condition reads the old row
// ("Old.ID = 3"); empty refuses every row.
#include "platform/db/DbLink.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace TestDb {

inline void RefuseUpdates(DbLink& link, const QString& table, const QString& condition = {}) {
    QSqlQuery q(QSqlDatabase::database(link.QtConnectionName()));
    const QString name = QStringLiteral("refuse_") + table.toLower();
    QStringList statements;
    if (link.DbType == DbEngine::PostgreSQL) {
        statements << QStringLiteral("Create Function %1() Returns trigger Language plpgsql As $$ Begin "
                                     "Raise Exception 'refused by the test'; End $$")
                          .arg(name)
                   << QStringLiteral("Create Trigger %1 Before Update On %2 For Each Row %3 Execute Function %1()")
                          .arg(name, table, condition.isEmpty() ? QString() : QStringLiteral("When (") + condition + u')');
    } else {
        statements << QStringLiteral("Create Trigger %1 Before Update On %2 %3 Begin Select Raise(Abort, 'refused by the test'); End")
                          .arg(name, table, condition.isEmpty() ? QString() : QStringLiteral("When ") + condition);
    }
    for (const QString& sql : statements) ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

}  // namespace TestDb
