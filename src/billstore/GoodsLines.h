#pragma once
// Writing a bill's goods lines with the warehouse and stock sense of its
// type, and the stock step after them: the warehouse stock cache of sales
// and issues, the moving average cost of purchases, and the executed amounts
// of the source bills the lines name.
#include "core/Money.h"
#include "stock/StockCache.h"

#include <QHash>
#include <QList>
#include <QString>

class clsOrder;
class clsMtl;

namespace mdlJxc {

// The goods rows of a bill as the save reads them: the bill window's grid or
// a plain list. A row's line is built from its cells when the row carries
// none; removing a row removes it from the carrier too.
class GoodsRows {
public:
    virtual ~GoodsRows() = default;
    virtual int Count() const = 0;
    virtual clsMtl& Line(int row) = 0;
    virtual void Remove(int row) = 0;
    // The rows have a quantity column: a quantity of 0 then drops the row.
    virtual bool HasAmountColumn() const = 0;
};

class GoodsList : public GoodsRows {
public:
    QList<clsMtl> Lines;
    bool AmountColumn = true;
    int Count() const override { return int(Lines.size()); }
    clsMtl& Line(int row) override { return Lines[row]; }
    void Remove(int row) override { Lines.removeAt(row); }
    bool HasAmountColumn() const override { return AmountColumn; }
};

// The executed quantity that a bill's stored lines had per goods code, kept
// for its lines when the bill is saved again.
using ExecutedByGoods = QHash<QString, Money>;

// Adds the rows as lines of the bill (the caller deleted its lines): empty
// rows and rows of quantity 0 are dropped, lines are numbered from 1, a line
// coming into stock (ioType 1, not a sales return) takes its price as cost
// price, a bill type above 10 gives each line ioType and the warehouse.
// Lines keep their ID unless they are new (ID below 0) or newIds is 1; once
// one line drew a new ID every later line does, and newIds becomes 1. Then
// the stock step runs for the bill's goods and the source bills the lines
// name are brought up to date. False (with the reason in error) on a
// refused statement; inside a caller's transaction that transaction fails.
bool SaveMtls(const clsOrder& bill, GoodsRows& rows, int ioType, const QString& warehouse, int& newIds,
              const ExecutedByGoods& executed = {}, QString* error = nullptr);

// The stock step of one line: the stock cache of the issuing warehouse for
// bill types 41, 44 and 51, the moving average cost for 31, 33, 36 and 53.
bool UpdateStockByOrderLine(const clsOrder& bill, clsMtl& line, QString* error = nullptr);
// The stock step for each goods code of the lines once (after a delete or a void).
bool UpdateStockByOrder(const clsOrder& bill, QList<clsMtl>& lines, QString* error = nullptr);

// The moving average cost of the line's goods over the stored, not voided
// movements of bill types 31, 33, 35, 36 and 53, each line counted once:
// into the goods record and into this bill's lines of the goods. Nothing
// when the cost method (GoodsPriceCalcType) is 0.
bool CalcMtlCostPrice(const clsOrder& bill, const clsMtl& line, QString* error = nullptr);

}  // namespace mdlJxc

namespace BillStore {

// The same steps for an action's chain (StoreError on a refusal).
// added: the lines are a new bill's, written now for the first time (see
// mdlMtl::AddedStock). With stockLater the stock step is left to the
// caller: the lines as written are appended to it (a transfer writes the
// same rows twice, out and in), for one StockStep over them at the end.
void WriteGoodsLines(const clsOrder& bill, mdlJxc::GoodsRows& rows, int ioType, const QString& warehouse, int& newIds,
                     const mdlJxc::ExecutedByGoods& executed, bool added = false, QList<clsMtl>* stockLater = nullptr);
// Signed stock quantities by warehouse (trimmed) and goods code.
using StockByWarehouse = QHash<QString, QHash<QString, Money>>;
// before: what a changed bill's stored lines counted in the stock, read
// before they were deleted; the bill's cache rows then move by the change
// as added does for a new bill's lines. ids: the issuing warehouse's cache
// rows read before the step (mdlMtl::CacheIds).
void StockStep(const clsOrder& bill, QList<clsMtl*> lines, bool added = false, const StockByWarehouse* before = nullptr,
               const mdlMtl::CacheIds* ids = nullptr);
// Whether a new bill's StockStep on a server is one round trip and nothing
// after it: the issuing warehouse's cache rows raised by its lines (a sale,
// a till's sale, an issue), no other warehouse's.
bool StockStepIsOneTrip(const clsOrder& bill);
// The stock balances of the goods in every warehouse the bills move (their
// issuing and receiving one), locked at once (mdlMtl::LockStockRows): the
// stock step takes them so, and a save that changes a bill takes those of
// the bill as stored and as saved together before its first line.
void LockStockOf(const QList<const clsOrder*>& bills, const QStringList& goods);
// Removes the rows without goods, and those of quantity 0 when the rows have a quantity column.
void DropEmptyRows(mdlJxc::GoodsRows& rows);

}  // namespace BillStore
