#include "accounts/ServerRestore.h"

#include "accounts/AccountSets.h"
#include "platform/db/DbLink.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace AccountSets {
namespace {

struct Server {
    QString host = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("5432");
};

Server serverOf(const QString& dataSource) {
    Server s;
    QString text = dataSource.trimmed();
    const int sep = qMax(text.lastIndexOf(u':'), text.lastIndexOf(u','));
    if (sep > 0) {
        s.port = text.mid(sep + 1);
        text = text.left(sep);
    }
    if (!text.isEmpty() && text != QLatin1String(".") && text != QLatin1String("(local)")) s.host = text;
    return s;
}

QString restoreProgram() {
    QString found = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
    if (found.isEmpty()) {
        // Debian keeps the versioned tools outside PATH.
        for (const char* v : {"17", "16", "15", "14", "13"}) {
            const QString p = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_restore").arg(QLatin1String(v));
            if (QFileInfo(p).isExecutable()) return p;
        }
    }
    return found;
}

}  // namespace

QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database) {
    if (!IsValidCode(database)) return InvalidCodeMessage(database);
    if (!QFileInfo(backupFile).isFile()) return QStringLiteral("备份文件不存在：") + backupFile;
    const QString program = restoreProgram();
    if (program.isEmpty()) return QStringLiteral("找不到数据库恢复程序 pg_restore");

    DbLink admin;
    admin.DbType = DbEngine::PostgreSQL;
    admin.DataSource = server.DataSource;
    admin.UserName = server.UserName;
    admin.Password = server.Password;
    admin.DatabaseName = QStringLiteral("master");
    if (!admin.Open()) return admin.LastErrorText();
    const QString name = database.toLower();
    if (!admin.ExecuteSql(QStringLiteral("CREATE DATABASE ") + name)) return admin.LastErrorText();

    const Server s = serverOf(server.DataSource);
    QProcess restore;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), server.Password);  // never on the command line
    restore.setProcessEnvironment(env);
    restore.start(program, {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                            QStringLiteral("--exit-on-error"), QStringLiteral("-h"), s.host, QStringLiteral("-p"), s.port,
                            QStringLiteral("-U"), server.UserName, QStringLiteral("-d"), name, backupFile});
    QString reason;
    if (!restore.waitForStarted(10000)) reason = QStringLiteral("无法启动 pg_restore");
    else if (!restore.waitForFinished(3600 * 1000)) {
        restore.kill();
        reason = QStringLiteral("恢复超时");
    } else if (restore.exitStatus() != QProcess::NormalExit || restore.exitCode() != 0) {
        reason = QString::fromUtf8(restore.readAllStandardError()).trimmed();
        if (reason.isEmpty()) reason = QStringLiteral("pg_restore 失败");
    }
    if (!reason.isEmpty())
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    return reason;
}

}  // namespace AccountSets
