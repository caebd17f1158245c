#pragma once
// The SQLite file of a benchmark's tables, opened on a link of its own.
#include "platform/db/DbLink.h"

#include <QSqlDatabase>

inline void OpenBenchFile(DbLink& link, const QString& path, bool create = false) {
    link.DataSource = path;
    link.CreateIfMissing = create;
    link.Open();
}

// The same file on the bare Qt driver, opened once under the connection name.
inline QSqlDatabase OpenBareFile(const QString& connection, const QString& path) {
    if (!QSqlDatabase::contains(connection)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
    }
    return QSqlDatabase::database(connection);
}
