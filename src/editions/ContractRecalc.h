#pragma once
// The contract sums that several branches of the recalculation share. Each
// raises BillStore::StoreError when the database refuses a statement.
#include <QString>

namespace Recalc {

// Progress, receipt and invoice sums of contract id (all, this year, this
// month, open amounts and percentages), the sections chosen by the table
// ("HTB" all three, "HT_JDGL" progress, "HT_SFB" receipts and invoices,
// "HT_FPGL" invoices), then its project's totals. No contract row: nothing.
void ContractSums(const QString& table, int contractId);

// The project's progress and receipt totals over its contracts, in ten
// thousands, and the shares of its year plan.
void ProjectTotals(int projectId);

// The ten CusVal totals of the HT_GCB row from its payment details; a row
// without details (or a column with no value in any) keeps its totals.
void PaymentDetailTotals(int ownerId);

// Received, paid and open amounts of the contract from its receipts and
// payments, then for its parent (itself without one) the family's paid
// amounts, the real cost of the child contracts, profit and profit rate.
void ContractProfit(int contractId);

// The base amount of a contract: the approved amount from 0.1 on, else the
// contract amount.
double BaseAmount(double totalPrice, double authMoney);

// Installs ContractSums as mdlControl::UpdateJDFK (the import's) and
// ContractProfit as the executed payment's (the entry dialog's execute and
// the approval's follow-up), each call one transaction joining the caller's.
void InstallContractHooks();

}  // namespace Recalc
