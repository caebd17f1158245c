#pragma once
// Restores a server backup (a pg_dump archive) into a new database of the
// server that the given connection reaches.
#include <QByteArray>
#include <QString>
#include <QStringList>

class DbLink;

namespace AccountSets {

// Points link at database on the server that the server connection reaches,
// with its login.
void UseServer(DbLink& link, const DbLink& server, const QString& database);

// The empty text on success, otherwise the reason. Only an archive whose
// entries are all of the kinds a set's dump holds is restored, in one
// transaction, by a role made for the restore that owns the new database
// alone (dropped after), so the archive can change nothing but that
// database. The new database is dropped again when the restore fails, so
// nothing half restored remains.
QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database);

// The first line of an archive's table of contents ("pg_restore --list")
// that names no kind a set's dump holds or lies outside the public schema;
// the empty text when every entry belongs to a set.
QString ForeignArchiveEntry(const QByteArray& contents);

// Runs a PostgreSQL client tool ("pg_dump", "pg_restore") against the server
// of the connection, the password through the environment only; the empty
// text on success, otherwise the reason. The tool's standard output goes to
// output when given.
QString RunServerTool(const DbLink& server, const QString& tool, const QStringList& args,
                      QByteArray* output = nullptr);

}  // namespace AccountSets
