/*
 * Joins a list's group table and group field into the user's group condition, with GroupID when
 * GroupField names no field.
 */
#include "recordlist/ListGroupRights.h"

#include "users/DataScope.h"

namespace ListGroupRights {

QString Restriction(const ListStatement::Input& in, int authState) {
    if (in.tableGroup.isEmpty() || authState == 1) return {};
    const QString field = ListStatement::GroupField(in);
    return mdlSystem::GetGroupFilterSql(in.tableGroup, field.isEmpty() ? QStringLiteral("GroupID") : field);
}

}  // namespace ListGroupRights
