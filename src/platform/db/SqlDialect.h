#pragma once
// Translates SQL written in the Access (Jet) form, with the few SQL Server
// forms the callers use, into the SQL of SQLite or PostgreSQL. One place for
// every form; a form not known here is added here, never worked around at a caller.
#include <QString>
#include <QStringList>

namespace SqlDialect {

enum class Engine { SQLite, PostgreSQL };

// The statement as it must run on the engine. Text inside quotes is kept
// as it stands.
QString Adapt(const QString& accessSql, Engine engine);

// Called right after an SQLite file opens, with its sqlite3 handle: registers
// the scalar functions the translated SQL relies on.
void InstallSqliteFunctions(void* sqlite3Handle);
// Statements run right after a PostgreSQL connection opens.
QStringList PostgresSessionSetup();

}  // namespace SqlDialect
