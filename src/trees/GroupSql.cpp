#include "trees/GroupSql.h"

#include "platform/db/DbLink.h"

#include <limits>

namespace mdlIndex {

int NextGroupId(DbLink& db, const QString& table) {
    if (db.DbType == DbEngine::PostgreSQL &&
        !db.ExecuteSql(QStringLiteral("Lock Table ") + table + QStringLiteral(" In Share Row Exclusive Mode")))
        throw GroupSqlError(db.LastErrorText().toStdString());
    // A plain ordered select rather than an aggregate: the recordset layer
    // adds its row locator to single-table selects, which an aggregate
    // refuses, and inside a PostgreSQL transaction that refusal would abort it.
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select Top 1 ID From ") + table +
                                             QStringLiteral(" Order By ID Desc"));
    if (!rs) throw GroupSqlError(db.LastErrorText().toStdString());
    if (rs->IsEOF()) return 1;
    const qlonglong last = rs->Value(0).toLongLong();
    if (last >= std::numeric_limits<int>::max()) throw GroupSqlError("编号超出范围");
    return int(last) + 1;
}

void RunStatements(DbLink& db, const QStringList& statements) {
    if (!db.BeginTrans()) throw GroupSqlError(db.LastErrorText().toStdString());
    for (const QString& sql : statements) {
        if (!db.ExecuteSql(sql)) {
            const QString why = db.LastErrorText();
            db.RollbackTrans();
            throw GroupSqlError((why + QStringLiteral(" [") + sql + u']').toStdString());
        }
    }
    if (!db.CommitTrans()) throw GroupSqlError(db.LastErrorText().toStdString());
}

}  // namespace mdlIndex
