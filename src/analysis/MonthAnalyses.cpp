#include "analysis/MonthAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

namespace mdlRpt {

namespace {

// How a month's cell takes the key's figures: its own month, or every month
// up to it (a running total, empty before the key's first movement).
enum class MonthCells { Own, Running };

// One row per goods key: its quantity ("Amount" + month) and value ("Sum" +
// month) of each month of the year, and with Own cells the year's totals
// under Amount and TotalPrice. The lines are summed once by key and month
// (and, converted, the bill's currency); the months are laid into columns
// over those sums, where each currency's value meets its rate into the base
// currency.
QString MonthColumns(const GoodsKey& key, int year, int sense, const QString& orderTypes, const QString& value,
                     bool converted, MonthCells cells, const QString& condition) {
    const QString s = sense < 0 ? QStringLiteral("-1*") : QString();
    const QString lineKey = key.Values(QStringLiteral("L"));
    const QString sums = QStringLiteral("Select ") + key.Selected(QStringLiteral("L")) +
                         QStringLiteral(", Month(H.BillDate) As BillMonth, ") +
                         (converted ? QStringLiteral("H.MoneyType") : QStringLiteral("''")) +
                         QStringLiteral(" As MoneyType, Sum(") + s + QStringLiteral("L.Amount*L.IOType) As SumAmount, Sum(") + s +
                         value + QStringLiteral("*L.IOType) As SumPrice") +
                         LinesOfBills(QDate(year, 1, 1), QDate(year + 1, 1, 1), orderTypes) +
                         LinesMeeting(QStringLiteral("L.ID"), condition) + QStringLiteral(" Group By ") +
                         lineKey + QStringLiteral(", Month(H.BillDate)") +
                         (converted ? QStringLiteral(", H.MoneyType") : QString());
    const QString price = converted ? QStringLiteral("T.SumPrice*Coalesce(R.XS,1)") : QStringLiteral("T.SumPrice");
    const QString test = cells == MonthCells::Running ? QStringLiteral(" <= ") : QStringLiteral(" = ");
    // A filtered sum takes only its month's rows (a sum of cases would step
    // through every row for every column).
    QStringList amounts, values;
    for (int m = 1; m <= 12; ++m) {
        const QString when = QStringLiteral(") Filter (Where T.BillMonth") + test + QString::number(m) + QStringLiteral(") As ");
        amounts << QStringLiteral("Sum(T.SumAmount") + when + QStringLiteral("Amount") + QString::number(m);
        values << QStringLiteral("Sum(") + price + when + QStringLiteral("Sum") + QString::number(m);
    }
    const QString totals = cells == MonthCells::Own ? QStringLiteral(", Sum(T.SumAmount) As Amount, Sum(") + price +
                                                          QStringLiteral(") As TotalPrice")
                                                    : QString();
    return QStringLiteral("Select ") + key.Qualified(QStringLiteral("T")) + u',' + amounts.join(u',') + u',' +
           values.join(u',') + totals + QStringLiteral(" From (") + sums + QStringLiteral(") T") +
           (converted ? QStringLiteral(" Left Join ") + RateTable() + QStringLiteral(" R On R.Name = T.MoneyType") : QString()) +
           QStringLiteral(" Group By ") +
           key.Qualified(QStringLiteral("T")) + QStringLiteral(" Order By ") + key.Qualified(QStringLiteral("T"));
}

// The month columns into the grid, one row per key, and the total row.
void ShowMonths(Flex::FlexGrid& grid, Recordset& rs) {
    if (mdlGridEx::LoadGridByRsSum(grid, rs, false, true, true, 0, 0, 0)) return;
    // No key moved: the total row alone.
    const int total = grid.Rows();
    grid.SetRows(total + 1);
    grid.SetTextMatrix(total, GridCells::LabelCol(grid), GridCells::kTotalLabel);
}

}  // namespace

bool AnlyCKKCByMonth(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                     const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCKKCByMonth"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    // The stock of each month at cost, which is kept in the base currency.
    const RecordsetPtr months = run.Open(
        MonthColumns(in->key, in->year, 1, {}, QStringLiteral("L.Amount*L.CostPrice"), false, MonthCells::Running, condition));
    if (!run.Finish() || !months) return false;
    if (grid) ShowMonths(*grid, *months);
    months->MoveFirst();
    months->Detach();
    rs = months;
    return true;
}

bool AnlyIOAmountByMonth(int sense, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                         const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOAmountByMonth"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    // What was bought or sold, in the base currency.
    const QString types = SideOrderTypes(sense);
    const RecordsetPtr months = run.Open(MonthColumns(in->key, in->year, sense, types, QStringLiteral("L.SumP"),
                                                      AnyOtherCurrency(run, QDate(in->year, 1, 1), QDate(in->year + 1, 1, 1), types, {QStringLiteral("JXC_IOCK")}), MonthCells::Own, condition));
    if (!run.Finish() || !months) return false;
    if (months->RecordCount() == 0) return true;
    if (grid) ShowMonths(*grid, *months);
    months->MoveFirst();
    rs = months;
    return true;
}

bool AnlyCKKCJG(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList,
                const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCKKCJG"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    const int y = in->year;
    const GoodsKey& key = in->key;
    // Money of a bill in another currency counts at its rate; a line of no
    // bill counts as it stands. The condition narrows the whole as well: the
    // shares are of the stock it keeps.
    const QString rate = BaseRate(QStringLiteral("H.MoneyType"));
    const QString kept = LinesMeeting(QStringLiteral("L.ID"), condition);
    const RecordsetPtr whole = run.Open(
        QStringLiteral("Select Sum(L.Amount*L.IOType) As TotalAmount, Sum(L.SumP*L.IOType*") + rate +
        QStringLiteral(") As TotalPrice From JXC_IOCKCJB L Left Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1") +
        kept);
    if (!whole) return run.Finish();
    // No stock at all counts as a whole of 1, so that no share divides by 0.
    const auto base = [&](const char* column) {
        const double v = whole->IsEOF() ? 0 : GridCells::ValueNumber(whole->Value(QLatin1String(column)));
        return v == 0 ? 1.0 : v;
    };
    const QString qa = Sql::Num(base("TotalAmount")), qp = Sql::Num(base("TotalPrice"));
    const RecordsetPtr shares = run.Open(
        QStringLiteral("Select ") + key.Selected(QStringLiteral("L")) +
        QStringLiteral(", Sum(L.Amount*L.IOType) As SumAmount, 100.0*Sum(L.Amount*L.IOType)/") + qa +
        QStringLiteral(" As PerAmount, Sum(L.SumCess*L.IOType*") + rate + QStringLiteral(") As SumCessP, Sum(L.SumP*L.IOType*") +
        rate + QStringLiteral(") As SumPrice, 100.0*Sum(L.SumP*L.IOType*") + rate + QStringLiteral(")/") + qp +
        QStringLiteral(" As PerPrice") + LinesOfBills(QDate(y, 1, 1), QDate(y + 1, 1, 1), {}) + kept + QStringLiteral(" Group By ") +
        key.Values(QStringLiteral("L")) + QStringLiteral(" Order By ") + key.Values(QStringLiteral("L")));
    if (!run.Finish() || !shares) return false;
    if (shares->RecordCount() == 0) return true;
    rs = shares;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
