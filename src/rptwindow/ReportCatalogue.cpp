#include "rptwindow/ReportCatalogue.h"

#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/TreeView.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"

#include <QSet>

namespace ReportCatalogue {

namespace {

QString keyOf(int id) { return QString::number(id) + u'K'; }

QSet<int> idsOf(const QString& list) {
    QSet<int> ids;
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) ids.insert(item.trimmed().toInt());
    return ids;
}

}  // namespace

void Catalogue::Load(TreeView& tree, DbLink& db, const Scope& scope) {
    mdlIndex::ClearTreeNodes(tree);
    byParent_.clear();
    tree.Tag = scope.table;
    const QString table = Sql::Name(scope.table);
    const RecordsetPtr rs =
        table.isEmpty() ? nullptr
                        : db.OpenRecordset(QStringLiteral("Select ID, ParentID, Name, IsHide, IsTip From ") + table +
                                           QStringLiteral(" Order By ParentID, OrderNo, ID"));
    if (!rs) {
        mdlFile::WriteErrLog("frmReport", QStringLiteral("LoadCatalogue"), scope.table, db.LastErrorText());
        return;
    }
    // The fields in the order the statement names them.
    enum { Id, Parent, Name, Hide, Tip };
    for (int i = 0; i < rs->RecordCount(); ++i)
        byParent_[rs->At(i, Parent).toInt()].push_back({rs->At(i, Id).toInt(), rs->At(i, Name).toString(),
                                                       rs->At(i, Hide).toInt() != 0, rs->At(i, Tip).toInt() == 1});
    addLevel(tree, scope, nullptr, 0);
    mdlIndex::ExpandNodeAll(tree);
    mdlIndex::ExpandNodeAll(tree);
}

void Catalogue::Expand(TreeView& tree, const Scope& scope, TreeNode* node) const {
    if (!node) return;
    TreeNode* dummy = mdlIndex::DummyChildOf(node);
    if (!dummy) return;  // its children are there already
    tree.Remove(dummy);
    addLevel(tree, scope, node, mdlIndex::GroupIdOf(node->Key()));
    node->SetExpanded(true);
}

void Catalogue::addLevel(TreeView& tree, const Scope& scope, TreeNode* parent, int parentId) const {
    const auto level = byParent_.find(parentId);
    if (level == byParent_.end()) return;
    const QSet<int> top = parent ? QSet<int>() : idsOf(scope.topIds);
    for (const Row& row : level->second) {
        if (scope.remind && !row.tip) continue;
        if (parent ? row.hidden && !scope.showHidden : !top.isEmpty() && !top.contains(row.id)) continue;
        if (tree.Find(keyOf(row.id))) continue;  // a loop of parents ends at a node already shown
        TreeNode* node = parent ? tree.Add(parent, TreeView::Relation::Child, keyOf(row.id), row.name, 1, 2)
                                : tree.Add(nullptr, TreeView::Relation::Last, keyOf(row.id), row.name, 1);
        node->Tag = parent ? parent->Tag.toInt() + 1 : 1;
        if (byParent_.count(row.id)) tree.Add(node, TreeView::Relation::Child, mdlIndex::GetDummyNodeKey(node->Key()));
    }
}

}  // namespace ReportCatalogue
