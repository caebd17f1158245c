#pragma once
// The ageing of the open amounts of sales deliveries or purchase receipts:
// per partner, nine columns by the days since each bill fell due.
#include "platform/db/Recordset.h"

#include <QDate>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The column (1 for Days1 … 9 for Days9) of a bill the days past due: up
// to 30 (bills not yet due included), 31–39, 40, 41–90, 91–180, 181–270,
// 271–365, 366–731 and beyond. Each boundary day joins the younger column,
// so that every open amount lands in exactly one.
int AgeColumn(int daysPastDue);

// Fills the grid (columns Customer or Vender and Days1 … Days9) with one
// row per customer of the deliveries (kind other than -1) or per vendor of
// the receipts (kind -1), the open amount (total less what was received or
// paid) of every bill not voided added into its column as of today; the
// bill falls due its payment term after its date. rs gets the rows of
// Anly_SFB as the result's shape. Without bills the grid stays as it was.
// False, logged, when the query fails.
bool AnlySFB(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today);

}  // namespace mdlRpt
