#include "rptwindow/ReportCatalogue.h"

#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "platform/treeview/TreeView.h"

namespace ReportCatalogue {

QString TopCondition(const Scope& scope) { return scope.remind ? QStringLiteral("And IsTip=1") : QString(); }

QString ChildCondition(const Scope& scope) {
    QString condition = TopCondition(scope);
    if (!scope.showHidden) condition += QStringLiteral(" And IsHide=0");
    return condition;
}

void Load(TreeView& tree, DbLink& db, const Scope& scope) {
    mdlIndex::ClearTreeNodes(tree);
    tree.Tag = scope.table;
    bool showCode = false;
    mdlIndex::LoadIndex(tree, db, nullptr, 0, showCode, scope.topIds, TopCondition(scope));
    mdlIndex::ExpandNodeAll(tree);
    mdlIndex::ExpandNodeAll(tree);
}

void Expand(TreeView& tree, DbLink& db, const Scope& scope, TreeNode* node) {
    if (!node) return;
    bool showCode = false;
    mdlIndex::LoadIndex(tree, db, node, 0, showCode, {}, ChildCondition(scope));
}

}  // namespace ReportCatalogue
