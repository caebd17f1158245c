/*
 * Builds two comparisons over the periods of a year: one month or quarter against the one before
 * it, and the twelve months of a year with the change of their gross profit. Both sum bill lines
 * in the database through an AnalysisRun, write the figures to a work table, finish the run and
 * then read the table back. The caller's recordset and grid are touched after that point, so a
 * failed run leaves them alone. The first comparison derives its increases in SQL; the second
 * derives them here, since each month needs the gain of the one before.
 */
#include "analysis/PeriodAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <array>

namespace mdlRpt {

namespace {

// Sum of the signed figure of the lines of one period only.
QString PeriodSum(const QString& figure, const QString& sense, const QString& from, const QString& before) {
    // The range is half-open and a line outside it adds 0, so two of these sums with touching
    // ranges can share one pass without counting a line twice. The sense goes straight before the
    // figure and must be empty or end in an operator, as "-1*" does.
    return QStringLiteral("Sum(Case When H.BillDate >= ") + from + QStringLiteral(" And H.BillDate < ") + before +
           QStringLiteral(" Then ") + sense + figure + QStringLiteral(" Else 0 End)");
}

// The per cents of a comparison's total row, from its totals.
void TotalPerCents(Flex::FlexGrid& grid) {
    const int r = grid.Rows() - 1;
    // A grid whose last row is not labelled as the total is left alone, so an ordinary goods row
    // is never overwritten.
    if (r < grid.FixedRows() || grid.TextMatrix(r, GridCells::LabelCol(grid)) != GridCells::kTotalLabel) return;
    const auto perCent = [&](const char* per, const char* inc, const char* pre) {
        const int p = grid.ColIndex(QLatin1String(per)), i = grid.ColIndex(QLatin1String(inc)),
                  b = grid.ColIndex(QLatin1String(pre));
        if (p <= 0 || i <= 0 || b <= 0) return;
        const double base = GridCells::Number(grid, r, b);
        // Per cents cannot be added up: titles going from 10 to 15 and from 90 to 90 have 50 and
        // 0, while their total goes from 100 to 105, which is 5. A base of 0 gives 100, as in the
        // rows.
        GridCells::SetNumber(grid, r, p, base == 0 ? 100.0 : 100.0 * GridCells::Number(grid, r, i) / base);
    };
    perCent("PerAmount", "IncAmount", "PreAmount");
    perCent("PerSumPrice", "IncSumPrice", "PreSumPrice");
}

}  // namespace

std::optional<ComparedPeriods> PeriodsOf(int year, int n, bool quarter) {
    const int months = quarter ? 3 : 1;
    // The upper limit is 12 for months and 4 for quarters. Starting at 2 keeps the previous period
    // inside the same year.
    if (n < 2 || n > 12 / months) return std::nullopt;
    // Quarter 3 gives month (3 - 1) * 3 + 1 = 7, so the periods start on 1 April and 1 July and
    // end before 1 October.
    const QDate chosen(year, (n - 1) * months + 1, 1);
    if (!chosen.isValid()) return std::nullopt;
    // For December or the fourth quarter the end is 1 January of the next year, which works
    // because it is an exclusive bound.
    return ComparedPeriods{chosen.addMonths(-months), chosen, chosen.addMonths(months)};
}

bool AnlyIOAmountByPeriod(int sense, QComboBox* period, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year,
                          const QString& keyList, const QString& condition) {
    // This returns true although nothing ran: the user has already been told, and false stands for
    // a failed analysis.
    if (!period || period->currentIndex() < 0) {
        Ui::MsgBox(QStringLiteral("请选择时期"), Ui::Buttons::Ok, Ui::Icon::Warning);
        if (period) period->setFocus();
        return true;
    }
    const int n = period->currentData().toInt();
    // The item's number alone cannot tell March from the third quarter, so the list's text
    // decides; quarter items must keep this word.
    const bool quarter = period->currentText().contains(QStringLiteral("季度"));
    if (n == 1) return true;
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOAmountByPeriod"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    const GoodsKey& key = in->key;
    const auto periods = PeriodsOf(in->year, n, quarter);
    // Item 1 has left above, so this catches numbers outside the list, such as the 0 of an item
    // without data, and years that give no valid date.
    if (!periods) return run.Finish(QStringLiteral("时期无效：") + period->currentText());

    const QString table = run.EmptyWorkTable(QStringLiteral("Anly_IOAmountByPeriod"));
    const QString s = sense < 0 ? QStringLiteral("-1*") : QString();
    // The middle date ends the previous period and starts the chosen one, so no day is lost or
    // counted in both.
    const QString a = Sql::Date(periods->previous), b = Sql::Date(periods->chosen), c = Sql::Date(periods->after);
    // Both periods in one pass over their lines, summed by key (and by the
    // bill's currency where a bill of the periods is in another one); a key
    // that only one period has gets 0 for the other. Values meet their rate
    // into the base currency over those sums, and the increases and per
    // cents come in the same statement.
    const QString types = SideOrderTypes(sense);
    // The answer decides the shape of the statement. Without another currency the inner query
    // already has one row per key; with one it has a row per key and currency, which the outer
    // query must group again.
    const bool converted = AnyOtherCurrency(run, periods->previous, periods->after, types, {QStringLiteral("JXC_IOCK")});
    const QString byCurrency = converted ? QStringLiteral(", H.MoneyType") : QString();
    const QString lineKey = key.Values(QStringLiteral("L"));
    const QString sums = QStringLiteral("Select ") + key.Selected(QStringLiteral("L")) +
                         (converted ? QStringLiteral(", H.MoneyType As MoneyType, ") : QStringLiteral(", ")) +
                         PeriodSum(QStringLiteral("L.Amount*L.IOType"), s, a, b) + QStringLiteral(" As PA, ") +
                         PeriodSum(QStringLiteral("L.SumP*L.IOType"), s, a, b) + QStringLiteral(" As PS, ") +
                         PeriodSum(QStringLiteral("L.Amount*L.IOType"), s, b, c) + QStringLiteral(" As SA, ") +
                         PeriodSum(QStringLiteral("L.SumP*L.IOType"), s, b, c) + QStringLiteral(" As SS") +
                         LinesOfBills(periods->previous, periods->after, types) + LinesMeeting(QStringLiteral("L.ID"), condition) +
                         QStringLiteral(" Group By ") + lineKey + byCurrency;
    // The rates are left-joined, so a currency without a rate row keeps its lines and counts at 1.
    const QString rate = QStringLiteral("Coalesce(R.XS,1)");
    const QString pre = converted ? QStringLiteral("Sum(T.PA)") : QStringLiteral("T.PA");
    const QString now = converted ? QStringLiteral("Sum(T.SA)") : QStringLiteral("T.SA");
    // Values are multiplied by the rate before they are added: 100 at rate 1 and 10 at rate 7 make
    // 170. Quantities need no rate.
    const QString preValue = converted ? QStringLiteral("Sum(T.PS*") + rate + u')' : QStringLiteral("T.PS");
    const QString nowValue = converted ? QStringLiteral("Sum(T.SS*") + rate + u')' : QStringLiteral("T.SS");
    // Each per cent on its own base: a previous figure of 0 has none (100).
    const auto perCent = [](const QString& before, const QString& after) {
        // From 80 to 100 gives 100.0 * (100 - 80) / 80 = 25. The test for 0 also prevents a
        // division by zero.
        return QStringLiteral("Case When ") + before + QStringLiteral("=0 Then 100 Else 100.0*(") + after + u'-' + before +
               QStringLiteral(")/") + before + QStringLiteral(" End");
    };
    const QString outerKey = key.Qualified(QStringLiteral("T"));
    // The selected expressions must stay in the order of the column list, since the database pairs
    // them by position.
    run.Exec(QStringLiteral("Insert Into ") + table + u'(' + key.List() +
             QStringLiteral(",PreAmount,PreSumPrice,SumAmount,SumPrice,IncAmount,IncSumPrice,PerAmount,PerSumPrice) Select ") +
             outerKey + u',' + pre + u',' + preValue + u',' + now + u',' + nowValue + u',' + now + u'-' + pre + u',' +
             nowValue + u'-' + preValue + u',' + perCent(pre, now) + u',' + perCent(preValue, nowValue) +
             QStringLiteral(" From (") + sums + QStringLiteral(") T") +
             (converted ? QStringLiteral(" Left Join ") + RateTable() +
                              QStringLiteral(" R On R.Name = T.MoneyType Group By ") + outerKey
                        : QString()));
    if (!run.Finish()) return false;
    const RecordsetPtr result = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By ") + key.List());
    if (!result) return false;
    rs = result;
    if (grid) {
        mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
        // This must follow the load, which builds the total row it reads.
        TotalPerCents(*grid);
    }
    return true;
}

bool AnlySalesByMonthInYear(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& condition) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlySalesByMonthInYear"), kGoodsAnalysisProgress);
    const auto y = ParseYear(year);
    if (!y) return run.Finish(QStringLiteral("年份无效：") + year);
    const QString table = run.WorkTable(QStringLiteral("Anly_SaleInYear"), false, {});
    run.Empty(table);
    // Every figure written: a user's copy on the server has no column defaults.
    for (int m = 1; m <= 12; ++m)
        run.Exec(QStringLiteral("Insert Into ") + table +
                 QStringLiteral(" (Month,SumCJPrice,SumAmount,SumCostPrice,SumCessP,SumPrice,SumGain,IncSumGain,PerSumGain) "
                                "Values (") +
                 Sql::Num(m) + QStringLiteral(",0,0,0,0,0,0,0,0)"));
    // A sale leaves stock: -1 * Amount * IOType is its quantity, and a
    // return counts against its month. Prices and values in the base
    // currency (the cost price is kept in it).
    const QString rate = BaseRate(QStringLiteral("H.MoneyType"));
    const RecordsetPtr sums = run.Open(
        QStringLiteral("Select Month(H.BillDate) As BillMonth, Sum(-1*L.Amount*L.IOType*L.CJPrice*") + rate +
        QStringLiteral(") As SumCJPrice, Sum(-1*L.Amount*L.IOType) As SumAmount, Sum(-1*L.Amount*L.IOType*L.CostPrice) As "
                       "SumCostPrice, Sum(-1*L.SumCess*L.IOType*") + rate +
        QStringLiteral(") As SumCessP, Sum(-1*L.SumP*L.IOType*") + rate + QStringLiteral(") As SumPrice") +
        LinesOfBills(QDate(*y, 1, 1), QDate(*y + 1, 1, 1), SideOrderTypes(-1)) + LinesMeeting(QStringLiteral("L.ID"), condition) +
        QStringLiteral(" Group By Month(H.BillDate)"));
    if (!sums) return run.Finish();
    // Decides below whether the months are updated and the grid is loaded; without sales the
    // twelve zero rows stay as inserted.
    const bool sold = sums->RecordCount() > 0;
    struct Month {
        double cj = 0, amount = 0, cost = 0, cess = 0, price = 0;
    };
    // Thirteen slots let the month number be the index, with slot 0 unused. A month the query does
    // not return keeps its zeros.
    std::array<Month, 13> months{};
    for (; !sums->IsEOF(); sums->MoveNext()) {
        const int m = sums->Value(QStringLiteral("BillMonth")).toInt();
        // Keeps a missing or odd month value from writing outside the array.
        if (m < 1 || m > 12) continue;
        const auto v = [&](const char* c) { return GridCells::ValueNumber(sums->Value(QLatin1String(c))); };
        months[size_t(m)] = {v("SumCJPrice"), v("SumAmount"), v("SumCostPrice"), v("SumCessP"), v("SumPrice")};
    }
    double previousGain = 0;
    for (int m = 1; sold && m <= 12; ++m) {
        const Month& f = months[size_t(m)];
        const double gain = f.price - f.cost;
        // January has no month before it in the year.
        const double change = m > 1 ? gain - previousGain : 0;
        // Gains of 200 and then 250 give a change of 50 and 25 per cent. After a month with gain 0
        // the change is the whole new gain, but the per cent is 0.
        const double perCent = previousGain == 0 ? 0.0 : change * 100 / previousGain;
        run.Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set SumCJPrice=") + Sql::Num(f.cj) +
                 QStringLiteral(",SumAmount=") + Sql::Num(f.amount) + QStringLiteral(",SumCostPrice=") + Sql::Num(f.cost) +
                 QStringLiteral(",SumCessP=") + Sql::Num(f.cess) + QStringLiteral(",SumPrice=") + Sql::Num(f.price) +
                 QStringLiteral(",SumGain=") + Sql::Num(gain) + QStringLiteral(",IncSumGain=") + Sql::Num(change) +
                 QStringLiteral(",PerSumGain=") + Sql::Num(perCent) + QStringLiteral(" Where Month=") + Sql::Num(m));
        // Carried over even from a month without sales, so the next one is compared with the
        // calendar month before it, not with the last month that sold.
        previousGain = gain;
    }
    if (!run.Finish()) return false;
    const RecordsetPtr result = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By Month"));
    if (!result) return false;
    // The caller gets the twelve rows even for a year without sales; just the grid is then left
    // alone.
    rs = result;
    if (sold && grid) mdlGridEx::LoadGridByRs(*grid, *rs, true, 0, false);
    return true;
}

}  // namespace mdlRpt
