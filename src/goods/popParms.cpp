/*
 * Builds one frameless dialog that can ask for a text, a choice or a goods. The constructor
 * creates the widgets hidden, and Init shows those its kind needs. In the goods picker, a tree
 * click sets the group, LoadMtlList fills the grid for it, and the grid's current row decides
 * whose details LoadProp puts in the open tab. The buttons and keys end in finish, which records
 * the outcome and stores the picker's settings. Callers run Init before showing the dialog and
 * read ModalResult before ResultText.
 */
#include "goods/popParms.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "goods/GoodsQuery.h"
#include "goods/GoodsTabs.h"
#include "grid/mdlGridEx.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "stock/GoodsGrid.h"
#include "stock/ListedGoods.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "users/UserGlobals.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr char kPopName[] = "popParms";
constexpr int kPopGoodsKind = 2;
// A group tree with fewer nodes than this is opened out at once: 19 nodes are expanded, 20 are
// not.
constexpr int kPopFewNodes = 20;
// Twips in a pixel. The height of the tab pane is stored in twips and used in pixels, so the
// default of 1500 gives 100 pixels.
constexpr int kPopTwips = 15;

// The dialog's name is put straight before the option, so "ShowProp" is stored as
// "popParmsShowProp".
QString popSetting(const char* option) { return QLatin1String(kPopName) + QLatin1String(option); }
// The stored value goes through text and Val, so a setting saved as text still yields a number.
int popIntSetting(const char* option, int def) {
    return Vb::RoundToLong(Vb::Val(mdlReg::GetRegSetting(popSetting(option), def).toString()));
}

}  // namespace

popParms::popParms(QWidget* owner) : QDialog(owner) {
    setObjectName(QLatin1String(kPopName));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("popParms { border: 1px solid palette(mid); }"));
    lblTil = new QLabel(this);
    tbrTop = new QToolBar(this);
    chkShowProp = new QCheckBox(QStringLiteral("显示属性"), this);
    chkShowCK = new QCheckBox(QStringLiteral("仅显示仓库商品"), this);
    auto* exit = new QPushButton(QStringLiteral("×"), this);
    exit->setObjectName(QStringLiteral("CmdExit"));
    exit->setFlat(true);
    exit->setFixedWidth(24);
    connect(exit, &QPushButton::clicked, this, &popParms::Cancel);
    // Each key serves as the action's object name and as the argument of ButtonClick, which
    // compares it in lower case. The handler captures its own copy because it outlives the loop.
    for (const auto& [key, caption] : {std::pair{"OK", "确定"}, {"Null", "置空"}, {"Find", "查找"}, {"Close", "取消"}}) {
        QAction* action = tbrTop->addAction(QString::fromUtf8(caption));
        action->setObjectName(QLatin1String(key));
        const QString k = QLatin1String(key);
        connect(action, &QAction::triggered, this, [this, k] { ButtonClick(k); });
    }
    auto* head = new QHBoxLayout;
    head->setContentsMargins(4, 2, 2, 2);
    head->addWidget(lblTil);
    head->addWidget(tbrTop);
    head->addWidget(chkShowProp);
    head->addWidget(chkShowCK);
    head->addStretch(1);
    head->addWidget(exit);

    treeGroup = new TreeView(this);
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    TabProp = new QTabWidget(this);
    const char* tabs[3] = {"库存信息", "价格信息", "BOM信息"};
    for (int i = 0; i < 3; ++i) {
        grdProp[i] = new Flex::FlexGrid(this);
        TabProp->addTab(grdProp[i], QString::fromUtf8(tabs[i]));
    }
    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(grdPage);
    right->addWidget(TabProp);
    elcMain = new QSplitter(Qt::Horizontal, this);
    elcMain->addWidget(treeGroup);
    elcMain->addWidget(right);
    elcMain->setStretchFactor(1, 1);
    txtValue = new QLineEdit(this);
    lstValue = new QListWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addLayout(head);
    layout->addWidget(elcMain, 1);
    layout->addWidget(txtValue);
    layout->addWidget(lstValue, 1);
    // Every kind starts from this hidden state. The tree, grid and tabs sit inside elcMain and so
    // disappear with it.
    for (QWidget* w : std::initializer_list<QWidget*>{elcMain, txtValue, lstValue, tbrTop, chkShowProp, chkShowCK})
        w->hide();
    // Key presses go to the focused grid first, so Enter and Esc have to be caught before the grid
    // handles them.
    grdPage->installEventFilter(this);
    resize(603, 276);  // 9048 by 4140 twips

    // Branches are filled on demand: LoadIndex runs only when DummyChildOf finds something under
    // the node, and not before Init has set a connection.
    connect(treeGroup, &TreeView::Expand, this, [this](TreeNode* node) {
        if (!db_ || !mdlIndex::DummyChildOf(node)) return;
        bool showCode = false;
        mdlIndex::LoadIndex(*treeGroup, *db_, node, 0, showCode);
    });
    connect(treeGroup, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { NodeClick(static_cast<TreeNode*>(item)); });
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { rowChanged(oldRow, newRow); });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] { Accept(); });
    connect(TabProp, &QTabWidget::currentChanged, this, &popParms::tabChanged);
    // The signal is clicked, not toggled, so the setChecked calls in setupGoods restore the saved
    // state without running these handlers.
    connect(chkShowProp, &QCheckBox::clicked, this, [this](bool on) {
        showProp_ = on ? 1 : 0;
        applyTabHeight();
    });
    // Only the choice is kept here. LoadMtlList reads it the next time it fills the grid.
    connect(chkShowCK, &QCheckBox::clicked, this, [this](bool on) { showCK_ = on ? 1 : 0; });
    connect(lstValue, &QListWidget::itemDoubleClicked, this, [this] { Accept(); });
}

