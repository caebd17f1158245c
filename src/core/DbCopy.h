#pragma once
// Copying rows between connections: the row copiers that move every row of
// a source recordset into an updatable target recordset by field name, the
// replacement of one account-set table from another database, and clearing
// a table in either engine. The copiers report their progress to the main
// window's progress bar (platform/ui/Progress.h) while they run.
#include "platform/db/DbLink.h"

#include <QString>

namespace mdlSystem {

// What a copy did. A copy that refused any row has not succeeded.
struct CopyResult {
    bool Ran = false;   // both recordsets were there
    int Copied = 0;     // rows written to the target
    int Refused = 0;    // rows the target refused (left out, the copy went on)
    bool Ok() const { return Ran && Refused == 0; }
};

// Every field of every row from the source's current position to its end,
// by name; a field the target lacks is passed over. CopyRecordset assigns
// the values as they are, leaving out the field named leaveOut (names compare
// without regard to case, as the server gives them in lower case).
CopyResult CopyRecordset(const RecordsetPtr& source, const RecordsetPtr& target, const QString& leaveOut = {});
// The values through their text, by the class of the source field: numbers
// (empty gives Null), dates (no valid date gives Null), Booleans, texts.
CopyResult CopyRecordsetTyped(const RecordsetPtr& source, const RecordsetPtr& target);
// As CopyRecordsetTyped, giving each row the ID nextId, which is advanced per
// copied row and left at the next free id.
CopyResult CopyRecordsetById(const RecordsetPtr& source, const RecordsetPtr& target, int& nextId);
// As CopyRecordsetTyped, with idShift added to ID and linkShift to the field
// linkField (ObjID or PID) (rows appended under new ids, following the rows
// they belong to).
CopyResult CopyRecordsetShifted(const RecordsetPtr& source, const RecordsetPtr& target, int idShift,
                                const QString& linkField, int linkShift);

// Deletes every row of the table ("Delete * From" on files, "Delete  From" on
// the server).
bool DBAdoDelTable(DbLink& db, const QString& table);

// Replaces the rows of the table in the open account set (gDbAdo) by the rows
// of the same table in the source database, ids kept, in one transaction:
// the old rows are deleted only once both tables are open, and stay when any
// row cannot be copied. True when every row was copied.
bool DBUpdateTableSysToAdo(DbLink& source, const QString& table);

}  // namespace mdlSystem
