#pragma once
// Restores a server backup (a pg_dump archive) into a new database of the
// server that the given connection reaches.
#include <QString>

class DbLink;

namespace AccountSets {

// The empty text on success, otherwise the reason. The new database is
// dropped again when the restore fails, so nothing half restored remains.
QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database);

}  // namespace AccountSets
