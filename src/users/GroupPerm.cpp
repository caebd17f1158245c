/*
 * Reads and writes the Sys_Permission rows that hold group visibility, each found by owner id and
 * role number, the latter being a table's role base plus gSoftID or an explicit offset.
 * GetUserGroupIds turns the row of the logged-in user's rights owner into ids for the data
 * filters. The mdlIndex pair moves the same rows to and from the checked nodes of a group tree,
 * and a save refreshes gPermDict through LoadUserPermByRole.
 */
#include "users/GroupPerm.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"
#include "users/AccountQuery.h"
#include "users/UserGlobals.h"

#include <QHash>
#include <QStringList>

namespace {

QString permissionRowSql(int ownerId, int roleNumber) {
    return QStringLiteral("Select * From Sys_Permission Where UserID=") + Sql::Num(ownerId) +
           QStringLiteral(" And RoleID=") + Sql::Num(roleNumber);
}

// The id of a tree node from its key ("12K" is 12).
int nodeId(const QString& key) { return int(Vb::Val(key)); }

}  // namespace

namespace mdlSystem {

// The keys must be written in lower case because the name is lowered before the look-up. Tables
// with the same base share one stored row: "Pub_Vender" and "pub_vengroup" both give 110000, so
// limiting one limits the other.
int GetGroupTableKind(const QString& table) {
    static const QHash<QString, int> bases = {
        {QStringLiteral("jxc_ck"), 102000},       {QStringLiteral("pub_cjgroup"), 105000},
        {QStringLiteral("pub_cjb"), 105000},      {QStringLiteral("pub_vengroup"), 110000},
        {QStringLiteral("pub_vender"), 110000},   {QStringLiteral("pub_cusgroup"), 120000},
        {QStringLiteral("pub_customer"), 120000}, {QStringLiteral("sys_ugroup"), 130000},
        {QStringLiteral("ht_group"), 140000},     {QStringLiteral("htb"), 140000},
        {QStringLiteral("ht_gcb"), 140000},       {QStringLiteral("ht_gcgroup"), 140000},
        {QStringLiteral("equip_group"), 150000},  {QStringLiteral("equipment"), 150000},
        {QStringLiteral("rs_empgroup"), 170000},  {QStringLiteral("rs_employee"), 170000},
        {QStringLiteral("hotel_group"), 310000},  {QStringLiteral("hotel"), 310000},
        {QStringLiteral("cy_group"), 320000},     {QStringLiteral("cy_table"), 320000},
        {QStringLiteral("ht_filegroup"), 330000}, {QStringLiteral("rs_dagroup"), 370000},
        {QStringLiteral("rs_dab"), 370000},       {QStringLiteral("oa_flowgroup"), 380000},
        {QStringLiteral("gz_ztb"), 175000},     {QStringLiteral("yl_spgroup"), 2740000},  {QStringLiteral("yl_sp"), 2740000},
    };
    return bases.value(table.trimmed().toLower(), 0);
}

QString GetGroupPermString(int ownerId, int roleNumber) {
    RecordsetPtr rs = UsersDb::Open(permissionRowSql(ownerId, roleNumber));
    const QString text = rs->IsEOF() ? QString() : rs->ValueOr(QStringLiteral("PermString"), QString()).toString();
    return text.isEmpty() ? QStringLiteral("all") : text;
}

QString GetUserGroupIds(int roleBase, int offset) {
    if (roleBase == 0) return {};
    // With roleBase 110000, offset 0 and a gSoftID of 5 the role number is 110005; an offset of 7
    // would give 110007 whatever the edition.
    const QString text = GetGroupPermString(gPermUserID, roleBase + (offset != 0 ? offset : gSoftID));
    if (text == QLatin1String("all")) return text;
    // This test must come before the numbers are read. "|" has no parts and means no limit, while
    // "|x|" has a part but no number and must end at "0" below; after WholeNumbers the two would
    // look alike.
    if (text.split(u'|', Qt::SkipEmptyParts).isEmpty()) return {};
    const QList<int> ids = UsersDb::WholeNumbers(text, u'|');
    return ids.isEmpty() ? QStringLiteral("0") : UsersDb::NumberList(ids);
}

// The entry goes under the given user's id, not under gPermUserID. GetUserGroupIds reads the table
// afresh each time, so the group filters do not depend on this entry.
void LoadUserPermByRole(int roleBase, int userId) {
    try {
        const int role = roleBase + gSoftID;
        RecordsetPtr rs = UsersDb::Open(permissionRowSql(userId, role));
        if (rs->IsEOF()) return;
        clsPerm perm;
        perm.UserID = userId;
        perm.MsgID = role;
        perm.PermString = rs->ValueOr(QStringLiteral("PermString"), QString()).toString();
        gPermDict.Put(perm);
    } catch (const std::exception& e) {
        // The error stops here, so the earlier entry stays and a caller such as SaveUserGroupPerm
        // does not learn of the failure.
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("InitUserRptPerm"), QString(), e);
    }
}

}  // namespace mdlSystem

