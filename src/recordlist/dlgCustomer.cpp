/*
 * Runs a list window: it builds the controls, shows one page of a composed statement at a time,
 * and keeps the group tree, the navigation lists and the property panel in step with the rows. The
 * constructor only builds; the set-up calls come next, and Form_Load then reads the kept settings,
 * styles the grids, loads the trees and fetches the first rows. After that a group click sets
 * mstrNodeIndexs and a navigation click builds a condition, and both end in LoadMainRSToGrid,
 * which opens mPages anew. Closing writes the settings back if the load had finished.
 */
#include "recordlist/dlgCustomer.h"

#include "approval/mdlDocAuthBatch.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlSoftParm.h"
#include "core/PanelSizes.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlParmSet.h"
#include "core/mdlReg.h"
#include "forms/ComboLoaders.h"
#include "grid/GridColours.h"
#include "grid/GridComboList.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
#include "lookups/WorkstationHelpers.h"
#include "masterdata/dlgTypeSet.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListGroupRights.h"
#include "recordlist/ListModes.h"
#include "recordlist/ListNavigation.h"
#include "recordlist/ListPaging.h"
#include "recordlist/ListPickRules.h"
#include "recordlist/ListSetup.h"
#include "recordlist/ListStatement.h"
#include "records/AutoJobs.h"
#include "records/RecordOpen.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "trees/GroupTreeRights.h"
#include "users/DataScope.h"
#include "users/GroupPerm.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDrag>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kWindow = QStringLiteral("dlgCustomer");
const QString kRowsMime = QStringLiteral("application/x-ostrel-grid-rows");
constexpr int kPanelCollapsed = 1;  // pixels of a collapsed row or column
constexpr int kSumRowHeight = 37;   // 550 twips

int setting(const QString& name, int def) {
    return int(std::lround(Vb::Val(mdlReg::GetRegSetting(name, def).toString())));
}

QAction* addButton(QToolBar* bar, const char* key, const char* caption) {
    QAction* a = bar->addAction(QString::fromUtf8(caption));
    // The object name is the button's key: Button() looks actions up by it, so a renamed key has
    // to change in every caller as well.
    a->setObjectName(QLatin1String(key));
    return a;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

void setPanelSize(QSplitter* panel, int index, int size) {
    QList<int> sizes = panel->sizes();
    // A panel not laid out yet has no sizes; all of them 0 would fold every part away.
    if (std::all_of(sizes.cbegin(), sizes.cend(), [](int s) { return s == 0; })) sizes.fill(1);
    // An index past the last panel changes nothing. From sizes 0,0,0 a call for index 2 with size
    // 0 sets 1,1,0; QSplitter scales these to the space it has, so the first two panels share it
    // and the third folds.
    if (index < sizes.size()) sizes[index] = size;
    panel->setSizes(sizes);
}

// The one top-level group of a tree stands for every row.
bool isSingleTopGroup(const TreeNode* node) {
    if (node->Parent()) return false;
    // Neighbours with a blank text do not count as groups, so a tree with one named root and a
    // blank one still has a single top group.
    for (const TreeNode* n = node->Next(); n; n = n->Next())
        if (!n->Text().isEmpty()) return false;
    for (const TreeNode* n = node->Previous(); n; n = n->Previous())
        if (!n->Text().isEmpty()) return false;
    return true;
}

// The first group node of the tree, or null for a tree without groups.
TreeNode* firstGroup(const TreeView& tree) {
    for (TreeNode* n : tree.Nodes())
        if (!n->Parent() && mdlIndex::IsGroupNode(n)) return n;
    return nullptr;
}

}  // namespace

dlgCustomer::dlgCustomer(QWidget* parent) : QDialog(parent) {
    setObjectName(kWindow);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1100, 640);
    buildControls();
    installMenus();
    // F3 puts the focus into the query box.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] { WinCmdMsg(65532); });
}

// ---- set-up

void dlgCustomer::Init(int lType, QObject* frmP) { ListSetup::Init(*this, lType, frmP); }
void dlgCustomer::InitEx(int lType, const QString& strTable, QObject* frmP) {
    ListSetup::InitEx(*this, lType, strTable, frmP);
}
void dlgCustomer::InitDBTbl() { ListSetup::InitDBTbl(*this); }

