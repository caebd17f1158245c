#pragma once
// The check of a login against Sys_Users of the open account set. Passwords
// are stored as salted hashes (users/PasswordHash.h); account sets of older
// workstations hold them empty (no password) or in the scrambled form of
// mdlString::EncodePwd, and such a row gets the salted hash at its first
// successful login. The name reaches SQL only quoted, so no typed text can
// select another user's row.
#include <QString>

class DbLink;

namespace LoginCheck {

enum class Outcome { Accepted, UnknownUser, WrongPassword, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString userId;     // Sys_Users.ID as text ("0" when empty)
    QString storedPwd;  // the row's stored hash (after an upgrade, the new one)
    QString error;      // the connection's error text for Failed
};

// Name and password are compared as given (callers trim them). With a
// remembered token in place of the password, the token is checked instead
// (accounts/RememberToken.h) against the set's code setCode.
Result Check(DbLink& db, const QString& userName, const QString& password, const QString& rememberedToken = {},
             const QString& setCode = {});

// The message for a refused login.
QString RefusalMessage(Outcome outcome, const QString& userName);

}  // namespace LoginCheck
