#pragma once
// The bill window's three actions on a bill, each all or nothing: the
// header, the lines, the stock cache, the cost, the source bills' amounts and
// the operation-log row are written in one transaction, so that a failure
// anywhere leaves the database as it was and is reported, never shown as
// saved.
#include "billstore/FeeLines.h"
#include "billstore/GoodsLines.h"

#include <QList>
#include <QString>
#include <functional>

class clsMtl;
class clsOrder;

namespace mdlJxc {

// The lines the bill window hands to a save, by the kind of its bill type.
struct BillLines {
    GoodsRows* Goods = nullptr;  // goods lines: types up to 59, requests (101), production bills
    QList<FeeRow> Fees;          // fee lines of the money bills above 60
    QList<GridCells> Voucher;    // voucher lines (5101): debit JFMoney and credit DFMoney must balance
    // Work of the same save that takes no stock and no number, such as the
    // party's or member's totals (StoreError on a refusal): run once the
    // header and lines are written, before the save locks the stock
    // balances of its goods and the number series, which nearly every other
    // save of the shop waits on, so those are held only from there to the
    // commit. A save thus locks its own bill, its source bills, the party or
    // member, the stock balances and the series, in that order.
    std::function<void()> BeforeStock;
    // Set by a caller whose own transaction, the outermost, commits as soon
    // as the save returns, with nothing written or read after it: on a
    // server a new bill's save may then commit in the round trip that
    // locks its stock balances and draws its number (DbLink::CommitWithNextTrip).
    bool CommitsRightAfter = false;
    // BeforeStock's work for a save that may commit in its stock trip (see
    // CommitsRightAfter): called instead of BeforeStock, before that trip
    // and outside every lock, it reads what it needs and gives the
    // statements that do the work in the trip, after the number is drawn
    // (each returning rows, their texts bound as DbLink::ReadAhead's keyed
    // ones). A statement that fails takes the trip back, and BeforeStock
    // then runs after all, before the stock step, as in any save.
    std::function<QStringList()> BeforeStockInTrip;
};

// A bill whose OperType is 2 is added: its number is kept when it is free,
// otherwise it gets the next free number of its type (bill.Code changes).
// Any other bill is changed, and must be stored. The lines are written with
// the stock sense and warehouse of the bill type (a transfer twice, out of
// OutCK and into InCK; a count into InCK; an assembly by ZZCXType); lines
// that stay keep their executed quantity. On failure the bill and its lines'
// IDs are as before the call.
bool SaveBill(clsOrder& bill, BillLines& lines, QString* error = nullptr);
// Deletes or voids a stored bill, then recomputes the source bills its lines
// named and the stock of its goods without them.
bool DeleteBill(clsOrder& bill, QString* error = nullptr);
// Lines taken off a stored bill in the bill window: the stored ones
// (IsSaved) leave the line table and the stock of every line's goods is
// recomputed, under the bill's lock as a save takes it, all or nothing.
// Saves, deletes, voids and taking lines off are refused when the stored
// bill was written since bill was loaded (its EditNo differs), with what
// happened and who did it; a write raises bill's EditNo.
bool TakeLinesOff(clsOrder& bill, const QString& lineTable, const QList<clsMtl*>& lines,
                  QString* error = nullptr);
bool VoidBill(clsOrder& bill, QString* error = nullptr);

}  // namespace mdlJxc