QAction* dlgCustomer::Button(QToolBar* bar, const QString& key) const {
    for (QAction* a : bar->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

// ---- controls

void dlgCustomer::buildControls() {
    // The bars must exist first: cmbFile goes into tbrTop0 right below, and the query bar and the
    // search page take in tbrTop2 and tbrTop3.
    buildTopBars();
    cmbFile = new QComboBox(this);
    cmbFile->setObjectName(QStringLiteral("cmbFile"));
    cmbFile->setMinimumContentsLength(16);
    // The name goes on the action that addWidget returns. InitRptFileList hides the box through
    // it, because a widget inside a QToolBar is shown and hidden by its action.
    tbrTop0->addWidget(cmbFile)->setObjectName(QStringLiteral("cmbFileItem"));
    connect(cmbFile, &QComboBox::activated, this, [this] { mstrRptFileName = cmbFile->currentText(); });

    auto* bars = new QHBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->addWidget(tbrTop1);
    bars->addWidget(tbrTop0);
    bars->addStretch(1);

    elcMain = new QSplitter(Qt::Horizontal, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    elcMain->addWidget(buildNavigation());

    elcRight = new QSplitter(Qt::Vertical, elcMain);
    elcRight->setObjectName(QStringLiteral("elcRight"));
    // The order of these three is fixed: layoutMain and saveSettings address the property panel as
    // part 2 of elcRight, as they address the navigation as part 0 of elcMain. The list in the
    // middle takes the extra height.
    elcRight->addWidget(buildQueryBar());
    elcRight->addWidget(buildList());
    elcRight->addWidget(buildProps());
    elcRight->setStretchFactor(1, 1);
    elcMain->addWidget(elcRight);
    elcMain->setStretchFactor(1, 1);
    elcMain->setSizes({220, 880});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(bars);
    layout->addWidget(elcMain, 1);
}

QWidget* dlgCustomer::buildQueryBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FrameSqlP"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    cmbField = new QComboBox(bar);
    cmbField->setObjectName(QStringLiteral("cmbField"));
    chkShowSum = checkBox(bar, "chkShowSum", "显示汇总");
    chkShowSelGroup = checkBox(bar, "chkShowSelGroup", "仅显示选定组");
    // toggled also fires when InitDisp sets the box from the kept setting, so field and box stay
    // equal; layoutMain then shows or hides the totals.
    connect(chkShowSum, &QCheckBox::toggled, this, [this](bool on) {
        mlngShowSum = on ? 1 : 0;
        layoutMain();
    });
    connect(chkShowSelGroup, &QCheckBox::toggled, this, [this](bool on) { mlngShowSelGroup = on ? 1 : 0; });
    row->addWidget(new QLabel(QStringLiteral("查询字段"), bar));
    row->addWidget(cmbField);
    row->addWidget(buildQueryValue(bar));
    row->addWidget(chkShowSelGroup);
    row->addWidget(chkShowSum);
    row->addStretch(1);
    row->addWidget(tbrTop2);
    bar->setMaximumHeight(bar->sizeHint().height());
    return bar;
}

QWidget* dlgCustomer::buildNavigation() {
    TabNav = new QTabWidget(this);
    TabNav->setObjectName(QStringLiteral("TabNav"));
    TabNav->tabBar()->hide();

    elcLeft = new QSplitter(Qt::Vertical, TabNav);
    elcLeft->setObjectName(QStringLiteral("elcLeft"));
    tbrGroup = new QToolBar(elcLeft);
    tbrGroup->setObjectName(QStringLiteral("tbrGroup"));
    tbrGroup->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct {
        const char *key, *caption, *tip;
        int command;
    } groupButtons[] = {{"GroupAdd", "同级", "增加同级分组", 1035},
                        {"GroupAddChild", "下级", "增加下级分组", 1036},
                        {"GroupEdit", "修改", "修改分组名称", 1038},
                        {"GroupDel", "删除", "删除分组", 1037}};
    for (const auto& b : groupButtons) {
        QAction* a = addButton(tbrGroup, b.key, b.caption);
        a->setToolTip(QString::fromUtf8(b.tip));
        // The lambda keeps a copy because b refers to an array that is gone once this method
        // returns.
        const int command = b.command;
        connect(a, &QAction::triggered, this, [this, command] { WinCmdMsg(command); });
    }
    elcLeft->addWidget(tbrGroup);

    treeGroup = new TreeView(elcLeft);
    treeGroup->setObjectName(QStringLiteral("treeGroup"));
    treeGroup->setHeaderHidden(true);
    treeGroup->setAcceptDrops(true);
    treeGroup->viewport()->setAcceptDrops(true);
    // Drag and drop events of a scrolling view arrive at its viewport, so eventFilter has to watch
    // that and not the tree itself.
    treeGroup->viewport()->installEventFilter(this);
    treeGroup->setContextMenuPolicy(Qt::CustomContextMenu);
    // The cast relies on every item of the tree being created as a TreeNode; a plain
    // QTreeWidgetItem added here would break it.
    connect(treeGroup, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { treeGroup_NodeClick(static_cast<TreeNode*>(item)); });
    // Deeper groups load when their parent is expanded, under the groupFilter_ that loadGroupTree
    // worked out, so the same filter applies at each level. While mDbAdo is null nothing loads.
    connect(treeGroup, &TreeView::Expand, this, [this](TreeNode* node) {
        if (!mDbAdo) return;
        bool showCode = false;
        mdlIndex::LoadIndex(*treeGroup, *mDbAdo, node, 0, showCode, {}, groupFilter_);
    });
    elcLeft->addWidget(treeGroup);

    auto* bottom = new QWidget(elcLeft);
    auto* column = new QVBoxLayout(bottom);
    column->setContentsMargins(0, 0, 0, 0);
    chkSqlUnion = checkBox(bottom, "chkSqlUnion", "导航自动组合分组查询");
    connect(chkSqlUnion, &QCheckBox::toggled, this, [this](bool on) { mlngSqlUnion = on ? 1 : 0; });
    treeNavigate = new TreeView(bottom);
    treeNavigate->setObjectName(QStringLiteral("treeNavigate"));
    treeNavigate->setHeaderHidden(true);
    treeNavigate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeNavigate->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeNavigate, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { treeNavigate_NodeClick(static_cast<TreeNode*>(item)); });
    column->addWidget(chkSqlUnion);
    column->addWidget(treeNavigate, 1);
    elcLeft->addWidget(bottom);
    elcLeft->setStretchFactor(1, 1);
    elcLeft->setStretchFactor(2, 1);


    TabNav->addTab(elcLeft, QStringLiteral("导航"));
    auto* searchPage = new QWidget(TabNav);
    searchPage->setObjectName(QStringLiteral("C1Elastic2"));
    auto* searchColumn = new QVBoxLayout(searchPage);
    chkSelType = checkBox(searchPage, "chkSelType", "模糊查询");
    connect(chkSelType, &QCheckBox::toggled, this, [this](bool on) { mlngSelType = on ? 1 : 0; });
    searchColumn->addWidget(chkSelType);
    searchColumn->addWidget(tbrTop3);
    searchColumn->addStretch(1);
    TabNav->addTab(searchPage, QStringLiteral("查询"));
    return TabNav;
}

QWidget* dlgCustomer::buildList() {
    // The rows take the height; the sum row and the page bar only their own.
    auto* list = new QWidget(this);
    list->setObjectName(QStringLiteral("elcGridEx"));
    grdPage = new Flex::FlexGrid(list);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->SetSelectionMode(1);
    grdPage->viewport()->installEventFilter(this);
    grdSum = new Flex::FlexGrid(list);
    grdSum->setObjectName(QStringLiteral("grdSum"));
    grdSum->setFixedHeight(kSumRowHeight + 4);
    connectGridEvents();
    // Scrolling the totals sideways moves the list along, which keeps each total under its own
    // column.
    connect(grdSum, &Flex::FlexGrid::AfterScroll, this,
            [this](int, int, int, int newLeftCol) { grdPage->SetLeftCol(newLeftCol); });

    auto* pageBar = new QWidget(list);
    auto* row = new QHBoxLayout(pageBar);
    row->setContentsMargins(2, 0, 2, 0);
    tbrPage = new QToolBar(pageBar);
    tbrPage->setObjectName(QStringLiteral("tbrPage"));
    tbrPage->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const std::pair<const char*, const char*> pages[] = {
        {"First", "首页"}, {"Pre", "上一页"}, {"Next", "下一页"}, {"Last", "末页"}};
    for (const auto& [key, caption] : pages) {
        const QString k = QLatin1String(key);
        connect(addButton(tbrPage, key, caption), &QAction::triggered, this, [this, k] { tbrPage_ButtonClick(k); });
    }
    lblPageInfo = new QLabel(pageBar);
    lblPageInfo->setObjectName(QStringLiteral("lblPageInfo"));
    auto* lblPageSize = new QLabel(QStringLiteral("每页记录数"), pageBar);
    lblPageSize->setObjectName(QStringLiteral("lblPageSize"));
    txtPageSize = new QLineEdit(pageBar);
    txtPageSize->setObjectName(QStringLiteral("txtPageSize"));
    txtPageSize->setMaximumWidth(60);
    // textEdited reports typing only, not the setText in InitDisp, so the kept size is not parsed
    // a second time there.
    connect(txtPageSize, &QLineEdit::textEdited, this,
            [this](const QString& text) { mlngPageSize = ListPaging::TypedPageSize(text); });
    cmdOK = new QPushButton(QStringLiteral("确定"), pageBar);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->hide();
    connect(cmdOK, &QPushButton::clicked, this, [this] { ProcSelObj(0); });
    row->addWidget(tbrPage);
    row->addWidget(lblPageInfo, 1);
    row->addWidget(lblPageSize);
    row->addWidget(txtPageSize);
    row->addWidget(cmdOK);
    pageBar->setMaximumHeight(pageBar->sizeHint().height());
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(grdPage, 1);
    column->addWidget(grdSum);
    column->addWidget(pageBar);
    return list;
}

// ---- load and display set-up

void dlgCustomer::Form_Load() {
    // Stays false until the last step has worked. closeEvent saves the settings only when it is
    // true, so a load that fails halfway cannot overwrite them with half-filled controls.
    mbLoaded = false;
    mDbAdo = gDbAdo.get();
    try {
        InitDisp();
        treeNavigate->setEditTriggers(QAbstractItemView::NoEditTriggers);
        mdlSystem::LoadUserPermByRole(mdlSystem::GetGroupTableKind(mstrTableGroup), gUserID);
        mdlSystem::RunAutoCalcForTable(mstrTableName, false);
        loadFirstRows();
        mbLoaded = true;
        setWindowTitle(mstrCaption);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("Form_Load"), QString(), e);
    }
}

