#pragma once
// Restores a server backup (a pg_dump archive) into a new database of the
// server that the given connection reaches.
#include <QString>
#include <QStringList>

class DbLink;

namespace AccountSets {

// The empty text on success, otherwise the reason. The new database is
// dropped again when the restore fails, so nothing half restored remains.
QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database);

// Runs a PostgreSQL client tool ("pg_dump", "pg_restore") against the server
// of the connection, the password through the environment only; the empty
// text on success, otherwise the reason.
QString RunServerTool(const DbLink& server, const QString& tool, const QStringList& args);

}  // namespace AccountSets
