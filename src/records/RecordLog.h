#pragma once
// The operation-log row of a record action (Sys_Log on the account set):
// written when the force flag is set or automatic logging is on. The bill
// module writes its own rows; records keep this small writer so that they
// need nothing above them.
#include <QString>

namespace mdlDoc {

void AddRecordLog(const QString& billCode, const QString& operation, const QString& action, bool force);

}  // namespace mdlDoc
