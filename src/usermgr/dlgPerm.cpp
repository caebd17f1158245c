/*
 * Edits the rights of the owner selected in treeUser: function rights in grdPage and report rights
 * in treeRpt, or, after SetGroupSet, the rights to a table's groups in treeRpt alone. A click on
 * an owner leads through reloadGrid to LoadPerm, which fills both and keeps shownChecks_ and
 * shownReports_ as a picture of what was loaded; saveRights compares with that picture and writes
 * the differences. gUsePermGroup decides whether the tree lists users or permission groups, so
 * loadOwners runs again after a switch. settingChecks_ is raised while code sets report checks, so
 * that treeRpt_NodeCheck answers only the user.
 */
#include "usermgr/dlgPerm.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlParmSet.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "usermgr/PermGrid.h"
#include "usermgr/PermMode.h"
#include "usermgr/RightsStore.h"
#include "usermgr/dlgAddUser.h"
#include "usermgr/dlgPickTemplate.h"
#include "usermgr/dlgPwd.h"
#include "users/AccountQuery.h"
#include "users/GroupPerm.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString kSysUsers = QStringLiteral("Sys_Users");
const QString kSysPermGroup = QStringLiteral("Sys_PermGroup");

bool groupMode() { return gUsePermGroup == 1; }

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning, Ui::AppTitle()); }
void inform(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Information, Ui::AppTitle()); }

// Buttons by key and caption.
void addButtons(QToolBar* bar, std::initializer_list<std::pair<const char*, const char*>> buttons) {
    // The key becomes the action's object name. button finds the action by it, and TopButton and
    // SelButton choose what to do by it, so a key changed here has to change there too.
    for (const auto& [key, caption] : buttons)
        bar->addAction(QString::fromUtf8(caption))->setObjectName(QString::fromLatin1(key));
}

QAction* button(QToolBar* bar, const char* key) { return bar->findChild<QAction*>(QString::fromLatin1(key)); }

// No node gives 0, so callers that must tell a missing node from a real one test the pointer
// first.
int idOf(const TreeNode* node) { return node ? mdlIndex::GroupIdOf(node->Key()) : 0; }

// A tree's Expand event loads the node's children on first opening.
void loadOnExpand(TreeView* tree, const std::function<DbLink*()>& db) {
    QObject::connect(tree, &TreeView::Expand, tree, [tree, db](TreeNode* node) {
        // The connection is asked for at each expansion, so the tree uses the one open at that
        // moment; without one the node is left as it is.
        DbLink* link = db();
        if (!link) return;
        bool showCode = false;
        mdlIndex::LoadIndex(*tree, *link, node, 0, showCode);
    });
}

}  // namespace

