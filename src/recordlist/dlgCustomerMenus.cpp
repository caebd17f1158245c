// The pop-up menus of the list window's panes: built anew on each right
// click from the window's present state, their choice sent to WinCmdMsg.
#include "recordlist/dlgCustomer.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/ListMenus.h"

#include <QCursor>

namespace {

// Fills a bar depth first: an item without children becomes a button, one with children a popup
// whose own bar is filled by the same call. One item with two children thus gives one entry here
// and two on the submenu.
void addItems(Bars::CommandBar& bar, const std::vector<ListMenus::Item>& items) {
    for (const ListMenus::Item& item : items) {
        if (item.children.empty()) {
            bar.AddButton(item.id, item.caption).SetBeginGroup(item.separator);
            continue;
        }
        Bars::Control& popup = bar.AddPopup(item.id, item.caption);
        popup.SetBeginGroup(item.separator);
        addItems(*popup.Bar(), item.children);
    }
}

}  // namespace

// Must run before a menu is asked for, since BuildPopupMenu creates its popups from CmdBars. The
// trees send customContextMenuRequested only while their context menu policy is
// Qt::CustomContextMenu.
void dlgCustomer::installMenus() {
    CmdBars = new Bars::CommandBars(this);
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { WinCmdMsg(id); });
    connect(CmdBars, &Bars::CommandBars::Update, this, &dlgCustomer::updateMenuItem);
    connect(treeGroup, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(ListMenus::GroupTree); });
    connect(treeNavigate, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(ListMenus::NavTree); });
}

std::unique_ptr<Bars::CommandBar> dlgCustomer::BuildPopupMenu(int kind) {
    ListMenus::MenuState state = ListMenus::StateOf(*this, gSoftID);
    const int filePath = grdPage->ColIndex(QStringLiteral("FilePath"));
    // True only from the second column on: a missing column gives -1 and the first gives 0, and
    // both leave it false.
    state.filePathAfterFirst = filePath > 0;
    state.tabSettingsBuilt = windowBuilt(QStringLiteral("dlgPropSet"));
    // CurrentPropTab is a stored function set by buildProps. Calling it while empty would throw,
    // and it can still answer that no tab is chosen.
    if (kind == ListMenus::PropGrid && CurrentPropTab)
        if (const std::optional<ListPropTab> tab = CurrentPropTab()) state.propGridType = tab->gridType;
    const std::vector<ListMenus::Item> items = ListMenus::Items(kind, state);
    // No items means no menu: the caller gets null and shows nothing.
    if (items.empty()) return nullptr;
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    addItems(*popup, items);
    // The states are refreshed once the items are in place and before the popup is handed out for
    // showing.
    CmdBars->UpdateControls(*popup);
    return popup;
}

void dlgCustomer::ShowPopupMenu(int kind) {
    try {
        // The popup is owned by this statement and is destroyed once ShowPopup has returned.
        if (std::unique_ptr<Bars::CommandBar> popup = BuildPopupMenu(kind)) CmdBars->ShowPopup(*popup, QCursor::pos());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ShowPopupMenu"), QString(), e);
    }
}

void dlgCustomer::updateMenuItem(int id, Bars::ControlState& state) { ListMenus::UpdateItem(*this, id, state); }
