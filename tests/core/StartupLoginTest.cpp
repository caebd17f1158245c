// This run's login row and the single-login check, on every engine.
#include "support/TestDb.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlSysSetting.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>

namespace {

// Tests this run's row in Sys_Log, which is found by its BillCode, the start time in
// gStartTimeText. The code under test works through gDbAdo and the global user name and address,
// while the tests prepare and inspect rows through db->Link(). AddLoginRecord has to come before
// SetLoginResult and CheckLoginConflict can find a row of this run to mark. The table starts with
// the older set of columns, and tests that need more add them.
class LoginRowTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral(
            "Create Table Sys_Log (ID Counter, BillCode Text(50), Action Text(50), LoginUserName Text(50), "
            "ComputerName Text(100), ComputerIP Text(50), ComputerUser Text(50), Resultion Text(50), "
            "OccurTime DateTime)")))
            << db->Link().LastErrorText().toStdString();
        gDbAdo = db->Connect();
        gStartTimeText = QStringLiteral("2024-03-02 09:05:03");
        gLocalIP = QStringLiteral("192.168.1.20");
        // The apostrophe makes every statement with the user name depend on correct quoting.
        gUserName = QStringLiteral("O'Brien");
    }
    void TearDown() override {
        gDbAdo.reset();
        // The callback is global and may refer to a test's local variables, so it must not outlive
        // the test.
        mdlSystem::SetAccountReconnect({});
    }
    // Adds a login of the same user at another time. BillCode carries the time, and a result of
    // "1" marks the login as successful.
    void AddLogin(const char* billCode, const char* ip, const char* result = "1") {
        ASSERT_TRUE(db->Link().ExecuteSql(
            QStringLiteral("Insert Into Sys_Log (BillCode, Action, LoginUserName, ComputerIP, Resultion) Values (") +
            Sql::Text(QString::fromLatin1(billCode)) + QStringLiteral(", 'Login', ") + Sql::Text(gUserName) + u',' +
            Sql::Text(QString::fromLatin1(ip)) + u',' + Sql::Text(QString::fromLatin1(result)) + u')'));
    }
    // The field name goes into the SQL unquoted, so pass only column names.
    QVariant OwnRow(const char* field) {
        return db->Link().Scalar(QStringLiteral("Select ") + QString::fromLatin1(field) +
                                 QStringLiteral(" From Sys_Log Where BillCode=") + Sql::Text(gStartTimeText));
    }
    std::unique_ptr<TestDb::FreshDb> db;
    Ui::PromptScript prompts{[](const QString&) {}};
};

TEST_P(LoginRowTest, TheLoginRowIsAddedAndMarked) {
    ASSERT_TRUE(mdlSystem::AddLoginRecord(gUserName));
    EXPECT_EQ(OwnRow("LoginUserName").toString(), gUserName);
    EXPECT_EQ(OwnRow("Resultion").toString(), QStringLiteral("1"));
    EXPECT_TRUE(mdlSystem::SetLoginResult(0));
    EXPECT_EQ(OwnRow("Resultion").toString(), QStringLiteral("0"));
}

// In an account set with the statistics columns the login counts in its
// year and month, as the user statistics' 登录次数 read it.
TEST_P(LoginRowTest, TheLoginRowCountsInTheUserStatistics) {
    for (const char* column : {"TJYear", "TJMonth", "FlagL"})
        ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral("Alter Table Sys_Log Add Column %1 Long").arg(QLatin1String(column))))
            << db->Link().LastErrorText().toStdString();
    const int kept = gDBVer;
    // gDBVer is shared with other tests, so it is raised for this one call and put back straight
    // after.
    gDBVer = 13;
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(mdlSystem::AddLoginRecord(gUserName));
    gDBVer = kept;
    EXPECT_EQ(OwnRow("FlagL").toInt(), 1);
    // The period comes from today's date and not from the fixed start time, which lies in March
    // 2024.
    EXPECT_EQ(OwnRow("TJYear").toInt(), today.year());
    EXPECT_EQ(OwnRow("TJMonth").toInt(), today.month());
}

// An operation-log row is written when forced or when the log is switched
// on; the columns this older table lacks (Operation, the period and the
// flags) are left out.
TEST_P(LoginRowTest, AnOperationLogRowIsWrittenWhenForcedOrSwitchedOn) {
    const auto count = [this] { return db->Link().Scalar(QStringLiteral("Select Count(*) From Sys_Log")).toInt(); };
    gAutoLog = 0;
    // The last argument forces the row. With 0 and the log switched off nothing is written, so B0
    // must not appear and the final count is 2, for B1 and B2.
    EXPECT_FALSE(mdlJxc::AddLogInfoEx(QStringLiteral("B0"), QStringLiteral("保存"), QStringLiteral("删除"), 0));
    EXPECT_EQ(count(), 0);
    EXPECT_TRUE(mdlJxc::AddLogInfoEx(QStringLiteral("B1"), QStringLiteral("保存"), QStringLiteral("It's"), 1));
    gAutoLog = 1;
    EXPECT_TRUE(mdlJxc::AddLogInfoEx(QStringLiteral("B2"), QStringLiteral("保存"), QStringLiteral("删除"), 0));
    gAutoLog = 0;
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(db->Link().Scalar(QStringLiteral("Select Action From Sys_Log Where BillCode='B1'")).toString(),
              QStringLiteral("It's"));
    EXPECT_EQ(db->Link().Scalar(QStringLiteral("Select LoginUserName From Sys_Log Where BillCode='B2'")).toString(), gUserName);
    EXPECT_EQ(db->Link().Scalar(QStringLiteral("Select ComputerIP From Sys_Log Where BillCode='B2'")).toString(), gLocalIP);
}

