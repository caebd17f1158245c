#pragma once
// The property tabs of a goods shown in the goods windows: its stock and
// limits per warehouse, its prices and its bill of material.
#include <QString>
#include <array>

class DbLink;
namespace Flex { class FlexGrid; }

namespace GoodsTabs {

// Fills the grid of the tab (0 stock, 1 prices, 2 bill of material) for the
// goods code; the bill of material only when the edition has one, each of
// its rows carrying the goods line read from its cells, with the
// component's name, model and unit from the goods table. False when the
// stock query failed.
bool LoadTab(const std::array<Flex::FlexGrid*, 3>& grids, int tab, const QString& code, DbLink& db, bool noBom);
// The goods' movements (进出信息) as its stored bills give them, oldest
// first: date, bill, bill type, party, warehouse, quantity in or out, price
// and amount; voided bills left out. False when the query failed.
bool LoadMoves(Flex::FlexGrid& grid, const QString& code, DbLink& db);
// A number as plain decimal text: no exponent, no trailing zeros.
QString PlainNumber(double value);
// A new price row of the goods.
bool AddPriceRow(DbLink& db, const QString& code);
// The table a date typed into a tab grid's row goes to: the price list on
// tab 1, the batch table on tab 0 for batch rows only; empty for none.
QString DateTableOf(const Flex::FlexGrid& grid, int tab);

}  // namespace GoodsTabs
