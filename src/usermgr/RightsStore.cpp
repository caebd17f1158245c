/*
 * Reads the command tree and the stored rights, and writes changes to users and rights in
 * transactions. Reading goes through UsersDb::Open; writing goes through InTransaction, whose
 * callback gets the connection and must raise on failure, because only an exception makes it roll
 * back. The helpers exec and maxOf therefore turn a database error into a VbError. Rights are rows
 * of Sys_Permission keyed by UserID, the rights owner, and RoleID, the Sys_Roles.ID that
 * EditionCommands returns as roleId.
 */
#include "usermgr/RightsStore.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlIndex.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "trees/GroupSql.h"
#include "users/AccountQuery.h"
#include "users/mdlPermission.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace RightsStore {
namespace {

// A number outside the int range gives 0, because casting it would be undefined. For a Code, 0
// means a folder, so walk would then look for children instead of listing a command.
int wholeValue(const QVariant& value) {
    const double v = Vb::Val(value.toString());
    return (v >= -2147483648.0 && v <= 2147483647.0) ? int(v) : 0;
}

// Commands the stored tree still lists that this edition does not offer:
// the contract commands, whose tables it does not install, the bill types
// taken off its workbench (销售报价单, 图书预订单, 付款申请单) and the bank
// payroll settings, which have no list here.
constexpr int kNotOffered[] = {1478, 1486, 1487, 1488, 1492, 1494, 1498, 1499, 1501,
                               1502, 1505, 1512, 1601, 1602, 1612, 1355};

bool offered(int code) { return std::find(std::begin(kNotOffered), std::end(kNotOffered), code) == std::end(kNotOffered); }

QString ownerRows(int owner) { return QStringLiteral("Select * From Sys_Permission Where UserID=") + Sql::Num(owner); }

void walk(const QString& sql, QSet<int>& walked, QList<CommandNode>& out) {
    RecordsetPtr rs = UsersDb::Open(sql);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int id = wholeValue(rs->Value(QStringLiteral("ID")));
        const int code = wholeValue(rs->Value(QStringLiteral("Code")));
        // Code 0 marks a folder, whose rows are read by a recursive call before the next sibling.
        // The id is marked before descending, which ends a loop: if folder 5 holds folder 6 and 6
        // lists 5 again, the second 5 is passed over.
        if (code == 0) {
            if (walked.contains(id)) continue;
            walked.insert(id);
            walk(QStringLiteral("Select * From Sys_Roles Where  ParentID=") + Sql::Num(id) + QStringLiteral(" Order BY OrderNo"),
                 walked, out);
            continue;
        }
        if (code == mdlSystem::ReportRoleNumber() || !offered(code)) continue;
        out.append({QString::number(id), code, rs->ValueOr(QStringLiteral("Name"), QString()).toString(),
                    rs->ValueOr(QStringLiteral("PermString"), QString()).toString()});
    }
}

// The largest value of the column, 0 for an empty table. An ordered select
// rather than an aggregate, which the recordset layer's row locator refuses
// (and which would abort a server transaction).
int maxOf(DbLink& db, const QString& table, const QString& column) {
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select Top 1 ") + column + QStringLiteral(" From ") + table +
                                             QStringLiteral(" Where ") + column + QStringLiteral(" Is Not Null Order By ") +
                                             column + QStringLiteral(" Desc"));
    if (!rs) throw VbError(VbErr::InternalError, db.LastErrorText());
    return rs->IsEOF() ? 0 : wholeValue(rs->Value(0));
}

// A statement the database refuses becomes an exception, which is what makes InTransaction roll
// back.
void exec(DbLink& db, const QString& sql) {
    if (!db.ExecuteSql(sql, 600)) throw VbError(VbErr::InternalError, db.LastErrorText());
}

}  // namespace

QList<CommandNode> EditionCommands() {
    const QList<int> tops = UsersDb::WholeNumbers(gRoleStrIndex, u',');
    // Without this the statement below would contain an empty In list, which is not valid SQL.
    if (tops.isEmpty()) throw VbError(VbErr::InternalError, QStringLiteral("RoleStrIndex"));
    // The top nodes count as walked from the start, so one that turns up again inside a folder is
    // not listed a second time.
    QSet<int> walked(tops.begin(), tops.end());
    QList<CommandNode> out;
    walk(QStringLiteral("Select * From Sys_Roles Where  ParentID In (") + UsersDb::NumberList(tops) +
             QStringLiteral(") Order By ParentID,OrderNo"),
         walked, out);
    return out;
}

QHash<QString, QString> StoredStrings(int owner) {
    QHash<QString, QString> out;
    // If a role has two rows for the owner, the one read later replaces the earlier.
    for (RecordsetPtr rs = UsersDb::Open(ownerRows(owner)); !rs->IsEOF(); rs->MoveNext())
        out.insert(QString::number(wholeValue(rs->Value(QStringLiteral("RoleID")))),
                   rs->ValueOr(QStringLiteral("PermString"), QString()).toString());
    return out;
}

