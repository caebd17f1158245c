#pragma once
// The template's views in an account set made by an earlier build: adding
// tables and columns leaves an old view reading the old way (a sub-select per
// line where the template now joins the bill once), so a view whose
// definition differs from the template's is made again.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class DbLink;

namespace AccountUpgrade {

// The views of a database: lower-case name to the definition the engine
// keeps (SQLite: the statement; PostgreSQL: its own rendering); nothing, the
// reason in error, when the catalogue cannot be read.
std::optional<QHash<QString, QString>> Views(DbLink& set, QString* error = nullptr);

// One "Create View name As …" statement of the template's script.
struct ViewStatement {
    QString Name;
    QString Sql;
};
// The script's views in its order, which is an order they can be made in.
QList<ViewStatement> ViewStatements(const QStringList& scriptStatements);

// The views of the set that differ from the template's or are missing,
// together with the template views that read them (the engine would not drop
// a view another one reads), in the script's order. On SQLite a definition
// is the statement the engine keeps, compared with the template file's
// (templateSql: lower-case name to statement); on PostgreSQL the engine's
// own rendering, compared with that of the template's statement made as a
// temporary view. False, the reason in error, when the comparison fails.
bool ViewsToRemake(DbLink& set, const QList<ViewStatement>& views, const QHash<QString, QString>& templateSql,
                   QList<ViewStatement>* remake, QString* error);

// Drops the views (the readers first) and makes them from the template's
// statements, inside the caller's transaction; false, with the view and the
// engine's reason in error, at the first refusal.
bool RemakeViews(DbLink& set, const QList<ViewStatement>& views, QString* error);

}  // namespace AccountUpgrade
