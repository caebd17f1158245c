#include "accounts/ServerProbe.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// The program's gate for every server connection.
class ServerProbeTest : public testing::Test {
protected:
    void SetUp() override { ServerProbe::Install(); }
    void TearDown() override { DbLink::SetServerGate({}); }
};

TEST_F(ServerProbeTest, AServerThatIsNotThereFailsBeforeTheDriverTries) {
    DbLink link;
    link.DbType = DbEngine::PostgreSQL;
    link.DataSource = "127.0.0.1:1";
    link.DatabaseName = "master";
    EXPECT_FALSE(link.Open());
    EXPECT_TRUE(link.LastErrorText().startsWith("无法连接服务器 127.0.0.1:1: ")) << link.LastErrorText().toStdString();
}

TEST_F(ServerProbeTest, AServerThatAnswersIsConnected) {
    if (!TestDb::HavePostgres()) GTEST_SKIP() << "no server";
    DbLink link;
    TestDb::ApplyServer(link, "master");
    EXPECT_TRUE(link.Open()) << link.LastErrorText().toStdString();
}

}  // namespace
