#pragma once
// The logged-in user's rights in tests: one operation of a command taken
// away in the rights dictionary, the others of that command kept.
#include "users/UserGlobals.h"
#include "users/clsPerm.h"

namespace TestRights {

// A logged-in user with every right: no command's rights held back.
inline void Reset() {
    gPermUserID = 5;
    gPermDict = PermDictionary{};
}

inline void Deny(int msgId, int oper) {
    clsPerm perm;
    if (const clsPerm* held = gPermDict.Find(clsPerm::KeyOf(gPermUserID, msgId))) perm = *held;
    perm.UserID = gPermUserID;
    perm.MsgID = msgId;
    perm.PermString = perm.PermString.leftJustified(12, QLatin1Char('A'));
    perm.PermString[oper - 1] = QLatin1Char('N');
    gPermDict.Put(perm);
}

}  // namespace TestRights