TEST_P(LoginRowTest, OnlyALaterLoginFromAnotherAddressForcesThisRunOut) {
    mdlSystem::AddLoginRecord(gUserName);
    AddLogin("2024-03-02 08:00:00", "10.0.0.9");  // earlier
    AddLogin("2024-03-02 10:00:00", "192.168.1.20");  // same workstation
    AddLogin("2024-03-02 10:30:00", "10.0.0.9", "0");  // not successful
    // True means the run may go on. None of the three rows counts against a start at 09:05:03:
    // 08:00 is earlier, 10:00 has the same address and 10:30 failed.
    EXPECT_TRUE(mdlSystem::CheckLoginConflict({}, {}));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_FALSE(OwnRow("OccurTime").isNull());  // the heartbeat

    AddLogin("2024-03-02 11:00:00", "10.0.0.9");
    EXPECT_TRUE(mdlSystem::CheckLoginConflict({}, {}));  // the first later row is the same workstation's
    db->Link().ExecuteSql(QStringLiteral("Delete From Sys_Log Where BillCode='2024-03-02 10:00:00'"));
    EXPECT_FALSE(mdlSystem::CheckLoginConflict({}, {}));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("系统检测到用户名【O'Brien】,在IP=[10.0.0.9]上登录！您将被迫下线！"));
    // Given a user and address, they are used instead.
    EXPECT_TRUE(mdlSystem::CheckLoginConflict(QStringLiteral("other"), QStringLiteral("1.2.3.4")));
}

// A failed check on an open connection leaves it to make itself again at
// its next statement (the connection object stays); a connection that is not
// open is connected again, and the user told when that fails.
TEST_P(LoginRowTest, AFailedQueryReconnectsAndTheRunGoesOn) {
    // Without the table each check fails, even on a working connection, which separates a failed
    // query from a lost connection.
    ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral("Drop Table Sys_Log")));
    int reconnects = 0;
    // Counts its calls and reports success each time.
    mdlSystem::SetAccountReconnect([&] { return ++reconnects > 0; });
    // Kept only to compare addresses, to show that the connection object was not replaced.
    const DbLink* before = gDbAdo.get();
    EXPECT_TRUE(mdlSystem::CheckLoginConflict({}, {}));
    EXPECT_EQ(reconnects, 0);
    EXPECT_EQ(gDbAdo.get(), before);
    gDbAdo->Close();
    EXPECT_TRUE(mdlSystem::CheckLoginConflict({}, {}));
    EXPECT_EQ(reconnects, 1);
    EXPECT_TRUE(prompts.Asked().empty());
    mdlSystem::SetAccountReconnect([] { return false; });
    // Even a failed reconnect returns true: the user gets the message, but is not treated as
    // logged in elsewhere.
    EXPECT_TRUE(mdlSystem::CheckLoginConflict({}, {}));
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList{QStringLiteral("因为长时间不动，PostgreSQL连接自动断开了,请关闭软件之后再重新打开！")});
    EXPECT_FALSE(mdlSystem::SetLoginResult(1));
}

OSTREL_ON_EVERY_ENGINE(LoginRowTest);

TEST(PlatformHelpers, FontSizeListAndOnlineCheck) {
    QComboBox box;
    mdlSystem::FillFontSizeCombo(&box);
    ASSERT_EQ(box.count(), 30);
    EXPECT_EQ(box.currentText(), QStringLiteral("小五"));
    // The item data holds four units per point: "20" gives 80, and 105 stands for 26.25 points.
    EXPECT_EQ(box.itemData(box.findText(QStringLiteral("一号"))).toInt(), 105);
    EXPECT_EQ(box.itemData(box.findText(QStringLiteral("20"))).toInt(), 80);
    EXPECT_TRUE(mdlSystem::IsUserOnline(QStringLiteral("anyone"), QStringLiteral("1.1.1.1")));
    // The .invalid ending is reserved and never resolves, so the lookup fails on any network and
    // gives an empty text.
    EXPECT_EQ(mdlMachine::GetLocalIP(QStringLiteral("no-such-host.invalid")), QString());
    // Blanks around the address are removed before it is looked up.
    EXPECT_EQ(mdlMachine::GetLocalIP(QStringLiteral(" 127.0.0.1 ")), QStringLiteral("127.0.0.1"));
}

}  // namespace
