/*
 * Resolves a grid row to a record through two configuration tables read from gDbSys. DBTblList is
 * asked first: a layout with a table there opens in the entry dialog through ObjectAddEdit. A
 * layout without one is looked up in OrderList and goes to the bill window as a request. Every
 * lookup that finds nothing ends the call with 0, before any window opens.
 */
#include "recordlist/AuthRowRecord.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "records/RecordOpen.h"
#include "shell/TypedRequests.h"
#include "users/DataScope.h"

namespace AuthRowRecord {
namespace {

// A bill sent into its flow names its bill layout's grid type: the bill
// window opens it for approval (5), to edit (3) or to look at (1).
bool OpenBill(int operType, int layout, int objId) {
    if (!gDbAdo) return false;
    // The layout number picks the bill type and its table here; the bill itself is then read from
    // that table through gDbAdo.
    const RecordsetPtr list =
        gDbSys->OpenRecordset(QStringLiteral("Select OrderType, TableName From OrderList Where GridType=") + Sql::Num(layout));
    if (!list || list->IsEOF()) return false;
    const QString table = list->ValueOr(QStringLiteral("TableName")).toString();
    if (table.isEmpty()) return false;
    mdlNav::BillWindowRequest bill;
    bill.billType = list->ValueOr(QStringLiteral("OrderType")).toInt();
    bill.billCode =
        gDbAdo->Scalar(QStringLiteral("Select Code From ") + table + QStringLiteral(" Where ID=") + Sql::Num(objId)).toString();
    // The bill window is asked for by code, not by id, so an id with no row or an empty code opens
    // nothing.
    if (bill.billCode.isEmpty()) return false;
    bill.msgId = mdlSystem::GetMsgIdByOrderType(bill.billType);
    bill.seeMode = operType == 1 ? 1 : 0;
    bill.forApproval = operType == 5;
    mdlNav::OpenWindow(bill.Make());
    return true;
}

}  // namespace

bool NamesRecords(const Flex::FlexGrid& grid) {
    return grid.ColIndex(QStringLiteral("ObjID")) >= 0 && grid.ColIndex(QStringLiteral("DBID")) >= 0;
}

int Open(int operType, Flex::FlexGrid& grid, int fallbackCommand) {
    const int row = grid.Row();
    // NamesRecords comes first because number() uses both column indexes unchecked. The row test
    // keeps out fixed rows and a current row outside the grid.
    if (!NamesRecords(grid) || row < grid.FixedRows() || row >= grid.Rows() || !gDbSys) return 0;
    const auto number = [&](const char* key) {
        return int(Vb::Val(grid.TextMatrix(row, grid.ColIndex(QLatin1String(key)))));
    };
    const int objId = number("ObjID"), layout = number("DBID");
    if (objId < 1) return 0;
    QString table, groupTable;
    int layoutCommand = 0;
    if (const RecordsetPtr rs =
            gDbSys->OpenRecordset(QStringLiteral("select * From DBTblList where GridType= ") + Sql::Num(layout));
        rs && !rs->IsEOF()) {
        table = rs->ValueOr(QStringLiteral("tblName")).toString();
        groupTable = rs->ValueOr(QStringLiteral("TableGroup")).toString();
        layoutCommand = int(Vb::Val(rs->ValueOr(QStringLiteral("MsgID")).toString()));
    }
    // An empty table covers both a layout missing from DBTblList and one listed without a tblName.
    if (table.isEmpty()) return OpenBill(operType, layout, objId) ? 1 : 0;
    // The right to act on the record is the right of its own layout's command.
    return mdlDoc::ObjectAddEdit(operType, -1, &grid, layout, table, {}, nullptr, groupTable,
                                 layoutCommand > 0 ? layoutCommand : fallbackCommand, nullptr, 0, 0, 0, objId);
}

}  // namespace AuthRowRecord
