// The import action: its checks, then the hand-over to the writer or the
// grid copy of the opener's kind.
#include "dataimport/ImportRun.h"
#include "dataimport/ImportTargets.h"
#include "dataimport/SourceGrid.h"
#include "dataimport/dlgImpData.h"

#include "grid/GridRowCopy.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QCoreApplication>
#include <QRadioButton>

namespace {

void warn(const QString& text) { Ui::MsgBox(text + QStringLiteral("      "), Ui::Buttons::Ok, Ui::Icon::Warning); }

}  // namespace

void dlgImpData::StartImport() {
    using namespace DataImport;
    if (grdTbl->Cols() <= grdTbl->FixedCols()) return warn(QStringLiteral("无数据内容可导入！"));
    if (!chooseRows()) return;
    if (!HasMappedColumn(*grdTbl, mdicDisp)) return warn(QStringLiteral("请至少选定一列匹配，在第一行中下拉选择，再导入！"));
    // The opener may have closed since it set the window up.
    if (mHadParent && !mfrmParent) return warn(QStringLiteral("导入的目标窗口已经关闭！"));
    SetColKeys(*grdTbl, mdicDisp);
    handOver();
}

bool dlgImpData::chooseRows() {
    using namespace DataImport;
    if (optRang[1]->isChecked()) {
        if (grdTbl->Rows() > kMappingRow) grdTbl->SetIsSelected(kMappingRow, false);
        if (grdTbl->SelectedRows() < 1) {
            warn(QStringLiteral("请选定数据内容，再导入！"));
            return false;
        }
    } else if (grdTbl->Rows() <= kFirstDataRow) {
        warn(QStringLiteral("无数据内容可导入！"));
        return false;
    }
    return true;
}

void dlgImpData::handOver() {
    if (mlTreeMode == 0 && mlImpType == 1) return handOverLines();
    DataImport::ImportRun run;
    run.window = this;
    run.grdTbl = grdTbl;
    run.grdTarget = mgrdTarget;
    run.table = mstrTable;
    run.tableGroup = mstrTableGroup;
    run.groupId = mlngGroupID;
    run.parentId = mlngParentID;
    run.treeMode = mlTreeMode == 1;
    run.options.checkCode = mlchkCheck == 1;
    run.options.checkName = mlchkCheckName == 1;
    run.options.mergeByCode = mlchkImpCol == 1;
    run.options.insertAfterCurrentRow = mlchkImpRowPos == 1;
    run.options.autoGroup = mlchkAutoGroup == 1;
    run.options.defaultDateToday = mlchkDftDate == 1;
    run.options.allRows = optRang[0]->isChecked();
    auto* target = qobject_cast<Flex::FlexGrid*>(mgrdTarget.data());
    const int rowsBefore = target ? target->Rows() : 0;
    if (mlImpType == 2 && mlTreeMode == 0)
        DataImport::ProcImpProp(run);
    else
        DataImport::ProcInsDataEx(run);
    // The writer shows the new records in the opener's grid; the opener counts them.
    auto* list = dynamic_cast<DataImport::ListTarget*>(mfrmParent.data());
    if (list && target && target->Rows() > rowsBefore) list->RowsImported(target, mstrTable, target->Rows() - rowsBefore);
}

void dlgImpData::handOverLines() {
    using namespace DataImport;
    if (optRang[0]->isChecked())
        for (int r = grdTbl->FixedRows(); r < grdTbl->Rows(); ++r) grdTbl->SetIsSelected(r, true);
    grdTbl->SetIsSelected(kMappingRow, false);
    if (!mstrField.isEmpty()) {
        auto* target = dynamic_cast<CodeListTarget*>(mfrmParent.data());
        if (!target) return warn(QStringLiteral("导入的目标窗口已经关闭！"));
        target->GridImpMtlByBarCode(grdTbl);
        QCoreApplication::processEvents();
        return;
    }
    auto* lines = qobject_cast<Flex::FlexGrid*>(mgrdTarget.data());
    if (!lines) return warn(QStringLiteral("导入的目标窗口已经关闭！"));
    // The owner's table numbers the new lines; lines go after the current
    // one when the user asks so. The duplicate-code question is not offered
    // for lines, so none are skipped.
    mdlGridEx::GridCopySrcToDst(*grdTbl, *lines, mlchkCodeAuto, mstrTableEx, mlngObjID, mlchkImpRowPos, 0);
}
