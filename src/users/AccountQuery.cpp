#include "users/AccountQuery.h"

#include "core/DbGlobals.h"
#include "core/VbError.h"
#include "platform/db/SqlQuote.h"

#include <QStringList>

namespace UsersDb {

DbLink& Account() {
    if (!gDbAdo || !gDbAdo->IsOpen()) throw VbError::ObjectRequired();
    return *gDbAdo;
}

RecordsetPtr Open(const QString& sql) {
    DbLink& db = Account();
    RecordsetPtr rs = db.OpenRecordset(sql, 2, 3, 3, 300);
    if (!rs) throw VbError(VbErr::InternalError, db.LastErrorText());
    return rs;
}

void Execute(const QString& sql) {
    DbLink& db = Account();
    if (!db.ExecuteSql(sql, 600)) throw VbError(VbErr::InternalError, db.LastErrorText());
}

QList<int> WholeNumbers(const QString& list, QChar separator) {
    QList<int> out;
    for (const QString& part : list.split(separator, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok) out.append(n);
    }
    return out;
}

QString NumberList(const QList<int>& numbers) {
    QStringList parts;
    for (int n : numbers) parts.append(Sql::Num(n));
    return parts.join(u',');
}

}  // namespace UsersDb
