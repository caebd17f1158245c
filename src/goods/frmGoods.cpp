/*
 * Runs the goods list with its group tree, query bar and detail tabs, either as a catalogue or as
 * a picker that hands goods to its opener. Choosing a group or running a query leads through
 * LoadMainRSToGrid to the list; the current row then becomes mCurMtl, and LoadProp fills the open
 * tab from it. Toolbar keys go to ButtonClick and menu ids to ProcMenuCmd, which log the
 * exceptions their commands throw. Init and SetMsgID must come before Form_Load, which runs once
 * and reads back the layout settings that closing saves.
 */
#include "goods/frmGoods.h"

#include "accounts/AccountHooks.h"
#include "core/DbGlobals.h"
#include "core/PanelSizes.h"
#include "core/ToolbarIcons.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "core/mdlSystemDb.h"
#include "dialogs/dlgAdvSql.h"
#include "forms/CmbListSources.h"
#include "forms/ComboLoaders.h"
#include "goods/GoodsChanges.h"
#include "goodsdata/GoodsMaintenance.h"
#include "goods/GoodsPick.h"
#include "goods/GoodsQuery.h"
#include "goods/GoodsTabs.h"
#include "goods/GoodsWindowParts.h"
#include "grid/GridCells.h"
#include "grid/GridDispList.h"
#include "grid/dlgGridSet.h"
#include "records/BatchEditDialog.h"
#include "grid/mdlGridEx.h"
#include "grid/mdlIO.h"
#include "lookups/ColorSizeGroups.h"
#include "lookups/ShortNames.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/DatePopup.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/ReCode.h"
#include "records/RecordOpen.h"
#include "shell/ImportOpeners.h"
#include "shell/WindowRequest.h"
#include "stock/GoodsGrid.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "users/DataScope.h"
#include "users/GroupPerm.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace GoodsWindow;

namespace {

constexpr int kGoodsWindowCommand = 1175;
constexpr int kGoodsDataCommand = 1245;
constexpr int kUserSettings = 1073;
constexpr int kOperators = 1249;
// A tree with fewer nodes than this is opened out after loading: 24 nodes are expanded, 25 are
// left folded.
constexpr int kFewNodes = 25;
// Each entry pairs a stored number with its caption. The numbers jump from 3 to 7, so a caption
// can't be found by its position in the list.
constexpr char kTypeList[] = "|#0;一般商品类|#1;人工服务类|#2;房间包房类|#3;菜品类(经营性)|#7;费用杂费类";

QString setting(const char* option) { return QLatin1String(kName) + QLatin1String(option); }
// Reads an option as a whole number. The default of 0 covers a key that was never saved, so the
// flags read through here start as off.
int intSetting(const char* option) {
    return Vb::RoundToLong(Vb::Val(mdlReg::GetRegSetting(setting(option), 0).toString()));
}

void denialMessage() { Ui::MsgBox(mdlSystem::OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning); }

// Refuses when either of the two rights is missing. The message is shown here, so callers just
// skip their command and add no message of their own.
bool administratorDenied() {
    if (!mdlSystem::IsOperDenied(kOperators, 1) && !mdlSystem::IsOperDenied(kUserSettings, 1)) return false;
    denialMessage();
    return true;
}

}  // namespace

