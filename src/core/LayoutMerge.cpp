#include "core/LayoutMerge.h"

#include "core/AppInfo.h"
#include "core/DbCopy.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <cmath>

namespace mdlGridEx {
namespace {

bool logged(const QString& why) {
    mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridDispImpExpSingle"), QString(), why);
    return false;
}

// The master row's key is the ID only where the key field is the ID; other
// masters keep the ID the target gave them.
bool copyMaster(Recordset& from, Recordset& to, bool copyId) {
    try {
        if (to.RecordCount() < 1) to.AddNew();
        for (int f = 0; f < from.FieldCount(); ++f) {
            const QString name = from.Field(f).Name;
            if (!copyId && name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
            if (to.HasField(name)) to.SetValue(name, from.Value(f));
        }
        return to.Update();
    } catch (const std::exception&) {
        return false;
    }
}

bool copyLayout(int direction, const QString& key, const QString& master, const QString& detail,
                const QString& keyField, DbLink& from, DbLink& to) {
    const bool keyIsId = keyField.compare(QLatin1String("ObjID"), Qt::CaseInsensitive) == 0 ||
                         keyField.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0;
    const QString masterWhere = (keyIsId ? QStringLiteral("ID") : keyField) + QStringLiteral("= ") + key;
    const QString masterSql = QStringLiteral("Select * From ") + master + QStringLiteral(" Where ") + masterWhere;
    const RecordsetPtr fromMaster = from.OpenRecordset(masterSql);
    if (!fromMaster) return logged(from.LastErrorText());
    if (fromMaster->RecordCount() < 1) return logged(master + QStringLiteral(" 没有 ") + masterWhere);
    const RecordsetPtr fromDetail = from.OpenRecordset(QStringLiteral("Select * From ") + detail +
                                                       QStringLiteral(" Where ") + keyField + QStringLiteral("=") + key);
    if (!fromDetail) return logged(from.LastErrorText());

    const RecordsetPtr toMaster = to.OpenRecordset(masterSql);
    if (!toMaster) return logged(to.LastErrorText());
    if (!copyMaster(*fromMaster, *toMaster, keyIsId)) return logged(master + u' ' + toMaster->LastError());
    if (!to.ExecuteSql(QStringLiteral("Delete From ") + detail + QStringLiteral(" Where ") + keyField +
                           QStringLiteral("= ") + key,
                       600))
        return logged(to.LastErrorText());
    const RecordsetPtr toDetail = to.OpenRecordset(QStringLiteral("Select * From ") + detail + QStringLiteral(" Where 1=-1"));
    if (!toDetail) return logged(to.LastErrorText());

    mdlSystem::CopyResult copy;
    if (direction == -1) {
        copy = mdlSystem::CopyRecordset(fromDetail, toDetail);
    } else if (detail.compare(QLatin1String("GridDisp"), Qt::CaseInsensitive) == 0) {
        copy = mdlSystem::CopyRecordset(fromDetail, toDetail, QStringLiteral("ID"));
    } else {
        bool ok = false;
        int nextId = mdlIndex::GetNewID(to, detail, {}, &ok);
        if (!ok) return false;  // logged by GetNewID
        copy = mdlSystem::CopyRecordsetById(fromDetail, toDetail, nextId);
    }
    if (!copy.Ok()) return logged(detail + QStringLiteral(" 有 %1 行未能复制").arg(copy.Refused));
    return true;
}

}  // namespace

bool GridDispImpExpSingle(int direction, int keyValue, const QString& masterTable, const QString& detailTable,
                          const QString& keyField, DbLink& other) {
    if (direction != 1 && direction != -1) return false;
    if (keyValue == 0) return true;
    if (!gDbSys || !gDbSys->IsOpen()) return logged(QStringLiteral("系统库未打开"));
    const QString master = Sql::Name(masterTable), detail = Sql::Name(detailTable), keyField_ = Sql::Name(keyField);
    if (master.isEmpty() || detail.isEmpty() || keyField_.isEmpty()) return logged(QStringLiteral("表名或字段名不合法"));
    // The other database's layout tables are read or written as tables only,
    // never through a view it brings along.
    if (!other.TableExists(master) || !other.TableExists(detail))
        return logged(QStringLiteral("没有数据表 ") + master + QStringLiteral(" 或 ") + detail);
    DbLink& from = direction == 1 ? other : *gDbSys;
    DbLink& to = direction == 1 ? *gDbSys : other;
    if (!to.BeginTrans()) return logged(to.LastErrorText());
    if (!copyLayout(direction, QString::number(keyValue), master, detail, keyField_, from, to)) {
        to.RollbackTrans();
        return false;
    }
    return to.CommitTrans() || logged(to.LastErrorText());
}

}  // namespace mdlGridEx

namespace mdlSystem {
namespace {

struct WaitCursor {
    const bool on = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    WaitCursor() {
        if (on) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (on) QGuiApplication::restoreOverrideCursor();
    }
};

void logMerge(const QString& why) { mdlFile::WriteErrLog("mdlSystem", QStringLiteral("DBSysInit"), QString(), why); }

int wholeNumber(const QVariant& v) {
    const double d = Vb::Val(v.toString());
    return std::isfinite(d) && std::fabs(d) <= 2147483647.0 ? Vb::RoundToLong(d) : 0;
}

struct LayoutTables {
    const char* master;
    const char* key;
    const char* detail;
    const char* detailKey;
};
constexpr LayoutTables kLayouts[] = {
    {"GridList", "GridType", "GridDisp", "GridType"},
    {"OrderList", "ID", "OrderField", "ObjID"},
    {"DBTblList", "ID", "DBTblField", "ObjID"},
};

bool mergeAll(DbLink& file) {
    for (const LayoutTables& t : kLayouts) {
        const QString master = QString::fromLatin1(t.master);
        const RecordsetPtr rows = file.OpenRecordset(QStringLiteral("Select * From ") + master);
        if (!rows) {
            logMerge(file.LastErrorText());
            return false;
        }
        for (; !rows->IsEOF(); rows->MoveNext()) {
            const int key = wholeNumber(rows->ValueOr(QString::fromLatin1(t.key)));
            if (!mdlGridEx::GridDispImpExpSingle(1, key, master, QString::fromLatin1(t.detail),
                                                 QString::fromLatin1(t.detailKey), file))
                return false;
        }
    }
    return true;
}

// Without a row in SysInfo the update records nothing, so such a system
// database is merged again at every start.
bool setMergedFlag(DbLink& db) { return db.ExecuteSql(QStringLiteral("Update SysInfo Set ValueF=1"), 600); }

}  // namespace

void DBSysInit() {
    if (!gDbSys || !gDbSys->IsOpen()) return;
    const RecordsetPtr info = gDbSys->OpenRecordset(QStringLiteral("Select * From SysInfo"));
    if (!info) return;
    if (info->RecordCount() > 0 && wholeNumber(info->ValueOr(QStringLiteral("ValueF"))) == 1) return;
    if (gRunInfo == 1) {
        // This run mode takes no default layouts, now or later.
        if (!setMergedFlag(*gDbSys)) logMerge(gDbSys->LastErrorText());
        return;
    }

    // The file name comes from a database row: a bare name in the data folder only.
    const QString name = gDftCfgFile.trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
        logMerge(QStringLiteral("默认配置文件名不合法：") + gDftCfgFile);
        return;
    }
    const QString path = mdlFile::JoinPath(mdlFile::JoinPath(App::Path(), QStringLiteral("Data")), name);
    if (!QFileInfo::exists(path)) {
        logMerge(QStringLiteral("默认配置文件不存在：") + path);
        return;
    }
    WaitCursor wait;
    DbLink file;
    file.DbType = DbEngine::SQLite;
    file.DataSource = path;
    file.Password = AccountDbPassword();
    if (!file.Open()) {
        logMerge(file.LastErrorText());
        return;
    }
    DbLink& db = *gDbSys;
    if (!db.BeginTrans()) {
        logMerge(db.LastErrorText());
        return;
    }
    if (!mergeAll(file) || !setMergedFlag(db)) {
        if (db.InTransaction()) db.RollbackTrans();
        return;
    }
    if (!db.CommitTrans()) logMerge(db.LastErrorText());
    file.Close();
}

}  // namespace mdlSystem