void dlgCustomer::InitDisp() {
    const QString gridType = QString::number(mlngGridType);
    if (gShowDebug == 1) mdlSoftParm::InitSoftParm();
    setWindowTitle(mstrCaption);
    // The grid styling leaves these columns out for a user who may not see them.
    mstrFieldCrypt = mdlSystem::GetParmValue(QStringLiteral("fieldcrypt") + gridType, QString()).toString();
    // The key decides how far a setting reaches: kWindow alone is shared by all lists, a grid type
    // at the end makes it one per grid type, and mlngSoftID in chkShowSelGroup one per SoftID.
    // saveSettings has to write the same names.
    mlngShowSum = setting(kWindow + QStringLiteral("chkShowSum"), 0);
    mlngShowPropSum = setting(kWindow + QStringLiteral("chkShowPropSum"), 0);
    mlngSqlUnion = setting(kWindow + QStringLiteral("chkSqlUnion"), 0);
    mlngGridCollapsed = setting(QStringLiteral("GridCollapsed") + gridType, 0);
    mlngPageSize = setting(kWindow + QStringLiteral("PageSize"), ListPaging::kDefaultPageSize);
    txtPageSize->setText(QString::number(mlngPageSize));
    // The tree display of a list is not offered for the tables of this program.
    mlngShowTree = 0;
    chkShowSum->setChecked(mlngShowSum == 1);
    chkSqlUnion->setChecked(mlngSqlUnion == 1);
    mlngShowSelGroup = setting(kWindow + QString::number(mlngSoftID) + QStringLiteral("chkShowSelGroup"), 0);
    chkShowSelGroup->setChecked(mlngShowSelGroup == 1);
    mlngSelType = setting(kWindow + QStringLiteral("chkSelType"), 1);
    chkSelType->setChecked(mlngSelType == 1);
    grdPage->SetWordWrap(true);
    if (mlngMsgID == 0) mlngMsgID = 1133;
    styleGrids();
    // The approval columns go onto a grid that styleGrids has already set up. The frozen column
    // count is copied only after that, so that list and totals freeze the same columns.
    if (mlngAuthBatch == 1) mdlDoc::GridAddAuthCols(*grdPage, mlngAuthState);
    grdSum->SetFrozenCols(grdPage->FrozenCols());
    mlngPicGridType = 1002;
    fillQueryFields();
    dtpEnd->setDate(QDate::currentDate());
    dtpStart->setDate(QDate::currentDate().addDays(-365));
    if (mlngHideTreeGroup == 1) {
        // With the group tree hidden there is no group to combine with. The box is cleared along
        // with the field because saveSettings stores what the box shows.
        mlngSqlUnion = 0;
        chkSqlUnion->setChecked(false);
    }
    if (mbShowNav) {
        treeGroup->Tag = mstrTableGroup;
        loadGroupTree();
        ListNavigation::LoadNavigate(*treeNavigate, *mDbAdo, mstrNavIndex);
    }
    TabNav->setCurrentIndex(0);
    // The window gets its kept size before the panels get theirs, since a splitter that is resized
    // later spreads the change over its parts.
    mdlReg::LoadFormPosEx(this, formPosKey(), false);
    layoutMain();
    layoutLeft();
    if (mlngHideToolBar == 1) {
        tbrTop0->hide();
        tbrTop1->hide();
    }
    // A picker takes its rows with 确定 as well as with a double click.
    cmdOK->setVisible(mfrmParent != nullptr || mlngSelState == 1);
    applyButtonModes();
    // Has to follow applyButtonModes: for one grid type the file box takes over the visibility
    // that the modes gave the print button.
    InitRptFileList();
    hideCommandsNotBuilt();
    chkShowPropSum->setChecked(mlngShowPropSum == 1);
    InitTabProp(0);
}

