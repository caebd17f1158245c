/*
 * Reads the tables and indexes of an open database from its catalogue, moves PostgreSQL's
 * sequences on, and cuts a script into single statements. Tables and Indexes each choose their SQL
 * by engine, but both variants give the same columns in the same order, so one loop reads either.
 * AdvanceCounters builds on what Tables returns and recognises a counter by its default
 * expression. ScriptStatements stands apart and works on text alone.
 */
#include "platform/db/DbSchema.h"

#include "platform/db/DbLink.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace DbSchema {

// ok goes false before anything can fail, so the early returns need not touch it, and error is
// written only on failure. An empty map also comes from a database without tables; only ok tells
// the two apart.
QMap<QString, QList<Column>> Tables(DbLink& db, bool* ok, QString* error) {
    QMap<QString, QList<Column>> tables;
    if (ok) *ok = false;
    if (!db.IsOpen()) {
        if (error) *error = QStringLiteral("连接未打开");
        return tables;
    }
    // One statement for the whole database: a set holds a few hundred tables.
    const QString sql =
        db.DbType == DbEngine::PostgreSQL
            ? QStringLiteral(
                  "SELECT c.table_name, c.column_name, c.data_type, COALESCE(c.column_default, ''), "
                  "CASE WHEN k.column_name IS NULL THEN 0 ELSE 1 END "
                  "FROM information_schema.columns c "
                  "JOIN information_schema.tables t ON t.table_schema = c.table_schema AND t.table_name = c.table_name "
                  "LEFT JOIN (SELECT u.table_schema, u.table_name, u.column_name "
                  "  FROM information_schema.table_constraints tc "
                  "  JOIN information_schema.key_column_usage u ON u.constraint_name = tc.constraint_name "
                  "   AND u.table_schema = tc.table_schema AND u.table_name = tc.table_name "
                  "  WHERE tc.constraint_type = 'PRIMARY KEY') k "
                  "  ON k.table_schema = c.table_schema AND k.table_name = c.table_name AND k.column_name = c.column_name "
                  "WHERE t.table_type = 'BASE TABLE' AND c.table_schema = current_schema() "
                  "ORDER BY c.table_name, c.ordinal_position")
            : QStringLiteral(
                  "SELECT m.name, p.name, p.type, COALESCE(p.dflt_value, ''), p.pk "
                  "FROM sqlite_master m, pragma_table_info(m.name) p "
                  "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                  "ORDER BY m.name, p.cid");
    // The false argument keeps Qt from opening the connection by itself. The rows are read once
    // from first to last, so forward-only spares Qt from keeping them.
    QSqlQuery query(QSqlDatabase::database(db.QtConnectionName(), false));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = query.lastError().text();
        return tables;
    }
    while (query.next()) {
        Column c;
        c.Table = query.value(0).toString();
        c.Name = query.value(1).toString();
        c.Type = query.value(2).toString();
        c.DefaultValue = query.value(3).toString();
        // SQLite numbers the columns of a primary key from 1, so the second column of a two-column
        // key reads 2 here; PostgreSQL's statement gives just 0 or 1. Comparing with 0 suits both.
        c.Key = query.value(4).toInt() != 0;
        // The first column of a table creates its list, and later ones follow in the order the
        // statement sorted them. Only the map key is lowered: c.Table keeps the engine's spelling,
        // which quoted names depend on.
        tables[c.Table.toLower()].append(c);
    }
    if (ok) *ok = true;
    return tables;
}

