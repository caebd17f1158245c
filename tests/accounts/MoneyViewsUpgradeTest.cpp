// A set made before the money reports read the opening balances: opening it
// remakes its two money views from the template, and the 期初余额 the shop
// entered then reach 应收/应付款汇总, the ageing and 银行账户.
#include "accounts/AccountUpgrade.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The int parameter goes straight to FreshDb, so the one test body runs against a newly made set
// for each value it is given.
class MoneyViewsUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(MoneyViewsUpgradeTest, TheEarlierMoneyViewsAreMadeAgainAndReadTheOpenings) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    // The drops come first because the two Creates reuse the same view names. The views put in
    // their place read only JXC_IOCK and JXC_SFB, so the opening rows inserted last cannot be seen
    // through them until the upgrade has run.
    for (const char* sql :
         {"Drop View v_ysfb", "Drop View v_sfbUnion",
          "Create View v_ysfb As Select H.Customer As Customer, '' As Vender, H.BillDate, H.Code As BillCode, H.OrderType, "
          "H.TotalPrice As TotalPriceIn, H.RealSFMoney As TotalPriceOut From JXC_IOCK H Where H.OrderType In (41, 42, 44) "
          "And H.FlagE > -1",
          "Create View v_sfbUnion As Select S.InAccount As AccountName, S.BillDate, S.Code As BillCode, S.OrderType, "
          "S.TotalPrice As TotalPriceReal, S.TotalPrice As TotalPriceIn, 0 As TotalPriceOut From JXC_SFB S",
          "Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance) "
          "Values (1, '客户', 'C1', '学校', #2024-01-01#, 100, 0, 0)",
          "Insert Into Pub_OpenBalance (ID, Kind, Code, Name, BeginDate, Receivable, Payable, Balance) "
          "Values (2, '现金银行', '01', '现金', #2024-01-01#, 0, 0, 50)"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();

    // Run gets the open link of the set and both template files, the database and its script.
    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                         TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    // The outcome is asserted before the views are looked at, since the sums below mean nothing
    // after a failed upgrade. The view error is kept apart from r.error and has to be checked by
    // itself.
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    EXPECT_TRUE(r.viewsError.isEmpty()) << r.viewsError.toStdString();
    EXPECT_TRUE(r.remadeViews.contains(QStringLiteral("v_ysfb"))) << r.remadeViews.join(u',').toStdString();
    EXPECT_TRUE(r.remadeViews.contains(QStringLiteral("v_sfbUnion"))) << r.remadeViews.join(u',').toStdString();
    // The test enters no bills, so the 100 is the Receivable of opening row 1, arriving as
    // TotalPriceIn.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Sum(TotalPriceIn) From v_ysfb Where Customer='学校'")).toDouble(), 100.0);
    // Opening row 2 has Code '01' and Name '现金'. Its Balance of 50 is found here under the name,
    // so the view gives the Name as AccountName.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Sum(TotalPriceReal) From v_sfbUnion Where AccountName='现金'")).toDouble(), 50.0);
}

// Supplies the parameter values; without it the TEST_P body would have no instance to run.
OSTREL_ON_EVERY_ENGINE(MoneyViewsUpgradeTest);

}  // namespace
