#pragma once
// Which groups of a master-data table a rights owner may see: one
// Sys_Permission row per owner and group table whose PermString lists the
// allowed group ids ("|3|7|"). No row, or nothing checked ("|"), allows every
// group.
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace mdlSystem {

// The role base of a group table (either name of a pair, any letter case):
// 102000 for warehouses ("jxc_ck"), 105000 goods, 110000 suppliers, 120000
// customers, 130000 departments, 175000 payroll schemes, ...; 0 for a table
// that cannot be limited.
int GetGroupTableKind(const QString& table);
// The groups the logged-in user's rights owner may see for the role base
// plus the offset (0: plus gSoftID): "all" (no row, or an empty string),
// "" (no role base, or nothing checked), or the ids "3,7,12". Only whole
// numbers of the stored list pass; a list with none left gives "0", which
// allows only records without a group. Raises when the query fails.
QString GetUserGroupIds(int roleBase, int offset);
// The stored PermString of the owner for the role number, "all" when there
// is no row or it is empty. Raises when the query fails.
QString GetGroupPermString(int ownerId, int roleNumber);
// Replaces the dictionary entry userId "K" (roleBase + gSoftID) with the row
// stored under the user's own id; leaves it when there is no row.
void LoadUserPermByRole(int roleBase, int userId);

}  // namespace mdlSystem

namespace mdlIndex {

// The node selected in the operator manager's user tree: its key (the id
// followed by "K") and whether it is a folder (has child nodes).
struct UserNodeChoice {
    QString Key;
    bool HasChildren = false;
};

// The group ids to check in the group tree for the selected user (userId
// above 0 wins over the node's key): the ids of the stored row, none when
// there is no row. Nothing (no change to the tree) when no user node is
// selected, a folder is selected, or the row cannot be read (logged).
std::optional<QSet<int>> LoadUserGroupPerm(const std::optional<UserNodeChoice>& userNode, int roleBase, int userId);
// Stores the checked group nodes (their keys, in tree order) as the user's
// row, says so, and reloads the user's dictionary entry. Refuses with a
// warning when no user or a folder is selected. False when nothing was stored.
bool SaveUserGroupPerm(const std::optional<UserNodeChoice>& userNode, const QStringList& checkedGroupKeys,
                       int roleBase, int userId);

}  // namespace mdlIndex
