#pragma once
// Backup, restore and compacting of the open account set. A SQLite set is
// copied page by page through SQLite's online backup, so the copy is
// consistent even while the set is open; a PostgreSQL set is dumped with
// pg_dump. A restore first brings the backup up beside the live set
// (a temporary file or database), checks it, and only then puts it in the
// live set's place, so a damaged or foreign backup leaves the set as it was.
// Every operation returns the empty text on success, otherwise the reason.
#include <QDateTime>
#include <QString>

class DbLink;

namespace AccountBackup {

// The proposed backup file name: the set's name (a SQLite file's name with
// its extension, a server database's name), the time "yyyyMMddhhmmss", ".bak".
QString BackupFileName(const QString& setName, const QDateTime& at);
// The name that stands for the open set in the dialog and the file name.
QString SetName(const DbLink& link);

// Writes the backup of the connection's set to target (replacing it only
// once the new copy is complete).
QString Backup(DbLink& link, const QString& target);
// Replaces the connection's set with the backup, which must be an intact
// account set (see NotAnAccountSet). The replaced set is kept under a dated
// name until the restored one has opened on the connection, and put back
// when it does not. On failure the connection may be closed; the caller
// opens it again.
QString Restore(DbLink& link, const QString& backupFile);
// Why the open database is no account set: it lacks the version mark
// (a row of Sys_DBInfo) or a table of the template; empty when it is one.
QString NotAnAccountSet(DbLink& db);
// Compacts the set (VACUUM) and says whether it worked.
QString Compact(DbLink& link);

}  // namespace AccountBackup
