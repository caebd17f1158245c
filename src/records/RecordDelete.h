#pragma once
// Deleting records of configured tables from a list grid: the delete right
// and the right to change each selected record, the confirmation, then per
// record its row, its related rows (SysTblRelD of the system database) and
// its approval steps, all selected records in one transaction. A failure
// undoes the whole delete, is reported, and every grid row stays.
#include <QString>
#include <functional>
#include <vector>

namespace Flex { class FlexGrid; }

namespace mdlDoc {

// A property tab of the list window whose rows point to their owner
// through ObjID: plain records (OrderType 0) or the bills of a bill type,
// whose rows carry the bill number in Code.
struct clsProp {
    QString TableName;
    int OrderType = 0;
};

// True when the records were deleted and their rows removed. alsoThen, when
// given, runs in the same transaction after the rows are gone (the totals
// that count them); its false, with the reason, undoes the delete.
using AfterDelete = std::function<bool(QString* error)>;
bool ObjectDel(int lngGridType, int lMsgID, Flex::FlexGrid& grid, const QString& strTable, bool bDelProp,
               const std::vector<clsProp>& colProp, const QString& strDetailTable, const AfterDelete& alsoThen = {});
// The related rows and approval steps of one record; false when a statement
// failed (the caller's transaction is then undone).
bool ObjectDelRel(int lngGridType, const QString& strTable, int lngID);
// The lines of the owner's bills that a property tab of bills holds (the
// line table of its bill type, by bill number); the bills themselves go
// with the tab's rows. False when a statement failed.
bool ObjectDelPropBill(const clsProp& prop, int lngID);
// The rows whose strKeyCol cell is empty, after the delete right; the rest
// are renumbered. False when nothing was deleted because of a failure.
bool ObjectDelNull(int lMsgID, Flex::FlexGrid& grid, const QString& strTable, const QString& strKeyCol);

}  // namespace mdlDoc
