/*
 * Rebuilds the permission dictionary of the logged-in user and answers questions from it.
 * ReloadUserPermissions finds the rights owner, loads the default strings from Sys_Roles, lays the
 * owner's Sys_Permission strings over them and adds the report list. The order matters, because
 * InitUserPermission changes only entries that InitUserRoles has created. If command rights cannot
 * be read, CommandRightsUnread makes IsOperDenied refuse every command. HasUserOperPerm goes past
 * the dictionary and queries the tables, since it may be asked about another user.
 */
#include "users/mdlPermission.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/AccountQuery.h"
#include "users/DataScope.h"
#include "users/UserGlobals.h"

#include <QSet>
#include <functional>

namespace mdlSystem {
namespace {

constexpr int ReportRoleBase = 100000;
const QString HintLine = QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");

void logError(const char* procName, const std::exception& e) {
    mdlFile::WriteErrLog("mdlSystem", QString::fromLatin1(procName), QString(), e);
}

// The whole number a text column holds; 0 when it holds none.
int wholeValue(const QVariant& value) {
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined in C++; "3000000000" therefore gives 0.
    const double v = Vb::Val(value.toString());
    return (v >= -2147483648.0 && v <= 2147483647.0) ? int(v) : 0;
}

// The error of an operation number below 1, raised before any look-up.
void requireOperation(int oper) {
    if (oper < 1) throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
}

using CommandVisitor = std::function<void(Recordset& row, int commandId)>;

// Walks the command nodes of the edition's part of the function tree: the
// children of the top nodes in gRoleStrIndex (every row when it is empty),
// or the children of startParent, through folder nodes (Code 0) at any
// depth. The children of a command node are not read; a folder met twice is
// walked once, so a looped tree cannot hang the rebuild. Raises on a failed query.
void walkCommandNodes(const QString& select, int startParent, const CommandVisitor& visit) {
    QSet<int> walked;
    // Held in a std::function so that it can call itself. The select text must name Sys_Roles as R
    // and return ID and Code, which the conditions and the loop rely on.
    std::function<void(const QString&)> level = [&](const QString& where) {
        RecordsetPtr rs = UsersDb::Open(select + where);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int code = wholeValue(rs->Value(QStringLiteral("Code")));
            if (code != 0) {
                visit(*rs, code);
                continue;
            }
            const int id = wholeValue(rs->Value(QStringLiteral("ID")));
            // An id of 0 means that none could be read; following it would ask for the children of
            // parent 0.
            if (id == 0 || walked.contains(id)) continue;
            walked.insert(id);
            level(QStringLiteral(" Where R.ParentID = ") + Sql::Num(id));
        }
    };
    if (startParent != 0) {
        level(QStringLiteral(" Where R.ParentID = ") + Sql::Num(startParent));
        return;
    }
    // A gRoleStrIndex of "1,4" gives " Where R.ParentID In (1,4)". Without any number all rows are
    // read and folders are still entered, so the visitor can meet the same command more than once.
    const QList<int> tops = UsersDb::WholeNumbers(gRoleStrIndex, u',');
    level(tops.isEmpty() ? QString() : QStringLiteral(" Where R.ParentID In (") + UsersDb::NumberList(tops) + u')');
}

}  // namespace

// Report rights share gPermDict with the command rights under this number; a gSoftID of 5 gives
// 100005.
int ReportRoleNumber() { return ReportRoleBase + gSoftID; }

void ReloadUserPermissions(int parentId) {
    // A fresh dictionary also resets CommandRightsUnread, so one failed rebuild does not lock the
    // commands after the next good one.
    gPermDict = PermDictionary();
    // Must precede the loaders and GetUserCKList, which all select or key their rights by
    // gPermUserID.
    gPermUserID = GetPermTemplateUser(gUserID);
    InitUserRoles();
    InitUserPermission(parentId);
    InitUserRptPerm(0);
    try {
        GetUserCKList();
    } catch (const std::exception& e) {
        // Logging is enough, as GetUserCKList has already set the list to NoWarehouseList before
        // raising.
        logError("GetUserCKList", e);
    }
}

