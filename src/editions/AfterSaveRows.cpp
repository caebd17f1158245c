/*
 * Maps table names to the recalculation that follows a save and registers one handler per name.
 * RegisterAfterSave walks the list from AfterSaveRows and wraps each branch in a transaction step.
 * Branches return nothing, so they report failure by throwing.
 */
#include "editions/AfterSaveRows.h"

#include "billfollow/PartyTotals.h"
#include "billstore/BillSteps.h"
#include "editions/ContractBranches.h"
#include "editions/ContractRecalc.h"
#include "editions/EquipBranches.h"
#include "editions/RecalcSteps.h"
#include "editions/SummaryBranches.h"
#include "records/EditionActions.h"

namespace Recalc {
namespace {

// Serves three tables, and s.table tells the account refresh which one was saved. The refresh
// reports failure by its result, so the reason is turned into a StoreError here.
void memberAccount(const Saved& s) {
    QString why;
    if (!mdlJxc::RefreshMemberAccountOf(s.table, s.owner, &why)) throw BillStore::StoreError(why);
}

}  // namespace

const std::vector<AfterSaveRow>& AfterSaveRows() {
    // Built once, on the first call; later calls return the same list, so the reference stays
    // valid.
    static const std::vector<AfterSaveRow> rows{
        {{"MEM_PAY", "JXC_IOCK", "HOTEL_SFB"}, memberAccount},
        {{"HT_XMB"}, ProjectSaved},
        {{"HT_FJ_YZSP"}, SealUseSaved},
        {{"HTB"}, ContractSaved},
        {{"HT_YJS"}, SettlementSaved},
        {{"HT_SFJH"}, PlanItemSaved},
        {{"HT_COST"}, CostSaved},
        {{"HT_PRODUCT"}, ProductSaved},
        {{"HT_FPGL"}, InvoiceSaved},
        {{"HT_SFB"}, ReceiptSaved},
        {{"HT_SKB", "HT_FKB"}, PaymentSaved},
        {{"HT_FKMX"}, PaymentDetailSaved},
        {{"HT_CLGY"}, MaterialSaved},
        {{"HT_JSGL"}, AccountSaved},
        {{"HT_CBF"}, CostElementSaved},
        {{"HT_JDGL", "HT_FJ_GZZB"}, ProgressSaved},
        {{"HT_XMJS"}, CompletionSaved},
        {{"HT_SBJS"}, PeriodSettlementSaved},
        {{"OA_AUTH"}, ApprovalSaved},
        {{"HT_SCS"}, ApproversSaved},
        {{"HT_CBG"}, ChangeSaved},
        {{"HT_GD"}, ArchivingSaved},
        {{"EQUIP_DBAUTH"}, ApprovalOfTransferSaved},
        {{"HT_ZLZW"}, DocumentSaved},
        {{"HT_SBZL"}, nullptr},
        {{"EQUIP_WX"}, RepairSaved},
        {{"EQUIP_RY"}, nullptr},
        {{"EQUIP_SG"}, AccidentSaved},
        {{"EQUIP_BY"}, UpkeepSaved},
        {{"EQUIP_IO"}, LendingSaved},
        {{"EQUIP_DBGL"}, EquipTransferSaved},
        {{"EQUIP_DAYS"}, RunningDaysSaved},
        {{"EQUIP_FYM"}, CostRecordSaved},
        {{"EQUIP_ZJDETAIL"}, nullptr},
        {{"RS_DDGL"}, TransferSaved},
        {{"RS_KQB"}, AttendanceSaved},
        {{"RS_DAIO"}, StaffFileMoveSaved},
        {{"CRM_NOTE"}, ContactSaved},
        {{"CRM_SALEBY"}, ServiceVisitSaved},
        {{"CRM_SALEBY2"}, SecondVisitSaved},
        {{"VEN_GRADE"}, GradingSaved},
        {{"EQUIP_LSM"}, SerialRecordSaved},
        {{"EQUIP_ZCJJ"}, HandOverSaved},
        {{"CRM_STOCK"}, CustomerStockSaved},
    };
    return rows;
}

void RegisterAfterSave() {
    InstallContractHooks();
    for (const AfterSaveRow& row : AfterSaveRows()) {
        // The handlers are called long after this loop, so they hold their own copies of the
        // branch and the table name.
        const Branch branch = row.branch;
        for (const QString& table : row.tables)
            mdlControl::RegisterAfterSave(table, [branch, table](ControlItems& fields, int owner, int record,
                                                                 Flex::FlexGrid*, QString* error) {
                // Tables with a null branch, such as HT_SBZL, report success without opening a
                // transaction step.
                if (!branch) return true;
                return BillStore::InOneTransaction("UpdateAfterSave", table, [&] {
                    branch(Saved{fields, table, owner, record});
                    // Reached only when the branch did not throw, so it stands for success.
                    return true;
                }, error);
            });
    }
}

}  // namespace Recalc