// Builds and connects the widgets but loads no data. The owner may still call SetGroupSet before
// the first show, which decides what is loaded.
dlgPerm::dlgPerm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPerm"));
    setWindowTitle(QStringLiteral("用户权限设置"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(13236 / mdlReg::kTwipsPerPixel, 8520 / mdlReg::kTwipsPerPixel);

    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    // No user list window: users are kept in this one.
    addButtons(tbrTop, {{"AddUser", "增加用户"}, {"AddPerm", "增加权限"}, {"DelPerm", "删除权限组"},
                        {"DelUser", "删除用户"}, {"EditPwd", "修改密码"}, {"Exit", "退出"}});
    treeUser = new TreeView(this);
    treeUser->setObjectName(QStringLiteral("treeUser"));
    treeUser->SetImageList(mdlIndex::TreeIcons());
    treeUser->setContextMenuPolicy(Qt::CustomContextMenu);

    tblSel = new QToolBar(this);
    tblSel->setObjectName(QStringLiteral("tblSel"));
    addButtons(tblSel, {{"SelAll", "全选"}, {"UnSelAll", "全清"}, {"UnSel", "反选"}, {"Save", "保存"}, {"Exit", "退出"}});
    chkUserPermGorup = new QCheckBox(QStringLiteral("采用权限授权模式"), this);
    chkUserPermGorup->setObjectName(QStringLiteral("chkUserPermGorup"));
    tblSel->addWidget(chkUserPermGorup);

    Label1 = new QLabel(QStringLiteral("报表查询权限设置"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    treeRpt = new TreeView(this);
    treeRpt->setObjectName(QStringLiteral("treeRpt"));
    treeRpt->Checkboxes = true;
    treeRpt->SetImageList(mdlIndex::TreeIcons());
    Label2 = new QLabel(QStringLiteral("功能权限设置"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    treeRole = new TreeView(this);
    treeRole->setObjectName(QStringLiteral("treeRole"));
    treeRole->SetImageList(mdlIndex::TreeIcons());
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    PermGrid::Setup(*grdPage, gSoftID);
    CmdBars = new Bars::CommandBars(this);

    // Three columns: owners, reports, the function pane (tree above the grid).
    auto column = [this](std::initializer_list<QWidget*> widgets) {
        auto* box = new QWidget(this);
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets) layout->addWidget(w);
        return box;
    };
    auto* functions = new QSplitter(Qt::Vertical, this);
    functions->addWidget(treeRole);
    functions->addWidget(grdPage);
    functions->setStretchFactor(1, 2);
    functionPane_ = column({Label2, functions});
    auto* right = new QSplitter(Qt::Horizontal, this);
    right->addWidget(column({Label1, treeRpt}));
    right->addWidget(functionPane_);
    right->setStretchFactor(1, 3);
    auto* main = new QSplitter(Qt::Horizontal, this);
    main->setObjectName(QStringLiteral("elcMain"));
    main->addWidget(column({tbrTop, treeUser}));
    main->addWidget(column({tblSel, right}));
    main->setStretchFactor(1, 4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(main);

    for (QAction* a : tbrTop->actions())
        connect(a, &QAction::triggered, this, [this, a] { TopButton(a->objectName()); });
    // The toolbar's actions include the one that holds the check box. It has no object name, so
    // SelButton would find no matching key for it.
    for (QAction* a : tblSel->actions())
        connect(a, &QAction::triggered, this, [this, a] { SelButton(a->objectName()); });
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { OnCommand(id); });
    connect(treeUser, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { treeUser_NodeClick(static_cast<TreeNode*>(item)); });
    connect(treeUser, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(0); });
    connect(treeRole, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { treeRole_NodeClick(static_cast<TreeNode*>(item)); });
    // itemChanged is also sent when code sets a check, hence the test of settingChecks_.
    connect(treeRpt, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!settingChecks_) treeRpt_NodeCheck(static_cast<TreeNode*>(item));
    });
    loadOnExpand(treeUser, [] { return gDbAdo.get(); });
    // mlngGroupSet is read when a node opens, not here, because SetGroupSet runs after the
    // constructor. Group tables are read from the account set, the report list from gDbSys.
    loadOnExpand(treeRpt, [this] { return mlngGroupSet ? gDbAdo.get() : gDbSys.get(); });
    // The function tree opens two levels deep.
    connect(treeRole, &TreeView::Expand, this, [this](TreeNode* node) {
        // Below the second level the placeholder child is removed instead of being replaced by
        // real children, so the node no longer looks as if it could be opened.
        if (node->Tag.toInt() >= 2) {
            if (TreeNode* dummy = mdlIndex::DummyChildOf(node)) treeRole->Remove(dummy);
        } else if (gDbAdo) {
            bool showCode = false;
            mdlIndex::LoadIndex(*treeRole, *gDbAdo, node, 0, showCode);
        }
    });
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this,
            [this](int, int col, bool& cancel) { cancel = !PermGrid::MayEdit(*grdPage, col); });
    connect(grdPage, &Flex::FlexGrid::AfterEdit, this,
            [this](int row, int col) { PermGrid::SpreadAfterEdit(*grdPage, row, col); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int buttonNo, int, int, int) {
        if (buttonNo == Flex::ButtonRight) ShowPopupMenu(1);
    });
}

// Has to be called before the first show: formLoad reads mlngGroupSet to choose what treeRpt lists
// and whether the function pane is hidden.
void dlgPerm::SetGroupSet(const QString& groupTable) {
    mlngGroupSet = 1;
    mstrGroupTable = groupTable;
    mlngGroupKind = mdlSystem::GetGroupTableKind(groupTable);
}

void dlgPerm::showEvent(QShowEvent* event) {
    // The flag is set before loading, so formLoad runs once for the dialog however often it is
    // shown.
    if (!loaded_) {
        loaded_ = true;
        formLoad();
    }
    QDialog::showEvent(event);
}

