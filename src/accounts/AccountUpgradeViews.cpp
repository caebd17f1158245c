/*
 * Finds which template views an account set has to get again, and makes them. The script's
 * statements become a list in script order; the comparison picks from it the views that are
 * missing or differ, plus their readers, and the remaking step drops and creates that selection.
 * Both steps rely on the list keeping script order. PostgreSQL keeps its own rendering of a view
 * rather than the text it was given, so there the template's statement is rendered by the server
 * before comparing.
 */
#include "accounts/AccountUpgradeViews.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace AccountUpgrade {

namespace {

// Group 1 is the name and group 2 the body after As. The dot also matches line breaks, as a view's
// statement may run over several lines.
const QRegularExpression& viewStatement() {
    static const QRegularExpression re(QStringLiteral("^Create\\s+View\\s+\\[?(\\w+)\\]?\\s+As\\s+(.*)$"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// One catalogue query, past the dialect: the first column of every row.
std::optional<QStringList> catalogue(DbLink& set, const QString& sql, int columns, QString* error) {
    // The false keeps Qt from opening the connection here if it is closed.
    QSqlQuery query(QSqlDatabase::database(set.QtConnectionName(), false));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = query.lastError().text();
        return std::nullopt;
    }
    // Rows are laid end to end: with two columns the list reads name, definition, name,
    // definition, and the caller must step through it by the same number.
    QStringList out;
    while (query.next())
        for (int c = 0; c < columns; ++c) out << query.value(c).toString();
    return out;
}

}  // namespace

std::optional<QHash<QString, QString>> Views(DbLink& set, QString* error) {
    const QString sql =
        set.DbType == DbEngine::PostgreSQL
            ? QStringLiteral("SELECT c.relname, pg_get_viewdef(c.oid) FROM pg_class c "
                             "JOIN pg_namespace n ON n.oid = c.relnamespace "
                             "WHERE c.relkind = 'v' AND n.nspname = current_schema()")
            : QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'view'");
    const std::optional<QStringList> rows = catalogue(set, sql, 2, error);
    if (!rows) return std::nullopt;
    QHash<QString, QString> out;
    // Keys are lower-cased, so lookups must lower-case the name too; the values keep the engine's
    // text unchanged.
    for (qsizetype i = 0; i + 1 < rows->size(); i += 2) out.insert(rows->at(i).toLower(), rows->at(i + 1));
    return out;
}

namespace {

// How the server renders the template's statement, made as a temporary view
// over the set's own tables, so that it compares with the set's rendering.
std::optional<QString> serverRendering(DbLink& set, const ViewStatement& view, QString* error) {
    // The prefix keeps the scratch view from taking the real view's name: StockSum becomes
    // ostrel_cmp_stocksum.
    const QString scratch = QStringLiteral("ostrel_cmp_") + view.Name.toLower();
    const QString body = viewStatement().match(view.Sql).captured(2);
    if (!set.ExecuteSql(QStringLiteral("Create Temp View ") + scratch + QStringLiteral(" As ") + body)) {
        if (error) *error = view.Name + QStringLiteral("：") + set.LastErrorText();
        return std::nullopt;
    }
    const std::optional<QStringList> def =
        catalogue(set, QStringLiteral("SELECT pg_get_viewdef('") + scratch + QStringLiteral("'::regclass)"), 1, error);
    if (!def) {
        // The first failure tells why; inside the upgrade's transaction the
        // scratch view goes with the rollback.
        if (error) *error = view.Name + QStringLiteral("：") + *error;
        return std::nullopt;
    }
    // Dropped at once, so that the scratch view neither outlives the comparison nor blocks the
    // same name on a later run over this connection.
    if (!set.ExecuteSql(QStringLiteral("Drop View ") + scratch)) {
        if (error) *error = view.Name + QStringLiteral("：") + set.LastErrorText();
        return std::nullopt;
    }
    if (def->isEmpty()) return std::nullopt;
    return def->first();
}

// Searches the reader's body for the view's name as a whole word, in any letter case: Stock is
// found in "From Stock S" but not in "From StockSum". A match in an alias or a literal counts as
// well, which at worst remakes one view more.
bool reads(const ViewStatement& reader, const ViewStatement& view) {
    const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(view.Name) + QStringLiteral("\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    return viewStatement().match(reader.Sql).captured(2).contains(word);
}

}  // namespace

QList<ViewStatement> ViewStatements(const QStringList& scriptStatements) {
    QList<ViewStatement> out;
    // Trimmed first, since the pattern is anchored at the start and leading blanks would hide a
    // view.
    for (const QString& stmt : scriptStatements)
        if (const auto m = viewStatement().match(stmt.trimmed()); m.hasMatch() && !Sql::Name(m.captured(1)).isEmpty())
            out.append({m.captured(1), stmt.trimmed()});
    return out;
}

bool ViewsToRemake(DbLink& set, const QList<ViewStatement>& views, const QHash<QString, QString>& templateSql,
                   QList<ViewStatement>* remake, QString* error) {
    remake->clear();
    const std::optional<QHash<QString, QString>> have = Views(set, error);
    if (!have) return false;
    // One pass is enough for chains: if B reads A and C reads B, a changed A puts B on the list,
    // and B then puts C there, even when the definitions of B and C are equal to the template's.
    for (const ViewStatement& view : views) {
        const auto found = have->constFind(view.Name.toLower());
        bool differs = found == have->cend();
        if (!differs && set.DbType == DbEngine::PostgreSQL) {
            // Needs the tables and columns the view reads to be in the set already, as the server
            // resolves them when the scratch view is made.
            const std::optional<QString> wanted = serverRendering(set, view, error);
            if (!wanted) return false;
            differs = *wanted != found.value();
        } else if (!differs) {
            // The texts are compared exactly, so a difference in spacing or letter case alone also
            // has the view made again.
            differs = templateSql.value(view.Name.toLower()) != found.value();
        }
        // The script makes a view after the ones it reads, so its readers come later.
        if (!differs)
            differs = std::any_of(remake->cbegin(), remake->cend(), [&](const ViewStatement& v) { return reads(view, v); });
        if (differs) remake->append(view);
    }
    return true;
}

bool RemakeViews(DbLink& set, const QList<ViewStatement>& views, QString* error) {
    // Backwards through script order, so that a reader goes before the view it reads. If Exists is
    // needed because the list also holds views the set lacks.
    for (auto v = views.crbegin(); v != views.crend(); ++v)
        if (!set.ExecuteSql(QStringLiteral("Drop View If Exists ") + v->Name)) {
            if (error) *error = v->Name + QStringLiteral("：") + set.LastErrorText();
            return false;
        }
    // Forwards again, so that each view finds the ones it reads already made. A refusal here comes
    // after the old views are gone; only the caller's rollback brings them back.
    for (const ViewStatement& v : views)
        if (!set.ExecuteSql(v.Sql)) {
            if (error) *error = v.Name + QStringLiteral("：") + set.LastErrorText();
            return false;
        }
    return true;
}

}  // namespace AccountUpgrade
