#include "analysis/StockLedger.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "lookups/UnitConversion.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QDate>
#include <set>

namespace mdlRpt {

namespace {

const QString kShared = QStringLiteral("Anly_CKCJB");

// The five figures of one part of the ledger, as columns.
QStringList Figures(const QString& amount, const QString& value, const QString& user) {
    return {amount, value, user + u'1', user + u'2', user + u'3'};
}
const QStringList kOpening = Figures(QStringLiteral("QCAmount"), QStringLiteral("QCSumPrice"), QStringLiteral("QCCusVal"));
const QStringList kIn = Figures(QStringLiteral("BQAmountIn"), QStringLiteral("BQSumPriceIn"), QStringLiteral("BQCusValIn"));
const QStringList kOut = Figures(QStringLiteral("BQAmountOut"), QStringLiteral("BQSumPriceOut"), QStringLiteral("BQCusValOut"));

// The signed sums of the lines that meet the condition, times sign, in the
// order of Figures; 0 where no line does. Values are at cost, so that the
// closing value is what the stock on hand cost, whatever it was sold for.
QString Sums(const QString& sign, const QString& when) {
    QStringList parts;
    for (const char* figure : {"Amount*IOType", "Amount*CostPrice*IOType", "CusVal1*Amount*IOType", "CusVal2*Amount*IOType",
                               "CusVal3*Amount*IOType"})
        parts << QStringLiteral("Coalesce(Sum(Case When ") + when + QStringLiteral(" Then ") + sign + QLatin1String(figure) +
                     QStringLiteral(" Else 0 End),0)");
    return parts.join(u',');
}

// The totals of the summary's figures under their Sum names, for the merged
// and grouped results.
QString SumColumns() {
    QStringList parts;
    for (const QString c : {QStringLiteral("QCAmount"), QStringLiteral("QCSumPrice"), QStringLiteral("BQAmount"),
                            QStringLiteral("BQSumPrice"), QStringLiteral("BQAmountIn"), QStringLiteral("BQSumPriceIn"),
                            QStringLiteral("BQAmountOut"), QStringLiteral("BQSumPriceOut"), QStringLiteral("QMAmount"),
                            QStringLiteral("QMSumPrice"), QStringLiteral("QCCusVal1"), QStringLiteral("BQCusVal1"),
                            QStringLiteral("BQCusValIn1"), QStringLiteral("BQCusValOut1"), QStringLiteral("QMCusVal1")})
        parts << QStringLiteral("Sum(%1) As Sum%1").arg(c);
    return parts.join(u',');
}

// Quantities into base units, one statement per unit the dictionary scales;
// values and user numbers stay as they are.
void MergeUnits(AnalysisRun& run, const QString& summary) {
    const RecordsetPtr units = run.Open(QStringLiteral("Select Distinct Unit From ") + summary);
    if (!units) return;
    std::set<QString> seen;
    for (; !units->IsEOF(); units->MoveNext()) {
        const QString unit = units->Value(0).toString();
        if (unit.isEmpty() || !seen.insert(unit).second) continue;
        QString base;
        const double factor = mdlJxc::GetBaseUnit(unit, base);
        if (factor == 1.0 || base.isEmpty()) continue;
        QStringList scaled;
        for (const QString c : {QStringLiteral("QCAmount"), QStringLiteral("BQAmount"), QStringLiteral("BQAmountIn"),
                                QStringLiteral("BQAmountOut"), QStringLiteral("QMAmount")})
            scaled << c + u'=' + c + u'*' + Sql::Num(factor);
        run.Exec(QStringLiteral("Update ") + summary + QStringLiteral(" Set ") + scaled.join(u',') +
                 QStringLiteral(",Unit=") + Sql::Text(base) + QStringLiteral(" Where Unit=") + Sql::Text(unit));
    }
}

QString ResultQuery(const QString& summary, const GoodsKey& key, const LedgerOptions& options) {
    const QString joinedGroups = QStringLiteral(" From ") + summary +
                                 QStringLiteral(" A Left Join v_Pub_CJB C On A.CLCode = C.Code");
    if (options.unitMerge)
        return QStringLiteral("Select ") + key.List() + u',' + SumColumns() + QStringLiteral(" From ") + summary +
               QStringLiteral(" Group By ") + key.List() + QStringLiteral(" Order By ") + key.List();
    if (options.groupMode == 1)
        return QStringLiteral("Select A.*,C.CostPrice,C.SalePrice,C.GroupName,C.GroupID") + joinedGroups +
               QStringLiteral(" Order By C.GroupID,A.CLCode,A.CLName,A.Unit");
    if (options.groupMode == 2)
        return QStringLiteral("Select C.GroupName,C.GroupID,") + SumColumns() + joinedGroups +
               QStringLiteral(" Group By C.GroupName,C.GroupID Order By C.GroupID");
    return QStringLiteral("Select * From ") + summary + QStringLiteral(" Order By ") + key.List();
}

}  // namespace

bool AnlyCKCJB(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
               const QString& condition, const QString& keyList, const LedgerOptions& options) {
    rs.reset();
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCKCJB"), QStringLiteral("正在进行商品库存统计"));
    const QDate start = QDate::fromString(startDate.left(10), Qt::ISODate);
    const QDate end = QDate::fromString(endDate.left(10), Qt::ISODate);
    const auto key = GoodsKey::Parse(keyList, options.byWarehouse, options.colourSize, options.batch);
    if (!start.isValid() || !end.isValid()) return run.Finish(QStringLiteral("日期无效：") + startDate + u' ' + endDate);
    if (!key) return run.Finish(QStringLiteral("分组字段无效：") + keyList);

    const QString result = run.WorkTable(kShared, false, {});
    run.Empty(result);
    run.Empty(kShared);
    const QString summary = run.WorkTable(kShared, true, QStringLiteral("1"));

    const QString filter = NormaliseCondition(condition) +
                           (options.byWarehouse ? QString() : QStringLiteral(" And OrderType<>57"));
    // Opening, in and out in one pass over the lines up to the end of the
    // period (bills carry their time of day: it runs to the end of its last
    // day); a return counts against the side it reverses.
    const QString from = QStringLiteral("BillDate >= ") + Sql::Date(start);
    run.ExecGrouped(QStringLiteral("Insert Into ") + summary + u'(' + key->List() + u',' + (kOpening + kIn + kOut).join(u',') +
             QStringLiteral(") Select ") + key->Values() + u',' +
             Sums({}, QStringLiteral("BillDate < ") + Sql::Date(start)) + u',' +
             Sums({}, from + QStringLiteral(" And ((IOType=1 And OrderType<>42 And OrderType<>52) Or OrderType=33)")) + u',' +
             Sums(QStringLiteral("-1*"), from + QStringLiteral(" And ((IOType=-1 And OrderType<>33) Or OrderType=42 Or OrderType=52)")) +
             StockViewBefore(end.addDays(1)) + QStringLiteral(" Where 1=1") + filter + QStringLiteral(" Group By ") +
             key->Values());
    run.Exec(QStringLiteral("Update ") + summary +
             QStringLiteral(" Set BQAmount=BQAmountIn-BQAmountOut,BQSumPrice=BQSumPriceIn-BQSumPriceOut,"
                            "BQCusVal1=BQCusValIn1-BQCusValOut1,BQCusVal2=BQCusValIn2-BQCusValOut2,"
                            "BQCusVal3=BQCusValIn3-BQCusValOut3"));
    run.Exec(QStringLiteral("Update ") + summary +
             QStringLiteral(" Set QMAmount=QCAmount+BQAmount,QMSumPrice=QCSumPrice+BQSumPrice,"
                            "QMCusVal1=QCCusVal1+BQCusVal1,QMCusVal2=QCCusVal2+BQCusVal2,QMCusVal3=QCCusVal3+BQCusVal3"));
    if (options.hideZeroClosing) run.Exec(QStringLiteral("Delete From ") + summary + QStringLiteral(" Where QMAmount=0"));
    if (options.unitMerge) MergeUnits(run, summary);
    if (!run.Finish()) {
        if (grid) grid->SetRows(grid->FixedRows());
        return false;
    }
    rs = run.Open(ResultQuery(summary, *key, options));
    if (!rs) return false;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, options.subtotals, options.total, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