std::optional<QString> ReportList(int owner) {
    RecordsetPtr rs =
        UsersDb::Open(ownerRows(owner) + QStringLiteral(" And RoleID=") + Sql::Num(mdlSystem::ReportRoleNumber()) + u' ');
    // No row and an empty list are kept apart: the first gives nothing, the second an empty
    // string.
    if (rs->IsEOF()) return std::nullopt;
    return rs->ValueOr(QStringLiteral("PermString"), QString()).toString();
}

void InTransaction(const std::function<void(DbLink&)>& work) {
    DbLink& db = UsersDb::Account();
    if (!db.BeginTrans()) throw VbError(VbErr::InternalError, db.LastErrorText());
    try {
        work(db);
    } catch (...) {
        // The rollback comes before the rethrow, so a caller that reports the error finds the work
        // already undone.
        db.RollbackTrans();
        throw;
    }
    if (!db.CommitTrans()) throw VbError(VbErr::InternalError, db.LastErrorText());
}

void SaveRights(int owner, const QList<RightRow>& rows, const std::optional<QString>& reportList, bool groupMode) {
    InTransaction([&](DbLink& db) {
        // Writes one row of the owner and returns its ID (0 when the database numbers it).
        auto write = [&](const QString& roleId, const QString& perm) {
            const QString where = QStringLiteral(" Where UserID=") + Sql::Num(owner) + QStringLiteral(" And RoleID=") +
                                  Sql::IntFrom(roleId);
            // Tells a failed lookup from a missing row. Without it a failure would look like an
            // absent row and lead to an insert.
            bool ok = false;
            const QVariant id = db.Scalar(QStringLiteral("Select ID From Sys_Permission") + where, QVariant(), &ok);
            if (!ok) throw VbError(VbErr::InternalError, db.LastErrorText());
            if (id.isValid()) {
                exec(db, QStringLiteral("Update Sys_Permission Set PermString=") + Sql::Text(perm) + where);
                return wholeValue(id);
            }
            if (groupMode) {
                const int newId = mdlIndex::NextGroupId(db, QStringLiteral("Sys_Permission"));
                exec(db, QStringLiteral("Insert Into Sys_Permission (ID, UserID, RoleID, PermString) Values (") +
                             Sql::Num(newId) + u',' + Sql::Num(owner) + u',' + Sql::IntFrom(roleId) + u',' +
                             Sql::Text(perm) + u')');
                return newId;
            }
            exec(db, QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (") + Sql::Num(owner) +
                         u',' + Sql::IntFrom(roleId) + u',' + Sql::Text(perm) + u')');
            return 0;
        };
        for (const RightRow& row : rows) write(row.roleId, row.permString);
        if (reportList) {
            const QString reportRole = QString::number(mdlSystem::ReportRoleNumber());
            write(reportRole, *reportList);
            // write has just updated or added this row, so the update finds it.
            exec(db, QStringLiteral("Update Sys_Permission Set IsRpt=1 Where UserID=") + Sql::Num(owner) +
                         QStringLiteral(" And RoleID=") + reportRole);
        }
        // Covers the whole table, not only this owner. Null is tested separately because a
        // comparison with a null PermID is not true in SQL.
        exec(db, QStringLiteral("Update Sys_Permission Set PermID=UserID Where PermID<>UserID Or PermID Is Null"));
    });
}

void DeleteOwner(const QString& table, int id) {
    const QString name = Sql::Name(table);
    // The table name goes into the statement as text, so an empty result from Sql::Name ends the
    // call here, before a transaction is open.
    if (name.isEmpty()) throw VbError(VbErr::InternalError, table);
    InTransaction([&](DbLink& db) {
        exec(db, QStringLiteral("Delete From ") + name + QStringLiteral(" Where ID =") + Sql::Num(id));
        exec(db, QStringLiteral("Delete From Sys_Permission Where UserID=") + Sql::Num(id));
    });
}

void CopyRights(int source, int target) {
    InTransaction([&](DbLink& db) {
        // Clearing the target first avoids two rows for one role. Source and target must differ:
        // with the same id the select below would find nothing left to copy.
        exec(db, QStringLiteral("Delete From Sys_Permission Where UserID=") + Sql::Num(target));
        exec(db, QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Select ") + Sql::Num(target) +
                     QStringLiteral(", RoleID, PermString From Sys_Permission Where UserID=") + Sql::Num(source));
    });
}

int NewUserId(DbLink& db) {
    int id = 0;
    try {
        // Taking one off the next id gives the largest id in use, which can be compared with the
        // two maxima below; the one is added back on return.
        id = mdlIndex::NextGroupId(db, QStringLiteral("Sys_Users")) - 1;  // also locks the table on a server
    } catch (const std::exception& e) {
        throw VbError(VbErr::InternalError, QString::fromUtf8(e.what()));
    }
    // With 12 from Sys_Users, 20 as the largest UserAuthID and 17 as the largest rights owner, the
    // result is 21. An id still named in one of these places would hand the new user old rights or
    // make him another user's template.
    id = std::max(id, maxOf(db, QStringLiteral("Sys_Users"), QStringLiteral("UserAuthID")));
    id = std::max(id, maxOf(db, QStringLiteral("Sys_Permission"), QStringLiteral("UserID")));
    return id + 1;
}

}  // namespace RightsStore
