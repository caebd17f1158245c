#include "accounts/AccountUpgradeIndexes.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace AccountUpgrade {

QList<IndexInfo> Indexes(DbLink& set, bool* ok, QString* error) {
    QList<IndexInfo> out;
    if (ok) *ok = false;
    if (!set.IsOpen()) {
        if (error) *error = QStringLiteral("连接未打开");
        return out;
    }
    // One statement for the whole set: table, index, unique flag, column, in key order.
    const QString sql =
        set.DbType == DbEngine::PostgreSQL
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
    QSqlQuery query(QSqlDatabase::database(set.QtConnectionName(), false));
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        if (error) *error = query.lastError().text();
        return out;
    }
    while (query.next()) {
        const QString table = query.value(0).toString(), name = query.value(1).toString();
        if (out.isEmpty() || out.last().Name != name || out.last().Table != table)
            out.append({name, table, {}, query.value(2).toInt() != 0});
        out.last().Columns << query.value(3).toString();
    }
    if (ok) *ok = true;
    return out;
}

std::optional<IndexStatement> ParseIndexStatement(const QString& statement) {
    static const QRegularExpression index(
        QStringLiteral("^Create\\s+(Unique\\s+)?Index\\s+\\[?(\\w+)\\]?\\s+On\\s+\\[?(\\w+)\\]?\\s*\\(([^)]*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = index.match(statement.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    IndexStatement s{m.captured(2), m.captured(3), {}, m.capturedLength(1) > 0, statement.trimmed()};
    for (const QString& c : m.captured(4).split(u',', Qt::SkipEmptyParts)) {
        const QString name = Sql::Name(c.trimmed().remove(u'[').remove(u']'));
        if (name.isEmpty()) return std::nullopt;
        s.Columns << name;
    }
    if (s.Columns.isEmpty()) return std::nullopt;
    return s;
}

namespace {

// Whether two rows share the same values in every one of the columns (rows
// with an empty value in them do not count: a unique index allows those).
std::optional<bool> holdsDuplicates(DbLink& set, const IndexStatement& index) {
    QStringList present;
    for (const QString& c : index.Columns) present << c + QStringLiteral(" Is Not Null");
    bool ok = false;
    const QVariant n = set.Scalar(QStringLiteral("Select Count(*) From (Select 1 As X From ") + index.Table +
                                      QStringLiteral(" Where ") + present.join(QStringLiteral(" And ")) +
                                      QStringLiteral(" Group By ") + index.Columns.join(u',') +
                                      QStringLiteral(" Having Count(*) > 1) D"),
                                  0, &ok);
    if (!ok) return std::nullopt;
    return n.toInt() > 0;
}

}  // namespace

bool AddIndex(DbLink& set, const IndexStatement& index, QString* note, QString* error) {
    if (note) note->clear();
    QString sql = index.Sql;
    if (index.Unique) {
        const std::optional<bool> duplicates = holdsDuplicates(set, index);
        if (!duplicates) {
            if (error) *error = set.LastErrorText();
            return false;
        }
        if (*duplicates) {
            sql = QStringLiteral("Create Index ") + index.Name + QStringLiteral(" On ") + index.Table + QStringLiteral(" (") +
                  index.Columns.join(QStringLiteral(", ")) + u')';
            if (note) *note = QStringLiteral("已有重复值，建为普通索引");
        }
    }
    if (set.ExecuteSql(sql)) return true;
    if (error) *error = set.LastErrorText();
    return false;
}

}  // namespace AccountUpgrade
