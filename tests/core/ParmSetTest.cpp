// Loading, seeding, reading and writing the business parameters.
#include "SysDbFixture.h"
#include "core/mdlParmSet.h"
#include "platform/ui/Prompt.h"

using namespace SysDbTest;

namespace {

// Checks how business parameters get from the Pub_ParmSet table into the cache and the global
// variables, and back again. The int parameter picks the engine for a fresh database, which SetUp
// makes the current account set through gDbAdo. A load fills an empty table from the template
// file, while reads and writes work on single rows. Cache and globals are shared by the whole
// process, so tests put marker values in them before a load and look at what is left afterwards.
class ParmSet : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        account = std::make_unique<TestDb::FreshDb>(GetParam());
        gDbAdo = account->Connect();
        mdlSystem::ParmSetCache().clear();
    }
    void TearDown() override { mdlSystem::ParmSetCache().clear(); }
    // The template account set as shipped, in the data folder.
    void ShipTemplate() { ASSERT_TRUE(ProgramFolder::Build(folder.BinData("tmpqz.sys"), {"tmpqz"})); }
    // Called by each test that needs the table, not by SetUp, because a missing table is itself
    // one of the cases. Code has no unique key, so two rows of one code can be stored, as
    // ReadingRulesOfTheLoad does.
    void CreateTable() {
        ASSERT_TRUE(gDbAdo->ExecuteSql("Create Table Pub_ParmSet (ParentID Long Default 0, ID Long Default 0, "
                                       "Code Text(50), Name Text(50), OrderNo Long Default 0, [Value] Memo, IsSys Long)"));
    }
    // The condition goes into the SQL as it stands, so callers quote their own values; without
    // one, every row counts.
    int Rows(const QString& where = "1=1") {
        return gDbAdo->Scalar("Select Count(*) From Pub_ParmSet Where " + where).toInt();
    }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> account;
};

TEST_P(ParmSet, EmptyTableIsSeededFromTheTemplate) {
    ShipTemplate();
    CreateTable();
    // Rows that the load does not see count as empty and go with the copy.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (-1, 1, 'fieldlistX', 'a|b')"));
    // 9 differs from the expected 2 and 1, so those values can only come from the load.
    gMoneyLen = gAllowZeroKC = 9;
    Ui::PromptScript prompts;
    mdlSystem::LoadParmSet();
    EXPECT_TRUE(prompts.Asked().empty());
    // The expected count comes from the template itself, so adding a parameter there needs no
    // change here. The lower bound of 40 keeps two empty tables from passing as equal.
    const int shipped = gDbTemp->Scalar("Select Count(*) From Pub_ParmSet").toInt();
    EXPECT_GT(shipped, 40);
    EXPECT_EQ(Rows(), shipped);
    EXPECT_EQ(Rows("Code='fieldlistX'"), 0);
    EXPECT_EQ(gMoneyLen, 2);
    EXPECT_EQ(gAllowZeroKC, 1);
    EXPECT_EQ(gZDDays, 22);
    EXPECT_EQ(mdlSystem::ParmSetCache().value("SysLock"), "0");
}

// The file exists under the expected name but lacks the table. The load shows one message,
// answered here in advance, and then fills in nine rows under ParentID 1.
TEST_P(ParmSet, TemplateWithoutTheTableGivesTheNineFixedRows) {
    ASSERT_TRUE(ProgramFolder::Build(folder.BinData("tmpqz.sys"), {"qzLan"}));  // a file without Pub_ParmSet
    CreateTable();
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::LoadParmSet();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "系统检测到您的配置文件[tmpqz.sys]不是最新版本！请联系我们升级最新版本！");
    EXPECT_EQ(Rows("ParentID=1"), 9);
    EXPECT_EQ(gAllowZeroKC, 1);
    EXPECT_EQ(gGoodsPriceCalcType, 0);
    EXPECT_EQ(gMoneyLen, 2);
}

TEST_P(ParmSet, EmptyTemplateTableStopsSilentlyAfterTwoCopies) {
    ShipTemplate();
    // ShipTemplate has to run first, since this opens the file it built and empties the table
    // inside it.
    gDbTemp = ProgramFolder::OpenFile(folder.BinData("tmpqz.sys"));
    ASSERT_TRUE(gDbTemp->ExecuteSql("Delete From Pub_ParmSet"));
    CreateTable();
    gNeedAudit = 5;
    Ui::PromptScript prompts;
    mdlSystem::LoadParmSet();
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_TRUE(mdlSystem::ParmSetCache().isEmpty());
    // The marker 5 is still there, so the load ended before it assigned the variables.
    EXPECT_EQ(gNeedAudit, 5);
}

// Neither table nor template exists here. A missing table is reported to the user and not created,
// unlike an empty one, which is seeded.
TEST_P(ParmSet, MissingTableWarnsAndLoadsNothing) {
    gNeedAudit = 5;
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::LoadParmSet();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "检测到数据库结构过旧，可能需要升级,请联系开发商升级数据库！");
    EXPECT_EQ(gNeedAudit, 5);
}

