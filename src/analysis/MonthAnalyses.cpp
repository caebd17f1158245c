#include "analysis/MonthAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <array>
#include <optional>

namespace mdlRpt {

namespace {

// The lines of the year summed once by key and month (and, converted, by
// the bill's currency): the key's columns, BillMonth, SumAmount, SumPrice
// (and MoneyType).
QString MonthSums(const GoodsKey& key, int year, int sense, const QString& orderTypes, const QString& value,
                  bool converted, const QString& condition) {
    const QString s = sense < 0 ? QStringLiteral("-1*") : QString();
    return QStringLiteral("Select ") + key.Selected(QStringLiteral("L")) +
           QStringLiteral(", Month(H.BillDate) As BillMonth, Sum(") + s + QStringLiteral("L.Amount*L.IOType) As SumAmount, Sum(") +
           s + value + QStringLiteral("*L.IOType) As SumPrice") + (converted ? QStringLiteral(", H.MoneyType") : QString()) +
           LinesOfBills(QDate(year, 1, 1), QDate(year + 1, 1, 1), orderTypes) + LinesMeeting(QStringLiteral("L.ID"), condition) +
           QStringLiteral(" Group By ") + key.Values(QStringLiteral("L")) + QStringLiteral(", Month(H.BillDate)") +
           (converted ? QStringLiteral(", H.MoneyType") : QString());
}

// The stock's months: one row per goods key, the quantity ("Amount" +
// month) and value ("Sum" + month) of every month up to each, empty before
// the key's first movement, laid into columns over the month sums by the
// engine (a key moves in most months: the engine's columns are fewer values
// to read than its sums). A filtered sum takes only its months' rows (a sum
// of cases would step through every row for every column).
QString RunningMonths(const GoodsKey& key, const QString& sums) {
    QStringList amounts, values;
    for (int m = 1; m <= 12; ++m) {
        const QString when = QStringLiteral(") Filter (Where T.BillMonth <= ") + QString::number(m) + QStringLiteral(") As ");
        amounts << QStringLiteral("Sum(T.SumAmount") + when + QStringLiteral("Amount") + QString::number(m);
        values << QStringLiteral("Sum(T.SumPrice") + when + QStringLiteral("Sum") + QString::number(m);
    }
    return QStringLiteral("Select ") + key.Qualified(QStringLiteral("T")) + u',' + amounts.join(u',') + u',' +
           values.join(u',') + QStringLiteral(" From (") + sums + QStringLiteral(") T Group By ") +
           key.Qualified(QStringLiteral("T")) + QStringLiteral(" Order By ") + key.Qualified(QStringLiteral("T"));
}

// A side's month sums in the key's order and then the month's, each
// currency's value met with its rate into the base currency.
QString SideSums(const GoodsKey& key, const QString& sums, bool converted) {
    if (!converted)  // ordered as grouped: the engine sorts once for both
        return sums + QStringLiteral(" Order By ") + key.Values(QStringLiteral("L")) + QStringLiteral(", Month(H.BillDate)");
    return QStringLiteral("Select ") + key.Qualified(QStringLiteral("T")) +
           QStringLiteral(", T.BillMonth, T.SumAmount, T.SumPrice*Coalesce(R.XS,1) As SumPrice From (") + sums +
           QStringLiteral(") T Left Join ") + RateTable() + QStringLiteral(" R On R.Name = T.MoneyType Order By ") +
           key.Qualified(QStringLiteral("T")) + QStringLiteral(", T.BillMonth");
}

// A side's months: one row per goods key from its ordered month sums, the
// quantity ("Amount" + month) and value ("Sum" + month) of each month and
// the year's totals under Amount and TotalPrice; a cell without a figure
// stays Null, as an SQL sum of no rows. A key moves in few months of a
// side, and laid out here its sums are not sorted once more, as the
// engine's grouping of them does; they are folded in as read, never held.
RecordsetPtr SideMonths(AnalysisRun& run, const GoodsKey& key, const QString& sums) {
    const int keys = int(key.columns.size());
    QVector<FieldInfo> fields;
    for (const QString& column : key.columns) fields.push_back({column});
    for (const char* lead : {"Amount", "Sum"})
        for (int m = 1; m <= 12; ++m) fields.push_back({QLatin1String(lead) + QString::number(m), AdoType::Double});
    fields << FieldInfo{QStringLiteral("Amount"), AdoType::Double} << FieldInfo{QStringLiteral("TotalPrice"), AdoType::Double};
    // Each engine groups the key as it compares it: SQLite the texts as
    // they are, a server case-blind.
    const Qt::CaseSensitivity keyCase =
        gDbAdo && gDbAdo->DbType == DbEngine::PostgreSQL ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QVector<QVector<QVariant>> rows;
    std::array<std::optional<double>, 26> sumsOf;  // the month cells, then the year's totals
    const auto add = [](std::optional<double>& to, const QVariant& v) {
        if (!v.isNull()) to = to.value_or(0) + v.toDouble();
    };
    const QVariant noFigure{QMetaType::fromType<double>()};
    const auto flush = [&] {
        if (rows.isEmpty()) return;
        QVariant* cells = rows.last().data() + keys;
        for (size_t c = 0; c < sumsOf.size(); ++c) cells[c] = sumsOf[c] ? QVariant(*sumsOf[c]) : noFigure;
        sumsOf.fill(std::nullopt);
    };
    const auto sameKey = [&](const QSqlQuery& q) {
        for (int c = 0; c < keys; ++c)
            if (rows.last()[c].toString().compare(q.value(c).toString(), keyCase) != 0) return false;
        return true;
    };
    const bool read = run.Read(sums, [&](const QSqlQuery& q) {
        if (rows.isEmpty() || !sameKey(q)) {
            flush();
            QVector<QVariant> row(fields.size());
            for (int c = 0; c < keys; ++c) row[c] = q.value(c);
            rows.push_back(std::move(row));
        }
        const int month = q.value(keys).toInt();
        if (month < 1 || month > 12) return;
        const QVariant amount = q.value(keys + 1), value = q.value(keys + 2);
        add(sumsOf[size_t(month - 1)], amount);
        add(sumsOf[size_t(month + 11)], value);
        add(sumsOf[24], amount);
        add(sumsOf[25], value);
    });
    if (!read) return nullptr;
    flush();
    return Recordset::FromQuery(nullptr, std::move(fields), std::move(rows), {}, false);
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
        RunningMonths(in->key, MonthSums(in->key, in->year, 1, {}, QStringLiteral("L.Amount*L.CostPrice"), false, condition)));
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
    const bool converted =
        AnyOtherCurrency(run, QDate(in->year, 1, 1), QDate(in->year + 1, 1, 1), types, {QStringLiteral("JXC_IOCK")});
    const RecordsetPtr months = SideMonths(
        run, in->key,
        SideSums(in->key, MonthSums(in->key, in->year, sense, types, QStringLiteral("L.SumP"), converted, condition), converted));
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
