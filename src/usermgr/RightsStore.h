#pragma once
// What the operator manager reads and writes in the account set (gDbAdo):
// the edition's commands, the stored rights of a rights owner, and the
// changes that must happen whole or not at all (saving rights, deleting a
// user with his rights, copying rights, adding a user). Failures raise, so
// that each window command reports them in one place.
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class DbLink;

namespace RightsStore {

// A command node of the function tree.
struct CommandNode {
    QString roleId;  // Sys_Roles.ID as text
    int commandId = 0;
    QString name;
    QString defaultPerm;
};

// The commands below the edition's top nodes (gRoleStrIndex) in tree order:
// the top level by ParentID and OrderNo, each folder's contents by OrderNo at
// the folder's place; the report node (100000 + gSoftID) is left out. A
// folder met twice is walked once.
QList<CommandNode> EditionCommands();
// The stored operation strings of the owner by Sys_Roles.ID (as text).
QHash<QString, QString> StoredStrings(int owner);
// The owner's report id list; nothing without a row.
std::optional<QString> ReportList(int owner);

struct RightRow {
    QString roleId;
    QString permString;
};
// Writes the rows and the report list (when given) under the owner in one
// transaction: a row per role, updated when present, added when not (with
// ID = largest + 1 in permission-group mode); then IsRpt of the report row
// and PermID = UserID of every row that differs.
void SaveRights(int owner, const QList<RightRow>& rows, const std::optional<QString>& reportList, bool groupMode);

// Deletes the row of the tree's table (Sys_Users or Sys_PermGroup) and the
// rights stored under its id, together.
void DeleteOwner(const QString& table, int id);
// Replaces the target's rights with copies of the source's, together.
void CopyRights(int source, int target);

// A user id no row refers to: above every Sys_Users.ID, every template
// reference and every rights owner of Sys_Permission. Draw it inside the
// transaction that adds the user.
int NewUserId(DbLink& db);

// Runs the work in one transaction on the account set; a failure rolls back
// and raises.
void InTransaction(const std::function<void(DbLink&)>& work);

}  // namespace RightsStore
