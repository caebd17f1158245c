#pragma once
// The money reports: what each bank and cash account held and moved, what
// each customer owes or each vendor is owed, and purchases or sales by
// corporation and currency in base currency.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// The money movements of 应收/应付款汇总 and the ageing (v_ysfb, with the
// bill's maker) that the report window's condition keeps (their party, its
// group, the bill's maker), as a table expression for a FROM.
QString MoneyMovementsMeeting(const QString& condition);

// Per account of Pub_Bank (in its order): the balance before startDate, the
// money in and out of the period (whole days) and the balance at its end,
// from v_sfbUnion, in the user's Anly_BankSumByPeriod. The report window's
// condition keeps the movements it names (account, bill's maker) and the
// accounts they name. rs gets the table; the grid is loaded with its 合计：
// row when there is an account and kept otherwise. False, logged, with
// nothing kept, when a date is bad or a statement fails.
bool AnlyBankIO(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                const QString& condition = {});

// Receivables (kind 1: per customer) or payables (else: per vendor) from
// v_ysfb in the user's Anly_YSF: the closing balance, the period's amount
// and settled sum (both as absolute values when the settled sum is not
// above 0) and the opening derived from them. The condition keeps the
// movements it names: their party, its group, the bill's maker, or a
// figure of the party's whole (QMMoney>=1000 keeps every movement of a
// partner owing that much). The grid is loaded with its 合计： row. False,
// logged, when a date is bad or a statement or the condition fails (the
// grid then shows no row).
bool AnlyYSF(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
             const QString& condition);

// The rows of the stored query (MoneyType, CorpCode, Vender for kind 1 or
// Customer, and the sums SumAmount, SumHK, SumCessP, SumPrice) converted
// into the base currency of their currency (Sys_MoneyTran; an unknown one
// stays as it is) in the user's Anly_IO_MoneyType, shown grouped by
// corporation, base currency and partner with the Ex sums and a 合计： row.
// False, logged, with nothing kept and the grid as it was, when the query
// fails or a sum of it is empty.
bool AnlyIOMoneyType(int kind, RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& sourceSql);

}  // namespace mdlRpt
