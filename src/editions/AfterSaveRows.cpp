#include "editions/AfterSaveRows.h"

#include "billfollow/PartyTotals.h"
#include "billstore/BillSteps.h"
#include "editions/RecalcSteps.h"
#include "records/EditionActions.h"

namespace Recalc {
namespace {

void memberAccount(const Saved& s) {
    QString why;
    if (!mdlJxc::RefreshMemberAccountOf(s.table, s.owner, &why)) throw BillStore::StoreError(why);
}

}  // namespace

const std::vector<AfterSaveRow>& AfterSaveRows() {
    static const std::vector<AfterSaveRow> rows{
        {{"MEM_PAY", "JXC_IOCK", "HOTEL_SFB"}, memberAccount},
        {{"HT_XMB"}, nullptr},
        {{"HT_FJ_YZSP"}, nullptr},
        {{"HTB"}, nullptr},
        {{"HT_YJS"}, nullptr},
        {{"HT_SFJH"}, nullptr},
        {{"HT_COST"}, nullptr},
        {{"HT_PRODUCT"}, nullptr},
        {{"HT_FPGL"}, nullptr},
        {{"HT_SFB"}, nullptr},
        {{"HT_SKB", "HT_FKB"}, nullptr},
        {{"HT_FKMX"}, nullptr},
        {{"HT_CLGY"}, nullptr},
        {{"HT_JSGL"}, nullptr},
        {{"HT_CBF"}, nullptr},
        {{"HT_JDGL", "HT_FJ_GZZB"}, nullptr},
        {{"HT_XMJS"}, nullptr},
        {{"HT_SBJS"}, nullptr},
        {{"OA_AUTH"}, nullptr},
        {{"HT_SCS"}, nullptr},
        {{"HT_CBG"}, nullptr},
        {{"HT_GD"}, nullptr},
        {{"EQUIP_DBAUTH"}, nullptr},
        {{"HT_ZLZW"}, nullptr},
        {{"HT_SBZL"}, nullptr},
        {{"EQUIP_WX"}, nullptr},
        {{"EQUIP_RY"}, nullptr},
        {{"EQUIP_SG"}, nullptr},
        {{"EQUIP_BY"}, nullptr},
        {{"EQUIP_IO"}, nullptr},
        {{"EQUIP_DBGL"}, nullptr},
        {{"EQUIP_DAYS"}, nullptr},
        {{"EQUIP_FYM"}, nullptr},
        {{"EQUIP_ZJDETAIL"}, nullptr},
        {{"RS_DDGL"}, nullptr},
        {{"RS_KQB"}, nullptr},
        {{"RS_DAIO"}, nullptr},
        {{"CRM_NOTE"}, nullptr},
        {{"CRM_SALEBY"}, nullptr},
        {{"CRM_SALEBY2"}, nullptr},
        {{"VEN_GRADE"}, nullptr},
        {{"EQUIP_LSM"}, nullptr},
        {{"EQUIP_ZCJJ"}, nullptr},
        {{"CRM_STOCK"}, nullptr},
    };
    return rows;
}

void RegisterAfterSave() {
    for (const AfterSaveRow& row : AfterSaveRows()) {
        const Branch branch = row.branch;
        for (const QString& table : row.tables)
            mdlControl::RegisterAfterSave(table, [branch, table](ControlItems& fields, int owner, int record,
                                                                 Flex::FlexGrid*, QString* error) {
                if (!branch) return true;
                return BillStore::InOneTransaction("UpdateAfterSave", table, [&] {
                    branch(Saved{fields, table, owner, record});
                    return true;
                }, error);
            });
    }
}

}  // namespace Recalc
