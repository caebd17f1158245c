/*
 * Looks up the user's row by name, checks the typed password or the remembered token against it,
 * and reports the outcome with the row's ID and stored text. A typed password that matches an
 * older stored form also rewrites the row as a salted hash.
 */
#include "accounts/LoginCheck.h"

#include "accounts/RememberToken.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "users/PasswordHash.h"
#include "users/UserPassword.h"

namespace LoginCheck {

Result Check(DbLink& db, const QString& userName, const QString& password, const QString& rememberedToken,
             const QString& setCode) {
    Result result;
    const QString byName = QStringLiteral(" Where Name =") + Sql::Text(userName) + u' ';
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Sys_Users") + byName);
    if (!rs) {
        // The outcome stays at its default, Failed, which sets a query that couldn't run apart
        // from a refused login.
        result.error = db.LastErrorText();
        return result;
    }
    // A folder of users holds no one's password: no one logs in as it.
    if (rs->RecordCount() < 1 || rs->ValueOr(QStringLiteral("IsGroup"), 0).toInt() == 1) {
        result.outcome = Outcome::UnknownUser;
        return result;
    }
    result.storedPwd = rs->ValueOr(QStringLiteral("Pwd")).toString().trimmed();
    // Set before the check because the token is bound to the user's ID; a mismatch clears it
    // again.
    result.userId = QString::number(qlonglong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString())));
    const bool matches = rememberedToken.isEmpty()
                             ? mdlSystem::PasswordMatchesStored(password, result.storedPwd)
                             : RememberToken::Matches(db, setCode, result.userId, result.storedPwd, rememberedToken);
    if (!matches) {
        result.userId.clear();
        result.outcome = Outcome::WrongPassword;
        return result;
    }
    // A token login has no typed password to hash, so the row keeps its old form until a password
    // is entered.
    if (rememberedToken.isEmpty() && !PasswordHash::IsHash(result.storedPwd)) {
        // An older form: keep the salted hash from now on. Should the update
        // fail the login still holds; the next one tries again.
        const QString hash = PasswordHash::Make(password);
        if (db.ExecuteSql(QStringLiteral("Update Sys_Users Set Pwd=") + Sql::Text(hash) + byName, 600))
            result.storedPwd = hash;
    }
    result.outcome = Outcome::Accepted;
    return result;
}

QString RefusalMessage(Outcome outcome, const QString& userName) {
    if (outcome == Outcome::UnknownUser)
        return QStringLiteral("用户") + userName + QStringLiteral("不存在！请重新输入");
    return QStringLiteral("用户") + userName + QStringLiteral("不存在或者密码错误，输入错误，请重新输入");
}

}  // namespace LoginCheck
