// The layout designer's layout types (group mode): a new layout derived
// from the family's base, and derived layouts deleted with their rows.
#include "designers/LayoutTypes.h"
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridRowDelete.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

void dlgDBStyle::ProcAddDelGridType(int lngDel) {
    if (designDenied()) return;
    const int first = grdPage->FixedRows();
    if (grdPage->Rows() <= first) return;
    const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
    const auto idOf = [this, idCol](int row) {
        return idCol >= 0 ? int(Vb::Val(grdPage->TextMatrix(row, idCol))) : grdPage->RowData(row).toInt();
    };
    const int base = idOf(first);
    LayoutTypes::Outcome outcome;
    if (lngDel == 0) {
        outcome = LayoutTypes::GenNewType(*gDbSys, mMode, base, mlngGroupListGrid > 0 ? mlngGroupListGrid : base);
        if (outcome.ok) mlngObjID = outcome.id;
    } else {
        // The base layout, the first row, stays.
        if (grdPage->Row() <= first) return;
        QString message;
        std::vector<int> rows;
        if (!mdlGridEx::ShowDelMsg(*grdPage, message, rows)) return;
        std::vector<int> ids;
        for (const int row : rows)
            if (row > first && row < grdPage->Rows()) ids.push_back(idOf(row));
        if (ids.empty()) return;
        outcome = LayoutTypes::DeleteTypes(*gDbSys, gDbAdo.get(), mMode, mstrDftRptTable, ids);
        if (outcome.ok) mlngObjID = base;
    }
    if (!outcome.ok) {
        mdlFile::WriteErrLog(objectName(), QStringLiteral("ProcAddDelGridType"), QString::number(lngDel), outcome.error);
        Ui::MsgBox((lngDel == 0 ? QStringLiteral("增加录入界面样式失败：") : QStringLiteral("删除录入界面样式失败：")) +
                       outcome.error,
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // The list read again shows the stored rows, the new or the base layout current.
    LoadTableList(mlngSoftID);
}
