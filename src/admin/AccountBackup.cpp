#include "admin/AccountBackup.h"

#include "accounts/AccountSets.h"
#include "accounts/ServerRestore.h"
#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"
#include "platform/db/SqliteFile.h"

#include <QFileInfo>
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

// An intact file: it opens and passes SQLite's own check.
QString checkSqliteFile(DbLink& probe) {
    if (!probe.Open()) return probe.LastErrorText();
    const QString check = probe.Scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (check != QLatin1String("ok")) return check.isEmpty() ? probe.LastErrorText() : check;
    return {};
}

QString datedName(const QString& name, const QString& separator) {
    return name + separator + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
}

QString backupSqlite(DbLink& link, const QString& target) {
    if (!link.IsOpen() && !link.Open()) return link.LastErrorText();
    sqlite3* source = SqliteFile::Handle(link);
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
    const auto refuse = [&](const QString& why) {
        std::filesystem::remove(fsPath(staged));
        return why;
    };
    {
        DbLink backup;
        backup.DataSource = backupFile;
        if (!backup.Open()) return backup.LastErrorText();
        sqlite3* source = SqliteFile::Handle(backup);
        const QString reason = source ? copyDatabase(source, staged) : QStringLiteral("无法读取备份文件");
        if (!reason.isEmpty()) return refuse(reason);
    }
    {
        DbLink probe;
        probe.DataSource = staged;
        if (const QString bad = checkSqliteFile(probe); !bad.isEmpty()) return refuse(QStringLiteral("备份文件已损坏：") + bad);
        if (const QString foreign = NotAnAccountSet(probe); !foreign.isEmpty()) return refuse(foreign);
    }
    // The replaced set stays as a dated copy until the restored one has opened.
    link.Close();
    const QString kept = datedName(live, QStringLiteral(".old-"));
    if (const QString reason = replaceFile(live, kept); !reason.isEmpty()) return refuse(reason);
    const auto putBack = [&](const QString& why) {
        link.Close();
        std::filesystem::remove(fsPath(live));
        replaceFile(kept, live);
        return why;
    };
    if (const QString reason = replaceFile(staged, live); !reason.isEmpty()) return putBack(reason);
    if (!link.Open()) return putBack(QStringLiteral("恢复的帐套无法打开：") + link.LastErrorText());
    std::filesystem::remove(fsPath(kept));
    return {};
}

DbLink& openAdmin(const DbLink& link, DbLink& admin) {
    AccountSets::UseServer(admin, link, QStringLiteral("master"));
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
    const QString kept = datedName(live.left(40), QStringLiteral("_old_"));
    if (const QString reason = AccountSets::RestoreServerBackup(link, backupFile, staged); !reason.isEmpty())
        return QStringLiteral("备份文件不能恢复：") + reason;
    DbLink admin;
    if (!openAdmin(link, admin).IsOpen()) return admin.LastErrorText();
    const auto dropStaged = [&](const QString& why) {
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + staged + QStringLiteral(" WITH (FORCE)"));
        return why;
    };
    {
        DbLink probe;
        AccountSets::UseServer(probe, link, staged);
        if (!probe.Open()) return dropStaged(probe.LastErrorText());
        if (const QString foreign = NotAnAccountSet(probe); !foreign.isEmpty()) return dropStaged(foreign);
    }
    link.Close();
    // Other workstations' sessions of the set end, as the set is replaced under them.
    admin.ExecuteSql(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname=") +
                     Sql::Text(live) + QStringLiteral(" AND pid<>pg_backend_pid()"));
    const auto renameDatabase = [&](const QString& from, const QString& to) {
        return admin.ExecuteSql(QStringLiteral("ALTER DATABASE ") + from + QStringLiteral(" RENAME TO ") + to);
    };
    if (!renameDatabase(live, kept)) return dropStaged(admin.LastErrorText());
    // The replaced set stays under its dated name until the restored one has opened.
    if (!renameDatabase(staged, live) || !link.Open()) {
        const QString reason = link.LastErrorText().isEmpty() ? admin.LastErrorText() : link.LastErrorText();
        link.Close();
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + live + QStringLiteral(" WITH (FORCE)"));
        renameDatabase(kept, live);
        return dropStaged(QStringLiteral("恢复的帐套无法打开：") + reason);
    }
    admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + kept + QStringLiteral(" WITH (FORCE)"));
    return {};
}

}  // namespace

QString NotAnAccountSet(DbLink& db) {
    const QString refused = QStringLiteral("备份文件不是帐套的备份：");
    bool ok = false;
    const QVariant version = db.Scalar(QStringLiteral("Select Max(DBVer) From Sys_DBInfo"), {}, &ok);
    if (!ok || version.isNull()) return refused + QStringLiteral("没有帐套的版本标记（Sys_DBInfo）");
    DbLink model;
    model.DataSource = AccountSets::TemplateFilePath();
    if (!model.Open()) return refused + QStringLiteral("无法读取帐套模板 ") + model.DataSource;
    const auto wanted = DbSchema::Tables(model, &ok);
    if (!ok || wanted.isEmpty()) return refused + QStringLiteral("无法读取帐套模板 ") + model.DataSource;
    const auto present = DbSchema::Tables(db, &ok);
    QStringList missing;
    for (auto t = wanted.cbegin(); t != wanted.cend(); ++t)
        if (!present.contains(t.key())) missing << t.value().value(0).Table;
    if (!ok) return refused + db.LastErrorText();
    if (missing.size() > 5) missing = missing.mid(0, 5) << QStringLiteral("等%1个").arg(missing.size());
    if (!missing.isEmpty()) return refused + QStringLiteral("缺少数据表 ") + missing.join(QStringLiteral("、"));
    return {};
}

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
