#pragma once
// The check of a login against Sys_Users of the open account set. Passwords
// are stored only as salted hashes (users/PasswordHash.h); the name reaches
// SQL only quoted, so no typed text can select another user's row.
#include <QString>

class DbLink;

namespace LoginCheck {

enum class Outcome { Accepted, UnknownUser, WrongPassword, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString userId;     // Sys_Users.ID as text ("0" when empty)
    QString storedPwd;  // the row's stored hash
    QString error;      // the connection's error text for Failed
};

// Name and password are compared as given (callers trim them). With a
// remembered token in place of the password, the token is checked instead.
Result Check(DbLink& db, const QString& userName, const QString& password, const QString& rememberedToken = {});

// The message for a refused login.
QString RefusalMessage(Outcome outcome, const QString& userName);

// "Remember the password" keeps a token derived from the stored hash, never
// the password: it logs in only while the password stays unchanged.
QString MakeToken(const QString& storedPwd);
bool TokenMatches(const QString& token, const QString& storedPwd);

}  // namespace LoginCheck
