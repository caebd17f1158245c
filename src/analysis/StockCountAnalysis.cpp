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
#include "stock/GoodsRowData.h"

#include <QDateTime>

namespace mdlRpt {

namespace {

const QString kTable = QStringLiteral("Anly_CKCJB");
const QString kFigures = QStringLiteral("CostPrice,QMAmount,QMSumPrice,CusVal1,CusVal2,CusVal3");

// A summed figure as money: a whole number straight, any other through its
// text, as the lines read it everywhere else.
Money Figure(const QVariant& value) {
    if (const std::optional<double> plain = RowValues::PlainNumber(value)) return Money::FromDouble(*plain);
    return RowValues::Number(RowValues::Text(value));
}

// The rows made at once and the line's columns looked up once for the run:
// a count lays thousands of lines into the grid.
void fillGrid(Flex::FlexGrid& grid, Recordset& rs) {
    const int first = grid.FixedRows();
    grid.SetRows(first);  // the lines before go whole
    grid.SetRows(first + rs.RecordCount());
    mdlMtl::LineCellWriter cells(grid);
    mdlMtl::TailCellWriter tail(grid);
    // The result's columns found by name once, not at every cell.
    const auto column = [&rs](const char* name) { return rs.FieldIndex(QLatin1String(name)); };
    const int code = column("CLCode"), name = column("CLName"), unit = column("Unit"), type = column("XHType"),
              colour = column("Color"), size = column("SizeEx"), warehouse = column("CKName"), cost = column("CostPrice"),
              book = column("QMAmount");
    int row = first;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++row) {
        auto line = std::make_shared<clsMtl>();
        line->Code = rs.Value(code).toString();
        line->Name = rs.Value(name).toString();
        line->Unit = rs.Value(unit).toString();
        line->XHType = rs.Value(type).toString();
        line->Color = rs.Value(colour).toString();
        line->SizeEx = rs.Value(size).toString();
        line->CKName = rs.Value(warehouse).toString();
        line->CostPrice = Figure(rs.Value(cost));
        line->SetOriginPrice(line->CostPrice);
        line->QMAmount = Figure(rs.Value(book));
        // The counted quantity starts at the book quantity: a shelf that
        // agrees with the books posts nothing, and the book column (counted
        // less posted) shows the book quantity.
        line->PDAmount = line->QMAmount;
        line->SetAmount(Money());
        mdlMtl::SetRowMtl(grid, row, line);
        if (cells.Write(*line, row)) tail.Write(*line, row);
    }
}

// The lines of the bills up to the moment of the run (today's sales
// included: the shelf counted now has already given them out), as a
// condition to follow the sum's WHERE; transfers only move stock between
// warehouses. A line of no such bill (a later one, a transfer, none at
// all) counts nowhere.
QString CountedLines(AnalysisRun& run, bool byWarehouse, const QString& condition) {
    const QString counted = QStringLiteral("H.BillDate<=") + Sql::DateTime(QDateTime::currentDateTime()) +
                            (byWarehouse ? QString() : QStringLiteral(" And H.OrderType<>57"));
    const QString inCounted = QStringLiteral(" And L.BillCode In (Select H.Code From JXC_IOCK H Where ") + counted + u')';
    // A server joins the lines to the bills that count by a hash. SQLite
    // looks each summed line up in an index of those bills' numbers it
    // builds once, which pays where a condition sums a part of the lines
    // (one warehouse's count). Summing them all, it reads every line's
    // number in one pass over their index instead: the numbers of no such
    // bill are few, and the sum leaves them out by those (a list it
    // indexes), or reads the lines alone where there are none.
    if (gDbAdo->DbType != DbEngine::SQLite || !NormaliseCondition(condition).isEmpty()) return inCounted;
    const RecordsetPtr left =
        run.Open(QStringLiteral("Select C.BillCode From (Select BillCode From JXC_IOCKCJB Group By BillCode) C "
                                "Where Not Exists (Select 1 From JXC_IOCK H Where H.Code=C.BillCode And ") +
                 counted + u')');
    if (!left) return inCounted;
    QStringList leftCodes;
    for (; !left->IsEOF(); left->MoveNext())
        if (const QVariant code = left->Value(0); !code.isNull()) leftCodes << Sql::Text(code.toString());
    if (left->RecordCount() == 0) return {};
    return QStringLiteral(" And L.BillCode Is Not Null") +
           (leftCodes.isEmpty() ? QString() : QStringLiteral(" And L.BillCode Not In (") + leftCodes.join(u',') + u')');
}

}  // namespace

bool AnlyPDCKCJB(bool bByCK, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& strCondition,
                 const QString& strFields, int, int) {
    rs.reset();
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyPDCKCJB"), QStringLiteral("正在进行商品库存统计"));
    const auto key = GoodsKey::Parse(strFields, bByCK, false, false);
    if (!key) return run.Finish(QStringLiteral("分组字段无效：") + strFields);
    const QString table = run.EmptyWorkTable(kTable);
    const QString counted = CountedLines(run, bByCK, strCondition);
    // Each line is priced at its goods' cost, not at whatever a bill once
    // paid: the goods list joined once (each code stands in it once, by its
    // unique index), not looked up per row. A line without a type and one
    // with an empty type (as the bill window stores it) are one goods key.
    QStringList sums;
    for (const char* c : {"QMAmount", "QMSumPrice", "CusVal1", "CusVal2", "CusVal3"}) sums << QStringLiteral("G.") + QLatin1String(c);
    run.ExecGrouped(QStringLiteral("Insert Into ") + table + u'(' + key->List() +
             u',' + kFigures + QStringLiteral(") Select ") + key->Qualified(QStringLiteral("G")) +
             QStringLiteral(",Coalesce(P.CostPrice,0),") + sums.join(u',') +
             QStringLiteral(" From (Select ") + key->Selected(QStringLiteral("L")) +
             QStringLiteral(",Sum(L.Amount*L.IOType) As QMAmount,Sum(L.Amount*L.CostPrice*L.IOType) As QMSumPrice,"
                            "Sum(L.CusVal1*L.IOType) As CusVal1,Sum(L.CusVal2*L.IOType) As CusVal2,Sum(L.CusVal3*L.IOType) As "
                            "CusVal3 From JXC_IOCKCJB L Where L.EditFlag > -1") +
             counted + NormaliseCondition(strCondition) + QStringLiteral(" Group By ") + key->Grouped(QStringLiteral("L")) +
             QStringLiteral(") G Left Join Pub_CJB P On P.Code=G.CLCode"));
    if (!run.Finish()) return false;
    // The columns the run fills (every goods column, for the count's lines).
    rs = run.Open(QStringLiteral("Select CKName,CLCode,Unit,CLName,XHType,Color,SizeEx,PiHao,") + kFigures + QStringLiteral(" From ") +
                  table + QStringLiteral(" Order By CLCode"));
    if (!rs) return false;
    if (grid) fillGrid(*grid, *rs);
    return true;
}

}  // namespace mdlRpt