// Creates the widgets first, because buildToolbars() fills toolbars made here and the connections
// need the grids. The tree and the goods list stay empty: they wait for Form_Load, since Init and
// SetMsgID can only be called once the constructor is done.
frmGoods::frmGoods(QWidget* owner) : QDialog(owner) {
    setObjectName(QLatin1String(kName));
    setWindowTitle(QStringLiteral("商品管理"));
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint);

    tbrGroup = new QToolBar(this);
    tbrGroup->setObjectName(QStringLiteral("tbrGroup"));
    tbrGroup->setToolButtonStyle(Qt::ToolButtonTextOnly);
    treeGroup = new TreeView(this);
    treeGroup->setObjectName(QStringLiteral("treeGroup"));
    treeGroup->setDragDropMode(QAbstractItemView::DropOnly);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(tbrGroup);
    leftLayout->addWidget(treeGroup, 1);
    left->setMinimumWidth(180);

    tbrTop0 = new QToolBar(this);
    tbrTop0->setObjectName(QStringLiteral("tbrTop0"));
    tbrTop0->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    chkShowCK = new QCheckBox(QStringLiteral("仅显示仓库商品"), this);
    chkShowCK->setObjectName(QStringLiteral("chkShowCK"));

    auto* queryBar = new QWidget(this);
    auto* queryLayout = new QHBoxLayout(queryBar);
    queryLayout->setContentsMargins(4, 2, 4, 2);
    queryLayout->addWidget(new QLabel(QStringLiteral("查询字段"), queryBar));
    cmbField = new QComboBox(queryBar);
    cmbField->setObjectName(QStringLiteral("cmbField"));
    cmbField->setMinimumWidth(120);
    queryLayout->addWidget(cmbField);
    frameSqlDate = new QFrame(queryBar);
    auto* dateLayout = new QHBoxLayout(frameSqlDate);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    dtpStart = new QDateEdit(frameSqlDate);
    dtpEnd = new QDateEdit(frameSqlDate);
    for (QDateEdit* d : {dtpStart, dtpEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    dateLayout->addWidget(new QLabel(QStringLiteral("起始日期："), frameSqlDate));
    dateLayout->addWidget(dtpStart);
    dateLayout->addWidget(new QLabel(QStringLiteral("终止日期："), frameSqlDate));
    dateLayout->addWidget(dtpEnd);
    frameSqlValue = new QFrame(queryBar);
    auto* valueLayout = new QHBoxLayout(frameSqlValue);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    valueLayout->addWidget(new QLabel(QStringLiteral("请选择查询条件"), frameSqlValue));
    cmbValue = new QComboBox(frameSqlValue);
    cmbValue->setObjectName(QStringLiteral("cmbValue"));
    cmbValue->setEditable(true);
    cmbValue->setMinimumWidth(140);
    txtValue = new QLineEdit(frameSqlValue);
    txtValue->setObjectName(QStringLiteral("txtValue"));
    txtValue->hide();
    valueLayout->addWidget(cmbValue);
    valueLayout->addWidget(txtValue);
    queryLayout->addWidget(frameSqlDate);
    queryLayout->addWidget(frameSqlValue);
    frameSqlDate->hide();
    tbrTop2 = new QToolBar(queryBar);
    tbrTop2->setObjectName(QStringLiteral("tbrTop2"));
    tbrTop2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    queryLayout->addWidget(tbrTop2);
    queryLayout->addStretch(1);

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    TabProp = new QTabWidget(this);
    TabProp->setObjectName(QStringLiteral("TabProp"));
    const QStringList tabs = QStringLiteral("库存信息|价格信息|物料结构(BOM)|进出信息").split(u'|');
    // Grid i belongs to tab page i: 0 stock, 1 prices, 2 bill of material. Code that indexes
    // grdProp or dtPick by tab relies on this and on the order of the addTab calls below. The
    // fourth page has a grid of its own, grdMoves, outside the array.
    for (int i = 0; i < 3; ++i) {
        grdProp[i] = new Flex::FlexGrid(this);
        grdProp[i]->setObjectName(QStringLiteral("grdProp%1").arg(i));
    }
    tbrProp1 = new QToolBar(this);
    tbrProp1->setObjectName(QStringLiteral("tbrProp1"));
    auto* stockPage = new QWidget(this);
    auto* stockLayout = new QVBoxLayout(stockPage);
    stockLayout->setContentsMargins(0, 0, 0, 0);
    stockLayout->addWidget(tbrProp1);
    stockLayout->addWidget(grdProp[0], 1);
    tbrProp0 = new QToolBar(this);
    tbrProp0->setObjectName(QStringLiteral("tbrProp0"));
    lblFlag = new QLabel(QStringLiteral("未审核"), this);
    lblFlag->setObjectName(QStringLiteral("lblFlag"));
    auto* bomPage = new QWidget(this);
    auto* bomLayout = new QVBoxLayout(bomPage);
    bomLayout->setContentsMargins(0, 0, 0, 0);
    bomLayout->addWidget(tbrProp0);
    bomLayout->addWidget(grdProp[2], 1);
    auto* auditPanel = new QHBoxLayout;
    auditPanel->addWidget(lblFlag);
    // Object name and caption of each audit box. showAuditState() fills txtAudit by position in
    // this same order, so a change of order has to be made in both places.
    const char* auditBoxes[4][2] = {{"txtBillMan", "操作员"}, {"txtBillDate", "制单日期"}, {"txtAuthMan", "审核人"},
                                    {"txtAuthDate", "审核日期"}};
    for (int i = 0; i < 4; ++i) {
        auditPanel->addWidget(new QLabel(QString::fromUtf8(auditBoxes[i][1]), this));
        txtAudit[i] = new QLineEdit(this);
        txtAudit[i]->setObjectName(QLatin1String(auditBoxes[i][0]));
        txtAudit[i]->setReadOnly(true);
        txtAudit[i]->setMaximumWidth(110);
        auditPanel->addWidget(txtAudit[i]);
    }
    auditPanel->addStretch(1);
    bomLayout->addLayout(auditPanel);
    TabProp->addTab(stockPage, tabs[0]);
    TabProp->addTab(grdProp[1], tabs[1]);
    TabProp->addTab(bomPage, tabs[2]);
    grdMoves = new Flex::FlexGrid(this);
    grdMoves->setObjectName(QStringLiteral("grdMoves"));
    TabProp->addTab(grdMoves, tabs[3]);
    tbrPropEx = new QToolBar(this);
    tbrPropEx->setObjectName(QStringLiteral("tbrPropEx"));
    tbrPropEx->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lstProp = new QListWidget(this);
    lstProp->setObjectName(QStringLiteral("lstProp"));
    auto* picturePane = new QWidget(this);
    auto* pictureLayout = new QVBoxLayout(picturePane);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(tbrPropEx);
    pictureLayout->addWidget(lstProp, 1);
    auto* propPane = new QSplitter(Qt::Horizontal, this);
    propPane->setObjectName(QStringLiteral("elcProp"));
    propPane->addWidget(TabProp);
    propPane->addWidget(picturePane);
    propPane->setStretchFactor(0, 3);
    propPane->setStretchFactor(1, 1);

    auto* listPane = new QWidget(this);
    auto* listLayout = new QVBoxLayout(listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addWidget(queryBar);
    listLayout->addWidget(grdPage, 1);
    elcRight = new QSplitter(Qt::Vertical, this);
    elcRight->setObjectName(QStringLiteral("elcRight"));
    elcRight->addWidget(listPane);
    elcRight->addWidget(propPane);
    elcRight->setStretchFactor(0, 3);
    elcRight->setStretchFactor(1, 1);
    elcMain = new QSplitter(Qt::Horizontal, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    elcMain->addWidget(left);
    elcMain->addWidget(elcRight);
    elcMain->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->addWidget(tbrTop0);
    top->addWidget(chkShowCK);
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(elcMain, 1);
    resize(1011, 481);  // 15168 by 7212 twips

    CmdBars = new Bars::CommandBars(this);
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { ProcMenuCmd(id); });
    connect(CmdBars, &Bars::CommandBars::Update, this, &frmGoods::cmdBarsUpdate);
    buildToolbars();

    connect(treeGroup, &TreeView::Expand, this, &frmGoods::expandNode);
    connect(treeGroup, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { NodeClick(static_cast<TreeNode*>(item)); });
    treeGroup->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeGroup, &QWidget::customContextMenuRequested, this, [this] { ShowPopupMenu(1); });
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { rowChanged(oldRow, newRow); });
    // A picker's list is there to choose from, so with mlngType 1 every cell edit is cancelled
    // before it starts.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int, int, bool& cancel) {
        if (mlngType == 1) cancel = true;
    });
    connect(grdPage, &Flex::FlexGrid::ComboCloseUp, this, [](int, int, bool& finish) { finish = true; });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] {
        // MouseRow() is the row under the pointer, Row() the current one. Without the test a
        // double click on the header would pick whatever row happened to be current.
        if (grdPage->MouseRow() >= grdPage->FixedRows()) PickRow(grdPage->Row());
    });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        // The menu kind depends on the window's role: 2 offers insert and replace in a picker, 0
        // the editing commands of the catalogue. Any other button records this list as the drag
        // source that DropOnGroup() reads.
        if (button == Flex::ButtonRight) ShowPopupMenu(mlngType == 1 ? 2 : 0);
        else gDragGrid = grdPage;
    });
    // Menu kinds by grid index: stock takes 5, prices 3 and the bill of material 4. They are
    // indexes into the kinds table of ShowPopupMenu().
    const int menuKinds[3] = {5, 3, 4};
    for (int i = 0; i < 3; ++i) {
        connect(grdProp[i], &Flex::FlexGrid::MouseDown, this, [this, kind = menuKinds[i]](int button, int, int, int) {
            if (button == Flex::ButtonRight) ShowPopupMenu(kind);
        });
        connect(grdProp[i], &Flex::FlexGrid::BeforeEdit, this,
                [this, i](int row, int col, bool& cancel) { grdProp_BeforeEdit(i, row, col, cancel); });
        connect(grdProp[i], &Flex::FlexGrid::ValidateEdit, this,
                [this, i](int row, int col, QString& text, const QString&, bool& cancel) {
                    grdProp_ValidateEdit(i, row, col, text, cancel);
                });
        connect(grdProp[i], &Flex::FlexGrid::StartEdit, this, [this, i](int, int col, bool& cancel) {
            // Dates are chosen from the page's date picker.
            if (grdProp[i]->ColDataType(col) != 7) return;
            // The grid's own text editor is cancelled in favour of the picker, which writes
            // through WriteDateCell() when it is finished.
            cancel = true;
            showDatePicker(i);
        });
        connect(grdProp[i], &Flex::FlexGrid::BeforeUserResize, this,
                [this, i](int, int, bool& cancel) { cancel = cancel || dtPick[i]->isVisible(); });
    }
    connect(grdProp[2], &Flex::FlexGrid::BeforeMouseDown, this,
            [this](int button, int, int x, int, bool&) { Grid_BeforeMouseDown(button, x); });
    connect(lstProp, &QListWidget::itemDoubleClicked, this, [this] { lstProp_DblClick(); });
    for (int i = 0; i < 3; ++i) {
        // The picker is a child of its grid, so showDatePicker() can place it in the grid's own
        // coordinates and it is deleted together with the grid.
        dtPick[i] = new QDateEdit(grdProp[i]);
        dtPick[i]->setCalendarPopup(true);
        dtPick[i]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        dtPick[i]->hide();
        connect(grdProp[i], &Flex::FlexGrid::DblClick, this, [this, i] { showDatePicker(i); });
        connect(dtPick[i], &QDateEdit::editingFinished, this, [this, i] {
            // Qt can raise editingFinished more than once for one edit, on Enter and again when
            // the focus leaves. A signal that finds the picker already hidden is dropped, so it
            // can't write the date to a cell chosen since.
            if (!dtPick[i]->isVisible()) return;
            dtPick[i]->hide();
            WriteDateCell(i, grdProp[i]->Row(), grdProp[i]->Col(), dtPick[i]->date());
        });
    }
    connect(grdPage, &Flex::FlexGrid::BeforeScroll, this, [this](int, int, int, int, bool& cancel) {
        // The fourth tab has no date picker, so mlngCurTab can be 3 while dtPick ends at 2. The
        // clamp turns 3 into 2, and a negative value into 0, which keeps the index inside the
        // array.
        if (dtPick[std::clamp(mlngCurTab, 0, 2)]->isVisible()) cancel = true;
    });
    connect(TabProp, &QTabWidget::currentChanged, this, [this](int tab) { TabProp_Switch(mlngCurTab, tab); });
    // The clicked signal, unlike toggled, isn't raised by the setChecked() call in Form_Load. The
    // handler only stores the choice; the list follows it at the next LoadMainRSToGrid().
    connect(chkShowCK, &QCheckBox::clicked, this, [this](bool on) { mlngShowCK = on ? 1 : 0; });
    connect(cmbField, qOverload<int>(&QComboBox::activated), this, &frmGoods::ChooseQueryField);
    // Enter in the text box takes the same path as the query button, so both build the condition
    // in GetQuerySql().
    connect(txtValue, &QLineEdit::returnPressed, this, [this] { ButtonClick(QStringLiteral("Find")); });
    buildPrintControls();
}

frmGoods::~frmGoods() {
    // gDragGrid is shared between windows and can outlive this one. It is cleared only when it
    // points to this window's list, so a drag begun in another window's grid isn't lost.
    if (gDragGrid == grdPage) gDragGrid = nullptr;
}

// The key does two jobs: it is the object name, by which findChild() can look the action up later,
// and the text handed to ButtonClick(). ButtonClick() compares in lower case, while a lookup by
// object name needs the exact spelling.
QAction* frmGoods::addButton(QToolBar* bar, const QString& key, const QString& caption, const QString& tip) {
    QAction* action = bar->addAction(caption);
    action->setObjectName(key);
    if (!tip.isEmpty()) action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    return action;
}

