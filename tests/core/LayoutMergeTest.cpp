// The row copiers, replacing an account-set table, and the one-time merge of
// the edition's default layouts into the system database.
#include "SysDbFixture.h"
#include "core/DbCopy.h"
#include "core/LayoutMerge.h"
#include "platform/ui/Progress.h"

using namespace SysDbTest;

namespace {

// Sets up two files: qzcfg.sys, which becomes the system database, and dftcfg59.sys, which holds
// the default layouts to be merged into it. Both start from loaded tables and then get rows that
// make replaced, added and untouched layouts easy to tell apart.
class DefaultLayouts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ProgramFolder::Build(folder.BinData("qzcfg.sys"), {"qzcfg"}));
        ASSERT_TRUE(ProgramFolder::Build(folder.BinData("dftcfg59.sys"), {"dftcfg59"}));
        // The merge finds its source through this global, given as a file name without a folder.
        gDftCfgFile = "dftcfg59.sys";
        auto file = ProgramFolder::OpenFile(folder.BinData("dftcfg59.sys"));
        // One record layout with two fields and one bill layout with one cell. Their small ids 1,
        // 2 and 5 must not reach the system database unchanged, as the merge gives new ones.
        ASSERT_TRUE(file->ExecuteScript(
            "Insert Into DBTblList (ID, GridType, tblName, Caption) Values (2013, 2013, 'Pub_Customer', '客户');\n"
            "Insert Into DBTblField (ID, ObjID, [Row], Col, Title, Code) Values (1, 2013, 1, 2, '名称', 'Name');\n"
            "Insert Into DBTblField (ID, ObjID, [Row], Col, Title, Code) Values (2, 2013, 1, 4, '电话', 'Phone');\n"
            "Insert Into OrderList (ID, OrderType, Name, Caption) Values (31, 31, '进货单', '图书进货单');\n"
            "Insert Into OrderField (ID, ObjID, [Row], Col, Title, Code) Values (5, 31, 1, 2, '供应商', 'Vender')"));
        gDbSys = ProgramFolder::OpenFile(folder.BinData("qzcfg.sys"));
        // Grid 9001 and record layout 2013 have old detail rows that the merge must replace. Grid
        // 5 and record layout 7 are not part of the defaults added here and must come through
        // untouched.
        ASSERT_TRUE(gDbSys->ExecuteScript(
            "Insert Into GridList (GridType, SoftID, Name) Values (9001, 59, '旧的帐套列表');\n"
            "Insert Into GridDisp (GridType, [Key], Caption) Values (9001, 'Old1', '旧列1');\n"
            "Insert Into GridDisp (GridType, [Key], Caption) Values (9001, 'Old2', '旧列2');\n"
            "Insert Into GridDisp (GridType, [Key], Caption) Values (5, 'Keep', '保留');\n"
            "Insert Into DBTblList (ID, GridType, Caption) Values (7, 7, '其它');\n"
            "Insert Into DBTblField (ID, ObjID, Code) Values (40, 7, 'Other');\n"
            "Insert Into DBTblField (ID, ObjID, Code) Values (12, 2013, 'OldField')"));
        // Read after the inserts above, so that largestField takes in the added id 40. The merge
        // is expected to number its new rows from these values.
        largestCell = gDbSys->Scalar("Select Max(ID) From OrderField").toInt();
        largestField = gDbSys->Scalar("Select Max(ID) From DBTblField").toInt();
    }
    void TearDown() override { gDftCfgFile.clear(); }
    int Count(const QString& table, const QString& where) {
        return gDbSys->Scalar("Select Count(*) From " + table + " Where " + where).toInt();
    }
    // The merge flag: 1 means the defaults have been dealt with and later starts leave the layouts
    // alone.
    int Flag() { return gDbSys->Scalar("Select ValueF From SysInfo").toInt(); }
    ProgramFolder folder;
    int largestCell = 0;   // of the shipped bill cells
    int largestField = 0;  // of the shipped and added record cells
};

