#include "lookups/NumberingLock.h"

#include "platform/db/DbLink.h"

namespace mdlSystem {
namespace {

// The same number for the same table on every workstation (FNV-1a).
qint64 lockKey(const QString& table) {
    quint64 h = 14695981039346656037ULL;
    for (const char c : (QStringLiteral("ostrel.numbering.") + table.toLower()).toUtf8()) {
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    return qint64(h);
}

}  // namespace

bool LockNumbering(DbLink& db, const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !db.InTransaction()) return false;
    if (db.DbType == DbEngine::PostgreSQL)
        return db.OpenRecordset(QStringLiteral("Select pg_advisory_xact_lock(") + QString::number(lockKey(t)) + u')') != nullptr;
    // SQLite has one writer at a time: a write that changes nothing makes
    // this transaction the writer until it ends, waiting for another first.
    return db.ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where 1=0"));
}

}  // namespace mdlSystem
