// Colour and size groups with their members, and their list texts, from the
// template's tables.
#include "core/SysDbFixture.h"
#include "lookups/ColorSizeGroups.h"

using namespace SysDbTest;

namespace {

class ColorSizeGroups : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        gDbAdo = db->Connect();
        ASSERT_TRUE(LoadFolder(*gDbAdo, "tmpqz"));
    }
    void TearDown() override {
        gColorGroupDict.RemoveAll();
        gSizeGroupDict.RemoveAll();
        gColorGroupList.clear();
        gSizeGroupList.clear();
    }
    void Run(const QString& script) { ASSERT_TRUE(gDbAdo->ExecuteScript(script)) << gDbAdo->LastErrorText().toStdString(); }
    // Keys of a member dictionary with each member's code and name.
    static QStringList Members(const CalcParmDict& members) {
        QStringList out;
        for (const auto& [key, m] : members) out << key + '=' + m.Key + '/' + m.Code + '/' + m.Name;
        return out;
    }
    void Sizes() {
        Run("Insert Into FZ_SizeGroup (ID, Name, OrderNo) Values (5, '童装', 2);\n"
            "Insert Into FZ_SizeGroup (ID, Name, OrderNo) Values (3, '成人', 1);\n"
            "Insert Into FZ_SizeGroup (ID, Name, OrderNo) Values (8, '均码', 3);\n"
            "Insert Into FZ_Size (ID, Code, Name, OrderNo) Values (11, 'M', '中号', 2);\n"
            "Insert Into FZ_Size (ID, Code, Name, OrderNo) Values (10, 'S', '小号', 1);\n"
            "Insert Into FZ_Size (ID, Code, Name, OrderNo) Values (12, '120', '120码', 3);\n"
            "Insert Into FZ_SizeRel (ObjID, ID) Values (3, 11);\n"
            "Insert Into FZ_SizeRel (ObjID, ID) Values (3, 10);\n"
            "Insert Into FZ_SizeRel (ObjID, ID) Values (5, 12);\n"
            "Insert Into FZ_SizeRel (ObjID, ID) Values (5, 10)");
    }
    ProgramFolder folder;
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(ColorSizeGroups, GroupsInOrderWithTheirMembersInOrder) {
    Sizes();
    ColorSizeGroupDict groups;
    QString list = "old";
    mdlJxc::InitColorSizeDic("Size", groups, list);
    EXPECT_EQ(list, "#3;成人|#5;童装|#8;均码");
    ASSERT_EQ(groups.Count(), 3);
    EXPECT_EQ(groups.begin()->first, "3K");
    EXPECT_EQ(Members(groups.Item("3K")), QStringList({"10K=10K/S/小号", "11K=11K/M/中号"}));
    // A member of two groups is in both; a group without members has none.
    EXPECT_EQ(Members(groups.Item("5K")), QStringList({"10K=10K/S/小号", "12K=12K/120/120码"}));
    EXPECT_TRUE(groups.Item("8K").IsEmpty());
    CalcParmDict members;
    mdlJxc::InitColorSizeDicChild("Size", 99, members);
    EXPECT_TRUE(members.IsEmpty());
    EXPECT_TRUE(folder.ErrorLog().isEmpty()) << folder.ErrorLog().toStdString();
}

TEST_P(ColorSizeGroups, TheOpenedSetsGroupsLeadWithTheEntryForNoGroup) {
    Sizes();
    gColorGroupDict.Add("1K", {});
    gColorGroupList = "#1;旧的";
    mdlJxc::LoadColorSizeGroups();
    EXPECT_EQ(gSizeGroupList, "#0;无尺寸组设置|#3;成人|#5;童装|#8;均码");
    EXPECT_EQ(gSizeGroupDict.Count(), 3);
    // No colour groups: nothing in front of the empty text.
    EXPECT_EQ(gColorGroupList, "");
    EXPECT_TRUE(gColorGroupDict.IsEmpty());
    Run("Insert Into FZ_ColorGroup (ID, Name, OrderNo) Values (1, '基本色', 1)");
    mdlJxc::LoadColorSizeGroups();
    EXPECT_EQ(gColorGroupList, "#0;无颜色组设置|#1;基本色");
}

TEST_P(ColorSizeGroups, FailuresKeepWhatWasRead) {
    Sizes();
    // A group ID twice ends the build after the first: the list keeps its "|".
    Run("Insert Into FZ_SizeGroup (ID, Name, OrderNo) Values (3, '又一个', 4)");
    ColorSizeGroupDict groups;
    QString list;
    mdlJxc::InitColorSizeDic("Size", groups, list);
    EXPECT_EQ(list, "#3;成人|#5;童装|#8;均码|");
    EXPECT_EQ(groups.Count(), 3);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlJXCInitColorSizeDic()")) << folder.ErrorLog().toStdString();
    // A member twice in one group: the members before it stay.
    Run("Insert Into FZ_SizeRel (ObjID, ID) Values (3, 10)");
    CalcParmDict members;
    mdlJxc::InitColorSizeDicChild("Size", 3, members);
    EXPECT_EQ(members.Count(), 1);
    EXPECT_TRUE(folder.ErrorLog().contains("mdlJXCInitColorSizeDicChild()"));
    // A kind without tables, or no plain name: empty, logged.
    list = "old";
    groups.Add("1K", {});
    mdlJxc::InitColorSizeDic("Shape", groups, list);
    EXPECT_EQ(list, "");
    EXPECT_TRUE(groups.IsEmpty());
    mdlJxc::InitColorSizeDic("Size Where 1=1;", groups, list);
    EXPECT_TRUE(groups.IsEmpty());
}

OSTREL_ON_EVERY_ENGINE(ColorSizeGroups);

}  // namespace
