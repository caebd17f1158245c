// List texts, column entries, counts, column lists and per-user work tables.
#include "core/SysDbFixture.h"
#include "lookups/ListHelpers.h"
#include "users/UserGlobals.h"

using namespace SysDbTest;

namespace {

// Checks the helpers that turn table rows into bar-separated texts, dictionary entries and counts,
// and the one that copies a table for a user. SetUp fills one small set of tables with deliberate
// gaps, such as empty names, a missing ID and a caption on two lines, and the tests derive their
// expected texts from it. The copy test also depends on the global user ID, which it sets before
// its calls and TearDown puts back to 0.
class ListHelpers : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        gDbAdo = db->Connect();
        // A second connection to the same database, so tables created through gDbAdo are also
        // there for code that reads through gDbSys.
        gDbSys = db->Connect();
        // Entry 2 has no name and entry 4 belongs to another list, so neither may show up in the
        // texts for Unit. The last Anly_CKCJB row has no ID.
        ASSERT_TRUE(gDbAdo->ExecuteScript(
            "Create Table Pub_TypeList (ID Long, Code Text(50));\n"
            "Create Table Pub_TypeDetail (ID Long, ObjID Long, Name Text(50), OrderNo Long);\n"
            "Insert Into Pub_TypeList (ID, Code) Values (1, 'Unit');\n"
            "Insert Into Pub_TypeList (ID, Code) Values (2, 'Other');\n"
            "Insert Into Pub_TypeDetail (ID, ObjID, Name, OrderNo) Values (1, 1, '本', 1);\n"
            "Insert Into Pub_TypeDetail (ID, ObjID, Name, OrderNo) Values (2, 1, '', 2);\n"
            "Insert Into Pub_TypeDetail (ID, ObjID, Name, OrderNo) Values (3, 1, '套', 3);\n"
            "Insert Into Pub_TypeDetail (ID, ObjID, Name, OrderNo) Values (4, 2, '别的', 1);\n"
            "Create Table GridDisp (GridType Long, [Key] Text(50), Caption Text(50), Width Long, OrderNo Long);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, Width, OrderNo) Values (5, 'Code', '书号', 1200, 1);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, Width, OrderNo) Values (5, 'Name', '', 2400, 2);\n"
            "Insert Into GridDisp (GridType, [Key], Caption, Width, OrderNo) Values (5, 'Memo', '', 800, 3);\n"
            "Create Table Anly_CKCJB (ID Long, Name Text(50), Photo Image, Amount Double, OrderNo Long);\n"
            "Insert Into Anly_CKCJB (ID, Name, Amount, OrderNo) Values (1, '活着', 3, 1);\n"
            "Insert Into Anly_CKCJB (ID, Name, Amount, OrderNo) Values (2, '围城', 5, 2);\n"
            "Insert Into Anly_CKCJB (Name, Amount, OrderNo) Values ('无编号', 1, 3)"))
            << gDbAdo->LastErrorText().toStdString();
        // A caption on two lines.
        ASSERT_TRUE(gDbAdo->ExecuteSql("Update GridDisp Set Caption=" + Sql::Text("书名\r\n（全称）") + " Where [Key]='Name'"));
    }
    void TearDown() override { gUserID = 0; }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(ListHelpers, ListTextsOfEntries) {
    // The text starts with a bar, and each named entry adds a bar and its name; the empty name
    // adds nothing, hence two bars before 本. A list without entries is the single bar.
    EXPECT_EQ(mdlSystem::GetTypeDetailList("unit", {}), "||本|套");
    EXPECT_EQ(mdlSystem::GetTypeDetailList("Nothing", {}), "|");
    EXPECT_EQ(mdlSystem::GetTypeDetailList("x' Or '1'='1", {}), "|");
    EXPECT_EQ(mdlSystem::GetTypeDetailList({}, "Anly_CKCJB"), "||活着|围城|无编号");
    // A table that cannot be read gives an empty text, unlike the single bar of an empty list.
    EXPECT_EQ(mdlSystem::GetTypeDetailList({}, "NoTable"), "");
}

