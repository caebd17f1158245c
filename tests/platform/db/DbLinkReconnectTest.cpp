// A server connection that drops (a restart, a network fault, a session the
// server ended) and statements that outlast their time limit.
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kLostInTrans = "与服务器的连接已断开，本次保存已全部撤销，请再保存一次";

// A loopback port no one listens on now.
int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    close(fd);
    return bound ? ntohs(address.sin_port) : 0;
}

// A save of several statements, undone when one fails.
bool Save(DbLink& link, const QString& code) {
    if (!link.BeginTrans()) return false;
    const bool done = link.ExecuteSql("Delete From bills") &&
                      link.ExecuteSql("Insert Into bills (code) Values (" + Sql::Text(code) + ")");
    if (!done) {
        const QString why = link.LastErrorText();
        link.RollbackTrans();
        EXPECT_FALSE(why.isEmpty());
        return false;
    }
    return link.CommitTrans();
}

class DbLinkDropped : public testing::Test {
protected:
    void SetUp() override {
        if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
        db.emplace(DbEngine::PostgreSQL);
        ASSERT_TRUE(link().ExecuteSql("Create Table bills (code varchar(20))")) << link().LastErrorText().toStdString();
        other = db->Connect();
    }
    DbLink& link() { return db->Link(); }
    QString Pid() { return link().Scalar("SELECT pg_backend_pid()").toString(); }
    // The server ends the session, as a restart ends every session.
    void Drop() {
        ASSERT_TRUE(other->Scalar("SELECT pg_terminate_backend(" + Pid() + ", 5000)").toBool())
            << other->LastErrorText().toStdString();
    }
    int Rows() { return other->Scalar("Select Count(*) From bills").toInt(); }

    std::optional<TestDb::FreshDb> db;
    std::unique_ptr<DbLink> other;
};

TEST_F(DbLinkDropped, TheNextStatementRunsOnANewConnection) {
    const QString before = Pid();
    Drop();
    EXPECT_TRUE(link().ExecuteSql("Insert Into bills (code) Values ('A')")) << link().LastErrorText().toStdString();
    EXPECT_NE(Pid(), before);
    Drop();
    const RecordsetPtr rs = link().OpenRecordset("Select * From bills");
    ASSERT_TRUE(rs) << link().LastErrorText().toStdString();
    EXPECT_EQ(rs->RecordCount(), 1);
    Drop();
    EXPECT_TRUE(Save(link(), "B")) << link().LastErrorText().toStdString();
    EXPECT_EQ(Rows(), 1);
}

// The connection made again waits behind the gate (the login's window with
// its 取消): a cancelled wait fails the save with a message and leaves the
// connection to be made again at the next one.
TEST_F(DbLinkDropped, AReconnectWaitsBehindTheGateAndMayBeCancelled) {
    int asked = 0;
    bool cancel = true;
    const DbLink::ServerGate before = DbLink::SetReconnectGate(
        [&](const QString& where, const DbLink::LoginAttempt& attempt, QString* reason) {
            ++asked;
            EXPECT_FALSE(where.isEmpty());
            if (cancel) {
                *reason = "无法连接服务器 " + where + ": 连接已取消";
                return false;
            }
            *reason = attempt();
            return reason->isEmpty();
        });
    Drop();
    EXPECT_FALSE(Save(link(), "A"));
    EXPECT_EQ(link().LastErrorText(), "与服务器的连接已断开，重新连接已取消，请稍后再试");
    EXPECT_EQ(asked, 1);
    cancel = false;
    EXPECT_TRUE(Save(link(), "B")) << link().LastErrorText().toStdString();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Rows(), 1);
    DbLink::SetReconnectGate(before);
}

// A server that refuses the connection made again: the message is ours, the
// driver's words go to the log.
TEST_F(DbLinkDropped, AFailedReconnectSaysSoInChinese) {
    DbLink admin;
    TestDb::ApplyServer(admin, "master");
    ASSERT_TRUE(admin.Open()) << admin.LastErrorText().toStdString();
    ASSERT_TRUE(admin.ExecuteSql("ALTER DATABASE " + db->Name() + " ALLOW_CONNECTIONS 0"))
        << admin.LastErrorText().toStdString();
    Drop();
    EXPECT_FALSE(link().OpenRecordset("Select * From bills"));
    EXPECT_EQ(link().LastErrorText(), "与服务器的连接已断开，请稍后再试");
    EXPECT_FALSE(Save(link(), "A"));
    EXPECT_EQ(link().LastErrorText(), "与服务器的连接已断开，请稍后再试");
    ASSERT_TRUE(admin.ExecuteSql("ALTER DATABASE " + db->Name() + " ALLOW_CONNECTIONS 1"))
        << admin.LastErrorText().toStdString();
    EXPECT_TRUE(Save(link(), "B")) << link().LastErrorText().toStdString();
}