QList<Index> Indexes(DbLink& db, bool* ok, QString* error) {
    QList<Index> out;
    if (ok) *ok = false;
    if (!db.IsOpen()) {
        if (error) *error = QStringLiteral("连接未打开");
        return out;
    }
    // One statement for the whole set: table, index, unique flag, column, in key order.
    const QString sql =
        db.DbType == DbEngine::PostgreSQL
            ? QStringLiteral(
                  "SELECT t.relname, i.relname, CASE WHEN ix.indisunique THEN 1 ELSE 0 END, a.attname "
                  "FROM pg_index ix JOIN pg_class i ON i.oid = ix.indexrelid "
                  "JOIN pg_class t ON t.oid = ix.indrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
                  "JOIN LATERAL unnest(ix.indkey::int2[]) WITH ORDINALITY AS k(attnum, ord) ON true "
                  "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = k.attnum "
                  "WHERE n.nspname = current_schema() AND t.relkind = 'r' "
                  "ORDER BY t.relname, i.relname, k.ord")
            : QStringLiteral(
                  "SELECT m.name, il.name, il.\"unique\", ii.name "
                  "FROM sqlite_master m, pragma_index_list(m.name) il, pragma_index_info(il.name) ii "
                  "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                  "ORDER BY m.name, il.name, ii.seqno");
    QSqlQuery query(QSqlDatabase::database(db.QtConnectionName(), false));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = query.lastError().text();
        return out;
    }
    while (query.next()) {
        const QString table = query.value(0).toString(), name = query.value(1).toString();
        // This relies on the ORDER BY: the rows of one index arrive together, one for each key
        // column. Rows (t, ix, a) and (t, ix, b) make one Index with the columns a and b; the next
        // change of name or table starts another. Without the sorting an index would be split into
        // several entries.
        if (out.isEmpty() || out.last().Name != name || out.last().Table != table)
            out.append({name, table, {}, query.value(2).toInt() != 0});
        out.last().Columns << query.value(3).toString();
    }
    if (ok) *ok = true;
    return out;
}

// Stops at the first counter that fails. Sequences moved before it stay moved, since PostgreSQL
// does not roll setval back; running it again is harmless because each value is worked out afresh
// from the stored rows.
bool AdvanceCounters(DbLink& db, QString* error) {
    if (db.DbType != DbEngine::PostgreSQL) return true;
    bool ok = false;
    const QMap<QString, QList<Column>> tables = Tables(db, &ok, error);
    if (!ok) return false;
    for (const QList<Column>& columns : tables) {
        for (const Column& c : columns) {
            // A serial column shows up as a default that calls nextval; every other column is
            // passed over.
            if (!c.DefaultValue.startsWith(QLatin1String("nextval("))) continue;
            // The two arguments of pg_get_serial_sequence differ: the table is parsed as an
            // identifier and needs its double quotes to keep upper case, while the column is taken
            // literally and must go without them. MAX needs the quoted column. With false as its
            // last argument, setval makes the next id exactly the number given: 42 after a highest
            // id of 41, and 1 for an empty table.
            const QString table = u'"' + c.Table + u'"', column = u'"' + c.Name + u'"';
            const QString sql = QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                               "COALESCE((SELECT MAX(%3) FROM %1), 0) + 1, false)")
                                    .arg(table, c.Name, column);
            QSqlQuery query(QSqlDatabase::database(db.QtConnectionName(), false));
            if (!query.exec(sql)) {
                if (error) *error = c.Table + u'.' + c.Name + QStringLiteral(": ") + query.lastError().text();
                return false;
            }
        }
    }
    return true;
}

// Walks the text once; quote holds the character that opened the current quoted stretch and is
// null outside one. "a; -- x;y", a line break and "b;" give the two statements "a" and "b", as the
// semicolon in the comment is never looked at.
QStringList ScriptStatements(const QString& script) {
    QStringList out;
    QString current;
    QChar quote;
    const int n = script.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        // Two dashes inside quotes are data, so the check comes only while no quote is open.
        if (quote.isNull() && c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n') ++i;  // a comment line
            // The inner loop stops on the line break and the outer loop steps over it, so one is
            // put back here. Without it the words before and after the comment could run together.
            current += u'\n';
            continue;
        }
        if (!quote.isNull()) {
            // A doubled quote needs no case of its own: in 'it''s;' the second quote closes the
            // stretch and the third opens it again at once, so the semicolon stays inside. The
            // other kind of quote within a stretch is ordinary text.
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            if (!current.trimmed().isEmpty()) out << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last statement may lack its semicolon.
    if (!current.trimmed().isEmpty()) out << current.trimmed();
    return out;
}

}  // namespace DbSchema
