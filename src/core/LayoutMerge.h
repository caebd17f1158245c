#pragma once
// Moving one layout (a master row and its detail rows) between the system
// database and another database, and the one-time merge of the edition's
// default configuration file into the system database at start-up.
#include <QString>

class DbLink;

namespace mdlGridEx {

// Direction 1 copies the layout from the other database into the system
// database (gDbSys), -1 the other way. The master row of the key is updated
// field by field or added, then the target's detail rows of the key are
// replaced: GridDisp rows get new ids from the table's counter, other detail
// rows consecutive ids above the table's largest; with direction -1 the ids
// are kept. Runs in one transaction of the target; the target's rows change
// only when the source's master and detail rows could be read. A key of 0
// does nothing. The other database must hold both as tables (a view of the
// same name is never read). False on any failure, which is also logged.
bool GridDispImpExpSingle(int direction, int keyValue, const QString& masterTable, const QString& detailTable,
                          const QString& keyField, DbLink& other);

}  // namespace mdlGridEx

namespace mdlSystem {

// Once per system database: merges the grid, bill and record layouts of
// the edition's default configuration file (gDftCfgFile in the program's
// "Data" folder) into the system database, in one transaction, and only
// then records the merge in the first row of SysInfo (ValueF 1). A SysInfo
// without rows records nothing, so the merge runs at every start. Run mode 1
// records the merge without copying anything. A missing or unreadable file
// leaves the flag unset, so the next start tries again.
void DBSysInit();

}  // namespace mdlSystem
