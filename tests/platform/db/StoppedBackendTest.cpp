// The workstation whose own server process stops (it holds the numbering
// lock in the middle of a save) while the server itself still answers: its
// next statement is cancelled and the connection dropped after the silence,
// the save undone and the workstation told, within the 15 s the shop is
// promised; the next save runs on a new connection. The server here is the
// test's own: its process is stopped and let go again.
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <atomic>
#include <thread>

namespace {

TEST(StoppedBackend, AStatementOnAStoppedProcessEndsInAMessageAndTheSaveIsUndone) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "a server's process; a file has none";
    TestDb::FreshDb db{1};
    ASSERT_TRUE(db->ExecuteSql("Create Table bills (ID Long Primary Key, code Text(20))"));
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->OpenRecordset("Select pg_advisory_xact_lock(74327)")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->ExecuteSql("Insert Into bills (ID, code) Values (1, 'half')"));
    const int pid = db->Scalar("Select pg_backend_pid()").toInt();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    // Whatever happens, the process goes on again, so that the test ends.
    std::atomic<bool> done{false};
    std::thread rescue([&] {
        for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, SIGCONT);
    });
    QElapsedTimer waited;
    waited.start();
    const bool wrote = db->ExecuteSql("Insert Into bills (ID, code) Values (2, 'stuck')");
    const qint64 ms = waited.elapsed();
    const QString why = db->LastErrorText();
    done = true;
    rescue.join();
    EXPECT_FALSE(wrote);
    EXPECT_LT(ms, 15000) << "told only after " << ms << " ms";
    EXPECT_TRUE(why.startsWith("服务器或其他工作站没有响应")) << why.toStdString();
    EXPECT_TRUE(why.contains("本次保存已全部撤销")) << why.toStdString();
    db->RollbackTrans();
    // The next save runs on a new connection, and nothing of the first stayed.
    ASSERT_TRUE(db->BeginTrans()) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->OpenRecordset("Select pg_advisory_xact_lock(74327)")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->ExecuteSql("Insert Into bills (ID, code) Values (3, 'next')")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->CommitTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From bills").toInt(), 1);
}

// The first read after the server ended the session (a restart) meets the
// dead connection while it learns the set's tables: the list is read again
// on the new connection, and the recordset writes back.
TEST(StoppedBackend, ARecordsetReadRightAfterADropStillWritesBack) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "a server's session; a file has none";
    TestDb::FreshDb db{1};
    ASSERT_TRUE(db->ExecuteSql("Create Table bills (ID Long Primary Key, code Text(20))"));
    const std::unique_ptr<DbLink> other = db.Connect();
    const QString pid = db->Scalar("Select pg_backend_pid()").toString();
    ASSERT_TRUE(other->Scalar("Select pg_terminate_backend(" + pid + ", 5000)").toBool()) << other->LastErrorText().toStdString();
    const RecordsetPtr rs = db->OpenRecordset("Select * From bills");
    ASSERT_TRUE(rs) << db->LastErrorText().toStdString();
    rs->AddNew();
    (*rs)["ID"] = 1;
    (*rs)["code"] = QStringLiteral("after");
    EXPECT_TRUE(rs->Update()) << rs->LastError().toStdString();
    EXPECT_EQ(other->Scalar("Select code From bills Where ID=1").toString(), "after");
}

}  // namespace