// Covers a dialog that goes away without finish; saved_ prevents a second write. The child widgets
// still exist here, because the base destructor deletes them later.
popParms::~popParms() { saveSettings(); }

// For kind 0 sResult is the text to edit, for kinds 1 and 3 a comma-separated list, and the goods
// picker ignores it. Without a db the shared connection is used. Only the pointer is kept, so the
// connection must outlive the dialog.
void popParms::Init(const QString& sTitle, const QString& sResult, int lType, DbLink* db) {
    lblTil->setText(sTitle);
    kind_ = lType;
    db_ = db ? db : gDbAdo.get();
    // Zero means undecided, which is what done tests for.
    ModalResult = 0;
    if (kind_ == 0) {
        txtValue->setText(sResult);
        txtValue->show();
        adjustSize();
    } else if (kind_ == 1 || kind_ == 3) {
        lstValue->clear();
        for (const QString& item : sResult.split(u',', Qt::SkipEmptyParts)) {
            // Only the first space separates, so for kind 3 "5 Dark blue" shows "Dark blue" and
            // keeps "5" as its data, while kind 1 shows and keeps the whole item.
            const QString name = kind_ == 3 ? item.section(u' ', 1) : item;
            auto* entry = new QListWidgetItem(name, lstValue);
            entry->setData(Qt::UserRole, kind_ == 3 ? item.section(u' ', 0, 0) : item);
        }
        if (lstValue->count() > 0) lstValue->setCurrentRow(0);
        lstValue->show();
    } else if (kind_ == kPopGoodsKind) {
        setupGoods();
    }
}

