/*
 * Reads the settings of a bill type from the OrderList table into an OrderTypeRow and maps type
 * numbers to property types and grid types. InitOrderInfo fills the row column by column through
 * small readers that leave a field alone when its column is missing. The two mapping functions are
 * plain calculations without database access.
 */
#include "order/OrderConfig.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace OrderConfig {

// The limits themselves belong to no range: 41 and 4800 give 1, 61 gives 2, 5101 gives 4, but 60,
// 4700 and 5100 give 0.
int GetPropType(int orderType) {
    if (orderType < 60 || (orderType > 4700 && orderType < 5100)) return 1;
    if (orderType > 60 && orderType < 4700) return 2;
    if (orderType > 5100) return 4;
    return 0;
}

namespace {

void readText(const Recordset& rs, const char* column, QString& out) {
    const QString name = QString::fromLatin1(column);
    if (rs.HasField(name)) out = rs.Value(name).toString();
}

// Text that is not a whole number leaves out unchanged: " 12 " is read as 12, while "3.5" or an
// empty value keeps the caller's default.
void readWhole(const Recordset& rs, const char* column, int& out) {
    const QString name = QString::fromLatin1(column);
    if (!rs.HasField(name)) return;
    bool ok = false;
    const int value = rs.Value(name).toString().trimmed().toInt(&ok);
    if (ok) out = value;
}

}  // namespace

// On false the row has not been touched. On true it may still hold the caller's values where a
// column was missing or unreadable.
bool InitOrderInfo(int id, OrderTypeRow& row) {
    if (!gDbSys) return false;
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList Where ID =") + Sql::Num(id));
    if (!rs) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("InitOrderInfo"), {}, gDbSys->LastErrorText());
        return false;
    }
    // An unknown ID is a normal answer and is not logged, unlike the failed query above.
    if (rs->IsEOF()) return false;
    readWhole(*rs, "ID", row.ID);
    readWhole(*rs, "OrderType", row.OrderType);
    readWhole(*rs, "GridType", row.GridType);
    readWhole(*rs, "ChildGridType", row.ChildGridType);
    readText(*rs, "Caption", row.Caption);
    readWhole(*rs, "BusinessType", row.BusinessType);
    readWhole(*rs, "InOutType", row.InOutType);
    // This column is read as a decimal number and cut to its whole part, so 12.5 becomes 12, where
    // readWhole would have skipped it.
    if (rs->HasField(QStringLiteral("RelGridType")))
        row.RelGridType = int(RowValues::Number(rs->Value(QStringLiteral("RelGridType")).toString()).ToDouble());
    readText(*rs, "PreCode", row.PreCode);
    readText(*rs, "RptFileName", row.RptFileName);
    readText(*rs, "TableGroup", row.TableGroup);
    readText(*rs, "TableGroupEx", row.TableGroupEx);
    readText(*rs, "TableName", row.TableName);
    readText(*rs, "TableProp", row.TableProp);
    readText(*rs, "ParentPath", row.ParentPath);
    readText(*rs, "Format", row.Format);
    return true;
}

// Only the listed bill grids have a separate number in editions 19 and 20: grid 5 in edition 19
// becomes 19005, while grid 7 stays 7.
int EditionGridType(int gridType, int softId) {
    const bool billGrid = gridType == 5 || gridType == 6 || gridType == 9 || gridType == 19 || gridType == 20;
    return billGrid && (softId == 19 || softId == 20) ? gridType + 1000 * softId : gridType;
}

}  // namespace OrderConfig
