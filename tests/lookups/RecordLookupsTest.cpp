// The tables of each bill type and the small record look-ups and sums, on
// both engines: first-row answers, the condition step, null sums, names that
// are no table names.
#include "core/SysDbFixture.h"
#include "lookups/OrderTables.h"
#include "lookups/RecordLookups.h"

using namespace SysDbTest;

// Checks the look-ups that map bill types to table names and period words to interval codes, then
// the ones that read records and sums from a database. The first two tests are pure mappings and
// need no connection. The rest share a fixture that builds a vendor table and a table of amounts
// in a fresh database for the engine given by the test parameter, then points the global gDbAdo at
// it. Most look-ups take no connection argument, so they work only once that global is set.
TEST(BillTables, EachRangeHasItsHeaderAndLineTable) {
    struct Case { int type; const char* header; const char* lines; };
    // The types sit on both sides of the range edges: 19 still has the order tables, 20 has none,
    // 21 starts the next pair, and 59, 60 and 61 repeat the pattern. Type 4701 has a header table
    // but no line table, so an empty line name does not mean an unknown type.
    const Case cases[] = {
        {-3, "JXC_Order", "JXC_OrderCJB"}, {0, "JXC_Order", "JXC_OrderCJB"},  {19, "JXC_Order", "JXC_OrderCJB"},
        {20, "", ""},                      {21, "JXC_IOCK", "JXC_IOCKCJB"},   {59, "JXC_IOCK", "JXC_IOCKCJB"},
        {60, "", ""},                      {61, "JXC_SFB", "JXC_SFDetail"},   {71, "JXC_SFB", "JXC_SFDetail"},
        {81, "JXC_SFB", "JXC_SFDetail"},   {2451, "JXC_SFB", "JXC_SFDetail"}, {101, "JXC_SQD", "JXC_SQDetail"},
        {4701, "SC_JHD", ""},              {4702, "SC_JGD", "SC_JGDetail"},   {4703, "SC_FYD", "SC_FYDetail"},
        {4704, "SC_YSD", "SC_YSDetail"},   {5101, "CW_Cert", "CW_CertDetail"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mdlJxc::GetOrderTableName(c.type), c.header) << c.type;
        EXPECT_EQ(mdlJxc::GetOrderDetailTableName(c.type), c.lines) << c.type;
    }
}

TEST(DateUnits, OnlyTheFourPeriodWordsHaveAnInterval) {
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QStringLiteral("年")), "yyyy");
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QStringLiteral("月")), "m");
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QStringLiteral("日")), "d");
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QStringLiteral("小时")), "h");
    // An unlisted word and a null value both give an empty string, so callers must expect one.
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QStringLiteral("周")), "");
    EXPECT_EQ(mdlJxc::GetDateUnitFormat(QVariant()), "");
}

