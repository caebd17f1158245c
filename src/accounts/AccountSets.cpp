/*
 * Creates, finds and removes account sets on two kinds of storage, a file or a server database,
 * and keeps their rows in DBList. Storage and row are separate steps: CreateFromTemplate makes the
 * one and AddListRow the other, while DropStorage and RemoveListRows each undo one, so the caller
 * keeps the two in step. On the server, mng both reaches DBList and creates or drops the
 * databases. The template's name is the only state held here.
 */
#include "accounts/AccountSets.h"

#include "core/AppInfo.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlStartup.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"
#include "users/PasswordHash.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace AccountSets {
namespace {

// Returned by reference, so that SetServerTemplateName writes to the same string that
// ServerTemplateName reads.
QString& serverTemplate() {
    static QString name = mdlSystem::kServerTemplateDb;
    return name;
}

QString listQuery(const QString& code) {
    return QStringLiteral("Select * From DBList Where DBName=") + Sql::Text(code);
}

// The template ships its users' empty passwords hashed with one fixed salt;
// every new set gets salts of its own, so no two sets share a hash.
bool giveOwnSalts(DbLink& set, QString* error) {
    const RecordsetPtr rs = set.OpenRecordset(QStringLiteral("Select ID, Pwd From Sys_Users"));
    bool ok = rs != nullptr;
    for (; ok && !rs->IsEOF(); rs->MoveNext()) {
        // Only users whose stored hash matches the empty password get a new one; a user with a
        // real password keeps it.
        if (!PasswordHash::Verify(QString(), rs->ValueOr(QStringLiteral("Pwd")).toString().trimmed())) continue;
        // The ID goes through a number, so it can stand in the statement without quotes.
        const QString id = QString::number(rs->ValueOr(QStringLiteral("ID")).toLongLong());
        ok = set.ExecuteSql(QStringLiteral("Update Sys_Users Set Pwd=") + Sql::Text(PasswordHash::Make(QString())) +
                                QStringLiteral(" Where ID=") + id,
                            600);
    }
    if (!ok && error) *error = set.LastErrorText();
    return ok;
}

// QChar::isLetter would also accept Chinese and accented letters, which a code may not hold.
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

}  // namespace

// CREATE DATABASE and DROP DATABASE take the code as a bare name, not as a quoted text, so this
// check must come before them. "shop_1" and "_a" pass; "1shop", "shop-1" and the empty text do
// not.
bool IsValidCode(const QString& code) {
    if (code.isEmpty() || code.size() > 63) return false;
    if (!isAsciiLetter(code[0]) && code[0] != u'_') return false;
    for (QChar c : code)
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_') return false;
    return true;
}

QString InvalidCodeMessage(const QString& code) {
    return QStringLiteral("帐套代号[") + code +
           QStringLiteral("]不合法！代号只能由英文字母、数字和下划线组成，并以字母或下划线开头，最多63个字符，请重新输入!");
}

QString FilePath(const QString& code) { return mdlFile::JoinPath(gDftPathWork, code + QStringLiteral(".sys")); }

QString ResolveSource(const QString& dbSource) {
    if (dbSource.isEmpty() || dbSource.contains(u'/')) return dbSource;
    return mdlSystem::DataFilePath(dbSource);
}

// Cuts at the first colon or comma, whichever comes first: " shop:5432 " and "shop,5432" both give
// "shop".
QString ServerHost(const QString& dataSource) {
    QString host = dataSource.trimmed();
    const int sep = host.indexOf(QRegularExpression(QStringLiteral("[:,]")));
    if (sep >= 0) host = host.left(sep);
    return host.trimmed();
}

bool IsServerMachine(const QString& dataSource, bool allowUnresolved, QString* address) {
    const QString host = ServerHost(dataSource);
    // "." names this machine on the original platform; it resolves to nothing here.
    const QString a = host == QStringLiteral(".") ? QString() : mdlMachine::GetLocalIP(host).trimmed();
    if (address) *address = a;
    // Both sides can be empty when gLocalIP is not known either; such a match counts only with
    // allowUnresolved.
    if (a == QStringLiteral("127.0.0.1") || a == gLocalIP) return !a.isEmpty() || allowUnresolved;
    return allowUnresolved && a.isEmpty();
}

QString TemplateFilePath() { return mdlSystem::DataFilePath(QStringLiteral("tmpqz.sys")); }

QString ServerTemplateName() { return serverTemplate(); }

void SetServerTemplateName(const QString& name) {
    // An empty name brings back the built-in one.
    serverTemplate() = name.isEmpty() ? mdlSystem::kServerTemplateDb : name;
}

bool EnsureServerTemplate(DbLink& server, QString* error) {
    const QString name = ServerTemplateName();
    if (server.DatabaseExists(name)) return true;
    if (mdlSystem::CreateServerDatabase(server, name, mdlSystem::DataScriptPath(QStringLiteral("tmpqz")), error))
        return true;
    // Another workstation may have built it at the same moment.
    return server.DatabaseExists(name);
}

QString BringShippedSets(DbLink& mng) {
    QStringList shipped;
    // The codes are collected before anything is built, because RemoveListRows below deletes from
    // the table being read.
    const RecordsetPtr rs = mng.OpenRecordset(QStringLiteral("Select DBName, DBSource From DBList"));
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        if (rs->Value(1).toString().endsWith(QLatin1String(".sys"), Qt::CaseInsensitive)) shipped << rs->Value(0).toString();
    QStringList failed;
    for (const QString& code : shipped) {
        // A code that is not valid, or whose database is already there, is passed over and keeps
        // its row.
        if (!IsValidCode(code) || mng.DatabaseExists(code)) continue;
        QString why;
        if (mdlSystem::CreateServerDatabase(mng, code, mdlSystem::DataScriptPath(code), &why)) continue;
        failed << code + QStringLiteral("：") + why;
        RemoveListRows(mng, code);
    }
    return failed.join(u'\n');
}

