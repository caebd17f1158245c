/*
 * Keeps the widget's item tree, a list of nodes in order of adding and a hash from key to node in
 * step. Add and TreeBatch both create nodes through make, which enters them in the list and the
 * hash before they are placed in the tree. Remove works the other way round: it takes the whole
 * subtree out of both and then deletes it. The hash and the list hold plain pointers, so a node
 * must leave them before it dies.
 */
#include "platform/treeview/TreeView.h"

#include <QHeaderView>

TreeError::TreeError(int number, const QString& text) : std::runtime_error(text.toStdString()), number_(number) {}

TreeNode* TreeNode::Next() const {
    const QTreeWidgetItem* up = parent();
    const QTreeWidget* tree = treeWidget();
    if (up) {
        const int i = up->indexOfChild(const_cast<TreeNode*>(this));
        // Past the last sibling child() gives null, which is the answer for "no next node".
        return static_cast<TreeNode*>(up->child(i + 1));
    }
    if (!tree) return nullptr;
    const int i = tree->indexOfTopLevelItem(const_cast<TreeNode*>(this));
    return static_cast<TreeNode*>(tree->topLevelItem(i + 1));
}

TreeNode* TreeNode::Previous() const {
    const QTreeWidgetItem* up = parent();
    const QTreeWidget* tree = treeWidget();
    int i = -1;
    if (up) i = up->indexOfChild(const_cast<TreeNode*>(this));
    else if (tree) i = tree->indexOfTopLevelItem(const_cast<TreeNode*>(this));
    // Covers both the first sibling (0) and a node without a place in a tree (-1).
    if (i < 1) return nullptr;
    return static_cast<TreeNode*>(up ? up->child(i - 1) : tree->topLevelItem(i - 1));
}

namespace {
bool isText(int column, int role) { return column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole); }
}  // namespace

QVariant TreeNode::data(int column, int role) const {
    return isText(column, role) ? QVariant(text_) : QTreeWidgetItem::data(column, role);
}

void TreeNode::setData(int column, int role, const QVariant& value) {
    if (!isText(column, role)) return QTreeWidgetItem::setData(column, role, value);
    QString text = value.toString();
    // An unchanged text raises no change signal.
    if (text == text_) return;
    text_ = std::move(text);
    // The base class is bypassed for the text, so the control has to be told here to repaint and
    // report the change.
    emitDataChanged();
}

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    header()->hide();
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { emit Expand(static_cast<TreeNode*>(item)); });
}

namespace {

// Inserts the item where Add places a node relative to another.
void place(QTreeWidget& tree, QTreeWidgetItem* item, QTreeWidgetItem* relative, TreeView::Relation relation) {
    using R = TreeView::Relation;
    if (relative && relation == R::Child) {
        relative->addChild(item);
        return;
    }
    QTreeWidgetItem* up = relative ? relative->parent() : nullptr;
    int at = up ? up->childCount() : tree.topLevelItemCount();
    // With relative at position 2, Next inserts at 3 and Previous at 2, which pushes relative to
    // 3. Without a relative each relation ends up at the end of the top level.
    if (relative && relation != R::Last) {
        const int i = up ? up->indexOfChild(relative) : tree.indexOfTopLevelItem(relative);
        at = relation == R::Next ? i + 1 : i;
    }
    if (up) up->insertChild(at, item);
    else tree.insertTopLevelItem(at, item);
}

// Lists a node before its children, top to bottom.
void subtree(TreeNode* node, QList<TreeNode*>& out) {
    out << node;
    for (int i = 0; i < node->Children(); ++i) subtree(node->Child(i), out);
}

}  // namespace

TreeNode* TreeView::make(const QString& key, const QString& text, int image, int selectedImage) {
    // One look-up of the key both checks it and keeps its place.
    TreeNode** slot = nullptr;
    if (!key.isEmpty()) {
        const qsizetype before = byKey_.size();
        // Looking up a new key inserts an empty entry, so an unchanged size means the key was
        // taken. The slot points into the hash: nothing may be inserted there until it is filled
        // below.
        slot = &byKey_[key];
        if (byKey_.size() == before) throw TreeError(TreeError::DuplicateKey, QStringLiteral("键值不唯一: ") + key);
    }
    auto* node = new TreeNode(key);
    // Set directly, as a node outside the control has nobody to notify.
    node->text_ = text;
    node->Image = image;
    node->SelectedImage = selectedImage;
    if (image > 0 && image <= icons_.size()) node->setIcon(0, icons_.at(image - 1));
    // Storing a state, even unchecked, is what makes the box appear.
    if (Checkboxes) node->SetChecked(false);
    nodes_ << node;
    if (slot) *slot = node;
    return node;
}

