#pragma once
// Working on loaded group trees: opening and closing every node, check
// boxes, ID lists for filters, finding a group's node (loading its
// ancestors first when needed) and the paths of groups in their table.
// ID lists are decimal IDs separated by ",".
#include <QString>
#include <optional>

class DbLink;
class ImageCombo;
class TreeNode;
class TreeView;

namespace mdlIndex {

// Opens the first N nodes of the collection as it changes under it (N taken
// at the start), so that the window's Expand handler loads the next level.
void ExpandNode(TreeView& tv);
inline void ExpandNodeAll(TreeView& tv) { ExpandNode(tv); }
void ColapseNode(TreeView& tv);
void ClearTreeNodes(TreeView& tv);

// strMode "selall", "unselall" or "unsel" (any letter case).
void SelectTree(TreeView& tv, const QString& strMode);
QString GetSelectNodeIndex(const TreeView& tv);
// Checks the nodes whose group is in the list; nothing is unchecked.
void SetSelectNodeIndex(TreeView& tv, const QString& idList);
// The node's loaded subtree in post-order, the node itself last.
QString GetNodeChildIndexS(const TreeNode* nd);

// The chosen item's group and the items under it; empty when none is chosen.
QString GetChildIndex(const ImageCombo& cmb);

// The node of the group, selected, or nullptr.
TreeNode* FindNode(TreeView& tv, int lngID);
// The same, loading the children of the group's ancestors when its node is
// not in the tree yet. lngMode 1: the tree is loaded by LoadIndexEx.
TreeNode* FindNodeByDB(DbLink& db, TreeView& tv, int lngID, const QString& strWhere = {}, int lngMode = 0);
void LoadParentNodes(DbLink& db, TreeView& tv, int lngID, const QString& strWhere = {}, int lngMode = 0);

// The ancestors of the group, nearest first; empty at the top level, for an
// ID not in the table, and it stops before a group met twice (a ParentID loop).
QString GetParentIDList(DbLink& db, int lngID, const QString& strTable);
// The row's ParentID, with its Name in strName; nothing when the row is missing.
std::optional<int> GetParentIDAndName(DbLink& db, int lngID, const QString& strTable, QString& strName);
// The Name of the row's parent group; empty when either row is missing.
QString GetNodePathName(DbLink& db, int lngID, const QString& strTable);

}  // namespace mdlIndex
