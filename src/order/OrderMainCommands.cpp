// The main window's entries that act on the bill window, each carried out
// by the window's own command for it; the bill commands do what their keys
// do, while their buttons may.
#include "order/dlgOrder.h"

#include "platform/flexgrid/FlexGrid.h"
#include "shell/MainCommandIds.h"

#include <QAction>
#include <QToolBar>

namespace {

// The line commands of the grid's pop-up menu that these entries stand for.
constexpr int kLineUp = 31, kLineDown = 32, kLineColumns = 1261;
// The commands the keys Ctrl+S and F10 run.
constexpr int kSaveKey = 2, kPreviewKey = 3;

bool usable(const QAction* a) { return a && a->isVisible() && a->isEnabled(); }

}  // namespace

bool dlgOrder::CanRunMainCommand(int id) const {
    switch (id) {
        case ID_GROUP_MOVEUP:
        case ID_GROUP_MOVEDOWN: {
            // Goods lines of a bill that may still change, as the pop-up menu offers them.
            const int row = currentDataRow();
            if (mlngPropType != 1 || grdPage->Editable() == 0 || row < 0) return false;
            return id == ID_GROUP_MOVEUP ? row > grdPage->FixedRows() : row < grdPage->Rows() - 1;
        }
        case ID_FILE_EXPORTEXCEL:
            return !tbrProp->isHidden() && usable(tbrProp->findChild<QAction*>(QStringLiteral("Excel")));
        case ID_FILE_PREVIEW: return usable(TopButton(QStringLiteral("PrintPreview")));
        case ID_OBJECT_SHOWHIDECOL: return mlngGridTypeC != 0;
        case ID_OBJECT_SHOWDETAIL: return elcPic != nullptr;
        case ID_BILL_ADD: return usable(TopButton(QStringLiteral("Add")));
        case ID_BILL_SAVE: return usable(TopButton(QStringLiteral("Save")));
        case ID_BILL_AUDIT: return usable(TopButton(QStringLiteral("Audit")));
        case ID_BILL_PREVIEW: return usable(TopButton(QStringLiteral("PrintPreview")));
        default: return false;
    }
}

void dlgOrder::RunMainCommand(int id) {
    if (!CanRunMainCommand(id)) return;
    switch (id) {
        case ID_GROUP_MOVEUP: CmdBars_Execute(kLineUp, {}); break;
        case ID_GROUP_MOVEDOWN: CmdBars_Execute(kLineDown, {}); break;
        case ID_FILE_EXPORTEXCEL: tbrProp_ButtonClick(QStringLiteral("Excel")); break;
        case ID_FILE_PREVIEW: tbrTop_ButtonClick(TopButton(QStringLiteral("PrintPreview"))); break;
        case ID_OBJECT_SHOWHIDECOL: CmdBars_Execute(kLineColumns, {}); break;
        case ID_OBJECT_SHOWDETAIL: elcPic->setVisible(elcPic->isHidden()); break;
        case ID_BILL_ADD: onCommand(kAddKey); break;
        case ID_BILL_SAVE: onCommand(kSaveKey); break;
        case ID_BILL_AUDIT: onCommand(kAuditKey); break;
        case ID_BILL_PREVIEW: onCommand(kPreviewKey); break;
        default: break;
    }
}