// Buttons made by addButton() go to ButtonClick() by key, the group buttons go to ProcMenuCmd() by
// id, and the library file commands go to GroupButtonClick(). A new button needs its key or id
// handled in the matching method, or a click on it does nothing.
void frmGoods::buildToolbars() {
    const auto sep = [](QToolBar* bar) { bar->addSeparator(); };
    addButton(tbrTop0, QStringLiteral("Add"), QStringLiteral("增加"), QStringLiteral("增加"));
    addButton(tbrTop0, QStringLiteral("AddSame"), QStringLiteral("类似"), QStringLiteral("增加类似记录"));
    addButton(tbrTop0, QStringLiteral("Delete"), QStringLiteral("删除"), QStringLiteral("删除"));
    sep(tbrTop0);
    for (const auto& [key, caption] : {std::pair{"Top", "顶部"}, {"Up", "向上"}, {"Down", "向下"}, {"Bottom", "底部"}})
        addButton(tbrTop0, QLatin1String(key), QString::fromUtf8(caption));
    sep(tbrTop0);
    addButton(tbrTop0, QStringLiteral("Import"), QStringLiteral("导入"));
    addButton(tbrTop0, QStringLiteral("Export"), QStringLiteral("导出"), QStringLiteral("导出到Excel"));
    sep(tbrTop0);
    addButton(tbrTop0, QStringLiteral("Set"), QStringLiteral("设置"));
    addButton(tbrTop0, QStringLiteral("ReCode"), QStringLiteral("重编"));
    addButton(tbrTop0, QStringLiteral("Exit"), QStringLiteral("退出"));
    addButton(tbrTop2, QStringLiteral("Find"), QStringLiteral("查询"));
    addButton(tbrTop2, QStringLiteral("AdvSql"), QStringLiteral("高级查询"));
    // These ids are the ones in the tree's popup menu, so a button and its menu entry run the same
    // case in ProcMenuCmd().
    const auto groupButton = [this](const char* key, const char* caption, int id) {
        QAction* action = tbrGroup->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(key));
        connect(action, &QAction::triggered, this, [this, id] { ProcMenuCmd(id); });
    };
    groupButton("GroupAdd", "同级", 1035);
    groupButton("GroupAddChild", "下级", 1036);
    groupButton("GroupEdit", "修改", 1038);
    groupButton("GroupDel", "删除", 1037);
    // The goods library file: "打开" opens one, its drop-down exports and imports.
    QAction* open = tbrGroup->addAction(QStringLiteral("打开"));
    open->setObjectName(QStringLiteral("Open"));
    auto* fileMenu = new QMenu(tbrGroup);
    for (const auto& [key, caption] : {std::pair{"Save", "另存为商品库"}, {"ImpMtl", "导入商品库"}}) {
        QAction* item = fileMenu->addAction(QString::fromUtf8(caption));
        item->setObjectName(QLatin1String(key));
        connect(item, &QAction::triggered, this, [this, key = QString::fromLatin1(key)] { GroupButtonClick(key); });
    }
    open->setMenu(fileMenu);
    connect(open, &QAction::triggered, this, [this] { GroupButtonClick(QStringLiteral("Open")); });
    // The button becomes a split one: a click on its face triggers the action itself, and only the
    // arrow drops the file menu. The button exists only after addAction() put the action on the
    // toolbar, so it is looked up here.
    if (auto* button = qobject_cast<QToolButton*>(tbrGroup->widgetForAction(open)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
    // Beside other controls in a row a toolbar shrinks to its handle.
    buildTabToolbars();
    // The hints are measured after the buttons were added, because a toolbar's sizeHint() grows
    // with its contents.
    for (QToolBar* bar : {tbrTop2, tbrGroup, tbrPropEx}) bar->setMinimumSize(bar->sizeHint());
    // Widens the tree pane when its toolbar needs more than the default: a hint of 240 pixels
    // gives a minimum of 240, a hint of 150 leaves it at 180.
    tbrGroup->parentWidget()->setMinimumWidth(std::max(180, tbrGroup->sizeHint().width()));
}

// Sets the role, the opener and the tables, and has to run before SetEditTextBox, because it
// resets that flag. The connection is borrowed from gDbAdo and not owned here. Form_Load calls
// this itself when no connection was set.
void frmGoods::Init(int lngType, QWidget* frmParent, const clsMtl* cMtl) {
    mlngType = lngType;
    mfrmParent = frmParent;
    // The window keeps a copy of its own, so the caller's object may go out of scope right after
    // the call. The copy is finished before the old pointer is let go, so Form_Load may pass in
    // the goods that mCurMtl already holds.
    mCurMtl = cMtl ? std::make_shared<clsMtl>(*cMtl) : nullptr;
    mstrTable = QStringLiteral("Pub_CJB");
    mstrTableGroup = QStringLiteral("Pub_CJGroup");
    mstrView = QStringLiteral("v_Pub_CJB");
    mDbAdo = gDbAdo.get();
    mlngEditTextBox = 0;
}

// The command number under which rights are tested. A window opened with message id 1300 is tested
// as 1300; with id 0 it falls back to the goods window's own 1175.
int frmGoods::RightCommand() const { return mlngMsgID != 0 ? mlngMsgID : kGoodsWindowCommand; }

// True stops the caller's command. As used here, 2 covers adding and importing, 3 changing, 4
// deleting, 5 auditing, and 6 the bill of material and recoding.
bool frmGoods::denied(int oper) const { return mdlSystem::CheckOperPerm(RightCommand(), oper); }

void frmGoods::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Covers callers that only show the window, as ShowBomPicker() does. After OpenGoods() the
    // load has already run, and nothing happens here.
    if (!mbLoaded) Form_Load();
}

