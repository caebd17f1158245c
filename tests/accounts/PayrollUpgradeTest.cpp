// A set made while the payroll schemes lived in GZ_ZT: opening it makes
// GZ_ZTB with the old schemes once, and the months' tables beside it.
#include "accounts/AccountUpgrade.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Holds the upgrade call in one place, because the test runs it twice on the same set with the
// same template files.
class PayrollUpgradeTest : public testing::TestWithParam<int> {
protected:
    AccountUpgrade::Result Upgrade(DbLink& set) {
        return AccountUpgrade::Run(set, TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                   TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    }
};

TEST_P(PayrollUpgradeTest, TheOldSchemesAreCopiedOnceIntoTheNewTable) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    // Takes the set back to its earlier shape: the newer tables and the IsUse column go, then
    // GZ_ZT is made and given two schemes. The order matters only for GZ_ZT, which must exist
    // before its rows.
    for (const char* sql : {"Drop Table GZ_ZTB", "Drop Table GZ_GZZT", "Drop Table GZ_GZDetail", "Drop Table GZ_ZTRYB",
                            "Alter Table GZ_ZTDetail Drop Column IsUse",
                            "Create Table GZ_ZT (ID Long, ParentID Long Default 0, Code Text(50), Name Text(100), "
                            "OrderNo Long, RelKey Text(255), IsHide Long Default 0)",
                            "Insert Into GZ_ZT (ID, Code, Name, OrderNo, RelKey) Values (1, '01', '门店员工工资', 1, '1')",
                            "Insert Into GZ_ZT (ID, Code, Name, OrderNo, RelKey) Values (2, '02', '临时工工资', 2, '2')"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result r = Upgrade(set.Link());
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    // An added table is reported by its name alone and an added column as table.column, as in
    // GZ_ZTDetail.IsUse. Case is ignored in the comparison.
    for (const char* added : {"GZ_ZTB", "GZ_GZZT", "GZ_GZDetail", "GZ_ZTRYB", "GZ_ZTDetail.IsUse"})
        EXPECT_TRUE(r.added.contains(QString::fromLatin1(added), Qt::CaseInsensitive)) << added;
    // Looking the scheme up by ID shows that the copy kept the old ID along with the name.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Name From GZ_ZTB Where ID=2")).toString(), QStringLiteral("临时工工资"));
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Count(*) From GZ_ZTB")).toInt(), 2);

    // A scheme added since is not met by a second copy: the table exists now.
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Delete From Sys_SchemaMark")));
    // With the marks deleted, the set no longer counts as up to date, so this run goes through the
    // upgrade again, as its outcome confirms.
    ASSERT_EQ(Upgrade(set.Link()).outcome, AccountUpgrade::Outcome::Upgraded);
    // Copying the two schemes once more would have made four rows.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Count(*) From GZ_ZTB")).toInt(), 2);
}

// Runs the test once for each engine value, which GetParam hands to FreshDb.
OSTREL_ON_EVERY_ENGINE(PayrollUpgradeTest);

}  // namespace
