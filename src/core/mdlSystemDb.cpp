#include "core/mdlSystemDb.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdlib>

namespace mdlSystem {
namespace {

std::function<void(int)>& endHandler() {
    static std::function<void(int)> handler = [](int exitCode) { std::exit(exitCode); };
    return handler;
}

void showMissingFile(const QString& path) {
    Ui::MsgBox(QStringLiteral("系统文件丢失【") + path + QStringLiteral("】，请重新安装软件！"), Ui::Buttons::Ok,
               Ui::Icon::Warning);
}

// A read-only file would make every write of the run fail.
void makeWritable(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A new connection in the global, opened on the file when it exists.
bool openFile(std::unique_ptr<DbLink>& global, const QString& path, const QString& password) {
    global = std::make_unique<DbLink>();
    if (!QFileInfo::exists(path)) return false;
    makeWritable(path);
    global->DbType = DbEngine::SQLite;
    global->DataSource = path;
    global->Password = password;
    return global->Open();
}

// Columns of the grid layouts that older system databases lack: the sort
// direction, the edit mode and the mark of a key missing from its table.
void addLaterGridColumns(DbLink& db) {
    if (!db.TableExists(QStringLiteral("GridDisp"))) return;
    static const std::pair<const char*, const char*> columns[] = {
        {"SortMode", " Varchar(50)"}, {"EditType", " Varchar(50)"}, {"DBNotExist", " int"}};
    for (const auto& [name, type] : columns)
        if (!db.ColumnExists(QStringLiteral("GridDisp"), QLatin1String(name)))
            db.ExecuteSql(QStringLiteral("Alter Table GridDisp Add ") + QLatin1String(name) + QLatin1String(type), 600);
}

// The first row's column of the query as a whole number; 0 when there is none.
int versionOf(DbLink& db, const QString& sql, const QString& column) {
    const RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs || rs->RecordCount() < 1) return 0;
    const double v = Vb::Val(rs->ValueOr(column).toString());
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
    return Vb::RoundToLong(v);
}

// Older system databases lack the layout groups and the system mark of the
// default print templates, which the layout designer reads.
void addLayoutDesignerTables(DbLink& db) {
    if (!db.TableExists(QStringLiteral("GridGroup")))
        db.ExecuteSql(QStringLiteral("Create Table GridGroup (ID int, Name Varchar(100), OrderNo int)"), 600);
    for (const QString& table : {QStringLiteral("DBTblDftRpt"), QStringLiteral("OrderDftRpt")})
        if (db.TableExists(table) && !db.ColumnExists(table, QStringLiteral("IsSys")))
            db.ExecuteSql(QStringLiteral("Alter Table ") + table + QStringLiteral(" Add IsSys int"), 600);
}

void upgradeSysDb() {
    DbLink& db = *gDbSys;
    addLaterGridColumns(db);
    if (gDBSysVer == 0) {
        // The level stays 0, so this runs at every start and fails harmlessly
        // once the column exists.
        db.ExecuteSql(QStringLiteral("Alter Table AnlyList Add IsHide int "), 600);
    }
    if (gDBSysVer == 1) {
        // Two starts: the first adds the column, the next finds it and fills it.
        if (db.ColumnExists(QStringLiteral("GridDisp"), QStringLiteral("Name"))) {
            const bool copied = db.ExecuteSql(QStringLiteral("Update GridDisp Set Name=Caption"), 600);
            if (copied &&
                db.ExecuteSql(QStringLiteral("Update DBInfo Set DBSysVer=2 Where DBVer=(select Max(DBVer) From DBInfo)"),
                              600))
                gDBSysVer = 2;
        } else {
            db.ExecuteSql(QStringLiteral("Alter Table GridDisp Add Name Varchar(250) "), 600);
        }
    }
    db.ExecuteSql(QStringLiteral("Update AnlyList Set IsHide=0 Where IsHide Is Null"), 600);
    addLayoutDesignerTables(db);
}

}  // namespace

QString DataFolder(int runInfo) {
    const QString base = runInfo == 1 ? mdlFile::GetParentPath(App::Path()) : App::Path();
    return mdlFile::JoinPath(base, QStringLiteral("Data"));
}

QString DataFolder() { return DataFolder(gRunInfo); }

QString DataFilePath(const QString& fileName) { return mdlFile::JoinPath(DataFolder(), fileName); }

QString SysDbPassword() {
    return mdlReg::GetRegSetting(QStringLiteral("DbPwdSys"), QStringLiteral("mo587")).toString();
}

QString AccountDbPassword() {
    return mdlReg::GetRegSetting(QStringLiteral("DbPwdAccount"), QStringLiteral("vantel_380917")).toString();
}

void EndProgram(int exitCode) {
    if (endHandler()) endHandler()(exitCode);
}

void SetEndProgramHandler(std::function<void(int exitCode)> handler) { endHandler() = std::move(handler); }

bool OpenDbSys() {
    const QString path = DataFilePath(QStringLiteral("qzcfg.sys"));
    if (!QFileInfo::exists(path)) {
        gDbSys = std::make_unique<DbLink>();
        showMissingFile(path);
        EndProgram();
        return false;
    }
    const bool opened = openFile(gDbSys, path, SysDbPassword());
    if (!opened)
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("OpenDbSys"), path, gDbSys->LastErrorText());
    OpenDbLan();
    return opened;
}

