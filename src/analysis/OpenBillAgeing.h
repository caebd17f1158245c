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
// row per customer (kind other than -1) or vendor (kind -1) of the money
// movements of 应收/应付款汇总 (v_ysfb): what each bill or opening balance
// left open after what was paid on it goes into its column by its days past
// due as of today (a bill falls due its payment term after its date); a
// receipt or payment written against a bill settles that bill, and the
// returns and what was received or paid besides are taken against the
// oldest open amounts first, and a credit beyond them shows in Days1 as a negative amount, so
// the columns add up to the partner's closing balance. The report window's
// condition keeps the movements it names (MoneyMovementsMeeting), so that
// under the same condition the rows add up to 应收/应付款汇总's closing
// balances. rs gets the rows of Anly_SFB as the result's
// shape. Without movements the grid stays as it was. False, logged, when
// the query fails.
bool AnlySFB(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QDate& today, const QString& condition = {});

}  // namespace mdlRpt
