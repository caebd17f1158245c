/*
 * Each operation works out its Update statements from the tree or the table, hands them to
 * RunStatements and only then repeats the change on the nodes. An exception on the way skips the
 * tree step and ends in the log, so the tree keeps showing what the table holds. The two move
 * commands share the selection test, and IndexMoveTo and RenumberOrderNo share the numbering of
 * siblings. IndexResetParents reloads the tree instead of moving nodes, and IndexDragOver touches
 * no data.
 */
#include "trees/GroupTreeMove.h"

#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "trees/GroupRights.h"
#include "trees/GroupSql.h"
#include "trees/GroupTreeLoad.h"

#include <QSet>

// A plain pointer that IndexDragOver casts on every call while it is set, so it has to point to a
// living object or be nullptr.
QObject* gDragGrid = nullptr;

namespace mdlIndex {
namespace {

// The group nodes of one level, in tree order.
QList<TreeNode*> siblingGroups(const TreeView& tv, const TreeNode* node) {
    // A node without a parent has its siblings among the tree's top-level items. Placeholders and
    // record leaves are left out because they have no row in the group table to number.
    QList<TreeNode*> out;
    const TreeNode* up = node->Parent();
    const int count = up ? up->Children() : tv.topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        auto* n = up ? up->Child(i) : static_cast<TreeNode*>(tv.topLevelItem(i));
        if (IsGroupNode(n)) out << n;
    }
    return out;
}

// One Update per sibling, numbered by its place in the list and not by its old OrderNo. With first
// 1 and the keys 5K, 9K, 7K, group 5 gets 1, group 9 gets 2 and group 7 gets 3.
QStringList orderStatements(const QString& table, const QList<TreeNode*>& siblings, int first) {
    QStringList out;
    for (int i = 0; i < siblings.size(); ++i)
        out << QStringLiteral("Update ") + table + QStringLiteral(" Set OrderNo =") + QString::number(first + i) +
                   QStringLiteral(" Where ID =") + QString::number(GroupIdOf(siblings.at(i)->Key()));
    return out;
}

// The path a moved group's own path is appended to. Parent 0 has no path, so group 12 at the top
// becomes ",12"; a parent without a row also counts as empty. A failed read throws, because an
// empty path would otherwise be written to the whole branch.
QString relKeyOf(DbLink& db, const QString& table, int id) {
    if (id == 0) return {};
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select RelKey From ") + table + QStringLiteral(" Where ID=") +
                                             QString::number(id));
    if (!rs) throw GroupSqlError(db.LastErrorText().toStdString());
    return rs->RecordCount() > 0 ? rs->Value(0).toString() : QString();
}

// The RelKey statements of a group given a new parent path, and of its
// subgroups by their ParentID (each group once, should ParentID loop).
QStringList relKeyStatements(DbLink& db, const QString& table, int id, const QString& parentRel) {
    // Works through the branch level by level: a group's path is complete before its children are
    // queued with it. Under a parent path ",3", group 7 gets ",3,7" and its child 9 gets ",3,7,9".
    QStringList out;
    QSet<int> met;
    QList<std::pair<int, QString>> queue{{id, parentRel + u',' + QString::number(id)}};
    while (!queue.isEmpty()) {
        const auto [group, rel] = queue.takeFirst();
        if (met.contains(group)) continue;
        met.insert(group);
        out << QStringLiteral("Update ") + table + QStringLiteral(" Set RelKey=") + Sql::Text(rel) +
                   QStringLiteral(" Where ID =") + QString::number(group);
        // Subgroups come from the table, as the tree may hold just a placeholder for them. The
        // moved group's new ParentID is not written yet at this point, which does not matter: the
        // search starts at the group and goes down.
        const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select ID From ") + table +
                                                 QStringLiteral(" Where ParentID=") + QString::number(group));
        if (!rs) throw GroupSqlError(db.LastErrorText().toStdString());
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int child = rs->Value(0).toInt();
            queue.append({child, rel + u',' + QString::number(child)});
        }
    }
    return out;
}

// The depth tags below a moved node follow its own tag.
void retag(TreeNode* node) {
    // The node's own tag is read and never written here, so it has to be right beforehand. A tag
    // of 2 gives the children 3 and the grandchildren 4.
    for (int i = 0; i < node->Children(); ++i) {
        node->Child(i)->Tag = node->Tag.toInt() + 1;
        retag(node->Child(i));
    }
}

// The root's key ends in "K" like a group's, but it stands for ID 0, the ParentID of top-level
// groups, so it is excluded by its key.
bool isMovable(const TreeNode* node) { return node->Key() != QLatin1String("0K") && IsGroupNode(node); }

// Two outcomes for the callers: no selection throws and gets logged, while a selected root,
// placeholder or record leaf gives nullptr and the command ends without a trace.
TreeNode* movableSelection(const TreeView& tv) {
    TreeNode* node = tv.SelectedItem();
    if (!node) throw std::runtime_error("没有选中的分组");
    return isMovable(node) ? node : nullptr;
}

}  // namespace

