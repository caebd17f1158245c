#pragma once
// The totals of a goods grid kept in step one line at a time: what a row adds
// to the bill's sums and to the total row, read before and after a change, so
// that a scan into a long bill costs what it costs in a short one. The sums
// are those of a full recount: the bill's over the visible rows, the total
// row's over the top-level rows, each signed by a StockIO column.
#include "core/Money.h"

#include <vector>

namespace Flex { class FlexGrid; }

namespace RunningTotals {

struct RowFigures {
    Money SumP, SumHK, SumJF;    // zero for a hidden row
    Money SumBeforeDiscount;     // the lines at their list prices: the header's 折前金额
    std::vector<double> Columns;  // per column of the page: what it adds to the total row
};

// Nothing: what a row not there yet adds.
RowFigures None(const Flex::FlexGrid& page);
RowFigures Read(const Flex::FlexGrid& page, int row);

// The bill's sums over the visible rows.
RowFigures Sum(const Flex::FlexGrid& page);

// The total row takes after - before; its profit rate follows.
void ApplyToTotalRow(Flex::FlexGrid& total, const RowFigures& before, const RowFigures& after);

}  // namespace RunningTotals
