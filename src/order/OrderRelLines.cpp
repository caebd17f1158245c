/*
 * Brings lines of other stored bills into the bill window's grid. InsertRelOrderInfo walks the
 * rows selected in a source grid and chooses the route: goods lines when the window's bill type is
 * below 60, fee rows otherwise, with a source of type 101 first resolved into the bills it lists.
 * Each insert refuses a repeated source, queries the database, appends grid rows and then has the
 * window recalculate its totals. The database is only read here; the new rows exist in the window
 * until the bill is saved.
 */
#include "order/dlgOrder.h"
#include "order/OrderWindowName.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"

#include <algorithm>

namespace OrderRelLines {

namespace {


// Column 0 counts as not found, as it does for the other lookups here, so a grid without the
// column gives empty text.
QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col > 0 ? grid.TextMatrix(row, col) : QString();
}

// The row's source bill or goods code: its cell, or its goods line's when the
// grid shows no such column.
QString rowValue(const Flex::FlexGrid& grid, int row, const QString& key) {
    // The fallback to the goods line lets the repeat check work in a grid without the column. It
    // relies on InsertMtlByRelOrder setting RelBillCode on the line and attaching the line to its
    // row.
    const int col = grid.ColIndex(key);
    if (col > 0) return grid.TextMatrix(row, col);
    const MtlPtr line = mdlMtl::RowMtl(grid, row);
    if (!line) return {};
    return key == QStringLiteral("CLCode") ? line->Code : line->RelBillCode;
}

bool anyRowHas(const Flex::FlexGrid& grid, const QString& key, const QString& value) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (rowValue(grid, r, key) == value) return true;
    return false;
}

// Returns true when the source bill is already in the grid, after telling the user; callers then
// stop before adding anything.
bool refuseRepeat(const Flex::FlexGrid& grid, const QString& code) {
    if (!anyRowHas(grid, QStringLiteral("RelBillCode"), code)) return false;
    Ui::MsgBox(QStringLiteral("不能重复引用单据！"), Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

// Below every id stored and every id the window already handed out, so that
// lines of several source bills never share one.
int firstTemporaryId(dlgOrder& window) {
    int m = gDbAdo ? mdlIndex::GetMinID(*gDbAdo, window.mstrTableProp) : 0;
    // Positive ids are cut to 0, so the result is always negative. A lowest stored id of 12 and an
    // empty grid give -1; a lowest stored id of -3 and a grid row with -5 give -6.
    m = std::min(m, 0);
    const Flex::FlexGrid& grid = *window.grdPage;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    if (idCol > 0)
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) m = std::min(m, int(Vb::Val(grid.TextMatrix(r, idCol))));
    return m - 1;
}

int appendRow(Flex::FlexGrid& grid) {
    // The new row is the last one: a grid of 5 rows grows to 6, and 5 is returned.
    grid.SetRows(grid.Rows() + 1);
    return grid.Rows() - 1;
}

QString fieldText(const Recordset& rs, const QString& key) { return rs.ValueOr(key).toString(); }

// One fee row per record: every column from the record's field of its key,
// the amount of this bill left for the user.
void appendFeeRows(dlgOrder& window, Recordset& rs, int lngOrderType, bool paidFromSum) {
    Flex::FlexGrid& grid = *window.grdPage;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const int row = appendRow(grid);
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
            const QString key = grid.ColKey(c);
            // BCSFMoney is the amount the user still has to enter, so it stays blank, as do
            // columns without a key.
            if (key.isEmpty() || key == QStringLiteral("BCSFMoney")) continue;
            // The header's own RelBillCode and YSFMoney columns would hide the aliases.
            QString field = key;
            // For a source read from its header table, the paid amount is the alias SYSFMoney, the
            // sum of YUSFK and YSFMoney: 200 and 300 show as 500.
            if (paidFromSum && key == QStringLiteral("YSFMoney")) field = QStringLiteral("SYSFMoney");
            if (paidFromSum && key == QStringLiteral("RelBillCode")) field = QStringLiteral("Code");
            grid.SetTextMatrix(row, c, fieldText(rs, field));
        }
        // The save reads the fee line from the row's cells; the source kind goes with it.
        if (const int c = grid.ColIndex(QStringLiteral("RelOrderType")); c > 0)
            grid.SetTextMatrix(row, c, QString::number(lngOrderType));
    }
}

}  // namespace

// The result says that the selection was worked through, not that each bill was added: a refused
// or failed insert does not stop the rows after it, and the return value of the inserts is not
// looked at. Only an exception that reaches this level gives false.
bool InsertRelOrderInfo(dlgOrder& window, Flex::FlexGrid& grdSrc) {
    try {
        for (int i = 0; i < grdSrc.SelectedRows(); ++i) {
            const int row = grdSrc.SelectedRow(i);
            // A selection may take in heading rows, which name no bill.
            if (row < grdSrc.FixedRows()) continue;
            const QString code = cell(grdSrc, row, QStringLiteral("Code"));
            const int type = int(Vb::Val(cell(grdSrc, row, QStringLiteral("OrderType"))));
            if (window.mlngOrderType < 60) {
                InsertMtlByRelOrder(window, code, type);
            } else if (type == 101) {
                // A source of type 101 is not inserted itself: each of its detail rows names a
                // bill and its type, and that bill goes in through InsertFeeBySQD.
                if (!gDbAdo) continue;
                const RecordsetPtr rs = gDbAdo->OpenRecordset(
                    QStringLiteral("Select * From v_JXC_SQDetail Where BillCode =") + Sql::Text(code));
                for (; rs && !rs->IsEOF(); rs->MoveNext())
                    InsertFeeBySQD(window, fieldText(*rs, QStringLiteral("RelBillCode")),
                                   int(Vb::Val(fieldText(*rs, QStringLiteral("RelOrderType")))));
            } else {
                InsertFeeByRelOrder(window, code, type);
            }
        }
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertRelOrderInfo"), {}, e);
        return false;
    }
}