void dlgPerm::formLoad() {
    mdlReg::LoadFormPos(this);
    mlngCurRoleID = gSoftID;
    loadOwners();
    if (!gDbAdo) return;
    bool showCode = false;
    treeRole->Tag = QStringLiteral("Sys_Roles");
    mdlIndex::LoadIndex(*treeRole, *gDbAdo, nullptr, 0, showCode, gRoleStrIndex);
    mdlIndex::ExpandNode(*treeRole);
    // Filling the tree can send itemChanged for the new nodes; with the flag up they are not taken
    // for clicks of the user.
    settingChecks_ = true;
    if (mlngGroupSet) {
        Label1->setText(QStringLiteral("分组权限设置，如果一个分组都没没有选中则代表有所有分组查看的权限"));
        treeRpt->Tag = mstrGroupTable;
        mdlIndex::LoadIndexAll(*treeRpt, *gDbAdo, nullptr, 0, false);
        functionPane_->hide();
    } else if (gDbSys) {
        treeRpt->Tag = QStringLiteral("AnlyList");
        mdlIndex::LoadIndexAll(*treeRpt, *gDbSys, nullptr, 0, false, gRptStrIndex);
        mdlIndex::ExpandNode(*treeRpt);
    }
    settingChecks_ = false;
}

// Runs on the first load and again after a change of mode, because the other mode lists its owners
// from another table. The tree's Tag holds that table's name, and the load and both delete
// commands work by it, so it is set before the tree is filled.
void dlgPerm::loadOwners() {
    chkUserPermGorup->setChecked(gUsePermGroup == 1);
    const bool groups = groupMode();
    treeUser->Tag = groups ? kSysPermGroup : kSysUsers;
    for (const char* key : {"AddPerm", "DelPerm"}) button(tbrTop, key)->setVisible(groups);
    for (const char* key : {"AddUser", "DelUser", "EditPwd"}) button(tbrTop, key)->setVisible(!groups);
    treeUser->Clear();
    PermGrid::Clear(*grdPage);
    // The old id belonged to the tree just cleared. With -1 the next click on an owner is not
    // mistaken for a repeated one.
    mlngCurUserID = -1;
    if (!gDbAdo) return;
    bool showCode = false;
    mdlIndex::LoadIndex(*treeUser, *gDbAdo, nullptr, 0, showCode);
    mdlIndex::ExpandNode(*treeUser);
}

void dlgPerm::done(int result) {
    mdlReg::SaveFormPos(this);
    mlngGroupSet = 0;
    QDialog::done(result);
}

void dlgPerm::OnCommand(int id) {
    // Called from a signal. Exceptions must not pass through Qt's event loop, so a failure is
    // logged here and the window stays open.
    try {
        switch (id) {
        case 5: return SelectPerm(QStringLiteral("selall"));
        case 6: return SelectPerm(QStringLiteral("unselall"));
        case 7: return SelectPerm(QStringLiteral("selrow"));
        case 8: return SelectPerm(QStringLiteral("unselrow"));
        case 11: return ProcPermCopyFromGroup();
        case 12: return ProcPermCopyPaste(1, 0);
        case 13: return ProcPermCopyPaste(0, 0);
        case 14: return ProcPermCopyPaste(0, 1);
        case 1035:
        case 1036:
            // The two routes count differently: for 1035 IndexAdd gets 0, while ProcUserAdd gets
            // 1, which there means a top row.
            if (groupMode()) return mdlIndex::IndexAdd(*treeUser, *gDbAdo, id == 1035 ? 0 : 1);
            return ProcUserAdd(*treeUser, id == 1035 ? 1 : 0);
        case 1037: return UserDel(*treeUser, *gDbAdo, QString(), true);
        case 1038: return mdlIndex::IndexReName(*treeUser, *gDbAdo, QString());
        case 1041: return mdlIndex::IndexMoveTo(*treeUser, *gDbAdo, 0);
        case 1042: return mdlIndex::IndexMoveTo(*treeUser, *gDbAdo, 1);
        default: return;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("CmdBars_Execute"), QString(), e);
    }
}

