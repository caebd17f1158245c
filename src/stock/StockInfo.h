#pragma once
// The tip text of a goods line's stock in every warehouse, from the stock
// cache (or per warehouse and batch), kept in the line.
#include "bills/clsMtl.h"
#include "lookups/clsCalcParm.h"

#include <QString>

// The warehouses of the account set (Code, Name) under their name and "K",
// in JXC_CK.OrderNo order; filled on the first stock text of the run.
extern CalcParmDict gCKDict;

namespace mdlMtl {

// Fills gCKDict anew from JXC_CK; stops (logged) at the first failure, for
// example two warehouses of one name.
void InitCKInfo();

// The head line "Code|Name" and a line per warehouse whose stock is not 0:
// "仓库:name|当前库存：amount" (kind 1: with "|批号:batch" from the batch
// table). Without bRefresh a text the line already holds is returned as it is.
// The empty text when the query fails (logged).
QString GetCKAmountInfo(clsMtl& mtl, bool bRefresh, int vKind = 0);
// The text of the tip label: the per-warehouse text, refreshed into the
// line, unless the line holds a batch text with rows.
QString GetCKAmountText(clsMtl& mtl, bool bRefresh);

}  // namespace mdlMtl
