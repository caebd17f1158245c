// Opening, upgrading and reading the system, language and template databases,
// and the edition's row.
#include "SysDbFixture.h"
#include "core/StartupGlobals.h"
#include "core/mdlSoftParm.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QTabWidget>

using namespace SysDbTest;

namespace {

// A system database of an older version: the file made with the script's tables and rows.
bool WriteSysDb(const QString& path, const QString& script) {
    DbLink link;
    link.DataSource = path;
    link.CreateIfMissing = true;
    // The script runs only on an opened file, and a failure of either comes back as false for the
    // caller's ASSERT. The link is local, so it is gone before the start-up code opens the same
    // file.
    return link.Open() && link.ExecuteScript(script);
}

// The program folder empties the database globals when it is made and when it goes, but gLanMul is
// not among them, so it is set to 0 on both sides of each test. Tests build or write database
// files into the folder, call the start-up functions and read the result through gDbSys and its
// neighbours.
class SystemDb : public testing::Test {
protected:
    void SetUp() override { gLanMul = 0; }
    void TearDown() override { gLanMul = 0; }
    ProgramFolder folder;
};

TEST_F(SystemDb, DataFolderFollowsTheRunMode) {
    EXPECT_EQ(mdlSystem::DataFolder(0), folder.Bin() + "/Data");
    EXPECT_EQ(mdlSystem::DataFolder(1), QFileInfo(folder.Bin()).path() + "/Data");
    // The file exists only in the Data folder beside Bin, so opening it proves that run mode 1
    // looks there, and going back to mode 0 finds nothing.
    ASSERT_TRUE(ProgramFolder::Build(folder.ParentData("qzcfg.sys"), {"qzcfg"}));
    gRunInfo = 1;
    ASSERT_TRUE(mdlSystem::OpenDbSys());
    EXPECT_EQ(gDbSys->DataSource, folder.ParentData("qzcfg.sys"));
    gRunInfo = 0;
    Ui::PromptScript prompts;
    // The missing file brings up a message, and this is the answer that closes it.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlSystem::OpenDbSys());  // nothing in Bin/Data
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, "系统文件丢失【" + folder.BinData("qzcfg.sys") + "】，请重新安装软件！");
    EXPECT_EQ(folder.Ended(), 1);
}

TEST_F(SystemDb, StartUpOpensTheShippedSystemDatabaseAndReadsEdition59) {
    ASSERT_TRUE(ProgramFolder::Build(folder.BinData("qzcfg.sys"), {"qzcfg"}));
    // Stands for an installed file that may only be read. InitDbSys() has to make it writable, or
    // the upgrades and the Update at the end of this test would fail.
    QFile::setPermissions(folder.BinData("qzcfg.sys"), QFileDevice::ReadOwner);
    mdlSoftParm::InitEditionConstants();
    EXPECT_EQ(App::Title(), "Ostrel图书销售管理");
    ASSERT_TRUE(mdlSystem::InitDbSys());
    EXPECT_TRUE(QFileInfo(folder.BinData("qzcfg.sys")).isWritable());
    EXPECT_EQ(gDBSysVer, 2);
    EXPECT_GE(gSysVer, 3);
    // The language link exists even when it is not opened, so code that uses it must ask IsOpen()
    // and not just test the pointer.
    EXPECT_TRUE(gDbLan && !gDbLan->IsOpen());  // LanMul 0
    // Reads the edition's row through gDbSys, so it can only follow InitDbSys().
    mdlSoftParm::InitSoftParm();
    EXPECT_EQ(folder.Ended(), 0);
    EXPECT_EQ(gDftCfgFile, "dftcfg59.sys");
    // The list holds 0 and the edition's own number.
    EXPECT_EQ(gStrGridListIndex, "0,59");
    EXPECT_TRUE(gDbSys->ExecuteSql("Update RegPostion Set Width=1"));  // writable after the start
}

TEST_F(SystemDb, LanguageDatabaseOpensOnlyWithLanMul) {
    ASSERT_TRUE(ProgramFolder::Build(folder.BinData("qzLan.sys"), {"qzLan"}));
    // The file is there, yet the call returns false: with gLanMul at 0 the link is made but left
    // closed.
    EXPECT_FALSE(mdlSystem::OpenDbLan());
    ASSERT_TRUE(gDbLan);
    EXPECT_FALSE(gDbLan->IsOpen());
    gLanMul = 1;
    EXPECT_TRUE(mdlSystem::OpenDbLan());
    EXPECT_TRUE(gDbLan->TableExists("FrmDetail"));
}