void dlgCustomer::styleGrids() {
    // Both grids are styled from the same grid type so that their columns correspond by index, as
    // alignSumColumns expects. UpdateDisp calls this again when a group switches the type.
    mdlGridEx::InitGrid(grdPage, mlngGridType, true, mlngMsgID);
    mdlGridEx::InitGrid(grdSum, mlngGridType, false, mlngMsgID);
    grdSum->SetRows(1);
    grdSum->SetFixedRows(0);
    mdlGridEx::InitGridComboList(*grdPage, mlngGridType, false);
}

void dlgCustomer::fillQueryFields() {
    cmbField->clear();
    if (!gDbSys) return;
    QString regName;
    mdlControl::LoadComboListBySql(cmbField, *gDbSys,
                                   QStringLiteral("Select * From GridDisp Where GridType=") +
                                       QString::number(mlngGridType) +
                                       QStringLiteral("  And SQLFlag = 1    Order By OrderNo"),
                                   QStringLiteral("Caption"), regName, true);
    const int kept = setting(QStringLiteral("cmbField") + QString::number(mlngGridType), 0);
    // A kept index can outlive the fields it counted: 7 is ignored when only 5 are left, and the
    // box stays as the load left it.
    if (kept >= 0 && kept < cmbField->count()) cmbField->setCurrentIndex(kept);
}

void dlgCustomer::loadGroupTree() {
    if (mlngHideTreeGroup == 1 || mstrTableGroup.isEmpty() || !mDbAdo) return;
    treeGroup->SetImageList(mdlIndex::TreeIcons());
    try {
        groupFilter_ = mdlIndex::WithAncestors(
            *mDbAdo, mstrTableGroup, mdlSystem::GetGroupFilterSql(mstrTableGroup, QStringLiteral("ID"), 0, mlngMsgID, 1));
    } catch (const std::exception& e) {
        groupFilter_ = QStringLiteral("ID In (0)");  // rights unread: no group shows
        mdlFile::WriteErrLog(this, QStringLiteral("InitDisp"), mstrTableGroup, e);
    }
    bool showCode = false;
    mdlIndex::LoadIndex(*treeGroup, *mDbAdo, nullptr, 0, showCode, {}, groupFilter_);
    mdlIndex::ExpandNode(*treeGroup);
    mCurGroupIndex = setting(kWindow + QStringLiteral("CurGroupIndex") + QString::number(mlngGridType), 2);
    TreeNode* node = treeGroup->Find(QString::number(mCurGroupIndex) + u'K');
    // A kept group the user may no longer see gives way to the first one shown.
    if (!node) node = firstGroup(*treeGroup);
    // treeGroup_NodeClick ignores a click on the group that is already current. The reset lets
    // loadFirstRows send the selected node through it and get its rows; without it the first load
    // would be skipped.
    mCurGroupIndex = -1;
    if (node) treeGroup->SetSelectedItem(node);
}

void dlgCustomer::loadFirstRows() {
    if (!findText_.isEmpty()) {
        LoadMainRSToGrid(ListPick::TypedCondition(findText_, ListStatement::TableAlias(listSource())), 0);
        return;
    }
    if (!mbShowNav) {
        mstrNodeIndexs.clear();
        // Without navigation and without a condition in mstrSqlCont nothing narrows the list, so
        // it stops at 50 rows; 0 means no limit.
        LoadMainRSToGrid({}, mstrSqlCont.isEmpty() ? 50 : 0);
        return;
    }
    // The kept (or first) group's rows; a top-level group of a load-all
    // list, or a list without groups, shows every row the user may see.
    const bool groupsShown = mlngNeedAuth != 1 && mlngHideTreeGroup != 1;
    TreeNode* node = groupsShown ? treeGroup->SelectedItem() : nullptr;
    if (node && !(mlngLoadAll == 1 && !node->Parent())) treeGroup_NodeClick(node);
    else LoadMainRSToGrid({}, 0);
}

