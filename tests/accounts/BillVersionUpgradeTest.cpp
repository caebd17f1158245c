// A set made before bill headers counted their writes: opening it adds the
// count and the user of the last write to every header table, its stored
// bills counted from 0, and a save of one of them goes through.
#include "AccountTestEnv.h"
#include "accounts/AccountUpgrade.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

namespace {

const char* const kHeaders[] = {"JXC_Order", "JXC_IOCK", "JXC_SFB", "JXC_SQD", "SC_JHD",
                                "SC_JGD",    "SC_FYD",   "SC_YSD",  "CW_Cert"};

class BillVersionUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(BillVersionUpgradeTest, AnOlderSetsBillHeadersGainTheirWriteCount) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, CheckFlag) Values (1, 'XS-OLD', 41, 0)")));
    // Views read the headers' columns by name: none names these two.
    for (const char* table : kHeaders)
        for (const char* column : {"EditNo", "EditMan"})
            ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Alter Table %1 Drop Column %2").arg(QLatin1String(table), QLatin1String(column))))
                << table << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                         TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    for (const char* table : kHeaders) {
        EXPECT_TRUE(r.added.contains(QLatin1String(table) + QStringLiteral(".EditNo"))) << table;
        EXPECT_TRUE(set->ColumnExists(QLatin1String(table), QStringLiteral("EditMan"))) << table;
    }
    EXPECT_EQ(set->Scalar(QStringLiteral("Select EditNo From JXC_IOCK Where Code='XS-OLD'")).toInt(), 0);
    EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Update JXC_IOCK Set EditNo=EditNo+1, EditMan='张三' Where Code='XS-OLD'")));
    EXPECT_EQ(set->Scalar(QStringLiteral("Select EditNo From JXC_IOCK Where Code='XS-OLD'")).toInt(), 1);
}

OSTREL_ON_EVERY_ENGINE(BillVersionUpgradeTest);

}  // namespace
