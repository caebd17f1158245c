/*
 * Restores a PostgreSQL backup into a new database and runs the client tools that this needs. The
 * archive's table of contents is read and checked before anything on the server changes. Then a
 * temporary role and an empty database are made, pg_restore fills the database as that role, and
 * ownership passes to the server user. The steps depend on their order: the role can be dropped
 * only once it owns nothing, so the hand-over or the dropping of the database comes first.
 * Failures travel as text, and an empty text means success.
 */
#include "accounts/ServerRestore.h"

#include "accounts/AccountSets.h"
#include "platform/db/DbLink.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

namespace AccountSets {
namespace {

struct Server {
    QString host = QStringLiteral("127.0.0.1");
    QString port = QStringLiteral("5432");
};

// Splits a data source at its last colon or comma, so "db1:5433" and "db1,5433" both give host db1
// and port 5433. Without a separator the port stays 5432. An empty text, "." and "(local)" keep
// the loopback host.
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

// PATH wins; otherwise the version directories are tried from the newest down, and the first
// executable file is taken. The result is empty when the tool is nowhere, which RunServerTool
// reports.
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

// The restored set passes to the server user, so the restoring role can go.
QString handOver(DbLink& admin, const QString& database, const QString& role) {
    // REASSIGN OWNED reaches only the objects of the database it runs in, besides shared ones such
    // as the database itself, so a link to the restored database is needed; admin is connected
    // elsewhere.
    DbLink set;
    UseServer(set, admin, database);
    // The order matters: DROP OWNED removes whatever the role still owns, so run first it would
    // delete the restored tables. After the reassignment it clears only the privileges left to the
    // role, which would otherwise block DROP ROLE.
    if (!set.Open() || !set.ExecuteSql(QStringLiteral("REASSIGN OWNED BY ") + role + QStringLiteral(" TO CURRENT_USER")) ||
        !set.ExecuteSql(QStringLiteral("DROP OWNED BY ") + role))
        return set.LastErrorText();
    return {};
}

}  // namespace

// Fills in the link without opening it; the caller calls Open() afterwards.
void UseServer(DbLink& link, const DbLink& server, const QString& database) {
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = server.DataSource;
    link.UserName = server.UserName;
    link.Password = server.Password;
    link.DatabaseName = database;
}

QString RestoreServerBackup(const DbLink& server, const QString& backupFile, const QString& database) {
    // The name is put unquoted into CREATE DATABASE and DROP DATABASE below, so it has to pass
    // this check before any statement is built.
    if (!IsValidCode(database)) return InvalidCodeMessage(database);
    if (!QFileInfo(backupFile).isFile()) return QStringLiteral("备份文件不存在：") + backupFile;

    QByteArray contents;
    // Listing the archive needs no database and also shows whether pg_restore can read the file at
    // all, so an unreadable backup ends here with nothing to undo.
    if (const QString reason = RunServerTool(server, QStringLiteral("pg_restore"), {QStringLiteral("--list"), backupFile},
                                             &contents);
        !reason.isEmpty())
        return QStringLiteral("备份文件无法读取：") + reason;
    if (const QString entry = ForeignArchiveEntry(contents); !entry.isEmpty())
        return QStringLiteral("备份文件中有帐套以外的内容，不能恢复：") + entry;

    DbLink admin;
    UseServer(admin, server, QStringLiteral("master"));
    if (!admin.Open()) return admin.LastErrorText();
    // PostgreSQL folds unquoted names to lower case, while the name given to pg_restore with -d is
    // taken as it stands. Lowering it once keeps both on the same database: "Set01" becomes set01
    // everywhere.
    const QString name = database.toLower();
    if (admin.DatabaseExists(name)) return QStringLiteral("数据库已存在：") + name;

    // The archive runs as a role that owns the new database and nothing else,
    // so whatever its entries say, they reach no other set.
    const QString suffix = QUuid::createUuid().toString(QUuid::Id128);
    DbLink restorer;
    restorer.DbType = DbEngine::PostgreSQL;
    restorer.DataSource = server.DataSource;
    // Id128 gives 32 hex digits without braces or dashes, so the role name needs no quotes. It has
    // 15 + 12 = 27 characters, well within PostgreSQL's limit of 63.
    restorer.UserName = QStringLiteral("ostrel_restore_") + suffix.left(12);
    restorer.Password = suffix;
    const QString role = restorer.UserName;
    const auto dropRole = [&] { admin.ExecuteSql(QStringLiteral("DROP ROLE IF EXISTS ") + role); };
    if (!admin.ExecuteSql(QStringLiteral("CREATE ROLE ") + role +
                          QStringLiteral(" LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION PASSWORD ") +
                          Sql::Text(restorer.Password)))
        return admin.LastErrorText();
    // A server user without superuser rights may own databases for roles it belongs to only.
    admin.ExecuteSql(QStringLiteral("GRANT ") + role + QStringLiteral(" TO CURRENT_USER"));
    // template0 holds nothing of this server's own, so the archive meets an empty database.
    if (!admin.ExecuteSql(QStringLiteral("CREATE DATABASE ") + name + QStringLiteral(" OWNER ") + role +
                          QStringLiteral(" TEMPLATE template0"))) {
        // The reason is read before dropRole runs another statement on the same link.
        const QString reason = admin.LastErrorText();
        dropRole();
        return reason;
    }
    // With --no-owner every restored object belongs to the connecting role, which is what lets
    // handOver pass them all on by naming that one role.
    QString reason = RunServerTool(restorer, QStringLiteral("pg_restore"),
                                   {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                                    QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"),
                                    QStringLiteral("-d"), name, backupFile});
    if (reason.isEmpty()) reason = handOver(admin, name, role);
    // The database goes before the role, because a role that still owns a database cannot be
    // dropped. FORCE ends sessions still connected to it, which would otherwise make the DROP
    // fail.
    if (!reason.isEmpty())
        admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    dropRole();
    return reason;
}

// Reads the kind and the schema from each entry. "215; 1259 16386 TABLE public users owner" leaves
// "TABLE public users owner", so the kind is TABLE and the schema public. Blank lines and lines
// starting with ";" are skipped; a line of any other shape is returned as foreign.
QString ForeignArchiveEntry(const QByteArray& contents) {
    // The kinds of entry a set's own dump holds, the longer names first.
    static const QStringList kinds{
        QStringLiteral("TABLE DATA"),    QStringLiteral("TABLE"),         QStringLiteral("SEQUENCE OWNED BY"),
        QStringLiteral("SEQUENCE SET"),  QStringLiteral("SEQUENCE"),      QStringLiteral("DEFAULT"),
        QStringLiteral("FK CONSTRAINT"), QStringLiteral("CONSTRAINT"),    QStringLiteral("INDEX"),
        QStringLiteral("VIEW"),          QStringLiteral("EXTENSION"),     QStringLiteral("COMMENT"),
        QStringLiteral("FUNCTION"),      QStringLiteral("OPERATOR"),      QStringLiteral("ACL")};
    static const QRegularExpression entry(QStringLiteral("^\\d+; \\d+ \\d+ (.+)$"));
    for (const QByteArray& raw : contents.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        const QRegularExpressionMatch m = entry.match(line);
        if (!m.hasMatch()) return line;
        const QString rest = m.captured(1);
        // The first match wins, hence the order of the list: were TABLE ahead of TABLE DATA,
        // "TABLE DATA public users" would yield the schema "DATA" and be refused.
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const QString& k) { return rest.startsWith(k + u' '); });
        if (kind == kinds.end()) return line;
        // A set lives in the public schema; entries of no schema show "-".
        const QString schema = rest.mid(kind->size() + 1).section(u' ', 0, 0);
        if (schema != QLatin1String("public") && schema != QLatin1String("-")) return line;
    }
    return {};
}

