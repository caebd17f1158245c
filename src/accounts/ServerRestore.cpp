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

QString toolProgram(const QString& tool) {
    QString found = QStandardPaths::findExecutable(tool);
    if (found.isEmpty()) {
        // Debian keeps the versioned tools outside PATH.
        for (const char* v : {"17", "16", "15", "14", "13"}) {
            const QString p = QStringLiteral("/usr/lib/postgresql/%1/bin/%2").arg(QLatin1String(v), tool);
            if (QFileInfo(p).isExecutable()) return p;
        }
    }
    return found;
}

}  // namespace

QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database) {
    if (!IsValidCode(database)) return InvalidCodeMessage(database);
    if (!QFileInfo(backupFile).isFile()) return QStringLiteral("备份文件不存在：") + backupFile;

    DbLink admin;
    admin.DbType = DbEngine::PostgreSQL;
    admin.DataSource = server.DataSource;
    admin.UserName = server.UserName;
    admin.Password = server.Password;
    admin.DatabaseName = QStringLiteral("master");
    if (!admin.Open()) return admin.LastErrorText();
    const QString name = database.toLower();
    if (!admin.ExecuteSql(QStringLiteral("CREATE DATABASE ") + name)) return admin.LastErrorText();

    const QString reason = RunServerTool(server, QStringLiteral("pg_restore"),
                                         {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                          QStringLiteral("--exit-on-error"), QStringLiteral("-d"), name, backupFile});
    if (!reason.isEmpty())
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    return reason;
}

QString RunServerTool(const DbLink& server, const QString& tool, const QStringList& args) {
    const QString program = toolProgram(tool);
    if (program.isEmpty()) return QStringLiteral("找不到数据库程序 ") + tool;
    const Server s = serverOf(server.DataSource);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), server.Password);  // never on the command line
    run.setProcessEnvironment(env);
    run.start(program, QStringList{QStringLiteral("-h"), s.host, QStringLiteral("-p"), s.port, QStringLiteral("-U"),
                                   server.UserName} + args);
    QString reason;
    if (!run.waitForStarted(10000)) reason = QStringLiteral("无法启动 ") + tool;
    else if (!run.waitForFinished(3600 * 1000)) {
        run.kill();
        reason = tool + QStringLiteral(" 超时");
    } else if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        reason = QString::fromUtf8(run.readAllStandardError()).trimmed();
        if (reason.isEmpty()) reason = tool + QStringLiteral(" 失败");
    }
    return reason;
}

}  // namespace AccountSets
