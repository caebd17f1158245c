#pragma once
// The stock cache JXC_CKCJB (one row per warehouse and goods code, a unique
// key): the balance refreshed after a bill line is saved, and the book stock
// of the lines of a stock count. Every write of a balance reads it and writes
// it under the stock lines' lock that bill saves take, in the caller's
// transaction or one of its own, so that two workstations never leave an
// older balance behind.
#include "stock/GoodsRowData.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

class DbLink;
struct AheadReads;

namespace mdlMtl {

// For the lines of sales deliveries (41), bill type 44 and material issues
// (51) only: the warehouse's balance of the line's goods, all its movements
// counted (the saved bill's own lines with them), into the line
// (CurCkSumAmount) and into the cache row, which is added when missing. The
// warehouse name is trimmed. False when a statement fails.
bool UpdateCKKCByMtl(QString strCKName, clsMtl& mtl, int lngOrderType);
// The same for lines of distinct goods codes, their balances read in one query.
// added: by goods code, how far the bill's lines just written move the
// warehouse (a new bill's signed quantities, a changed bill's change from its
// stored lines): on a server a goods that has its cache row has the row
// raised by them, in the round trip that takes its lock, rather
// than the sum of all the day's lines of the goods, which every save of a
// much-sold book would read under its lock.
using AddedStock = QHash<QString, Money>;
// The ids of a warehouse's cache rows by goods code, read before the locks
// (SendCacheIdsAhead): a raise that knows every row's id finds the rows by
// it, not by the warehouse and the case-blind code under the locks.
using CacheIds = QHash<QString, int>;
bool UpdateCKKCByMtls(QString strCKName, const QList<clsMtl*>& mtls, int lngOrderType, const AddedStock* added = nullptr,
                      const CacheIds* ids = nullptr);
// The same for any bill type: every warehouse a bill moves keeps its cache
// row equal to the sum of its lines.
bool RefreshCacheRows(QString strCKName, const QList<clsMtl*>& mtls, const AddedStock* added = nullptr,
                      const CacheIds* ids = nullptr);
// The read of the cache rows' ids of the goods in the warehouse (trimmed),
// sent with db's next round trip (DbLink::ReadAhead); CacheIdsFrom gives
// them, none of a goods without its row, and none at all when it failed.
std::shared_ptr<AheadReads> SendCacheIdsAhead(DbLink& db, const QString& ck, const QStringList& codes);
CacheIds CacheIdsFrom(DbLink& db, AheadReads& reads);

// Locks the balances of the (warehouse, goods code) pairs, warehouse names
// trimmed, until the caller's transaction ends: the locks every write of the
// cache takes, all in one statement in one global order. A save that writes
// the balances of several warehouses takes them all at once before the
// first, so that two saves moving the same goods between two warehouses in
// opposite directions never wait on each other in a circle. False when they
// cannot be had.
bool LockStockRows(DbLink& db, const QList<std::pair<QString, QString>>& pairs);

// The goods window's own writes of the cache, on db (the open account set),
// each under the stock lock: a row added for a warehouse takes the balance
// of its lines, and a row whose lines still hold stock is not deleted.
struct CacheRow {
    int id = 0;
    Money amount;
};
// The new row of the goods in the warehouse (or the one a bill saved
// meanwhile added); nothing when a statement fails (logged).
std::optional<CacheRow> AddCacheRow(DbLink& db, const QString& ck, const QString& code);
// Deletes the rows of the (warehouse, goods code) pairs whose lines leave no
// stock, all in one transaction, and names the warehouses of those kept
// (which take their balance);
// nothing (no row deleted) when a statement fails.
std::optional<QStringList> DeleteEmptyCacheRows(DbLink& db, const QList<std::pair<QString, QString>>& pairs);

// A stock-count line of the warehouse: its book quantity is the balance
// without the count bill's own saved lines (strBillCode, empty for none); an
// uncounted line (PDAmount 0) counts as matching the books; its quantity
// becomes counted less book. The cache row, when there is one, takes the
// balance with every line. Written into the row's QMAmount, PDAmount and
// Amount columns where the grid has them. False (logged) on a failure.
bool UpdateCKKC(Flex::FlexGrid& grd, const QString& strCKName, clsMtl& mtl, int lngRow, const QString& strBillCode);
// Every data row's line, the bill's own saved lines counted; stops (logged)
// at the first failing row.
bool UpdateCKKCAll(Flex::FlexGrid& grd, const QString& strCKName);

}  // namespace mdlMtl