// Blocks the calling thread until the tool ends, for at most an hour after it has started. The
// output is written only on success, so on failure the caller's array keeps what it held.
QString RunServerTool(const DbLink& server, const QString& tool, const QStringList& args, QByteArray* output) {
    const QString program = toolProgram(tool);
    if (program.isEmpty()) return QStringLiteral("找不到数据库程序 ") + tool;
    const Server s = serverOf(server.DataSource);
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), server.Password);  // never on the command line
    run.setProcessEnvironment(env);
    // The arguments go as a list with no shell between, so a backup path with spaces stays one
    // argument. The connection options come first, then the caller's own.
    run.start(program, QStringList{QStringLiteral("-h"), s.host, QStringLiteral("-p"), s.port, QStringLiteral("-U"),
                                   server.UserName} + args);
    QString reason;
    if (!run.waitForStarted(10000)) reason = QStringLiteral("无法启动 ") + tool;
    else if (!run.waitForFinished(3600 * 1000)) {
        run.kill();
        reason = tool + QStringLiteral(" 超时");
    } else if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        reason = QString::fromUtf8(run.readAllStandardError()).trimmed();
        // A tool that fails without a message must still give a text, since an empty one would
        // count as success.
        if (reason.isEmpty()) reason = tool + QStringLiteral(" 失败");
    } else if (output) {
        *output = run.readAllStandardOutput();
    }
    return reason;
}

}  // namespace AccountSets
