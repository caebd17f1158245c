#pragma once
// Goods records written from goods lines, keyed by the goods code: a line
// added to or updated in the goods table, or its main fields put into a
// goods table of the caller's. A new record takes the greatest ID plus 1,
// which the line then carries too.
#include "bills/clsMtl.h"

#include <QString>

namespace mdlMtl {

// Every column of Pub_CJB named like a field of the line. False (logged)
// when the query or the write fails.
bool AddEditMtl(clsMtl& mtl);
// CustomerID, Code, Name, ProductArea, XHType, GroupID, Unit, BuyPrice,
// SalePrice, CostPrice, JF, UpAmount, DefaultCK, Remark and AgioFlag, each
// where the table has the column. False (logged) on a failure.
bool AddEditRsMtl(clsMtl& mtl, const QString& strTable);

}  // namespace mdlMtl