void popParms::setupGoods() {
    for (QWidget* w : std::initializer_list<QWidget*>{elcMain, tbrTop, chkShowProp, chkShowCK}) w->show();
    // Dropping the goods rows first matters because restoring the tab below can call tabChanged,
    // which loads details only when a goods row is current.
    grdPage->SetRows(grdPage->FixedRows());
    showProp_ = popIntSetting("ShowProp", 1);
    showCK_ = popIntSetting("ShowCK", 0);
    tabHeight_ = popIntSetting("GridHeight", 1500);
    chkShowProp->setChecked(showProp_ == 1);
    chkShowCK->setChecked(showCK_ == 1);
    if (gSoftOpt[0] == 1) TabProp->setTabVisible(2, false);
    const int tab = popIntSetting("TabPropCurTab", 0);
    // A saved tab that is out of range or hidden is passed over. The index is therefore read back
    // from the widget afterwards.
    if (tab >= 0 && tab < 3 && TabProp->isTabVisible(tab)) TabProp->setCurrentIndex(tab);
    curTab_ = TabProp->currentIndex();
    // An error while filling is logged and the dialog still opens, with whatever was loaded by
    // then.
    try {
        treeGroup->SetImageList(mdlIndex::TreeIcons());
        treeGroup->Tag = QStringLiteral("Pub_CJGroup");
        mdlGridEx::InitGrid(grdPage, 4, true, 0);
        grdPage->SetFixedRows(1);
        grdPage->SetEditable(0);
        const int tabTypes[3] = {21, 22, 154};
        for (int i = 0; i < 3; ++i) mdlGridEx::InitGrid(grdProp[i], tabTypes[i], true, 0);
        if (db_) {
            bool showCode = false;
            mdlIndex::LoadIndex(*treeGroup, *db_, nullptr, 0, showCode);
            if (treeGroup->Count() < kPopFewNodes) mdlIndex::ExpandNode(*treeGroup);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kPopName, QStringLiteral("Init"), {}, e);
    }
    elcMain->setSizes({150, 450});
    applyTabHeight();
}

// Splits the right side between grid and tabs. At a height of 300 and a stored 1500 twips they get
// 200 and 100 pixels. At 120 the grid's share is held at 60, and the splitter scales 60 to 100
// into the space it has.
void popParms::applyTabHeight() {
    auto* right = qobject_cast<QSplitter*>(TabProp->parentWidget());
    if (!right) return;
    const int tabPixels = showProp_ == 1 ? tabHeight_ / kPopTwips : 0;
    TabProp->setVisible(showProp_ == 1);
    right->setSizes({std::max(60, right->height() - tabPixels), tabPixels});
}

void popParms::NodeClick(TreeNode* node) {
    if (!node) return;
    const int group = mdlIndex::GroupIdOf(node->Key());
    // A second click on the same group does not query again.
    if (group == curGroup_) return;
    curGroup_ = group;
    LoadMtlList();
}

void popParms::LoadMtlList() {
    if (!db_) return;
    // Group numbers below 1 are loaded as group 1, and CurrentGroup then reports 1.
    if (curGroup_ <= 1) curGroup_ = 1;
    QString sql = GoodsQuery::PickerListSql(curGroup_);
    QString source = QLatin1String(GoodsQuery::kPickerSource);
    if (showCK_ == 1) {
        const TreeNode* node = treeGroup->SelectedItem();
        const std::optional<QString> stock = GoodsQuery::PickerStockLimitSql(
            curGroup_, node ? node->Children() : treeGroup->topLevelItemCount(), gUserCKList);
        // With no statement to run, the grid keeps the rows it has.
        if (!stock) return;
        sql = *stock;
        source = QLatin1String(GoodsQuery::kStockLimitSource);
    }
    mdlMtl::LoadGoodsRsToGrid(*grdPage, *db_, sql, source);
    // Details are loaded here directly because rowChanged ignores an unchanged row number, and
    // after a reload the same row can hold other goods.
    const int row = grdPage->Row();
    if (row >= grdPage->FixedRows() && row < grdPage->Rows()) {
        curMtl_ = mdlMtl::ListedGoods(*grdPage, row, db_, false);
        LoadProp(curTab_, curMtl_);
    }
}

void popParms::rowChanged(int oldRow, int newRow) {
    // Row 0 is the heading, since setupGoods fixes one row.
    if (newRow < 1 || newRow >= grdPage->Rows() || newRow == oldRow) return;
    curMtl_ = mdlMtl::ListedGoods(*grdPage, newRow, db_, false);
    LoadProp(curTab_, curMtl_);
}

