// An account set made by an earlier build: opening it adds the tables and
// columns of the current template that it lacks, once.
#include "AccountTestEnv.h"
#include "accounts/AccountUpgrade.h"
#include "accounts/AccountUpgradeIndexes.h"
#include "accounts/AccountUpgradeViews.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "platform/db/DbSchema.h"
#include "support/TestDb.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <thread>
#include <vector>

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

// Sets made before the till lack its member payment tables; without them a
// sale to a member cannot recompute the member's totals and is refused.
TEST_P(AccountUpgradeTest, AnOlderSetGainsTheMemberPaymentTablesWithTheirIndexes) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    for (const char* table : {"Mem_Pay", "Hotel_SFB"})
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop Table %1").arg(QLatin1String(table))))
            << set->LastErrorText().toStdString();

    const AccountUpgrade::Result result = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
    ASSERT_EQ(result.outcome, AccountUpgrade::Outcome::Upgraded) << result.error.toStdString();
    QSet<QString> indexes;
    for (const AccountUpgrade::IndexInfo& i : AccountUpgrade::Indexes(set.Link())) indexes.insert(i.Name.toLower());
    const struct {
        const char* table;
        const char* row;
        QStringList indexes;
    } cases[] = {
        {"Mem_Pay", "(ID, ObjID, Code, JFValue, JF) Values (1, 7, 'M07', 500, 450)",
         {QStringLiteral("ix_mem_pay_id"), QStringLiteral("ix_mem_pay_objid")}},
        {"Hotel_SFB", "(ID, CustomerCode, TotalPrice, SKMode) Values (1, 'M07', 40, '现金')",
         {QStringLiteral("ix_hotel_sfb_id")}},
    };
    for (const auto& c : cases) {
        const QString table = QLatin1String(c.table);
        EXPECT_TRUE(result.added.contains(table)) << c.table;
        EXPECT_TRUE(set->TableExists(table)) << c.table;
        for (const QString& index : c.indexes) EXPECT_TRUE(indexes.contains(index)) << index.toStdString();
        EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Insert Into %1 %2").arg(table, QString::fromUtf8(c.row))))
            << c.table << ": " << set->LastErrorText().toStdString();
    }
    EXPECT_EQ(set->Scalar(QStringLiteral("Select Sum(JFValue) From Mem_Pay Where ObjID=7")).toDouble(), 500.0);
}

// Sets made before the transfers, contacts and gradings lack their tables
// and the columns of the master rows that keep their latest.
TEST_P(AccountUpgradeTest, AnOlderSetGainsTheTablesOfTheStaffCustomerAndSupplierTabs) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    for (const char* sql : {"Drop Table RS_DDGL", "Drop Table Crm_Note", "Drop Table Ven_Grade",
                            "Alter Table RS_Employee Drop Column HeadShip", "Alter Table Pub_Customer Drop Column LastRelDate",
                            "Alter Table Pub_Vender Drop Column SumGrade"})
        ASSERT_TRUE(set->ExecuteSql(QLatin1String(sql))) << sql << ": " << set->LastErrorText().toStdString();

    const AccountUpgrade::Result result = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
    ASSERT_EQ(result.outcome, AccountUpgrade::Outcome::Upgraded) << result.error.toStdString();
    EXPECT_EQ(QSet<QString>(result.added.cbegin(), result.added.cend()),
              (QSet<QString>{"RS_DDGL", "Crm_Note", "Ven_Grade", "RS_Employee.HeadShip", "Pub_Customer.LastRelDate",
                             "Pub_Vender.SumGrade"}));
    for (const char* row : {"RS_DDGL (ID, ObjID, ddDate, NewGroupID) Values (1, 2, #2026-12-01#, 3)",
                            "Crm_Note (ID, ObjID, RelDate) Values (1, 1, #2026-12-05#)",
                            "Ven_Grade (ID, ObjID, GradeDate, Grade1) Values (1, 1, #2026-12-01#, 8)"})
        EXPECT_TRUE(set->ExecuteSql(QStringLiteral("Insert Into ") + QLatin1String(row)))
            << row << ": " << set->LastErrorText().toStdString();
}

