#pragma once
// The report catalogue (AnlyList, or its twin AnlyListEx) as a lazy tree:
// the top level by the edition's report ids, every further level read when
// its parent opens, each node with a look-ahead placeholder while its
// children are unread. Node keys are the row's ID and "K", tags the depth.
#include <QString>

class DbLink;
class TreeNode;
class TreeView;

namespace ReportCatalogue {

struct Scope {
    QString table = QStringLiteral("AnlyList");
    QString topIds;           // comma list of top-level IDs; empty: all
    bool remind = false;      // reminder reports only (IsTip=1)
    bool showHidden = false;  // hidden rows below the top level too
};

// The extra condition of the top level and of a level below it.
QString TopCondition(const Scope& scope);
QString ChildCondition(const Scope& scope);

// Empties the tree, loads the top level and opens it with two expansion
// passes (the tree's Expand handler loads each opened node's children), so
// that at least the top two levels show.
void Load(TreeView& tree, DbLink& db, const Scope& scope);
// The Expand handler: the node's children, once.
void Expand(TreeView& tree, DbLink& db, const Scope& scope, TreeNode* node);

}  // namespace ReportCatalogue