// Only the open tab is loaded. The new index is kept even without a goods row, so the next goods
// chosen fills the right tab.
void popParms::tabChanged(int tab) {
    if (tab == curTab_) return;
    curTab_ = tab;
    const int row = grdPage->Row();
    if (row >= grdPage->FixedRows() && row < grdPage->Rows()) LoadProp(tab, curMtl_);
}

void popParms::LoadProp(int tab, const MtlPtr& mtl) {
    if (!mtl || !db_) return;
    try {
        GoodsTabs::LoadTab(grdProp, tab, mtl->Code, *db_, gSoftOpt[0] == 1);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kPopName, QStringLiteral("LoadProp"), {}, e);
    }
}

// Returns false and leaves the dialog open when no goods row or list item is current. An empty
// text is a valid answer for kind 0.
bool popParms::Accept() {
    if (kind_ == kPopGoodsKind) {
        const int row = grdPage->Row();
        if (row < grdPage->FixedRows() || row >= grdPage->Rows()) return false;
        ResultText = grdPage->TextMatrix(row, grdPage->ColIndex(QStringLiteral("Code")));
    } else if (kind_ == 0) {
        ResultText = txtValue->text().trimmed();
    } else {
        QListWidgetItem* item = lstValue->currentItem();
        if (!item) return false;
        ResultText = item->data(Qt::UserRole).toString();
        // For kind 3 the number 0 stands for no choice: "0 None" answers the empty text. A plain
        // "0" of kind 1 is kept.
        if (kind_ == 3 && ResultText == QLatin1String("0")) ResultText.clear();
    }
    finish(1);
    return true;
}

// ResultText is left as it was, so only ModalResult tells a cancelled dialog from an accepted one.
void popParms::Cancel() { finish(2); }

// "Null" and "Find" bypass Accept and so work with no goods row current. Both end with ModalResult
// 1, which leaves ResultText to tell them apart. An unknown key does nothing.
void popParms::ButtonClick(const QString& key) {
    const QString k = key.toLower();
    if (k == QLatin1String("null")) {
        ResultText.clear();
        finish(1);
    } else if (k == QLatin1String("find")) {
        ResultText = QStringLiteral("Find");
        finish(1);
    } else if (k == QLatin1String("ok")) {
        Accept();
    } else if (k == QLatin1String("close")) {
        Cancel();
    }
}

void popParms::finish(int result) {
    ModalResult = result;
    // Must come before hide: saveSettings takes the pane's height only while it is visible, and
    // hiding the dialog hides the pane too.
    saveSettings();
    hide();
    QDialog::done(result == 1 ? Accepted : Rejected);
}

// Catches closings that bypass finish, such as the window system's close request. A result already
// set is kept.
void popParms::done(int result) {
    if (ModalResult == 0) ModalResult = result == Accepted ? 1 : 2;
    QDialog::done(result);
}

void popParms::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cancel();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Accept()) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter that Accept refused stops here. QDialog would otherwise click its default button,
        // and the only push button in this dialog is the one that cancels.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Returning true keeps the key from the grid. When Accept refuses Enter, the grid still receives
// it.
bool popParms::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            Cancel();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && Accept()) return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Writes once per dialog and only for the goods picker. A hidden pane counts as height 0 and does
// not overwrite the stored height; 100 pixels are stored as 1500.
void popParms::saveSettings() {
    if (kind_ != kPopGoodsKind || saved_) return;
    saved_ = true;
    mdlReg::SaveRegSetting(popSetting("ShowProp"), showProp_);
    mdlReg::SaveRegSetting(popSetting("ShowCK"), showCK_);
    const int height = TabProp->isVisible() ? TabProp->height() * kPopTwips : 0;
    if (height > 15) mdlReg::SaveRegSetting(popSetting("GridHeight"), height);
    mdlReg::SaveRegSetting(popSetting("TabPropCurTab"), curTab_);
}
