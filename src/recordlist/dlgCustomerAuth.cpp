// Inline approval in the list window: the ticks of batch approval, and the
// record behind a row of the combined approval list opened for approval.
#include "recordlist/dlgCustomer.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recordlist/ListAuthTicks.h"
#include "records/RecordOpen.h"

void dlgCustomer::GridAuthSel(Flex::FlexGrid& grid, const QString& key, int, int row) {
    ListAuthTicks::AfterTick(grid, key, row);
}

void dlgCustomer::ProcAuthZH(int operType, Flex::FlexGrid& grid) {
    const int objCol = grid.ColIndex(QStringLiteral("ObjID")), dbCol = grid.ColIndex(QStringLiteral("DBID"));
    const int row = grid.Row();
    if (objCol < 0 || dbCol < 0 || row < grid.FixedRows() || !gDbSys) return;
    const int objId = int(Vb::Val(grid.TextMatrix(row, objCol))), layout = int(Vb::Val(grid.TextMatrix(row, dbCol)));
    QString table, groupTable;
    int layoutCommand = 0;
    if (const RecordsetPtr rs =
            gDbSys->OpenRecordset(QStringLiteral("select * From DBTblList where GridType= ") + Sql::Num(layout));
        rs && !rs->IsEOF()) {
        table = rs->ValueOr(QStringLiteral("tblName")).toString();
        groupTable = rs->ValueOr(QStringLiteral("TableGroup")).toString();
        layoutCommand = int(Vb::Val(rs->ValueOr(QStringLiteral("MsgID")).toString()));
    }
    if (mstrInitTable == QLatin1String("OrderList")) {
        ProcOpenOrder(operType, mlngOrderType, &grid);
        return;
    }
    if (table.isEmpty()) return;
    // The right to act on the record is the right of its own layout's command.
    mdlDoc::ObjectAddEdit(operType, -1, &grid, layout, table, {}, nullptr, groupTable,
                          layoutCommand > 0 ? layoutCommand : mlngMsgID, nullptr, 0, 0, 0, objId);
}
