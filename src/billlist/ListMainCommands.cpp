// The main window's entries that act on the bill list window, each carried
// out by the window's own command for it.
#include "billlist/dlgFindOrder.h"

#include "platform/flexgrid/FlexGrid.h"
#include "shell/MainCommandIds.h"

#include <QAction>

namespace {

// The list pop-up's "显示隐藏列" and "附件管理".
constexpr int kListColumns = 4, kAttachments = 8;

}  // namespace

bool dlgFindOrder::CanRunMainCommand(int id) const {
    switch (id) {
        case ID_FILE_EXPORTEXCEL: {
            const QAction* a = Button(QStringLiteral("Export"));
            return a && a->isVisible() && a->isEnabled();
        }
        // The print of all the listed rows, "打印所有" of 套打.
        case ID_FILE_PREVIEW: return true;
        case ID_OBJECT_SHOWHIDECOL: return mlngGridType != 0;
        // Shown, it can hide; hidden, it needs a selected bill to show, as "附件管理" does.
        case ID_OBJECT_SHOWDETAIL:
            return !grdProp->isHidden() || (mlngSelMode != 1 && grdPage->Row() >= grdPage->FixedRows() &&
                                            grdPage->Row() < grdPage->Rows());
        default: return false;
    }
}

void dlgFindOrder::RunMainCommand(int id) {
    if (!CanRunMainCommand(id)) return;
    switch (id) {
        case ID_FILE_EXPORTEXCEL: Button(QStringLiteral("Export"))->trigger(); break;
        case ID_FILE_PREVIEW: ProcPrintPreview(); break;
        case ID_OBJECT_SHOWHIDECOL: RunCommand(kListColumns); break;
        case ID_OBJECT_SHOWDETAIL:
            if (grdProp->isHidden()) RunCommand(kAttachments);
            else grdProp->hide();
            break;
        default: break;
    }
}
