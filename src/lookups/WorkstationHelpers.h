#pragma once
// Small services that single windows call: the lock of the open account set
// (Pub_ParmSet "SysLock", "1" locked), the next step of an approval flow, and
// the input layout assigned to a group.
#include <QString>
#include <QVariant>

namespace mdlSystem {

// Command 1906: asks, then locks an unlocked set or unlocks a locked one.
// Cancel leaves the lock as it was.
void ToggleSystemLock();
// True when the stored lock of the open set is on. Read from the table,
// not the cache, so that a lock set on another workstation counts at once.
bool IsSystemLocked();
// Whether the user may enter the open set: always while it is unlocked;
// while it is locked only with the right to the lock command (1906).
bool MayEnterAccountSet(int userId);
// The message for a user that the lock keeps out.
QString SystemLockedMessage();

// The next step of the approval flow of the grid type for the object, from
// the object's last action in the approval table: step 1 without actions,
// the last action's step again unless it was "通过", then the one after it.
// step receives the number; the result is the step's Name ("" when the flow
// has no such step, or when a query fails: logged).
QString GetNextFlowStep(int gridType, int objectId, const QString& approvalTable, int& step);

// The GridType of the group row with the id: 0 when no row has it, an
// invalid value (after a warning with the reason) when the query fails.
QVariant GetGridTypeByID(const QString& table, int id);

}  // namespace mdlSystem
