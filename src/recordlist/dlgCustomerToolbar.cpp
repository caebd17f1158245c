// The four top toolbars of the list window and what their keys do.
#include "recordlist/dlgCustomer.h"

#include "approval/mdlDocAuthBatch.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "equipment/EquipReportStubs.h"
#include "grid/GridRowOrder.h"
#include "grid/mdlIO.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListCommandRights.h"
#include "recordlist/ListToolbarKeys.h"
#include "records/RecordDelete.h"
#include "shell/WindowRequest.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QDate>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

// Builds the four toolbars from tables of ButtonDef and turns clicks into calls on the window. The
// key of an entry becomes the object name of its action, ListToolbarKeys translates that name into
// an action kind, and runToolbarKind carries it out. Keys are thus the link between table, lookup
// and command, and renaming one means changing all the places that use it. buildTopBars has to run
// first, since the other methods find buttons by these names. Clicks on buttons and on drop-down
// items take separate lookups but meet in runToolbarAction, which catches and logs failures.
struct ButtonDef {
    const char* key;
    const char* caption;  // empty: a separator
    const char* tip;
    bool visible;
};

// The buttons in their order, with their visibility before the display set-up.
const ButtonDef kTop0[] = {{"BatchSubmit", "批量提交", "", false},
                           {"SearchOrder", "排序设置", "", true},
                           {"ReCode", "重新编码", "按一定规律重新编码", true},
                           {"PrintPreview", "打印", "", true}};
// An entry marked false is still created and connected, just hidden, so showing it later takes no
// more than setVisible.
const ButtonDef kTop1[] = {{"Add", "增加", "增加", true},
                           {"AddLike", "类似", "增加相似记录", true},
                           {"Edit", "修改", "修改记录", true},
                           {"Delete", "删除", "删除", true},
                           {"DelNull", "删空", "删除姓名为空", true},
                           {"", "", "", true},
                           {"First", "首项", "", false},
                           {"Pre", "前项", "", false},
                           {"Next", "下项", "", false},
                           {"Last", "末项", "", false},
                           {"Top", "顶部", "", true},
                           {"Up", "向上", "", true},
                           {"Down", "向下", "", true},
                           {"Bottom", "底部", "", true},
                           {"impSep", "", "", true},
                           {"Import", "导入", "", true},
                           {"Export", "导出", "导出到Excel", true},
                           {"Cancel", "取消", "", false},
                           {"Audit", "审核", "", false},
                           {"UnAudit", "反审", "", false},
                           {"", "", "", true},
                           {"Set", "设置", "", false},
                           {"Design", "设计", "", true},
                           {"Exit", "退出", "", true}};
// "AdvSql" is the key of this button and also of an item in the drop-down of Find. They do not
// clash, because buttons are looked up with ForButton and menu items with ForMenuItem.
const ButtonDef kTop2[] = {{"Find", "查询", "", true}, {"AdvSql", "高级", "高级查询", true}};
const ButtonDef kTop3[] = {{"AdvSqlFind", "按选定条件查询", "", true}};


const QString kOperatorRightsNeeded =
    QStringLiteral("需要有操作员管理权限,才能导出数据！") + QStringLiteral("\r\r") +
    QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");

}  // namespace