// Sets made before the money reports lack their work tables, the account
// number of a bank account, the two money views, and read trade lines
// without their stock sense: opening one brings all of it.
TEST_P(AccountUpgradeTest, AnOlderSetGainsTheMoneyReportsTablesAndViews) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    for (const char* view : {"v_ysfb", "v_sfbUnion", "v_cjStock"})
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop View %1").arg(QLatin1String(view)))) << set->LastErrorText().toStdString();
    for (const char* table : {"Anly_BankSumByPeriod", "Anly_YSF", "Anly_SFB", "Anly_IO_MoneyType"})
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop Table %1").arg(QLatin1String(table)))) << set->LastErrorText().toStdString();
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Alter Table Pub_Bank Drop Column BankAccount")));
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Create View v_cjStock As Select L.ID, L.BillCode, H.OrderType From JXC_IOCKCJB L "
                                               "Inner Join JXC_IOCK H On H.Code = L.BillCode")));

    const AccountUpgrade::Result result = AccountUpgrade::Run(set.Link(), templateFile(), scriptFile());
    ASSERT_EQ(result.outcome, AccountUpgrade::Outcome::Upgraded) << result.error.toStdString();
    EXPECT_TRUE(result.viewsError.isEmpty()) << result.viewsError.toStdString();
    for (const char* table : {"Anly_BankSumByPeriod", "Anly_YSF", "Anly_SFB", "Anly_IO_MoneyType"})
        EXPECT_TRUE(set->TableExists(QLatin1String(table))) << table;
    EXPECT_TRUE(set->ColumnExists(QStringLiteral("Pub_Bank"), QStringLiteral("BankAccount")));
    for (const char* sql : {"Select AccountName, TotalPriceReal From v_sfbUnion", "Select Customer, TotalPriceIn From v_ysfb",
                            "Select IOType, XHType, CostPrice, MoneyType From v_cjStock"}) {
        bool ok = false;
        set->Scalar(QLatin1String(sql), {}, &ok);
        EXPECT_TRUE(ok) << sql << ": " << set->LastErrorText().toStdString();
    }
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
        EXPECT_TRUE(r.remadeViews.isEmpty()) << r.remadeViews.join(u',').toStdString();
        EXPECT_TRUE(r.viewsError.isEmpty()) << r.viewsError.toStdString();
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

