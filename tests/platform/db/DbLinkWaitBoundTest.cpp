// Bounded waits: a workstation that holds rows locked and does not let go
// (stuck in the middle of its save), and a server that stops answering
// without closing the connection (frozen, or a network that swallows the
// packets). A save waits a bounded time, is undone and says why, and the
// next save goes through.
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace {

// Short bounds for the test, set before its connections are made.
struct ShortWaits {
    explicit ShortWaits(DbLink::ServerWaits waits) : before(DbLink::SetServerWaits(waits)) {}
    ~ShortWaits() { DbLink::SetServerWaits(before); }
    DbLink::ServerWaits before;
};

class DbLinkLockWait : public testing::TestWithParam<int> {
protected:
    ShortWaits waits{{1000, 10000}};
    TestDb::FreshDb db{GetParam()};
    std::unique_ptr<DbLink> stuck;
    void SetUp() override {
        ASSERT_TRUE(db->ExecuteSql("Create Table bills (ID Long Primary Key, code Text(20))"));
        ASSERT_TRUE(db->ExecuteSql("Insert Into bills (ID, code) Values (1, 'a')"));
        stuck = db.Connect();
        ASSERT_TRUE(stuck->BeginTrans());
        ASSERT_TRUE(stuck->ExecuteSql("Update bills Set code = 'held' Where ID = 1")) << stuck->LastErrorText().toStdString();
    }
    bool Save(const QString& code) {
        if (!db->BeginTrans()) return false;
        if (db->ExecuteSql("Insert Into bills (ID, code) Values (2, 'new')") &&
            db->ExecuteSql("Update bills Set code = " + Sql::Text(code) + " Where ID = 1"))
            return db->CommitTrans();
        lastWhy = db->LastErrorText();
        db->RollbackTrans();
        return false;
    }
    QString lastWhy;
};

// The lock's own bound ends the wait, before the silence that asks the user.
TEST_P(DbLinkLockWait, ASaveWaitingOnAStuckWorkstationIsUndoneWithAMessage) {
    const Ui::PromptScript nothingAsked([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    EXPECT_FALSE(Save("mine"));
    EXPECT_TRUE(lastWhy.startsWith("服务器或其他工作站没有响应")) << lastWhy.toStdString();
    EXPECT_TRUE(lastWhy.contains("本次保存已全部撤销")) << lastWhy.toStdString();
    ASSERT_TRUE(stuck->RollbackTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From bills").toInt(), 1);  // nothing of the save stayed
    EXPECT_TRUE(Save("mine")) << db->LastErrorText().toStdString();
    EXPECT_EQ(stuck->Scalar("Select code From bills Where ID = 1").toString(), "mine");
}

// A save that read first and then writes while the other workstation
// writes: the file refuses it at once (waiting would lock both), and the
// user reads that the records were changed meanwhile, not that it waited.
TEST_P(DbLinkLockWait, AWriteAfterAReadIsRefusedAtOnceAsChangedMeanwhile) {
    if (GetParam() != 0) GTEST_SKIP() << "the server waits for the row instead";
    ASSERT_TRUE(db->BeginTrans());
    ASSERT_TRUE(db->OpenRecordset("Select code From bills Where ID = 1")) << db->LastErrorText().toStdString();
    EXPECT_FALSE(db->ExecuteSql("Insert Into bills (ID, code) Values (2, 'new')"));
    EXPECT_EQ(db->LastErrorText(), "其他工作站在此期间修改了这些记录，本次保存已全部撤销，请重新打开后再保存一次");
    db->RollbackTrans();
    // The wait of the next one, which read nothing first, is told as a wait.
    EXPECT_FALSE(Save("mine"));
    EXPECT_TRUE(lastWhy.startsWith("服务器或其他工作站没有响应（已等待1秒）")) << lastWhy.toStdString();
}

OSTREL_ON_EVERY_ENGINE(DbLinkLockWait);

// On a server that answers, a statement that runs past the silence runs on
// outside a save (a long report), but inside one it is ended at the bound
// and the save undone: the server reports a stopped process as at work, so
// a save holding locks waits for no process past the bound.
TEST(DbLinkWorkingServer, ALongStatementRunsOnOutsideASaveAndEndsInsideOne) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    const ShortWaits waits({15000, 300});
    TestDb::FreshDb db{1};
    EXPECT_TRUE(db->OpenRecordset("Select pg_sleep(1)")) << db->LastErrorText().toStdString();
    ASSERT_TRUE(db->BeginTrans());
    EXPECT_FALSE(db->OpenRecordset("Select pg_sleep(1)"));
    EXPECT_TRUE(db->LastErrorText().contains("本次保存已全部撤销")) << db->LastErrorText().toStdString();
    db->RollbackTrans();
}

// A loopback relay to the server that can be frozen: while frozen it takes
// connections and passes nothing either way, as a stopped server does.
class FreezableRelay {
public:
    FreezableRelay(const QString& host, int port) {
        upstream_.sin_family = AF_INET;
        upstream_.sin_port = htons(port);
        inet_pton(AF_INET, host.toLatin1().constData(), &upstream_.sin_addr);
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in here{};
        here.sin_family = AF_INET;
        here.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof here;
        bind(listener_, reinterpret_cast<sockaddr*>(&here), size);
        listen(listener_, 16);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&here), &size);
        port_ = ntohs(here.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~FreezableRelay() {
        stop_ = true;
        thread_.join();
        for (const auto& [a, b] : peers_) close(a);
        close(listener_);
    }
    int Port() const { return port_; }
    void Freeze(bool frozen) { frozen_ = frozen; }

private:
    void run() {
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            if (frozen_) fds.clear();
            for (const auto& [fd, peer] : peers_)
                if (!frozen_) fds.push_back({fd, POLLIN, 0});
            poll(fds.data(), fds.size(), 20);
            for (const pollfd& p : fds) {
                if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                if (p.fd == listener_) {
                    const int client = accept(listener_, nullptr, nullptr);
                    const int server = socket(AF_INET, SOCK_STREAM, 0);
                    if (connect(server, reinterpret_cast<const sockaddr*>(&upstream_), sizeof upstream_) != 0) {
                        close(client), close(server);
                        continue;
                    }
                    peers_[client] = server;
                    peers_[server] = client;
                    continue;
                }
                if (!peers_.count(p.fd)) continue;
                char buffer[16384];
                const ssize_t n = read(p.fd, buffer, sizeof buffer);
                const int peer = peers_[p.fd];
                if (n <= 0 || write(peer, buffer, size_t(n)) != n) {
                    close(p.fd), close(peer);
                    peers_.erase(p.fd), peers_.erase(peer);
                }
            }
        }
    }
    sockaddr_in upstream_{};
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> frozen_{false}, stop_{false};
    std::map<int, int> peers_;
    std::thread thread_;
};

// The server is asked again in the background once it gave no answer; a
// statement goes through soon after it answers.
bool AnsweredAgain(DbLink& link) {
    for (int tries = 0; tries < 200; ++tries) {
        if (link.Scalar("Select 1").toInt() == 1) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The link on the server behind a relay that the test freezes.
struct RelayedLink {
    explicit RelayedLink(TestDb::FreshDb& db)
        : relay(host(db->DataSource), port(db->DataSource)) {
        TestDb::ApplyServer(link, db.Name());
        link.DataSource = "127.0.0.1:" + QString::number(relay.Port());
    }
    static QString host(const QString& server) {
        const int colon = server.lastIndexOf(u':');
        return colon > 0 ? server.left(colon) : server;
    }
    static int port(const QString& server) {
        const int colon = server.lastIndexOf(u':');
        return colon > 0 ? server.mid(colon + 1).toInt() : 5432;
    }
    FreezableRelay relay;
    DbLink link;
};

// Closing a bill and building the next reads the server several times (is
// the bill stored, the next number, the goods): with the server frozen the
// first read is given up after the silence and every later one fails at
// once with the same message, so that the chain ends within the 15 s the
// shop is promised, not after one wait each.
TEST(DbLinkFrozenServer, AChainOfReadsOnAFrozenServerEndsWithinOneBound) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    const ShortWaits waits({15000, 3000});
    TestDb::FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table bills (code Text(20))"));
    RelayedLink relayed(db);
    DbLink& link = relayed.link;
    ASSERT_TRUE(link.Open()) << link.LastErrorText().toStdString();
    relayed.relay.Freeze(true);
    QElapsedTimer clock;
    clock.start();
    for (const char* read : {"Select code From bills Where code='XS1'", "Select Max(code) From bills",
                             "Select code From bills Where code Like 'A%'", "Select Count(*) From bills"}) {
        EXPECT_FALSE(link.OpenRecordset(read)) << read;
        EXPECT_TRUE(link.LastErrorText().startsWith("服务器或其他工作站没有响应")) << link.LastErrorText().toStdString();
        EXPECT_TRUE(link.ConnectionLost());
    }
    EXPECT_FALSE(link.BeginTrans());
    // One silence and one question of the server (2 s), no wait for each read.
    EXPECT_LT(clock.elapsed(), 3000 + 2000 + 1500) << "the chain took " << clock.elapsed() << " ms";
    relayed.relay.Freeze(false);
    EXPECT_TRUE(AnsweredAgain(link)) << link.LastErrorText().toStdString();
}

TEST(DbLinkFrozenServer, ASaveOnAServerThatStoppedAnsweringIsUndoneWithAMessage) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG not set";
    const ShortWaits waits({15000, 300});
    TestDb::FreshDb db(DbEngine::PostgreSQL);
    ASSERT_TRUE(db->ExecuteSql("Create Table bills (code Text(20))"));
    RelayedLink relayed(db);
    FreezableRelay& relay = relayed.relay;
    DbLink& link = relayed.link;
    ASSERT_TRUE(link.Open()) << link.LastErrorText().toStdString();

    ASSERT_TRUE(link.BeginTrans());
    ASSERT_TRUE(link.ExecuteSql("Insert Into bills (code) Values ('first')"));
    relay.Freeze(true);
    EXPECT_FALSE(link.ExecuteSql("Insert Into bills (code) Values ('second')"));
    const QString why = link.LastErrorText();
    EXPECT_TRUE(why.startsWith("服务器或其他工作站没有响应")) << why.toStdString();
    EXPECT_TRUE(why.contains("本次保存已全部撤销")) << why.toStdString();
    link.RollbackTrans();

    relay.Freeze(false);
    ASSERT_TRUE(AnsweredAgain(link)) << link.LastErrorText().toStdString();
    ASSERT_TRUE(link.BeginTrans()) << link.LastErrorText().toStdString();
    ASSERT_TRUE(link.ExecuteSql("Insert Into bills (code) Values ('again')")) << link.LastErrorText().toStdString();
    ASSERT_TRUE(link.CommitTrans()) << link.LastErrorText().toStdString();
    EXPECT_EQ(db->Scalar("Select Count(*) From bills").toInt(), 1);
}

}  // namespace
