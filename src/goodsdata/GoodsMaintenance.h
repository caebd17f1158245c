#pragma once
// Bulk and repair operations of the goods catalogue: the unit or the names
// of chosen goods written into the bill lines that use them, goods whose
// code or name occurs more than once, default prices taken from a price
// row, and the stock cache of a goods refreshed per listed warehouse.
#include "stock/GoodsRowData.h"

#include <QString>
#include <QStringList>

class DbLink;

namespace GoodsMaintenance {

enum class SyncField { Names, Unit };

// The selected rows' goods into the lines of orders and stock bills of the
// open account set, after the user's confirmation: the names, model, extra
// code, brand and colour, or the base unit. Lines in a unit that holds a
// different quantity (an auxiliary unit of the goods, or another factor in
// the unit dictionary) keep their unit and are listed in the final message,
// as their quantities count in that unit. Needs the execute right
// (operation 6) of the command. False when refused, cancelled or failed.
bool UpdateMtlIO(Flex::FlexGrid& grid, SyncField field, int msgId);

// The goods of the view whose field ("Code" or "Name") occurs more than
// once, every row of each, into the goods grid. False for another field or
// a failed query.
bool LoadDuplicates(Flex::FlexGrid& goodsGrid, DbLink& db, const QString& field, const QString& view);

// The cost and sale price of the price grid's current row become those of
// the goods grid's current goods, on its row and in the goods table. False
// (nothing changed) without a current price row or goods.
bool TakeDefaultPrices(Flex::FlexGrid& goodsGrid, Flex::FlexGrid& priceGrid, DbLink& db, const QString& table);

// Refreshes the stock cache of the goods in every warehouse ("CKName") that
// the stock grid lists, before the caller reloads it; the goods takes each
// row's batch number where the grid has that column. False when a refresh failed.
bool RefreshListedStock(Flex::FlexGrid& stockGrid, clsMtl& goods);

}  // namespace GoodsMaintenance
