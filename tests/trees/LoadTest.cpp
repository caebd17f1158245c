/*
 * Checks how the rows of a group table become tree nodes, one level at a time or all at once, and
 * how records are hung below their group. In a tree read by level, a node that can be opened gets
 * a placeholder child; the next load of that node puts the real children in its place. LoadIndex
 * tags a node with its level, LoadIndexEx with 0 at the top and the group's ID below it, so code
 * that reads tags has to know which of the two built the tree.
 */
#include "TreeFixture.h"

namespace {

using namespace mdlIndex;

class LoadTest : public TreeDbTest {};

TEST_P(LoadTest, TopLevelInOrderWithPlaceholdersAndLazyOpening) {
    // ID and OrderNo run in opposite directions, so the expected 2K, 1K shows that OrderNo
    // decides.
    Group(1, 0, "图书", 2);
    Group(2, 0, "文具", 1);
    Group(3, 1, "文学");
    LoadTop();
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"2K", "1K"}));
    EXPECT_EQ(Node("1K")->Tag.toInt(), 1);
    EXPECT_EQ(Node("2K")->Tag.toInt(), 1);
    EXPECT_EQ(ChildKeys(Node("1K")), QStringList{"1K^T"});
    EXPECT_TRUE(ChildKeys(Node("2K")).isEmpty());
    EXPECT_EQ(Node("1K")->Image, 1);

    Node("1K")->SetExpanded(true);  // the window's Expand handler loads the level
    EXPECT_EQ(ChildKeys(Node("1K")), QStringList{"3K"});
    EXPECT_EQ(Node("3K")->Tag.toInt(), 2);
    EXPECT_EQ(Node("3K")->SelectedImage, 2);
    EXPECT_TRUE(Node("1K")->Expanded());

    Group(4, 1, "少儿");  // a node without placeholder is never read again
    bool showCode = false;
    LoadIndex(tv, db.Link(), Node("1K"), 0, showCode);
    EXPECT_EQ(tv.Count(), 3);
}

TEST_P(LoadTest, CodeDisplayFallsBackToNamesWithoutCodeColumn) {
    Group(1, 0, "图书", 1, "01");
    bool showCode = true;
    // showCode goes in and comes back: it stays true while the table has a Code column and is set
    // to false below, where NoCode has none.
    LoadIndex(tv, db.Link(), nullptr, 0, showCode);
    EXPECT_EQ(Node("1K")->Text(), "01|图书");
    EXPECT_TRUE(showCode);

    tv.Clear();
    LoadIndexEx(tv, db.Link(), nullptr, 0, true);
    EXPECT_EQ(Node("1K")->Text(), "01图书");

    Exec("Create Table NoCode (ID Long, ParentID Long, Name Text(50), OrderNo Long)");
    Exec("Insert Into NoCode (ID, ParentID, Name, OrderNo) Values (1, 0, '少儿', 1)");
    tv.Clear();
    tv.Tag = "NoCode";
    LoadIndex(tv, db.Link(), nullptr, 0, showCode);
    EXPECT_EQ(Node("1K")->Text(), "少儿");
    EXPECT_FALSE(showCode);
    tv.Clear();
    // LoadIndexEx has no such fallback: asked for codes that the table lacks, it loads nothing.
    LoadIndexEx(tv, db.Link(), nullptr, 0, true);
    EXPECT_EQ(tv.Count(), 0);
}

TEST_P(LoadTest, ExtraConditionJoinsEveryLevel) {
    Group(1, 0, "图书", 1);
    Group(2, 0, "旧书", 2);
    Group(3, 1, "文学", 0);
    Group(4, 1, "停售", 1);
    // One hidden group at the top and one below 图书, so both the first load and the Expand handler
    // have to apply the condition.
    Exec("Update Grp Set IsHide=1 Where ID In (2, 4)");
    for (const char* condition : {"IsHide=0", "  and IsHide=0 ", "AND IsHide=0"}) {
        tv.Clear();
        where = condition;
        LoadTop();
        EXPECT_EQ(ChildKeys(nullptr), QStringList{"1K"}) << condition;
        Node("1K")->SetExpanded(true);
        EXPECT_EQ(ChildKeys(Node("1K")), QStringList{"3K"}) << condition;
    }
}

TEST_P(LoadTest, OneGroupOrListedGroupsAtTheTop) {
    Group(1, 0, "图书", 1);
    Group(2, 0, "文具", 2);
    Group(7, 1, "文学", 0);
    Group(8, 7, "小说", 0);
    Group(9, 1, "少儿", 1);
    bool showCode = false;
    // A single group given by ID takes precedence over the list and becomes the top node, although
    // its parent is 1.
    LoadIndex(tv, db.Link(), nullptr, 7, showCode, "1,2");
    EXPECT_EQ(ChildKeys(nullptr), QStringList{"7K"});
    EXPECT_EQ(ChildKeys(Node("7K")), QStringList{"7K^T"});

    tv.Clear();
    LoadIndex(tv, db.Link(), nullptr, 0, showCode, "2,1");
    EXPECT_EQ(ChildKeys(nullptr), QStringList({"1K", "2K"}));
    LoadIndex(tv, db.Link(), Node("1K"), 0, showCode, "9");  // the window passes the list again
    EXPECT_EQ(ChildKeys(Node("1K")), QStringList{"9K"});

    // A list is read as numbers: text that is no ID cannot widen the query.
    tv.Clear();
    // Split at the comma, the list gives 2 and a piece that is not a number. That piece is dropped
    // and only group 2 is shown.
    LoadIndex(tv, db.Link(), nullptr, 0, showCode, "2,1) Or (1=1");
    EXPECT_EQ(ChildKeys(nullptr), QStringList{"2K"});
}

