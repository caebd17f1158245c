/*
 * Checks the helpers that walk a group tree, look a group up or turn nodes into lists of IDs, in a
 * TreeView and in an ImageCombo. Some work only on nodes already loaded, others read the parent
 * chain from the table and load what is missing, so a result can depend on which levels have been
 * opened. A loop in the parent chain must not keep them running.
 */
#include "TreeFixture.h"

#include "platform/treeview/ImageCombo.h"
#include "trees/GroupTreeNav.h"

namespace {

using namespace mdlIndex;

class NavTest : public TreeDbTest {
protected:
    // A (1) > A1 (11) > A1a (111); B (2) > B1 (21) > B1a (211); C (3).
    void ThreeTrees() {
        Group(1, 0, "A", 1);
        Group(2, 0, "B", 2);
        Group(3, 0, "C", 3);
        Group(11, 1, "A1");
        Group(111, 11, "A1a");
        Group(21, 2, "B1");
        Group(211, 21, "B1a");
    }
};

TEST_P(NavTest, ExpandOpensTheNodesPresentAtTheStart) {
    ExpandNode(tv);  // an empty tree is left alone
    ThreeTrees();
    LoadTop();
    // Five nodes are there at the start: A, B, C and the placeholders below A and B. Opening A and
    // B replaces these by A1 and B1, so a pass over five nodes reaches those too, and opening them
    // adds A1a and B1a: 7 in all.
    ExpandNode(tv);
    // A, B and C, then the first two nodes their openings brought: A1 and B1.
    EXPECT_TRUE(Node("11K")->Expanded());
    EXPECT_TRUE(Node("21K")->Expanded());
    ASSERT_NE(Node("111K"), nullptr);
    EXPECT_EQ(ChildKeys(Node("111K")), QStringList{});
    EXPECT_EQ(tv.Count(), 7);

    ColapseNode(tv);
    for (TreeNode* n : tv.Nodes()) EXPECT_FALSE(n->Expanded());
    ClearTreeNodes(tv);
    EXPECT_EQ(tv.Count(), 0);
}

TEST_P(NavTest, CheckBoxesAndIdLists) {
    for (int id : {12, 7, 2, 112}) Group(id, 0, QString::number(id), id);
    tv.Checkboxes = true;
    LoadTop();
    EXPECT_EQ(GetSelectNodeIndex(tv), "");
    SelectTree(tv, "SelAll");
    EXPECT_EQ(GetSelectNodeIndex(tv), "2,7,12,112");
    SelectTree(tv, "unsel");
    EXPECT_EQ(GetSelectNodeIndex(tv), "");
    // Repeated on an unchecked tree: unsel clears and does not toggle.
    SelectTree(tv, "unsel");
    SelectTree(tv, "unsel");
    EXPECT_EQ(GetSelectNodeIndex(tv), "");
    Node("7K")->SetChecked(true);
    // There is no group 1, and IDs are compared whole, so 1 and 12 match neither 2 nor 112. The
    // check on 7K stays although 7 is not in the list.
    SetSelectNodeIndex(tv, "1,12");
    EXPECT_EQ(GetSelectNodeIndex(tv), "7,12");  // 2K and 112K stay unchecked
    SelectTree(tv, "other");
    EXPECT_EQ(GetSelectNodeIndex(tv), "7,12");
}

TEST_P(NavTest, SubtreeListsInPostOrder) {
    Group(1, 0, "A", 1);
    Group(2, 1, "B", 0);
    Group(3, 2, "C", 0);
    Group(4, 1, "D", 1);
    Group(5, 0, "E", 2);
    Group(6, 5, "F", 0);
    LoadTop();
    Node("1K")->SetExpanded(true);
    Node("2K")->SetExpanded(true);
    // Children come before their parent: 3, then 2, then 4, and 1 itself last.
    EXPECT_EQ(GetNodeChildIndexS(Node("1K")), "3,2,4,1");
    EXPECT_EQ(GetNodeChildIndexS(Node("4K")), "4");
    EXPECT_EQ(GetNodeChildIndexS(Node("5K")), "5,5");  // its placeholder counts as itself
}

TEST_P(NavTest, FindNodeByDBLoadsTheAncestors) {
    ThreeTrees();
    LoadTop();
    EXPECT_EQ(FindNode(tv, 111), nullptr);
    // FindNode looks only at loaded nodes. This call follows 111 to 11 and 1 in the table, loads
    // those levels and selects the node.
    TreeNode* found = FindNodeByDB(db.Link(), tv, 111);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Key(), "111K");
    EXPECT_EQ(tv.SelectedItem(), found);
    EXPECT_EQ(found->Tag.toInt(), 3);