void IndexMove(TreeView& treeIndex, DbLink& dbAdo, int lDirection) {
    if (GroupMoveDenied()) return;
    try {
        TreeNode* node = movableSelection(treeIndex);
        if (!node) return;
        TreeNode* target = nullptr;
        TreeView::Relation relation;
        int newParent = 0;
        if (lDirection <= 0) {
            target = node->Previous();
            if (!IsGroupNode(target)) return;
            // Its children come in first, so that the moved group lands after them.
            if (DummyChildOf(target)) target->SetExpanded(true);
            // Moving down makes the previous sibling the parent; the group becomes its child.
            newParent = GroupIdOf(target->Key());
            relation = TreeView::Relation::Child;
        } else {
            // A top-level group has no level above it, so moving it up ends here.
            target = node->Parent();
            if (!target) return;
            // Moving up makes the grandparent the parent, or 0 when there is none. Group 9 under 5
            // under 2 gets ParentID 2 and lands right after 5.
            newParent = target->Parent() ? GroupIdOf(target->Parent()->Key()) : 0;
            relation = TreeView::Relation::Next;
        }
        const QString table = RequireTable(treeIndex);
        const int id = GroupIdOf(node->Key());
        QStringList statements{QStringLiteral("Update ") + table + QStringLiteral(" Set ParentID=") +
                               QString::number(newParent) + QStringLiteral(" Where ID =") + QString::number(id)};
        // Tables without a RelKey column get the ParentID statement alone. The paths are read and
        // computed here, before any statement has run.
        if (dbAdo.ColumnExists(table, QStringLiteral("RelKey")))
            statements << relKeyStatements(dbAdo, table, id, relKeyOf(dbAdo, table, newParent));
        // A failure throws from here, so the node stays where it was.
        RunStatements(dbAdo, statements);
        treeIndex.Move(node, target, relation);
        retag(node);
        treeIndex.SetSelectedItem(node);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexMove"), QString(), e);
    }
}

// Splits lDirection at the same value as IndexMoveTo, so that both look at the same neighbour.
// Having no selection is an ordinary false here, not an error.
bool CanIndexMoveTo(const TreeView& treeIndex, int lDirection) {
    const TreeNode* node = treeIndex.SelectedItem();
    return node && isMovable(node) && IsGroupNode(lDirection < 1 ? node->Previous() : node->Next());
}

void IndexMoveTo(TreeView& treeIndex, DbLink& dbAdo, int lDirection) {
    if (GroupMoveDenied()) return;
    try {
        TreeNode* node = movableSelection(treeIndex);
        if (!node) return;
        const bool up = lDirection < 1;
        TreeNode* other = up ? node->Previous() : node->Next();
        if (!IsGroupNode(other))
            throw std::runtime_error(up ? "没有上一个同级分组" : "没有下一个同级分组");
        // The swap is made in a list first, so the statements describe the new order while the
        // tree still shows the old one. Moving 8 up among 4, 6, 8 gives 4, 8, 6.
        QList<TreeNode*> order = siblingGroups(treeIndex, node);
        order.swapItemsAt(order.indexOf(node), order.indexOf(other));
        // Every sibling group is numbered again, not just the two swapped, so equal or missing
        // numbers in the table cannot spoil the new order.
        RunStatements(dbAdo, orderStatements(RequireTable(treeIndex), order, node->Parent() ? 0 : 1));
        treeIndex.Move(node, other, up ? TreeView::Relation::Previous : TreeView::Relation::Next);
        treeIndex.SetSelectedItem(node);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexMoveTo"), QString(), e);
    }
}

// Takes the order the tree shows now and changes no node. A null node returns false without a log
// entry; a failure is logged as well.
bool RenumberOrderNo(TreeView& treeIndex, TreeNode* node, DbLink& dbAdo) {
    if (!node) return false;
    try {
        RunStatements(dbAdo, orderStatements(RequireTable(treeIndex), siblingGroups(treeIndex, node),
                                             node->Parent() ? 0 : 1));
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("RenumberOrderNo"), QString(), e);
        return false;
    }
}

void IndexResetParents(TreeView& treeIndex, DbLink& dbAdo, int& lObjID) {
    if (GroupMoveDenied()) return;
    try {
        const QString table = RequireTable(treeIndex);
        // Other tables are turned away before any statement is built. The zero goes back through
        // the reference, so the caller's own variable changes.
        if (table.compare(QLatin1String("Pub_TypeDetail"), Qt::CaseInsensitive) != 0) {
            lObjID = 0;
            return;
        }
        const QString list = QString::number(lObjID);
        // A failed look-up changes nothing: it must not turn into "every list".
        if (!dbAdo.OpenRecordset(QStringLiteral("Select ID From ") + table + QStringLiteral("  Where ObjID=") + list))
            throw GroupSqlError(dbAdo.LastErrorText().toStdString());
        RunStatements(dbAdo, {QStringLiteral("Update ") + table + QStringLiteral(" Set ParentID=0 ") +
                              (lObjID > 0 ? QStringLiteral("Where ObjID=") + list : QString())});
        treeIndex.Clear();
        // LoadIndex takes this by reference and may change it, so it needs a variable; the
        // reloaded tree starts without codes.
        bool showCode = false;
        LoadIndex(treeIndex, dbAdo, nullptr, 0, showCode, QString(), QStringLiteral("objid=") + list);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kIndexModule, QStringLiteral("IndexResetParents"), QString(), e);
    }
}

// Away from any node the effect becomes 0 and the highlight is cleared. Over a node, the selected
// item and the root refuse the drop.
void IndexDragOver(TreeView& treeIndex, float x, float y, int& effect) {
    TreeNode* target = treeIndex.HitTest(QPoint(int(x), int(y)));
    bool allowed = target != nullptr;
    if (target) {
        if (target == treeIndex.SelectedItem()) allowed = false;
        if (!gDragGrid) return;  // nothing dragged from a grid: leave the drag as it is
        // An object that is not a FlexGrid is refused. The grid's current row must lie below its
        // fixed rows: with one fixed row, row 0 is refused and row 1 may be dropped.
        if (auto* grid = qobject_cast<Flex::FlexGrid*>(gDragGrid))
            allowed = allowed && target->Key() != QLatin1String("0K") && grid->Row() >= grid->FixedRows();
        else
            allowed = false;
    }
    effect = allowed ? 2 : 0;
    treeIndex.SetDropHighlight(allowed ? target : nullptr);
}

}  // namespace mdlIndex
