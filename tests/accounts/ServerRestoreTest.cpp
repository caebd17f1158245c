#include "accounts/ServerRestore.h"
#include "support/TestDb.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

QString pgDump() {
    for (const char* v : {"17", "16", "15", "14", "13"}) {
        const QString p = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_dump").arg(QLatin1String(v));
        if (QFileInfo(p).isExecutable()) return p;
    }
    return QStringLiteral("pg_dump");
}

}  // namespace

TEST(ServerRestore, BackupComesBackAsANewDatabaseAndAFailureLeavesNone) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    TestDb::FreshDb source(DbEngine::PostgreSQL);
    ASSERT_TRUE(source->ExecuteSql("Create Table Goods (ID Counter Primary Key, Name Text(50))"));
    ASSERT_TRUE(source->ExecuteSql("Insert Into Goods (Name) Values ('红楼梦')"));

    QTemporaryDir dir;
    const QString backup = dir.filePath("set.bak");
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGPASSWORD", source->Password);
    dump.setProcessEnvironment(env);
    const QStringList hostPort = source->DataSource.split(':');
    dump.start(pgDump(), {"-Fc", "-h", hostPort.value(0), "-p", hostPort.value(1, "5432"), "-U", source->UserName,
                          "-f", backup, source.Name()});
    ASSERT_TRUE(dump.waitForFinished(60000));
    ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();

    DbLink server;
    TestDb::ApplyServer(server, "master");
    const QString target = source.Name() + "_r";
    EXPECT_EQ(AccountSets::RestoreServerBackup(server, backup, target), QString());
    {
        DbLink restored;
        TestDb::ApplyServer(restored, target);
        ASSERT_TRUE(restored.Open()) << restored.LastErrorText().toStdString();
        EXPECT_EQ(restored.Scalar("Select Name From Goods").toString(), "红楼梦");
    }
    DbLink admin;
    TestDb::ApplyServer(admin, "master");
    ASSERT_TRUE(admin.Open());
    admin.ExecuteSql("DROP DATABASE IF EXISTS " + target + " WITH (FORCE)");

    // A file that is no backup fails and leaves no database behind.
    QFile junk(dir.filePath("junk.bak"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a backup");
    junk.close();
    const QString failed = source.Name() + "_j";
    EXPECT_NE(AccountSets::RestoreServerBackup(server, junk.fileName(), failed), QString());
    EXPECT_FALSE(admin.DatabaseExists(failed));
    // A code that is no plain name never reaches the server.
    EXPECT_NE(AccountSets::RestoreServerBackup(server, backup, "x; drop"), QString());
}
