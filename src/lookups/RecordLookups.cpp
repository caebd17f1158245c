/*
 * Builds small Select statements and hands back the recordset, one column's text or one sum. Most
 * functions without a connection argument go through openOnAccountSet, which logs a closed account
 * set or a failed query and returns nullptr. The Try… sums keep that failure apart as nullopt, and
 * their plain partners turn it into 0.
 */
#include "lookups/RecordLookups.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace mdlJxc {
namespace {

void logFailure(const char* procedure, const QString& text) {
    mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), {}, text);
}

// The first row's column as text; invalid when there is no row or the column
// is missing (logged under the procedure's name).
QVariant firstRowText(const RecordsetPtr& rs, const QString& column, const char* procedure) {
    // The recordset must not be null; callers test it first. A row whose column is Null gives a
    // valid, empty text, so callers can tell it from no row, which gives an invalid QVariant.
    if (rs->IsEOF()) return {};
    try {
        return rs->Value(column).toString();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlJXC", QString::fromLatin1(procedure), {}, e);
        return {};
    }
}

Money leadingNumber(const RecordsetPtr& rs) {
    // Takes a null recordset, so GetSumBySql can pass a failed query straight in.
    if (!rs || rs->IsEOF()) return Money();
    const QVariant v = rs->Value(0);
    // A Sum over no rows still returns one row, holding Null, which counts as 0 here. Other values
    // pass through text and a double, so very long sums keep only a double's precision.
    return v.isNull() ? Money() : Money::FromDouble(Vb::Val(v.toString()));
}

RecordsetPtr openOnAccountSet(const QString& sql, const char* procedure) {
    if (!gDbAdo) {
        logFailure(procedure, QStringLiteral("帐套未打开"));
        return nullptr;
    }
    RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) logFailure(procedure, gDbAdo->LastErrorText());
    return rs;
}

}  // namespace

RecordsetPtr OpenRsByID(qlonglong id, DbLink*& db, const QString& table) {
    // Set before the table name is tested, so the caller's pointer changes even when nullptr is
    // returned. gDbAdo keeps the ownership: the caller must not delete it or keep it past the
    // account set.
    if (!db) db = gDbAdo.get();
    const QString t = Sql::Name(table);
    if (!db || t.isEmpty()) return nullptr;
    return db->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where ID=") + Sql::Num(id));
}

RecordsetPtr OpenRsByID(qlonglong id, const QString& table) {
    DbLink* db = nullptr;
    return OpenRsByID(id, db, table);
}

RecordsetPtr GetRsByName(const QString& name, const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty()) {
        logFailure("GetRsByName", QStringLiteral("表名不合法"));
        return nullptr;
    }
    return openOnAccountSet(QStringLiteral("Select * From ") + t + QStringLiteral("  Where Name=") + Sql::Text(name),
                            "GetRsByName");
}

QVariant GetValueByNameEx(const QString& name, const QString& table, const QString& column) {
    const QString t = Sql::Name(table);
    if (t.isEmpty()) {
        logFailure("GetValueByNameEx", QStringLiteral("表名不合法"));
        return {};
    }
    const RecordsetPtr rs = openOnAccountSet(
        QStringLiteral("Select * From ") + t + QStringLiteral("  Where Name=") + Sql::Text(name), "GetValueByNameEx");
    // The column is looked up in the recordset and never enters the statement, so it needs no
    // Sql::Name; an unknown one is caught and logged in firstRowText.
    return rs ? firstRowText(rs, column, "GetValueByNameEx") : QVariant();
}

QVariant GetValueByName(DbLink& db, qlonglong id, const QString& table, const QString& column) {
    const QString t = Sql::Name(table);
    const RecordsetPtr rs =
        t.isEmpty() ? nullptr : db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral("  Where ID=") + Sql::Num(id));
    if (!rs) {
        // With a refused table name no statement ran, so the connection's last error would not
        // belong to this call.
        logFailure("GetValueByName", t.isEmpty() ? QStringLiteral("表名不合法") : db.LastErrorText());
        return {};
    }
    return firstRowText(rs, column, "GetValueByName");
}

QVariant GetValueByName(qlonglong id, const QString& table, const QString& column) {
    if (!gDbAdo) {
        logFailure("GetValueByName", QStringLiteral("帐套未打开"));
        return {};
    }
    return GetValueByName(*gDbAdo, id, table, column);
}

std::optional<Money> TrySumByObjID(const QString& table, qlonglong objId, const QString& expression,
                                   QString& condition) {
    // The caller's text is changed even when the call then fails. "Status=1" comes back as " and
    // Status=1"; passed in again it is trimmed to "and Status=1" and gets no second "and". An
    // empty condition stays empty and sums all rows of the owner.
    condition = condition.trimmed();
    if (!condition.isEmpty() && condition.left(3).toLower() != QLatin1String("and"))
        condition = QStringLiteral(" and ") + condition;
    const QString t = Sql::Name(table);
    if (t.isEmpty()) {
        logFailure("GetSumByObjID", QStringLiteral("表名不合法"));
        return std::nullopt;
    }
    // The blank before the condition is needed when it already began with "and", since trimming
    // took its own away.
    const RecordsetPtr rs = openOnAccountSet(QStringLiteral("Select Sum(") + expression + QStringLiteral(") From ") + t +
                                                 QStringLiteral(" Where ObjID=") + Sql::Num(objId) + u' ' + condition,
                                             "GetSumByObjID");
    if (!rs) return std::nullopt;
    return leadingNumber(rs);
}

Money GetSumByObjID(const QString& table, qlonglong objId, const QString& expression, QString& condition) {
    return TrySumByObjID(table, objId, expression, condition).value_or(Money());
}

std::optional<Money> TrySumValue(const QString& table, const QString& expression, const QString& condition) {
    const QString t = Sql::Name(table);
    if (t.isEmpty()) {
        logFailure("GetSumValue", QStringLiteral("表名不合法"));
        return std::nullopt;
    }
    // "Where" is always written, so the condition must not be empty: a caller who wants every row
    // passes something like "1=1". It takes no leading "and", unlike TrySumByObjID.
    const RecordsetPtr rs = openOnAccountSet(
        QStringLiteral("Select Sum(") + expression + QStringLiteral(") From ") + t + QStringLiteral(" Where ") + condition,
        "GetSumValue");
    if (!rs) return std::nullopt;
    return leadingNumber(rs);
}

Money GetSumValue(const QString& table, const QString& expression, const QString& condition) {
    return TrySumValue(table, expression, condition).value_or(Money());
}

Money GetSumBySql(DbLink& db, const QString& sql) {
    // Nothing is logged here, and a failed statement looks the same as a sum of 0.
    return leadingNumber(db.OpenRecordset(sql));
}

// The word must match whole; any other gives the empty text. In these interval codes "m" is the
// month, the minute being "n".
QString GetDateUnitFormat(const QVariant& unitWord) {
    const QString w = unitWord.toString();
    if (w == QStringLiteral("年")) return QStringLiteral("yyyy");
    if (w == QStringLiteral("月")) return QStringLiteral("m");
    if (w == QStringLiteral("日")) return QStringLiteral("d");
    if (w == QStringLiteral("小时")) return QStringLiteral("h");
    return {};
}

}  // namespace mdlJxc
