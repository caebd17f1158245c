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

const QStringList kChange = Figures(QStringLiteral("BQAmount"), QStringLiteral("BQSumPrice"), QStringLiteral("BQCusVal"));
const QStringList kClosing = Figures(QStringLiteral("QMAmount"), QStringLiteral("QMSumPrice"), QStringLiteral("QMCusVal"));

// The signed sums of the lines that meet the condition, times sign, under
// the names of one part of Figures; 0 where no line does. Values are at
// cost, so that the closing value is what the stock on hand cost, whatever
// it was sold for.
QString Sums(const QString& sign, const QString& when, const QStringList& names) {
    QStringList parts;
    int k = 0;
    for (const char* figure : {"Amount*IOType", "Amount*CostPrice*IOType", "CusVal1*Amount*IOType", "CusVal2*Amount*IOType",
                               "CusVal3*Amount*IOType"})
        parts << QStringLiteral("Coalesce(Sum(Case When ") + when + QStringLiteral(" Then ") + sign + QLatin1String(figure) +
                     QStringLiteral(" Else 0 End),0) As ") + names[k++];
    return parts.join(u',');
}

// The change of the period (in less out) and the closing (opening and
// change) of each figure, worked out from the grouped sums in the statement
// that writes them: an update of every summary row after it, on a server a
// new version of each row, cost as much again.
QString ChangeAndClosing() {
    QStringList parts;
    for (qsizetype k = 0; k < kIn.size(); ++k) parts << kIn[k] + u'-' + kOut[k];
    for (qsizetype k = 0; k < kIn.size(); ++k) parts << kOpening[k] + QStringLiteral("+(") + kIn[k] + u'-' + kOut[k] + u')';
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
    const QStringList grouped = kOpening + kIn + kOut;
    run.ExecGrouped(
        QStringLiteral("Insert Into ") + summary + u'(' + key->List() + u',' + (grouped + kChange + kClosing).join(u',') +
        QStringLiteral(") Select ") + key->List() + u',' + grouped.join(u',') + u',' + ChangeAndClosing() +
        QStringLiteral(" From (Select ") + key->Selected(QStringLiteral("V")) + u',' +
        Sums({}, QStringLiteral("BillDate < ") + Sql::Date(start), kOpening) + u',' +
        Sums({}, from + QStringLiteral(" And ((IOType=1 And OrderType<>42 And OrderType<>52) Or OrderType=33)"), kIn) + u',' +
        Sums(QStringLiteral("-1*"), from + QStringLiteral(" And ((IOType=-1 And OrderType<>33) Or OrderType=42 Or OrderType=52)"),
             kOut) +
        StockViewBefore(end.addDays(1)) + QStringLiteral(" Where 1=1") + filter + QStringLiteral(" Group By ") +
        key->Values(QStringLiteral("V")) + QStringLiteral(") S"));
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
