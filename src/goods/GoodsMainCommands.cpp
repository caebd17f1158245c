// The main window's entries that act on the goods window, each carried out
// by the window's own command for it.
#include "goods/frmGoods.h"

#include "shell/MainCommandIds.h"
#include "trees/GroupTreeMove.h"

#include <QAction>
#include <QSplitter>
#include <QToolBar>

namespace {

// The list pop-up's "显示隐藏列".
constexpr int kListColumns = 8;

}  // namespace

bool frmGoods::CanRunMainCommand(int id) const {
    // A button that is missing, hidden or disabled makes its main window entry unavailable too, so
    // the two cannot disagree.
    const auto usable = [this](const char* key) {
        const QAction* a = tbrTop0->findChild<QAction*>(QLatin1String(key));
        return a && a->isVisible() && a->isEnabled();
    };
    switch (id) {
        // The last argument is the direction: 0 asks for a move up, 1 for a move down.
        case ID_GROUP_MOVEUP: return mDbAdo && mdlIndex::CanIndexMoveTo(*treeGroup, 0);
        case ID_GROUP_MOVEDOWN: return mDbAdo && mdlIndex::CanIndexMoveTo(*treeGroup, 1);
        case ID_FILE_EXPORTEXCEL: return usable("Export");
        case ID_FILE_PREVIEW: return usable("PrintPreview");
        case ID_OBJECT_SHOWHIDECOL:
        case ID_OBJECT_SHOWDETAIL: return true;
        default: return false;
    }
}

void frmGoods::RunMainCommand(int id) {
    // IDs refused by CanRunMainCommand end here, so the cases below need no checks of their own
    // for a connection or a usable button.
    if (!CanRunMainCommand(id)) return;
    switch (id) {
        case ID_GROUP_MOVEUP:
        case ID_GROUP_MOVEDOWN: ProcMenuCmd(id); break;
        case ID_FILE_EXPORTEXCEL: ButtonClick(QStringLiteral("Export")); break;
        case ID_FILE_PREVIEW: ButtonClick(QStringLiteral("PrintPreview")); break;
        case ID_OBJECT_SHOWHIDECOL: ProcMenuCmd(kListColumns); break;
        case ID_OBJECT_SHOWDETAIL: {
            QWidget* pane = elcRight->widget(1);
            // isHidden tells the pane's own state; isVisible would also be false while the window
            // around it is not shown, and the toggle would go the wrong way.
            pane->setVisible(pane->isHidden());
            break;
        }
        default: break;
    }
}
