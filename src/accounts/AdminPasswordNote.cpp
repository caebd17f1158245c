/*
 * Answers whether the Admin row's stored text stands for an empty password, with one workstation
 * setting per account set as a cache. The setting holds the SHA-256 hex of that text plus ":1" or
 * ":0"; HasNoPassword uses it while the digest still fits, and Learn overwrites it after a login.
 */
#include "accounts/AdminPasswordNote.h"

#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "users/UserPassword.h"

#include <QCryptographicHash>

namespace AdminPasswordNote {
namespace {

QString settingFor(const QString& setCode) { return QStringLiteral("AdminNoPwd@") + setCode; }

QString digest(const QString& stored) {
    return QString::fromLatin1(QCryptographicHash::hash(stored.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void remember(const QString& setCode, const QString& stored, bool noPassword) {
    mdlReg::SaveRegSetting(settingFor(setCode), digest(stored) + (noPassword ? QStringLiteral(":1") : QStringLiteral(":0")));
}

}  // namespace

bool HasNoPassword(DbLink& set, const QString& setCode) {
    const RecordsetPtr rs = set.OpenRecordset(QStringLiteral("Select Pwd From Sys_Users Where Name='Admin'"));
    if (!rs || rs->IsEOF()) return false;
    const QString stored = rs->ValueOr(QStringLiteral("Pwd")).toString().trimmed();
    const QString known = mdlReg::GetRegSetting(settingFor(setCode), QString()).toString();
    const QString mine = digest(stored);
    // A usable entry is 64 hex digits plus two characters, 66 in all. A missing entry, or one for
    // another stored text, falls through to the password check.
    if (known.size() == mine.size() + 2 && known.startsWith(mine)) return known.endsWith(u'1');
    const bool noPassword = mdlSystem::PasswordMatchesStored(QString(), stored);
    remember(setCode, stored, noPassword);
    return noPassword;
}

void Learn(const QString& setCode, const QString& storedPwd, bool passwordGiven) {
    remember(setCode, storedPwd, !passwordGiven);
}

}  // namespace AdminPasswordNote
