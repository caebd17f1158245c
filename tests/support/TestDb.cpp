/*
 * Builds throwaway databases for tests: the data scripts are loaded once into a template for an
 * engine and folder list, and FreshDb then copies that template. PostgreSQL databases are made and
 * dropped over one kept admin connection, and whether the server can be used is asked once and
 * remembered; SQLite databases are plain files in temporary folders. Whatever goes wrong, a
 * FreshDb ends up holding a DbLink object, open or not, while the failure is recorded with the
 * test.
 */
#include "TestDb.h"
#include "TestSourceDir.h"
#include "platform/db/DbSchema.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QUuid>

namespace TestDb {
namespace {

// Splits OSTREL_PG at spaces, so a value cannot contain one. "Host=db port=5433" gives host → db
// and port → 5433. Only the first "=" of a part separates, a part without a name before it is
// ignored, and a repeated key keeps its last value.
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

// True as soon as the variable is set, whether or not the server answers. Engines therefore still
// lists PostgreSQL for a dead server, and its tests fail instead of silently disappearing.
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
    // The static initialiser connects on the first call only. Later calls repeat that answer even
    // if the server has since come up or gone down.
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

// Rows (2, b) and (1, a) of table T give "T", "1|a" and "2|b" on lines of their own. The sort is
// by text, so "10|x" comes before "2|x"; that is enough for comparing, as the order the engine
// returns rows in no longer matters. A table that cannot be opened replaces the whole result with
// a "no table" text.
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
    // One transaction on SQLite: a commit per statement waits for the disk
    // thousands of times (the test server of PostgreSQL does not wait).
    const bool inOne = link.DbType == DbEngine::SQLite && link.BeginTrans();
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly) || !link.ExecuteScript(QString::fromUtf8(f.readAll()))) {
            ADD_FAILURE() << name.toStdString() << ": " << link.LastErrorText().toStdString();
            // Undoes the files already run as well, since they share the transaction.
            if (inOne) link.RollbackTrans();
            return false;
        }
    }
    if (inOne && !link.CommitTrans()) return false;
    QString error;
    if (!DbSchema::AdvanceCounters(link, &error)) {
        ADD_FAILURE() << database.toStdString() << " counters: " << error.toStdString();
        return false;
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

namespace {

// Sixteen hex digits of a random UUID after the prefix. The lower-case name needs no quoting in
// CREATE DATABASE and stays well below PostgreSQL's limit of 63 bytes.
QString newDatabaseName(const char* prefix) {
    return QString::fromLatin1(prefix) + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// One connection to the server's maintenance database for the whole test
// program: a new login per database made or dropped costs more than the
// statement itself.
DbLink* serverAdmin() {
    static DbLink* admin = nullptr;
    if (!admin) admin = new DbLink;
    // Reopens the link if it was closed or never opened. A failed Open is not reported here:
    // callers see it through IsOpen or the failing statement.
    if (!admin->IsOpen()) {
        ApplyServer(*admin, QStringLiteral("master"));
        admin->Open();
    }
    return admin;
}

// A template per list of data folders and engine: the SQLite file or the
// PostgreSQL database, or why it could not be made.
struct Template {
    // A file path on SQLite, a database name on PostgreSQL. It may be filled in even when the
    // build failed, so problem has to be checked first.
    QString source;
    QString problem;
};

QTemporaryDir& templateFolder() {
    static QTemporaryDir dir;
    return dir;
}

QStringList& serverTemplates() {
    static QStringList names;
    return names;
}

Template buildTemplate(int dbType, const QStringList& folders) {
    Template t;
    DbLink link;
    if (dbType == DbEngine::PostgreSQL) {
        t.source = newDatabaseName("ostrel_tpl_");
        if (!serverAdmin()->ExecuteSql(QStringLiteral("CREATE DATABASE ") + t.source)) {
            t.problem = QStringLiteral("cannot create template database: ") + serverAdmin()->LastErrorText();
            return t;
        }
        // Noted as soon as the database exists, so that Finish also drops a template whose load
        // fails further down.
        serverTemplates() << t.source;
        ApplyServer(link, t.source);
    } else {
        t.source = templateFolder().filePath(newDatabaseName("tpl_") + QStringLiteral(".sys"));
        link.DbType = DbEngine::SQLite;
        link.DataSource = t.source;
        link.CreateIfMissing = true;
    }
    if (!link.Open()) {
        t.problem = QStringLiteral("cannot open template database: ") + link.LastErrorText();
        return t;
    }
    for (const QString& folder : folders)
        if (!LoadData(link, folder)) {
            t.problem = QStringLiteral("data folder %1 does not load (see the first test's failure)").arg(folder);
            return t;
        }
    return t;  // the link closes here: a database in use cannot serve as a template
}

// The key holds engine and folders in order, such as "0:tmpqz,demo", so the same folders in
// another order make another template. A failed build is kept too and not tried again. The
// reference is good only until the next insertion, because QHash may move its values.
const Template& templateOf(int dbType, const QStringList& folders) {
    static QHash<QString, Template> built;
    const QString key = QString::number(dbType) + u':' + folders.join(u',');
    auto it = built.find(key);
    if (it == built.end()) it = built.insert(key, buildTemplate(dbType, folders));
    return *it;
}

}  // namespace

FreshDb::FreshDb(int dbType) : dbType_(dbType) { create({}); }

FreshDb::FreshDb(int dbType, const QStringList& dataFolders) : dbType_(dbType) {
    // Checked before templateOf, which would otherwise try to build a template on a server that
    // does not answer.
    if (dbType == DbEngine::PostgreSQL && !ServerProblem().isEmpty()) {
        create({});  // fails the test with the server's problem
        return;
    }
    const Template& t = templateOf(dbType, dataFolders);
    if (!t.problem.isEmpty()) {
        name_ = newDatabaseName("ostrel_t_");
        // An unopened link, so that Link() and operator-> still have an object to refer to.
        link_ = std::make_unique<DbLink>();
        // GTEST_FAIL returns from the function it stands in with a void expression, which a
        // constructor may not do. Hence the helper, and the explicit return after it.
        failFatally(t.problem);
        return;
    }
    create(t.source);
}

void FreshDb::create(const QString& fromTemplate) {
    name_ = newDatabaseName("ostrel_t_");
    if (dbType_ == DbEngine::PostgreSQL) {
        if (const QString problem = ServerProblem(); !problem.isEmpty()) {
            link_ = std::make_unique<DbLink>();
            ApplyServer(*link_, name_);
            failFatally(problem);
            return;
        }
        DbLink* admin = serverAdmin();
        QString sql = QStringLiteral("CREATE DATABASE ") + name_;
        // PostgreSQL refuses to copy a template that other sessions are connected to, so nothing
        // may keep a link to it open.
        if (!fromTemplate.isEmpty()) sql += QStringLiteral(" TEMPLATE ") + fromTemplate;
        if (!admin->IsOpen()) {
            ADD_FAILURE() << "PostgreSQL server " << admin->DataSource.toStdString()
                          << " named by OSTREL_PG is unreachable: " << admin->LastErrorText().toStdString();
        } else if (!admin->ExecuteSql(sql)) {
            ADD_FAILURE() << "cannot create test database: " << admin->LastErrorText().toStdString();
        }
    } else if (!fromTemplate.isEmpty() && !QFile::copy(fromTemplate, dir_.filePath(name_ + QStringLiteral(".sys")))) {
        ADD_FAILURE() << "cannot copy template database " << fromTemplate.toStdString();
    }
    // Reached after a failed create or copy too, so link_ is set in any case. For an empty SQLite
    // database this is the step that makes the file.
    link_ = Connect();
    if (!link_->IsOpen()) ADD_FAILURE() << "cannot open fresh database: " << link_->LastErrorText().toStdString();
}

// Hands back the link even when Open fails; the caller has to look at IsOpen. The database is
// found by name_, which must be set before.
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
    // Closes the test's own connection before the drop, and on SQLite before dir_ removes the file
    // with its folder. FORCE ends sessions still open from Connect, which would otherwise block
    // the drop.
    link_.reset();
    if (dbType_ == DbEngine::PostgreSQL && ServerProblem().isEmpty()) {
        DbLink* admin = serverAdmin();
        if (admin->IsOpen()) admin->ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name_ + QStringLiteral(" WITH (FORCE)"));
    }
}

// No FreshDb with data folders may be made on PostgreSQL after this: templateOf still remembers
// the names of the dropped templates.
void Finish() {
    if (!HavePostgres() || !ServerProblem().isEmpty()) return;
    DbLink* admin = serverAdmin();
    for (const QString& name : serverTemplates())
        admin->ExecuteSql(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    serverTemplates().clear();
    admin->Close();
}

}  // namespace TestDb
