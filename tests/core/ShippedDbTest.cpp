// The shipped databases: every data folder builds on both engines, their
// contents are what start-up and the account sets rely on, and the server
// gets its template and manager databases from the same text.
#include "SysDbFixture.h"

using namespace SysDbTest;

namespace {

// Turns the shipped data folders into databases in two ways. ShippedText loads them directly into
// a fresh database on each engine and checks the contents. ServerDatabases writes a folder's text
// to a script file and has CreateServerDatabase build a named database from it through an admin
// connection, which needs a PostgreSQL server.
class ShippedText : public testing::TestWithParam<int> {};

TEST_P(ShippedText, EveryDataFolderBuilds) {
    for (const char* folder : {"qzcfg", "dftcfg59", "qzLan", "tmpqz", "dbmng", "demo"}) {
        // Adds the folder name to a failure message, which otherwise would not tell which round of
        // the loop failed.
        SCOPED_TRACE(folder);
        // Each folder gets its own database, so tables of the same name cannot clash.
        TestDb::FreshDb db(GetParam());
        ASSERT_TRUE(LoadFolder(db.Link(), folder));
    }
}

TEST_P(ShippedText, TheTemplateAndTheDemoAreAccountSetsOfTheCurrentStructure) {
    TestDb::FreshDb demo(GetParam());
    ASSERT_TRUE(LoadFolder(demo.Link(), "demo"));
    EXPECT_GE(demo->Scalar("Select Max(DBVer) From Sys_DBInfo").toInt(), 15);
    EXPECT_EQ(demo->Scalar("Select Cont From Sys_Info Where Code='CorpName'").toString(), "晨光书店");
    for (const char* code : {"NeedAudit", "MoneyLen", "AmountLen", "ZDDays", "UsePermGroup", "FileSaveToDB", "SysLock"})
        EXPECT_EQ(demo->Scalar(QStringLiteral("Select Count(*) From Pub_ParmSet Where ParentID>=0 And Code='%1'").arg(code)).toInt(), 1)
            << code;
    // As many rows as distinct codes means that no code occurs twice, the rows under a negative
    // ParentID included.
    EXPECT_EQ(demo->Scalar("Select Count(*) From Pub_ParmSet").toInt(),
              demo->Scalar("Select Count(*) From (Select Distinct Code From Pub_ParmSet) As c").toInt());
    TestDb::FreshDb manager(GetParam());
    ASSERT_TRUE(LoadFolder(manager.Link(), "dbmng"));
    EXPECT_EQ(manager->Scalar("Select DBName From DBList Where IsDft=1").toString(), "demo");
}

OSTREL_ON_EVERY_ENGINE(ShippedText);

class ServerDatabases : public testing::Test {
protected:
    void SetUp() override {
        // Skipping ends SetUp here, but TearDown still runs, which is why it asks whether admin is
        // open.
        if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG names no server";
        TestDb::ApplyServer(admin, "master");
        ASSERT_TRUE(admin.Open()) << admin.LastErrorText().toStdString();
        // The clock's last eight digits keep runs apart: 1700000012345 gives ostrel_t_srv12345.
        // Only plain characters are used, since the name goes into DROP DATABASE unquoted.
        name = "ostrel_t_srv" + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000000);
    }
    void TearDown() override {
        // FORCE ends connections that are still open, which would otherwise block the drop; IF
        // EXISTS covers tests that leave no database.
        if (admin.IsOpen()) admin.ExecuteSql("DROP DATABASE IF EXISTS " + name + " WITH (FORCE)");
    }
    // The extra text follows the shipped text. The file is closed when the function returns, so
    // its content is on disk before the caller uses the path.
    QString Script(const QString& folder, const QString& extra = {}) {
        const QString path = dir.filePath(folder + ".sql");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((DataScript(folder) + extra).toUtf8());
        return path;
    }
    DbLink admin;
    QString name;
    QTemporaryDir dir;
};

TEST_F(ServerDatabases, TemplateAndManagerAreMadeFromTheShippedText) {
    QString error;
    ASSERT_TRUE(mdlSystem::CreateServerDatabase(admin, name, Script("tmpqz"), &error)) << error.toStdString();
    DbLink made;
    TestDb::ApplyServer(made, name);
    ASSERT_TRUE(made.Open());
    EXPECT_EQ(made.Scalar("Select Max(DBVer) From Sys_DBInfo").toInt(), 15);
    EXPECT_GT(made.Scalar("Select Count(*) From Pub_ParmSet").toInt(), 40);
    made.Close();
    // A second time is refused and leaves the database as it is.
    EXPECT_FALSE(mdlSystem::CreateServerDatabase(admin, name, Script("dbmng"), &error));
    EXPECT_TRUE(admin.DatabaseExists(name));

    const QString manager = name + "_mgr";
    ASSERT_TRUE(mdlSystem::CreateServerDatabase(admin, manager, Script("dbmng"), &error)) << error.toStdString();
    EXPECT_TRUE(admin.DatabaseExists(manager));
    // TearDown drops only the database called name, so this second one is removed here.
    admin.ExecuteSql("DROP DATABASE IF EXISTS " + manager + " WITH (FORCE)");
}

TEST_F(ServerDatabases, AFailingScriptLeavesNoDatabaseAndBadNamesAreRefused) {
    QString error;
    // The bad statement comes after all the shipped text, so the failure strikes when the database
    // is already filled, and it still has to disappear.
    EXPECT_FALSE(mdlSystem::CreateServerDatabase(admin, name, Script("dbmng", "Insert Into NoTable Values (1)"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(admin.DatabaseExists(name));
    EXPECT_FALSE(mdlSystem::CreateServerDatabase(admin, "x; DROP DATABASE postgres", Script("dbmng"), &error));
    EXPECT_FALSE(mdlSystem::CreateServerDatabase(admin, name, dir.filePath("missing.sql"), &error));
    EXPECT_FALSE(admin.DatabaseExists(name));
}

}  // namespace