void InitUserRoles() {
    try {
        // Collected apart and merged only after the whole walk, so a query that fails halfway
        // leaves no partial defaults in gPermDict.
        PermDictionary defaults;
        walkCommandNodes(QStringLiteral(" SELECT R.* FROM Sys_Roles As R "), 0, [&](Recordset& row, int commandId) {
            clsPerm perm;
            perm.UserID = gPermUserID;
            perm.PermString = row.ValueOr(QStringLiteral("PermString"), QString()).toString();
            perm.RoleID = row.Value(QStringLiteral("ID")).toString();
            perm.MsgID = commandId;
            defaults.AddNew(perm);  // the first node read for a command id supplies its default
        });
        gPermDict.MergeNew(defaults);
    } catch (const std::exception& e) {
        logError("InitUserRoles", e);
        gPermDict.CommandRightsUnread = true;
    }
}

void InitUserPermission(int parentId) {
    try {
        const int owner = gPermUserID;
        QHash<QString, QString> stored;
        // The owner is tested in the join, not in a Where clause, so nodes without a permission
        // row still come back. The walk needs them, folders above all, to reach the commands
        // below.
        const QString select =
            QStringLiteral(" SELECT R.ParentID, R.ID, R.Code, R.Name, P.PermString, P.RoleID, P.UserID "
                           " FROM Sys_Roles AS R LEFT JOIN Sys_Permission AS P ON R.ID = P.RoleID And P.UserID = ") +
            Sql::Num(owner) + u' ';
        walkCommandNodes(select, parentId, [&](Recordset& row, int commandId) {
            if (row.Value(QStringLiteral("UserID")).isNull()) return;  // the owner has no row for this node
            // An empty stored string is kept and replaces the default, so it allows no operation.
            // If several nodes share a command id, the last row read counts, whereas the defaults
            // keep the first.
            stored.insert(clsPerm::KeyOf(owner, commandId),
                          row.ValueOr(QStringLiteral("PermString"), QString()).toString());
        });
        // Applied only once every level was read.
        for (auto it = stored.constBegin(); it != stored.constEnd(); ++it)
            if (clsPerm* perm = gPermDict.Find(it.key())) perm->PermString = it.value();
    } catch (const std::exception& e) {
        logError("InitUserPermission", e);
        gPermDict.CommandRightsUnread = true;
    }
}

void InitUserRptPerm(int) {
    const QString key = clsPerm::KeyOf(gPermUserID, ReportRoleNumber());
    try {
        RecordsetPtr rs = UsersDb::Open(QStringLiteral("Select * From Sys_Permission Where UserID=") +
                                        Sql::Num(gPermUserID) + QStringLiteral(" And RoleID=") +
                                        Sql::Num(ReportRoleNumber()));
        // Without a row no entry is made, and CheckRptPerm then refuses every report.
        if (rs->IsEOF()) return;
        clsPerm perm;
        perm.UserID = gPermUserID;
        perm.MsgID = ReportRoleNumber();
        perm.PermString = rs->ValueOr(QStringLiteral("PermString"), QString()).toString();
        gPermDict.Put(perm);
    } catch (const std::exception& e) {
        logError("InitUserRptPerm", e);
        // Removing the entry makes a failed read refuse all reports instead of using an older
        // list.
        gPermDict.Remove(key);
    }
}

// The caller must set tempFlag and ownerName first, as several paths return without touching them.
// Only one step is followed: a lender who borrows rights himself is not traced further.
int GetPermTemplateUser(int userId, int& tempFlag, QString& ownerName) {
    int owner = userId;
    if (gDBVer <= 13) return owner;
    try {
        // With permission groups in use the result is a Sys_PermGroup id rather than a Sys_Users
        // id, and it is then matched against Sys_Permission.UserID like a user's own. A PermID of
        // 0 leaves the user as his own owner.
        if (gUsePermGroup != 0) {
            RecordsetPtr rs = UsersDb::Open(
                QStringLiteral("SELECT S.PermID,  U.Name AS UserAuthName   FROM Sys_Users AS S LEFT JOIN Sys_PermGroup AS U "
                               "ON S.PermID = U.ID Where S.ID=") +
                Sql::Num(userId));
            if (rs->IsEOF()) return owner;
            const int group = wholeValue(rs->Value(QStringLiteral("PermID")));
            if (group == 0) return owner;
            owner = group;
            ownerName = rs->ValueOr(QStringLiteral("UserAuthName"), QString()).toString();
            return owner;
        }
        RecordsetPtr rs = UsersDb::Open(
            QStringLiteral("SELECT S.IsTemp, S.ID, S.UserAuthID, U.Name AS UserAuthName   FROM Sys_Users AS S LEFT JOIN "
                           "Sys_Users AS U ON S.UserAuthID = U.ID Where S.ID=") +
            Sql::Num(userId));
        if (rs->IsEOF()) return owner;
        const int lender = wholeValue(rs->Value(QStringLiteral("UserAuthID")));
        if (lender != 0) {
            owner = lender;
            ownerName = rs->ValueOr(QStringLiteral("UserAuthName"), QString()).toString();
        }
        tempFlag = wholeValue(rs->Value(QStringLiteral("IsTemp")));
    } catch (const std::exception&) {
        // An older account set without the columns: the user is his own owner.
    }
    return owner;
}