namespace {

class RecordLookups : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        // Vendors 1 and 2 share a name on purpose, so a look-up by name has to choose between
        // them. A failed script leaves SetUp here, before gDbAdo is set.
        ASSERT_TRUE(db->Link().ExecuteScript(
            "Create Table Pub_Vender (ID Long, Code Text(20), Name Text(50));\n"
            "Insert Into Pub_Vender (ID, Code, Name) Values (1, 'V01', '新华书店');\n"
            "Insert Into Pub_Vender (ID, Code, Name) Values (2, 'V02', '新华书店');\n"
            "Insert Into Pub_Vender (ID, Code, Name) Values (3, 'V03', 'O''Neil Books');\n"
            "Create Table Lines (ObjID Long, Amount Double, Kind Text(10), BillDate DateTime);\n"
            "Insert Into Lines (ObjID, Amount, Kind, BillDate) Values (7, 2.5, 'a', #2024-03-05#);\n"
            "Insert Into Lines (ObjID, Amount, Kind, BillDate) Values (7, 4.25, 'b', #2024-04-01#);\n"
            "Insert Into Lines (ObjID, Amount, Kind, BillDate) Values (8, 100, 'a', #2024-03-05#)"));
        gDbAdo = db->Connect();
    }
    ProgramFolder folder;
    // Declared after folder, so the database is destroyed first, while the program folder still
    // exists.
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(RecordLookups, ValuesByNameTakeTheFirstRowAndQuoteTheName) {
    EXPECT_EQ(mdlJxc::GetValueByNameEx("新华书店", "Pub_Vender", "Code").toString(), "V01");
    // The apostrophe would end the SQL text early if the look-up did not quote the name.
    EXPECT_EQ(mdlJxc::GetValueByNameEx("O'Neil Books", "Pub_Vender", "Code").toString(), "V03");
    EXPECT_FALSE(mdlJxc::GetValueByNameEx("无此书店", "Pub_Vender", "Code").isValid());
    EXPECT_FALSE(mdlJxc::GetValueByNameEx("新华书店", "Pub_Vender", "NoSuchColumn").isValid());
    // A table argument carrying a second statement gives an invalid value, and the next check
    // shows that the Lines table was not dropped.
    EXPECT_FALSE(mdlJxc::GetValueByNameEx("x", "Pub_Vender; Drop Table Lines", "Code").isValid());
    EXPECT_TRUE(gDbAdo->TableExists("Lines"));
    EXPECT_TRUE(folder.ErrorLog().contains("GetValueByNameEx"));

    EXPECT_EQ(mdlJxc::GetValueByName(2, "Pub_Vender", "Code").toString(), "V02");
    EXPECT_FALSE(mdlJxc::GetValueByName(9, "Pub_Vender", "Code").isValid());

    // Unlike the single-value look-up, this one returns both vendors of that name.
    const RecordsetPtr same = mdlJxc::GetRsByName("新华书店", "Pub_Vender");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->RecordCount(), 2);
}

TEST_P(RecordLookups, OpenByIdFallsBackToTheAccountSetAndHandsItBack) {
    // A null link makes OpenRsByID use gDbAdo and write it back through the parameter. The pointer
    // is borrowed; gDbAdo keeps ownership.
    DbLink* link = nullptr;
    const RecordsetPtr rs = mdlJxc::OpenRsByID(3, link, "Pub_Vender");
    ASSERT_TRUE(rs);
    EXPECT_EQ(link, gDbAdo.get());
    EXPECT_EQ(rs->Value("Code").toString(), "V03");
    // An ID without a row gives an open recordset already at its end, not a null pointer.
    EXPECT_TRUE(mdlJxc::OpenRsByID(4, "Pub_Vender")->IsEOF());
}

TEST_P(RecordLookups, SumsOfAnOwnerTakeTheConditionWithOrWithoutItsAnd) {
    QString none;
    EXPECT_EQ(mdlJxc::GetSumByObjID("Lines", 7, "Amount", none), Money::FromText("6.75").value());
    EXPECT_EQ(none, "");
    // The condition is read and rewritten in place: it is trimmed and given a leading " and ", so
    // it can follow the owner test. One that already starts with AND, in capitals too, stays as it
    // was.
    QString bare = "  Kind='a' ";
    EXPECT_EQ(mdlJxc::GetSumByObjID("Lines", 7, "Amount", bare), Money::FromText("2.5").value());
    EXPECT_EQ(bare, " and Kind='a'");
    QString led = "AND Kind='b'";
    EXPECT_EQ(mdlJxc::GetSumByObjID("Lines", 7, "Amount", led), Money::FromText("4.25").value());
    EXPECT_EQ(led, "AND Kind='b'");
    // No row sums to null, which counts as 0; so does a statement the database refuses.
    QString empty;
    EXPECT_EQ(mdlJxc::GetSumByObjID("Lines", 99, "Amount", empty), Money());
    EXPECT_EQ(mdlJxc::GetSumValue("Lines", "NoSuchColumn", "ObjID=7"), Money());

    // Strictly before 1 April leaves 2.5 and 100, hence 102.5; the row dated on that day falls to
    // the >= query below.
    EXPECT_EQ(mdlJxc::GetSumValue("Lines", "Amount", "BillDate<#2024-04-01#"), Money::FromText("102.5").value());
    EXPECT_EQ(mdlJxc::GetSumBySql(*gDbAdo, "Select Sum(Amount) From Lines Where BillDate>=#2024-04-01#"),
              Money::FromText("4.25").value());
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(RecordLookups);
