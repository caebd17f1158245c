// Inline approval in the list window: the ticks of batch approval, and the
// record behind a row of the combined approval list opened for approval.
#include "recordlist/dlgCustomer.h"

#include "approval/AuthTicks.h"
#include "recordlist/AuthRowRecord.h"

void dlgCustomer::GridAuthSel(Flex::FlexGrid& grid, const QString& key, int, int row) {
    AuthTicks::AfterTick(grid, key, row);
}

void dlgCustomer::ProcAuthZH(int operType, Flex::FlexGrid& grid) {
    if (!AuthRowRecord::NamesRecords(grid)) return;
    if (mstrInitTable == QLatin1String("OrderList")) {
        ProcOpenOrder(operType, mlngOrderType, &grid);
        return;
    }
    AuthRowRecord::Open(operType, grid, mlngMsgID);
}
