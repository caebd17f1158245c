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
#include <functional>

class DbLink;
struct sqlite3;

namespace SqliteFile {

constexpr int kForeignStatementLimitMs = 30000;

// The driver's handle of an open SQLite connection; nullptr otherwise.
sqlite3* Handle(const DbLink& link);

// Opens the SQLite file of link (its DataSource) with the limits above.
// False, with the reason in link's LastErrorText, when it cannot be opened.
bool OpenForeign(DbLink& link, int statementLimitMs = kForeignStatementLimitMs);

struct TableCopy {
    bool ran = false;  // the statements were made and run; error says why not
    int copied = 0, refused = 0;
    QString error;
};
// Appends the rows of a table of one SQLite connection to the table of the
// same name of another, in the columns the target has, each value as the
// source holds it (prepared statements, no value converted on the way), in
// whatever transaction the target is in. The source is read in pieces by
// rowid, so that no one statement on it runs for the whole copy. The rows
// the target refuses are counted and left out. onRow, when given, hears
// the rows done and the source's total after each row.
TableCopy CopyTable(DbLink& source, DbLink& target, const QString& table,
                    const std::function<void(int done, int total)>& onRow = {});

}  // namespace SqliteFile
