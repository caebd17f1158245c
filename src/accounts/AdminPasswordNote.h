#pragma once
// Whether the login window's note on the administrator's empty password is
// true, without deriving a password hash on every start: the workstation
// keeps the answer for the stored text it was found for (a digest of it),
// learnt from a login as the administrator or worked out once. A stored
// text changed by another workstation is worked out again.
#include <QString>

class DbLink;

namespace AdminPasswordNote {

// Whether the administrator of the open set logs in without a password.
bool HasNoPassword(DbLink& set, const QString& setCode);
// A login as the administrator was accepted: storedPwd is the row's stored
// text, passwordGiven says whether a password was typed.
void Learn(const QString& setCode, const QString& storedPwd, bool passwordGiven);

}  // namespace AdminPasswordNote