void dlgCustomer::buildTopBars() {
    const auto bar = [this](const char* name) {
        auto* b = new QToolBar(this);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    tbrTop0 = bar("tbrTop0");
    tbrTop1 = bar("tbrTop1");
    tbrTop2 = bar("tbrTop2");
    tbrTop3 = bar("tbrTop3");
    // Taking defs as const auto& keeps it an array of known length, which the range loop needs;
    // passed as a pointer it would not compile.
    const auto fill = [this](QToolBar* b, int index, const auto& defs) {
        for (const ButtonDef& d : defs) {
            QAction* a = *d.caption ? b->addAction(QString::fromUtf8(d.caption)) : b->addSeparator();
            a->setObjectName(QLatin1String(d.key));
            if (*d.tip) a->setToolTip(QString::fromUtf8(d.tip));
            a->setVisible(d.visible);
            // Separators have no caption and get no handler. The action is captured by value,
            // because the loop variable is gone by the time of a click.
            if (*d.caption) connect(a, &QAction::triggered, this, [this, index, a] { tbrTop_ButtonClick(index, a); });
        }
    };
    fill(tbrTop0, 0, kTop0);
    fill(tbrTop1, 1, kTop1);
    fill(tbrTop2, 2, kTop2);
    fill(tbrTop3, 3, kTop3);
    // The drop-down lists: 报表设置 under 打印, 高级查询 under 查询.
    const auto dropDown = [this](QToolBar* b, int index, const char* button, const char* key, const char* text) {
        // The button found here is used at once, so each dropDown call has to come after the fill
        // of its bar and name a key from that table.
        QAction* owner = Button(b, QLatin1String(button));
        auto* menu = new QMenu(this);
        menu->addAction(QString::fromUtf8(text))->setObjectName(QLatin1String(key));
        // The connection is made on the menu, not on the single item, so items added later are
        // handled as well; Import relies on this for its second entry.
        connect(menu, &QMenu::triggered, this, [this, index](QAction* item) { tbrTop_ButtonMenuClick(index, item); });
        owner->setMenu(menu);
        // With MenuButtonPopup the button still triggers its own action and only the arrow opens
        // the menu.
        if (auto* tool = qobject_cast<QToolButton*>(b->widgetForAction(owner)))
            tool->setPopupMode(QToolButton::MenuButtonPopup);
        return menu;
    };
    dropDown(tbrTop0, 0, "PrintPreview", "PrintSet", "报表设置");
    dropDown(tbrTop2, 2, "Find", "AdvSql", "高级查询");
    // 导入's drop-down: the list's rows back from a database file it was exported to.
    dropDown(tbrTop1, 1, "Import", "imptable", "从数据库文件追加记录")
        ->addAction(QStringLiteral("从数据库文件导入分组和记录(替换现有)"))
        ->setObjectName(QStringLiteral("impgroup"));
}

// The record layout designer's button shows where the program has the designer.
void dlgCustomer::hideCommandsNotBuilt() {
    if (windowBuilt(QStringLiteral("dlgDBStyle"))) return;
    // A bar without a Design button, such as tbrTop0, yields null and is passed over.
    for (QToolBar* b : {tbrTop0, tbrTop1})
        if (QAction* a = Button(b, QStringLiteral("Design"))) a->setVisible(false);
}

void dlgCustomer::tbrTop_ButtonClick(int, QAction* button) {
    // The object name alone selects the action; the index of the toolbar plays no part.
    if (button) runToolbarAction(ListToolbarKeys::ForButton(button->objectName()), QStringLiteral("tbrTop_ButtonClick"));
}

void dlgCustomer::tbrTop_ButtonMenuClick(int, QAction* item) {
    if (item) runToolbarAction(ListToolbarKeys::ForMenuItem(item->objectName()), QStringLiteral("tbrTop_ButtonMenuClick"));
}

// A failing command ends with a line in the error log, without a message.
void dlgCustomer::runToolbarAction(const ListToolbarKeys::Action& action, const QString& procName) {
    try {
        runToolbarKind(action);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, procName, QString(), e);
    }
}