TEST_F(DefaultLayouts, MergeReplacesDetailRowsOnceAndThenSetsTheFlag) {
    mdlSystem::DBSysInit();
    EXPECT_EQ(Flag(), 1);
    // The main row is replaced as well, not only its details: the old name is gone and there is
    // still just one row.
    EXPECT_EQ(gDbSys->Scalar("Select Name From GridList Where GridType=9001").toString(), "帐套列表");
    EXPECT_EQ(Count("GridList", "GridType=9001"), 1);
    // SetUp puts no grid rows into the default file, so these five come from the loaded dftcfg59
    // tables; the two old columns must not remain beside them.
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 5);
    EXPECT_EQ(Count("GridDisp", "GridType=9001 And [Key] Like 'Old%'"), 0);
    EXPECT_EQ(Count("GridDisp", "GridType=5"), 1);
    // Record and bill cells take consecutive ids above the table's largest.
    EXPECT_EQ(Count("DBTblField", "ObjID=2013"), 2);
    // With a largest id of 40, Name would get 41 and Phone 42. Keeping the source ids 1 and 2
    // could collide with rows of other layouts.
    EXPECT_EQ(gDbSys->Scalar("Select Min(ID) From DBTblField Where ObjID=2013").toInt(), largestField + 1);
    EXPECT_EQ(gDbSys->Scalar("Select ID From DBTblField Where ObjID=2013 And Code='Phone'").toInt(), largestField + 2);
    EXPECT_EQ(Count("DBTblField", "ObjID=7"), 1);
    EXPECT_EQ(gDbSys->Scalar("Select Caption From OrderList Where ID=31").toString(), "图书进货单");
    EXPECT_EQ(gDbSys->Scalar("Select ID From OrderField Where ObjID=31").toInt(), largestCell + 1);

    // Makes a second merge visible: if the next call copied again, the five rows would be back.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From GridDisp Where GridType=9001"));
    mdlSystem::DBSysInit();  // merged already
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 0);
}

TEST_F(DefaultLayouts, RunModeOneRecordsTheMergeWithoutCopying) {
    // In this mode the flag is set but the old layout keeps its two rows, so the defaults are
    // given up for good and not merely put off.
    gRunInfo = 1;
    mdlSystem::DBSysInit();
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 2);
    // Also puts the global back for the tests that follow.
    gRunInfo = 0;
    mdlSystem::DBSysInit();  // a later start in run mode 0 copies nothing either
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 2);
    EXPECT_EQ(Count("OrderList", "Caption='图书进货单'"), 0);
}

TEST_F(DefaultLayouts, AMissingOrForeignFileIsNotRecordedSoTheNextStartMerges) {
    // One name leads to no file, the other leads out of the data folder. Neither may count as a
    // finished merge, so the flag has to stay 0 and the old rows have to remain.
    for (const char* file : {"missing.sys", "../qzcfg.sys"}) {
        gDftCfgFile = file;
        mdlSystem::DBSysInit();
        EXPECT_EQ(Flag(), 0) << file;
        EXPECT_EQ(Count("GridDisp", "GridType=9001"), 2) << file;
    }
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSystemDBSysInit"));
    // With a usable name the same database merges, which shows that the failed attempts left
    // nothing behind to block it.
    gDftCfgFile = "dftcfg59.sys";
    mdlSystem::DBSysInit();
    EXPECT_EQ(Flag(), 1);
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 5);
}

TEST_F(DefaultLayouts, AnyFlagButOneMerges) {
    for (const char* value : {"Null", "2", "0.4"}) {
        // The value goes into the statement without quotes, so the first round stores a real Null
        // and not the word.
        ASSERT_TRUE(gDbSys->ExecuteSql(QStringLiteral("Update SysInfo Set ValueF=") + value));
        // Cleared in each round, so the five rows counted below can only come from this round's
        // merge.
        ASSERT_TRUE(gDbSys->ExecuteSql("Delete From GridDisp Where GridType=9001"));
        mdlSystem::DBSysInit();
        EXPECT_EQ(Count("GridDisp", "GridType=9001"), 5) << value;
        EXPECT_EQ(Flag(), 1) << value;
    }
}

TEST_F(DefaultLayouts, AFailureHalfWayLeavesTheSystemDatabaseAsItWas) {
    // Without this table the record layouts cannot be copied, although the tables for grids and
    // bills are still intact.
    ASSERT_TRUE(gDbSys->ExecuteSql("Drop Table DBTblField"));
    mdlSystem::DBSysInit();
    EXPECT_EQ(Flag(), 0);
    // Grid name, grid columns, bill list and flag must all be as before, so the merge takes effect
    // as a whole or not at all. Setting the flag after a partial copy would keep later starts from
    // completing it.
    EXPECT_EQ(gDbSys->Scalar("Select Name From GridList Where GridType=9001").toString(), "旧的帐套列表");
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 2);
    EXPECT_EQ(Count("OrderList", "Caption='图书进货单'"), 0);
    EXPECT_TRUE(folder.ErrorLog().contains("GridDispImpExpSingle"));
}

TEST_F(DefaultLayouts, ATableWithoutRowsRecordsNothingAndMergesAtEveryStart) {
    // The flag lives in a row of SysInfo. With no row to update the merge cannot be recorded, and
    // the call does not insert one.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From SysInfo"));
    mdlSystem::DBSysInit();
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 5);
    EXPECT_EQ(Count("SysInfo", "1=1"), 0);
    // Removing the rows again proves that the second call really copied them and did not just find
    // them.
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From GridDisp Where GridType=9001"));
    mdlSystem::DBSysInit();
    EXPECT_EQ(Count("GridDisp", "GridType=9001"), 5);
}

