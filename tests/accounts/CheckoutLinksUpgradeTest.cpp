// A hotel set made before the 结账单 kept its room bills and what stayed
// owed: opening it adds both columns, so that its checkouts can be settled
// again.
#include "accounts/AccountUpgrade.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

class CheckoutLinksUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(CheckoutLinksUpgradeTest, AnOlderSetGainsTheRoomBillLinkAndTheAmountOwed) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    // The index goes first because SQLite refuses to drop a column that an index still uses. One
    // failing statement ends the test at once, before the upgrade runs on a half-prepared set.
    for (const char* sql : {"Drop Index ix_Hotel_BKKD_RelBillCode", "Alter Table Hotel_BKKD Drop Column RelBillCode",
                            "Alter Table Hotel_SFB Drop Column GZMoney"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                         TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    // Case is ignored here, so the upgrade may report a name in another spelling. On a miss the
    // message lists everything that was added.
    for (const char* added : {"Hotel_BKKD.RelBillCode", "Hotel_SFB.GZMoney"})
        EXPECT_TRUE(r.added.contains(QString::fromLatin1(added), Qt::CaseInsensitive)) << added << " not in "
                                                                                       << r.added.join(u',').toStdString();
    // The insert leaves GZMoney out, so the value read back comes from the upgraded column itself
    // and not from the row's author.
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Insert Into Hotel_SFB (ID, BillCode, TotalPrice) Values (1, 'JZ1', 600)")));
    EXPECT_EQ(set->Scalar(QStringLiteral("Select GZMoney From Hotel_SFB Where ID=1")).toDouble(), 0.0) << "nothing owed unless put on account";
    // Where 1=0 matches no row, so nothing changes; the statement still succeeds only if the
    // engine can resolve the column RelBillCode.
    EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Update Hotel_BKKD Set RelBillCode='JZ1' Where 1=0")));
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(CheckoutLinksUpgradeTest);
