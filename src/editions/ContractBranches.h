#pragma once
// The branches of the recalculation after a save for the contract tables,
// each named after what was saved; the call's owner is the contract (the
// HT_GCB row for payment details, the settlement header for periodic
// settlements), its record the saved row.
namespace Recalc {
struct Saved;

// Header and project tables.
void ProjectSaved(const Saved& s);        // HT_XMB
void SealUseSaved(const Saved& s);        // HT_FJ_YZSP
void ContractSaved(const Saved& s);       // HTB
void SettlementSaved(const Saved& s);     // HT_YJS
void PlanItemSaved(const Saved& s);       // HT_SFJH
void CostSaved(const Saved& s);           // HT_COST
void ProductSaved(const Saved& s);        // HT_PRODUCT

// Money tables.
void InvoiceSaved(const Saved& s);        // HT_FPGL
void ReceiptSaved(const Saved& s);        // HT_SFB
void PaymentSaved(const Saved& s);        // HT_SKB, HT_FKB
void PaymentDetailSaved(const Saved& s);  // HT_FKMX
void MaterialSaved(const Saved& s);       // HT_CLGY
void AccountSaved(const Saved& s);        // HT_JSGL
void CostElementSaved(const Saved& s);    // HT_CBF

// Progress and settlement tables.
void ProgressSaved(const Saved& s);           // HT_JDGL, HT_FJ_GZZB
void CompletionSaved(const Saved& s);         // HT_XMJS
void PeriodSettlementSaved(const Saved& s);   // HT_SBJS

}  // namespace Recalc
