/*
 * Works out what a single grid row contributes to a bill's sums and to the total row, so that a
 * change to one line needs no recount. The caller reads the row before and after the change, and
 * ApplyToTotalRow adds the difference per column. None stands for the missing side when a row is
 * added or removed, and Sum recounts the money sums from scratch. No state is kept between calls.
 */
#include "order/RunningTotals.h"

#include "bills/RowValues.h"
#include "grid/GridCells.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsRowData.h"

namespace RunningTotals {

namespace {

// A column index of 0 or less counts as absent and gives zero, so layouts without the column need
// no special case.
Money cell(const Flex::FlexGrid& page, int row, int col) {
    return col > 0 ? RowValues::Number(page.TextMatrix(row, col)) : Money();
}

// A row without its goods line counts its value column.
Money beforeDiscount(const Flex::FlexGrid& page, int row, int valueCol) {
    const MtlPtr line = mdlMtl::RowMtl(page, row);
    return line ? line->SumBeforeDiscount() : cell(page, row, valueCol);
}

}  // namespace

RowFigures None(const Flex::FlexGrid& page) {
    RowFigures f;
    f.Columns.assign(size_t(std::max(0, page.Cols())), 0.0);
    return f;
}

RowFigures Read(const Flex::FlexGrid& page, int row) {
    RowFigures f = None(page);
    if (!page.RowHidden(row)) {
        f.SumP = cell(page, row, page.ColIndex(QStringLiteral("SumP")));
        f.SumHK = cell(page, row, page.ColIndex(QStringLiteral("SumHK")));
        f.SumJF = cell(page, row, page.ColIndex(QStringLiteral("SumJF")));
        f.SumBeforeDiscount = beforeDiscount(page, row, page.ColIndex(QStringLiteral("SumHK")));
    }
    // Rows below the top level still add to the bill's sums above but give the total row nothing.
    if (page.RowOutlineLevel(row) != 0) return f;
    const int stockIO = page.ColIndex(QStringLiteral("StockIO"));
    // With StockIO -1 an amount of 3 adds -3 to the total row; without the column the figures
    // count as they stand.
    const double sign = stockIO > 0 ? GridCells::Number(page, row, stockIO) : 1.0;
    for (int c = page.FixedCols(); c < page.Cols(); ++c)
        if (GridCells::AddsUp(page, c) && !GridCells::IsPriceCol(page, c))
            f.Columns[size_t(c)] = GridCells::Number(page, row, c) * sign;
    return f;
}

// Leaves Columns at zero, so its result serves the bill's sums and not ApplyToTotalRow.
RowFigures Sum(const Flex::FlexGrid& page) {
    RowFigures total = None(page);
    const int p = page.ColIndex(QStringLiteral("SumP")), hk = page.ColIndex(QStringLiteral("SumHK")),
              jf = page.ColIndex(QStringLiteral("SumJF"));
    for (int r = page.FixedRows(); r < page.Rows(); ++r) {
        if (page.RowHidden(r)) continue;
        total.SumP += cell(page, r, p);
        total.SumHK += cell(page, r, hk);
        total.SumJF += cell(page, r, jf);
        total.SumBeforeDiscount += beforeDiscount(page, r, hk);
    }
    return total;
}

void ApplyToTotalRow(Flex::FlexGrid& total, const RowFigures& before, const RowFigures& after) {
    for (size_t c = 0; c < after.Columns.size() && int(c) < total.Cols(); ++c) {
        // A cell going from 5 to 8 adds 3. A column that before does not have yet counts as 0
        // there.
        const double change = after.Columns[c] - (c < before.Columns.size() ? before.Columns[c] : 0.0);
        if (change != 0) GridCells::AddNumber(total, 0, int(c), change);
    }
    const int rate = total.ColIndex(QStringLiteral("SumLRRate"));
    if (rate < 1) return;
    const auto totalOf = [&total](const char* key) {
        const int c = total.ColIndex(QString::fromLatin1(key));
        return c > 0 ? GridCells::Number(total, 0, c) : 0.0;
    };
    // Computed after the columns were updated: SumLR 20 on SumCost 80 gives 25. A zero cost skips
    // the division.
    if (const double cost = totalOf("SumCost"); cost != 0) GridCells::SetNumber(total, 0, rate, totalOf("SumLR") * 100 / cost);
}

}  // namespace RunningTotals
