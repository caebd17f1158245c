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
        // The set and its tables pass to the server user; the restoring role is gone.
        EXPECT_EQ(restored.Scalar("Select tableowner From pg_tables Where tablename='goods'").toString(), server.UserName);
        EXPECT_EQ(restored.Scalar("Select pg_get_userbyid(datdba) From pg_database Where datname=current_database()").toString(),
                  server.UserName);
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

// The table of contents of an archive names the kinds of its entries; only
// those a set's own dump holds pass, and only in the public schema.
TEST(ServerRestore, OnlyTheEntriesOfASetsDumpPass) {
    const struct {
        const char* line;
        bool passes;
    } cases[] = {
        {"215; 1259 16386 TABLE public goods ostrel", true},
        {"3356; 0 16386 TABLE DATA public goods ostrel", true},
        {"3364; 0 0 SEQUENCE OWNED BY public g_id_seq ostrel", true},
        {"3211; 2606 16398 FK CONSTRAINT public h h_id_fkey ostrel", true},
        {"2; 3079 16385 EXTENSION - citext", true},
        {"216; 1255 16419 FUNCTION public ost_text_plus(text, text) ostrel", true},
        {"3203; 2620 16423 TRIGGER public t2 tr ostrel", false},
        {"3; 2615 2200 SCHEMA - other ostrel", false},
        {"215; 1259 16386 TABLE other goods ostrel", false},
        {"4; 3466 16500 EVENT TRIGGER - catch ostrel", false},
        {"5; 2613 16501 BLOB - 16501 ostrel", false},
        {"DROP DATABASE victim_set;", false},
    };
    for (const auto& c : cases) {
        const QByteArray listing = QByteArray(";\n; Archive created\n;\n") + c.line + '\n';
        EXPECT_EQ(AccountSets::ForeignArchiveEntry(listing).isEmpty(), c.passes) << c.line;
    }
}

// Crafted archives: an entry whose text drops another set, one that makes
// a superuser, one with a trigger. Each is refused with the reason; the
// other set keeps its rows, no role is made and no database stays behind.
TEST(ServerRestore, ACraftedArchiveChangesNothingButTheSetItWouldMake) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    DbLink admin;
    TestDb::ApplyServer(admin, "master");
    ASSERT_TRUE(admin.Open()) << admin.LastErrorText().toStdString();
    admin.ExecuteSql("DROP DATABASE IF EXISTS victim_set WITH (FORCE)");
    ASSERT_TRUE(admin.ExecuteSql("CREATE DATABASE victim_set"));
    {
        DbLink victim;
        TestDb::ApplyServer(victim, "victim_set");
        ASSERT_TRUE(victim.Open());
        ASSERT_TRUE(victim.ExecuteSql("Create Table Goods (ID Long Primary Key, Name Text(50))"));
        ASSERT_TRUE(victim.ExecuteSql("Insert Into Goods (ID, Name) Values (1, '红楼梦')"));
    }
    // Other tests make databases on the same server meanwhile: what is
    // looked at is what the archives could have touched.
    const auto exists = [&](const char* sql) { return admin.Scalar(QString::fromUtf8(sql)).toInt() > 0; };

    const QString fixtures = TestDb::SourceDir() + "/tests/accounts/fixtures/";
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"drop_other_set.bak", "DROP DATABASE"},
                 {"make_superuser.bak", "must be superuser"},
                 {"with_trigger.bak", "备份文件中有帐套以外的内容，不能恢复：3203; 2620 16423 TRIGGER public t2 tr"}};
    DbLink server;
    TestDb::ApplyServer(server, "master");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString reason = AccountSets::RestoreServerBackup(server, fixtures + c.file, "crafted_restore");
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << reason.toStdString();
        EXPECT_FALSE(exists("Select Count(*) From pg_database Where datname='crafted_restore'"));
        EXPECT_FALSE(exists("Select Count(*) From pg_roles Where rolname='ostrel_intruder'"));
    }
    DbLink victim;
    TestDb::ApplyServer(victim, "victim_set");
    ASSERT_TRUE(victim.Open());
    EXPECT_EQ(victim.Scalar("Select Name From Goods Where ID=1").toString(), "红楼梦");
    victim.Close();
    admin.ExecuteSql("DROP DATABASE IF EXISTS victim_set WITH (FORCE)");
}