namespace mdlIndex {

std::optional<QSet<int>> LoadUserGroupPerm(const std::optional<UserNodeChoice>& userNode, int roleBase, int userId) {
    if (!userNode || userNode->HasChildren) return std::nullopt;
    try {
        const int user = userId > 0 ? userId : nodeId(userNode->Key);
        RecordsetPtr rs = UsersDb::Open(permissionRowSql(user, roleBase + gSoftID));
        // An empty set differs from std::nullopt: the first unchecks the whole tree, the second
        // leaves it as it is.
        if (rs->IsEOF()) return QSet<int>();
        // Parts that are not whole numbers drop out, so both "|" and "all" give an empty set.
        const QList<int> ids =
            UsersDb::WholeNumbers(rs->ValueOr(QStringLiteral("PermString"), QString()).toString(), u'|');
        return QSet<int>(ids.begin(), ids.end());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlIndex", QStringLiteral("LoadUserGroupPerm"), QString(), e);
        return std::nullopt;
    }
}

bool SaveUserGroupPerm(const std::optional<UserNodeChoice>& userNode, const QStringList& checkedGroupKeys,
                       int roleBase, int userId) {
    if (!userNode) {
        Ui::MsgBox(QStringLiteral("请选定要保存的用户！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (userNode->HasChildren) {
        Ui::MsgBox(QStringLiteral("请选定要授权的用户"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    try {
        const int user = userId > 0 ? userId : nodeId(userNode->Key);
        const int role = roleBase + gSoftID;
        // Each id brings its leading bar and the last line adds the closing one: keys "3K" and
        // "7K" give "|3|7|", and no keys give "|". The bars on both sides are what
        // clsPerm::IsValidRpt searches for.
        QString list;
        for (const QString& key : checkedGroupKeys) list += u'|' + QString::number(nodeId(key));
        list += u'|';

        RecordsetPtr rs = UsersDb::Open(permissionRowSql(user, role));
        // An existing row is overwritten, so repeated saves keep a single row per user and role
        // number. The two key fields are set only on a new row.
        if (rs->IsEOF()) {
            rs->AddNew();
            rs->SetValue(QStringLiteral("UserID"), user);
            rs->SetValue(QStringLiteral("RoleID"), role);
        }
        rs->SetValue(QStringLiteral("PermString"), list);
        // Update reports failure by its result, so it is raised here to reach the same logging and
        // false result as a failed query.
        if (!rs->Update()) throw VbError(VbErr::InternalError, rs->LastError());

        Ui::MsgBox(QStringLiteral("已经成功保存！"), Ui::Buttons::Ok, Ui::Icon::Information);
        // The reload reads the row back from the table, so it must follow the update. If it fails,
        // the result is still true because the rights are already stored.
        mdlSystem::LoadUserPermByRole(roleBase, user);
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlIndex", QStringLiteral("SaveUserGroupPerm"), QString(), e);
        return false;
    }
}

}  // namespace mdlIndex
