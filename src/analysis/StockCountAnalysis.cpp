#include "analysis/StockCountAnalysis.h"

#include "analysis/AnalysisFrame.h"

#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "stock/GoodsGrid.h"

#include <QDateTime>

namespace mdlRpt {

namespace {

const QString kTable = QStringLiteral("Anly_CKCJB");

void fillGrid(Flex::FlexGrid& grid, Recordset& rs) {
    grid.SetRows(grid.FixedRows());
    const int bookCol = grid.ColIndex(QStringLiteral("QMAmount"));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        auto line = std::make_shared<clsMtl>();
        line->Code = rs.Value(QStringLiteral("CLCode")).toString();
        line->Name = rs.Value(QStringLiteral("CLName")).toString();
        line->Unit = rs.Value(QStringLiteral("Unit")).toString();
        line->XHType = rs.Value(QStringLiteral("XHType")).toString();
        line->Color = rs.Value(QStringLiteral("Color")).toString();
        line->SizeEx = rs.Value(QStringLiteral("SizeEx")).toString();
        line->CKName = rs.Value(QStringLiteral("CKName")).toString();
        line->CostPrice = RowValues::Number(RowValues::Text(rs.Value(QStringLiteral("CostPrice"))));
        line->SetOriginPrice(line->CostPrice);
        line->QMAmount = RowValues::Number(RowValues::Text(rs.Value(QStringLiteral("QMAmount"))));
        // The counted quantity starts at the book quantity: a shelf that
        // agrees with the books posts nothing.
        line->PDAmount = line->QMAmount;
        line->SetAmount(Money());
        const int row = grid.Rows();
        grid.SetRows(row + 1);
        mdlMtl::UpdateMtlToGrid(grid, line, row, true);
        if (bookCol > 0) grid.SetTextMatrix(row, bookCol, line->QMAmount.ToText());
    }
}

}  // namespace

bool AnlyPDCKCJB(bool bByCK, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& strCondition,
                 const QString& strFields, int, int) {
    rs.reset();
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyPDCKCJB"), QStringLiteral("正在进行商品库存统计"));
    const auto key = GoodsKey::Parse(strFields, bByCK, false, false);
    if (!key) return run.Finish(QStringLiteral("分组字段无效：") + strFields);
    const QString table = run.WorkTable(kTable, false, {});
    run.Empty(table);
    // The lines of the bills up to the moment of the run (today's sales
    // included: the shelf counted now has already given them out), picked by
    // bill number: both engines then read the lines by their bill's index,
    // not the header of each of a million lines as a join through the stock
    // view does. Transfers only move stock between warehouses. A line
    // without a type and one with an empty type (as the bill window stores
    // it) are one goods key.
    const QString bills = QStringLiteral("Select Code From JXC_IOCK Where BillDate<=") +
                          Sql::DateTime(QDateTime::currentDateTime()) +
                          (bByCK ? QString() : QStringLiteral(" And OrderType<>57"));
    run.Exec(QStringLiteral("Insert Into ") + table + u'(' + key->List() +
             QStringLiteral(",CostPrice,QMAmount,QMSumPrice,CusVal1,CusVal2,CusVal3) Select ") + key->Values() +
             QStringLiteral(",0,Sum(Amount*IOType),Sum(Amount*CostPrice*IOType),Sum(CusVal1*IOType),"
                            "Sum(CusVal2*IOType),Sum(CusVal3*IOType) From JXC_IOCKCJB Where EditFlag > -1 And BillCode In (") +
             bills + u')' + NormaliseCondition(strCondition) + QStringLiteral(" Group By ") + key->Values());
    // Each line is priced at its goods' cost, not at whatever a bill once paid.
    if (key->columns.contains(QStringLiteral("CLCode")))
        run.Exec(QStringLiteral("Update ") + table +
                 QStringLiteral(" Set CostPrice=Coalesce((Select Max(C.CostPrice) From Pub_CJB C Where C.Code=") + table +
                 QStringLiteral(".CLCode),0)"));
    if (!run.Finish()) return false;
    rs = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By CLCode"));
    if (!rs) return false;
    if (grid) fillGrid(*grid, *rs);
    return true;
}

}  // namespace mdlRpt