TEST_F(DefaultLayouts, ExportingALayoutKeepsItsIds) {
    // Merges first, so that layout 2013 stands in the system database under its new ids.
    mdlSystem::DBSysInit();
    TestDb::FreshDb other(0);
    ASSERT_TRUE(LoadFolder(other.Link(), "dftcfg59"));
    ASSERT_TRUE(other->ExecuteSql("Delete From GridDisp"));
    // With -1 the rows go from the system database to the link passed in. Unlike the merge, this
    // direction keeps the ids, so the copy holds largestField + 1 and + 2.
    EXPECT_TRUE(mdlGridEx::GridDispImpExpSingle(-1, 2013, "DBTblList", "DBTblField", "ObjID", other.Link()));
    EXPECT_EQ(other->Scalar(QString("Select Count(*) From DBTblField Where ObjID=2013 And ID In (%1, %2)")
                                .arg(largestField + 1)
                                .arg(largestField + 2))
                  .toInt(),
              2);
    EXPECT_EQ(other->Scalar("Select Caption From DBTblList Where ID=2013").toString(), "客户");
    // A layout that does not exist is reported as a failure, not as an empty success.
    EXPECT_FALSE(mdlGridEx::GridDispImpExpSingle(-1, 777, "DBTblList", "DBTblField", "ObjID", other.Link()));
    EXPECT_TRUE(mdlGridEx::GridDispImpExpSingle(1, 0, "DBTblList", "DBTblField", "ObjID", other.Link()));
}

// Runs the row copiers on each engine, from Src to Dst in one database. Dst refuses a Null ID or
// Name while Src allows both, which gives the tests a simple way to make single rows fail.
class Copiers : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(db->Link().ExecuteScript(
            "Create Table Src (ID Long, Name Text(50), Price Double, Day DateTime, Flag Bit, Note Text(50));\n"
            "Insert Into Src (ID, Name, Price, Day, Flag, Note) Values (5, '围城', 39.5, #2024-03-05#, 1, '');\n"
            "Insert Into Src (ID, Name, Price, Day, Flag, Note) Values (6, '活着', Null, Null, 0, Null);\n"
            "Create Table Dst (ID Long Not Null, Name Text(50) Not Null, Price Double, Day DateTime, Flag Bit, Note Text(50))"));
    }
    // The order matters to the copy that hands out new ids, since the ids follow the order of the
    // rows.
    RecordsetPtr Source(const QString& where = "1=1") { return db->Link().OpenRecordset("Select * From Src Where " + where + " Order By ID"); }
    // The condition is never true, so the recordset opens without rows and serves only to add new
    // ones.
    RecordsetPtr Target() { return db->Link().OpenRecordset("Select * From Dst Where 1=-1"); }
    int Rows(const QString& where) { return db->Link().Scalar("Select Count(*) From Dst Where " + where).toInt(); }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(Copiers, PlainCopyKeepsValuesAndLeavesOutTheNamedField) {
    auto result = mdlSystem::CopyRecordset(Source(), Target());
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.Copied, 2);
    EXPECT_EQ(Rows("ID=5 And Price=39.5 And Note=''"), 1);
    EXPECT_EQ(Rows("ID=6 And Price Is Null And Note Is Null"), 1);
    // Without its ID the row is refused by the target, and the copy says so.
    result = mdlSystem::CopyRecordset(Source(), Target(), "ID");
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.Refused, 2);
    // Ran tells a copy that never started from one that found no rows; the count of copied rows
    // could not.
    EXPECT_EQ(mdlSystem::CopyRecordset(nullptr, Target()).Ran, false);
}

TEST_P(Copiers, TypedCopyConvertsThroughText) {
    // Gives the first row a Null number, so that both a number and a date pass the conversion as
    // Null.
    ASSERT_TRUE(db->Link().ExecuteSql("Update Src Set Price=Null, Note='' Where ID=5"));
    int next = 100;
    // The counter is passed by reference and moves on with each row: 5 becomes 100, 6 becomes 101,
    // and 102 is left for the next caller.
    const auto result = mdlSystem::CopyRecordsetById(Source(), Target(), next);
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(next, 102);
    EXPECT_EQ(Rows("ID=100 And Name='围城' And Price Is Null And Note=''"), 1);
    EXPECT_EQ(Rows("ID=101 And Day Is Null And Note=''"), 1);  // Null text becomes the empty text
    EXPECT_EQ(db->Link().Scalar("Select Day From Dst Where ID=100").toDate(), QDate(2024, 3, 5));
    ASSERT_TRUE(db->Link().ExecuteSql("Delete From Dst"));
    // Converts in the same way but keeps the source id, so the row arrives as 5.
    EXPECT_TRUE(mdlSystem::CopyRecordsetTyped(Source("ID=5"), Target()).Ok());
    // Compared with zero, so the check holds whether an engine stores true as 1 or as -1.
    EXPECT_EQ(Rows("ID=5 And Flag<>0"), 1);
}

