// The workstation whose own server process stops (it holds the numbering
// lock in the middle of a save) while the server itself still answers: its
// next statement is cancelled and the connection dropped after the silence,
// the save undone and the workstation told, within the 15 s the shop is
// promised; the next save runs on a new connection. The server here is the
// test's own: its process is stopped and let go again.
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QTimer>
#include <atomic>
#include <optional>
#include <thread>

namespace {

// A save half done: it holds the numbering lock and wrote one bill; pid is
// its server process.
class StoppedBackendSave : public testing::Test {
protected:
    void SetUp() override {
        if (!TestDb::HavePostgres()) GTEST_SKIP() << "a server's process; a file has none";
        db.emplace(1);
        link = &db->Link();
        ASSERT_TRUE(link->ExecuteSql("Create Table bills (ID Long Primary Key, code Text(20))"));
        ASSERT_TRUE(link->BeginTrans());
        ASSERT_TRUE(TakeLock()) << link->LastErrorText().toStdString();
        ASSERT_TRUE(link->ExecuteSql("Insert Into bills (ID, code) Values (1, 'half')"));
        pid = link->Scalar("Select pg_backend_pid()").toInt();
        ASSERT_GT(pid, 0);
    }
    // The save failed within the 15 s the shop is promised, saying so; it is given up.
    void ToldWithinTheBound(qint64 ms, const QString& why) {
        EXPECT_LT(ms, 15000) << "told only after " << ms << " ms";
        EXPECT_TRUE(why.startsWith("服务器或其他工作站没有响应")) << why.toStdString();
        EXPECT_TRUE(why.contains("本次保存已全部撤销")) << why.toStdString();
        link->RollbackTrans();
    }
    bool TakeLock() { return link->OpenRecordset("Select pg_advisory_xact_lock(74327)") != nullptr; }
    std::optional<TestDb::FreshDb> db;
    DbLink* link = nullptr;
    int pid = 0;
};

TEST_F(StoppedBackendSave, AStatementOnAStoppedProcessEndsInAMessageAndTheSaveIsUndone) {
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    // Whatever happens, the process goes on again, so that the test ends.
    std::atomic<bool> done{false};
    std::thread rescue([&] {
        for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, SIGCONT);
    });
    QElapsedTimer waited;
    waited.start();
    const bool wrote = link->ExecuteSql("Insert Into bills (ID, code) Values (2, 'stuck')");
    const qint64 ms = waited.elapsed();
    const QString why = link->LastErrorText();
    done = true;
    rescue.join();
    EXPECT_FALSE(wrote);
    ToldWithinTheBound(ms, why);
    // The next save runs on a new connection, and nothing of the first stayed.
    ASSERT_TRUE(link->BeginTrans()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(TakeLock()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(link->ExecuteSql("Insert Into bills (ID, code) Values (3, 'next')")) << link->LastErrorText().toStdString();
    ASSERT_TRUE(link->CommitTrans());
    EXPECT_EQ(link->Scalar("Select Count(*) From bills").toInt(), 1);
}

// The same process stopped in the middle of a statement, while it holds the
// save's lock: the server reports it at work, as it would a long statement,
// and yet the save is ended within the bound, and nothing of it stays once
// the process goes on.
TEST_F(StoppedBackendSave, AProcessStoppedAtWorkInsideASaveEndsItWithinTheBound) {
    // Stopped once the server shows it running the sleep below; let go
    // again after 30 s whatever happens, so that the test ends.
    std::atomic<bool> stopped{false}, done{false};
    std::thread stopper([&] {
        PGconn* side = PQconnectdb((qgetenv("OSTREL_PG") + " dbname=postgres").constData());
        const std::string sql = "select 1 from pg_stat_activity where state = 'active' and query like '%pg_sleep%' and pid = " +
                                std::to_string(pid);
        for (int i = 0; i < 400 && !stopped && PQstatus(side) == CONNECTION_OK; ++i) {
            PGresult* r = PQexec(side, sql.c_str());
            if (PQntuples(r) == 1) stopped = ::kill(pid, SIGSTOP) == 0;
            PQclear(r);
            if (!stopped) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        PQfinish(side);
        for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, SIGCONT);
    });
    QElapsedTimer waited;
    waited.start();
    const bool read = link->OpenRecordset("Select pg_sleep(3)") != nullptr;
    const qint64 ms = waited.elapsed();
    const QString why = link->LastErrorText();
    done = true;
    stopper.join();
    ASSERT_TRUE(stopped) << "the process was not seen at work";
    EXPECT_FALSE(read);
    ToldWithinTheBound(ms, why);
    ASSERT_TRUE(link->BeginTrans()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(TakeLock()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(link->CommitTrans());
    EXPECT_EQ(link->Scalar("Select Count(*) From bills").toInt(), 0);
}

// The same stopped process where someone can answer: after the silence
// the user is asked whether to wait on, and the windows go on meanwhile (a
// timer of theirs lets the process go on once the answers are given). "No"
// cancels the statement; the server undoes the save once its process goes
// on, so that the lock it held is free for the next save. "Yes" waits
// another silence, and the statement ends as if nothing had happened.
// What meets the stopped process: a write of the save (one of a known shape,
// or one whose text is sent as it stands), its commit, or a read after it
// (whole, or handed on row by row).
enum class Step { Write, TextWrite, Commit, Read, ForwardRead };

struct AskedCase {
    const char* name;
    Step step;
    std::vector<Ui::Answer> answers;
    int stored;  // the bills another workstation reads once the step has ended
};

class StoppedBackendAsked : public StoppedBackendSave, public testing::WithParamInterface<AskedCase> {
protected:
    // A short silence, so that the question comes within a second.
    void SetUp() override {
        before = DbLink::SetServerWaits({15000, 1000});
        StoppedBackendSave::SetUp();
    }
    void TearDown() override { DbLink::SetServerWaits(before); }
    // Whether the stopped process has ended (a connection shut under it
    // ends it once it runs again).
    bool Gone(DbLink& other) const {
        for (int tries = 0; tries < 100; ++tries) {
            if (other.Scalar("Select Count(*) From pg_stat_activity Where pid = " + QString::number(pid)).toInt() == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    DbLink::ServerWaits before;
};

TEST_P(StoppedBackendAsked, TheUserIsAskedAfterTheSilenceAndChoosesToWaitOrNot) {
    const AskedCase& c = GetParam();
    const bool inSave = c.step != Step::Read && c.step != Step::ForwardRead;
    if (!inSave) {
        ASSERT_TRUE(link->CommitTrans()) << link->LastErrorText().toStdString();
    }
    Ui::PromptScript script([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    for (const Ui::Answer a : c.answers) script.ThenButton(a);
    // The time limit the read sets first is set beforehand: the stopped process meets the read itself.
    if (c.step == Step::ForwardRead) {
        ASSERT_TRUE(link->ReadForward("Select code From bills", [](const QSqlQuery&) {}));
    }
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    QTimer goOn;
    QObject::connect(&goOn, &QTimer::timeout, [&] {
        if (script.Pending() == 0) ::kill(pid, SIGCONT);
    });
    goOn.start(20);
    // Whatever happens, the process goes on again, so that the test ends.
    std::atomic<bool> done{false};
    std::thread rescue([&] {
        for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(pid, SIGCONT);
    });
    const bool waited = c.answers.back() == Ui::Answer::Yes;
    const auto run = [&] {
        switch (c.step) {
        case Step::Write: return link->ExecuteSql("Insert Into bills (ID, code) Values (2, 'stuck')");
        // A statement that reads rows is not bound: its values plan it.
        case Step::TextWrite: return link->ExecuteSql("Insert Into bills (ID, code) Select 2, code From bills Where ID = 1");
        case Step::Commit: return link->CommitTrans();
        case Step::Read: return link->Scalar("Select Count(*) From bills", -1).toInt() == 1;
        case Step::ForwardRead: {
            QStringList codes;
            return link->ReadForward("Select code From bills", [&](const QSqlQuery& q) { codes << q.value(0).toString(); }) &&
                   codes == QStringList{"half"};
        }
        }
        return false;
    };
    const bool ran = run();
    goOn.stop();
    ::kill(pid, SIGCONT);
    done = true;
    rescue.join();
    ASSERT_EQ(script.Asked().size(), c.answers.size());
    for (const Ui::Question& q : script.Asked()) {
        EXPECT_TRUE(q.text.startsWith("服务器没有响应（已等待")) << q.text.toStdString();
        EXPECT_EQ(q.text.contains("本次保存"), inSave) << q.text.toStdString();
    }
    EXPECT_TRUE(script.AskedTexts().first().contains("已等待1秒")) << script.AskedTexts().first().toStdString();
    EXPECT_EQ(ran, waited) << link->LastErrorText().toStdString();
    const std::unique_ptr<DbLink> other = db->Connect();
    if (!waited) {
        EXPECT_TRUE(link->LastErrorText().startsWith("服务器或其他工作站没有响应")) << link->LastErrorText().toStdString();
        EXPECT_TRUE(Gone(*other)) << "the cancelled process runs on";
        if (inSave) link->RollbackTrans();
    } else if (c.step == Step::Write || c.step == Step::TextWrite) {
        ASSERT_TRUE(link->CommitTrans()) << link->LastErrorText().toStdString();
    }
    EXPECT_EQ(other->Scalar("Select Count(*) From bills").toInt(), c.stored);
    // The next save goes through, on a new connection after a cancel.
    ASSERT_TRUE(link->BeginTrans()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(TakeLock()) << link->LastErrorText().toStdString();
    ASSERT_TRUE(link->ExecuteSql("Insert Into bills (ID, code) Values (3, 'next')")) << link->LastErrorText().toStdString();
    ASSERT_TRUE(link->CommitTrans()) << link->LastErrorText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StoppedBackendAsked,
    testing::Values(AskedCase{"CancelInASave", Step::Write, {Ui::Answer::No}, 0},
                    AskedCase{"WaitTwiceInASave", Step::Write, {Ui::Answer::Yes, Ui::Answer::Yes}, 2},
                    AskedCase{"WaitForTheCommit", Step::Commit, {Ui::Answer::Yes}, 1},
                    AskedCase{"CancelARead", Step::Read, {Ui::Answer::No}, 1},
                    AskedCase{"WaitOnARead", Step::Read, {Ui::Answer::Yes}, 1},
                    AskedCase{"CancelATextWrite", Step::TextWrite, {Ui::Answer::No}, 0},
                    AskedCase{"WaitOnATextWrite", Step::TextWrite, {Ui::Answer::Yes}, 2},
                    AskedCase{"CancelARowByRowRead", Step::ForwardRead, {Ui::Answer::No}, 1},
                    AskedCase{"WaitOnARowByRowRead", Step::ForwardRead, {Ui::Answer::Yes}, 1}),
    [](const testing::TestParamInfo<AskedCase>& info) { return std::string(info.param.name); });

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
