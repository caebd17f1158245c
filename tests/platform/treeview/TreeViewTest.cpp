/*
 * Builds small trees through TreeView and checks them two ways: by the links between nodes
 * (parent, sibling, child) and by the flat collection that Keys() reads. The two orders are
 * independent: a node's relation decides where it hangs in the tree, while the collection lists
 * nodes by when they were added or last moved. Most tests make a change and then compare both
 * views, because a change could keep one right and break the other.
 */
#include "platform/treeview/TreeView.h"

#include <gtest/gtest.h>

namespace {

using R = TreeView::Relation;

// Reads the collection's order, not the visual order from top to bottom, so nodes of different
// levels can stand mixed in the result.
QStringList Keys(const TreeView& tv) {
    QStringList keys;
    for (const TreeNode* n : tv.Nodes()) keys << n->Key();
    return keys;
}

TEST(TreeViewTest, KeysAreUniqueAndTheCollectionKeepsTheOrderOfAdding) {
    TreeView tv;
    TreeNode* a = tv.Add(nullptr, R::Last, "a", "A", 1);
    TreeNode* c = tv.Add(a, R::Next, "c", "C");
    // Siblings now run a, b, c, since b goes in before c, yet the collection reads a, c, b because
    // b was added last.
    TreeNode* b = tv.Add(c, R::Previous, "b", "B");
    tv.Add(a, R::Child, "a1");
    tv.Add(a, R::Child, "a2");
    EXPECT_EQ(Keys(tv), QStringList({"a", "c", "b", "a1", "a2"}));
    EXPECT_EQ(a->Next(), b);
    EXPECT_EQ(c->Previous(), b);
    EXPECT_EQ(a->Previous(), nullptr);
    EXPECT_EQ(a->FirstChild()->Key(), "a1");
    EXPECT_EQ(a->Child(1)->Next(), nullptr);
    // A plain try block instead of EXPECT_THROW, because the error's number is checked as well as
    // its type.
    try {
        tv.Add(nullptr, R::Last, "b");
        ADD_FAILURE() << "a duplicate key was taken";
    } catch (const TreeError& e) {
        EXPECT_EQ(e.Number(), TreeError::DuplicateKey);
    }
    EXPECT_THROW(tv.SetKey(c, "a1"), TreeError);
    tv.SetKey(c, "c2");
    EXPECT_EQ(tv.Find("c2"), c);
    EXPECT_EQ(tv.Find("c"), nullptr);
    // Five nodes are held, so with positions counted from 0 the last is 4 and 5 is the first one
    // refused.
    EXPECT_THROW(tv.Node(5), TreeError);

    tv.Remove(a);  // with its children; the gap closes
    EXPECT_EQ(Keys(tv), QStringList({"c2", "b"}));
    EXPECT_EQ(tv.Find("a1"), nullptr);
    tv.Add(nullptr, R::Last, "a1");  // its key is free again
}

TEST(TreeViewTest, MoveTakesTheSubtreeToTheEndOfTheCollection) {
    TreeView tv;
    TreeNode* a = tv.Add(nullptr, R::Last, "a");
    TreeNode* b = tv.Add(nullptr, R::Last, "b");
    TreeNode* a1 = tv.Add(a, R::Child, "a1");
    tv.Add(a1, R::Child, "a1x");
    tv.Add(a, R::Child, "a2");
    tv.SetSelectedItem(a1);
    // Moving a1 carries its child a1x along: both leave their places and go behind a2 in the
    // collection, a1 before a1x. The selection stays on the same node.
    tv.Move(a1, b, R::Child);
    EXPECT_EQ(a1->Parent(), b);
    EXPECT_EQ(a1->FirstChild()->Key(), "a1x");
    EXPECT_EQ(Keys(tv), QStringList({"a", "b", "a2", "a1", "a1x"}));
    EXPECT_EQ(tv.SelectedItem(), a1);
    tv.Move(a1, a, R::Next);
    EXPECT_EQ(a1->Parent(), nullptr);
    EXPECT_EQ(a->Next(), a1);
}

TEST(TreeViewTest, ABatchPlacesItsNodesAsAddWouldInTheOrderMade) {
    TreeView tv;
    TreeNode* a = tv.Add(nullptr, R::Last, "a");
    tv.Add(a, R::Child, "a1");
    {
        // A null parent in the batch's Add means the parent the batch was opened with: the top
        // level here, node a in the second batch. Sibling links are checked only after both scopes
        // have closed.
        TreeBatch top(tv, nullptr, 3);
        TreeNode* b = top.Add(nullptr, "b", "B", 1, 2);
        top.Add(b, "b1");
        top.Add(nullptr, "c");
        EXPECT_EQ(tv.Find("b1")->Parent(), b);  // found while the batch is open
        // The key a1 belongs to a node added before the batch, so uniqueness spans the whole tree.
        // The refused node leaves no trace in the keys compared below.
        EXPECT_THROW(top.Add(nullptr, "a1"), TreeError);
    }
    {
        TreeBatch under(tv, a);
        under.Add(nullptr, "a2");
    }
    EXPECT_EQ(Keys(tv), QStringList({"a", "a1", "b", "b1", "c", "a2"}));
    EXPECT_EQ(a->Next()->Key(), "b");
    EXPECT_EQ(a->Next()->Next()->Key(), "c");
    EXPECT_EQ(a->Child(1)->Key(), "a2");
    EXPECT_EQ(tv.Find("b")->Text(), "B");
    EXPECT_EQ(tv.Find("b")->SelectedImage, 2);
    EXPECT_EQ(tv.Find("b1")->treeWidget(), &tv);
}

TEST(TreeViewTest, ExpandEventOncePerOpening) {
    TreeView tv;
    TreeNode* a = tv.Add(nullptr, R::Last, "a");
    tv.Add(a, R::Child, "a1");
    QStringList opened;
    QObject::connect(&tv, &TreeView::Expand, [&](TreeNode* n) { opened << n->Key(); });
    a->SetExpanded(true);
    // Already open, so no second event. Only the reopening after the collapse adds one, which
    // makes two in all.
    a->SetExpanded(true);
    EXPECT_TRUE(a->Expanded());
    a->SetExpanded(false);
    a->SetExpanded(true);
    EXPECT_EQ(opened, QStringList({"a", "a"}));
}

// The text kept on the node answers every way the control reads and
// writes it: the node's own calls, the item's, the model's (an edit in
// place), with the change told once and a change to another role left to
// the item.
TEST(TreeViewTest, TheNodesTextReadsAndWritesThroughTheItemAndTheModel) {
    TreeView tv;
    TreeNode* a = tv.Add(nullptr, R::Last, "a", "图书");
    TreeNode* b = tv.Add(a, R::Child, "b", "教材");
    QStringList changed;
    QObject::connect(&tv, &QTreeWidget::itemChanged, [&](QTreeWidgetItem* item, int) { changed << item->text(0); });
    EXPECT_EQ(a->text(0), "图书");
    EXPECT_EQ(tv.model()->data(tv.model()->index(0, 0)).toString(), "图书");

    b->setText(0, "教辅");
    EXPECT_EQ(b->Text(), "教辅");
    // The inner index is row 0 of the top level, node a; row 0 beneath it is node b.
    const QModelIndex at = tv.model()->index(0, 0, tv.model()->index(0, 0));
    EXPECT_TRUE(tv.model()->setData(at, "读物", Qt::EditRole));
    EXPECT_EQ(b->Text(), "读物");
    EXPECT_EQ(tv.model()->data(at, Qt::EditRole).toString(), "读物");
    b->SetText("读物");  // the same text: nothing changes
    EXPECT_EQ(changed, QStringList({"教辅", "读物"}));

    // A tooltip is stored under another role of the same item, so it must neither replace the text
    // nor get lost.
    b->setToolTip(0, "提示");
    EXPECT_EQ(b->toolTip(0), "提示");
    EXPECT_EQ(b->Text(), "读物");
    EXPECT_EQ(tv.findItems("读物", Qt::MatchExactly | Qt::MatchRecursive).value(0), b);
}

}  // namespace
