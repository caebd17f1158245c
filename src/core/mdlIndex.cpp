#include "core/mdlIndex.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"

#include <cmath>

namespace mdlIndex {
namespace {

QString columnOr(const QString& column) { return column.isEmpty() ? QStringLiteral("ID") : column; }

// The first value of the aggregate query plus the offset; 0 and ok false
// when the query fails or the value is no whole number.
int aggregate(DbLink& db, const char* proc, const QString& sql, const QString& table, int offset, bool* ok) {
    auto failed = [&](const QString& why) {
        if (ok) *ok = false;
        mdlFile::WriteErrLog("mdlIndex", QString::fromLatin1(proc), table, why);
        return 0;
    };
    if (sql.isEmpty()) return failed(QStringLiteral("表名或字段名不合法"));
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) return failed(db.LastErrorText());
    if (ok) *ok = true;
    if (rs->RecordCount() < 1) return offset;
    const double v = Vb::Val(rs->Value(0).toString()) + offset;
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return failed(QStringLiteral("编号超出范围"));
    return Vb::RoundToLong(v);
}

QString aggregateSql(const char* function, const QString& table, const QString& column) {
    const QString t = Sql::Name(table), c = Sql::Name(columnOr(column));
    if (t.isEmpty() || c.isEmpty()) return {};
    return QStringLiteral("select ") + QLatin1String(function) + u'(' + c + QStringLiteral(") from ") + t + u' ';
}

}  // namespace

int GetMaxID(DbLink& db, const QString& table, const QString& column, bool* ok) {
    return aggregate(db, "GetMaxID", aggregateSql("max", table, column), table, 0, ok);
}

int GetMinID(DbLink& db, const QString& table, const QString& column, bool* ok) {
    return aggregate(db, "GetMinID", aggregateSql("Min", table, column), table, 0, ok);
}

int GetNewID(DbLink& db, const QString& table, const QString& column, bool* ok) {
    return aggregate(db, "GetNewID", aggregateSql("max", table, column), table, 1, ok);
}

QList<int> NewIds(DbLink& db, const QString& table, int count, bool makeSequence, bool* ok) {
    bool drawn = false;
    QList<int> ids = db.NextRowIds(table, count, &drawn, makeSequence);
    if (drawn && ids.isEmpty() && count > 0) {
        const int first = GetNewID(db, table, {}, &drawn);
        for (int i = 0; drawn && i < count; ++i) ids << first + i;
    } else if (!drawn) {
        mdlFile::WriteErrLog("mdlIndex", QStringLiteral("NewIds"), table, db.LastErrorText());
    }
    if (ok) *ok = drawn;
    return drawn ? ids : QList<int>();
}

int GetNewMonthID(DbLink& db, const QString& table, const QString& column, bool* ok) {
    const QDate today = QDate::currentDate();
    const int year = gCurYear > 0 ? gCurYear : today.year();
    const int month = gCurMonth > 0 ? gCurMonth : today.month();
    const QString t = Sql::Name(table), c = Sql::Name(columnOr(column));
    QString sql;
    if (!t.isEmpty() && !c.isEmpty())
        sql = QStringLiteral("Select max(") + c + QStringLiteral(") from ") + t + QStringLiteral(" Where Year(BillDate)=") +
              QString::number(year) + QStringLiteral(" And Month(BillDate)=") + QString::number(month);
    return aggregate(db, "GetNewMonthID", sql, table, 1, ok);
}

bool IsExistID(const QString& table, int id) {
    const QString t = Sql::Name(table);
    const QString extra = QString::number(id);
    if (!gDbAdo) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("IsExistID"), extra, QStringLiteral("帐套未打开"));
        return false;
    }
    const RecordsetPtr rs =
        t.isEmpty() ? nullptr
                    : gDbAdo->OpenRecordset(QStringLiteral("Select ID From ") + t + QStringLiteral(" Where ID =") + extra);
    if (!rs) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("IsExistID"), extra,
                             t.isEmpty() ? QStringLiteral("表名不合法") : gDbAdo->LastErrorText());
        return false;
    }
    return rs->RecordCount() > 0;
}

}  // namespace mdlIndex

namespace mdlPrint {

QString FormatDateYMD(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

QString FormatDateTimeYMDHMS(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace mdlPrint
