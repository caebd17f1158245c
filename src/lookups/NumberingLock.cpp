#include "lookups/NumberingLock.h"

#include "platform/db/DbLink.h"

#include <algorithm>
#include <vector>

namespace mdlSystem {
namespace {

// The same number for the same text on every workstation (FNV-1a).
qint64 lockKey(const QString& text) {
    quint64 h = 14695981039346656037ULL;
    for (const char c : text.toUtf8()) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    return qint64(h);
}

QString tableKey(const QString& table) { return QStringLiteral("ostrel.numbering.") + table.toLower(); }

// SQLite has one writer at a time: a write that changes nothing makes
// this transaction the writer until it ends, waiting for another first.
bool becomeWriter(DbLink& db, const QString& table) {
    return db.ExecuteSql(QStringLiteral("Delete From ") + table + QStringLiteral(" Where 1=0"));
}

// One statement taking the keys' locks; its calls run in the order written.
QString lockText(std::vector<qint64> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    QStringList calls;
    for (const qint64 key : keys)
        calls << QStringLiteral("pg_advisory_xact_lock(%1) As k%2").arg(key).arg(calls.size());
    return calls.isEmpty() ? QString() : QStringLiteral("Select ") + calls.join(u',');
}

bool lockKeys(DbLink& db, const std::vector<qint64>& keys) {
    const QString text = lockText(keys);
    return text.isEmpty() || db.OpenRecordset(text) != nullptr;
}

qint64 seriesKey(const QString& table, const QString& series) {
    return lockKey(tableKey(table) + QStringLiteral(".series.") + series);
}

std::vector<qint64> rowKeys(const QString& table, const QStringList& keys) {
    std::vector<qint64> hashed;
    for (const QString& key : keys) hashed.push_back(lockKey(tableKey(table) + QStringLiteral(".row.") + key));
    return hashed;
}

}  // namespace

bool LockNumbering(DbLink& db, const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !db.InTransaction()) return false;
    if (db.DbType == DbEngine::PostgreSQL) return lockKeys(db, {lockKey(tableKey(t))});
    return becomeWriter(db, t);
}

bool LockSeries(DbLink& db, const QString& table, const QString& series) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !db.InTransaction()) return false;
    if (db.DbType == DbEngine::PostgreSQL) return lockKeys(db, {seriesKey(t, series)});
    return becomeWriter(db, t);
}

bool LockRows(DbLink& db, const QString& table, const QStringList& keys) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !db.InTransaction()) return false;
    if (db.DbType != DbEngine::PostgreSQL) return becomeWriter(db, t);
    return lockKeys(db, rowKeys(t, keys));
}

QString SeriesLockText(const QString& table, const QString& series) {
    const QString t = Sql::Name(table);
    return t.isEmpty() ? QString() : lockText({seriesKey(t, series)});
}

QString RowLocksText(const QString& table, const QStringList& keys) {
    const QString t = Sql::Name(table);
    return t.isEmpty() ? QString() : lockText(rowKeys(t, keys));
}

}  // namespace mdlSystem