void dlgCustomer::applyButtonModes() {
    const auto apply = [this](QToolBar* bar, ListModes::Bar which) {
        const ListModes::Visibility v = ListModes::ButtonsByMode(*this, which);
        // Buttons that the rules do not name keep the state they have, and a key without a button
        // on this bar is skipped.
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            if (QAction* a = Button(bar, it.key())) a->setVisible(it.value());
    };
    // Hidden before the modes are applied, so that their rules have the last word; UpdateUI can
    // bring it back after a navigation click.
    Button(tbrTop0, QStringLiteral("BatchSubmit"))->setVisible(false);
    apply(tbrTop1, ListModes::Bar::Edit);
    apply(tbrTop0, ListModes::Bar::Top);
    if (ListModes::ShowsTopBar(*this)) tbrTop0->show();
}

void dlgCustomer::InitRptFileList() {
    // Editable only while it fills, so the box can hold a file name that is not among its entries.
    // The name is read back before the box is locked again, because a locked box reports only its
    // own entries.
    cmbFile->setEditable(true);
    cmbFile->setEditText(mstrRptFileName);
    if (gDbSys) {
        QString key = kWindow + QStringLiteral("cmbFile") + QString::number(mlngGridType);
        mdlControl::LoadComboListBySql(cmbFile, *gDbSys,
                                       QStringLiteral("Select * From DBTblDftRpt Where ObjID= ") +
                                           QString::number(mlngGridType) + QStringLiteral("  Order By OrderNo"),
                                       QStringLiteral("FileName"), key, true);
    }
    mstrRptFileName = cmbFile->currentText();
    cmbFile->setEditable(false);
    QAction* print = Button(tbrTop0, QStringLiteral("PrintPreview"));
    QAction* box = Button(tbrTop0, QStringLiteral("cmbFileItem"));
    if (mlngGridType == 4247) {
        print->setText(QStringLiteral("导出Excel"));
        // isVisible of an action tells what was set for it, even though the window is not on
        // screen yet; the same question to a widget would give false here.
        box->setVisible(print->isVisible());
    } else {
        print->setVisible(false);
        box->setVisible(false);
    }
}

// ---- panels

void dlgCustomer::layoutMain() {
    // Panels this list does not show are folded to size 0. saveSettings stores these sizes only
    // under the same two tests, so a folded panel never replaces the size kept from a list that
    // shows it.
    if (mbShowProp) mdlControl::RegLoadSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcRight")), elcRight,
                                                      mdlControl::kPanelRowKind, 2, mlngElcState);
    else setPanelSize(elcRight, 2, 0);
    if (mbShowNav) {
        int state = 1;
        mdlControl::RegLoadSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcMain")), elcMain,
                                          mdlControl::kPanelColumnKind, 0, state);
    } else {
        setPanelSize(elcMain, 0, 0);
    }
    grdSum->setVisible(mlngShowSum == 1);
}

void dlgCustomer::layoutLeft() {
    const bool groupsHidden = mlngNeedAuth == 1 || mlngHideTreeGroup == 1;
    tbrGroup->setVisible(!groupsHidden);
    treeGroup->setVisible(!groupsHidden);
    chkSqlUnion->setVisible(!groupsHidden);
    // The divider position concerns the group tree's row, so with that row hidden there is nothing
    // to place.
    if (groupsHidden) return;
    int state = 1;
    mdlControl::RegLoadSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcLeft")), elcLeft,
                                      mdlControl::kPanelRowKind, 1, state);
}

// ---- the list

ListStatement::Input dlgCustomer::listSource() const {
    // Holds only what stays the same for the list; LoadMainRSToGrid adds groups, condition and
    // limit. loadFirstRows needs just the alias from it, to build the typed condition.
    ListStatement::Input in;
    in.tableName = mstrTableName;
    in.viewName = mstrViewName;
    in.tableGroup = mstrTableGroup;
    in.tgField = mstrTGField;
    in.parentKey = mstrParentKey;
    return in;
}

