// A workstation that holds rows locked and does not let go (stuck in the
// middle of its save): the others wait a bounded time, their save is undone
// and they are told why.
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// A short bound for the test, set before its connections are made.
struct ShortWaits {
    DbLink::ServerWaits before = DbLink::SetServerWaits({1000});
    ~ShortWaits() { DbLink::SetServerWaits(before); }
};

class DbLinkLockWait : public testing::TestWithParam<int> {
protected:
    ShortWaits waits;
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

TEST_P(DbLinkLockWait, ASaveWaitingOnAStuckWorkstationIsUndoneWithAMessage) {
    EXPECT_FALSE(Save("mine"));
    EXPECT_TRUE(lastWhy.startsWith("服务器或其他工作站没有响应")) << lastWhy.toStdString();
    EXPECT_TRUE(lastWhy.contains("本次保存已全部撤销")) << lastWhy.toStdString();
    ASSERT_TRUE(stuck->RollbackTrans());
    EXPECT_EQ(db->Scalar("Select Count(*) From bills").toInt(), 1);  // nothing of the save stayed
    EXPECT_TRUE(Save("mine")) << db->LastErrorText().toStdString();
    EXPECT_EQ(stuck->Scalar("Select code From bills Where ID = 1").toString(), "mine");
}

OSTREL_ON_EVERY_ENGINE(DbLinkLockWait);

}  // namespace
