#include "lookups/OrderTables.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"

namespace mdlJxc {

QString GetOrderTableName(int orderType) {
    if (orderType < 20) return QStringLiteral("JXC_Order");
    if (orderType > 20 && orderType < 60) return QStringLiteral("JXC_IOCK");
    switch (orderType) {
    case 101: return QStringLiteral("JXC_SQD");
    case 4701: return QStringLiteral("SC_JHD");
    case 4702: return QStringLiteral("SC_JGD");
    case 4703: return QStringLiteral("SC_FYD");
    case 4704: return QStringLiteral("SC_YSD");
    case 5101: return QStringLiteral("CW_Cert");
    default: return orderType > 60 ? QStringLiteral("JXC_SFB") : QString();
    }
}

QVariant GetValueByName(DbLink& db, int id, const QString& table, const QString& column) {
    const QString t = Sql::Name(table);
    const RecordsetPtr rs =
        t.isEmpty() ? nullptr : db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral("  Where ID=") + Sql::Num(id));
    if (!rs) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("GetValueByName"), {},
                             t.isEmpty() ? QStringLiteral("表名不合法") : db.LastErrorText());
        return {};
    }
    if (rs->IsEOF()) return {};
    try {
        return rs->Value(column).toString();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("GetValueByName"), {}, e);
        return {};
    }
}

QVariant GetValueByName(int id, const QString& table, const QString& column) {
    if (!gDbAdo) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("GetValueByName"), {}, QStringLiteral("帐套未打开"));
        return {};
    }
    return GetValueByName(*gDbAdo, id, table, column);
}

}  // namespace mdlJxc
