#pragma once
// Who is logged in and what the permission model keeps for the run.
// gUserName (the logged-in user's name) lives with the workstation helpers
// of core (core/mdlMachine.h).
#include "users/PermDictionary.h"

#include <QString>

// Sys_Users.ID of the logged-in user; set by the login and the change of user.
extern int gUserID;
// The id whose rights apply to the logged-in user (the user, the template
// user whose rights he borrows, or his permission group); 0 before the first
// rebuild of the permissions.
extern int gPermUserID;
// The rights of gPermUserID, rebuilt by mdlSystem::ReloadUserPermissions.
extern PermDictionary gPermDict;
// The quoted names of the warehouses the user may see, for
// "CKName In (" + gUserCKList + ")"; empty when every warehouse is allowed,
// and "Null" (which matches no warehouse) when the rights allow none.
extern QString gUserCKList;
