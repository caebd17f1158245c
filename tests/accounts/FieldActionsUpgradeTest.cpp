// A shop's set made before the shared field reactions: opening it adds the
// party region and bank columns, the member card columns, the seal register,
// the equipment sub-types and the views of a group's approvers.
#include "accounts/AccountUpgrade.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// The parameter is the engine number, as FreshDb takes it.
class FieldActionsUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(FieldActionsUpgradeTest, AnEarlierSetGetsTheColumnsTablesAndViewsTheFieldsRead) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    // The two views are dropped ahead of the tables and columns, which an engine may refuse to
    // drop while a view reads them.
    for (const char* sql : {"Drop View v_RS_Employee", "Drop View v_Sys_users", "Drop Table HT_YZB", "Drop Table Equip_TypeX",
                            "Alter Table Pub_Customer Drop Column CorpPost", "Alter Table Pub_Vender Drop Column AccountName",
                            "Alter Table Member Drop Column MemCardType", "Alter Table RS_Employee Drop Column Tel"})
        ASSERT_TRUE(set->ExecuteSql(QString::fromUtf8(sql))) << sql << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                         TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")));
    ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    // Checked apart from the outcome, because trouble with the views is reported in a field of its
    // own.
    EXPECT_TRUE(r.viewsError.isEmpty()) << r.viewsError.toStdString();
    for (const char* added : {"HT_YZB", "Equip_TypeX", "Pub_Customer.CorpPost", "Pub_Vender.AccountName", "Member.MemCardType",
                              "RS_Employee.Tel"})
        EXPECT_TRUE(r.added.contains(QString::fromLatin1(added), Qt::CaseInsensitive))
            << added << " not in " << r.added.join(u',').toStdString();
    // The view was dropped above, so it has to turn up among the remade ones.
    EXPECT_TRUE(r.remadeViews.contains(QStringLiteral("v_RS_Employee"), Qt::CaseInsensitive)) << r.remadeViews.join(u',').toStdString();
    // The condition matches no row, so nothing changes; the statement succeeds only if the
    // CorpPost column exists.
    EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Update Pub_Customer Set CorpPost='310000' Where 1=0")));
    // Exactly one: a view that lost Admin would give 0, and one whose joins repeat the user would
    // give more.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Count(*) From v_Sys_users Where Name='Admin'")).toInt(), 1);
}

// The card kinds are the program's own; the sub-types and the seals are a
// shop's: an earlier demo shop shows the demo's, a shop's own set gets none.
TEST_P(FieldActionsUpgradeTest, ANewTableGetsTheRowsANewSetOfItsKindHas) {
    const QStringList tables{QStringLiteral("Mem_CardType"), QStringLiteral("Equip_TypeX"), QStringLiteral("HT_YZB")};
    const QString demoFile = TestFolders::Shipped(QStringLiteral("Data/demo.sys"));
    // One kind of shop: the data it is made from, the script handed to Run as its last argument,
    // and whether it should be recognised as the demo.
    struct Kind {
        const char* name;
        const QStringList& data;
        const char* script;
        bool demo;
    };
    for (const Kind& kind : {Kind{"demo", TestDb::DemoShopData(), "Data/demo.sql", true},
                             Kind{"shop", TestDb::BlankSetData(), "Data/tmpqz.sql", false}}) {
        SCOPED_TRACE(kind.name);
        TestDb::FreshDb set(GetParam(), kind.data);
        // Taken before the tables are dropped, so a new set's own rows serve as the expected
        // result.
        const QString fresh = TestDb::Snapshot(set.Link(), tables);
        for (const QString& t : tables) ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop Table ") + t)) << t.toStdString();
        // Asked while the three tables are missing, so recognising the demo shop may not depend on
        // them.
        EXPECT_EQ(AccountUpgrade::IsDemoShop(set.Link(), demoFile), kind.demo);

        // The first two files are the blank set's for both kinds; only the last script differs,
        // and it decides which rows the new tables receive.
        const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")),
                                                             TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")),
                                                             TestFolders::Shipped(QString::fromLatin1(kind.script)));
        ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
        EXPECT_EQ(TestDb::Snapshot(set.Link(), tables), fresh);
    }
    // The snapshots above only have to agree with each other, which two empty ones would also do.
    // These counts pin the content of a blank set: 3 card kinds, no seals and no sub-types.
    TestDb::FreshDb shop(GetParam(), TestDb::BlankSetData());
    EXPECT_EQ(shop->Scalar(QStringLiteral("Select Count(*) From Mem_CardType")).toInt(), 3);
    EXPECT_EQ(shop->Scalar(QStringLiteral("Select Count(*) From HT_YZB")).toInt(), 0);
    EXPECT_EQ(shop->Scalar(QStringLiteral("Select Count(*) From Equip_TypeX")).toInt(), 0);
}

OSTREL_ON_EVERY_ENGINE(FieldActionsUpgradeTest);

}  // namespace
