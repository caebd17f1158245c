#pragma once
// "记住密码" keeps a random token on the workstation, never the password.
// The account set stores only the token's hash, in Sys_LoginToken, bound to
// the set's code, the user, the workstation (computer and its user) and the
// user's stored password: a token logs in only to the set, as the user and
// from the workstation it was made for, and only while the password stays
// the same. Nothing in Sys_Users lets anyone make one.
#include <QString>

class DbLink;

namespace RememberToken {

// This computer and the user working on it.
QString Workstation();

// A new token for the user on this workstation (an earlier one stops
// working); empty when it could not be stored.
QString Issue(DbLink& set, const QString& setCode, const QString& userId, const QString& storedPwd);
bool Matches(DbLink& set, const QString& setCode, const QString& userId, const QString& storedPwd,
             const QString& token);
// Forgets the user's token of this workstation.
void Revoke(DbLink& set, const QString& userId);
// Forgets the user's tokens of every workstation: a changed password ends
// them all.
void RevokeEverywhere(DbLink& set, const QString& userId);

}  // namespace RememberToken
