/*
 * Adds up the number columns of a grid, either into the one row of a separate total grid or into
 * the last row of the grid itself. The two functions for the last row share one summing helper,
 * which adds onto what the target cell already holds. The target row must therefore be new or set
 * to zero before the helper runs.
 */
#include "grid/GridTotals.h"

#include "grid/GridCells.h"
#include "platform/flexgrid/FlexGrid.h"

#include <vector>

using Flex::FlexGrid;
using namespace GridCells;

namespace mdlGridEx {

void SumOrderGrid(FlexGrid& page, FlexGrid& total) {
    const int stockIO = page.ColIndex(QStringLiteral("StockIO"));
    // A sum stands only under a column that adds up; codes, names and prices get none.
    for (int c = page.FixedCols(); c < page.Cols() && c < total.Cols(); ++c)
        total.SetTextMatrix(0, c, AddsUp(page, c) && !IsPriceCol(page, c) ? QStringLiteral("0") : QString());
    // Without data rows the total grid keeps its zeros and gets no label.
    if (page.Rows() <= page.FixedRows()) return;
    const int labelCol = LabelCol(page);
    if (labelCol > 0) total.SetTextMatrix(0, labelCol, kTotalLabel);

    RedrawOff quiet(total);
    // One pass over the rows for all the columns: a long list is read row by
    // row as it lies in memory.
    std::vector<int> cols;
    std::vector<double> sums;
    for (int c = page.FixedCols(); c < page.Cols(); ++c)
        if (AddsUp(page, c) && !IsPriceCol(page, c)) cols.push_back(c), sums.push_back(Number(total, 0, c));
    for (int r = page.FixedRows(); r < page.Rows(); ++r) {
        if (page.RowOutlineLevel(r) != 0) continue;
        // With StockIO 1 and -1, quantities 10 and 3 add up to 7; without the column each line
        // counts as it is.
        const double sign = stockIO > 0 ? Number(page, r, stockIO) : 1.0;
        for (size_t k = 0; k < cols.size(); ++k) sums[k] += Number(page, r, cols[k]) * sign;
    }
    for (size_t k = 0; k < cols.size(); ++k)
        if (cols[k] < total.Cols()) SetNumber(total, 0, cols[k], sums[k]);

    // Percentages do not add up, so the rate comes from the finished sums: SumLR 30 on SumCost 120
    // gives 25. With no cost the cell is left alone.
    const int rate = total.ColIndex(QStringLiteral("SumLRRate"));
    if (rate >= 1) {
        const auto totalOf = [&](const char* key) {
            const int c = total.ColIndex(QString::fromLatin1(key));
            return c > 0 ? Number(total, 0, c) : 0.0;
        };
        const double cost = totalOf("SumCost");
        if (cost != 0) SetNumber(total, 0, rate, totalOf("SumLR") * 100 / cost);
    }
    total.SetColWidth(0, page.ColWidth(0));
}

namespace {

void SumAboveInto(FlexGrid& grid, int target, bool subtotals, bool withPrices) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        if (!IsSummed(grid, c, withPrices)) continue;
        double sum = Number(grid, target, c);
        for (int r = grid.FixedRows(); r < target; ++r)
            if (!subtotals || grid.RowData(r).toInt() == 1) sum += Number(grid, r, c);
        SetNumber(grid, target, c, sum);
    }
}

}  // namespace

void SumGridRow(FlexGrid& grid, bool subtotals) {
    const int labelCol = LabelCol(grid);
    const int r = grid.Rows();
    grid.SetRows(r + 1);
    grid.SetTextMatrix(r, labelCol, kTotalLabel);
    SumAboveInto(grid, r, subtotals, true);
}

void SumGridRowPrice(FlexGrid& grid, bool subtotals, bool addRow) {
    const int labelCol = LabelCol(grid);
    if (addRow) grid.SetRows(grid.Rows() + 1);
    const int r = grid.Rows() - 1;
    if (r < grid.FixedRows()) return;  // never a caption row
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (AddsUp(grid, c)) grid.SetTextMatrix(r, c, QStringLiteral("0"));
    grid.SetTextMatrix(r, labelCol, kTotalLabel);
    SumAboveInto(grid, r, subtotals, false);
}

}  // namespace mdlGridEx
