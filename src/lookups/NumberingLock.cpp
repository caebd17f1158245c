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

// The statements taking the keys' locks, one after another in the keys'
// order; each statement's calls run in the order written, at most 1,000 a
// statement (the server takes 1,664 columns in a select).
QStringList lockTexts(std::vector<qint64> keys) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    constexpr size_t kPerStatement = 1000;
    QStringList statements;
    for (size_t from = 0; from < keys.size(); from += kPerStatement) {
        QStringList calls;
        for (size_t i = from; i < std::min(keys.size(), from + kPerStatement); ++i)
            calls << QStringLiteral("pg_advisory_xact_lock(%1) As k%2").arg(keys[i]).arg(calls.size());
        statements << QStringLiteral("Select ") + calls.join(u',');
    }
    return statements;
}

bool lockKeys(DbLink& db, const std::vector<qint64>& keys) {
    for (const QString& text : lockTexts(keys))
        if (!db.OpenRecordset(text)) return false;
    return true;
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
    return t.isEmpty() ? QString() : lockTexts({seriesKey(t, series)}).first();
}

QStringList RowLockTexts(const QString& table, const QStringList& keys) {
    const QString t = Sql::Name(table);
    return t.isEmpty() ? QStringList() : lockTexts(rowKeys(t, keys));
}

// A lock of the server's two-part keys, apart from the one-part keys above:
// the table's part, then the number's text hashed by the server.
QString NumberReservingText(const QString& table, const QString& codeSql) {
    const QString t = Sql::Name(table);
    if (t.isEmpty()) return {};
    const qint32 part = qint32(lockKey(tableKey(t) + QStringLiteral(".reserved")));
    return QStringLiteral("pg_try_advisory_xact_lock(%1, hashtext(Lower(").arg(part) + codeSql + QStringLiteral(")))");
}

}  // namespace mdlSystem