// Loads everything in a fixed order: saved options first, then the grid layouts, the tree, the
// query fields and the goods to locate, and last the rights and pane sizes. Locating goods needs
// the tree, and the tree needs the ShowCode option, so these can't be swapped.
void frmGoods::Form_Load() {
    if (mbLoaded) return;
    // Set before the work and not after it, so a show event that arrives during loading can't
    // start a second load.
    mbLoaded = true;
    if (!mDbAdo) Init(mlngType, mfrmParent, mCurMtl.get());
    // Runs one stage and logs what it throws under the stage's name. A failure in one stage, such
    // as the tree, then doesn't keep the later ones from running.
    const auto step = [](const char* proc, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(kName, QStringLiteral("Form_Load"), QLatin1String(proc), e);
        }
    };
    for (QToolBar* bar : {tbrTop0, tbrTop2, tbrGroup, tbrProp0, tbrProp1, tbrPropEx}) mdlSystem::SetToolbarIcons(bar);
    mlngShowCode = intSetting("ShowCode");
    mlngExpandAll = intSetting("ExpandAll");
    mlngShowCK = intSetting("ShowCK");
    chkShowCK->setChecked(mlngShowCK == 1);
    mlngShowPiHao = 0;  // the batch view is off at every opening
    if (mstrView.isEmpty()) mstrView = QStringLiteral("v_") + mstrTable;
    step("CreateGroupView", [this] {
        if (mDbAdo) mdlSystem::CreateGroupView(*mDbAdo, mstrTableGroup, mstrTable, mstrView, QStringLiteral("GroupID"));
    });
    // A picker's position is kept under its opener's object name, so each kind of opener has its
    // own; without an opener the window has one position. saveSettings() makes the same choice and
    // must stay in step.
    if (mfrmParent) mdlReg::LoadFormPosEx(this, mfrmParent->objectName());
    else mdlReg::LoadFormPos(this);
    // Selects the goods list's column layout. The grid set-up, the query fields, sorting and
    // saving the column widths all use this number, so it is set before the stages that follow.
    mlngGridType = 4;
    if (gSoftOpt[0] == 1) {
        TabProp->setTabVisible(kBomTab, false);
        TabProp->setCurrentIndex(0);
    }
    step("InitGrid", [this] {
        mdlGridEx::InitGrid(grdPage, mlngGridType, true, RightCommand());
        grdPage->SetEditable(0);
        // The list shows captions while the cells hold numbers. A column that the layout doesn't
        // have is simply skipped.
        if (const int col = grdPage->ColIndex(QStringLiteral("MtlType")); col > 0)
            grdPage->SetColComboList(col, QString::fromUtf8(kTypeList));
        if (const int col = grdPage->ColIndex(QStringLiteral("SizeGroupID")); col > 0)
            grdPage->SetColComboList(col, u'|' + gSizeGroupList);
        if (const int col = grdPage->ColIndex(QStringLiteral("ColorGroupID")); col > 0)
            grdPage->SetColComboList(col, gColorGroupList);
        // Cost prices are hidden from users without right 5 on the goods data. Menu command 8
        // tests the same right before it lets columns be shown or hidden.
        if (const int col = grdPage->ColIndex(QStringLiteral("CostPrice"));
            col > 0 && mdlSystem::IsOperDenied(kGoodsDataCommand, 5))
            grdPage->SetColHidden(col, true);
        // Layout numbers of the stock, price and bill of material grids, in tab order. LoadProp()
        // and menu command 1127 use the same three numbers, so a change here has to be made there
        // too.
        const int tabTypes[3] = {21, 22, 154};
        for (int i = 0; i < 3; ++i) {
            mdlGridEx::InitGrid(grdProp[i], tabTypes[i], true, 0);
            grdProp[i]->SetEditable(Flex::EditKeyboardMouse);  // what each page takes is its before-edit rule
        }
    });
    step("LoadIndex", [this] { loadTree(); });
    step("cmbField", [this] {
        QString regName = setting("cmbField");
        cmbField->clear();
        if (gDbSys)
            mdlControl::LoadComboListBySql(cmbField, *gDbSys,
                                           QStringLiteral("Select * From GridDisp Where GridType=") + Sql::Num(mlngGridType) +
                                               QStringLiteral("  And SQLFlag = 1  And IsHidden = False  Order By OrderNo"),
                                           QStringLiteral("Caption"), regName, true);
        if (cmbField->count() > 0) {
            if (cmbField->currentIndex() < 0) cmbField->setCurrentIndex(0);
            // A combo box raises activated only for a choice made by the user. The first field is
            // therefore applied by hand, or the query bar would have no column key until someone
            // picked one.
            ChooseQueryField(cmbField->currentIndex());
        }
    });
    // The date query starts out covering the last 365 days up to today.
    dtpStart->setDate(QDate::currentDate().addDays(-365));
    dtpEnd->setDate(QDate::currentDate());
    // Only a picker with given goods does this. It selects the goods' group, which loads the list,
    // and then moves to the row; in other cases the list stays empty until a group or a query is
    // chosen.
    if (mlngType == 1 && mCurMtl) step("FindPos", [this] { FindPos(*mCurMtl, QStringLiteral("Code"), false); });
    const int keptTab = intSetting("TabPropCurTab");
    // The kept index is used only if that page exists and is visible. If page 2 was saved and the
    // bill of material is now hidden, the current page stays.
    if (keptTab >= 0 && keptTab < TabProp->count() && TabProp->isTabVisible(keptTab)) TabProp->setCurrentIndex(keptTab);
    mlngCurTab = TabProp->currentIndex();
    // These limits apply only to a window opened with a message id, and they are tested on that
    // id. They come after the kept tab was restored, so the window also leaves the bill of
    // material page if that was the one restored.
    if (mlngMsgID != 0) {
        if (mdlSystem::IsOperDenied(mlngMsgID, 6)) {
            TabProp->setTabVisible(kBomTab, false);
            if (TabProp->currentIndex() == kBomTab) TabProp->setCurrentIndex(0);
        }
        if (mdlSystem::IsOperDenied(mlngMsgID, 3)) {
            // The stock toolbar and the pictures write at once: they go with the grids.
            for (QToolBar* bar : {tbrProp0, tbrProp1}) bar->setEnabled(false);
            for (const char* key : {"Add", "ReName", "Delete"})
                if (QAction* action = tbrPropEx->findChild<QAction*>(QLatin1String(key))) action->setEnabled(false);
            // A disabled grid also refuses the date picker, since showDatePicker() tests
            // isEnabled(). LoadProp() looks at the disabled tbrProp0 before it enables the bill of
            // material grid, so this limit outlasts a change of goods.
            for (Flex::FlexGrid* grid : grdProp) grid->setEnabled(false);
        }
    }
    step("ApplyLanCaption", [this] {
        mdlReg::ApplyLanCaption(TabProp, QStringLiteral("Nav") + QLatin1String(kName) + QStringLiteral("TabProp"),
                                windowTitle());
    });
    // The designed sizes, which kept sizes replace.
    elcMain->setSizes({220, std::max(400, width() - 220)});
    elcRight->setSizes({std::max(200, height() * 2 / 3), std::max(120, height() / 3)});
    int state = 0;
    step("ElasticPos", [this, &state] {
        mdlControl::RegLoadSaveElasticPos(setting("elcMain"), elcMain, mdlControl::kPanelColumnKind, 0, state);
        mdlControl::RegLoadSaveElasticPos(setting("elcRight(0)RowHeight"), elcRight, mdlControl::kPanelRowKind, 1, state);
    });
    LoadPrintFiles();
}

// Reads the first level of groups, limited to those the user may see. The answer "all" is turned
// into an empty list, which is how no limit is passed to LoadIndex(); expandNode() later passes
// the same list for the levels below.
void frmGoods::loadTree() {
    treeGroup->Clear();
    treeGroup->SetImageList(mdlIndex::TreeIcons());
    treeGroup->Tag = mstrTableGroup;
    mstrGroupIds = mdlSystem::GetUserGroupIds(mdlSystem::GetGroupTableKind(mstrTableGroup), 0);
    if (mstrGroupIds == QLatin1String("all")) mstrGroupIds.clear();
    if (!mDbAdo) return;
    bool showCode = mlngShowCode != 0;
    mdlIndex::LoadIndex(*treeGroup, *mDbAdo, nullptr, 0, showCode, mstrGroupIds);
    if (treeGroup->Count() < kFewNodes) mdlIndex::ExpandNode(*treeGroup);
}

// Loads a node's children when it is opened. The dummy child marks a node whose children haven't
// been read, so any other node returns at once and isn't filled twice. The current ShowCode choice
// applies to the nodes read now.
void frmGoods::expandNode(TreeNode* node) {
    if (!mDbAdo || !mdlIndex::DummyChildOf(node)) return;
    bool showCode = mlngShowCode != 0;
    mdlIndex::LoadIndex(*treeGroup, *mDbAdo, node, 0, showCode, mstrGroupIds);
}

// ---- the goods list

int frmGoods::selectedChildren() const {
    const TreeNode* node = treeGroup->SelectedItem();
    return node ? node->Children() : treeGroup->topLevelItemCount();
}

// Every way of filling the list that goes by group or condition ends here. The condition is
// trimmed in place, so callers pass a variable and not a literal. The group scope, the user's
// group filter and the saved sorting are added here, so the condition holds only the query's own
// part. Returns false when nothing was loaded.
bool frmGoods::LoadMainRSToGrid(QString& strSql) {
    GridCells::WaitCursor wait;
    strSql = strSql.trimmed();
    // Declared outside the try block so that the log entry in the catch can show the statement
    // that failed.
    QString sql;
    bool loaded = false;
    try {
        GoodsQuery::ListScope scope{mstrView, mstrNodeIndexs,
                                    mdlSystem::GetGroupFilterSql(mstrTableGroup, QStringLiteral("GroupID")),
                                    mdlGridEx::GetGridSortSql(mlngGridType, true, {})};
        QString source = mstrView;
        if (mlngShowCK == 1) {
            const std::optional<QString> stock =
                GoodsQuery::StockLimitSql(scope, selectedChildren(), gUserCKList, scope.sortSql);
            // No statement means there is nothing to run for this scope; the grid keeps the rows
            // it had.
            if (!stock) return false;
            sql = *stock;
            source = QLatin1String(GoodsQuery::kStockLimitSource);
        } else {
            sql = GoodsQuery::ListSql(strSql, scope);
        }
        if (mDbAdo) loaded = mdlMtl::LoadGoodsRsToGrid(*grdPage, *mDbAdo, sql, source);
        // rowChanged() ignores a move to the same row number. A reload that leaves row 1 current
        // would otherwise keep the former goods in the tab, so the current goods and the tab are
        // refreshed here.
        if (IsDataRow(*grdPage, grdPage->Row())) {
            mCurMtl = rowGoods(grdPage->Row(), true);
            LoadProp(mlngCurTab, mCurMtl);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("LoadMainRSToGrid"), QStringLiteral("strSql=") + sql, e);
        loaded = false;
    }
    return loaded;
}

