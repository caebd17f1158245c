// List definitions, units, currencies, discount kinds and member grades of
// the open account set, from the shipped template and from small fixtures.
#include "core/SysDbFixture.h"
#include "lookups/SysParms.h"
#include "lookups/TypeLists.h"
#include "platform/ui/Prompt.h"

using namespace SysDbTest;

namespace {

// Runs the loaders of lists, units, currencies, discount kinds and grades against a new database
// for each test and compares what they leave behind in global dictionaries. A test first creates
// its tables, through the template or a short script, then calls the mdlSystem function and reads
// the dictionary, the money type, the stored rows or the error log. The connection and the
// dictionaries are globals that outlive a test, so the fixture sets the connection anew and
// empties three of the dictionaries around each run.
class Dictionaries : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        gDbAdo = db->Connect();
        // Cleared before the test as well as after it, because the grade test starts with an
        // update that must find no grades loaded.
        gMemGradeDict.RemoveAll();
    }
    void TearDown() override {
        gTypeListDict.RemoveAll();
        gMemGradeDict.RemoveAll();
        gYHTypeDict.RemoveAll();
    }
    // The business parameters that the reload of units and currencies reads.
    void Parameters() {
        // Value stands in brackets so that it is read as a column name.
        Run("Create Table Pub_ParmSet (ParentID Long, ID Long, Code Text(50), Name Text(50), [Value] Memo);\n"
            "Insert Into Pub_ParmSet (ParentID, ID, Code, [Value]) Values (1, 1, 'MoneyLen', '2')");
    }
    void Template() { ASSERT_TRUE(LoadFolder(*gDbAdo, "tmpqz")); }
    // ASSERT_TRUE returns only from the function it stands in, so a test goes on after a failed
    // script; the message carries the link's own error text.
    void Run(const QString& script) { ASSERT_TRUE(gDbAdo->ExecuteScript(script)) << gDbAdo->LastErrorText().toStdString(); }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(Dictionaries, TheTemplateLoadsItsListsUnitsAndCurrencies) {
    Template();
    // Emptied, like the version below, so that the values checked later can only come from this
    // load.
    gMoneyType.clear();
    gSubVer = 0;
    mdlSystem::InitSysComboList(*gDbAdo);
    EXPECT_EQ(gSubVer, 6);
    ASSERT_TRUE(gTypeListDict.Exists("headship"));
    // The key column differs by list: headship is keyed by ID, moneytype by Name.
    EXPECT_EQ(gTypeListDict.Item("headship").Key, "ID");
    EXPECT_EQ(gTypeListDict.Item("headship").Func, "null");
    EXPECT_EQ(gTypeListDict.Item("moneytype").Name, "Sys_MoneyTran");
    EXPECT_EQ(gTypeListDict.Item("moneytype").Key, "Name");
    // Unit and currency entries are keyed by their name with a K added, so 箱 is found as 箱K, here
    // with factor 50 to its base unit 本.
    EXPECT_EQ(gUnitTranDict.Item("箱K").dXS, 50);
    EXPECT_EQ(gUnitTranDict.Item("箱K").BaseUnit, "本");
    EXPECT_EQ(gUnitTranDict.begin()->first, "本K");
    EXPECT_DOUBLE_EQ(gMoneyTranDict.Item("美元K").dXS, 7.2);
    EXPECT_EQ(gMoneyType, "人民币");
    mdlSystem::InitYHType();
    // Discount kinds are keyed by the row's ID with a K added, not by name.
    EXPECT_DOUBLE_EQ(gYHTypeDict.Item("1K").Value, 0.95);
    EXPECT_EQ(gYHTypeDict.Item("3K").Code, "3");
    mdlSystem::InitMemGrade();
    ASSERT_EQ(gMemGradeDict.Count(), 4);
    EXPECT_EQ(gMemGradeDict.begin()->second.Name, "钻石会员");
    // The template must bring exactly one counter row for type 41, standing at 0.
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From TP_OrderCode Where OrderType=41 And OrderNumber=0").toInt(), 1);
}