bool dlgCustomer::LoadMainRSToGrid(const ListStatement::Condition& condition, int rowLimit) {
    Ui::ProgressScope progress(QStringLiteral("正在加载数据"));
    // Nothing is current until the new rows are in. Cutting a grid to its fixed rows leaves the
    // headings, and the property grids are emptied too, as they still show the record of the old
    // list.
    mlngCurObjID = -1;
    grdPage->SetRows(grdPage->FixedRows());
    grdProp->SetRows(grdProp->FixedRows());
    lstProp->clear();
    grdPropPic->SetRows(grdPropPic->FixedRows());
    grdPage->SetRedraw(false);
    ListStatement::Input in = listSource();
    in.nodeIndexs = mstrNodeIndexs;
    in.sqlCont = mstrSqlCont;
    in.condition = condition;
    in.rowLimit = rowLimit;
    // Declared outside the try so that the message and the log can show the statement; it is still
    // empty when the sort or the rights failed first.
    QString sql;
    try {
        if (rowLimit <= 0) in.sortSql = mdlGridEx::GetGridSortSql(mlngGridType, true, ListStatement::TableAlias(in));
        if (mlngGridType == 6082) in.restriction = mdlSystem::GetBillManFilter(mlngGridType, mlngMsgID);
        else in.restriction = ListGroupRights::Restriction(in, mlngAuthState);
        sql = ListStatement::Build(in);
        // Thrown so that a missing connection takes the same way out as a failed query: pages
        // closed, redraw on, message, false.
        if (!mDbAdo) throw std::runtime_error("没有打开的帐套");
        mPages.Open(*mDbAdo, in);
        mlngPageSize = ListPaging::LoadPageSize(txtPageSize->text());
        mAdoRsPage = mPages.Page(1, mlngPageSize);
    } catch (const std::exception& e) {
        mPages.Close();
        // Redrawing must come back on before the early return, or the grid would stay frozen after
        // the message.
        grdPage->SetRedraw(true);
        Ui::MsgBox(QStringLiteral("查询错误，可能是设置自定义排列顺序有错误，长文本字段不能设置为排序字段") + sql +
                       QString::fromStdString(e.what()),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        mdlFile::WriteErrLog(this, QStringLiteral("LoadMainRSToGrid"), sql, e);
        return false;
    }
    mlngPageNo = 1;
    // Rows added since the last load are now counted by mPages itself, so counting them here too
    // would show them twice in the caption.
    addedRows_ = 0;
    mdlGridEx::LoadGridByRsSum(*grdPage, *mAdoRsPage, false, false, true, 0, 1, 0);
    showPageCaption();
    if (mlngShowSum == 1) mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
    if (grdPage->Rows() > grdPage->FixedRows()) {
        grdPage->SetRow(grdPage->FixedRows());
        // The column is raised to the first one that is not fixed: with Col 0 and one fixed
        // column, cell column 1 is brought into view.
        grdPage->ShowCell(grdPage->FixedRows(), std::max(grdPage->Col(), grdPage->FixedCols()));
    }
    grdPage->SetRedraw(true);
    // The first row is the current one now: its record's tab shows.
    if (grdPage->Rows() > grdPage->FixedRows()) LoadCurRowProp(-1, grdPage->Row());
    mdlGridEx::GridSetColor(*grdPage, mlngGridType);
    if (mlngAuthBatch == 1) mdlDoc::SetAuthGridColumns(mlngAuthState, *grdPage, mstrNavNodeText);
    alignSumColumns();
    return true;
}

// Only columns that both grids have are copied, since the approval columns are added to the list
// alone.
void dlgCustomer::alignSumColumns() {
    // A load widens the columns whose figures would show cut; the totals stay under them.
    for (int c = 0; c < std::min(grdSum->Cols(), grdPage->Cols()); ++c) grdSum->SetColWidth(c, grdPage->ColWidth(c));
}

// The page size is raised to at least 1 so the page count is never worked out from 0. With 120
// rows read and 2 added, the caption counts 122.
void dlgCustomer::showPageCaption() {
    // Records added since the load are rows of the list, not of its pages.
    mdlGridEx::GetPageCaption(mPages.RowCount() + addedRows_, std::max(mlngPageSize, 1), mlngPageCount, mlngPageNo,
                              lblPageInfo);
}

void dlgCustomer::tbrPage_ButtonClick(const QString& key) {
    try {
        if (mPages.RowCount() == 0) Ui::MsgBox(QStringLiteral("无数据库记录"), Ui::Buttons::Ok, Ui::Icon::None);
        const ListPaging::Move move = ListPaging::PageMove(key, mlngPageNo, mlngPageCount);
        // mlngPageNo changes only after the move is accepted, so a refused one leaves page and
        // number as they were.
        if (!move.refusal.isEmpty()) {
            Ui::MsgBox(move.refusal);
            return;
        }
        mlngPageNo = move.pageNo;
        if (!mPages.IsOpen()) return;
        mAdoRsPage = mPages.Page(mlngPageNo, mlngPageSize);
        mdlGridEx::LoadGridByRsSum(*grdPage, *mAdoRsPage, false, chkShowSum->isChecked(), true, 0, 1, 0);
        // GetPageCaption works on a copy here, so turning pages leaves mlngPageCount alone.
        int pageCount = mlngPageCount;
        mdlGridEx::GetPageCaption(mPages.RowCount(), std::max(mlngPageSize, 1), pageCount, mlngPageNo, lblPageInfo);
        alignSumColumns();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrPage_ButtonClick"), QString(), e);
    }
}

// ---- group tree

void dlgCustomer::treeGroup_NodeClick(TreeNode* node) {
    if (!node || !mdlIndex::IsGroupNode(node)) return;
    const int id = mdlIndex::GroupIdOf(node->Key());
    // Clicking the current group again does not reload. Code that wants a reload sets
    // mCurGroupIndex to -1 first, as the drop handler does.
    if (id == mCurGroupIndex) return;
    mCurGroupIndex = id;
    mstrNodeIndexs = isSingleTopGroup(node) ? QString() : mdlIndex::GetNodeChildIndexS(node);
    // UpdateDisp comes before the load, because it may switch mlngGridType, and the load takes its
    // sorting and colours from that type.
    UpdateDisp(mCurGroupIndex);
    LoadMainRSToGrid({}, 0);
}

void dlgCustomer::treeGroup_OLEDragDrop(QObject* source) {
    TreeNode* target = treeGroup->DropHighlight();
    // Only rows dragged from this window's own list are moved; a drag from another list window
    // brings a different grid and falls through to the selection below.
    if (source == grdPage && target && mDbAdo) {
        const int group = mdlIndex::GroupIdOf(target->Key());
        QString allowed;
        try {
            allowed = mdlSystem::GetUserGroupIds(mdlSystem::GetGroupTableKind(mstrTableGroup), 0);
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(this, QStringLiteral("treeGroup_OLEDragDrop"), mstrTableGroup, e);
            // Must not stay empty: empty or "all" lets every group through, while "0" lists only
            // group 0, so a drop on group 12 is refused.
            allowed = QStringLiteral("0");
        }
        const bool groupAllowed = allowed.isEmpty() || allowed == QLatin1String("all") ||
                                  allowed.split(u',').contains(QString::number(group));
        if (mstrTGField.isEmpty()) mstrTGField = QStringLiteral("GroupID");
        // Moving rows into another group edits them.
        if (groupAllowed && !mdlSystem::CheckOperPerm(mlngMsgID, 3)) {
            const QString head = QStringLiteral("Update ") + Sql::Name(mstrTableName) + QStringLiteral(" Set ") +
                                 Sql::Name(mstrTGField) + QStringLiteral(" = ") + Sql::Num(group) +
                                 QStringLiteral(" Where ID = ");
            const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
            // All the rows move, or none does.
            bool ok = idCol >= 0 && mDbAdo->BeginTrans();
            for (int i = 0; ok && i < grdPage->SelectedRows(); ++i) {
                const int row = grdPage->SelectedRow(i);
                if (row < grdPage->FixedRows()) continue;
                const int id = int(std::lround(Vb::Val(grdPage->TextMatrix(row, idCol))));
                ok = mDbAdo->ExecuteSql(head + Sql::Num(id), 600);
            }
            if (ok) {
                mDbAdo->CommitTrans();
            } else if (mDbAdo->InTransaction()) {
                // Reached only when a transaction was begun; a missing ID column or a failed
                // BeginTrans ends with ok false and nothing to undo. The error text is read first,
                // since the rollback may replace it.
                const QString error = mDbAdo->LastErrorText();
                mDbAdo->RollbackTrans();
                mdlFile::WriteErrLog(this, QStringLiteral("treeGroup_OLEDragDrop"), mstrTableName, error);
            }
        }
        // The target becomes the selected group even when no row was moved, and the click below
        // then lists it.
        treeGroup->SetSelectedItem(target);
    }
    if (TreeNode* selected = treeGroup->SelectedItem()) {
        // A drop on the current group shows the moved rows too.
        if (source == grdPage && selected == target) mCurGroupIndex = -1;
        treeGroup_NodeClick(selected);
    }
    treeGroup->SetDropHighlight(nullptr);
}

// ---- navigation lists

void dlgCustomer::treeNavigate_NodeClick(TreeNode* node) {
    if (!node) return;
    ListNavigation::Click click;
    click.nodeKey = node->Key();
    // The field to filter on is kept in the parent's Tag; a node at the top level has none and
    // passes an empty text.
    click.listField = node->Parent() ? node->Parent()->Tag.toString() : QString();
    click.nodeText = node->Text();
    click.tableName = mstrTableName;
    click.sqlUnion = mlngSqlUnion;
    click.parentKey = mstrParentKey;
    click.nodeIndexs = mstrNodeIndexs;
    const QString condition = ListNavigation::Condition(click);
    // Set before the two calls below, since UpdateUI compares this text and the load passes it on
    // to the approval columns.
    mstrNavNodeText = node->Text();
    UpdateUI();
    LoadMainRSToGrid(condition, 0);
}

void dlgCustomer::ProcNavigateSet() {
    dlgTypeSet dialog(this);
    dialog.Init(QStringLiteral("1K"), gDbAdo.get(), QStringLiteral("Pub_TypeDetail"), true);
    dialog.SetParm(1, mstrNavIndex);
    Ui::ExecModal(dialog);
    if (dialog.ModalResult != 1 || !gDbSys) return;
    mstrNavIndex = mdlIndex::IdListSql(dialog.mstrNavIndex);
    const QString list = Sql::Text(mstrNavIndex);
    // A list without its own layout row keeps its lists in its edition entry.
    bool stored = false;
    if (gSysVer > 1) {
        // An Update that matches no row still succeeds, so the affected rows decide whether the
        // list was stored; with 0 of them the SoftParm entry is written instead.
        stored = gDbSys->ExecuteSql(QStringLiteral("Update DBTblList Set StrNavIndex=") + list +
                                    QStringLiteral("  Where GridType=") + Sql::Num(mlngGridType)) &&
                 gDbSys->RowsAffected() > 0;
    }
    if (!stored)
        gDbSys->ExecuteSql(QStringLiteral("Update SoftParm Set StrNavIndex=") + list + QStringLiteral("  Where SoftID=") +
                           Sql::Num(mlngSoftID));
    if (mstrInitTable == QLatin1String("OrderList"))
        gDbSys->ExecuteSql(QStringLiteral("Update OrderList Set StrNavIndex=") + list +
                           QStringLiteral("  Where OrderType=") + Sql::Num(mlngOrderType));
    if (mDbAdo) ListNavigation::LoadNavigate(*treeNavigate, *mDbAdo, mstrNavIndex);
}

// ---- commands

void dlgCustomer::recordCommand(int operType) {
    mdlDoc::ObjectAddEdit(operType, std::max(mCurGroupIndex, 0), grdPage, mlngGridType, mstrTableName, {}, nullptr,
                          mstrTableGroup, mlngMsgID, nullptr, 0, 0, mlngNeedAuth);
}

void dlgCustomer::UpdateUI() {
    if (mlngNeedAuth != 1) return;
    QAction* submit = Button(tbrTop0, QStringLiteral("BatchSubmit"));
    bool showColumn = false;
    // The entry is recognised by its caption, so a caption changed in the navigation lists has to
    // change here too. An entry with none of the three texts leaves the button as it is but hides
    // the column.
    if (mstrNavNodeText == QLatin1String("未提交/未通过")) {
        submit->setVisible(true);
        showColumn = true;
    } else if (mstrNavNodeText == QLatin1String("等待办理") || mstrNavNodeText == QLatin1String("办理审结")) {
        submit->setVisible(false);
    }
    const int col = grdPage->ColIndex(QStringLiteral("@AuthSubmit"));
    if (col >= 0) grdPage->SetColHidden(col, !showColumn);
}

void dlgCustomer::UpdateDisp(int groupId) {
    const int groupType = mstrTableGroup.isEmpty()
                              ? 0
                              : int(std::lround(Vb::Val(mdlSystem::GetGridTypeByID(mstrTableGroup, groupId).toString())));
    // A group without its own grid type falls back to the list's default, and when that is already
    // in use nothing is styled again. With default 100, moving from a group of type 200 to one of
    // type 0 switches back to 100.
    if (groupType < 1) {
        if (mlngGridType == mlngGridTypeDft) return;
        mlngGridType = mlngGridTypeDft;
    } else {
        mlngGridType = groupType;
    }
    fillQueryFields();
    styleGrids();
}

// ---- close

QString dlgCustomer::formPosKey() const {
    // The parent's name is part of the key, so a picker opened from another window keeps its own
    // position. qobject_cast gives null for a missing parent as well as for one that is not a
    // widget.
    QString key = QString::number(mlngGridType);
    if (auto* parent = qobject_cast<QWidget*>(mfrmParent)) key += parent->objectName();
    return key;
}

void dlgCustomer::saveSettings() {
    // This is the grid type on screen at closing, which UpdateDisp may have changed since the
    // load.
    const QString gridType = QString::number(mlngGridType);
    const auto save = [](const QString& name, int value) { mdlReg::SaveRegSetting(name, value); };
    mdlGridEx::SaveGridColWidth(grdPage, mlngGridType);
    mdlReg::SaveFormPosEx(this, formPosKey());
    if (mbShowNav)
        mdlControl::RegSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcMain")), elcMain,
                                      mdlControl::kPanelColumnKind, 0, 1);
    if (mbShowProp)
        mdlControl::RegSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcRight")), elcRight,
                                      mdlControl::kPanelRowKind, 2, mlngElcState);
    save(QStringLiteral("cmbField") + gridType, cmbField->currentIndex());
    // A list that listed no group (a picker opened on a typed text) keeps the group listed before.
    if (mCurGroupIndex >= 0) save(kWindow + QStringLiteral("CurGroupIndex") + gridType, mCurGroupIndex);
    if (mlngNeedAuth < 1)
        mdlControl::RegSaveElasticPos(ListModes::PanelKey(*this, QStringLiteral("elcLeft")), elcLeft,
                                      mdlControl::kPanelRowKind, 1, 1);
    save(kWindow + QStringLiteral("chkShowSum"), chkShowSum->isChecked() ? 1 : 0);
    save(kWindow + QString::number(mlngSoftID) + QStringLiteral("chkShowSelGroup"), chkShowSelGroup->isChecked() ? 1 : 0);
    save(kWindow + QStringLiteral("chkSqlUnion"), chkSqlUnion->isChecked() ? 1 : 0);
    save(QStringLiteral("TabNav") + gridType, TabNav->currentIndex());
    save(kWindow + QStringLiteral("chkSelType"), chkSelType->isChecked() ? 1 : 0);
    save(kWindow + QStringLiteral("PageSize"), ListPaging::TypedPageSize(txtPageSize->text()));
    save(kWindow + QStringLiteral("chkShowPropSum"), mlngShowPropSum);
    save(kWindow + QStringLiteral("cmbFile") + gridType, cmbFile->currentIndex());
    save(QStringLiteral("CurTabPropEx") + QString::number(mlngSoftID), TabPropEx->currentIndex());
}