TEST_P(ParmSet, ReadingRulesOfTheLoad) {
    CreateTable();
    // The table has rows the load can see, so no template is needed. Each row tests one
    // conversion; '13.5abc', for example, gives 13.5 because the leading number is read and the
    // rest dropped.
    ASSERT_TRUE(gDbAdo->ExecuteScript(
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 1, 'NeedAudit', Null);\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 2, 'MoneyLen', Null);\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 3, 'ImgSaveMode', '1');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 4, 'Cess', '13.5abc');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 5, 'ServerSharePath', '\\\\srv\\共享');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 6, 'AmountLen', '3');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 7, 'AmountLen', '4');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 8, 'WHDays', '');\n"
        "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 9, 'UseServerShare', '1.0')"));
    gNeedAudit = 7;
    // Set to 1, the same as the stored value, so the 0 expected below must have been written by
    // the load.
    gImgSaveMode = 1;
    mdlSystem::LoadParmSet();
    EXPECT_EQ(gNeedAudit, 7);        // Null leaves a whole-number variable
    EXPECT_EQ(gMoneyLen, 0);         // Null gives 0 for a number
    EXPECT_EQ(gImgSaveMode, 0);
    EXPECT_DOUBLE_EQ(gCess, 13.5);
    EXPECT_EQ(gServerSharePath, "\\\\srv\\共享");  // text kept as stored
    EXPECT_EQ(gAmountLen, 3);        // the lower ID wins
    // ZDDays and WHDays show that a default stands in only for a missing row: without a row the
    // result is 22, while an empty text counts as 0.
    EXPECT_EQ(gZDDays, 22);          // no row
    EXPECT_EQ(gWHDays, 0);           // a row with an empty value
    // The stored '1.0' arrives as the text "1", unlike ServerSharePath, which keeps its exact
    // text.
    EXPECT_EQ(gUseServerShare, "1");
    EXPECT_EQ(gAllowFKCJZ, 0);       // no row
}

TEST_P(ParmSet, CachedReadInsertsOnlyAMissingRowAndNeverOverwrites) {
    CreateTable();
    // Neither the cache nor the table knows the code yet, so the given default is returned, stored
    // as a row and cached.
    EXPECT_EQ(mdlSystem::GetParmValueCached("SysLock", "0"), "0");
    EXPECT_EQ(Rows("Code='SysLock'"), 1);
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Pub_ParmSet Set [Value]='1' Where Code='SysLock'"));
    EXPECT_EQ(mdlSystem::GetParmValueCached("SysLock", "0"), "0");  // from the cache, no query
    // Another workstation's row (or a fieldlist row the load leaves out) keeps its value.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (-1, 50, 'fieldcrypt12', 'Price')"));
    EXPECT_EQ(mdlSystem::GetParmValueCached("fieldcrypt12", ""), "Price");
    EXPECT_EQ(gDbAdo->Scalar("Select [Value] From Pub_ParmSet Where Code='fieldcrypt12'").toString(), "Price");
}

TEST_P(ParmSet, WritesKeepTextQuoteTheCodeAndMarkFieldLists) {
    CreateTable();
    // The fieldlist prefix of the code puts the row under ParentID -1, which a load leaves out;
    // the write still caches it at once.
    mdlSystem::SetParmValue("fieldlistPub_CJB", "Code|Name|Price");
    EXPECT_EQ(Rows("Code='fieldlistPub_CJB' And ParentID=-1"), 1);
    EXPECT_EQ(mdlSystem::ParmSetCache().value("fieldlistPub_CJB"), "Code|Name|Price");
    mdlSystem::SetParmValue("RSAutoCalcAge", "2024-03-05");
    // A second write to the same code updates its row, so the count stays 1.
    mdlSystem::SetParmValue("RSAutoCalcAge", "2024-04-01");
    EXPECT_EQ(Rows("Code='RSAutoCalcAge'"), 1);
    EXPECT_EQ(mdlSystem::GetParmValue("RSAutoCalcAge", "x").toString(), "2024-04-01");
    mdlSystem::SetParmValue("O'Brien", "a");
    EXPECT_EQ(mdlSystem::GetParmValue("O'Brien", "x").toString(), "a");
    EXPECT_EQ(mdlSystem::GetParmValue("Nothing", "dft").toString(), "dft");
    // The load rebuilds the cache, which drops the fieldlist entry cached by the write above.
    mdlSystem::LoadParmSet();
    EXPECT_FALSE(mdlSystem::ParmSetCache().contains("fieldlistPub_CJB"));
    EXPECT_TRUE(mdlSystem::ParmSetCache().contains("RSAutoCalcAge"));
    // The code is still cached at this point, so the invalid result shows that GetParmValue asks
    // the table and not the cache.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Drop Table Pub_ParmSet"));
    EXPECT_FALSE(mdlSystem::GetParmValue("RSAutoCalcAge", "x").isValid());  // a failed query is no default
}

OSTREL_ON_EVERY_ENGINE(ParmSet);

// 1900 can be divided by 100 but not by 400, so it is no leap year, while 2024 is one.
TEST(DaysInMonth, LeapYearsAndTheYearEnd) {
    EXPECT_EQ(mdlSystem::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(mdlSystem::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(mdlSystem::DaysInMonth(2024, 12), 31);
    EXPECT_EQ(mdlSystem::DaysInMonth(2024, 13), 31);  // January of the next year
    EXPECT_EQ(mdlSystem::DaysInMonth(1900, 2), 28);
}

}  // namespace