TEST_P(Copiers, ReplacingATableKeepsTheOldRowsUnlessEveryRowCopies) {
    ASSERT_TRUE(db->Link().ExecuteSql("Insert Into Dst (ID, Name) Values (1, '旧')"));
    // The replacement writes to the global account-set connection, so that has to point at the
    // test database first.
    gDbAdo = db->Connect();
    TestDb::FreshDb source(0);
    ASSERT_TRUE(source->ExecuteScript("Create Table Dst (ID Long, Name Text(50));\n"
                                      "Insert Into Dst (ID, Name) Values (7, '新');\nInsert Into Dst (ID, Name) Values (8, Null)"));
    // Row 7 alone could be copied, but row 8 has no name. The old row must still be the only one,
    // so the deletion and the copied row are undone together.
    EXPECT_FALSE(mdlSystem::DBUpdateTableSysToAdo(source.Link(), "Dst"));  // Null name refused
    EXPECT_EQ(Rows("1=1"), 1);
    EXPECT_EQ(Rows("Name='旧'"), 1);
    EXPECT_FALSE(mdlSystem::DBUpdateTableSysToAdo(source.Link(), "Missing"));
    ASSERT_TRUE(source->ExecuteSql("Update Dst Set Name='新二' Where ID=8"));
    EXPECT_TRUE(mdlSystem::DBUpdateTableSysToAdo(source.Link(), "Dst"));
    // Two rows and not three: the old content is replaced, not added to.
    EXPECT_EQ(Rows("1=1"), 2);
    EXPECT_EQ(Rows("ID=8 And Name='新二'"), 1);
    EXPECT_TRUE(mdlSystem::DBAdoDelTable(db->Link(), "Dst"));
    EXPECT_EQ(Rows("1=1"), 0);
}

struct RecordingDisplay : Ui::ProgressDisplay {
    // Installs itself and keeps the display that was there, since the display is shared by the
    // whole program. The destructor puts the former one back, so recording lasts exactly as long
    // as the object.
    RecordingDisplay() : previous(Ui::SetProgressDisplay(this)) {}
    ~RecordingDisplay() override { Ui::SetProgressDisplay(previous); }
    void SetProgressOn(const QString& text) override { events << "on:" + text; }
    void SetProgressValue(int percent) override { events << QString::number(percent); }
    // The closing text is dropped, so the expected lists hold a bare off.
    void SetProgressOff(const QString&) override { events << "off"; }
    Ui::ProgressDisplay* previous;
    QStringList events;
};

TEST_P(Copiers, CopiesReportTheirProgressToTheDisplay) {
    RecordingDisplay display;
    EXPECT_TRUE(mdlSystem::CopyRecordset(Source(), Target()).Ok());
    // Progress is the share of rows done: with two rows, 50 after the first and 100 after the
    // second.
    EXPECT_EQ(display.events, (QStringList{"on:开始复制数据", "50", "100", "off"}));
    display.events.clear();
    EXPECT_EQ(mdlSystem::CopyRecordset(Source("1=-1"), Target()).Copied, 0);
    // A source without rows still opens and closes the display but reports no percentage, as there
    // is no total to divide by. A null source, below, does not touch the display at all.
    EXPECT_EQ(display.events, (QStringList{"on:开始复制数据", "off"}));
    display.events.clear();
    EXPECT_FALSE(mdlSystem::CopyRecordset(nullptr, Target()).Ran);
    EXPECT_TRUE(display.events.isEmpty());

    gDbAdo = db->Connect();
    TestDb::FreshDb source(0);
    ASSERT_TRUE(source->ExecuteScript("Create Table Dst (ID Long, Name Text(50));\n"
                                      "Insert Into Dst (ID, Name) Values (7, '新');\nInsert Into Dst (ID, Name) Values (8, '二')"));
    EXPECT_TRUE(mdlSystem::DBUpdateTableSysToAdo(source.Link(), "Dst"));
    // Replacing a table wraps the row copy in a display of its own, so the pairs are nested: the
    // first off closes the inner copy, the second the replacement. A display has to cope with
    // this.
    EXPECT_EQ(display.events, (QStringList{"on:开始更新数据库配置", "on:开始复制数据", "50", "100", "off", "off"}));
}

OSTREL_ON_EVERY_ENGINE(Copiers);

}  // namespace
