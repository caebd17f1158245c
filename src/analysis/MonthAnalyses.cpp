#include "analysis/MonthAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "grid/GridLoad.h"
#include "grid/GridTotals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QHash>
#include <array>
#include <vector>

namespace mdlRpt {

namespace {

// The key columns of a select list, a missing value as an empty text under
// the column's own name: grouped by these, NULL and "" are one key.
QString KeySelect(const GoodsKey& key) {
    QStringList parts;
    for (const QString& c : key.columns) parts << QStringLiteral("Coalesce(L.%1,'') As %1").arg(c);
    return parts.join(u',');
}

// The year's signed quantity and value (the line's value expression) per
// goods key and month, times sense.
QString MonthSums(const GoodsKey& key, int year, const QString& sense, const QString& orderTypes, const QString& value) {
    return QStringLiteral("Select ") + KeySelect(key) + QStringLiteral(", Month(H.BillDate) As BillMonth, Sum(") + sense +
           QStringLiteral("L.Amount*L.IOType) As SumAmount, Sum(") + sense + value + QStringLiteral("*L.IOType) As SumPrice") +
           LinesOfBills(QDate(year, 1, 1), QDate(year + 1, 1, 1), orderTypes) + QStringLiteral(" Group By ") +
           key.Values(QStringLiteral("L")) + QStringLiteral(", Month(H.BillDate) Order By ") + key.Values(QStringLiteral("L")) +
           QStringLiteral(", Month(H.BillDate)");
}

// Quantity and value of each month (index 1 to 12) of one goods key, and
// which months have lines.
struct KeyMonths {
    int record = 0;  // the first record of the key, for its goods columns
    std::array<double, 13> amount{}, value{};
    std::array<bool, 13> moved{};
};

// The keys of the month sums in their order of first appearance, each with
// its months: rows of one key always add up, in whatever order they come.
std::vector<KeyMonths> CollectMonths(Recordset& rs, const GoodsKey& key) {
    std::vector<KeyMonths> keys;
    QHash<QString, int> index;
    std::vector<int> keyFields;
    for (const QString& c : key.columns) keyFields.push_back(rs.FieldIndex(c));
    const int monthField = rs.FieldIndex(QStringLiteral("BillMonth"));
    const int amountField = rs.FieldIndex(QStringLiteral("SumAmount"));
    const int valueField = rs.FieldIndex(QStringLiteral("SumPrice"));
    const auto at = [&](int i, int f) { return f >= 0 ? rs.At(i, f) : QVariant(); };
    QString previous;
    int current = -1;
    for (int i = 0; i < rs.RecordCount(); ++i) {
        QString k;
        for (int f : keyFields) k += at(i, f).toString() + QChar(0x1f);
        // The rows come by key: the look-up is needed only where the key changes.
        if (current < 0 || k != previous) {
            auto it = index.find(k);
            if (it == index.end()) {
                it = index.insert(k, int(keys.size()));
                keys.push_back({});
                keys.back().record = i + 1;
            }
            current = *it;
            previous = k;
        }
        const int month = at(i, monthField).toInt();
        if (month < 1 || month > 12) continue;
        KeyMonths& m = keys[size_t(current)];
        m.amount[size_t(month)] += GridCells::ValueNumber(at(i, amountField));
        m.value[size_t(month)] += GridCells::ValueNumber(at(i, valueField));
        m.moved[size_t(month)] = true;
    }
    return keys;
}

// Writes one grid row per key: the goods columns the grid and the result
// both have, then the month cells that cell() fills.
template <class Cells>
void WriteRows(Flex::FlexGrid& grid, Recordset& rs, const std::vector<KeyMonths>& keys, const Cells& cell) {
    static const QStringList goods = {QStringLiteral("CLCode"), QStringLiteral("CLName"), QStringLiteral("XHType"),
                                      QStringLiteral("Unit"),   QStringLiteral("Color"),  QStringLiteral("SizeEx"),
                                      QStringLiteral("PiHao")};
    std::vector<std::pair<int, int>> goodsCells;  // grid column, field
    for (const QString& g : goods) {
        const int c = grid.ColIndex(g), f = rs.FieldIndex(g);
        if (c > 0 && f >= 0) goodsCells.emplace_back(c, f);
    }
    std::array<int, 13> amountCol{}, valueCol{};
    for (int m = 1; m <= 12; ++m) {
        amountCol[size_t(m)] = grid.ColIndex(QStringLiteral("Amount") + QString::number(m));
        valueCol[size_t(m)] = grid.ColIndex(QStringLiteral("Sum") + QString::number(m));
    }
    GridCells::RedrawOff quiet(grid);
    int row = grid.FixedRows();
    grid.SetRows(row + int(keys.size()));
    for (const KeyMonths& k : keys) {
        rs.SetAbsolutePosition(k.record);
        for (const auto& [c, f] : goodsCells) grid.SetTextMatrix(row, c, GridCells::ValueText(rs.Value(f)));
        grid.SetRowOutlineLevel(row, 0);
        cell(row, k, amountCol, valueCol);
        ++row;
    }
}

}  // namespace

bool AnlyCKKCByMonth(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCKKCByMonth"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    const int y = in->year;
    const GoodsKey& key = in->key;
    // The stock of each month at cost.
    const RecordsetPtr sums = run.Open(MonthSums(key, y, {}, {}, QStringLiteral("L.Amount*L.CostPrice")));
    if (!run.Finish() || !sums) return false;
    if (grid) {
        grid->SetRows(grid->FixedRows());
        // Running totals of the year, from the key's first month on; the
        // total row adds them up as they are written.
        std::array<double, 13> totalAmount{}, totalValue{};
        std::array<int, 13> amountCols{}, valueCols{};
        WriteRows(*grid, *sums, CollectMonths(*sums, key),
                  [&](int row, const KeyMonths& k, const auto& amountCol, const auto& valueCol) {
                      amountCols = amountCol, valueCols = valueCol;
                      double amount = 0, value = 0;
                      bool started = false;
                      for (size_t m = 1; m <= 12; ++m) {
                          started = started || k.moved[m];
                          if (!started) continue;
                          amount += k.amount[m];
                          value += k.value[m];
                          totalAmount[m] += amount;
                          totalValue[m] += value;
                          if (amountCol[m] > 0) GridCells::SetNumber(*grid, row, amountCol[m], amount);
                          if (valueCol[m] > 0) GridCells::SetNumber(*grid, row, valueCol[m], value);
                      }
                  });
        const int total = grid->Rows();
        grid->SetRows(total + 1);
        grid->SetTextMatrix(total, GridCells::LabelCol(*grid), GridCells::kTotalLabel);
        for (size_t m = 1; m <= 12; ++m) {
            if (amountCols[m] <= 0) amountCols[m] = grid->ColIndex(QStringLiteral("Amount") + QString::number(m));
            if (valueCols[m] <= 0) valueCols[m] = grid->ColIndex(QStringLiteral("Sum") + QString::number(m));
            if (amountCols[m] > 0) GridCells::SetNumber(*grid, total, amountCols[m], totalAmount[m]);
            if (valueCols[m] > 0) GridCells::SetNumber(*grid, total, valueCols[m], totalValue[m]);
        }
    }
    sums->MoveFirst();
    sums->Detach();
    rs = sums;
    return true;
}

bool AnlyIOAmountByMonth(int sense, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyIOAmountByMonth"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    const int y = in->year;
    const GoodsKey& key = in->key;
    const QString s = sense < 0 ? QStringLiteral("-1*") : QString();
    // What was bought or sold, in the base currency.
    const RecordsetPtr sums =
        run.Open(MonthSums(key, y, s, SideOrderTypes(sense), QStringLiteral("L.SumP*") + BaseRate(QStringLiteral("H.MoneyType"))));
    if (!run.Finish() || !sums) return false;
    if (sums->RecordCount() == 0) return true;
    if (grid) {
        grid->SetRows(grid->FixedRows());
        const int totalAmount = grid->ColIndex(QStringLiteral("Amount"));
        const int totalValue = grid->ColIndex(QStringLiteral("TotalPrice"));
        WriteRows(*grid, *sums, CollectMonths(*sums, key),
                  [&](int row, const KeyMonths& k, const auto& amountCol, const auto& valueCol) {
                      double amount = 0, value = 0;
                      for (size_t m = 1; m <= 12; ++m) {
                          if (!k.moved[m]) continue;
                          amount += k.amount[m];
                          value += k.value[m];
                          if (amountCol[m] > 0) GridCells::SetNumber(*grid, row, amountCol[m], k.amount[m]);
                          if (valueCol[m] > 0) GridCells::SetNumber(*grid, row, valueCol[m], k.value[m]);
                      }
                      if (totalAmount > 0) GridCells::SetNumber(*grid, row, totalAmount, amount);
                      if (totalValue > 0) GridCells::SetNumber(*grid, row, totalValue, value);
                  });
        mdlGridEx::SumGridRowPrice(*grid, false, true);
    }
    sums->MoveFirst();
    rs = sums;
    return true;
}

bool AnlyCKKCJG(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& year, const QString& keyList) {
    if (!gDbAdo) return false;
    AnalysisRun run(*gDbAdo, QStringLiteral("AnlyCKKCJG"), kGoodsAnalysisProgress);
    const auto in = ReadYearAndKey(run, year, keyList);
    if (!in) return false;
    const int y = in->year;
    const GoodsKey& key = in->key;
    const RecordsetPtr whole = run.Open(QStringLiteral(
        "Select Sum(Amount*IOType) As TotalAmount, Sum(SumP*IOType) As TotalPrice From JXC_IOCKCJB Where EditFlag > -1"));
    if (!whole) return run.Finish();
    // No stock at all counts as a whole of 1, so that no share divides by 0.
    const auto base = [&](const char* column) {
        const double v = whole->IsEOF() ? 0 : GridCells::ValueNumber(whole->Value(QLatin1String(column)));
        return v == 0 ? 1.0 : v;
    };
    const QString qa = Sql::Num(base("TotalAmount")), qp = Sql::Num(base("TotalPrice"));
    const RecordsetPtr shares = run.Open(
        QStringLiteral("Select ") + KeySelect(key) + QStringLiteral(", Sum(L.Amount*L.IOType) As SumAmount, 100.0*Sum(L.Amount*L.IOType)/") +
        qa + QStringLiteral(" As PerAmount, Sum(L.SumCess*L.IOType) As SumCessP, Sum(L.SumP*L.IOType) As SumPrice, "
                            "100.0*Sum(L.SumP*L.IOType)/") +
        qp + QStringLiteral(" As PerPrice") + LinesOfBills(QDate(y, 1, 1), QDate(y + 1, 1, 1), {}) +
        QStringLiteral(" Group By ") + key.Values(QStringLiteral("L")) + QStringLiteral(" Order By ") +
        key.Values(QStringLiteral("L")));
    if (!run.Finish() || !shares) return false;
    if (shares->RecordCount() == 0) return true;
    rs = shares;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

}  // namespace mdlRpt