// Moves the window to a goods code: the database gives the group, the group's node is selected and
// loaded, and the row is then searched in the list. Only the key "Code" is handled, in any letter
// case. The result is 0 on every path, so callers can't tell from it whether the goods were found.
int frmGoods::FindPos(const clsMtl& cMtl, const QString& ColKey, bool bShowFindMsg) {
    // A copy: loading the group replaces the current goods, which cMtl may be.
    const QString code = cMtl.Code;
    if (code.isEmpty() || !mDbAdo || ColKey.compare(QLatin1String("Code"), Qt::CaseInsensitive) != 0) return 0;
    try {
        const RecordsetPtr rs = mDbAdo->OpenRecordset(
            QStringLiteral("SELECT C.Code AS CodeF, G.ID AS GroupIdF FROM ") + mstrTable + QStringLiteral(" AS C INNER JOIN ") +
            mstrTableGroup + QStringLiteral(" AS G ON C.GroupID = G.ID WHERE C.Code=") + Sql::Text(code));
        // No recordset means the query failed, which goes to the log with the database's text. An
        // empty one just means that no such code exists in a group, and the user is told so only
        // on request.
        if (!rs) throw std::runtime_error(mDbAdo->LastErrorText().toStdString());
        if (rs->IsEOF()) {
            if (bShowFindMsg) Ui::MsgBox(QStringLiteral("没有可查询的数据！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return 0;
        }
        const int groupId = rs->Value(QStringLiteral("GroupIdF")).toInt();
        TreeNode* node = mdlIndex::FindNodeByDB(*mDbAdo, *treeGroup, groupId);
        if (!node) throw std::runtime_error("group node not in the tree");
        treeGroup->SetSelectedItem(node);
        // Loads the list only if the group changed. When the group is already the current one, the
        // row is looked up in the list as it stands.
        NodeClick(node);
        FindGridRow(*grdPage, QStringLiteral("Code"), code);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("FindPos"), QStringLiteral("clsMtl"), e);
    }
    return 0;
}

// Makes the first match at or after the data rows current and scrolls to it. Returns false for an
// unknown column or a text that isn't found, and then leaves the grid as it was.
bool frmGoods::FindGridRow(Flex::FlexGrid& grid, const QString& colKey, const QString& text) {
    const int col = grid.ColIndex(colKey);
    if (col < 0) return false;
    const int row = grid.FindRow(text, grid.FixedRows(), col, false, true);
    if (row <= 0) return false;
    grid.SetRow(row);
    grid.ShowCell(row, col);
    // A match near the lower edge is moved to the top so that the rows after it can be seen. With
    // BottomRow() at 30, rows 28 and later are moved, row 27 stays in place.
    if (row >= grid.BottomRow() - 2) grid.SetTopRow(row);
    return true;
}

// Fits the query bar to the chosen field. The combo holds only captions, so the column is found by
// caption, and the first match counts if two columns share one. A date column shows the two dates,
// any other a value list, which the field table can replace with a free text box.
void frmGoods::ChooseQueryField(int index) {
    const auto layout = gGridDispList.Find(mlngGridType);
    if (!layout || index < 0) return;
    const QString caption = cmbField->itemText(index);
    const clsGridCol* column = nullptr;
    for (const auto& col : *layout)
        if (col->Caption == caption) {
            column = col.get();
            break;
        }
    if (!column) return;
    cmbValue->clear();
    cmbValue->addItem(QStringLiteral("所有"));
    if (column->DataType == 7) {
        frameSqlDate->show();
        frameSqlValue->hide();
        // 0 stands for a date range and 1 for a value. GetQuerySql() hands this number on, so it
        // has to match the frame that is visible.
        mlngQueryKind = 0;
    } else {
        mdlSystem::LoadCmbList(cmbValue, column->Key, false, 0);
        frameSqlDate->hide();
        frameSqlValue->show();
        mlngQueryKind = 1;
    }
    // GetQuerySql() reads the column key from this property, so the condition is built on the
    // column and not on its caption.
    cmbField->setProperty("Tag", column->Key);
    if (!gDbSys) return;
    const RecordsetPtr rs = gDbSys->OpenRecordset(
        QStringLiteral("SELECT DBTblList.*, DBTblField.* FROM DBTblList INNER JOIN DBTblField ON DBTblList.ID = DBTblField.ObjID "
                       " Where DBTblField.ObjID=") +
        Sql::Num(mlngGridType) + QStringLiteral(" And Code=") + Sql::Text(column->Key) + QStringLiteral(" Order By Row,Col"));
    if (!rs || rs->IsEOF()) return;
    // A Style of 0 swaps the value list for the text box. One of the two is always hidden
    // afterwards, and GetQuerySql() tells from that which one to read.
    const bool textField = rs->Value(QStringLiteral("Style")).toInt() == 0;
    txtValue->setVisible(textField);
    txtValue->clear();
    cmbValue->setVisible(!textField);
}

// Collects the query bar into one structure and leaves the SQL to GoodsQuery. The value comes from
// the list or the text box, whichever is in use.
QString frmGoods::GetQuerySql() const {
    GoodsQuery::QueryBar bar;
    bar.kind = mlngQueryKind;
    bar.key = cmbField->property("Tag").toString();
    bar.start = dtpStart->date();
    bar.end = dtpEnd->date();
    // isVisibleTo() asks whether the box would show if this window did, so the answer is right
    // even while the window itself is not on the screen.
    bar.listShown = !txtValue->isVisibleTo(const_cast<frmGoods*>(this));
    bar.text = bar.listShown ? cmbValue->currentText() : txtValue->text();
    bar.itemData = cmbValue->currentData();
    return GoodsQuery::QueryCondition(bar);
}

// Lets the user build a condition in a dialog and loads the list with it when the dialog ends with
// 1. Any other result leaves the list alone.
void frmGoods::ProcAdvSearch() {
    try {
        // The sample record is taken from the current row the first time and kept in mAdvRs. Later
        // calls reuse it, even if another row is current by then.
        if (!mAdvRs && IsDataRow(*grdPage, grdPage->Row()) && mDbAdo)
            mAdvRs = mDbAdo->OpenRecordset(QStringLiteral("Select * From ") + mstrTable + QStringLiteral(" Where ID=") +
                                           Sql::Num(CellId(*grdPage, grdPage->Row())));
        dlgAdvSql dialog(this);
        dialog.Init(mlngGridType, mlngMsgID, mAdvRs.get(), mstrTableGroup);
        Ui::ExecModal(dialog);
        if (dialog.mRet == 1) {
            QString condition = dialog.mstrSqlCont;
            LoadMainRSToGrid(condition);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcAdvSearch"), {}, e);
    }
}

MtlPtr frmGoods::rowGoods(int row, bool keep) { return mdlMtl::ListedGoods(*grdPage, row, mDbAdo, keep); }

// Makes the new row's goods current and refreshes the open tab. Header rows, rows past the end and
// moves within one row are skipped, so going from column to column doesn't query the database each
// time.
void frmGoods::rowChanged(int oldRow, int newRow) {
    if (newRow <= 0 || newRow >= grdPage->Rows() || newRow == oldRow) return;
    try {
        mCurMtl = rowGoods(newRow, true);
        LoadProp(mlngCurTab, mCurMtl);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("grdPage_AfterRowColChange"), {}, e);
    }
}

// ---- group tree

void frmGoods::NodeClick(TreeNode* node) {
    if (!node) return;
    const int group = mdlIndex::GroupIdOf(node->Key());
    if (group == mCurGroupIndex) return;
    mCurGroupIndex = group;
    const TreeNode* root = static_cast<TreeNode*>(treeGroup->topLevelItem(0));
    // On the root node, key "0K", the index list is left empty, so the list isn't narrowed to
    // particular groups. Any other node stands for itself with the groups GetNodeChildIndexS()
    // gives for it.
    mstrNodeIndexs = root && node->Key() == QLatin1String("0K") ? QString() : mdlIndex::GetNodeChildIndexS(node);
    // LoadMainRSToGrid() takes its condition by reference and trims it, so even an empty one needs
    // a variable.
    QString none;
    LoadMainRSToGrid(none);
}

// Moves the selected rows of the dragged grid to the group they were dropped on, given the edit
// right. The ids are collected before the move, as the list is reloaded afterwards. If the move
// succeeds the target becomes the selected node, and NodeClick() shows its goods.
void frmGoods::DropOnGroup(TreeNode* target) {
    auto* grid = qobject_cast<Flex::FlexGrid*>(gDragGrid);
    if (grid && target && mDbAdo && !denied(3)) {
        std::vector<int> ids;
        for (const int row : SelectedRows(*grid)) ids.push_back(CellId(*grid, row));
        QString error;
        if (GoodsChanges::MoveToGroup(*mDbAdo, mstrTable, ids, mdlIndex::GroupIdOf(target->Key()), &error))
            treeGroup->SetSelectedItem(target);
        else
            Ui::MsgBox(QStringLiteral("商品未能移到分组[") + target->Text() + QStringLiteral("]：") + error, Ui::Buttons::Ok,
                       Ui::Icon::Warning);
    }
    // Runs after a refused or failed drop too. The selection hasn't changed then, so NodeClick()
    // finds the same group and doesn't reload, and the drop highlight is removed in either case.
    NodeClick(treeGroup->SelectedItem());
    treeGroup->SetDropHighlight(nullptr);
}

// ---- commands

void frmGoods::ButtonClick(const QString& key) {
    const QString k = key.toLower();
    try {
        // The number tells ObjectAddEdit() how to open the record: 2 for a new one, 8 for one like
        // the current goods. ProcEditMtl() uses 3.
        if (k == QLatin1String("add")) ProcAddMtl(2);
        else if (k == QLatin1String("addsame")) ProcAddMtl(8);
        else if (k == QLatin1String("delete")) ProcDelMtlInfo();
        else if (k == QLatin1String("import")) {
            if (!denied(2))
                mdlIO::ProcImport(this, mCurGroupIndex, mlngGridType, mstrTableGroup, mstrTable, grdPage,
                                  QStringLiteral("商品资料"), RightCommand());
        } else if (k == QLatin1String("export")) mdlIO::ProcExport(this, *grdPage, windowTitle());
        else if (k == QLatin1String("top") || k == QLatin1String("up") || k == QLatin1String("down") ||
                 k == QLatin1String("bottom")) {
            // The list and its table are handed over together, so changing the order asks for the
            // edit right like other changes to goods.
            if (mDbAdo && !denied(3)) mdlGridEx::GridGotoPos(*grdPage, k, *mDbAdo, mstrTable);
        } else if (k == QLatin1String("set")) {
            if (!administratorDenied())
                mdlNav::OpenWindow(mdlNav::WindowRequest{QStringLiteral("dlgTypeSet"), 0, false, false, {}}.Call(
                    QStringLiteral("Init"), {QString(), QStringLiteral("gDbAdo"), QStringLiteral("Pub_TypeDetail"), true}));
        } else if (k == QLatin1String("recode")) {
            if (!denied(6)) mdlDoc::ObjectReCode(*grdPage, mstrTable, RightCommand());
        } else if (k == QLatin1String("find")) {
            QString condition = GetQuerySql();
            LoadMainRSToGrid(condition);
        } else if (k == QLatin1String("advsql")) ProcAdvSearch();
        else if (k == QLatin1String("printpreview")) ProcPrintMain(0, false);
        else if (k == QLatin1String("exit")) close();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("tbrTop_ButtonClick"), key, e);
    }
}