// The meaning of action.value depends on the kind: the operType for Record, the command number for
// Command, the mode for AdvancedSearch, and 1 for "with groups" in ImportTable.
void dlgCustomer::runToolbarKind(const ListToolbarKeys::Action& action) {
    using ListToolbarKeys::Kind;
    switch (action.kind) {
        case Kind::None: break;
        case Kind::Reload:
            mdlRpt::NoOpCustomerProc(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")), {});
            // The empty condition goes back to the selected groups and drops the search that was
            // in force.
            LoadMainRSToGrid({}, 0);
            break;
        // The permission check for this kind sits in ObjectAddDelEx, while deleteRecords makes its
        // own.
        case Kind::Record: ObjectAddDelEx(action.value, 0); break;
        case Kind::Delete: deleteRecords(); break;
        case Kind::DeleteEmpty: mdlDoc::ObjectDelNull(mlngMsgID, *grdPage, mstrTableName, QStringLiteral("Name")); break;
        case Kind::Export: exportList(); break;
        case Kind::Command: WinCmdMsg(action.value); break;
        case Kind::Move:
            // Moving rewrites the order numbers, as renumbering (command 3) does.
            if (ListCommandRights::Refused(3, mlngMsgID, windowTitle())) break;
            // Without an open database nothing moves, since the new order could not be stored. The
            // visible row numbers are renewed only if the move reports success.
            if (mDbAdo && mdlGridEx::GridGotoPos(*grdPage, action.key, *mDbAdo, mstrTableName))
                mdlGridEx::RenumberGridRows(*grdPage);
            break;
        case Kind::Report: {
            mdlNav::WindowRequest request{QStringLiteral("ShowReport"), mlngMsgID, false, false, {}};
            // The call is put into the request before OpenWindow, which takes both together.
            request.Call(QStringLiteral("ShowReport"), {-1, true});
            mdlNav::OpenWindow(request);
            break;
        }
        case Kind::Design: designLayout(); break;
        case Kind::Find: FindByQueryBar(); break;
        case Kind::AdvancedSearch: ProcAdvSearch(action.value); break;
        case Kind::Close: close(); break;
        case Kind::BatchSubmit: batchSubmit(); break;
        case Kind::ImportTable: importTables(action.value == 1); break;
    }
}

// Exporting needs the export right of the list's command and of the
// operator rights, and the user rights' own.
void dlgCustomer::exportList() {
    // A refusal here ends without a message from this method, unlike the check that follows.
    if (mlngMsgID != 0 && mdlSystem::CheckOperPerm(mlngMsgID, 7)) return;
    // One denial is enough: a user who holds right 7 for this list but is denied 1249 with 1 still
    // gets the warning and no export.
    if (mdlSystem::IsOperDenied(mlngMsgID, 7) || mdlSystem::IsOperDenied(1073, 7) || mdlSystem::IsOperDenied(1249, 1)) {
        Ui::MsgBox(QStringLiteral("用户") + gUserName + kOperatorRightsNeeded, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    mdlIO::ProcExport(this, *grdPage, windowTitle());
}

// The import right of the list's command, as 导入 asks it; the list shows
// what came in.
void dlgCustomer::importTables(bool withGroups) {
    // The check comes before the tab list is gathered, so a refused user causes no further work.
    if (ListCommandRights::Refused(1076, mlngMsgID, windowTitle())) return;
    QString tabs;
    try {
        tabs = GetTablePropList();
    } catch (const std::exception&) {
        // a list whose tabs are not built has none to bring along
    }
    // The contacts come along with their customers.
    if (const QString child = GetTableChild(); !child.isEmpty()) tabs += u'|' + child;
    // An empty group table name asks for the records alone. The list is loaded again only when the
    // import reports success, so a cancelled one leaves the current search on screen.
    if (mdlIO::ProcImportTable(withGroups ? mstrTableGroup : QString(), mstrTableName, tabs)) LoadMainRSToGrid({}, 0);
}

void dlgCustomer::designLayout() {
    if (mdlSystem::IsOperDenied(mlngMsgID, 6)) {
        Ui::MsgBox(QStringLiteral("您没有权限执行此项操作，需要获得相应的操作执行权限！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // hideCommandsNotBuilt tests for this same window name when it decides whether to show the
    // button, so the two strings have to change together.
    mdlNav::WindowRequest request{QStringLiteral("dlgDBStyle"), mlngMsgID, true, false, {}};
    request.Call(QStringLiteral("InitEx"), {mlngGridType, mlngSoftID, QStringLiteral("DBTblDftRpt")});
    mdlNav::OpenWindow(request);
}

// The checked rows go for approval; the list then shows again what the
// navigation entry chosen last shows, or the chosen groups without one.
void dlgCustomer::batchSubmit() {
    // Saving comes before the reload, so the rows are read with their new approval state.
    mdlDoc::SaveAuthInfoAll(mlngAuthState, mstrCaption, *grdPage, mlngGridType, mstrTableName);
    // Calling the click handler repeats what a click on that entry does, so the list returns by
    // the same path. SelectedItem gives null when nothing is selected, and the empty condition
    // then takes over.
    if (TreeNode* node = treeNavigate->SelectedItem()) treeNavigate_NodeClick(node);
    else LoadMainRSToGrid({}, 0);
}