bool OpenDbLan() {
    const QString path = DataFilePath(QStringLiteral("qzLan.sys"));
    if (gLanMul != 1 || !QFileInfo::exists(path)) {
        gDbLan = std::make_unique<DbLink>();
        return false;
    }
    const bool opened = openFile(gDbLan, path, SysDbPassword());
    if (!opened)
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("OpenDbLan"), path, gDbLan->LastErrorText());
    return opened;
}

bool OpenDbTemp() {
    const QString path = DataFilePath(QStringLiteral("tmpqz.sys"));
    if (!QFileInfo::exists(path)) {
        gDbTemp = std::make_unique<DbLink>();
        showMissingFile(path);
        EndProgram();
        return false;
    }
    const bool opened = openFile(gDbTemp, path, AccountDbPassword());
    if (!opened)
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("OpenDbTemp"), path, gDbTemp->LastErrorText());
    return opened;
}

bool InitDbSys() {
    if (!OpenDbSys()) {
        if (!QFileInfo::exists(DataFilePath(QStringLiteral("qzcfg.sys")))) return false;  // already ended
        Ui::MsgBox(QStringLiteral("初始化系统文件失败，请修复系统!可以到软件的安装目录点击强制绿化！"), Ui::Buttons::Ok,
                   Ui::Icon::Information);
        Os::Shell::OpenDocument(App::Path(), {App::Path()});
        EndProgram();
        return false;
    }
    gDBSysVer = GetSysDbVersion(*gDbSys);
    gSysVer = GetSysConfigVersion(*gDbSys);
    upgradeSysDb();
    return true;
}

int GetSysDbVersion(DbLink& db) {
    return versionOf(db, QStringLiteral("Select * From DBInfo Where DBSysVer=(select Max(DBSysVer) from DBInfo) "),
                     QStringLiteral("DBSysVer"));
}

int GetSysConfigVersion(DbLink& db) {
    return versionOf(db, QStringLiteral("Select * From SysVer Where ValueF=(select Max(ValueF) from SysVer) "),
                     QStringLiteral("ValueF"));
}

int GetAccountDbVersion(DbLink& db) {
    gDBVer = versionOf(db, QStringLiteral("Select * From Sys_DBInfo  Where DBVer=(select Max(DBVer) from Sys_DBInfo)"),
                       QStringLiteral("DBVer"));
    if (gDBVer >= 15) gUsePermGroup = 1;
    return gDBVer;
}

bool CreateGroupView(DbLink& db, const QString& groupTable, const QString& mainTable, const QString& viewName,
                     const QString& keyColumn, bool replace) {
    const QString view = Sql::Name(viewName), group = Sql::Name(groupTable), main = Sql::Name(mainTable),
                  key = Sql::Name(keyColumn);
    if (view.isEmpty() || group.isEmpty() || main.isEmpty() || key.isEmpty()) return false;
    if (db.ViewExists(view)) {
        if (!replace) return true;
        if (!db.ExecuteSql(QStringLiteral("Drop View ") + view, 600)) return false;
    }
    return db.ExecuteSql(QStringLiteral(" Create View ") + view + QStringLiteral(" As ") +
                             QStringLiteral("SELECT G.Code As GroupCode, G.Name As GroupName, M.*  FROM ") + group +
                             QStringLiteral(" AS G RIGHT JOIN ") + main + QStringLiteral(" AS M ON G.ID = M.") + key,
                         600);
}

QString DataScriptPath(const QString& dataFolderName) {
    return DataFilePath(dataFolderName + QStringLiteral(".sql"));
}

bool CreateServerDatabase(DbLink& admin, const QString& name, const QString& scriptPath, QString* error) {
    auto failWith = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    const QString db = Sql::Name(name).toLower();
    if (db.isEmpty() || db != name.toLower()) return failWith(QStringLiteral("数据库名称不合法：") + name);
    if (admin.DbType != DbEngine::PostgreSQL || !admin.IsOpen())
        return failWith(QStringLiteral("没有连接到数据库服务器"));
    QFile file(scriptPath);
    if (!file.open(QIODevice::ReadOnly)) return failWith(QStringLiteral("文件不存在：") + scriptPath);
    const QString script = QString::fromUtf8(file.readAll());
    if (admin.DatabaseExists(db)) return failWith(QStringLiteral("数据库已存在：") + db);
    if (!admin.ExecuteSql(QStringLiteral("CREATE DATABASE ") + db, 600)) return failWith(admin.LastErrorText());

    QString reason;
    {
        DbLink target;
        target.DbType = DbEngine::PostgreSQL;
        target.DataSource = admin.DataSource;
        target.UserName = admin.UserName;
        target.Password = admin.Password;
        target.DatabaseName = db;
        if (!target.Open()) {
            reason = target.LastErrorText();
        } else if (!target.BeginTrans() || !target.ExecuteScript(script, 600)) {
            reason = target.LastErrorText();
            target.RollbackTrans();
        } else if (!target.CommitTrans()) {
            reason = target.LastErrorText();
        } else {
            // The script writes its rows with their ids: the counters go past them.
            DbSchema::AdvanceCounters(target, &reason);
        }
        target.Close();
    }
    if (reason.isEmpty()) return true;
    admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + db + QStringLiteral(" WITH (FORCE)"), 600);
    return failWith(reason);
}

}  // namespace mdlSystem
