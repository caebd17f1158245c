// Two options of the bill window that change its columns: "多单位" shows or
// hides the auxiliary unit columns of every grid layout, and the size
// command lays out the size columns of the current line's size group.
#include "order/dlgOrder.h"

#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "grid/GridDispList.h"
#include "grid/GridSizeCols.h"
#include "grid/GridStyle.h"
#include "lookups/ColorSizeGroups.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QCheckBox>

int gGCLInPutType = 1;

namespace {

// The sizes of a group from the dictionary built when the account set was opened;
// nothing for a group it does not hold, which leaves the grid as it is.
std::optional<QList<mdlGridEx::GridSize>> sizesOf(int groupId) {
    const CalcParmDict* members = gSizeGroupDict.Find(QString::number(groupId) + u'K');
    if (!members) return std::nullopt;
    QList<mdlGridEx::GridSize> sizes;
    for (const auto& [key, member] : *members) {
        QString id = key;
        id.chop(1);
        sizes.append({id.toInt(), member.Code, member.Name});
    }
    return sizes;
}

}  // namespace

void dlgOrder::buildUnitOptions() {
    connect(chkFZUnit, &QCheckBox::clicked, this, [this] { chkFZUnit_Click(); });
    connect(chkGCLInPutType, &QCheckBox::clicked, this, [this](bool on) { gGCLInPutType = on ? 1 : 0; });
}

void dlgOrder::chkFZUnit_Click() {
    const int value = chkFZUnit->isChecked() ? 1 : 0;
    if (value == gUseFZUnit) return;
    gUseFZUnit = value;
    // Each step goes on when the one before failed, so the grid is restyled in any case.
    try {
        mdlReg::SaveRegSetting(QStringLiteral("UseFZUnit"), value);
    } catch (const std::exception&) {
    }
    const QString keys = QStringLiteral(" Where [Key] ='FZUnit' Or [Key]='UAmount1' Or [Key]='UAmount2' Or [Key]= "
                                        "'UPrice1' Or [Key]='UPrice2' Or [Key]='UBAmount'");
    try {
        if (gDbSys) gDbSys->ExecuteSql(QStringLiteral("Update GridDisp Set IsHidden=") + (value == 1 ? u'0' : u'1') + keys);
    } catch (const std::exception&) {
    }
    try {
        if (mlngGridTypeC != 0) mdlGridEx::ReloadGridStyle(grdPage, mlngGridTypeC, mlngMsgID);
    } catch (const std::exception&) {
    }
    // The other layouts this workstation has read already follow at their next use.
    try {
        const RecordsetPtr rs = gDbSys ? gDbSys->OpenRecordset(QStringLiteral("Select Distinct GridType From GridDisp") + keys) : nullptr;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            const int type = rs->Value(0).toInt();
            if (type != mlngGridTypeC && gGridDispList.Contains(type)) mdlGridEx::ReloadGridStyle(nullptr, type, mlngMsgID);
        }
    } catch (const std::exception&) {
    }
}

void dlgOrder::UpdateSizeCols() {
    const int row = grdPage->Row();
    if (row < grdPage->FixedRows() || row >= grdPage->Rows()) return;
    const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    if (!line) return;
    mdlGridEx::GridUpdateSizeColList(line->SizeGroupID, *grdPage, false, sizesOf);
    mdlGridEx::GridUpdateSizeColList(line->SizeGroupID, *grdSum, true, sizesOf);
}