// Without the script's views nothing can be compared: the set keeps its
// views and stays unmarked, so that an opening with the script compares them.
TEST_P(AccountUpgradeTest, WithoutTheScriptsViewsTheSetStaysUnmarked) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    QTemporaryDir dir;
    QFile script(dir.filePath(QStringLiteral("tmpqz.sql")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();

    const AccountUpgrade::Result r = AccountUpgrade::Run(set.Link(), templateFile(), script.fileName());
    EXPECT_EQ(r.outcome, AccountUpgrade::Outcome::Upgraded) << r.error.toStdString();
    EXPECT_FALSE(r.viewsError.isEmpty());
    EXPECT_TRUE(AccountUpgrade::RecordedMark(set.Link()).isEmpty());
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

// The set opened as the program opens the chosen set, with no message.
std::unique_ptr<DbLink> openSilently(TestDb::FreshDb& set) {
    if (set.DbType() == DbEngine::SQLite) gDBSource = set->DataSource;
    gDBName = set.Name();
    std::unique_ptr<DbLink> link;
    Ui::PromptScript prompts = StrictPrompts();
    if (!mdlSystem::DBAdoConnect(link)) link.reset();
    return link;
}

// The template's indexes by lower-case name, as the shipped file holds them.
QMap<QString, AccountUpgrade::IndexInfo> templateIndexes() {
    DbLink file;
    file.DbType = DbEngine::SQLite;
    file.DataSource = templateFile();
    QMap<QString, AccountUpgrade::IndexInfo> out;
    if (!file.Open()) return out;
    for (const AccountUpgrade::IndexInfo& i : AccountUpgrade::Indexes(file))
        if (!i.Name.startsWith(QLatin1String("sqlite_"))) out.insert(i.Name.toLower(), i);
    return out;
}

QString lower(const QStringList& names) { return names.join(u',').toLower(); }

// A set made before the template had its indexes: the demo shop without the
// stock index, the ID indexes of the line and cache tables, and the unique
// bill number, two bills of which now share a number. Opening it makes every
// index of the template (the bill number's as a plain one) and nothing else
// changes.
TEST_P(AccountUpgradeTest, AnOlderSetGainsTheTemplatesIndexesWhenItOpens) {
    AccountTestEnv env(GetParam());
    TestDb::FreshDb set(GetParam(), TestDb::DemoShopData());
    for (const char* index : {"ix_JXC_IOCKCJB_Stock", "ix_JXC_IOCKCJB_ID", "ix_JXC_CKCJB_ID", "ix_JXC_IOCK_Code"})
        ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop Index ") + QLatin1String(index))) << set->LastErrorText().toStdString();
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Update JXC_IOCK Set Code='RK20261202001' Where Code='DB20261203001'")))
        << set->LastErrorText().toStdString();
    const QStringList tables = set->TableNames();
    const QString rows = TestDb::Snapshot(set.Link(), tables);
    const std::unique_ptr<DbLink> link = openSilently(set);
    ASSERT_TRUE(link);
    bool ok = false;
    QMap<QString, AccountUpgrade::IndexInfo> have;
    for (const AccountUpgrade::IndexInfo& i : AccountUpgrade::Indexes(*link, &ok)) have.insert(i.Name.toLower(), i);
    ASSERT_TRUE(ok);
    const auto wanted = templateIndexes();
    ASSERT_TRUE(wanted.contains(QStringLiteral("ix_jxc_iockcjb_stock")));
    for (auto w = wanted.cbegin(); w != wanted.cend(); ++w) {
        ASSERT_TRUE(have.contains(w.key())) << w.key().toStdString();
        EXPECT_EQ(lower(have[w.key()].Columns), lower(w.value().Columns)) << w.key().toStdString();
        EXPECT_EQ(have[w.key()].Unique, w.value().Unique && w.key() != QLatin1String("ix_jxc_iock_code"))
            << w.key().toStdString();
    }
    EXPECT_EQ(TestDb::Snapshot(*link, tables), rows);
}

// A set of an earlier build: a second index on the lines' bill number,
// which every line written paid for twice, and no counter table of the
// number series. Opening it takes the one away and makes the other.
TEST_P(AccountUpgradeTest, AnOlderSetLosesTheSecondBillNumberIndexAndGainsTheSeriesCounters) {
    AccountTestEnv env(GetParam());
    TestDb::FreshDb set(GetParam(), TestDb::DemoShopData());
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Create Index ix_JXC_IOCKCJB_BillCode On JXC_IOCKCJB (BillCode)")))
        << set->LastErrorText().toStdString();
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Drop Table Sys_CodeSeries"))) << set->LastErrorText().toStdString();
    const QStringList tables = set->TableNames();
    const QString rows = TestDb::Snapshot(set.Link(), tables);
    const std::unique_ptr<DbLink> link = openSilently(set);
    ASSERT_TRUE(link);
    bool ok = false;
    QStringList onBillCode;
    for (const AccountUpgrade::IndexInfo& i : AccountUpgrade::Indexes(*link, &ok))
        if (i.Table.compare(QLatin1String("JXC_IOCKCJB"), Qt::CaseInsensitive) == 0 && lower(i.Columns) == QLatin1String("billcode"))
            onBillCode << i.Name.toLower();
    ASSERT_TRUE(ok);
    EXPECT_EQ(onBillCode, QStringList{"ix_jxc_iockcjb_bill"});
    EXPECT_TRUE(link->TableExists(QStringLiteral("Sys_CodeSeries")));
    EXPECT_EQ(TestDb::Snapshot(*link, tables), rows);
}

// Every table of the template reads its greatest ID (the next record's ID
// less one) from an index: ID leads one of its indexes or is its key.
TEST_P(AccountUpgradeTest, EveryTableOfTheTemplateHasItsIdIndexed) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    QSet<QString> led;
    for (const AccountUpgrade::IndexInfo& i : AccountUpgrade::Indexes(set.Link()))
        if (i.Columns.first().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) led.insert(i.Table.toLower());
    int tables = 0;
    for (const QList<DbSchema::Column>& columns : DbSchema::Tables(set.Link()))
        for (const DbSchema::Column& c : columns)
            if (c.Name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
                ++tables;
                EXPECT_TRUE(c.Key || led.contains(c.Table.toLower())) << c.Table.toStdString();
            }
    EXPECT_GT(tables, 50);
}

QList<AccountUpgrade::ViewStatement> templateViews() {
    QFile script(scriptFile());
    if (!script.open(QIODevice::ReadOnly)) return {};
    return AccountUpgrade::ViewStatements(DbSchema::ScriptStatements(QString::fromUtf8(script.readAll())));
}

QString viewSql(const QString& name, const QString& as) {
    for (const AccountUpgrade::ViewStatement& v : templateViews())
        if (v.Name.compare(name, Qt::CaseInsensitive) == 0)
            return QString(v.Sql).replace(QRegularExpression(QStringLiteral("^Create\\s+View\\s+\\w+"),
                                                    QRegularExpression::CaseInsensitiveOption),
                                 QStringLiteral("Create View ") + as);
    return {};
}

// The views of a set made by an earlier build: the stock lines with a
// sub-select per line for each bill column (as v_cjkc still reads), the
// goods view without its group columns under the view that reads it, and no
// equipment disposal view at all.
void makeOlderViews(DbLink& set) {
    for (const char* drop : {"v_cjio", "v_PubCJB", "v_Pub_CJB", "v_Equip_ZCCZ"})
        ASSERT_TRUE(set.ExecuteSql(QStringLiteral("Drop View ") + QLatin1String(drop))) << set.LastErrorText().toStdString();
    const QString oldLines = viewSql(QStringLiteral("v_cjkc"), QStringLiteral("v_cjio"));
    ASSERT_FALSE(oldLines.isEmpty());
    for (const QString& sql : {oldLines, QStringLiteral("Create View v_Pub_CJB As Select C.* From Pub_CJB C"),
                               QStringLiteral("Create View v_PubCJB As Select * From v_Pub_CJB")})
        ASSERT_TRUE(set.ExecuteSql(sql)) << set.LastErrorText().toStdString();
}

QString linesView(DbLink& set) {
    return AccountUpgrade::Views(set).value_or(QHash<QString, QString>{}).value(QStringLiteral("v_cjio"));
}

// Opening such a set makes those views again (the reading view after the
// one it reads), and the set then reads as one made from the template.
TEST_P(AccountUpgradeTest, AnOlderSetReadsTheTemplatesViewsWhenItOpens) {
    AccountTestEnv env(GetParam());
    TestDb::FreshDb set(GetParam(), TestDb::DemoShopData());
    const QString sumBefore = set->Scalar(QStringLiteral("Select Sum(Amount * IOType) From v_cjio")).toString();
    makeOlderViews(set.Link());
    ASSERT_FALSE(linesView(set.Link()).contains(QStringLiteral("join"), Qt::CaseInsensitive));
    const QStringList tables = set->TableNames();
    const QString rows = TestDb::Snapshot(set.Link(), tables);
    const std::unique_ptr<DbLink> link = openSilently(set);
    ASSERT_TRUE(link);
    EXPECT_TRUE(linesView(*link).contains(QStringLiteral("join"), Qt::CaseInsensitive)) << linesView(*link).toStdString();
    EXPECT_EQ(link->Scalar(QStringLiteral("Select Sum(Amount * IOType) From v_cjio")).toString(), sumBefore);
    bool ok = false;
    EXPECT_GT(link->Scalar(QStringLiteral("Select Count(*) From v_PubCJB Where GroupName Is Not Null"), 0, &ok).toInt(), 0)
        << link->LastErrorText().toStdString();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(link->ViewExists(QStringLiteral("v_Equip_ZCCZ")));
    EXPECT_EQ(AccountUpgrade::RecordedMark(*link), AccountUpgrade::TemplateMark(templateFile()));
    EXPECT_EQ(TestDb::Snapshot(*link, tables), rows);

    // Compared once more, nothing differs from the template.
    ASSERT_TRUE(link->ExecuteSql(QStringLiteral("Delete From Sys_SchemaMark")));
    const AccountUpgrade::Result again = AccountUpgrade::Run(*link, templateFile(), scriptFile());
    EXPECT_TRUE(again.remadeViews.isEmpty()) << again.remadeViews.join(u',').toStdString();
    EXPECT_TRUE(again.viewsError.isEmpty()) << again.viewsError.toStdString();
}

// A view that cannot be made again (a table of an earlier build holds its
// name): the set opens with the views it had and the tables it gained, the
// failure is in the error log, no message stops the opening, and the next
// opening tries again.
TEST_P(AccountUpgradeTest, ViewsThatCannotBeMadeAgainLeaveTheSetOpenAndLogged) {
    AccountTestEnv env(GetParam());
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    makeOlder(set.Link());
    makeOlderViews(set.Link());
    ASSERT_TRUE(set->ExecuteSql(QStringLiteral("Create Table v_Equip_ZCCZ (ID Long)"))) << set->LastErrorText().toStdString();
    const QString oldLines = linesView(set.Link());
    const std::unique_ptr<DbLink> link = openSilently(set);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->IsOpen());
    EXPECT_FALSE(link->InTransaction());
    EXPECT_TRUE(link->TableExists(QStringLiteral("Pub_CJImg")));
    EXPECT_EQ(linesView(*link), oldLines);
    EXPECT_TRUE(AccountUpgrade::RecordedMark(*link).isEmpty());
    QFile log(env.Bin() + QStringLiteral("/Log/ErrorOper.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(QStringLiteral("UpgradeAccountViews")) && logged.contains(QStringLiteral("v_Equip_ZCCZ")))
        << logged.toStdString();

    ASSERT_TRUE(link->ExecuteSql(QStringLiteral("Drop Table v_Equip_ZCCZ")));
    const AccountUpgrade::Result next = AccountUpgrade::Run(*link, templateFile(), scriptFile());
    EXPECT_TRUE(next.viewsError.isEmpty()) << next.viewsError.toStdString();
    EXPECT_TRUE(next.remadeViews.contains(QStringLiteral("v_cjio"))) << next.remadeViews.join(u',').toStdString();
    EXPECT_TRUE(linesView(*link).contains(QStringLiteral("join"), Qt::CaseInsensitive));
}

OSTREL_ON_EVERY_ENGINE(AccountUpgradeTest);

}  // namespace

namespace {

// Two workstations open the same older set at the same moment: one brings it
// up to date, the other waits and finds it done; neither fails, and each
// table, column and view is made once.
TEST_P(AccountUpgradeTest, TwoWorkstationsOpeningAnOlderSetAtOnceBothSucceed) {
    TestDb::FreshDb set(GetParam(), TestDb::BlankSetData());
    makeOlder(set.Link());
    makeOlderViews(set.Link());
    const QString mark = AccountUpgrade::TemplateMark(templateFile());  // read once, before the threads
    ASSERT_FALSE(mark.isEmpty());
    AccountUpgrade::Result results[2];
    std::vector<std::thread> workstations;
    for (AccountUpgrade::Result& result : results)
        workstations.emplace_back([&set, &result] {
            DbLink link;
            if (set.DbType() == DbEngine::PostgreSQL) {
                TestDb::ApplyServer(link, set.Name());
            } else {
                link.DbType = DbEngine::SQLite;
                link.DataSource = set->DataSource;
            }
            if (!link.Open()) {
                result.outcome = AccountUpgrade::Outcome::Failed;
                result.error = link.LastErrorText();
                return;
            }
            result = AccountUpgrade::Run(link, templateFile(), scriptFile());
        });
    for (std::thread& t : workstations) t.join();
    int added = 0, remade = 0;
    for (const AccountUpgrade::Result& r : results) {
        EXPECT_NE(r.outcome, AccountUpgrade::Outcome::Failed) << r.error.toStdString();
        EXPECT_TRUE(r.viewsError.isEmpty()) << r.viewsError.toStdString();
        added += r.added.isEmpty() ? 0 : 1;
        remade += r.remadeViews.isEmpty() ? 0 : 1;
    }
    EXPECT_EQ(added, 1);
    EXPECT_EQ(remade, 1);
    EXPECT_EQ(AccountUpgrade::RecordedMark(set.Link()), mark);
    EXPECT_TRUE(set->ColumnExists(QStringLiteral("Pub_CJPrice"), QStringLiteral("CostPrice")));
    EXPECT_FALSE(set->TableExists(QStringLiteral("Sys_UpgradeLock")));
}

}  // namespace
