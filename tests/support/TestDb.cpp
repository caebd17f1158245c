#include "TestDb.h"
#include "TestSourceDir.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QUuid>

namespace TestDb {
namespace {

QHash<QString, QString> serverSettings() {
    QHash<QString, QString> out;
    const QString spec = qEnvironmentVariable("OSTREL_PG");
    for (const QString& part : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq > 0) out.insert(part.left(eq).toLower(), part.mid(eq + 1));
    }
    return out;
}

// A fatal failure stops the test that is being set up from running at all.
void failFatally(const QString& why) { GTEST_FAIL() << why.toStdString(); }

}  // namespace

bool HavePostgres() { return !qEnvironmentVariable("OSTREL_PG").isEmpty(); }

std::vector<int> Engines() {
    std::vector<int> e{DbEngine::SQLite};
    if (HavePostgres()) e.push_back(DbEngine::PostgreSQL);
    return e;
}

QString EngineName(int dbType) {
    return dbType == DbEngine::PostgreSQL ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite");
}

void ApplyServer(DbLink& link, const QString& database) {
    const auto s = serverSettings();
    link.DbType = DbEngine::PostgreSQL;
    QString host = s.value(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
    if (s.contains(QStringLiteral("port"))) host += QLatin1Char(':') + s.value(QStringLiteral("port"));
    link.DataSource = host;
    link.UserName = s.value(QStringLiteral("user"), QStringLiteral("postgres"));
    link.Password = s.value(QStringLiteral("password"));
    link.DatabaseName = database;
}

QString ServerProblem() {
    static const QString problem = [] {
        DbLink admin;
        ApplyServer(admin, QStringLiteral("master"));
        if (admin.Open()) return QString();
        return QStringLiteral("PostgreSQL server %1 named by OSTREL_PG does not answer: %2")
            .arg(admin.DataSource, admin.LastErrorText());
    }();
    return problem;
}

QString SourceDir() {
    const QString dir = qEnvironmentVariable("OSTREL_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(OSTREL_SOURCE_DIR_DEFAULT) : dir;
}

QString Snapshot(DbLink& link, const QStringList& tables) {
    QString text;
    for (const QString& t : tables) {
        const RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + t);
        if (!rs) return QStringLiteral("no table ") + t;
        QStringList rows;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Value(i).toString();
            rows << cells.join(u'|');
        }
        rows.sort();
        text += t + u'\n' + rows.join(u'\n') + u'\n';
    }
    return text;
}

bool LoadData(DbLink& link, const QString& database) {
    QDir dir(SourceDir() + QStringLiteral("/data/") + database);
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        ADD_FAILURE() << "no SQL files in " << dir.path().toStdString();
        return false;
    }
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly) || !link.ExecuteScript(QString::fromUtf8(f.readAll()))) {
            ADD_FAILURE() << name.toStdString() << ": " << link.LastErrorText().toStdString();
            return false;
        }
    }
    return true;
}

bool CreatePlacementTable(DbLink& link) {
    const bool ok = link.ExecuteSql(QStringLiteral(
        "Create Table RegPostion (ID Counter, Name Text(250), State Long, [Left] Long, [Top] Long, "
        "Width Long, Height Long)"));
    if (!ok) ADD_FAILURE() << link.LastErrorText().toStdString();
    return ok;
}

FreshDb::FreshDb(int dbType) : dbType_(dbType) {
    name_ = QStringLiteral("ostrel_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
    if (dbType == DbEngine::PostgreSQL) {
        if (const QString problem = ServerProblem(); !problem.isEmpty()) {
            link_ = std::make_unique<DbLink>();
            ApplyServer(*link_, name_);
            failFatally(problem);
            return;
        }
        DbLink admin;
        ApplyServer(admin, QStringLiteral("master"));
        if (!admin.Open()) {
            ADD_FAILURE() << "PostgreSQL server " << admin.DataSource.toStdString()
                          << " named by OSTREL_PG is unreachable: " << admin.LastErrorText().toStdString();
        } else if (!admin.ExecuteSql(QStringLiteral("CREATE DATABASE ") + name_)) {
            ADD_FAILURE() << "cannot create test database: " << admin.LastErrorText().toStdString();
        }
    }
    link_ = Connect();
    if (!link_->IsOpen()) ADD_FAILURE() << "cannot open fresh database: " << link_->LastErrorText().toStdString();
}

std::unique_ptr<DbLink> FreshDb::Connect() const {
    auto link = std::make_unique<DbLink>();
    if (dbType_ == DbEngine::PostgreSQL) {
        ApplyServer(*link, name_);
    } else {
        link->DbType = DbEngine::SQLite;
        link->DataSource = dir_.filePath(name_ + QStringLiteral(".sys"));
        link->CreateIfMissing = true;
    }
    link->Open();
    return link;
}

FreshDb::~FreshDb() {
    link_.reset();
    if (dbType_ == DbEngine::PostgreSQL && ServerProblem().isEmpty()) {
        DbLink admin;
        ApplyServer(admin, QStringLiteral("master"));
        if (admin.Open()) admin.ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name_ + QStringLiteral(" WITH (FORCE)"));
    }
}

}  // namespace TestDb