// Codes are compared without case, so rows 9 and 3 are one definition. Row 9 is inserted first,
// yet row 3 must win: the ID decides, not the order of insertion.
TEST_P(Dictionaries, DefinitionsByCodeFirstVisibleRowWins) {
    Parameters();
    Run("Create Table Sys_DBInfo (DBVer Long);\n"
        "Insert Into Sys_DBInfo (DBVer) Values (13);\n"
        "Create Table Pub_TypeList (ID Long, Code Text(50), Name Text(50), GridType Long, DataField Text(50), tblName Text(50), NotDropDown Long);\n"
        "Insert Into Pub_TypeList (ID, Code, DataField, tblName, NotDropDown) Values (9, 'unit', 'Name', 'Later', 0);\n"
        "Insert Into Pub_TypeList (ID, Code, DataField, tblName, NotDropDown) Values (3, 'Unit', '', '', 0);\n"
        "Insert Into Pub_TypeList (ID, Code, DataField, tblName, NotDropDown) Values (1, 'Hidden', '', '', 1);\n"
        "Insert Into Pub_TypeList (ID, Code, DataField, tblName, NotDropDown) Values (2, 'Bank', 'Code', 'Banks', 0)");
    mdlSystem::InitSysComboList(*gDbAdo);
    // Four rows leave two entries: row 9 falls to row 3 as a duplicate and row 1 is hidden by its
    // NotDropDown of 1.
    EXPECT_EQ(gTypeListDict.Count(), 2);
    // An empty DataField becomes ID, while an empty tblName stays empty; the text Later here would
    // mean that row 9 had won.
    EXPECT_EQ(gTypeListDict.Item("unit").Key, "ID");
    EXPECT_EQ(gTypeListDict.Item("unit").Name, "");
    EXPECT_EQ(gTypeListDict.Item("bank").Name, "Banks");
    EXPECT_FALSE(gTypeListDict.Exists("hidden"));
    // Up to version 12 nothing is hidden.
    Run("Update Sys_DBInfo Set DBVer=12");
    mdlSystem::InitSysComboList(*gDbAdo);
    EXPECT_TRUE(gTypeListDict.Exists("hidden"));
    // Without the tables: no definitions, the money type still set.
    Run("Drop Table Pub_TypeList");
    gMoneyType.clear();
    mdlSystem::InitSysComboList(*gDbAdo);
    // The three entries of the previous load must be gone too, so a failed load does not leave old
    // definitions standing.
    EXPECT_EQ(gTypeListDict.Count(), 0);
    EXPECT_EQ(gMoneyType, "人民币");
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemInitSysComboList()"));
}

// A field name need not equal the list's code: NewDepartment leads to Department and skmode to
// SFKMode. These finds ask nothing, as the count of three prompts below confirms.
TEST_P(Dictionaries, TheListOfAFieldIsFoundOrAdded) {
    Run("Create Table Pub_TypeList (ID Long, Code Text(50), Name Text(50), GridType Long, DataField Text(50), tblName Text(50), NotDropDown Long);\n"
        "Insert Into Pub_TypeList (ID, Code, Name) Values (1, 'Department', '部门');\n"
        "Insert Into Pub_TypeList (ID, Code, Name) Values (40, 'SFKMode', '收付款方式')");
    Ui::PromptScript prompts;
    EXPECT_EQ(mdlSystem::GetTypeListID("NewDepartment"), 1);
    EXPECT_EQ(mdlSystem::GetTypeListID("skmode"), 40);
    EXPECT_EQ(mdlSystem::GetTypeListID("department"), 1);
    // The answers are used up in order, one for each call below whose field has no list.
    prompts.ThenButton(Ui::Answer::Cancel).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // Cancel returns 0 and adds no row. The next call also returns 0, but there it is the ID of
    // the row just added, so the result alone does not tell the two apart.
    EXPECT_EQ(mdlSystem::GetTypeListID("BookSize"), 0);
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Pub_TypeList").toInt(), 2);
    EXPECT_EQ(mdlSystem::GetTypeListID("BookSize"), 0);
    // New IDs run downwards from the smallest one present: with 1 and 40 stored the first is 0,
    // the second -1.
    EXPECT_EQ(mdlSystem::GetTypeListID("Paper"), -1);
    // Must hold before the first prompt is read by index.
    ASSERT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(prompts.Asked()[0].text, "系统中不存在 字段 【BookSize】的下拉内容！单击确定将会自动添加下拉内容");
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Question);
    EXPECT_EQ(gDbAdo->Scalar("Select Code From Pub_TypeList Where ID=0").toString(), "BookSize");
    EXPECT_EQ(gDbAdo->Scalar("Select Name From Pub_TypeList Where ID=-1").toString(), "Paper");
    EXPECT_EQ(gDbAdo->Scalar("Select GridType From Pub_TypeList Where ID=-1").toInt(), 12);
    // Not in the dictionary until the lists are loaded again.
    EXPECT_FALSE(gTypeListDict.Exists("paper"));
}

// Of two rows for 包 the one with the lower OrderNo stays, so the factor is 10 and not 12. A Null
// factor is loaded as 0, and an empty currency table leaves 人民币 as the money type.
TEST_P(Dictionaries, UnitAndCurrencyRules) {
    Parameters();
    Run("Create Table Sys_UnitTran (BaseUnit Text(50), Name Text(50), XS Double, OrderNo Long);\n"
        "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('本', '包', 10, 2);\n"
        "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('本', '包', 12, 3);\n"
        "Insert Into Sys_UnitTran (BaseUnit, Name, XS, OrderNo) Values ('本', '套', Null, 1);\n"
        "Create Table Sys_MoneyTran (BaseUnit Text(50), Name Text(50), XS Double, OrderNo Long)");
    mdlSystem::InitSysParms();
    EXPECT_EQ(gUnitTranDict.Count(), 2);
    EXPECT_EQ(gUnitTranDict.Item("包K").dXS, 10);
    EXPECT_EQ(gUnitTranDict.Item("套K").dXS, 0);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemInitSysParms()"));
    EXPECT_EQ(gMoneyTranDict.Count(), 0);
    EXPECT_EQ(gMoneyType, "人民币");
    // The second row names itself as its base with factor 1, and the money type changes to its 港币.
    Run("Insert Into Sys_MoneyTran (BaseUnit, Name, XS, OrderNo) Values ('人民币', '港币', 0.9, 1);\n"
        "Insert Into Sys_MoneyTran (BaseUnit, Name, XS, OrderNo) Values ('港币', '港币', 1, 2)");
    mdlSystem::InitSysParms();
    EXPECT_EQ(gMoneyType, "港币");
}

