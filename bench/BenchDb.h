#pragma once
// The SQLite file of a benchmark's tables, opened on a link of its own.
#include "platform/db/DbLink.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

inline void OpenBenchFile(DbLink& link, const QString& path, bool create = false) {
    link.DataSource = path;
    link.CreateIfMissing = create;
    link.Open();
}

// The server settings of OSTREL_PG ("host=… port=… user=… password=…").
inline void ApplyBenchServer(DbLink& link, const QString& database) {
    QHash<QString, QString> s;
    for (const QString& part : qEnvironmentVariable("OSTREL_PG").split(u' ', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(u'=');
        if (eq > 0) s.insert(part.left(eq), part.mid(eq + 1));
    }
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = s.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")) +
                      (s.contains(QStringLiteral("port")) ? u':' + s.value(QStringLiteral("port")) : QString());
    link.UserName = s.value(QStringLiteral("user"), QStringLiteral("postgres"));
    link.Password = s.value(QStringLiteral("password"));
    link.DatabaseName = database;
}

// A new empty database of that name on the server of OSTREL_PG, opened on link.
inline bool CreateBenchServerDb(DbLink& link, const QString& database) {
    DbLink admin;
    ApplyBenchServer(admin, QStringLiteral("master"));
    if (!admin.Open()) return false;
    admin.ExecuteSql(QStringLiteral("Drop Database If Exists ") + database);
    if (!admin.ExecuteSql(QStringLiteral("Create Database ") + database)) return false;
    ApplyBenchServer(link, database);
    return link.Open();
}

// A benchmark's own database on either engine: a file in a temporary
// folder, or a new database of the given name on the server of OSTREL_PG.
// Owner keeps it open (and makes its tables); Connect opens another link.
class BenchDatabase {
public:
    BenchDatabase(int engine, const QString& serverName) : engine_(engine) {
        if (engine_ == DbEngine::SQLite) OpenBenchFile(owner_, dir_.filePath(QStringLiteral("bench.sys")), true);
        else CreateBenchServerDb(owner_, serverName);
    }
    DbLink& Owner() { return owner_; }
    void Connect(DbLink& link) const {
        if (engine_ == DbEngine::SQLite) {
            OpenBenchFile(link, owner_.DataSource);
        } else {
            ApplyBenchServer(link, owner_.DatabaseName);
            link.Open();
        }
    }

private:
    QTemporaryDir dir_;
    int engine_;
    DbLink owner_;
};

// Runs a benchmark on SQLite and, when OSTREL_PG names a server, on
// PostgreSQL, the engine as its argument.
inline void BenchEngines(benchmark::internal::Benchmark* b) {
    b->Arg(DbEngine::SQLite);
    if (!qEnvironmentVariableIsEmpty("OSTREL_PG")) b->Arg(DbEngine::PostgreSQL);
}

// The fixtures of a benchmark program, one per engine, made on first use;
// cleared before the application goes, with the driver's connections.
template <class Fixture>
std::map<int, std::unique_ptr<Fixture>>& BenchFixtures() {
    static std::map<int, std::unique_ptr<Fixture>> made;
    return made;
}
template <class Fixture>
Fixture& BenchFixture(int engine) {
    auto& f = BenchFixtures<Fixture>()[engine];
    if (!f) f = std::make_unique<Fixture>(engine);
    return *f;
}

// The same file on the bare Qt driver, opened once under the connection name.
inline QSqlDatabase OpenBareFile(const QString& connection, const QString& path) {
    if (!QSqlDatabase::contains(connection)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.open();
    }
    return QSqlDatabase::database(connection);
}

// A bare Qt driver connection to the database of the server of OSTREL_PG.
inline QSqlDatabase OpenBareServer(const QString& connection, const QString& database) {
    if (!QSqlDatabase::contains(connection)) {
        DbLink settings;
        ApplyBenchServer(settings, database);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        const int colon = settings.DataSource.indexOf(u':');
        db.setHostName(colon < 0 ? settings.DataSource : settings.DataSource.left(colon));
        if (colon >= 0) db.setPort(settings.DataSource.mid(colon + 1).toInt());
        db.setUserName(settings.UserName);
        db.setPassword(settings.Password);
        db.setDatabaseName(database);
        db.open();
    }
    return QSqlDatabase::database(connection);
}

// The SQL text of a data folder's files in name order, joined as the build joins them.
inline QString DataFolderScript(const QString& folder) {
    QDir dir(folder);
    QString text;
    for (const QString& f : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(f));
        if (file.open(QIODevice::ReadOnly)) text += QString::fromUtf8(file.readAll()) + QStringLiteral("\n;\n");
    }
    return text;
}

// A new benchmark file holding the script, written in one transaction.
inline void CreateBenchScript(DbLink& link, const QString& path, const QString& script) {
    OpenBenchFile(link, path, true);
    link.BeginTrans();
    link.ExecuteScript(script);
    link.CommitTrans();
}

// A new benchmark file holding one of the program's data folders, written in one transaction.
inline void CreateBenchData(DbLink& link, const QString& path, const QString& dataFolder) {
    CreateBenchScript(link, path, DataFolderScript(dataFolder));
}

// A new benchmark file holding a script file of the build (a data folder as
// it ships it), written in one transaction.
inline void CreateBenchDataFromFile(DbLink& link, const QString& path, const QString& scriptFile) {
    QFile script(scriptFile);
    script.open(QIODevice::ReadOnly);
    CreateBenchScript(link, path, QString::fromUtf8(script.readAll()));
}

// The i-th of `keys` keys spread evenly over 0 .. total - 1: the stride,
// prime to any count of keys not divisible by it, visits every key once
// before any repeats, in an order the table's pages do not follow.
inline int SpreadKey(int i, int keys, int total) { return int(qint64(i) * 7919 % keys) * (total / keys); }
