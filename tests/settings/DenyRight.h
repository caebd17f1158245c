#pragma once
// Takes every operation of the command from the logged-in user.
#include "users/UserGlobals.h"

inline void DenyRight(int msgId) {
    clsPerm perm;
    perm.UserID = gPermUserID;
    perm.MsgID = msgId;
    perm.PermString = QStringLiteral("XXXXXXXXXXXXXXX");
    gPermDict.Put(perm);
}
