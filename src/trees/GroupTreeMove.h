#pragma once
// Moving groups in their tree and table: a level down (under the previous
// sibling) or up (after the parent), a place up or down among the
// siblings, renumbering the siblings' OrderNo, flattening a type list, and
// the drop test of grid rows dragged over a group tree. A moved group takes
// its subtree along (placeholders included); the table changes first, the
// tree only after it did.
#include <QString>

class DbLink;
class QObject;
class TreeNode;
class TreeView;

// The grid whose rows are being dragged, set by the windows when a drag
// starts in their grid, or nullptr.
extern QObject* gDragGrid;

namespace mdlIndex {

// lDirection 0 or below: down a level; above 0: up a level. Writes the new
// ParentID and the RelKey paths of the moved branch.
void IndexMove(TreeView& treeIndex, DbLink& dbAdo, int lDirection);
// lDirection below 1: one place up; otherwise one place down.
void IndexMoveTo(TreeView& treeIndex, DbLink& dbAdo, int lDirection);
// Whether IndexMoveTo has a place to go: a group is selected (not the root)
// and a sibling group lies before it (lDirection below 1) or after it.
bool CanIndexMoveTo(const TreeView& treeIndex, int lDirection);
// OrderNo of the node and its sibling groups in tree order: 1, 2 ... at the
// top level, 0, 1 ... below a parent. False when a statement failed (the
// numbers then stay as they were).
bool RenumberOrderNo(TreeView& treeIndex, TreeNode* node, DbLink& dbAdo);
// Makes every item of the type list lObjID (every list for 0 or below) a
// top-level item of Pub_TypeDetail and reloads the tree; any other table is
// left alone and lObjID becomes 0.
void IndexResetParents(TreeView& treeIndex, DbLink& dbAdo, int& lObjID);
// The drop effect of grid rows over the tree at pos: 2 allowed, 0 refused.
void IndexDragOver(TreeView& treeIndex, float x, float y, int& effect);

}  // namespace mdlIndex