void dlgCustomer::closeEvent(QCloseEvent* event) {
    if (mbLoaded) {
        try {
            saveSettings();
        } catch (const std::exception& e) {
            // A setting that cannot be saved is logged and does not keep the window open.
            mdlFile::WriteErrLog(this, QStringLiteral("Form_Unload"), QString(), e);
        }
    }
    mbLoaded = false;
    mAdoRsPage.reset();
    mPages.Close();
    mColProp.reset();
    QDialog::closeEvent(event);
}

// ---- dragging rows of the list onto a group

void dlgCustomer::startRowDrag() {
    if (grdPage->Row() < grdPage->FixedRows()) return;
    // The dragged data holds only the number of rows and marks the drag as one of ours. The drop
    // handler finds the grid through gDragGrid and reads the ids from its selection.
    gDragGrid = grdPage;
    auto* drag = new QDrag(grdPage);
    auto* data = new QMimeData;
    data->setData(kRowsMime, QByteArray::number(grdPage->SelectedRows()));
    drag->setMimeData(data);
    // exec returns only when the drag has ended, so the drop is handled while the selection still
    // stands. Qt deletes the drag object and the data it was given.
    drag->exec(Qt::MoveAction);
}

bool dlgCustomer::eventFilter(QObject* watched, QEvent* event) {
    // The members are tested first because events arrive while the controls are still being built.
    if (dtPick && watched == dtPick && dtPickKey(event)) return true;
    if (grdPage && watched == grdPage->viewport() && event->type() == QEvent::MouseMove) {
        // Rows leave the list towards the tree when the pointer leaves it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The position counts from the viewport's left edge, so a negative x means the pointer has
        // gone left, towards the tree. The held button keeps these moves coming to the grid even
        // outside it.
        if ((mouse->buttons() & Qt::LeftButton) && mouse->position().x() < 0 && mbShowNav) {
            startRowDrag();
            return true;
        }
    }
    if (treeGroup && watched == treeGroup->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (!drag->mimeData()->hasFormat(kRowsMime)) return false;
            int effect = 0;
            const QPoint pos = drag->position().toPoint();
            mdlIndex::IndexDragOver(*treeGroup, float(pos.x()), float(pos.y()), effect);
            // The enter event is accepted wherever it falls, since Qt sends no further move events
            // to a widget that refused it; after that only places for which IndexDragOver reports
            // 2 take the drop.
            if (effect == 2 || event->type() == QEvent::DragEnter) drag->acceptProposedAction();
            else drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            // The action is set to ignore so that the drag reports no move, and returning true
            // keeps the tree's own drop handling out; the database update does the moving.
            drop->setDropAction(Qt::IgnoreAction);
            drop->accept();
            // Other data passes null as the source: no rows are moved, and only the selected group
            // is clicked.
            treeGroup_OLEDragDrop(drop->mimeData()->hasFormat(kRowsMime) ? gDragGrid : nullptr);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
