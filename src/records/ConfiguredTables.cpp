/*
 * Looks a table name up in the system database, first among the layouts and then, if that gives no
 * match, among the related-row settings. An unusable name or an absent system database answers
 * false. A failed layout query still lets the second query decide.
 */
#include "records/ConfiguredTables.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace mdlDoc {

bool IsConfiguredTable(const QString& table) {
    const QString name = Sql::Name(table.trimmed());
    if (name.isEmpty() || !gDbSys) return false;
    const QString lower = Sql::Text(name.toLower());
    bool ok = false;
    const int layouts = gDbSys->Scalar(QStringLiteral("Select Count(*) From DBTblList Where Lower(tblName)=") + lower +
                                           QStringLiteral(" Or Lower(TableView)=") + lower, 0, &ok).toInt();
    if (ok && layouts > 0) return true;
    const int relations = gDbSys->Scalar(QStringLiteral("Select Count(*) From SysTblRelD Where Lower(TableName)=") + lower,
                                         0, &ok).toInt();
    return ok && relations > 0;
}

}  // namespace mdlDoc