// A query that fails counts as not listed.
bool IsListed(DbLink& mng, const QString& code) {
    const RecordsetPtr rs = mng.OpenRecordset(listQuery(code));
    return rs && rs->RecordCount() > 0;
}

bool StorageExists(DbLink& mng, int dbType, const QString& code) {
    if (dbType == DbEngine::PostgreSQL) return IsValidCode(code) && mng.DatabaseExists(code);
    return QFileInfo::exists(FilePath(code));
}

QString ProposeCode(DbLink& mng, int dbType, const QString& stopAtPath) {
    const QString base = mdlMain::ExeName();
    for (int n = 1;; ++n) {
        const QString candidate = base + QString::number(n);
        // Tested before the checks for a free code, so this code is returned even though its file
        // exists. With the base "shop", shop1 listed and stopAtPath naming the file of shop2, the
        // answer is shop2. The paths are compared as text, so stopAtPath must be written as
        // FilePath writes it.
        if (dbType != DbEngine::PostgreSQL && !stopAtPath.isEmpty() && FilePath(candidate) == stopAtPath)
            return candidate;
        if (!IsListed(mng, candidate) && !StorageExists(mng, dbType, candidate)) return candidate;
    }
}

bool CopyFile(const QString& from, const QString& to, QString* error) {
    // QFile::copy does not overwrite, so a file already at the target is removed first.
    QFile::remove(to);
    if (!QFile::copy(from, to)) {
        if (error) *error = QStringLiteral("不能复制文件 ") + from + QStringLiteral(" 到 ") + to;
        return false;
    }
    // A read-only template would give a set that cannot be written.
    QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The embedded branch replaces a file already at the set's path, so the code should be known to be
// free, as ProposeCode finds it. Once the copy or the CREATE DATABASE has succeeded the storage
// exists, and a later false, from opening it or from the new salts, leaves it in place.
bool CreateFromTemplate(DbLink& mng, int dbType, const QString& code, QString* error) {
    if (!IsValidCode(code)) {
        if (error) *error = InvalidCodeMessage(code);
        return false;
    }
    DbLink set;
    set.DbType = dbType;
    if (dbType != DbEngine::PostgreSQL) {
        if (!CopyFile(TemplateFilePath(), FilePath(code), error)) return false;
        set.DataSource = FilePath(code);
        set.Password = mdlSystem::AccountDbPassword();
    } else {
        if (!EnsureServerTemplate(mng, error)) return false;
        if (!mng.ExecuteSql(
                QStringLiteral("CREATE DATABASE ") + code + QStringLiteral(" TEMPLATE ") + ServerTemplateName(), 600)) {
            if (error) *error = mng.LastErrorText();
            return false;
        }
        // The new database is on the server mng is connected to, so its login serves here too;
        // only the database name differs.
        set.DataSource = mng.DataSource;
        set.UserName = mng.UserName;
        set.Password = mng.Password;
        set.DatabaseName = code;
    }
    if (set.Open()) return giveOwnSalts(set, error);
    if (error) *error = set.LastErrorText();
    return false;
}

bool AddListRow(DbLink& mng, const QString& code, const QString& name, const QString& source,
                const QDateTime& created) {
    return mng.ExecuteSql(QStringLiteral("Insert Into DBList (DBName, ChineseName, DBSource, CreateTime) Values (") +
                              Sql::Text(code) + u',' + Sql::Text(name) + u',' + Sql::Text(source) + u',' +
                              Sql::DateTime(created) + u')',
                          600);
}

bool RemoveListRows(DbLink& mng, const QString& code) {
    // Takes out the listing only; the file or database stays until DropStorage.
    return mng.ExecuteSql(QStringLiteral("Delete From DBList Where DBName=") + Sql::Text(code), 600);
}

bool SetDefault(DbLink& mng, const QString& code, bool isDefault) {
    if (!isDefault)
        return mng.ExecuteSql(QStringLiteral("Update DBList Set IsDft= 0 Where DBName=") + Sql::Text(code), 600);
    // Both statements or neither: a half-done change would leave no default or two.
    if (!mng.BeginTrans()) return false;
    // The order matters: clearing every row second would also clear the default just set.
    if (mng.ExecuteSql(QStringLiteral("Update DBList Set IsDft= 0"), 600) &&
        mng.ExecuteSql(QStringLiteral("Update DBList Set IsDft= 1 Where DBName=") + Sql::Text(code), 600))
        return mng.CommitTrans();
    mng.RollbackTrans();
    return false;
}

// Changes the display name only; the code, and with it the storage, stays the same.
bool Rename(DbLink& mng, const QString& code, const QString& name) {
    return mng.ExecuteSql(
        QStringLiteral("Update DBList Set ChineseName= ") + Sql::Text(name) + QStringLiteral(" Where DBName=") +
            Sql::Text(code),
        600);
}

bool DropStorage(DbLink& mng, int dbType, const QString& code, const QString& source) {
    // Storage that is already gone counts as removed, here and on the server, so a removal can be
    // repeated. The file is found by source, not by code.
    if (dbType != DbEngine::PostgreSQL) return !QFileInfo::exists(source) || QFile::remove(source);
    if (!IsValidCode(code)) return false;
    if (!mng.DatabaseExists(code)) return true;
    // Never forced: the server refuses while another session works in it.
    return mng.ExecuteSql(QStringLiteral("DROP DATABASE ") + code, 600);
}

}  // namespace AccountSets
