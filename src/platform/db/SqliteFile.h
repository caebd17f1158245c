#pragma once
// What the program does with a SQLite connection beyond SQL: its driver
// handle, and the limits put on a file that came from outside.
//
// A foreign file (a goods library or a style file someone sent) is read as
// data only: its triggers never run, the functions its schema names are held
// to the harmless ones, no value passes 256 MiB, and each statement on it
// stops once it has run for the time limit. The caller reads only the file's
// tables (DbLink::TableExists), never a view the file brings along.
#include <QString>

class DbLink;
struct sqlite3;

namespace SqliteFile {

constexpr int kForeignStatementLimitMs = 30000;

// The driver's handle of an open SQLite connection; nullptr otherwise.
sqlite3* Handle(const DbLink& link);

// Opens the SQLite file of link (its DataSource) with the limits above.
// False, with the reason in link's LastErrorText, when it cannot be opened.
bool OpenForeign(DbLink& link, int statementLimitMs = kForeignStatementLimitMs);

}  // namespace SqliteFile