void frmGoods::ShowPopupMenu(int kind) {
    using Item = std::tuple<int, const char*, bool>;  // id, caption, separator before
    // The index is the menu kind: 0 catalogue, 1 group tree, 2 picker, 3 prices, 4 bill of
    // material, 5 stock. Ids such as 1124 and 1126 occur in more than one menu, and ProcMenuCmd()
    // tells them apart by the open tab. The table is built once and shared by all goods windows.
    static const std::vector<Item> kinds[6] = {
        {{1060, "增加货品", false}, {1061, "修改货品", false}, {1062, "删除货品", false}, {-2, "批量修改", true},
         {8, "显示隐藏列", true}, {1155, "自定义排列顺序", false}, {1092, "生成拼音码", true}, {9, "查找编码相同", true},
         {10, "查找名称相同", true}, {12, "同步名称型号规格", true}, {13, "同步单位", false},
         {18, "按照当前排序生产新序号", true}},
        {{1035, "增加分组", false}, {1036, "增加子分组", false}, {1038, "修改分组名称", false}, {1037, "删除分组", false},
         {1041, "上移", true}, {1042, "下移", false}, {1034, "查看权限设置", true}, {14, "显示编码", true},
         {15, "显示所有", true}},
        {{1, "插入商品", false}, {2, "替换商品", false}, {8, "显示隐藏列", true}},
        {{1124, "增加价格", false}, {1126, "删除", false}, {1127, "显示隐藏列", false}, {1125, "设置为当前缺省价格", false}},
        {{1124, "增加", false}, {1126, "删除", false}, {1127, "显示隐藏列", false}, {17, "按编码重新排序", true}},
        {{11, "重算并刷新库存", false}, {1127, "显示隐藏列", false}},
    };
    try {
        std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
        // A kind outside the table adds no entries instead of reading past its end.
        if (kind >= 0 && kind < 6)
            for (const auto& [id, caption, separator] : kinds[kind])
                popup->AddButton(id, QString::fromUtf8(caption)).SetBeginGroup(separator);
        CmdBars->ShowPopup(*popup, QCursor::pos());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ShowPopupMenu"), {}, e);
    }
}

// Supplies the check marks of the two tree options when a menu is shown, so they follow the flags
// that ProcMenuCmd() flips.
void frmGoods::cmdBarsUpdate(int id, Bars::ControlState& state) {
    if (id == 14) state.checked = mlngShowCode != 0;
    else if (id == 15) state.checked = mlngExpandAll != 0;
}

void frmGoods::openGridSet(Flex::FlexGrid* grid, int gridType, int showSqlNo) {
    // Modal over a modal catalogue (a picker), else a window of its own.
    QWidget* parent = isModal() ? static_cast<QWidget*>(this) : mdlSystem::MainWindowOrNull();
    dlgGridSet::Open(parent, grid, gridType, showSqlNo, nullptr, isModal());
}

// Carries out a menu command by id for the popups and the group buttons. The open tab is read once
// at the start, because several ids mean different things on different tabs.
void frmGoods::ProcMenuCmd(int id) {
    const int tab = TabProp->currentIndex();
    try {
        switch (id) {
        case 1060: ProcAddMtl(2); break;
        case 1061: ProcEditMtl(); break;
        case 1062: ProcDelMtlInfo(); break;
        case -2:
            if (!denied(3)) mdlGridEx::GridBatchEdit(*grdPage, mstrTable, mstrTableGroup, Records::BatchEditDialogFor(this, mlngGridType));
            break;
        case 8:
            // This command can show hidden columns again, and Form_Load hides the cost price under
            // this same right. Without the test a user could bring that column back from here.
            if (mdlSystem::IsOperDenied(kGoodsDataCommand, 5))
                Ui::MsgBox(QStringLiteral("必须有商品审核权限才能设置显示隐藏列等操作,请联系管理员开通此权限!"), Ui::Buttons::Ok,
                           Ui::Icon::Warning);
            else openGridSet(grdPage, mlngGridType, 0);
            break;
        case 1155: openGridSet(grdPage, mlngGridType, 1); break;
        case 1092: mdlSystem::BuildPinyinShortNames(*grdPage, mstrTable); break;
        case 18:
            // The range runs from the first data row to the last, so the whole list is numbered in
            // its present order, not only the selection.
            if (!denied(3))
                mdlGridEx::RefreshOrderNo(*grdPage, grdPage->FixedRows(), grdPage->Rows() - 1, true, gDbAdo.get(), mstrTable);
            break;
        case 1: ProcInsertMtl(); break;
        case 2: ProcReplaceMtl(); break;
        case 1035: if (mDbAdo) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 0); break;
        case 1036: if (mDbAdo) mdlIndex::IndexAddEx(*treeGroup, *mDbAdo, 1); break;
        case 1038: if (mDbAdo) mdlIndex::IndexReNameEx(*treeGroup, *mDbAdo, {}); break;
        case 1037: if (mDbAdo) mdlIndex::IndexDelete(*treeGroup, *mDbAdo, mstrTable, true, false); break;
        case 1041: if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 0); break;
        case 1042: if (mDbAdo) mdlIndex::IndexMoveTo(*treeGroup, *mDbAdo, 1); break;
        case 1034:
            if (!administratorDenied())
                mdlNav::OpenWindow(mdlNav::WindowRequest{QStringLiteral("dlgPerm"), 0, true, false, {}}.Call(
                    QStringLiteral("SetGroupSet"), {mstrTableGroup}));
            break;
        // Only the flag is flipped, and saveSettings() keeps it. Nodes already loaded stay as they
        // are; those read after this follow the new choice.
        case 14: mlngShowCode = mlngShowCode == 1 ? 0 : 1; break;
        case 15: mlngExpandAll = mlngExpandAll == 1 ? 0 : 1; break;
        case 1124:
            // On the bill of material tab rows come from a second goods window, which hands its
            // choice back to this one. On the price tab a row is written for the current goods at
            // once, and the tab is reloaded to show it. The two tabs ask for different rights, 6
            // and 2.
            if (tab == kBomTab) {
                if (!denied(6)) ShowBomPicker();
            } else if (tab == 1 && mCurMtl && !denied(2)) {
                GoodsTabs::AddPriceRow(*mDbAdo, mCurMtl->Code);
                LoadProp(1, mCurMtl);
            }
            break;
        case 1126:
            // The tab decides both the table and the right: price rows need right 4, bill of
            // material rows right 6. On the other tabs nothing is deleted.
            if (tab == 1 && mDbAdo && !denied(4)) mdlGridEx::GridDelFromDB(*grdProp[1], *mDbAdo, QStringLiteral("Pub_CJPrice"), true);
            else if (tab == kBomTab && mDbAdo && !denied(6))
                mdlGridEx::GridDelFromDB(*grdProp[2], *mDbAdo, QStringLiteral("SC_BOM"), true);
            break;
        case 9: if (mDbAdo) GoodsMaintenance::LoadDuplicates(*grdPage, *mDbAdo, QStringLiteral("Code"), mstrView); break;
        case 10: if (mDbAdo) GoodsMaintenance::LoadDuplicates(*grdPage, *mDbAdo, QStringLiteral("Name"), mstrView); break;
        case 12: UpdateMtlIO(*grdPage, {}); break;
        case 13: UpdateMtlIO(*grdPage, QStringLiteral("Unit")); break;
        case 1125:
            // Writes the goods record: the edit right, as for the other writing commands. Without
            // both price columns in the layout and in the table (an account set made before price
            // rows had them) the goods' prices would be set to 0.
            if (mDbAdo && hasDefaultPriceColumns() && !denied(3))
                GoodsMaintenance::TakeDefaultPrices(*grdPage, *grdProp[1], *mDbAdo, mstrTable);
            break;
        case 11:
            // The stock is worked out again first and the tab loaded after it, so the grid shows
            // the new figures.
            if (mCurMtl) {
                GoodsMaintenance::RefreshListedStock(*grdProp[0], *mCurMtl);
                LoadProp(0, mCurMtl);
            }
            break;
        case 1127:
            if (tab == 1) openGridSet(grdProp[1], 22, 0);
            else if (tab == kBomTab) openGridSet(grdProp[2], 154, 0);
            else openGridSet(grdProp[0], 21, 0);
            break;
        case 17:
            if (mDbAdo && !denied(6) &&
                mdlGridEx::UpdateOrderByField(grdProp[2], *mDbAdo, QStringLiteral("SC_BOM"), QStringLiteral("Code")))
                LoadProp(mlngCurTab, mCurMtl);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcMenuCmd"), QString::number(id), e);
    }
}

