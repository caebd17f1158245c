/*
 * Opens a recordset and turns a null result into an exception carrying the link's last error text.
 */
#include "platform/db/RequiredRead.h"

#include "platform/db/DbLink.h"

#include <stdexcept>

namespace Sql {

RecordsetPtr OpenRequired(DbLink& db, const QString& sql) {
    RecordsetPtr rs = db.OpenRecordset(sql);
    if (!rs) throw std::runtime_error(db.LastErrorText().toStdString());
    return rs;
}

}  // namespace Sql