void dlgPerm::TopButton(const QString& key) {
    const QString k = key.toLower();
    try {
        if (k == QLatin1String("addperm")) mdlIndex::IndexAdd(*treeUser, *gDbAdo, 0);
        else if (k == QLatin1String("delperm")) mdlIndex::IndexDelete(*treeUser, *gDbAdo, treeUser->Tag, true, false);
        else if (k == QLatin1String("adduser")) ProcUserAdd(*treeUser, 0);
        else if (k == QLatin1String("deluser")) UserDel(*treeUser, *gDbAdo, QString(), true);
        else if (k == QLatin1String("exit")) reject();
        else if (k == QLatin1String("editpwd")) {
            TreeNode* node = treeUser->SelectedItem();
            if (!node) return warn(QStringLiteral("请选择用户 ！"));
            dlgPwd pwd(this);
            pwd.Init(gDbAdo.get(), node->Text(), 1);
            Ui::ExecModal(pwd);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrTop_ButtonClick"), QString(), e);
    }
}

void dlgPerm::SelButton(const QString& key) {
    const QString k = key.toLower();
    try {
        if (k == QLatin1String("exit")) return reject();
        if (k == QLatin1String("save")) {
            // Save has two routes. In group-table mode the checked groups are handed to
            // SaveUserGroupPerm; otherwise SavePermission writes function and report rights and,
            // if the check box asks for it, the mode.
            if (!mlngGroupSet) return SavePermission();
            QStringList checked;
            for (TreeNode* node : treeRpt->Nodes())
                if (node->Checked()) checked << node->Key();
            TreeNode* node = treeUser->SelectedItem();
            std::optional<mdlIndex::UserNodeChoice> choice;
            // Stays empty when no owner is selected; SaveUserGroupPerm gets that as a missing
            // choice.
            if (node) choice = mdlIndex::UserNodeChoice{node->Key(), node->Children() > 0};
            mdlIndex::SaveUserGroupPerm(choice, checked, mlngGroupKind, mlngCurUserID);
            return;
        }
        if (k == QLatin1String("selall") || k == QLatin1String("unselall") || k == QLatin1String("unsel")) {
            // Without a group table the buttons act on the grid and the report tree together; with
            // one the grid is hidden and only the tree changes.
            if (!mlngGroupSet) return SelectPerm(k);
            settingChecks_ = true;
            mdlIndex::SelectTree(*treeRpt, k);
            settingChecks_ = false;
        }
    } catch (const std::exception& e) {
        // The exception may have come from SelectTree with the flag still up. Left up, it would
        // make the tree ignore the user's later checks.
        settingChecks_ = false;
        mdlFile::WriteErrLog(this, QStringLiteral("tblSel_ButtonClick"), QString(), e);
    }
}

void dlgPerm::SelectPerm(const QString& sSelType) {
    const QString mode = sSelType.toLower();
    if (mode == QLatin1String("selrow") || mode == QLatin1String("unselrow")) {
        // A current row inside the header means that no row is selected.
        if (grdPage->Row() < grdPage->FixedRows()) return warn(QStringLiteral("请选定行！"));
        PermGrid::SetRow(*grdPage, grdPage->Row(), mode == QLatin1String("selrow"));
        return;
    }
    if (mode != QLatin1String("selall") && mode != QLatin1String("unselall") && mode != QLatin1String("unsel")) return;
    // Changes only what the window shows. Nothing is stored until Save, which finds the changed
    // rows by their check marks.
    PermGrid::SetAll(*grdPage, mode);
    settingChecks_ = true;
    mdlIndex::SelectTree(*treeRpt, mode);
    settingChecks_ = false;
}

// Gives the id under which the rights shown for a node are stored. A permission group owns its
// rights; a user may take them from a template user, whose id is returned instead. For a user on
// the template 模板 the marks get -[模板] added, and a user who is a template himself gets -(权限模板).
int dlgPerm::ownerOf(int id, QString* marks) const {
    if (groupMode()) return id;
    int tempFlag = 0;
    QString ownerName;
    const int owner = mdlSystem::GetPermTemplateUser(id, tempFlag, ownerName);
    if (marks) {
        if (owner != id) *marks += QStringLiteral("-[") + ownerName + u']';
        if (tempFlag == 1) *marks += QStringLiteral("-(权限模板)");
    }
    return owner;
}

void dlgPerm::treeUser_NodeClick(TreeNode* node) {
    // A second click on the current owner does nothing, so it does not throw away checks that are
    // not yet saved.
    if (!node || idOf(node) == mlngCurUserID) return;
    mlngCurUserID = idOf(node);
    captionBase_ = QStringLiteral("权限管理[") + node->Text() + u']';
    setWindowTitle(captionBase_);
    // LoadPerm and SavePermission read the selected node from the tree, not from mlngCurUserID, so
    // the selection has to be set before reloadGrid.
    treeUser->SetSelectedItem(node);
    if (!mlngGroupSet) return reloadGrid();
    const auto groups =
        mdlIndex::LoadUserGroupPerm(mdlIndex::UserNodeChoice{node->Key(), node->Children() > 0}, mlngGroupKind, mlngCurUserID);
    if (groups) setReportChecks([&](TreeNode* n) { return groups->contains(idOf(n)); });
}

void dlgPerm::treeRole_NodeClick(TreeNode* node) {
    if (!node || idOf(node) == mlngCurRoleID) return;
    mlngCurRoleID = idOf(node);
    reloadGrid();
}

// Checks not yet saved are lost, because grid and report tree are filled again from the stored
// rights. The grid is cleared first since LoadPerm only appends rows. With no owner selected it
// stays empty.
void dlgPerm::reloadGrid() {
    PermGrid::Clear(*grdPage);
    LoadPerm();
}

void dlgPerm::LoadPerm() {
    TreeNode* node = treeUser->SelectedItem();
    if (!node) return;
    QString marks;
    const int owner = ownerOf(idOf(node), &marks);
    if (!groupMode()) setWindowTitle(captionBase_ + marks);  // the marks afresh on every load
    // Drawing is off while the rows are added. It is turned on again after the catch, so a failed
    // load does not leave the grid frozen.
    grdPage->SetRedraw(false);
    try {
        const QList<RightsStore::CommandNode> commands = RightsStore::EditionCommands();
        const QHash<QString, QString> stored = RightsStore::StoredStrings(owner);
        for (const RightsStore::CommandNode& command : commands) {
            clsPerm perm;
            perm.RoleID = command.roleId;
            // A command without a stored row carries its default string as the previous one, so an
            // S in the default survives a later save. Its boxes stay empty all the same, because
            // ShowStored runs only for stored strings.
            perm.PermString = stored.value(command.roleId, command.defaultPerm);
            perm.MsgID = command.commandId;
            PermGrid::AddCommandRow(*grdPage, perm, command.name);
            if (stored.contains(command.roleId)) PermGrid::ShowStored(*grdPage, grdPage->Rows() - 1, perm.PermString);
        }
        // Comes after the last command row: it moves itself to row 1, and ShowStored above relies
        // on the newest command being the last row.
        PermGrid::AddSelectAllRow(*grdPage);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadPerm"), QString(), e);
    }
    grdPage->SetRedraw(true);
    shownChecks_.clear();
    // Taken when the rows are in their final places. The select-all row has an entry as well, so
    // that index r - FixedRows fits each row: with one header row, grid row 4 is entry 3.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) shownChecks_.append(PermGrid::CheckMarks(*grdPage, r));
    LoadUserRptPerm();
}

void dlgPerm::setReportChecks(const std::function<bool(TreeNode*)>& checked) {
    settingChecks_ = true;
    for (TreeNode* n : treeRpt->Nodes()) n->SetChecked(checked(n));
    settingChecks_ = false;
}

void dlgPerm::LoadUserRptPerm() {
    TreeNode* node = treeUser->SelectedItem();
    if (!node) return;
    // Cleared first, because an owner without a report row would otherwise keep the checks of the
    // owner shown before.
    setReportChecks([](TreeNode*) { return false; });
    try {
        const std::optional<QString> list = RightsStore::ReportList(ownerOf(idOf(node), nullptr));
        // The bars on both sides of the number keep ids apart: in |3|15| a search for |5| finds
        // nothing, while |15| is found.
        if (list)
            setReportChecks([&](TreeNode* n) { return list->contains(u'|' + QString::number(idOf(n)) + u'|'); });
        // Built from the checks rather than taken from the stored list, so it has the same form
        // and order as the string saveRights compares it with. An id stored for a report that the
        // tree does not show is no difference.
        shownReports_ = checkedReports();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadUserRptPerm"), QString(), e);
    }
}

// Lists the checked nodes in the order of Nodes: ids 3 and 15 give |3|15|, and no check gives a
// single bar.
QString dlgPerm::checkedReports() const {
    QString reports = QStringLiteral("|");
    for (TreeNode* n : treeRpt->Nodes())
        if (n->Checked()) reports += QString::number(idOf(n)) + u'|';
    return reports;
}

void dlgPerm::treeRpt_NodeCheck(TreeNode* node) {
    // Each SetChecked below sends itemChanged; without the flag every one would come back here.
    // Checking a node passes its state to its direct children and checks the folders above it,
    // while unchecking leaves the folders above alone.
    settingChecks_ = true;
    const bool checked = node->Checked();
    for (int i = 0; i < node->Children(); ++i) node->Child(i)->SetChecked(checked);
    if (checked)
        for (TreeNode* up = node->Parent(); up; up = up->Parent()) up->SetChecked(true);
    settingChecks_ = false;
}

void dlgPerm::SavePermission() {
    const int wantedMode = chkUserPermGorup->isChecked() ? 1 : 0;
    const bool modeChanges = wantedMode != gUsePermGroup;
    TreeNode* node = treeUser->SelectedItem();
    // A change of mode can be saved without a selected owner; with neither there is nothing to
    // save.
    if (!node && !modeChanges) return warn(QStringLiteral("请选定要保存的用户！"));
    // Rights go first, because saveRights reads the running mode and the selected node belongs to
    // the tree of that mode. If they cannot be saved, the mode is not changed either.
    if (node && !saveRights(*node)) return;
    if (!modeChanges) {
        inform(QStringLiteral("已经成功保存！"));
        // The permissions in memory are older than the rows just written and are loaded again.
        mdlSystem::ReloadUserPermissions(0);
        return;
    }
    PermMode::Outcome outcome;
    try {
        outcome = PermMode::SwitchTo(wantedMode, gUserID);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("SavePermission"), QString(), e);
        // outcome.switched is still false here, so an exception ends in the same branch as a
        // refusal.
        outcome.message = QStringLiteral("授权模式没有改变：") + QString::fromUtf8(e.what());
    }
    if (!outcome.switched) {
        // The box goes back to the mode that is really running; otherwise the next save would try
        // the switch again.
        chkUserPermGorup->setChecked(gUsePermGroup == 1);
        return warn(outcome.message);
    }
    inform(outcome.message);
    setWindowTitle(QStringLiteral("用户权限设置"));
    // The tree still lists the owners of the old mode, so it is filled anew and the selection is
    // gone.
    loadOwners();
}

