#pragma once
// Fresh databases for tests: a new SQLite file in a temporary folder, and,
// when OSTREL_PG names a server ("host=… port=… user=… password=…"), a new
// PostgreSQL database that is dropped again at the end. Suites that must run
// on both engines are parameterised over TestDb::Engines().
#include "platform/db/DbLink.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace TestDb {

// 0 (SQLite) always, 1 (PostgreSQL) when OSTREL_PG is set.
std::vector<int> Engines();
bool HavePostgres();
QString EngineName(int dbType);

// The server settings from OSTREL_PG, applied to a DbLink (DbType 1).
void ApplyServer(DbLink& link, const QString& database);

// Why the server named by OSTREL_PG cannot be used, naming it; empty when it
// answers. Asked once per test program.
QString ServerProblem();

// An open connection to a new empty database on the engine. When a named
// PostgreSQL server does not answer, the current test fails at once with
// ServerProblem (a fatal failure: a test being set up does not run); it is
// never skipped.
class FreshDb {
public:
    explicit FreshDb(int dbType);
    // A new database holding the data folders, loaded in order as LoadData
    // loads them: a copy of a template built on the first call per test
    // program (a file copy on SQLite, CREATE DATABASE … TEMPLATE on
    // PostgreSQL), so that each test pays for a copy, not for the load.
    FreshDb(int dbType, const QStringList& dataFolders);
    ~FreshDb();
    DbLink& Link() { return *link_; }
    DbLink* operator->() { return link_.get(); }
    int DbType() const { return dbType_; }
    // A second connection to the same database.
    std::unique_ptr<DbLink> Connect() const;
    QString Name() const { return name_; }
    QString Folder() const { return dir_.path(); }
private:
    void create(const QString& fromTemplate);
    int dbType_;
    QString name_;
    QTemporaryDir dir_;
    std::unique_ptr<DbLink> link_;
};

// The data folders of the shipped system database, of a blank account set
// and of the demo shop's account set, for FreshDb.
inline const QStringList& SystemData() {
    static const QStringList folders{QStringLiteral("qzcfg")};
    return folders;
}
inline const QStringList& BlankSetData() {
    static const QStringList folders{QStringLiteral("tmpqz")};
    return folders;
}
inline const QStringList& DemoShopData() {
    static const QStringList folders{QStringLiteral("tmpqz"), QStringLiteral("demo")};
    return folders;
}

// Runs the SQL text of data/<database>/*.sql, in file-name order, on the
// connection, as the build does for the shipped files. False (with the
// failing file in the test's output) when a statement fails.
bool LoadData(DbLink& link, const QString& database);
// Drops the PostgreSQL templates of FreshDb and closes the server link the
// test program kept; called once, after the last test.
void Finish();
// The system database's window-placement table RegPostion, empty; false
// (with the reason in the test's output) when it cannot be made.
bool CreatePlacementTable(DbLink& link);
// The folder of the sources (for data/ and fixtures).
QString SourceDir();
// Every row of the tables as text, each table's rows sorted: equal texts
// mean the tables hold the same rows.
QString Snapshot(DbLink& link, const QStringList& tables);

// Parameter name printer for INSTANTIATE_TEST_SUITE_P.
struct EngineNamePrinter {
    std::string operator()(const testing::TestParamInfo<int>& info) const {
        return EngineName(info.param).toStdString();
    }
};

}  // namespace TestDb

// Instantiates a suite parameterised on int (the DbType) for every engine.
#define OSTREL_ON_EVERY_ENGINE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, testing::ValuesIn(TestDb::Engines()), TestDb::EngineNamePrinter())
