#pragma once
// Rights of the logged-in user in tests: every operation allowed until a
// test denies one of a command.
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

inline void DenyOperation(int msgId, int oper) {
    clsPerm perm;
    if (const clsPerm* held = gPermDict.Find(clsPerm::KeyOf(gPermUserID, msgId))) perm = *held;
    perm.UserID = gPermUserID;
    perm.MsgID = msgId;
    perm.PermString = perm.PermString.leftJustified(12, QLatin1Char('A'));
    perm.PermString[oper - 1] = QLatin1Char('N');
    gPermDict.Put(perm);
}