// A level-1 database without GridDisp.Name gets the column at the first start
// and the copy at the second; one that has the column gets the copy at once.
TEST_F(SystemDb, LevelOneUpgradeTakesTwoStartsWhenTheColumnIsMissing) {
    ASSERT_TRUE(WriteSysDb(folder.BinData("qzcfg.sys"),
            "Create Table DBInfo (ID Counter, DBVer Long, DBSysVer Long);\n"
            "Insert Into DBInfo (DBVer, DBSysVer) Values (1, 1);\n"
            "Create Table SysVer (ID Counter, ValueF Long);\n"
            "Create Table AnlyList (ID Long, Name Text(50), IsHide Long);\n"
            "Insert Into AnlyList (ID, Name) Values (1, '销售日报');\n"
            "Create Table GridDisp (ID Counter, GridType Long, Caption Text(100));\n"
            "Insert Into GridDisp (GridType, Caption) Values (1, '书名');\n"
            "Insert Into GridDisp (GridType, Caption) Values (1, '定价');\n"));
    ASSERT_TRUE(mdlSystem::InitDbSys());
    // The version stays at 1 while the names are still Null. That is what makes the next start
    // carry on with the upgrade.
    EXPECT_EQ(gDBSysVer, 1);
    EXPECT_TRUE(gDbSys->ColumnExists("GridDisp", "Name"));
    EXPECT_EQ(gDbSys->Scalar("Select Count(*) From GridDisp Where Name Is Null").toInt(), 2);
    EXPECT_EQ(gDbSys->Scalar("Select IsHide From AnlyList").toInt(), 0);
    // A Null also turns into 0 through toInt(), so only this check shows that the upgrade filled
    // the value.
    EXPECT_FALSE(gDbSys->Scalar("Select IsHide From AnlyList").isNull());

    ASSERT_TRUE(mdlSystem::InitDbSys());  // the second start
    EXPECT_EQ(gDBSysVer, 2);
    EXPECT_EQ(gDbSys->Scalar("Select Name From GridDisp Where Caption='定价'").toString(), "定价");
    // Reads the version from the database itself, since the global alone would not show that the
    // new level was stored.
    EXPECT_EQ(mdlSystem::GetSysDbVersion(*gDbSys), 2);
}

// An older system database gains the layout groups and the system mark of
// the default print templates at start-up; a second start changes nothing.
TEST_F(SystemDb, StartUpAddsTheLayoutGroupsAndTheTemplatesSystemMark) {
    // This database has neither GridDisp nor SysVer, and InitDbSys() must succeed all the same.
    ASSERT_TRUE(WriteSysDb(folder.BinData("qzcfg.sys"),
            "Create Table DBInfo (ID Counter, DBVer Long, DBSysVer Long);\n"
            "Insert Into DBInfo (DBVer, DBSysVer) Values (2, 2);\n"
            "Create Table AnlyList (ID Long, IsHide Long);\n"
            "Create Table OrderDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long);\n"
            "Create Table DBTblDftRpt (ID Long, ObjID Long, FileName Text(100), OrderNo Long);\n"
            "Insert Into DBTblDftRpt (ID, ObjID, FileName, OrderNo) Values (1, 4, '商品清单', 1);\n"));
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(mdlSystem::InitDbSys());
        const RecordsetPtr groups = gDbSys->OpenRecordset("Select * From GridGroup Order By OrderNo");
        ASSERT_TRUE(groups) << gDbSys->LastErrorText().toStdString();
        // The new table starts without rows, and the second start must not add any either.
        EXPECT_TRUE(groups->IsEOF());
        // Writing a row shows that the table has the three columns. It is deleted at the end of
        // the round so that the next start is again checked against an empty table.
        EXPECT_TRUE(gDbSys->ExecuteSql("Insert Into GridGroup (ID, Name, OrderNo) Values (" + QString::number(start + 1) +
                                       ", '分组', 1)"));
        for (const char* table : {"OrderDftRpt", "DBTblDftRpt"}) EXPECT_TRUE(gDbSys->ColumnExists(table, "IsSys"));
        ASSERT_TRUE(gDbSys->ExecuteSql("Delete From GridGroup"));
    }
    // Adding the IsSys column has to leave the existing template rows as they were.
    EXPECT_EQ(gDbSys->Scalar("Select FileName From DBTblDftRpt Where ObjID=4").toString(), "商品清单");
}