int GetPermTemplateUser(int userId) {
    int tempFlag = 0;
    QString ownerName;
    return GetPermTemplateUser(userId, tempFlag, ownerName);
}

bool IsOperDenied(int msgId, int oper) {
    // Checked first so that a bad operation number raises even when the command has no entry or
    // the rights are unread.
    requireOperation(oper);
    if (gPermDict.CommandRightsUnread) return true;
    const clsPerm* perm = gPermDict.Find(clsPerm::KeyOf(gPermUserID, msgId));
    // A command without an entry is not denied. With the string "AB" operation 1 passes, while 2
    // and 3 are denied.
    return perm && !perm->IsValidOper(oper);
}

QString OperDeniedMessage() {
    return QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限！") +
           QStringLiteral("\r\r") + HintLine;
}

// True means denied, the reverse of CheckRptPerm and CheckAdministrator, so callers stop on true.
bool CheckOperPerm(int msgId, int oper) {
    const bool denied = IsOperDenied(msgId, oper);
    if (denied) Ui::MsgBox(OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning);
    return denied;
}

// True means allowed. Unlike a command, a report without an entry in the dictionary is refused.
bool CheckRptPerm(int reportId) {
    const clsPerm* perm = gPermDict.Find(clsPerm::KeyOf(gPermUserID, ReportRoleNumber()));
    if (perm && perm->IsValidRpt(reportId)) return true;
    Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该报表查询的权限，请联系管理员为您开通权限！") +
                   QStringLiteral("\r\r") + HintLine,
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool HasUserOperPerm(int userId, int msgId, int oper) {
    try {
        const int owner = GetPermTemplateUser(userId);
        RecordsetPtr rs = UsersDb::Open(
            QStringLiteral("SELECT R.Code, R.Name, P.UserID, P.RoleID, P.PermString  FROM Sys_Roles AS R INNER JOIN "
                           "Sys_Permission AS P ON R.ID = P.RoleID  Where  UserID=") +
            Sql::Num(owner) + QStringLiteral(" and Code=") + Sql::Text(QString::number(msgId)));
        // No stored row is a refusal here; the default string of Sys_Roles is not consulted, as it
        // is for the logged-in user.
        if (rs->IsEOF()) return false;
        clsPerm stored;
        stored.PermString = rs->ValueOr(QStringLiteral("PermString"), QString()).toString();
        return stored.IsValidOper(oper);
    } catch (const std::exception&) {
        // An operation below 1 also ends here, since IsValidOper raises for it, so this function
        // answers false where IsOperDenied would raise.
        return false;
    }
}

// For editions 82 and 38 the id depends on propId and the edition: propId 3 in edition 82 gives
// 300 + 200000 + 82 = 200382. Elsewhere only control types 5 and 6 have an id, so gridType 12
// gives 10012, and other types give 0.
int GetPropPermId(int propId, int controlType, int gridType) {
    if (gSoftID == 82 || gSoftID == 38) return propId * 100 + 200000 + gSoftID;
    return (controlType == 5 || controlType == 6) ? gridType + 10000 : 0;
}

// Both commands must allow operation 1. While CommandRightsUnread is set, nobody counts as
// administrator.
bool IsAdministrator() { return !IsOperDenied(1073, 1) && !IsOperDenied(1249, 1); }

bool CheckAdministrator() {
    if (IsAdministrator()) return true;
    Ui::MsgBox(QStringLiteral("您没有权限执行此项操作，只有管理员才有此权限！在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

}  // namespace mdlSystem