// A grade is reached only by more points than its Data: 600 passes 500, but exactly 500 falls back
// to the grade at 0.
TEST_P(Dictionaries, GradesFollowThePointsStrictly) {
    Run("Create Table Mem_Grade (ID Long, Name Text(50), Data Double, Agio Text(20));\n"
        "Create Table Member (ID Long, YHAgio Double, MemGrade Text(50));\n"
        "Insert Into Member (ID, YHAgio, MemGrade) Values (7, 1, '');\n"
        "Insert Into Member (ID, YHAgio, MemGrade) Values (8, 1, '')");
    // Gives grade and discount as one text, such as 金卡会员/0.9, so that one comparison covers both
    // columns.
    auto member = [](int id) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Member Where ID=%1").arg(id));
        return rs->Value("MemGrade").toString() + '/' + QString::number(rs->Value("YHAgio").toDouble());
    };
    EXPECT_FALSE(mdlSystem::UpdateMemberGrade(7, 600));  // no grades: read again at every update
    // The rows are inserted out of order, and one discount has a character after its number, which
    // must still be read as 0.9.
    Run("Insert Into Mem_Grade (ID, Name, Data, Agio) Values (1, '普通会员', 0, '0.98');\n"
        "Insert Into Mem_Grade (ID, Name, Data, Agio) Values (3, '金卡会员', 1000, '0.9折');\n"
        "Insert Into Mem_Grade (ID, Name, Data, Agio) Values (2, 'O''Brien级', 500, '0.95')");
    struct Case { double points; bool updated; const char* row; };
    // The cases build on each other: 0 points exceed no grade, so nothing is written and the row
    // keeps what the case of 1000.5 gave it.
    const Case cases[] = {{600, true, "O'Brien级/0.95"}, {500, true, "普通会员/0.98"}, {1000.5, true, "金卡会员/0.9"},
                          {0, false, "金卡会员/0.9"}};
    for (const Case& c : cases) {
        EXPECT_EQ(mdlSystem::UpdateMemberGrade(7, c.points), c.updated) << c.points;
        EXPECT_EQ(member(7), c.row) << c.points;
    }
    // The other member must stay as inserted, since only the given ID may be updated.
    EXPECT_EQ(member(8), "/1");
    // The grade with the greatest points comes first, though it was inserted second.
    EXPECT_EQ(gMemGradeDict.begin()->first, "3K");
}

TEST_P(Dictionaries, KindAndGradeLoadingStopsAtARowWithoutName) {
    Run("Create Table Mem_YHType (ID Long, Name Text(50), Agio Text(20), YHType Long);\n"
        "Insert Into Mem_YHType (ID, Name, Agio, YHType) Values (1, '折扣卡', '0.9', 1);\n"
        "Insert Into Mem_YHType (ID, Name, Agio, YHType) Values (2, Null, '0.8', 2);\n"
        "Insert Into Mem_YHType (ID, Name, Agio, YHType) Values (3, '计次卡', '', 3)");
    mdlSystem::InitYHType();
    // Row 1 must be loaded and row 2 never. Row 3 may be in or out, so the count may be 1 or 2.
    const int loaded = gYHTypeDict.Count();
    EXPECT_GE(loaded, 1);
    EXPECT_LE(loaded, 2);
    EXPECT_FALSE(gYHTypeDict.Exists("2K"));
    EXPECT_DOUBLE_EQ(gYHTypeDict.Item("1K").Value, 0.9);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemInitYHType()"));
}

// The code is matched as plain text, quote included. The result 0 means both that no row has the
// code and that the table could not be read.
TEST_P(Dictionaries, IdByCode) {
    Run("Create Table Pub_CJB (ID Long, Code Text(50));\n"
        "Insert Into Pub_CJB (ID, Code) Values (12, '9787020002207');\n"
        "Insert Into Pub_CJB (ID, Code) Values (13, 'A''B')");
    EXPECT_EQ(mdlSystem::GetIdByCode("9787020002207", "Pub_CJB"), 12);
    EXPECT_EQ(mdlSystem::GetIdByCode("A'B", "Pub_CJB"), 13);
    EXPECT_EQ(mdlSystem::GetIdByCode("none", "Pub_CJB"), 0);
    EXPECT_EQ(mdlSystem::GetIdByCode("1", "NoTable"), 0);
}

// Runs each test above once per engine; the engine's number reaches the fixture through GetParam.
OSTREL_ON_EVERY_ENGINE(Dictionaries);

}  // namespace