TreeNode* TreeView::Add(TreeNode* relative, Relation relation, const QString& key, const QString& text, int image,
                        int selectedImage) {
    // A duplicate key throws here, before the tree is touched.
    TreeNode* node = make(key, text, image, selectedImage);
    place(*this, node, relative, relation);
    return node;
}

TreeBatch::TreeBatch(TreeView& tree, TreeNode* parent, int expected) : tree_(tree), parent_(parent) {
    tree_.nodes_.reserve(tree_.nodes_.size() + expected);
    tree_.byKey_.reserve(tree_.byKey_.size() + expected);
}

TreeNode* TreeBatch::Add(TreeNode* parent, const QString& key, const QString& text, int image, int selectedImage) {
    TreeNode* node = tree_.make(key, text, image, selectedImage);
    // A child goes under its parent at once; nodes of the batch's own level wait for the
    // destructor, though Find and Nodes already give them.
    if (parent) parent->addChild(node);
    else level_ << node;
    return node;
}

// Also runs when an exception leaves the batch's scope, so the nodes already in the collection
// still get their place. The parent must live until then.
TreeBatch::~TreeBatch() {
    if (parent_) parent_->addChildren(level_);
    else tree_.addTopLevelItems(level_);
}

// In a collection A, B, C, D where C is a child of B, moving B gives A, D, B, C. The relative must
// lie outside the moved subtree, as its position is read after the subtree is taken off.
void TreeView::Move(TreeNode* node, TreeNode* relative, Relation relation) {
    const bool wasSelected = currentItem() == node;
    QList<TreeNode*> moved;
    subtree(node, moved);
    for (TreeNode* n : moved) nodes_.removeOne(n);
    QList<bool> open;
    // The open state belongs to the control and is lost when the node is taken out, so it is read
    // first and restored after placing.
    for (TreeNode* n : moved) open << n->isExpanded();
    if (QTreeWidgetItem* up = node->parent()) up->takeChild(up->indexOfChild(node));
    else takeTopLevelItem(indexOfTopLevelItem(node));
    place(*this, node, relative, relation);
    nodes_ << moved;
    for (int i = 0; i < moved.size(); ++i) moved[i]->setExpanded(open[i]);
    if (wasSelected) setCurrentItem(node);
}

void TreeView::forget(TreeNode* node) {
    QList<TreeNode*> gone;
    subtree(node, gone);
    for (TreeNode* n : gone) {
        nodes_.removeOne(n);
        byKey_.remove(n->key_);
        if (dropHighlight_ == n) dropHighlight_ = nullptr;
    }
}

void TreeView::Remove(TreeNode* node) {
    if (!node) return;
    // Must come before the delete, which destroys the children that forget walks through.
    forget(node);
    delete node;
}

void TreeView::Clear() {
    nodes_.clear();
    byKey_.clear();
    dropHighlight_ = nullptr;
    clear();
}

void TreeView::SetKey(TreeNode* node, const QString& key) {
    // Without this return the node's own entry would count as a duplicate.
    if (node->key_ == key) return;
    // Checked before the old key goes, so a refused key leaves the node findable.
    if (byKey_.contains(key)) throw TreeError(TreeError::DuplicateKey, QStringLiteral("键值不唯一: ") + key);
    byKey_.remove(node->key_);
    node->key_ = key;
    byKey_.insert(key, node);
}

TreeNode* TreeView::Node(int index) const {
    if (index < 0 || index >= nodes_.size()) throw TreeError(TreeError::IndexOutOfRange, QStringLiteral("下标越界"));
    return nodes_.at(index);
}

void TreeView::SetSelectedItem(TreeNode* node) { setCurrentItem(node); }

void TreeView::SetDropHighlight(TreeNode* node) {
    // An empty brush gives the old node its normal background back; passing null just clears the
    // highlight.
    if (dropHighlight_) dropHighlight_->setBackground(0, QBrush());
    dropHighlight_ = node;
    if (node) node->setBackground(0, palette().highlight());
}
