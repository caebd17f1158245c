#pragma once
// Editing a group table through the tree that shows it: adding, deleting,
// hiding and renaming the selected group. Each command tests its right
// first; the tree changes only after the table did, so a failed statement
// leaves both as they were (and a line in the error log).
#include <QString>

class DbLink;
class TreeNode;
class TreeView;

namespace mdlIndex {

// Asks for code and name and adds a child of the selected group (lAddType
// 1; the first node when none is selected) or a sibling of it (otherwise).
// An empty tree gets its root group instead.
void IndexAdd(TreeView& treeIndex, DbLink& dbAdo, int lAddType);
void IndexAddEx(TreeView& treeIndex, DbLink& dbAdo, int lAddType);
// Adds the root group "所有" (tag 0) and returns its node, or nullptr.
TreeNode* IndexAddRoot(TreeView& treeIndex, DbLink& dbAdo);

// Deletes the selected group when it has no child nodes, after asking; the
// records of strRelTblName (GroupID, GroupName) of that group go to group 0.
// bAllowRoot lets a top-level node of a LoadIndex tree (tag 1) go.
void IndexDelete(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName, bool bAllow = true,
                 bool bAllowRoot = false);
// Writes IsHide; hiding (1) takes the node out of the tree.
void IndexHide(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName, int lIsHide);
// New code and name through the code-and-name dialog.
void IndexReName(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName);
// New name through an input box; a "head." before the name stays in the text.
void IndexReNameEx(TreeView& treeIndex, DbLink& dbAdo, const QString& strRelTblName);

}  // namespace mdlIndex
