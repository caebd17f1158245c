#pragma once
// Loading group tables into trees. A group table has ID, ParentID (0 at the
// top), Code, Name, OrderNo, RelKey and IsHide; the tree's Tag names it.
// A group's node key is its ID and "K"; a node whose children are not read
// yet carries one placeholder child (its key, a carriage return and "T");
// a record leaf under a group has the group's key, the record's ID and "C".
// Loaders log their failures and keep the nodes added so far.
#include <QList>
#include <QString>

class DbLink;
class ImageCombo;
class QIcon;
class Recordset;
class TreeNode;
class TreeView;

namespace mdlIndex {

QString GetDummyNodeKey(const QString& key);
// The group ID a key stands for: its leading digits; 0 when there are none
// or they do not fit a database id.
int GroupIdOf(const QString& key);
// The placeholder child of the node, or nullptr once its children are read.
TreeNode* DummyChildOf(const TreeNode* node);
// A group node (key ending in "K"), neither placeholder nor record leaf.
bool IsGroupNode(const TreeNode* node);

// One level: the top level (ndParent null, lngParentID 0), the one group
// lngParentID, or the children of ndParent when it still carries its
// placeholder. Tags are depths (1 at the top). A missing Code column or a
// key already in the tree switches bShowCode off and the load goes on.
// strIDList limits the level to those IDs; strWhere is the window's own
// extra condition.
void LoadIndex(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool& bShowCode,
               const QString& strIDList = {}, const QString& strWhere = {});
// The same for trees whose groups also hold record leaves: every group node
// gets a placeholder; tags are 0 at the top and the group ID below.
void LoadIndexEx(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool bShowCode,
                 const QString& strIDList = {});
// The whole tree (or subtree) at once, every node with children opened.
void LoadIndexAll(TreeView& tv, DbLink& db, TreeNode* ndParent, int lngParentID, bool bShowCode,
                  const QString& strIDList = {});
// The records of ndParent's group as leaves: strSource is a record table
// (rows whose strGroupField is the group ID) or a whole SELECT statement.
void LoadIndexChild(TreeView& tv, DbLink& db, const QString& strSource, const QString& strGroupField,
                    TreeNode* ndParent, bool bShowCode, const QString& strTextField,
                    const QString& strExtraField = {});

// The whole table as an indented list, depth first: each group followed by
// its descendants, indentation its level, images 2 x level - 1 and 2 x level
// up to level 3 and 7 and 8 below. strWhere limits the top level only.
void LoadIndexAllEx(ImageCombo& cmb, DbLink& db, int intLevel = 1, int lngParentID = 0, const QString& strWhere = {},
                    bool bShowCode = false);

// The pictures of group nodes and items: a closed and an open folder for
// each of the levels 1 to 3 and for every deeper level (images 1 to 8).
QList<QIcon> TreeIcons();

bool IsExistRsField(const Recordset* rs, const QString& name);
bool IsExistNodeKey(const QString& strKey, const TreeView& tv);

// A comma list of IDs as SQL text: every item read as a whole number.
QString IdListSql(const QString& idList);
// The tree's table name, fit for SQL, or empty.
QString TableOf(const TreeView& tv);
// The same; a name unfit for SQL throws std::runtime_error.
QString RequireTable(const TreeView& tv);

// The module the group tree operations log under.
inline constexpr char kIndexModule[] = "mdlIndex";

}  // namespace mdlIndex