TEST_F(SystemDb, VersionReads) {
    TestDb::FreshDb db(0);
    EXPECT_EQ(mdlSystem::GetSysDbVersion(db.Link()), 0);  // no table
    ASSERT_TRUE(db->ExecuteScript("Create Table Sys_DBInfo (ID Counter, DBVer Long);\n"
                                  "Create Table SysVer (ID Counter, ValueF Long);\n"
                                  "Insert Into SysVer (ValueF) Values (3);\nInsert Into SysVer (ValueF) Values (5)"));
    EXPECT_EQ(mdlSystem::GetSysConfigVersion(db.Link()), 5);
    // A value that cannot come from the database: the 0 below shows that the global is overwritten
    // even when the table has no rows.
    gDBVer = 9;
    EXPECT_EQ(mdlSystem::GetAccountDbVersion(db.Link()), 0);  // no rows
    EXPECT_EQ(gDBVer, 0);
    ASSERT_TRUE(db->ExecuteSql("Insert Into Sys_DBInfo (DBVer) Values (14)"));
    EXPECT_EQ(mdlSystem::GetAccountDbVersion(db.Link()), 14);
    EXPECT_EQ(gUsePermGroup, 0);
    // Permission groups come in with version 15: 14 leaves the flag at 0, 15 sets it.
    ASSERT_TRUE(db->ExecuteSql("Insert Into Sys_DBInfo (DBVer) Values (15)"));
    EXPECT_EQ(mdlSystem::GetAccountDbVersion(db.Link()), 15);
    EXPECT_EQ(gUsePermGroup, 1);
    ASSERT_TRUE(db->ExecuteSql("Delete From Sys_DBInfo Where DBVer=15"));
    // The version read is 14 again, but the flag stays. ResetDbGlobals() clears it when the
    // program folder goes, so later tests do not inherit it.
    mdlSystem::GetAccountDbVersion(db.Link());
    EXPECT_EQ(gUsePermGroup, 1);  // never set back to 0 here
}

// An older GridDisp gains the sort direction, the edit mode and the missing
// mark at start-up, its rows kept; the next start changes nothing.
TEST_F(SystemDb, StartUpAddsTheLaterGridColumns) {
    const QString path = folder.BinData("qzcfg.sys");
    {
        // The block ends the life of this link before InitDbSys() opens the file.
        DbLink link;
        link.DataSource = path;
        link.CreateIfMissing = true;
        ASSERT_TRUE(link.Open());
        ASSERT_TRUE(link.ExecuteScript(
            "Create Table DBInfo (ID Counter, DBVer Long, DBSysVer Long);\n"
            "Insert Into DBInfo (DBVer, DBSysVer) Values (1, 2);\n"
            "Create Table SysVer (ID Counter, ValueF Long);\n"
            "Create Table AnlyList (ID Long, Name Text(50), IsHide Long);\n"
            "Create Table GridDisp (ID Counter, GridType Long, [Key] Text(50), Caption Text(100), Name Text(100));\n"
            "Insert Into GridDisp (GridType, [Key], Caption) Values (1, 'Name', '书名');\n"));
    }
    // DBSysVer is already 2 in this file, so the columns have to arrive without the level-one
    // upgrade. The second round shows that a start with the columns in place succeeds too.
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(mdlSystem::InitDbSys());
        for (const char* column : {"SortMode", "EditType", "DBNotExist"})
            EXPECT_TRUE(gDbSys->ColumnExists("GridDisp", column)) << column;
        // Shows that the columns take values: text for the edit mode and the direction, a number
        // for the mark.
        ASSERT_TRUE(gDbSys->ExecuteSql("Update GridDisp Set EditType='tpEdit', DBNotExist=1, SortMode='Desc'"));
        EXPECT_EQ(gDbSys->Scalar("Select Caption From GridDisp Where [Key]='Name'").toString(), "书名");
    }
    EXPECT_EQ(gDbSys->Scalar("Select EditType From GridDisp").toString(), "tpEdit");
}

TEST_F(SystemDb, TemplateDatabaseOpensOnDemandAndItsAbsenceEndsTheProgram) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlSystem::OpenDbTemp());
    // The end is only counted, so the test can build the file now and call again in the same run.
    EXPECT_EQ(folder.Ended(), 1);
    ASSERT_TRUE(ProgramFolder::Build(folder.BinData("tmpqz.sys"), {"tmpqz"}));
    EXPECT_TRUE(mdlSystem::OpenDbTemp());
    // Besides returning the version, this call sets gDBVer, and at 15 also gUsePermGroup.
    EXPECT_EQ(mdlSystem::GetAccountDbVersion(*gDbTemp), 15);
}