// lID 0 takes all open lines of the source bill; any other value takes the one line with that ID,
// and sCLCode then serves the repeat check.
bool InsertMtlByRelOrder(dlgOrder& window, const QString& sCode, int lngOrderType, const QString& sCLCode, int lID) {
    try {
        Flex::FlexGrid& grid = *window.grdPage;
        if (lID == 0 && refuseRepeat(grid, sCode)) return false;
        if (lID != 0 && anyRowHas(grid, QStringLiteral("RelBillCode"), sCode) &&
            anyRowHas(grid, QStringLiteral("CLCode"), sCLCode)) {
            Ui::MsgBox(QStringLiteral("不能重复引用商品资料！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        if (!gDbAdo) return false;
        // Only what is still open is taken over: a line of 10 with 4 executed comes in as 6, and a
        // line executed in full is left out.
        QString sql = QStringLiteral("Select *,Amount-AmountExec As UnAmountExec From ") +
                      Sql::Name(mdlJxc::GetOrderDetailTableName(lngOrderType)) +
                      QStringLiteral(" Where (Amount-AmountExec>0) And BillCode =") + Sql::Text(sCode);
        if (lID != 0) sql += QStringLiteral("  And ID=") + Sql::Num(lID);
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        if (!rs) return false;
        // Taken once, before rows are added, and counted down per line: a start of -6 gives -6,
        // -7, -8.
        int nextId = firstTemporaryId(window);
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int row = appendRow(grid);
            auto line = std::make_shared<clsMtl>();
            // Fills the line from the source record, with the source's full amount; the open
            // amount therefore has to be set after it.
            line->Serial(true, *rs);
            const Money open = Money::FromText(fieldText(*rs, QStringLiteral("UnAmountExec"))).value_or(Money());
            line->SetAmount(open);
            mdlMtl::UpdateMtlToGrid(grid, line, row, true);
            if (lngOrderType < 60) {
                // The line needs an id of its own, as it is a new line of this bill and not the
                // source's stored one.
                line->ID = nextId--;
                if (const int c = grid.ColIndex(QStringLiteral("Amount")); c > 0) grid.SetTextMatrix(row, c, open.ToText());
                if (const int c = grid.ColIndex(QStringLiteral("ID")); c > 0) grid.SetTextMatrix(row, c, QString::number(line->ID));
                line->RelOrderType = lngOrderType;
                line->RelBillCode = sCode;
                line->UnAmountExec = open;
                if (const int c = grid.ColIndex(QStringLiteral("RelBillCode")); c > 0) grid.SetTextMatrix(row, c, sCode);
                // The cells got the new id, amount and source code before this call, so row and
                // line agree when the two are matched up. SetRowMtl then attaches the finished
                // line, which is where RowMtl finds it for later checks and for the save.
                mdlMtl::UpdateGridRowToMtl(grid, row, *line);
                mdlMtl::SetRowMtl(grid, row, line);
            }
        }
        // Once after the loop, since the totals depend on all the rows added.
        window.CalcOrderMtlPrice();
        if (window.mOrder) window.mOrder->HasRelOrder = true;
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertMtlByRelOrder"), {}, e);
        return false;
    }
}

// Adds the source bill's header as a fee row. WSFMoney is what remains unpaid: a total of 1000
// with YUSFK 200, YSFMoney 300 and YTMoney 50 leaves 450.
bool InsertFeeByRelOrder(dlgOrder& window, const QString& sCode, int lngOrderType) {
    try {
        if (refuseRepeat(*window.grdPage, sCode) || !gDbAdo) return false;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("Select  * ,YUSFK+YSFMoney As SYSFMoney, Code As RelBillCode,BillDate As RelBillDate,"
                           "TotalPrice As RelTotalPrice,  (TotalPrice-YUSFK-YSFMoney-YTMoney) As WSFMoney From ") +
            Sql::Name(mdlJxc::GetOrderTableName(lngOrderType)) + QStringLiteral(" Where Code =") + Sql::Text(sCode));
        if (!rs) return false;
        appendFeeRows(window, *rs, lngOrderType, true);
        window.CalcOrderFeePrice({});
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertFeeByRelOrder"), {}, e);
        return false;
    }
}

// Differs from InsertFeeByRelOrder in its source: the detail view is read under the grid's own
// keys, so appendFeeRows is told not to swap in the aliases.
bool InsertFeeBySQD(dlgOrder& window, const QString& sCode, int lngOrderType) {
    try {
        if (refuseRepeat(*window.grdPage, sCode) || !gDbAdo) return false;
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select  *  From v_JXC_SQDetail Where RelBillCode =") + Sql::Text(sCode));
        if (!rs) return false;
        appendFeeRows(window, *rs, lngOrderType, false);
        window.CalcOrderFeePrice({});
        return true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertFeeBySQD"), {}, e);
        return false;
    }
}

}  // namespace OrderRelLines