// ---- goods records

void frmGoods::ProcAddMtl(int operType) {
    if (denied(2)) return;
    mdlDoc::ObjectAddEdit(operType, mCurGroupIndex, grdPage, mlngGridType, mstrTable, {}, nullptr, mstrTableGroup, 0, mDbAdo);
}

// Edits the current row's goods. Goods already used in bills need the audit right as well as the
// edit right. The old code is read before the dialog opens, because it is the only link to the
// lines that have to follow if the code is changed.
void frmGoods::ProcEditMtl() {
    try {
        if (denied(3) || !mDbAdo) return;
        const int row = grdPage->Row();
        if (!IsDataRow(*grdPage, row)) return;
        const QString oldCode = CellText(*grdPage, row, "Code");
        const bool used = GoodsChanges::IsUsedInBills(*mDbAdo, oldCode);
        if (used && mdlSystem::IsOperDenied(RightCommand(), 5)) {
            Ui::MsgBox(QStringLiteral("您需要商品资料审核权限，才能执行此操作！在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // -1 means that no group is current; the dialog is then given 0 instead.
        if (mCurGroupIndex == -1) mCurGroupIndex = 0;
        // The lines, bills of material and stock follow the record in its own save.
        const mdlDoc::SaveStep carry = [this, oldCode](Recordset& saved, QString* error) {
            clsMtl goods;
            goods.Serial(true, saved);
            return GoodsChanges::CarryGoodsChange(*mDbAdo, oldCode, goods, error);
        };
        if (mdlDoc::ObjectAddEdit(3, mCurGroupIndex, grdPage, mlngGridType, mstrTable, {}, nullptr, mstrTableGroup, 0,
                                  mDbAdo, 0, 0, 0, 0, carry) != 1)
            return;
        // Reached only after a save, signalled by 1. The goods are read again for the same row,
        // the row is redrawn from them, and they become the current goods, so the tabs don't go on
        // with the values from before the edit.
        const MtlPtr mtl = rowGoods(row, true);
        mdlMtl::UpdateGridRowToMtl(*grdPage, row, *mtl);
        mCurMtl = mtl;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcEditMtl"), {}, e);
    }
}

// Deletes the rows the user confirmed, one by one. Goods used in bills or in a bill of material
// are kept, and their names are gathered into one message at the end instead of a message for
// each.
void frmGoods::ProcDelMtlInfo() {
    try {
        if (denied(4) || !mDbAdo) return;
        QString message;
        std::vector<int> rows;
        if (!mdlGridEx::ShowDelMsg(*grdPage, message, rows) || rows.empty()) return;
        QStringList refused;
        // Rows are removed from the bottom up, because each removal shifts the rows below it. For
        // rows 3, 5 and 8 the order is 8, 5, 3; going upwards from 3 would turn 5 into 4 and hit
        // the wrong goods.
        std::sort(rows.begin(), rows.end());
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const int row = *it;
            switch (GoodsChanges::DeleteGoods(*mDbAdo, CellId(*grdPage, row))) {
            // A row leaves the list only when its record was deleted; with any other result it
            // stays.
            case GoodsChanges::DeleteResult::Deleted: grdPage->RemoveItem(row); break;
            case GoodsChanges::DeleteResult::Used: refused << CellText(*grdPage, row, "Name"); break;
            case GoodsChanges::DeleteResult::NoId:
            case GoodsChanges::DeleteResult::Failed: break;
            }
        }
        if (!refused.isEmpty())
            Ui::MsgBox(QStringLiteral("以下商品已被单据或物料结构使用，不能删除：\r") + refused.join(QStringLiteral("，")),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcDelMtlInfo"), {}, e);
    }
}

// Chooses how the opener receives the goods. A double click in edit-box mode sets them in the
// place being edited, another goods window takes them into its bill of material, and any other
// opener gets them inserted. Without an opener nothing happens.
void frmGoods::handToParent(const clsMtl& mtl, bool byDoubleClick) {
    if (!mfrmParent) return;
    if (byDoubleClick && mlngEditTextBox == 1) GoodsPick::HandSetMtl(mfrmParent, mtl);
    else if (auto* goods = qobject_cast<frmGoods*>(mfrmParent.data())) goods->InsertMtlBom(mtl);
    else GoodsPick::HandInsertMtl(mfrmParent, mtl);
}

// A double click hands the goods over in a picker and opens them for editing in a catalogue. A
// picker without an opener behaves like the catalogue, as there is nobody to hand them to.
void frmGoods::PickRow(int row) {
    if (!IsDataRow(*grdPage, row)) return;
    if (!mfrmParent || mlngType != 1) {
        ProcEditMtl();
        return;
    }
    const MtlPtr mtl = rowGoods(row, true);
    // The sale price is set as the origin price before the opener gets the goods, so the goods
    // already carry it on arrival.
    mtl->SetOriginPrice(mtl->SalePrice);
    handToParent(*mtl, true);
}

// Hands over each selected row in turn. It passes false for the double click, so goods are
// inserted even if the picker was opened in edit-box mode, where several rows would compete for
// one place.
void frmGoods::ProcInsertMtl() {
    try {
        if (!mfrmParent) return;
        for (const MtlPtr& mtl : mdlMtl::ListedGoods(*grdPage, SelectedRows(*grdPage), mDbAdo, true))
            handToParent(*mtl, false);
        // The numbering is done once after the last row is in, not after each one.
        if (auto* grid = mfrmParent->findChild<Flex::FlexGrid*>(QStringLiteral("grdPage")))
            mdlGridEx::RenumberGridRows(*grid);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcInsertMtl"), {}, e);
    }
}

// Replacing takes a single item, so only the first of the selected rows is used.
void frmGoods::ProcReplaceMtl() {
    const std::vector<int> rows = SelectedRows(*grdPage);
    if (mfrmParent && !rows.empty()) GoodsPick::HandReplaceMtl(mfrmParent, *rowGoods(rows.front(), true));
}

// Both prices have to be present in the grid layout and in the table; one missing in either place
// gives false. mDbAdo is used without a test, so callers must have checked it, as command 1125
// does.
bool frmGoods::hasDefaultPriceColumns() const {
    for (const QString key : {QStringLiteral("CostPrice"), QStringLiteral("SalePrice")})
        if (grdProp[1]->ColIndex(key) < 0 || !mDbAdo->ColumnExists(QStringLiteral("Pub_CJPrice"), key)) return false;
    return true;
}

// Opens a modeless picker with this window as the opener, so its choice comes back through
// InsertMtlBom(). The picker gets the same message id and so works under the same rights. The id
// is set before show(), because showing is what starts its Form_Load().
frmGoods* frmGoods::ShowBomPicker() {
    auto* picker = new frmGoods(mdlSystem::MainWindowOrNull());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // Carries only the code of the current bill of material row, which is all FindPos() needs. It
    // may end with this method, since Init() copies it. On an empty grid it stays null, and the
    // picker opens without locating anything.
    MtlPtr current;
    if (IsDataRow(*grdProp[2], grdProp[2]->Row())) {
        current = std::make_shared<clsMtl>();
        current->Code = CellText(*grdProp[2], grdProp[2]->Row(), "Code");
    }
    picker->Init(1, this, current.get());
    picker->SetMsgID(mlngMsgID);
    picker->show();
    return picker;
}

// Audits the current goods with flag 1 and takes the audit back with 0. Goods that are already
// audited or have no record id yet are refused before anything is written.
void frmGoods::ProcAudit(int flag) {
    try {
        if (!mCurMtl || denied(5)) return;
        clsMtl& mtl = *mCurMtl;
        if (flag == 1 && mtl.CheckFlag == 1) {
            Ui::MsgBox(QStringLiteral("已经审核不能再审核！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        if (mtl.ID == 0) {
            Ui::MsgBox(QStringLiteral("还未选择单据！请选择单据！或先保存当前单据！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // The change is made on a copy, which replaces the current goods only after the database
        // took it. If the update fails, mCurMtl still shows the state that is stored.
        clsMtl changed = mtl;
        if (flag == 1) {
            changed.AuthDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            changed.AuthMan = gUserName;
        } else {
            // With gAuditSame at 1 only the user who audited the goods may take it back: if
            // AuthMan is one user and gUserName another, the method stops here with that name in
            // the message.
            if (gAuditSame == 1 && gUserName != mtl.AuthMan) {
                Ui::MsgBox(QStringLiteral("系统设置了单据审核和反审核必须是同一个人！该单据被[") + mtl.AuthMan +
                               QStringLiteral("]审核，请联系[") + mtl.AuthMan + QStringLiteral("反审]"),
                           Ui::Buttons::Ok, Ui::Icon::Information);
                return;
            }
            changed.AuthDate.clear();
            changed.AuthMan.clear();
        }
        changed.CheckFlag = flag;
        if (mDbAdo && GoodsChanges::UpdateMtl(*mDbAdo, changed)) {
            // Writes into the object that mCurMtl points to, so others holding the same pointer,
            // such as mTabMtl after LoadProp(), see the new state as well.
            mtl = changed;
            // The bill of material can be edited only while the goods are not audited, so its grid
            // is switched together with the flag.
            grdProp[2]->setEnabled(flag == 0);
            Ui::MsgBox(flag == 1 ? QStringLiteral("单据审核成功！") : QStringLiteral("单据反审核成功！"), Ui::Buttons::Ok,
                       Ui::Icon::Information);
        } else {
            Ui::MsgBox(QStringLiteral("无法完成此操作"), Ui::Buttons::Ok, Ui::Icon::Warning);
        }
        showAuditState();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("ProcAudit"), QStringLiteral("cOrder"), e);
    }
}

// Shows the audit state of the current goods. The button's caption names the next action, so it
// offers the reversal once the goods are audited. With no current goods the state is unaudited and
// the boxes are empty.
void frmGoods::showAuditState() {
    const bool audited = mCurMtl && mCurMtl->CheckFlag != 0;
    lblFlag->setText(audited ? QStringLiteral("已审核") : QStringLiteral("未审核"));
    if (QAction* audit = tbrProp0->findChild<QAction*>(QStringLiteral("Audit")))
        audit->setText(audited ? QStringLiteral("反审") : QStringLiteral("审核"));
    const QString texts[4] = {mCurMtl ? mCurMtl->BillMan : QString(), mCurMtl ? mCurMtl->BillDate : QString(),
                              mCurMtl ? mCurMtl->AuthMan : QString(), mCurMtl ? mCurMtl->AuthDate : QString()};
    for (int i = 0; i < 4; ++i) txtAudit[i]->setText(texts[i]);
}

// ---- tabs

void frmGoods::LoadProp(int tab, const MtlPtr& mtl) {
    if (!mtl || !mDbAdo) return;
    if (tab == 0) mlngPrintGridType = 21;
    if (tab == 1) mlngPrintGridType = 22;
    if (tab == kBomTab) {
        mstrPrintTitle = QStringLiteral("物料结构清单");
        mlngPrintGridType = 154;
    }
    try {
        // Remembers which goods the tabs were last loaded for, before the loading starts.
        mTabMtl = mtl;
        // This page has its own grid outside grdProp, so it can't go through LoadTab() and is
        // loaded separately.
        if (tab == kMovesTab) {
            GoodsTabs::LoadMoves(*grdMoves, mtl->Code, *mDbAdo);
            return loadPictures(mtl->ID);
        }
        if (!GoodsTabs::LoadTab(grdProp, tab, mtl->Code, *mDbAdo, gSoftOpt[0] == 1)) return;
        if (tab == kBomTab && mCurMtl) {
            // Two conditions must hold: the goods are not audited, and the toolbar wasn't disabled
            // by the rights check in Form_Load. Testing the flag alone would give the grid back to
            // a user without the right.
            grdProp[kBomTab]->setEnabled(mCurMtl->CheckFlag == 0 && tbrProp0->isEnabled());
            showAuditState();
        }
        loadPictures(mtl->ID);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kName, QStringLiteral("LoadProp"), {}, e);
    }
}

// Puts a picked date into the cell and then into the database. An unchanged date returns early, so
// closing the picker without a new choice writes nothing.
void frmGoods::WriteDateCell(int tab, int row, int col, const QDate& date) {
    if (tab < 0 || tab > 2 || !mDbAdo) return;
    Flex::FlexGrid& grid = *grdProp[tab];
    if (!IsDataRow(grid, row)) return;
    const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (grid.TextMatrix(row, col) == text) return;
    grid.SetTextMatrix(row, col, text);
    const QString table = GoodsTabs::DateTableOf(grid, tab);
    const QString column = Sql::Name(grid.ColKey(col));
    // The cell keeps the date on screen, but no update is sent without a table for this grid, a
    // usable column name or a stored row. A row with id 0 has no record to update.
    if (table.isEmpty() || column.isEmpty() || CellId(grid, row) <= 0) return;
    mDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + column + u'=' + Sql::Date(date) +
                       QStringLiteral(" Where ID=") + Sql::Num(CellId(grid, row)));
}

// Opens the date picker over the current cell. Both a double click and the start of an edit lead
// here, so the tests for a date column and an enabled grid are made here for both.
void frmGoods::showDatePicker(int tab) {
    Flex::FlexGrid& grid = *grdProp[tab];
    const int row = grid.Row(), col = grid.Col();
    if (!IsDataRow(grid, row) || col < 0 || grid.ColDataType(col) != 7 || !grid.isEnabled()) return;
    // Only the first ten characters are read, so "2024-03-05 08:30" gives 2024-03-05. An empty or
    // unreadable cell starts the picker at today.
    const QDate date = QDate::fromString(grid.TextMatrix(row, col).left(10), QStringLiteral("yyyy-MM-dd"));
    dtPick[tab]->setDate(date.isValid() ? date : QDate::currentDate());
    // The grid measures in twips, 15 to a pixel: a CellLeft() of 1500 puts the picker at 100. The
    // lower bounds of 110 by 22 pixels keep the date readable in a narrow column, where the picker
    // then covers part of the next one.
    dtPick[tab]->setGeometry(grid.CellLeft() / 15, grid.CellTop() / 15, std::max(110, grid.CellWidth() / 15),
                             std::max(22, grid.CellHeight() / 15));
    Ui::ShowDatePopup(*dtPick[tab]);
}

// ---- closing

void frmGoods::saveSettings() {
    if (mfrmParent) mdlReg::SaveFormPosEx(this, mfrmParent->objectName());
    else mdlReg::SaveFormPos(this);
    mdlReg::SaveRegSetting(setting("ShowCode"), mlngShowCode);
    mdlReg::SaveRegSetting(setting("ExpandAll"), mlngExpandAll);
    mdlReg::SaveRegSetting(setting("ShowCK"), mlngShowCK);
    mdlReg::SaveRegSetting(setting("ShowPiHao"), mlngShowPiHao);
    mdlGridEx::SaveGridColWidth(grdPage, mlngGridType);
    mCurGroupIndex = -1;
    mlngType = -1;
    mdlControl::RegSaveElasticPos(setting("elcMain"), elcMain, mdlControl::kPanelColumnKind, 0, 1);
    mdlReg::SaveRegSetting(setting("TabPropCurTab"), TabProp->currentIndex());
    mdlControl::RegSaveElasticPos(setting("elcRight(0)RowHeight"), elcRight, mdlControl::kPanelRowKind, 1, 1);
}

void frmGoods::closeEvent(QCloseEvent* event) {
    // The first close event saves the settings and later ones don't, since saveSettings() has by
    // then reset the type and the group. closed_ is set before the work, and an error while saving
    // is only logged, so the window closes in any case.
    if (!closed_) {
        closed_ = true;
        try {
            saveSettings();
        } catch (const std::exception& e) {
            mdlFile::WriteErrLog(kName, QStringLiteral("Form_Unload"), {}, e);
        }
    }
    QDialog::closeEvent(event);
}