bool dlgPerm::saveRights(TreeNode& node) {
    const int owner = idOf(&node);
    if (!groupMode()) {
        int tempFlag = 0;
        QString ownerName;
        // A user who follows a template is turned away: rows saved under his own id would not
        // show, because LoadPerm reads the template's. The call is made here and not through
        // ownerOf because the message needs the owner's name.
        if (mdlSystem::GetPermTemplateUser(owner, tempFlag, ownerName) != owner) {
            setWindowTitle(captionBase_ + QStringLiteral("-[") + ownerName + u']');
            warn(QStringLiteral("用户[") + node.Text() + QStringLiteral("]是取了权限模板[") + ownerName +
                 QStringLiteral("]的权限设置，请对[") + ownerName +
                 QStringLiteral("]进行权限设置，会自动更改该用户的权限！") + u'\r' +
                 QStringLiteral("您也可以去右键选择权限模板选择空模板，不启用权限模板,为该用户单独设置权限！"));
            return false;
        }
    }
    // Only the rows whose check boxes the user changed are written.
    QList<RightsStore::RightRow> rows;
    // Runs parallel to rows: gridRows[i] is the grid row that rows[i] came from, which the update
    // after the save needs.
    QList<int> gridRows;
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        const std::optional<clsPerm> perm = PermGrid::EntryOf(*grdPage, r);
        if (!perm) continue;  // the select-all row
        const int shown = r - grdPage->FixedRows();
        // A row without an entry in shownChecks_ counts as changed, so it is written rather than
        // passed over.
        if (shown < shownChecks_.size() && shownChecks_[shown] == PermGrid::CheckMarks(*grdPage, r)) continue;
        // The previous string is handed over for the sake of its S letters. If it was AXS and the
        // user checks R2, the new string begins AAS.
        rows.append({perm->RoleID, PermGrid::OperationString(*grdPage, r, perm->PermString)});
        gridRows.append(r);
    }
    const QString reports = checkedReports();
    // Nothing tells SaveRights to leave the report row untouched; an emptied selection is not
    // nothing but a single bar, and is written.
    const std::optional<QString> changedReports = reports == shownReports_ ? std::nullopt : std::optional(reports);
    try {
        RightsStore::SaveRights(owner, rows, changedReports, groupMode());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("SavePermission"), QString(), e);
        warn(QStringLiteral("权限没有保存，所有修改都未写入：") + QString::fromUtf8(e.what()));
        // The transaction was undone and the entries and pictures are still the old ones, so
        // another save finds the same rows changed.
        return false;
    }
    // Done only after the save succeeded. The entries take the new strings and the pictures the
    // new marks, so a second save without further changes writes no rows.
    for (int i = 0; i < gridRows.size(); ++i) {
        clsPerm perm = *PermGrid::EntryOf(*grdPage, gridRows[i]);
        perm.PermString = rows[i].permString;
        PermGrid::SetEntry(*grdPage, gridRows[i], perm);
        shownChecks_[gridRows[i] - grdPage->FixedRows()] = PermGrid::CheckMarks(*grdPage, gridRows[i]);
    }
    shownReports_ = reports;
    return true;
}

