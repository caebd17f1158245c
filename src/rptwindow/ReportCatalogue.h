#pragma once
// The report catalogue (AnlyList, or its twin AnlyListEx) as a tree that
// opens level by level: the top level by the edition's report ids, every
// further level built when its parent opens, each node with a look-ahead
// placeholder while its children are not shown. The rows are read in one
// query when the tree loads. Node keys are the row's ID and "K", tags the
// depth.
#include <QString>
#include <unordered_map>
#include <utility>
#include <vector>

class DbLink;
class TreeBatch;
class TreeNode;
class TreeView;

namespace ReportCatalogue {

struct Scope {
    QString table = QStringLiteral("AnlyList");
    QString topIds;           // comma list of top-level IDs; empty: all
    bool remind = false;      // reminder reports only (IsTip=1)
    bool showHidden = false;  // hidden rows below the top level too
};

class Catalogue {
public:
    // Empties the tree, reads the catalogue and shows its top three levels
    // opened, the fourth behind placeholders (the tree's Expand handler
    // builds a node's children when it opens).
    // A catalogue that cannot be read leaves the tree empty (logged).
    void Load(TreeView& tree, DbLink& db, const Scope& scope);
    // The Expand handler: the node's children, once.
    void Expand(TreeView& tree, const Scope& scope, TreeNode* node) const;

private:
    struct Row {
        int parent, order, id;
        QString name;
        bool hidden, tip;
    };
    // Makes the rows of the parent row that the scope lists, at the given
    // depth (1 the top), under the node (the batch's own level for none),
    // each with a placeholder when asked and it has rows below; the nodes made.
    std::vector<TreeNode*> makeLevel(TreeBatch& batch, const Scope& scope, TreeNode* under, int parentId, int depth,
                                     bool placeholders) const;

    // Every row, by parent and then in OrderNo order, in one array kept from
    // load to load; each parent's rows are the range levels_ gives.
    std::vector<Row> rows_;
    std::unordered_map<int, std::pair<std::size_t, std::size_t>> levels_;
};

}  // namespace ReportCatalogue
