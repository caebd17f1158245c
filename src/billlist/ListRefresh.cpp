// The receivables and payables lists after a run of receipts or payments:
// only the bills the run touched are read again. Their rows are rewritten
// where they stand, a bill the list's conditions no longer take (paid in
// full under 仅显示未收付) leaves the list, and every row's mark and typed
// amount is cleared, as a reload of the whole list leaves them. A list
// whose conditions were changed since it was loaded is read whole again.
#include "billlist/dlgFindOrder.h"

#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "grid/GridTotals.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QComboBox>
#include <QHash>
#include <QSet>
#include <algorithm>

void dlgFindOrder::RefreshListedBills(const QStringList& codes) {
    const int codeCol = grdPage->ColIndex(QStringLiteral("Code"));
    BillListQuery::ListFilter filter = ListFilterOf();
    if (!gDbAdo || codeCol <= 0 || mlngMsgID == 0 || mlngSelMode == 1 || cmbType->currentData().toInt() != mlngOrderType ||
        BillListQuery::ListSql(filter) != mstrListSql) {
        LoadRsOrderToGrid();
        return;
    }
    Flex::FlexGrid& grid = *grdPage;
    // The rows of the bills touched, found by one look at each row's number.
    const QSet<QString> touched(codes.cbegin(), codes.cend());
    QHash<QString, int> rowOf;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (const QString code = grid.TextMatrix(r, codeCol); touched.contains(code)) rowOf.insert(code, r);
    QSet<int> gone;
    for (auto it = rowOf.cbegin(); it != rowOf.cend(); ++it) {
        gone.insert(it.value());
        filter.codes << it.key();
    }
    const RecordsetPtr rs = filter.codes.isEmpty() ? nullptr : gDbAdo->OpenRecordset(BillListQuery::ListSql(filter));
    if (!rs) {
        LoadRsOrderToGrid();
        return;
    }
    const int open = grid.ColIndex(QStringLiteral("WSFMoney"));
    const int mark = grid.ColIndex(QStringLiteral("SFKFlag"));
    for (const int r : mdlGridEx::RewriteGridRowsByRs(grid, *rs, QStringLiteral("Code"), rowOf)) {
        gone.remove(r);
        if (open > 0) grid.SetCell(Flex::CellProp::BackColor, r, open, QVariant());
        updateOpenAmount(grid, r, open, mark);
    }
    // The cells no field fills (the amounts typed) start empty and every
    // mark at 0, as in a fresh list: one pass over the rows.
    const std::vector<int> fields = GridCells::BoundFields(grid, *rs);
    std::vector<int> unbound;
    for (int c = 1; c < int(fields.size()); ++c)
        if (fields[size_t(c)] < 0 && c != mark) unbound.push_back(c);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        for (const int c : unbound)
            if (!grid.TextMatrix(r, c).isEmpty()) grid.SetTextMatrix(r, c, {});
        if (mark > 0 && grid.TextMatrix(r, mark) != QLatin1String("0")) grid.SetTextMatrix(r, mark, QStringLiteral("0"));
    }
    if (!gone.isEmpty()) {
        grid.RemoveRows(std::vector<int>(gone.cbegin(), gone.cend()));
        for (int r = *std::min_element(gone.cbegin(), gone.cend()); r < grid.Rows(); ++r)
            grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
    }
    mdlGridEx::SumOrderGrid(grid, *grdSum);
}