void dlgPerm::ProcUserAdd(TreeView& tree, int mode) {
    TreeNode* selected = tree.SelectedItem();
    if (!selected) return warn(QStringLiteral("请选定要增加的节点！"));
    dlgAddUser dlg(this);
    // Mode 1 adds a top row, whose parent is 0; mode 0 adds the user under the selected node. A
    // node must be selected in both cases, since its Tag is read below.
    dlg.Init(mode == 1 ? 0 : idOf(selected));
    Ui::ExecModal(dlg);
    if (dlg.ModalResult != 1) return;
    // The key is the id followed by K, for example 21K, and idOf gets the id back from it. The
    // node is added by hand, so the tree need not be loaded again.
    TreeNode* node = mode == 1 ? tree.Add(nullptr, TreeView::Relation::Last, QString::number(dlg.mlngUserID) + u'K',
                                          dlg.mstrUserName, 1, 2)
                               : tree.Add(selected, TreeView::Relation::Child,
                                          QString::number(dlg.mlngUserID) + u'K', dlg.mstrUserName, 1, 2);
    // UserDel refuses a node whose Tag is 0, so the new node is given a higher one and can be
    // deleted again.
    node->Tag = selected->Tag.toInt() + 1;
}

void dlgPerm::UserDel(TreeView& treeIndex, DbLink& db, const QString& strRelTblName, bool bAllow) {
    TreeNode* node = treeIndex.SelectedItem();
    if (!node) return;
    // Nodes with Tag 0 and nodes that still have children are kept, so no user is left below a
    // deleted parent.
    if (node->Tag.toInt() == 0 || node->Children() > 0 || !bAllow)
        return warn(QStringLiteral("不能删除管理员分组,请先删除该分组的用户!\r\r"));
    if (node->Text() == QLatin1String("Admin")) return warn(QStringLiteral("系统管理员不能删除!\r\r"));
    if (Ui::MsgBox(QStringLiteral("确实要删除用户：\r\r") + node->Text(), Ui::Buttons::OkCancel, Ui::Icon::Question,
                   Ui::AppTitle()) == Ui::Answer::Cancel)
        return;
    // Read before the node is removed, because the steps after that still need the id.
    const int id = idOf(node);
    try {
        RightsStore::DeleteOwner(treeIndex.Tag, id);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("UserDel"), QString(), e);
        return warn(QStringLiteral("删除失败：") + QString::fromUtf8(e.what()));
    }
    // The grid still shows the rights of the deleted owner. Emptying it and forgetting the id
    // keeps them from being taken for someone else's.
    if (id == mlngCurUserID) {
        mlngCurUserID = -1;
        PermGrid::Clear(*grdPage);
    }
    treeIndex.Remove(node);
    // With a related table named, its rows of the deleted id move to GroupID 1. This runs after
    // the deletion is committed, so it is not undone together with it.
    if (const QString rel = Sql::Name(strRelTblName); !rel.isEmpty())
        db.ExecuteSql(QStringLiteral("Update ") + rel + QStringLiteral(" set GroupID=1 where GroupID=") + Sql::Num(id));
}

