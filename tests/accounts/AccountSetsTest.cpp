/*
 * Checks which account-set codes are accepted, when a machine counts as the server, and the life
 * of a set from proposed code to dropped storage. The plain tests call AccountSets directly, while
 * the parameterised ones run per engine on a new AccountTestEnv, which fills the globals handed to
 * the calls. A row in DBList and the storage of a set are made by separate calls, so a test can
 * have one without the other. Storage is registered with WillDrop as soon as it exists, because a
 * server database outlives the test's folder.
 */
#include "AccountTestEnv.h"

#include "accounts/AccountSets.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlStartup.h"

#include <QFileInfo>

namespace {

TEST(AccountCode, OnlyLettersDigitsAndUnderscoreReachAPathOrADatabaseName) {
    for (const char* good : {"shop1", "_shop", "A_b9", "ostrel_2024"})
        EXPECT_TRUE(AccountSets::IsValidCode(QString::fromUtf8(good))) << good;
    // One character past the limit: 64 letters are refused and the 63 at the end pass, which is
    // also the longest identifier PostgreSQL keeps in a default build.
    const QString tooLong(64, u'a');
    for (const QString& bad : {QString(), QStringLiteral("1shop"), QStringLiteral("a-b"), QStringLiteral("a b"),
                               QStringLiteral("../etc"), QStringLiteral("a'b"), QStringLiteral("x;DROP"),
                               QStringLiteral("书店"), QStringLiteral("a/b"), tooLong})
        EXPECT_FALSE(AccountSets::IsValidCode(bad)) << bad.toStdString();
    EXPECT_TRUE(AccountSets::IsValidCode(QString(63, u'a')));
}

TEST(AccountCode, ServerMachineTest) {
    // No environment is built here, so the test sets the local address itself.
    gLocalIP = QStringLiteral("192.0.2.10");
    QString address;
    EXPECT_TRUE(AccountSets::IsServerMachine(QStringLiteral("127.0.0.1:55432"), false, &address));
    EXPECT_EQ(address, "127.0.0.1");
    EXPECT_TRUE(AccountSets::IsServerMachine(QStringLiteral("192.0.2.10,5432"), false));
    // The address is handed back on a refusal too, and the flag does not turn a resolved foreign
    // address into a yes.
    EXPECT_FALSE(AccountSets::IsServerMachine(QStringLiteral("192.0.2.99"), true, &address));
    EXPECT_EQ(address, "192.0.2.99");
    // "." resolves to nothing: creating is allowed there, deleting is not.
    EXPECT_TRUE(AccountSets::IsServerMachine(QStringLiteral("."), true));
    EXPECT_FALSE(AccountSets::IsServerMachine(QStringLiteral("."), false));
}

class AccountSetsTest : public testing::TestWithParam<int> {
protected:
    // Must stay above A and B: members are initialised in declaration order, and both codes are
    // made by env.
    AccountTestEnv env{GetParam()};
    const QString A = env.Code("shop_a"), B = env.Code("shop_b");
};

TEST_P(AccountSetsTest, ProposalSkipsListedCodesAndExistingStorage) {
    const QString exe = mdlMain::ExeName();
    EXPECT_EQ(AccountSets::ProposeCode(*gDbMng, gDBType), exe + "1");
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, exe + "1", "一", "x", QDateTime::currentDateTime()));
    // Storage without a list row, so that looking at the list alone would propose this code.
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, exe + "3"));
    env.WillDrop(exe + "3");
    // Listed: 1 is taken, 2 is the first free one past the list, and storage moves it on.
    EXPECT_EQ(AccountSets::ProposeCode(*gDbMng, gDBType), exe + "2");
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, exe + "2", "二", "x", QDateTime::currentDateTime()));
    // With 1 and 2 listed, 3 is the first number free in the list, but its storage exists, so the
    // proposal moves on to 4.
    EXPECT_EQ(AccountSets::ProposeCode(*gDbMng, gDBType), exe + "4");
}

TEST_P(AccountSetsTest, ANewSetIsACopyOfTheTemplateAndGoesAgainWhole) {
    QString error;
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, A, &error)) << error.toStdString();
    env.WillDrop(A);
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, A));
    {
        // The scope closes this connection before the set is dropped below, as an open link can
        // block the removal of a file or database.
        auto set = env.AccountSet(A);
        ASSERT_TRUE(set->IsOpen()) << set->LastErrorText().toStdString();
        EXPECT_EQ(set->Scalar("Select Name From Sys_Users Where ID=2").toString(), "Admin");
    }
    // The template is used as it is; a second set comes from it too.
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, B, &error)) << error.toStdString();
    env.WillDrop(B);

    EXPECT_FALSE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, "a'b", &error));
    EXPECT_EQ(error, AccountSets::InvalidCodeMessage("a'b"));

    // B came from the same template and must survive the removal of A.
    ASSERT_TRUE(AccountSets::DropStorage(*gDbMng, gDBType, A, AccountSets::FilePath(A)));
    EXPECT_FALSE(AccountSets::StorageExists(*gDbMng, gDBType, A));
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, B));
}

TEST_P(AccountSetsTest, ListRowsTakeQuotedNamesAndOneDefault) {
    const QDateTime at(QDate(2024, 3, 1), QTime(8, 30, 0));
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, A, "O'Brien 书店", "src", at));
    EXPECT_TRUE(AccountSets::IsListed(*gDbMng, A));
    // Pasted unescaped into a condition, this text would match every row; a no shows that it is
    // compared as one value.
    EXPECT_FALSE(AccountSets::IsListed(*gDbMng, A + "' Or '1'='1"));
    EXPECT_EQ(gDbMng->Scalar("Select ChineseName From DBList Where DBName=" + Sql::Text(A)).toString(), "O'Brien 书店");
    ASSERT_TRUE(AccountSets::Rename(*gDbMng, A, "新'名"));
    EXPECT_EQ(gDbMng->Scalar("Select ChineseName From DBList Where DBName=" + Sql::Text(A)).toString(), "新'名");

    ASSERT_TRUE(AccountSets::SetDefault(*gDbMng, A, true));
    // Counted over the whole table, so a second default row left behind by the call would show.
    EXPECT_EQ(gDbMng->Scalar("Select Count(*) From DBList Where IsDft=1").toInt(), 1);
    EXPECT_EQ(gDbMng->Scalar("Select DBName From DBList Where IsDft=1").toString(), A);
    ASSERT_TRUE(AccountSets::SetDefault(*gDbMng, A, false));
    EXPECT_EQ(gDbMng->Scalar("Select Count(*) From DBList Where IsDft=1").toInt(), 0);

    ASSERT_TRUE(AccountSets::RemoveListRows(*gDbMng, A));
    EXPECT_FALSE(AccountSets::IsListed(*gDbMng, A));
    // This row comes with the shipped manager data and shows that the removal is limited to the
    // given code.
    EXPECT_TRUE(AccountSets::IsListed(*gDbMng, "demo"));
}

TEST(AccountSource, BareNamesLieInTheDataFolder) {
    // The engine is fixed because the expected paths are files; the environment supplies both the
    // program folder and the working folder they lie in.
    AccountTestEnv env(DbEngine::SQLite);
    EXPECT_EQ(AccountSets::ResolveSource("demo.sys"), env.DataFile("demo.sys"));
    EXPECT_EQ(AccountSets::ResolveSource("/srv/books/a.sys"), "/srv/books/a.sys");
    EXPECT_EQ(AccountSets::FilePath("shop"), env.Work() + "/shop.sys");
}

OSTREL_ON_EVERY_ENGINE(AccountSetsTest);

}  // namespace
