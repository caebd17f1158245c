/*
 * Turns the stored group rights into SQL condition text that callers append to their own
 * statements. GetGroupFilterSql does the main work: it maps the table to a role base, fetches the
 * allowed ids through GetUserGroupIds and, for two department tables, falls back on the user's own
 * department. The two Visible functions wrap it for callers that need a condition that is never
 * empty, and turn an exception into a narrow condition. GetUserCKList runs the same filter on the
 * warehouses and keeps their names in gUserCKList.
 */
#include "users/DataScope.h"

#include "core/VbConvert.h"
#include "core/mdlMachine.h"
#include "platform/db/SqlQuote.h"
#include "users/AccountQuery.h"
#include "users/GroupPerm.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <exception>

namespace mdlSystem {
namespace {

constexpr int DepartmentScopeCommand = 1811;

// The name of the logged-in user's department, "" when he has none.
QString userDepartment() {
    // The inner join also drops a user whose GroupID points to no existing group, so he counts as
    // having no department.
    RecordsetPtr rs = UsersDb::Open(
        QStringLiteral("Select G.Name From Sys_Users AS U INNER JOIN Sys_UGroup AS G ON U.GroupID = G.ID Where U.ID=") +
        Sql::Num(gUserID));
    return rs->IsEOF() ? QString() : rs->ValueOr(QStringLiteral("Name"), QString()).toString();
}

// The group ids of the department row of the table: its ancestors nearest
// first, then its own id (own id only without ancestors); empty when the
// table has no such row.
QList<int> departmentIds(const QString& table, const QString& department, bool withAncestors) {
    const QString name = Sql::Name(table);
    // The row is found by department name, not by the id in Sys_UGroup, because the table passed
    // in may be another one with ids of its own.
    RecordsetPtr rs = UsersDb::Open(QStringLiteral("select * from ") + name + QStringLiteral(" Where Name =") +
                                    Sql::Text(department));
    if (rs->IsEOF()) return {};
    const int id = int(Vb::Val(rs->Value(QStringLiteral("ID")).toString()));
    QList<int> ids;
    if (withAncestors) {
        // Starting with the row's own id ends a looped parent chain instead of querying forever.
        // For row 7 under 3 and 3 under 1 the result is 3, 1, 7.
        QSet<int> seen{id};
        int parent = int(Vb::Val(rs->ValueOr(QStringLiteral("ParentID"), 0).toString()));
        while (parent != 0 && !seen.contains(parent)) {
            seen.insert(parent);
            ids.append(parent);
            RecordsetPtr up = UsersDb::Open(QStringLiteral("select * from ") + name + QStringLiteral(" Where ID =") +
                                            Sql::Num(parent));
            // A parent id without a row ends the climb but stays in the list, since it was
            // appended before this look-up.
            if (up->IsEOF()) break;
            parent = int(Vb::Val(up->ValueOr(QStringLiteral("ParentID"), 0).toString()));
        }
    }
    ids.append(id);
    return ids;
}

// The field as a name (a table prefix allowed: "C.GroupID"); a part that is
// not a plain name empties it, so that the statement fails safely.
QString fieldName(const QString& field) {
    QStringList parts = field.trimmed().split(u'.');
    for (QString& part : parts) {
        part = Sql::Name(part);
        if (part.isEmpty()) return {};
    }
    return parts.join(u'.');
}

// The ids must hold at least one number: "3,7" gives " In (3,7,0)", while an empty text would give
// " In (,0)", which is not valid SQL.
QString inCondition(const QString& field, const QString& ids) {
    return fieldName(field) + QStringLiteral(" In (") + ids + QStringLiteral(",0)");
}

}  // namespace

QString GetGroupFilterSql(const QString& table, const QString& field, int offset, int, int withAncestors) {
    const QString ids = GetUserGroupIds(GetGroupTableKind(table), offset);
    // Both "" and "all" mean no limit here. The text "0" is a real limit and gives " In (0,0)", so
    // it must not be treated like the empty one.
    QString condition = (ids.isEmpty() || ids == QLatin1String("all")) ? QString() : inCondition(field, ids);

    const QString lower = table.trimmed().toLower();
    const bool departmentTable = lower == QLatin1String("sys_ugroup") || lower == QLatin1String("v_equipmentex");
    // The department rule applies only when the group rights set no limit; an explicit list of
    // groups wins over it.
    if (departmentTable && condition.isEmpty() && IsOperDenied(DepartmentScopeCommand, 5)) {
        const QString department = userDepartment();
        // A department whose name has no row in this table also gives an empty list, and so ends
        // at "0" below.
        const QList<int> own = department.isEmpty() ? QList<int>() : departmentIds(table, department, withAncestors == 1);
        // Without a department of his own the user sees only ungrouped rows.
        condition = inCondition(field, own.isEmpty() ? QStringLiteral("0") : UsersDb::NumberList(own));
    }
    return condition;
}

QString VisibleGroupsCondition(const QString& groupTable) {
    QString condition;
    try {
        condition = GetGroupFilterSql(groupTable, QStringLiteral("GroupID"));
    } catch (const std::exception&) {
        // A failure narrows the result instead of lifting the limit. The error is not logged here,
        // so the caller sees only a shorter list.
        return QStringLiteral("GroupID In (0)");
    }
    return condition.isEmpty() ? QStringLiteral(" 1=1") : condition;
}

QString VisibleGroupRows(const QString& groupTable, const QString& idColumn) {
    try {
        const QString condition = GetGroupFilterSql(groupTable, idColumn);
        return condition.isEmpty() ? QStringLiteral(" 1=1") : condition;
    } catch (const std::exception&) {
        // Built by hand because the failure left no condition to return; idColumn goes through
        // fieldName just as it does on the normal path.
        return fieldName(idColumn) + QStringLiteral(" In (0)");
    }
}

QString GetUserCKList() {
    // Set before the first query that can raise, so an exception anywhere below leaves the list
    // matching no warehouse rather than the one from an earlier login.
    gUserCKList = QString::fromLatin1(NoWarehouseList);  // until the rights are read whole
    const QString condition = GetGroupFilterSql(QStringLiteral("JXC_CK"), QStringLiteral("ID"), 0, 0, 0);
    if (condition.isEmpty()) {
        gUserCKList.clear();
        return {};
    }
    // The rights hold warehouse ids, but gUserCKList is compared with CKName, so the ids are
    // turned into quoted names here.
    RecordsetPtr rs = UsersDb::Open(QStringLiteral("Select * From JXC_CK where ") + condition +
                                    QStringLiteral("  Order By OrderNo"));
    QStringList names;
    for (; !rs->IsEOF(); rs->MoveNext())
        names.append(Sql::Text(rs->ValueOr(QStringLiteral("Name"), QString()).toString()));
    // With no names the list stays at NoWarehouseList. Assigning the empty join would mean that
    // every warehouse is allowed.
    if (!names.isEmpty()) gUserCKList = names.join(u',');
    return {};
}

// The denial is judged on the rights of gPermUserID, but the condition names the logged-in user,
// so someone with borrowed rights is limited to his own bills, not the lender's.
QString GetBillManFilter(int, int msgId) {
    return IsOperDenied(msgId, 5) ? QStringLiteral("billman = ") + Sql::Text(gUserName) : QString();
}

// Several bill types may share one command, as 3, 41 and 48 all give 1084, so the command id
// cannot be turned back into a bill type.
int GetMsgIdByOrderType(int orderType) {
    static const QHash<int, int> commands = {
        {1, 1221},    {2, 1083},    {3, 1084},    {4, 1605},    {9, 1611},    {31, 1381},   {33, 1080},
        {35, 1079},   {36, 1081},   {41, 1084},   {42, 1086},   {43, 1087},   {44, 1089},   {45, 1088},
        {48, 1084},   {51, 1090},   {52, 1047},   {53, 1091},   {54, 1049},   {55, 1051},   {56, 1382},
        {57, 1094},   {58, 1092},   {71, 1082},   {81, 1085},   {101, 1612},  {2451, 1602}, {4701, 1420},
        {4702, 1423}, {4703, 1425}, {4704, 1424},
    };
    return commands.value(orderType, 0);
}

}  // namespace mdlSystem