TEST_P(LoadTest, RecordTreesOpenEveryGroupAndTagByID) {
    loader = Loader::WithRecords;
    Group(1, 0, "图书", 1);
    Group(3, 1, "文学", 0);
    LoadIndexEx(tv, db.Link(), nullptr, 0, false);
    EXPECT_EQ(Node("1K")->Tag.toInt(), 0);
    Node("1K")->SetExpanded(true);
    EXPECT_EQ(Node("3K")->Tag.toInt(), 3);
    EXPECT_EQ(ChildKeys(Node("3K")), QStringList{"3K^T"});  // no subgroups, still opens
}

TEST_P(LoadTest, WholeTreeAtOnceAndALoopEnds) {
    Group(1, 0, "图书", 1);
    Group(2, 1, "文学", 0);
    Group(3, 2, "小说", 0);
    Group(4, 0, "文具", 2);
    LoadIndexAll(tv, db.Link(), nullptr, 0, false);
    EXPECT_EQ(tv.Count(), 4);
    EXPECT_EQ(ChildKeys(Node("2K")), QStringList{"3K"});
    EXPECT_TRUE(Node("1K")->Expanded());
    EXPECT_TRUE(Node("2K")->Expanded());
    EXPECT_EQ(Node("3K")->Tag.toInt(), 3);

    // 10 and 11 are each other's parent. Loading from 10 gives 10, then 11, and stops where 10
    // would come again, hence two nodes.
    Exec("Insert Into Grp (ID, ParentID, Name, OrderNo) Values (10, 11, '甲', 0)");
    Exec("Insert Into Grp (ID, ParentID, Name, OrderNo) Values (11, 10, '乙', 0)");
    tv.Clear();
    LoadIndexAll(tv, db.Link(), nullptr, 10, false);
    EXPECT_EQ(tv.Count(), 2);
}

TEST_P(LoadTest, RecordLeavesUnderTheirGroupOnce) {
    Group(12, 0, "文具", 1);
    Exec("Create Table Rec (ID Long, GroupID Long, Code Text(20), Name Text(50), Price Double, OrderNo Long)");
    Exec("Insert Into Rec Values (345, 12, 'P1', '铅笔', 2.5, 2)");
    Exec("Insert Into Rec Values (346, 12, 'P2', '橡皮', 1, 1)");
    Exec("Insert Into Rec Values (347, 13, 'P3', '书包', 80, 1)");
    LoadIndexEx(tv, db.Link(), nullptr, 0, false);
    for (int round = 0; round < 2; ++round)
        LoadIndexChild(tv, db.Link(), "Rec", "GroupID", Node("12K"), false, "Name", "Price");
    // The record with OrderNo 1 comes first, and 347 is absent since its group is 13.
    EXPECT_EQ(ChildKeys(Node("12K")), QStringList({"12K^T", "12K346C", "12K345C"}));
    EXPECT_EQ(Node("12K345C")->Text(), "铅笔[2.5]");
    EXPECT_EQ(Node("12K345C")->Tag.toString(), "P1");

    tv.Clear();
    LoadIndexEx(tv, db.Link(), nullptr, 0, false);
    // A Select statement is taken without a test on the group: record 347 belongs to 13 but is
    // shown below 12K, whose ID also goes into its key.
    LoadIndexChild(tv, db.Link(), "Select * From Rec Where Code='P3'", "GroupID", Node("12K"), true, "Name");
    EXPECT_EQ(Node("12K347C")->Text(), "P3|书包");
}

TEST_P(LoadTest, FieldAndKeyLookups) {
    const RecordsetPtr rs = db->OpenRecordset("Select ID, Name From Grp");
    ASSERT_TRUE(rs);
    // Field names match in any case, node keys only exactly.
    EXPECT_TRUE(IsExistRsField(rs.get(), "NAME"));
    EXPECT_FALSE(IsExistRsField(rs.get(), "Code"));
    EXPECT_FALSE(IsExistRsField(nullptr, "Name"));
    Group(12, 0, "文具");
    LoadTop();
    EXPECT_TRUE(IsExistNodeKey("12K", tv));
    EXPECT_FALSE(IsExistNodeKey("12k", tv));
    EXPECT_EQ(GetDummyNodeKey("12K"), "12K\rT");
    EXPECT_EQ(GroupIdOf("12K345C"), 12);
    // The digits before K are read as an int; this number is above 2147483647 and gives 0.
    EXPECT_EQ(GroupIdOf("99999999999K"), 0);
}

OSTREL_ON_EVERY_ENGINE(LoadTest);

}  // namespace