    const int before = tv.Count();
    EXPECT_EQ(FindNodeByDB(db.Link(), tv, 999), nullptr);
    EXPECT_EQ(tv.Count(), before);

    loader = Loader::WithRecords;
    tv.Clear();
    LoadIndexEx(tv, db.Link(), nullptr, 0, false);
    // With 1 as the last argument the new nodes are tagged in the manner of LoadIndexEx: 211 is
    // the ID, by level it would be 3.
    ASSERT_NE(FindNodeByDB(db.Link(), tv, 211, QString(), 1), nullptr);
    EXPECT_EQ(Node("211K")->Tag.toInt(), 211);
}

TEST_P(NavTest, PathsInTheTableAndALoopEnds) {
    Group(2, 0, "图书");
    Group(5, 2, "文学");
    Group(9, 5, "小说");
    // From the nearest parent upwards, without the group itself and without the 0 above the top.
    EXPECT_EQ(GetParentIDList(db.Link(), 9, "Grp"), "5,2");
    EXPECT_EQ(GetParentIDList(db.Link(), 2, "Grp"), "");
    EXPECT_EQ(GetParentIDList(db.Link(), 77, "Grp"), "");
    EXPECT_EQ(GetNodePathName(db.Link(), 9, "Grp"), "文学");
    EXPECT_EQ(GetNodePathName(db.Link(), 2, "Grp"), "");
    QString name = "旧";
    EXPECT_EQ(GetParentIDAndName(db.Link(), 9, "Grp", name), 5);
    EXPECT_EQ(name, "小说");
    EXPECT_FALSE(GetParentIDAndName(db.Link(), 77, "Grp", name).has_value());

    // 20, 21 and 22 form a ring. The walk from 20 lists 21 and 22 and stops when it comes back to
    // 20.
    Group(20, 21, "甲");
    Group(21, 22, "乙");
    Group(22, 20, "丙");
    EXPECT_EQ(GetParentIDList(db.Link(), 20, "Grp"), "21,22");
    LoadTop();
    EXPECT_EQ(FindNodeByDB(db.Link(), tv, 20), nullptr);  // a loop never reaches the top
}

TEST_P(NavTest, DropDownListsDepthFirstAndChoosesASubtree) {
    Group(1, 0, "A", 1, "01");
    Group(2, 1, "B", 0);
    Group(3, 2, "C", 0);
    Group(4, 3, "D", 0);
    Group(5, 0, "E", 2);
    ImageCombo cmb;
    cmb.Tag = "Grp";
    LoadIndexAllEx(cmb, db.Link(), 1, 0, QString(), true);
    ASSERT_EQ(cmb.Count(), 5);
    const struct {
        const char* key;
        int indentation, image, selectedImage;
    } items[] = {{"1K", 1, 1, 2}, {"2K", 2, 3, 4}, {"3K", 3, 5, 6}, {"4K", 4, 7, 8}, {"5K", 1, 1, 2}};
    // On level n the images are 2n-1 and 2n: level 4 has 7 and 8.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cmb.ItemKey(i), items[i].key);
        EXPECT_EQ(cmb.ItemIndentation(i), items[i].indentation) << i;
        EXPECT_EQ(cmb.ItemImage(i), items[i].image) << i;
        EXPECT_EQ(cmb.ItemSelectedImage(i), items[i].selectedImage) << i;
    }
    EXPECT_EQ(cmb.ItemText(0), "01A");  // codes on the first level only
    EXPECT_EQ(cmb.ItemText(1), "B");
    EXPECT_EQ(cmb.ItemTag(3).toInt(), 4);

    // After 2K come the deeper items 3K and 4K, then 5K at indentation 1 ends the subtree.
    cmb.SetSelectedIndex(1);
    EXPECT_EQ(GetChildIndex(cmb), "2,3,4");
    cmb.SetSelectedIndex(4);
    EXPECT_EQ(GetChildIndex(cmb), "5");
    cmb.SetSelectedIndex(-1);
    EXPECT_EQ(GetChildIndex(cmb), "");

    cmb.Clear();
    LoadIndexAllEx(cmb, db.Link(), 1, 0, "ID=5");
    EXPECT_EQ(cmb.Count(), 1);
}

OSTREL_ON_EVERY_ENGINE(NavTest);

}  // namespace