TEST_P(ListHelpers, GridColumnsAsListsAndEntries) {
    CalcParmDict entries;
    entries.Add("Code", clsCalcParm{"Code", {}, "旧标题", {}, 0});
    // Here an empty caption does keep its place, as the closing bar for Memo shows, and the line
    // break inside a caption is dropped.
    EXPECT_EQ(mdlSystem::GetGridDispList(5, entries, "Caption"), "|书号|书名（全称）|");
    EXPECT_EQ(mdlSystem::GetGridDispList(5, entries, "Width"), "|1200|2400|800");
    // The calls also fill the dictionary: Name is added with its line break intact, Code keeps the
    // title it had, and Memo without a caption is left out.
    EXPECT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Item("Code").Name, "旧标题");
    EXPECT_EQ(entries.Item("Name").Name, "书名\r\n（全称）");
    EXPECT_EQ(mdlSystem::GetGridDispKeys(5, entries), "|Code_书号|Name_书名（全称）|Memo_");
    EXPECT_EQ(mdlSystem::GetGridDispList(99, entries, "Caption"), "|");
    EXPECT_EQ(mdlSystem::GetCalcParmKeyByName(entries, "旧标题"), "Code");
    EXPECT_EQ(mdlSystem::GetCalcParmKeyByName(entries, "書號"), "");
    EXPECT_EQ(mdlSystem::GetCalcParmKeyByName(entries, ""), "");
    // The search by name is exact in case, so title does not find Title.
    CalcParmDict cased;
    cased.Add("a", clsCalcParm{"a", {}, "Title", {}, 0});
    EXPECT_EQ(mdlSystem::GetCalcParmKeyByName(cased, "title"), "");
}

TEST_P(ListHelpers, RowsColumnsAndCounts) {
    CalcParmDict rows;
    rows.Add("2K", clsCalcParm{"2K", {}, "已有", {}, 0});
    mdlSystem::LoadTableToDictionary("Anly_CKCJB", rows);
    // Three rows give two entries: 2K was there before and keeps its name, and the row without an
    // ID is passed over.
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(rows.Item("1K").Name, "活着");
    EXPECT_EQ(rows.Item("2K").Name, "已有");
    // The Photo column is missing from the list, although the table has it.
    EXPECT_EQ(mdlSystem::GetFieldList("Anly_CKCJB").toLower(), "id,name,amount,orderno");  // the server folds names
    EXPECT_EQ(mdlSystem::GetFieldList(""), "");
    EXPECT_EQ(mdlSystem::GetRecordCount("Anly_CKCJB"), 3);
    EXPECT_EQ(mdlSystem::GetRecordCount("NoTable"), 0);
}

// The copy's name is the table, the user ID filled to three digits, then the suffix: user 12 with
// suffix 2 gives 0122, user 7 with suffix 1 gives 0071.
TEST_P(ListHelpers, EachUserGetsAFreshCopyOfAWorkTable) {
    gUserID = 12;
    const bool single = GetParam() == DbEngine::SQLite;
    // With false, SQLite works on the table itself and the other engines make a copy; with true,
    // SQLite copies as well.
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", false, "2"), single ? "Anly_CKCJB" : "Anly_CKCJB0122");
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", true, "2"), "Anly_CKCJB0122");
    // This extra row must vanish when user 12 copies again: the count below is 3, not 4, and the
    // amounts 3, 5 and 1 add up to 9.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Insert Into Anly_CKCJB0122 (ID, Name) Values (9, '旧行')"));
    gUserID = 7;
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", true, "1"), "Anly_CKCJB0071");
    gUserID = 12;
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", true, "2"), "Anly_CKCJB0122");
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Anly_CKCJB0122").toInt(), 3);
    EXPECT_EQ(gDbAdo->Scalar("Select Sum(Amount) From Anly_CKCJB0122").toDouble(), 9);
    // An ID of four digits is written in full, not cut to three.
    gUserID = 2048;
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", true, ""), "Anly_CKCJB2048");
    // A failed copy hands back no name.
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_Missing", true, ""), "");
    EXPECT_FALSE(gDbAdo->HasTable("Anly_Missing2048"));
    // A suffix that carries SQL is refused with an empty name, and the source table must still
    // exist afterwards.
    EXPECT_EQ(mdlSystem::CopyToUserTempTable("Anly_CKCJB", true, "; Drop Table Anly_CKCJB"), "");
    EXPECT_TRUE(gDbAdo->HasTable("Anly_CKCJB"));
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemCopyToUserTempTable(Anly_Missing)"));
}

OSTREL_ON_EVERY_ENGINE(ListHelpers);

}  // namespace
