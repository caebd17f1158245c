#include "accounts/LoginCheck.h"

#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "users/PasswordHash.h"

namespace LoginCheck {

Result Check(DbLink& db, const QString& userName, const QString& password, const QString& rememberedToken) {
    Result result;
    const RecordsetPtr rs =
        db.OpenRecordset(QStringLiteral("Select * From Sys_Users Where Name =") + Sql::Text(userName) + u' ');
    if (!rs) {
        result.error = db.LastErrorText();
        return result;
    }
    if (rs->RecordCount() < 1) {
        result.outcome = Outcome::UnknownUser;
        return result;
    }
    result.storedPwd = rs->ValueOr(QStringLiteral("Pwd")).toString().trimmed();
    const bool matches = rememberedToken.isEmpty() ? PasswordHash::Verify(password, result.storedPwd)
                                                   : TokenMatches(rememberedToken, result.storedPwd);
    if (!matches) {
        result.outcome = Outcome::WrongPassword;
        return result;
    }
    result.userId = QString::number(qlonglong(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString())));
    result.outcome = Outcome::Accepted;
    return result;
}

QString RefusalMessage(Outcome outcome, const QString& userName) {
    if (outcome == Outcome::UnknownUser)
        return QStringLiteral("用户") + userName + QStringLiteral("不存在！请重新输入");
    return QStringLiteral("用户") + userName + QStringLiteral("不存在或者密码错误，输入错误，请重新输入");
}

QString MakeToken(const QString& storedPwd) { return PasswordHash::Make(storedPwd); }

bool TokenMatches(const QString& token, const QString& storedPwd) {
    return !storedPwd.isEmpty() && PasswordHash::Verify(storedPwd, token);
}

}  // namespace LoginCheck
