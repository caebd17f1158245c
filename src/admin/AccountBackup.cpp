#include "admin/AccountBackup.h"

#include "accounts/ServerRestore.h"
#include "platform/db/DbLink.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QUuid>
#include <filesystem>
#include <sqlite3.h>

namespace AccountBackup {
namespace {

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// Moves from over to in one step (the old file stays when it fails).
QString replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    if (!ec) return {};
    std::filesystem::remove(fsPath(from));
    return QStringLiteral("不能写入文件 ") + to + QStringLiteral("：") + QString::fromStdString(ec.message());
}

QString sideName(const QString& path, const char* what) {
    return path + u'.' + QLatin1String(what) + u'-' + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

QString sqliteMessage(sqlite3* db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("内存不足"); }

// Copies every page of source's main database into a new file at target.
QString copyDatabase(sqlite3* source, const QString& target) {
    sqlite3* dest = nullptr;
    QString reason;
    if (sqlite3_open_v2(target.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        reason = sqliteMessage(dest);
    } else if (sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main")) {
        const int step = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (step != SQLITE_DONE) reason = QString::fromUtf8(sqlite3_errstr(step));
    } else {
        reason = sqliteMessage(dest);
    }
    sqlite3_close(dest);
    return reason;
}

sqlite3* handleOf(const DbLink& link) {
    const QVariant v = QSqlDatabase::database(link.QtConnectionName(), false).driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(v.constData());
    return nullptr;
}

// A usable account set: it opens, passes SQLite's own check and has tables.
QString checkSqliteFile(const QString& file) {
    DbLink probe;
    probe.DataSource = file;
    if (!probe.Open()) return probe.LastErrorText();
    const QString check = probe.Scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (check != QLatin1String("ok")) return check.isEmpty() ? probe.LastErrorText() : check;
    if (probe.TableNames().isEmpty()) return QStringLiteral("备份文件中没有数据表");
    return {};
}

QString backupSqlite(DbLink& link, const QString& target) {
    if (!link.IsOpen() && !link.Open()) return link.LastErrorText();
    sqlite3* source = handleOf(link);
    if (!source) return QStringLiteral("无法读取帐套文件");
    const QString part = sideName(target, "part");
    QString reason = copyDatabase(source, part);
    if (reason.isEmpty()) reason = replaceFile(part, target);
    else std::filesystem::remove(fsPath(part));
    return reason;
}

QString restoreSqlite(DbLink& link, const QString& backupFile) {
    const QString live = link.DataSource;
    const QString staged = sideName(live, "restore");
    {
        DbLink backup;
        backup.DataSource = backupFile;
        if (!backup.Open()) return backup.LastErrorText();
        sqlite3* source = handleOf(backup);
        const QString reason = source ? copyDatabase(source, staged) : QStringLiteral("无法读取备份文件");
        if (!reason.isEmpty()) {
            std::filesystem::remove(fsPath(staged));
            return reason;
        }
    }
    if (const QString bad = checkSqliteFile(staged); !bad.isEmpty()) {
        std::filesystem::remove(fsPath(staged));
        return QStringLiteral("备份文件已损坏：") + bad;
    }
    link.Close();
    return replaceFile(staged, live);
}

DbLink& openAdmin(const DbLink& link, DbLink& admin) {
    admin.DbType = DbEngine::PostgreSQL;
    admin.DataSource = link.DataSource;
    admin.UserName = link.UserName;
    admin.Password = link.Password;
    admin.DatabaseName = QStringLiteral("master");
    admin.Open();
    return admin;
}

QString serverDatabase(const DbLink& link) { return link.DatabaseName.toLower(); }

QString backupServer(DbLink& link, const QString& target) {
    const QString part = sideName(target, "part");
    QString reason = AccountSets::RunServerTool(
        link, QStringLiteral("pg_dump"),
        {QStringLiteral("--format=custom"), QStringLiteral("--file=") + part, QStringLiteral("--dbname=") + serverDatabase(link)});
    if (reason.isEmpty()) reason = replaceFile(part, target);
    else std::filesystem::remove(fsPath(part));
    return reason;
}

QString restoreServer(DbLink& link, const QString& backupFile) {
    const QString live = serverDatabase(link);
    const QString suffix = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString staged = (live.left(40) + QStringLiteral("_restore_") + suffix);
    const QString old = (live.left(40) + QStringLiteral("_old_") + suffix);
    if (const QString reason = AccountSets::RestoreServerBackup(link, backupFile, staged); !reason.isEmpty())
        return QStringLiteral("备份文件已损坏：") + reason;
    DbLink admin;
    if (!openAdmin(link, admin).IsOpen()) return admin.LastErrorText();
    {
        DbLink probe;
        probe.DbType = DbEngine::PostgreSQL;
        probe.DataSource = link.DataSource;
        probe.UserName = link.UserName;
        probe.Password = link.Password;
        probe.DatabaseName = staged;
        if (!probe.Open() || probe.TableNames().isEmpty()) {
            probe.Close();
            admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + staged + QStringLiteral(" WITH (FORCE)"));
            return QStringLiteral("备份文件中没有数据表");
        }
    }
    link.Close();
    // Other workstations' sessions of the set end, as the set is replaced under them.
    admin.ExecuteSql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname=") +
                     Sql::Text(live) + QStringLiteral(" AND pid<>pg_backend_pid()"));
    if (!admin.ExecuteSql(QStringLiteral("ALTER DATABASE ") + live + QStringLiteral(" RENAME TO ") + old)) {
        const QString reason = admin.LastErrorText();
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + staged + QStringLiteral(" WITH (FORCE)"));
        return reason;
    }
    if (!admin.ExecuteSql(QStringLiteral("ALTER DATABASE ") + staged + QStringLiteral(" RENAME TO ") + live)) {
        const QString reason = admin.LastErrorText();
        admin.ExecuteSql(QStringLiteral("ALTER DATABASE ") + old + QStringLiteral(" RENAME TO ") + live);
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + staged + QStringLiteral(" WITH (FORCE)"));
        return reason;
    }
    admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + old + QStringLiteral(" WITH (FORCE)"));
    return {};
}

}  // namespace

QString BackupFileName(const QString& setName, const QDateTime& at) {
    return setName + at.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".bak");
}

QString SetName(const DbLink& link) {
    return link.DbType == DbEngine::PostgreSQL ? link.DatabaseName : QFileInfo(link.DataSource).fileName();
}

QString Backup(DbLink& link, const QString& target) {
    if (target.isEmpty()) return QStringLiteral("请输入备份文件名！");
    return link.DbType == DbEngine::PostgreSQL ? backupServer(link, target) : backupSqlite(link, target);
}

QString Restore(DbLink& link, const QString& backupFile) {
    if (!QFileInfo(backupFile).isFile()) return QStringLiteral("文件【") + backupFile + QStringLiteral("】不存在，请重新选择！");
    return link.DbType == DbEngine::PostgreSQL ? restoreServer(link, backupFile) : restoreSqlite(link, backupFile);
}

QString Compact(DbLink& link) {
    if (!link.IsOpen() && !link.Open()) return link.LastErrorText();
    const bool done = link.DbType == DbEngine::PostgreSQL ? link.ExecuteSql(QStringLiteral("VACUUM")) : link.CompactDatabase();
    return done ? QString() : link.LastErrorText();
}

}  // namespace AccountBackup
