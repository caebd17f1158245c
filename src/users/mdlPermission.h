#pragma once
// The permission test that guards every command and many actions inside
// windows, and the rebuild of the dictionary it reads.
//
// Operation numbers: 1 open or use, 2 add, 3 edit, 4 delete or void,
// 5 audit and reverse audit, 6 execute, 7 print, preview and export,
// 10 change restricted fields, 11 see confidential fields.
//
// The command tests answer "denied?" (true = denied); the report test and
// HasUserOperPerm answer "allowed?". A command without an entry is allowed.
// The tests read only gPermDict, never the database (HasUserOperPerm aside).
// All queries run on the account set (gDbAdo).
#include <QString>

namespace mdlSystem {

// Role number of the report rights of the edition: 100000 + gSoftID.
int ReportRoleNumber();

// Rebuilds gPermDict whole for gUserID: rights owner, default strings of the
// edition's function tree, the owner's stored strings, report rights, then
// the warehouse list gUserCKList. A step that fails is logged and leaves the
// user without the rights of that step (commands denied, reports refused,
// no warehouse), never with a mix of old and new rights.
void ReloadUserPermissions(int parentId = 0);
// The steps of the rebuild, each logged under its own name when it fails.
void InitUserRoles();
void InitUserPermission(int parentId = 0);
void InitUserRptPerm(int unused = 0);

// The id whose rights apply to the user: the user himself, in account sets
// above version 13 his permission group (permission-group mode) or the
// template user he borrows from. tempFlag receives the user's own IsTemp
// (outside permission-group mode), ownerName the name of the group or
// template user. Never fails: the fallback is the user himself.
int GetPermTemplateUser(int userId, int& tempFlag, QString& ownerName);
int GetPermTemplateUser(int userId);

// True when the operation (from 1) of the command is denied to the logged-in
// user. An operation below 1 raises an error to the caller.
bool IsOperDenied(int msgId, int oper);
// IsOperDenied, with the denial message when it is denied.
bool CheckOperPerm(int msgId, int oper);
// The warning shown for a denied operation.
QString OperDeniedMessage();
// True when the report may run; refused with a message otherwise.
bool CheckRptPerm(int reportId);
// Whether the user's rights owner holds a stored right allowing the
// operation (a node's default does not count); false on any failure.
bool HasUserOperPerm(int userId, int msgId, int oper);

// Command id of a property tab of the list window: 0 for a tab that is
// never restricted.
int GetPropPermId(int propId, int controlType, int gridType);
template <class Prop>
int GetPropPermId(const Prop& prop) {
    return GetPropPermId(prop.ID, prop.ControlType, prop.GridType);
}

// True when the logged-in user counts as an administrator: command 1073
// (operator manager) and command 1249 may both be opened.
bool IsAdministrator();
// As IsAdministrator; a refusal is told to the user.
bool CheckAdministrator();

}  // namespace mdlSystem
