/*
 * Checks a typed name and password against Sys_Users and, on request, reports one right of that
 * user. PasswordMatchesStored chooses the comparison by the stored form, and CheckUserPassword
 * hands it the trimmed Pwd of the row.
 */
#include "users/UserPassword.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlString.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/PasswordHash.h"
#include "users/mdlPermission.h"

namespace mdlSystem {

bool PasswordMatchesStored(const QString& password, const QString& stored) {
    if (stored.isEmpty()) return password.isEmpty();
    // Tested before decoding, so a text in hashed form never reaches DecodePwd.
    if (PasswordHash::IsHash(stored)) return PasswordHash::Verify(password, stored);
    const QString clear = mdlString::DecodePwd(stored);
    return !clear.isEmpty() && clear == password;
}

bool CheckUserPassword(const QString& userName, const QString& password, int msgId, int oper, bool* permitted) {
    // Without an open account set the recordset is null, which ends in the same warning as a wrong
    // password.
    const RecordsetPtr rs =
        gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Users Where Name =") + Sql::Text(userName))
               : nullptr;
    if (rs && rs->RecordCount() > 0 &&
        PasswordMatchesStored(password, rs->ValueOr(QStringLiteral("Pwd")).toString().trimmed())) {
        // permitted is written only here, so the caller must set it beforehand for the cases of a
        // failed check or a msgId of 0.
        if (msgId != 0 && permitted) {
            const int userId = int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
            *permitted = HasUserOperPerm(userId, msgId, oper);
        }
        return true;
    }
    Ui::MsgBox(QStringLiteral("用户") + userName + QStringLiteral("不存在或者密码错误！请重新输入"), Ui::Buttons::Ok,
               Ui::Icon::Warning);
    return false;
}

}  // namespace mdlSystem
