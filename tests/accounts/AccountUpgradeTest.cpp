// An account set made by an earlier build: opening it adds the tables and
// columns of the current template that it lacks, once.
#include "AccountTestEnv.h"
#include "accounts/AccountUpgrade.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "platform/db/DbSchema.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <QFile>

namespace {

QString templateFile() { return TestFolders::Shipped(QStringLiteral("Data/tmpqz.sys")); }
QString scriptFile() { return TestFolders::Shipped(QStringLiteral("Data/tmpqz.sql")); }

// What an earlier build made: no picture table, no cost price on price rows,
// no time on log lines (its default, the time of the line, cannot be given to
// rows that exist), and a price row that must survive.
void makeOlder(DbLink& set) {
    ASSERT_TRUE(set.ExecuteSql(QStringLiteral(
        "Insert Into Pub_CJPrice (ID, OrderNo, Code, Name, Unit, Price, Remark, SalePrice) "
        "Values (7, 1, 'P1', '零售', '本', 12.5, '旧价', 15)")))
        << set.LastErrorText().toStdString();
    ASSERT_TRUE(set.ExecuteSql(QStringLiteral("Drop Table Pub_CJImg"))) << set.LastErrorText().toStdString();
    ASSERT_TRUE(set.ExecuteSql(QStringLiteral("Alter Table Pub_CJPrice Drop Column CostPrice")))
        << set.LastErrorText().toStdString();
    ASSERT_TRUE(set.ExecuteSql(QStringLiteral("Alter Table Sys_Log Drop Column OccurTime")))
        << set.LastErrorText().toStdString();
    ASSERT_FALSE(set.ColumnExists(QStringLiteral("Pub_CJPrice"), QStringLiteral("CostPrice")));
}

QString priceRow(DbLink& set) {
    return TestDb::Snapshot(set, {QStringLiteral("Pub_CJPrice")});
}

class AccountUpgradeTest : public testing::TestWithParam<int> {};

TEST_P(AccountUpgradeTest, OlderSetGainsWhatItLacksOnceAndKeepsItsRows) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    makeOlder(set.Link());

    const AccountUpgrade::Result first = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
    ASSERT_EQ(first.outcome, AccountUpgrade::Outcome::Upgraded) << first.error.toStdString();
    EXPECT_EQ(first.added, (QStringList{QStringLiteral("Pub_CJImg"), QStringLiteral("Pub_CJPrice.CostPrice"),
                                         QStringLiteral("Sys_Log.OccurTime")}));
    EXPECT_TRUE(set->TableExists(QStringLiteral("Pub_CJImg")));
    EXPECT_TRUE(set->ColumnExists(QStringLiteral("Pub_CJImg"), QStringLiteral("ContB")));
    // The new column takes the template's default; every other value stays.
    EXPECT_EQ(set->Scalar(QStringLiteral("Select CostPrice From Pub_CJPrice Where ID=7")).toDouble(), 0.0);
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Remark From Pub_CJPrice Where ID=7")).toString(), "旧价");
    EXPECT_EQ(set->Scalar(QStringLiteral("Select SalePrice From Pub_CJPrice Where ID=7")).toDouble(), 15.0);
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Count(*) From Pub_CJPrice")).toInt(), 1);
    // The new table is made as the template makes it, index included, and takes rows.
    EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Insert Into Pub_CJImg (ID, ObjID, FileName) Values (1, 7, 'a.png')")))
        << set->LastErrorText().toStdString();
    EXPECT_EQ(AccountUpgrade::RecordedMark(set.Link()), AccountUpgrade::TemplateMark(templateFile()));

    // The mark matches: the next opening compares nothing, even where the set
    // lacks a column again.
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Alter Table Pub_CJPrice Drop Column SalePrice")));
    const AccountUpgrade::Result second = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
    EXPECT_EQ(second.outcome, AccountUpgrade::Outcome::Current);
    EXPECT_TRUE(second.added.isEmpty());
    EXPECT_FALSE(set->ColumnExists(QStringLiteral("Pub_CJPrice"), QStringLiteral("SalePrice")));
}

TEST_P(AccountUpgradeTest, SetsOfTheCurrentTemplateOpenUnchanged) {
    for (const QStringList& data : {TestDb::BlankSetData(), TestDb::DemoShopData()}) {
        TestDb::FreshDb set(GetParam(), data);
        const auto tables = DbSchema::Tables(set.Link());
        const QStringList names = set->TableNames();
        const QString rows = TestDb::Snapshot(set.Link(), names);
        const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
        ASSERT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
        EXPECT_TRUE(r.added.isEmpty()) << r.added.join(u',').toStdString();
        EXPECT_EQ(TestDb::Snapshot(set.Link(), names), rows);
        auto after = DbSchema::Tables(set.Link());
        EXPECT_TRUE(after.remove(QStringLiteral("sys_schemamark")));
        EXPECT_EQ(after.keys(), tables.keys());
    }
}

TEST_P(AccountUpgradeTest, FailureLeavesTheSetAsItWas) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    makeOlder(set.Link());
    const QString rows = priceRow(set.Link());
    // A script that cannot make the missing table: the column added before
    // it must go again.
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("tmpqz.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), templateFile(), script.fileName());
    EXPECT_EQ(r.outcome, AccountUpgrade::Outcome::Failed);
    EXPECT_TRUE(r.error.contains(QStringLiteral("Pub_CJImg"))) << r.error.toStdString();
    EXPECT_FALSE(set->InTransaction());
    EXPECT_FALSE(set->ColumnExists(QStringLiteral("Pub_CJPrice"), QStringLiteral("CostPrice")));
    EXPECT_FALSE(set->TableExists(QStringLiteral("Pub_CJImg")));
    EXPECT_TRUE(AccountUpgrade::RecordedMark(set.Link()).isEmpty());
    EXPECT_EQ(priceRow(set.Link()), rows);
}

// The connection of every opening: a failed upgrade is told and logged, and
// the set opens as before.
TEST_P(AccountUpgradeTest, OpeningTellsOfAFailureAndStillOpens) {
    AccountTestEnv env(GetParam());
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    makeOlder(set.Link());
    QFile::remove(env.DataFile(QStringLiteral("tmpqz.sql")));
    if (GetParam() == DbEngine::SQLite) gDBSource = set->DataSource;
    gDBName = set.Name();

    std::unique_ptr<DbLink> link;
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        ASSERT_TRUE(mdlSystem::DBAdoConnect(link));
        ASSERT_EQ(prompts.AskedTexts().size(), 1u);
        EXPECT_TRUE(prompts.AskedTexts().first().startsWith(QStringLiteral("账套升级到当前版本失败")));
    }
    EXPECT_TRUE(link->IsOpen());
    EXPECT_FALSE(link->TableExists(QStringLiteral("Pub_CJImg")));
    QFile log(env.Bin() + QStringLiteral("/Log/ErrorOper.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("UpgradeAccountSet")));

    // With the shipped script back, the next opening mends the set silently.
    QFile::copy(scriptFile(), env.DataFile(QStringLiteral("tmpqz.sql")));
    {
        Ui::PromptScript prompts = StrictPrompts();
        ASSERT_TRUE(mdlSystem::DBAdoConnect(link));
    }
    EXPECT_TRUE(link->TableExists(QStringLiteral("Pub_CJImg")));
    EXPECT_TRUE(link->ColumnExists(QStringLiteral("Pub_CJPrice"), QStringLiteral("CostPrice")));
}

OSTREL_ON_EVERY_ENGINE(AccountUpgradeTest);

}  // namespace
