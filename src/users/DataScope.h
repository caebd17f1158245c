#pragma once
// Conditions that limit what the logged-in user sees: the groups of a
// master table, the warehouses, and the records he made himself.
#include <QString>

namespace mdlSystem {

// The text gUserCKList holds when the rights allow no existing warehouse;
// "CKName In (Null)" matches no row.
inline constexpr const char* NoWarehouseList = "Null";

// The condition that limits the table (any letter case) to the groups the
// user may see, for use after "Where" or " and ": field " In (" ids ",0)"
// (records without a group stay visible), or "" for no limit. Offset 0
// means the edition number. For "sys_ugroup" and "v_equipmentex" a user
// denied operation 5 of command 1811 is limited to his own department (and
// its parent groups when withAncestors is 1), or to no group when he has
// none. Raises when a query fails.
QString GetGroupFilterSql(const QString& table, const QString& field, int offset = 0, int unused = 0,
                          int withAncestors = 0);
// The rows of a party table (GroupID) in the groups of groupTable the user
// may see, for use after " And ": " 1=1" for no limit; only the rows without
// a group when the rights cannot be read.
QString VisibleGroupsCondition(const QString& groupTable);
// The rows of a group table itself (the payroll schemes of GZ_ZTB) that the
// user may see, by their id column, for use after "Where": " 1=1" for no
// limit; no row when the rights cannot be read.
QString VisibleGroupRows(const QString& groupTable, const QString& idColumn = QStringLiteral("ID"));
// Sets gUserCKList from the warehouse rights; on failure it is left at
// NoWarehouseList and the error is raised. The result is always "".
QString GetUserCKList();
// "billman = '<user>'" when the user is denied operation 5 (audit) of the
// command, else "".
QString GetBillManFilter(int gridType, int msgId);
// The command id of the bill window of a bill type; 0 for other types.
int GetMsgIdByOrderType(int orderType);

}  // namespace mdlSystem
