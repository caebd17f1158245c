#pragma once
// Total rows written after a grid was filled or edited.
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Row 0 of the total grid under a page grid: the page grid's number columns
// added up over its level-0 rows, each line signed by its StockIO cell when
// the grid has that column; price columns stay 0, SumLRRate is worked out
// from SumLR and SumCost.
void SumOrderGrid(Flex::FlexGrid& page, Flex::FlexGrid& total);
// Appends a "合计：" row over the number columns, price columns included;
// with subtotals only the subtotal rows (row data 1) count.
void SumGridRow(Flex::FlexGrid& grid, bool subtotals);
// A "合计：" row without the price columns, in a new last row (addRow) or in
// the last row as it stands.
void SumGridRowPrice(Flex::FlexGrid& grid, bool subtotals, bool addRow);

}  // namespace mdlGridEx
