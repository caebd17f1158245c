#pragma once
// The money bill an audited order's prepaid amount (YUSFK) turns into: a
// payment bill (71) for a purchase order, a receipt bill (81) for a sales
// order, with one fee line naming the order. The bill names its order in
// OldCode and RelBillCode, so that it, and only it, is found again.
#include <QString>

class clsOrder;

namespace mdlJxc {

// Replaces the order's earlier prepayment bill by a new one, in one
// transaction with the audit around it. The bill is dated and numbered by
// the date text (the order's date when empty). False when the order is
// neither 1 nor 2, or when the bill could not be written (nothing changed).
bool SaveOrderPrepayment(const clsOrder& order, const QString& dateText);

// Un-auditing: removes the order's prepayment bill with its line. True when
// there was none or it was removed.
bool RemoveOrderPrepayment(const clsOrder& order);

}  // namespace mdlJxc