void dlgPerm::ShowPopupMenu(int kind) {
    // The numbers given to the buttons are the ones OnCommand switches on, so an entry added here
    // needs a case there. Kind 0 is the owner tree, otherwise the grid. The template entries
    // appear only in user mode, because they work on rows of Sys_Users.
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    if (kind == 0) {
        popup->AddButton(1035, QStringLiteral("增加分组"));
        popup->AddButton(1036, groupMode() ? QStringLiteral("增加角色组") : QStringLiteral("增加用户"));
        popup->AddButton(1037, QStringLiteral("删除"));
        popup->AddButton(1038, QStringLiteral("重命名"));
        popup->AddButton(1041, QStringLiteral("上移"));
        popup->AddButton(1042, QStringLiteral("下移"));
        if (!groupMode()) {
            popup->AddButton(11, QStringLiteral("复制所属分组的权限")).SetBeginGroup(true);
            popup->AddButton(12, QStringLiteral("设为权限模板"));
            popup->AddButton(13, QStringLiteral("取消权限模板"));
            popup->AddButton(14, QStringLiteral("选择权限模板"));
        }
    } else {
        popup->AddButton(5, QStringLiteral("全选"));
        popup->AddButton(6, QStringLiteral("全清"));
        popup->AddButton(7, QStringLiteral("选中选定行"));
        popup->AddButton(8, QStringLiteral("全清选定行"));
    }
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

// Gives the selected node if it is a leaf with a parent; otherwise it tells the user why not and
// returns null. ProcPermCopyFromGroup depends on the parent being there, since it copies from it.
TreeNode* dlgPerm::templateTarget() {
    TreeNode* node = treeUser->SelectedItem();
    if (!node) warn(QStringLiteral("请选定要保存的用户！"));
    else if (node->Children() > 0) warn(QStringLiteral("请选定要授权的用户"));
    else if (!node->Parent()) warn(QStringLiteral("该选择没有组"));
    else return node;
    return nullptr;
}

void dlgPerm::ProcPermCopyPaste(int templateFlag, int mode) {
    TreeNode* node = templateTarget();
    if (!node) return;
    const QString where = QStringLiteral(" Where ID=") + Sql::Num(idOf(node));
    try {
        // Mode 1 stores the picked template's id in the user's UserAuthID; mode 0 marks or unmarks
        // the user himself as a template with templateFlag. Commands 12, 13 and 14 arrive as (1,
        // 0), (0, 0) and (0, 1).
        if (mode == 1) {
            dlgPickTemplate pick(this);
            pick.LoadTemplates();
            Ui::ExecModal(pick);
            // Leaving the picker without a choice changes nothing, so the reload at the end is not
            // needed either.
            if (pick.mRet != 1) return;
            UsersDb::Execute(QStringLiteral("Update Sys_Users Set UserAuthID=") + Sql::Num(pick.TemplateId()) + where);
        } else if (!gDbAdo->ExecuteSql(QStringLiteral("Update Sys_Users Set IsTemp=") + Sql::Num(templateFlag) + where)) {
            // A refused update is taken as a table without the template columns. Both are added
            // and the user is asked to repeat the command; the flag itself is not set in this
            // pass.
            gDbAdo->ExecuteSql(QStringLiteral("alter table Sys_Users add UserAuthID int default 0"));
            gDbAdo->ExecuteSql(QStringLiteral("alter table Sys_Users add IsTemp int default 0 "));
            return warn(QStringLiteral("系统检测到您，目前使用的是旧版本的数据库，已经自动升级为支持设置模板权限，请重新设置一次！"));
        } else {
            inform(templateFlag == 1 ? QStringLiteral("已经成功设置权限模板,其他用户可以选择该用户作为权限模板！")
                                     : QStringLiteral("已经取消设置权限模板,其他用户将不能再选择该用户作为权限模板！"));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcPermCopyPaste"), QString(), e);
        return warn(QStringLiteral("权限模板没有设置：") + QString::fromUtf8(e.what()));
    }
    // The change can alter whose rights a user gets, so the loaded permissions and the grid are
    // both read again.
    mdlSystem::ReloadUserPermissions(0);
    reloadGrid();
}

void dlgPerm::ProcPermCopyFromGroup() {
    TreeNode* node = templateTarget();
    if (!node) return;
    try {
        // Takes the rows stored under the parent's own id, and the user's earlier rows are
        // replaced, not merged. In the owner tree the parent is itself a row of Sys_Users, so its
        // id can own rights like a user's.
        RightsStore::CopyRights(idOf(node->Parent()), idOf(node));
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcPermCopyPaste"), QString(), e);
        return warn(QStringLiteral("权限没有复制：") + QString::fromUtf8(e.what()));
    }
    inform(QStringLiteral("已经成功复制了权限！"));
    mdlSystem::ReloadUserPermissions(0);
    // The grid still shows the rights from before the copy; filling it again also renews the
    // pictures that the next save compares with.
    reloadGrid();
}