// Works on a fresh database filled from the qzcfg data and puts a connection to it into gDbSys,
// without going through InitDbSys(). gSysVer therefore has to be set by the tests that depend on
// it. The two lists are cleared because InitSoftParm() does not touch them below configuration
// version 3, and an old value would look like one that was read.
class EditionRow : public SystemDb {
protected:
    void SetUp() override {
        SystemDb::SetUp();
        db = std::make_unique<TestDb::FreshDb>(0);
        ASSERT_TRUE(LoadFolder(db->Link(), "qzcfg"));
        gDbSys = db->Connect();
        gSoftID = 59;
        gDBIDIndex.clear();
        gCheckList.clear();
    }
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_F(EditionRow, LaterColumnsOnlyFromConfigurationVersion3AndLeadingNumbers) {
    // All three values are in the row from the start, so what changes between the two reads is
    // only gSysVer. ColorObjID is read at either version and takes the 7 of "7abc".
    ASSERT_TRUE(gDbSys->ExecuteSql("Update SoftParm Set DBIDIndex='1,2', CheckList='a', ColorObjID='7abc' Where SoftID=59"));
    gSysVer = 2;
    mdlSoftParm::InitSoftParm();
    EXPECT_EQ(gDBIDIndex, "");
    EXPECT_EQ(gCheckList, "");
    EXPECT_EQ(gColorObjID, 7);
    gSysVer = 3;
    ASSERT_TRUE(gDbSys->ExecuteSql("Update SoftParm Set ColorObjID=Null Where SoftID=59"));
    mdlSoftParm::InitSoftParm();
    EXPECT_EQ(gDBIDIndex, "1,2");
    // Null gives 0 and does not leave the 7 of the earlier read standing.
    EXPECT_EQ(gColorObjID, 0);
    EXPECT_EQ(folder.Ended(), 0);
}

// Covers two ways to fail: a connection without the row, then no connection at all. Each is logged
// and ends the program once, so the count goes from 1 to 2.
TEST_F(EditionRow, MissingRowOrConnectionLogsAndEnds) {
    ASSERT_TRUE(gDbSys->ExecuteSql("Delete From SoftParm"));
    mdlSoftParm::InitSoftParm();
    EXPECT_EQ(folder.Ended(), 1);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlSoftPramInitSoftParm"));
    EXPECT_TRUE(folder.ErrorLog().contains("无法读取软件配置信息"));
    gDbSys.reset();
    mdlSoftParm::InitSoftParm();
    EXPECT_EQ(folder.Ended(), 2);
    // The message ends with the edition number, here 59.
    EXPECT_TRUE(folder.ErrorLog().contains("gDbSys 错误数据库访问出错！59"));
}

TEST_F(SystemDb, EditionTabsKeepTheFirstSeven) {
    QTabWidget tabs;
    for (int i = 0; i < 9; ++i) tabs.addTab(new QWidget, QString::number(i));
    // Any value other than 59 would do; the last check shows that InitEditionTabs() sets the
    // number itself.
    gSoftID = 0;
    mdlSoftParm::InitEditionTabs(&tabs);
    EXPECT_EQ(tabs.count(), 7);
    // Of the pages 0 to 8 the last one left is 6, so the surplus is taken from the end.
    EXPECT_EQ(tabs.tabText(6), "6");
    EXPECT_EQ(gSoftID, 59);
}

// The parameter picks the database engine and goes straight to FreshDb. No program folder is
// needed, as the tests use only the link they pass in.
class GroupView : public testing::TestWithParam<int> {};

TEST_P(GroupView, CreatedOnceAndAnExistingViewIsLeftAlone) {
    TestDb::FreshDb db(GetParam());
    // The second book points to group 9, which does not exist, so its group name in the view has
    // to be Null.
    ASSERT_TRUE(db->ExecuteScript("Create Table Pub_CJGroup (ID Long, Code Text(20), Name Text(50));\n"
                                  "Create Table Pub_CJB (ID Long, GroupID Long, Name Text(50));\n"
                                  "Insert Into Pub_CJGroup (ID, Code, Name) Values (1, '01', '文学');\n"
                                  "Insert Into Pub_CJB (ID, GroupID, Name) Values (1, 1, '围城');\n"
                                  "Insert Into Pub_CJB (ID, GroupID, Name) Values (2, 9, '活着')"));
    mdlSystem::CreateGroupView(db.Link(), "Pub_CJGroup", "Pub_CJB", "v_Pub_CJB", "GroupID");
    EXPECT_EQ(db->Scalar("Select GroupName From v_Pub_CJB Where ID=1").toString(), "文学");
    EXPECT_TRUE(db->Scalar("Select GroupName From v_Pub_CJB Where ID=2").isNull());
    mdlSystem::CreateGroupView(db.Link(), "Pub_CJGroup", "Pub_CJB", "v_Pub_CJB", "ID");
    EXPECT_EQ(db->Scalar("Select GroupName From v_Pub_CJB Where ID=1").toString(), "文学");
    // The second name carries a statement of its own. No view may come of it, and the table must
    // still be there afterwards.
    mdlSystem::CreateGroupView(db.Link(), "Pub_CJGroup", "Pub_CJB; Drop Table Pub_CJB", "v_bad", "GroupID");
    EXPECT_FALSE(db->ViewExists("v_bad"));
    EXPECT_TRUE(db->TableExists("Pub_CJB"));
}

// A parameterised test runs only when it is instantiated; this supplies the engine numbers that
// GetParam() returns.
OSTREL_ON_EVERY_ENGINE(GroupView);

}  // namespace
