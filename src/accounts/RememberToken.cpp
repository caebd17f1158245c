/*
 * Issues, checks and revokes the random tokens that stand in for a password. The caller gets the
 * token itself, while the table gets a SHA-256 digest over token, set, user, workstation and
 * stored password. Matches rebuilds that digest from the present values, so a change in one of
 * them makes the token fail without touching the table.
 */
#include "accounts/RememberToken.h"

#include "core/StartupGlobals.h"
#include "platform/db/DbLink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace RememberToken {
namespace {

constexpr int TokenBytes = 32;
const QString kTable = QStringLiteral("Sys_LoginToken");

QString digest(const QString& setCode, const QString& userId, const QString& storedPwd, const QString& token) {
    // The line breaks keep neighbouring fields apart: without them, set "1" with user "23" would
    // read the same as set "12" with user "3".
    const QString material = token + u'\n' + setCode + u'\n' + userId + u'\n' + Workstation() + u'\n' + storedPwd;
    return QString::fromLatin1(QCryptographicHash::hash(material.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString ofUserAnywhere(const QString& userId) {
    // The ID passes through a number, so text that isn't one becomes 0 and can't alter the
    // statement.
    return QStringLiteral(" Where UserID=") + QString::number(userId.toLongLong());
}

QString ofUser(const QString& userId) {
    return ofUserAnywhere(userId) + QStringLiteral(" And Workstation=") + Sql::Text(Workstation());
}

void deleteRows(DbLink& set, const QString& where) {
    if (set.TableExists(kTable)) set.ExecuteSql(QStringLiteral("Delete From ") + kTable + where, 600);
}

bool sameText(const QString& a, const QString& b) {
    if (a.size() != b.size()) return false;
    char16_t diff = 0;
    // Differences are gathered over the full length, so the time taken doesn't show where the
    // first one lies.
    for (qsizetype i = 0; i < a.size(); ++i) diff |= a[i].unicode() ^ b[i].unicode();
    return diff == 0;
}

bool ensureTable(DbLink& set) {
    if (set.TableExists(kTable)) return true;
    // Should the creation fail because another workstation made the table in the meantime, the
    // second look still finds it.
    return set.ExecuteSql(QStringLiteral("Create Table ") + kTable +
                              QStringLiteral(" (UserID Long, Workstation Text(255), TokenHash Text(64))"),
                          600) ||
           set.TableExists(kTable);
}

}  // namespace

QString Workstation() { return gComputerName + u'\\' + gWinUserName; }

QString Issue(DbLink& set, const QString& setCode, const QString& userId, const QString& storedPwd) {
    if (!ensureTable(set)) return {};
    QByteArray secret(TokenBytes, '\0');
    QRandomGenerator::system()->generate(secret.begin(), secret.end());
    const QString token = QString::fromLatin1(
        secret.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    // Removes the earlier row first, so that one token per user and workstation remains. If the
    // insert then fails, the old token is gone as well.
    Revoke(set, userId);
    const bool stored = set.ExecuteSql(
        QStringLiteral("Insert Into ") + kTable + QStringLiteral(" (UserID, Workstation, TokenHash) Values (") +
            QString::number(userId.toLongLong()) + u',' + Sql::Text(Workstation()) + u',' +
            Sql::Text(digest(setCode, userId, storedPwd, token)) + u')',
        600);
    return stored ? token : QString();
}

bool Matches(DbLink& set, const QString& setCode, const QString& userId, const QString& storedPwd,
             const QString& token) {
    // A user without a stored password can't log in by token.
    if (token.isEmpty() || storedPwd.isEmpty() || !set.TableExists(kTable)) return false;
    const RecordsetPtr rs = set.OpenRecordset(QStringLiteral("Select TokenHash From ") + kTable + ofUser(userId));
    if (!rs) return false;
    const QString expected = digest(setCode, userId, storedPwd, token);
    bool found = false;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        found |= sameText(rs->ValueOr(QStringLiteral("TokenHash")).toString(), expected);
    return found;
}

void Revoke(DbLink& set, const QString& userId) { deleteRows(set, ofUser(userId)); }

void RevokeEverywhere(DbLink& set, const QString& userId) { deleteRows(set, ofUserAnywhere(userId)); }

}  // namespace RememberToken
