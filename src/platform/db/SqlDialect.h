#pragma once
// Translates SQL written in the Access (Jet) form, with the few SQL Server
// forms the callers use, into the SQL of SQLite or PostgreSQL. One place for
// every form; a form not known here is added here, never worked around at a caller.
#include <QString>
#include <QStringList>

namespace SqlDialect {

enum class Engine { SQLite, PostgreSQL };

// The statement as it must run on the engine. Text inside quotes is kept
// as it stands. A statement that cannot be read (a "(" not closed, nesting
// too deep) gives the empty text and the reason in error.
QString Adapt(const QString& accessSql, Engine engine, QString* error = nullptr);

// Called right after an SQLite file opens, with its sqlite3 handle: registers
// the scalar functions the translated SQL relies on.
void InstallSqliteFunctions(void* sqlite3Handle);
// Statements run right after a PostgreSQL connection opens.
QStringList PostgresSessionSetup();

}  // namespace SqlDialect