// The session ends while the read runs: the read runs once more, on a new
// connection, and its caller sees only the rows.
TEST_F(DbLinkDropped, AReadTheDropInterruptedRunsOnceMore) {
    const QString pid = Pid();
    const QString database = db->Name();
    std::thread ender([pid, database] {
        DbLink watcher;
        TestDb::ApplyServer(watcher, database);
        if (!watcher.Open()) return;
        const QString running = "Select Count(*) From pg_stat_activity Where state = 'active' And pid = " + pid;
        for (int i = 0; i < 500 && watcher.Scalar(running).toInt() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        watcher.Scalar("SELECT pg_terminate_backend(" + pid + ", 5000)");
    });
    const RecordsetPtr rs = link().OpenRecordset("SELECT 7 AS seven FROM pg_sleep(1)");
    ender.join();
    ASSERT_TRUE(rs) << link().LastErrorText().toStdString();
    EXPECT_EQ(rs->Value(0).toInt(), 7);
    EXPECT_NE(Pid(), pid);
}

// A save the drop cut short fails with one message at each later step and
// at its end (nothing of it runs outside a transaction, nothing of it stays),
// however the caller ends it; the save after it succeeds.
TEST_F(DbLinkDropped, ADropInsideASaveFailsThatSaveOnly) {
    for (const bool commit : {true, false}) {
        ASSERT_TRUE(link().BeginTrans());
        ASSERT_TRUE(link().ExecuteSql("Insert Into bills (code) Values ('lost')"));
        Drop();
        EXPECT_FALSE(link().ExecuteSql("Insert Into bills (code) Values ('lost too')"));
        EXPECT_EQ(link().LastErrorText(), kLostInTrans);
        EXPECT_FALSE(link().OpenRecordset("Select * From bills"));
        EXPECT_EQ(link().LastErrorText(), kLostInTrans);
        if (commit) {
            EXPECT_FALSE(link().CommitTrans());
            EXPECT_EQ(link().LastErrorText(), kLostInTrans);
        } else {
            EXPECT_TRUE(link().RollbackTrans());
        }
        EXPECT_FALSE(link().InTransaction());
        EXPECT_EQ(Rows(), 0);
    }
    EXPECT_TRUE(Save(link(), "after")) << link().LastErrorText().toStdString();
    EXPECT_EQ(Rows(), 1);
}

// The time-out argument is the statement's time limit on the server, also
// after an undone transaction changed it (the server undoes the change too).
TEST_F(DbLinkDropped, AStatementStopsAtItsTimeLimit) {
    EXPECT_FALSE(link().OpenRecordset("SELECT pg_sleep(1.5)", 2, 3, 3, 1));
    EXPECT_EQ(link().LastErrorText(), "服务器在1秒内没有完成这条语句，已中止");
    ASSERT_TRUE(link().ExecuteSql("Insert Into bills (code) Values ('x')", 30));
    ASSERT_TRUE(link().BeginTrans());
    ASSERT_TRUE(link().ExecuteSql("Insert Into bills (code) Values ('y')", 1));
    ASSERT_TRUE(link().RollbackTrans());
    EXPECT_FALSE(link().ExecuteSql("SELECT pg_sleep(1.5)", 1));
    EXPECT_EQ(link().LastErrorText(), "服务器在1秒内没有完成这条语句，已中止");
}

// A server of its own, stopped and started again between two saves as an
// administrator restarts one: the save during the outage says so, and the
// save after it succeeds at its first attempt.
TEST(DbLinkRestart, TheSaveAfterARestartSucceedsAtItsFirstAttempt) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The server may run as a user of its own, which must reach its folder.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeOther | QFile::ExeGroup);
    const int freePort = FreePort();
    ASSERT_GT(freePort, 0);
    const QString port = QString::number(freePort);
    const QString script = TestDb::SourceDir() + "/scripts/pg-server";
    const QString folder = dir.path() + "/server";
    const auto server = [&](const QString& command) {
        QProcess run;
        run.start(script, {command, folder, port});
        const bool done = run.waitForFinished(120000) && run.exitCode() == 0;
        EXPECT_TRUE(done) << command.toStdString() << ": " << run.readAllStandardError().toStdString();
        return done;
    };
    struct Stop {
        std::function<bool(const QString&)> server;
        ~Stop() { server("stop"); }
    } stopAtEnd{server};
    ASSERT_TRUE(server("start"));

    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:" + port;
    link.UserName = "ostrel";
    link.Password = "ostrel";
    link.DatabaseName = "master";
    ASSERT_TRUE(link.Open()) << link.LastErrorText().toStdString();
    ASSERT_TRUE(link.ExecuteSql("Create Table bills (code varchar(20))"));
    EXPECT_TRUE(Save(link, "before")) << link.LastErrorText().toStdString();

    ASSERT_TRUE(server("stop"));
    EXPECT_FALSE(Save(link, "during"));
    EXPECT_TRUE(link.LastErrorText().startsWith("与服务器的连接已断开")) << link.LastErrorText().toStdString();

    ASSERT_TRUE(server("start"));
    EXPECT_TRUE(Save(link, "after")) << link.LastErrorText().toStdString();
    EXPECT_EQ(link.Scalar("Select code From bills").toString(), "after");
}

}  // namespace
