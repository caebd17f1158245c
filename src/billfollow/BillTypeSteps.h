#pragma once
// The work a bill's type adds to every save of such a bill, after the
// store's save and in its transaction, whichever way the bill is saved (the
// bill window, the till, a bill made from another): a material requirement's
// distribution state, a price change's lines and sale prices, an assembly's
// assembled goods row, the picking bill of a receipt, the party's totals
// after a bill without goods lines.
#include "billstore/BillActions.h"
#include "core/Money.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class clsMtl;
class clsOrder;

namespace mdlJxc {

// The assembled goods of an assembly bill, as its header names them.
struct AssembledGoods {
    QString Code;
    Money Amount;
    std::optional<Money> Price;  // when the header has a price
    int BusinessType = 0;        // of the goods look-up
};

// What the steps need besides the bill and its goods rows.
struct BillTypeInputs {
    // The layout's header and line tables; the bill type's own when empty.
    QString HeaderTable;
    QString LineTable;
    QString DateText;                         // of a picking bill made from a receipt
    std::optional<AssembledGoods> Assembled;  // an assembly bill's
    std::shared_ptr<clsMtl>* AssembledRow = nullptr;  // receives the assembled row written
};

using SaveStep = std::function<void()>;

// The steps of the bill's type, each raising StoreError on a refusal. They
// hold references to bill, goods and inputs, which must outlive them.
QList<SaveStep> BillTypeSteps(clsOrder& bill, GoodsRows* goods, const BillTypeInputs& inputs);

// SaveBill, then the steps after it, in one transaction (the caller's when
// one is open). A save with steps after it never commits in its last trip.
bool SaveBillThen(clsOrder& bill, BillLines& lines, const QList<SaveStep>& after, const char* procedure,
                  QString* error = nullptr);
// SaveBill with the steps of the bill's type.
bool SaveBillOfType(clsOrder& bill, BillLines& lines, const BillTypeInputs& inputs = {}, QString* error = nullptr);

}  // namespace mdlJxc
