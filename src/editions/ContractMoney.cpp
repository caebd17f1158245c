/*
 * Carries saved invoices, receipts, payments, materials, accounts and cost elements into the
 * totals of their contract. A function takes the latest row of the saved table through latestOf,
 * sums its rows with SumOf, or leaves the work to the shared steps ContractSums, ContractProfit
 * and PaymentDetailTotals. ReceiptSaved also writes back to the plan items in HT_SFJH. For payment
 * details s.owner is the HT_GCB row, otherwise it is the contract.
 */
#include "billstore/BillSteps.h"
#include "editions/ContractBranches.h"
#include "editions/ContractRecalc.h"
#include "editions/RecalcSteps.h"
#include "platform/db/SqlQuote.h"

namespace Recalc {
namespace {

// The contract's row of the table with the latest date, or nullptr.
RecordsetPtr latestOf(const Saved& s, const QString& columns, const QString& date) {
    // The table comes from s.table, so the caller must name columns and a date that the saved
    // table has.
    return First(QStringLiteral("Select ") + columns + QStringLiteral(" From ") + BillStore::TableName(s.table) +
                 QStringLiteral(" Where ObjID=") + Sql::Num(s.owner) + QStringLiteral(" Order By ") + date +
                 QStringLiteral(" Desc"));
}

}  // namespace

void InvoiceSaved(const Saved& s) { ContractSums(QStringLiteral("HT_FPGL"), s.owner); }

void ReceiptSaved(const Saved& s) {
    if (const RecordsetPtr latest = latestOf(s, QStringLiteral("GCJSState"), QStringLiteral("SSDate")))
        UpdateRow(QStringLiteral("HTB"), s.owner,
                  QStringLiteral("GCJSState=") + Sql::Text(Text(*latest, QStringLiteral("GCJSState"))));
    const QString ofContract = QStringLiteral(" Where ObjID=") + Sql::Num(s.owner);
    // Distinct, so an item name planned in several rows is summed and updated once.
    const RecordsetPtr items = BillStore::Open(QStringLiteral("Select Distinct SFKName From HT_SFJH") + ofContract);
    for (; !items->IsEOF(); items->MoveNext()) {
        const QString name = Text(*items, QStringLiteral("SFKName"));
        const QString sameItem = QStringLiteral(" And SFKName=") + Sql::Text(name);
        const double received = SumOf(QStringLiteral("HT_SFB"), s.owner, QStringLiteral("SSMoney"), sameItem);
        // Received and open amounts are set from the full sum: with YSMoney 1000 and receipts of
        // 300 and 200, YiShouMoney becomes 500 and WSFMoney 500.
        Exec(QStringLiteral("Update HT_SFJH Set YiShouMoney=") + Sql::Num(received) + QStringLiteral(",WSFMoney=YSMoney-") +
             Sql::Num(received) + ofContract + sameItem);
    }
    ContractSums(QStringLiteral("HT_SFB"), s.owner);
}

void PaymentSaved(const Saved& s) { ContractProfit(s.owner); }

void PaymentDetailSaved(const Saved& s) { PaymentDetailTotals(s.owner); }

void MaterialSaved(const Saved& s) {
    // The last row deleted leaves no supplier and no material cost.
    const RecordsetPtr latest = latestOf(s, QStringLiteral("CLGY"), QStringLiteral("CLDate"));
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("CLGY=") + Sql::Text(latest ? Text(*latest, QStringLiteral("CLGY")) : QString()) +
                  QStringLiteral(",SumCLCB=") + Sql::Num(SumOf(s.table, s.owner, QStringLiteral("SumP"))));
}

void AccountSaved(const Saved& s) {
    // Without a row left, both values return to 0.
    const RecordsetPtr latest = latestOf(s, QStringLiteral("CusVal1, CusVal2"), QStringLiteral("BookinDate"));
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("CusVal1=") + Sql::Num(latest ? Number(*latest, QStringLiteral("CusVal1")) : 0) +
                  QStringLiteral(",CusVal2=") + Sql::Num(latest ? Number(*latest, QStringLiteral("CusVal2")) : 0));
}

void CostElementSaved(const Saved& s) {
    const double labour = SumOf(s.table, s.owner, QStringLiteral("RGF"));
    const double material = SumOf(s.table, s.owner, QStringLiteral("CLF"));
    const double subcontract = SumOf(s.table, s.owner, QStringLiteral("FBF"));
    UpdateRow(QStringLiteral("HTB"), s.owner,
              QStringLiteral("SumRGF=") + Sql::Num(labour) + QStringLiteral(",SumCLF=") + Sql::Num(material) +
                  QStringLiteral(",SumFBF=") + Sql::Num(subcontract));
    // A statement of its own, because an Update reads the column values from before it ran: in the
    // statement above, SumCost would be added up from the old parts. Parts of 100, 50 and 30 give
    // 180.
    UpdateRow(QStringLiteral("HTB"), s.owner, QStringLiteral("SumCost=SumRGF+SumCLF+SumFBF"));
    ContractProfit(s.owner);
}

}  // namespace Recalc
