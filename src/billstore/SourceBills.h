#pragma once
// The executed, returned and paid amounts that source bills keep of their
// follow-up bills, and their used-up flag FlagF. A follow-up line names its
// source by RelBillCode and RelOrderType and is paired with the source's
// lines by goods code. Every routine runs in a transaction of its own, or
// inside the caller's; false (with the reason in error) when a statement
// was refused, and then none of its writes stay.
#include <QList>
#include <QString>
#include <QStringList>

class clsOrder;
class clsMtl;
class clsFee;

namespace mdlJxc {

// After a follow-up bill of type followType was saved: recomputes the source
// bill's executed amounts by the follow-up's kind (returns, material issues,
// processing orders, acceptances, and every other kind).
bool UpdateRelOrderExec(const QString& sourceCode, int followType, int sourceType, const clsOrder* followUp,
                        QString* error = nullptr);
// The executed quantities and FlagF of the purchase and sales orders among
// orderCodes recomputed from all their receipts or deliveries (the order's
// own type decides which); codes of other bills are passed over.
bool RecountOrdersExec(const QStringList& orderCodes, QString* error = nullptr);
// The executed quantity of the source lines of one goods line, as the signed
// sum of the follow-up lines still stored (after a delete or a void).
bool UpdateRelOrderByMtl(const clsOrder& followUp, const clsMtl& line, QString* error = nullptr);
// FlagF of an order or stock bill: 1 when no line has quantity left.
bool UpdateRelOrderFlag(const QString& sourceCode, int sourceType, QString* error = nullptr);
// The money paid or received against a stock bill by all fee lines naming
// it; a receipt bill can also write its remark onto the source's lines.
bool UpdateRelOrderByFee(const QString& sourceCode, int feeType, int sourceType, const QString& remark,
                         QString* error = nullptr);
// After a follow-up bill was deleted or voided, for each of its lines.
bool UpdateRelOrderInfo(const clsOrder& followUp, const QList<clsMtl>& lines, QString* error = nullptr);
bool UpdateRelOrderInfo(const clsOrder& followUp, const QList<clsFee>& lines, QString* error = nullptr);

}  // namespace mdlJxc
