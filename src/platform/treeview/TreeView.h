#pragma once
// The tree control of the group trees: nodes with a unique key, text, image
// numbers, a tag and a check box, kept in the order they were added (the
// node collection); an Expand event when a node opens; the selected node and
// the drop highlight. A duplicate key or a position outside the collection
// raises TreeError, as the callers expect of the control.
#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QVariant>
#include <stdexcept>

class TreeView;
class TreeBatch;

class TreeError : public std::runtime_error {
public:
    static constexpr int DuplicateKey = 35602;
    static constexpr int IndexOutOfRange = 35600;
    TreeError(int number, const QString& text);
    int Number() const { return number_; }
private:
    int number_;
};

class TreeNode : public QTreeWidgetItem {
public:
    QString Key() const { return key_; }
    QString Text() const { return text_; }
    void SetText(const QString& text) { setText(0, text); }
    QVariant Tag;
    int Image = 0;
    int SelectedImage = 0;

    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }
    bool Expanded() const { return isExpanded(); }
    // Opening a closed node raises the tree's Expand event.
    void SetExpanded(bool expanded) { setExpanded(expanded); }

    TreeNode* Parent() const { return static_cast<TreeNode*>(parent()); }
    int Children() const { return childCount(); }
    TreeNode* Child(int i) const { return static_cast<TreeNode*>(child(i)); }
    TreeNode* FirstChild() const { return Child(0); }
    TreeNode* Next() const;
    TreeNode* Previous() const;

    // The text is kept on the node: the item's own store costs two lists
    // and a comparison a node, which a catalogue of thousands feels.
    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

private:
    friend class TreeView;
    friend class TreeBatch;
    explicit TreeNode(const QString& key) : key_(key) {}
    QString key_;
    QString text_;
};

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);

    // The name of the table the tree shows, set by its window.
    QString Tag;
    // Check boxes on the nodes added from now on.
    bool Checkboxes = false;
    // The pictures that image numbers (from 1) name; 0 shows none.
    void SetImageList(const QList<QIcon>& icons) { icons_ = icons; }

    enum class Relation { Last, Child, Next, Previous };
    // Adds a node relative to another: Child as its last child, Next and
    // Previous as a sibling after or before it, Last (or no relative) at the
    // end of its level (of the top level without a relative).
    TreeNode* Add(TreeNode* relative, Relation relation, const QString& key, const QString& text = {},
                  int image = 0, int selectedImage = 0);
    // Moves the node with its subtree to the place Add would give a new
    // node; the moved nodes go to the end of the collection, as if added anew.
    void Move(TreeNode* node, TreeNode* relative, Relation relation);
    // Removes the node and its subtree; the collection closes the gap.
    void Remove(TreeNode* node);
    void Clear();
    void SetKey(TreeNode* node, const QString& key);

    int Count() const { return nodes_.size(); }
    // Position from 0 in the collection.
    TreeNode* Node(int index) const;
    TreeNode* Find(const QString& key) const { return byKey_.value(key); }
    const QList<TreeNode*>& Nodes() const { return nodes_; }

    TreeNode* SelectedItem() const { return static_cast<TreeNode*>(currentItem()); }
    void SetSelectedItem(TreeNode* node);
    TreeNode* DropHighlight() const { return dropHighlight_; }
    void SetDropHighlight(TreeNode* node);
    TreeNode* HitTest(const QPoint& pos) const { return static_cast<TreeNode*>(itemAt(pos)); }

signals:
    void Expand(TreeNode* node);

private:
    friend class TreeBatch;
    // A new node off the control, its key checked and taken by the collection.
    TreeNode* make(const QString& key, const QString& text, int image, int selectedImage);
    void forget(TreeNode* node);
    QList<QIcon> icons_;
    QList<TreeNode*> nodes_;
    QHash<QString, TreeNode*> byKey_;
    TreeNode* dropHighlight_ = nullptr;
};

// Nodes made off the control and placed in one insertion when the batch
// ends, where Add costs the control one per node: for levels of thousands.
// A node made without a parent goes to the end of the batch's level (the
// children of its parent, or the top level for none); one made under
// another becomes that one's last child. Keys are checked at once and the
// collection takes the nodes in the order they are made.
class TreeBatch {
public:
    // expected: about how many nodes the batch makes, room made for them at once.
    TreeBatch(TreeView& tree, TreeNode* parent, int expected = 0);
    ~TreeBatch();
    TreeBatch(const TreeBatch&) = delete;
    TreeBatch& operator=(const TreeBatch&) = delete;
    TreeNode* Add(TreeNode* parent, const QString& key, const QString& text = {}, int image = 0,
                  int selectedImage = 0);
    TreeView& Tree() const { return tree_; }

private:
    TreeView& tree_;
    TreeNode* parent_;
    QList<QTreeWidgetItem*> level_;
};
