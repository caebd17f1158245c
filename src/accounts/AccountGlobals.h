#pragma once
// What the account-set layer shares with the rest of the run: the set being
// opened and the user who logged into it. The connection settings (gDBType,
// gDBSource …) are start-up's (core/StartupGlobals.h), the connections
// core's (core/DbGlobals.h).
#include <QString>

// The code of the account set being opened: the file's base name, or the
// database name on the server.
extern QString gDBName;
// Display name of the chosen account set; empty until one is chosen.
extern QString gCurCorpName;
// The password typed at this run's login, kept in memory only (empty when
// the login used a remembered password).
extern QString gUserPwd;
