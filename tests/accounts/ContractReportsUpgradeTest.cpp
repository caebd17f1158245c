// A set made before the contract plan and after-sales reports: opening it
// brings their columns, work tables, service records and views, and the
// views read what the reports need.
#include "accounts/AccountUpgrade.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The parameter is the engine number, passed straight to FreshDb, so one body serves whichever
// engine it is given.
class ContractReportsUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(ContractReportsUpgradeTest, AnOlderSetGainsTheReportsTablesColumnsAndViews) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    // Views go first, then tables and columns, because an engine may refuse to drop something that
    // a view still reads.
    for (const char* sql : {"Drop View v_HT_SFJH", "Drop View v_HTSFB", "Drop View v_HT_SFJHEx", "Drop View v_HTB",
                            "Drop View v_Crm_SaleSvc", "Drop Table HT_SFJHEx", "Drop Table HT_DaysEx",
                            "Drop Table Crm_SaleSvc", "Alter Table HTB Drop Column Vender",
                            "Alter Table HTB Drop Column Price", "Alter Table HT_XMB Drop Column GCKGJZMJ"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                         TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    // Fatal on purpose: the inserts and view reads below make sense only on a set that was
    // upgraded.
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    // A new table is reported by its bare name and a new column as Table.Column; letter case is
    // ignored in the comparison.
    for (const char* added : {"HT_SFJHEx", "HT_DaysEx", "Crm_SaleSvc", "HTB.Vender", "HTB.Price", "HT_XMB.GCKGJZMJ"})
        EXPECT_TRUE(r.added.contains(QString::fromLatin1(added), Qt::CaseInsensitive)) << added;
    // The HT_SFJH row names no Vender and points at contract 1 through ObjID, so the view can only
    // take 甲方 from the HTB row.
    for (const char* sql : {"Insert Into HTB (ID, Code, Vender, Price) Values (1, 'HT1', '甲方', 10)",
                            "Insert Into HT_SFJH (ID, ObjID, YSMoney, JHDate) Values (1, 1, 100, #2024-05-10#)",
                            "Insert Into Crm_SaleSvc (ID, ObjID, AZDate, BYPeriod1) Values (1, 1, #2026-06-15#, 6)"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Vender From v_HT_SFJH Where ID=1")).toString(), QStringLiteral("甲方"));
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Price From v_HTB Where ID=1")).toDouble(), 10.0);
    // The insert gives no DQDate1, so the view works it out: AZDate of 15 June plus a BYPeriod1 of
    // 6, counted in months, is 15 December.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select DQDate1 From v_Crm_SaleSvc Where ID=1")).toDateTime().date(),
              QDate(2026, 12, 15));
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(ContractReportsUpgradeTest);
