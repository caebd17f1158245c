/*
 * Shows category lists in a tree on the left and the entries of the chosen list on the right, as a
 * flat grid or as a second tree depending on the list's IsTree flag. Init or InitEx, then SetParm
 * and SetParentInfo where needed, must run before the window is shown, because the first show
 * event checks the rights and loads the data. chooseList sets the current key, tree flag, entry
 * table and grid layout, and the edit, toolbar and menu handlers work from those fields. Toolbar
 * buttons enter through ButtonClick and menu items through WinCmdMsg. Grid edits are written to
 * the table as they are made, so there is no save step.
 */
#include "masterdata/dlgTypeSet.h"

#include "core/AppInfo.h"
#include "core/DbCopy.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlString.h"
#include "dialogs/dlgInputDB.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlGridEx.h"
#include "grid/mdlIO.h"
#include "lookups/OrderCode.h"
#include "lookups/SysParms.h"
#include "lookups/TypeLists.h"
#include "masterdata/CellStatements.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/EscapeCloses.h"
#include "platform/ui/MenuButton.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/ImportOpeners.h"
#include "shell/frmMain.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "trees/GroupSql.h"
#include "usermgr/OperatorManager.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Commands whose open right the window needs, and the maintenance command
// whose rights govern it when the caller names none.
constexpr int kTypeCommand = 1182;
constexpr int kMaintenanceCommand = 1246;
constexpr int kOperatorManager = 1073;
constexpr int kAdminCommand = 1249;
// The list whose entries are keepers: IsNotCanDel refuses to delete one who still has assets in
// his name.
constexpr int kKeeperList = 86;
constexpr int kReportTemplateKind = 28;
constexpr char kWarehouseTable[] = "JXC_CK";

bool isDetailTable(const QString& table) { return table.compare(QLatin1String("Pub_TypeDetail"), Qt::CaseInsensitive) == 0; }

QString showCodeSetting() { return QStringLiteral("dlgTypeSetShowCode"); }

// The colour numbers of the grid: red in the lowest byte.
int colourNumber(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

// Builds the controls and connects them without touching a database. What depends on the list or
// the caller, such as the visible buttons and the tree contents, is settled later in load() and
// loadTreeFlag().
dlgTypeSet::dlgTypeSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgTypeSet"));
    setWindowTitle(QStringLiteral("类别维护"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    Ui::CloseOnEscape(*this);

    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // loadTreeFlag reaches these two actions by position, 0 for the sibling and 1 for the child,
    // so their order here must stay.
    menuAdd_ = new QMenu(this);
    QAction* sibling = menuAdd_->addAction(QStringLiteral("增加同级"));
    sibling->setObjectName(QStringLiteral("mnuAdd"));
    QAction* child = menuAdd_->addAction(QStringLiteral("增加下级"));
    child->setObjectName(QStringLiteral("mnuAddChild"));
    connect(sibling, &QAction::triggered, this, [this] { indexAddDlg(0); });
    connect(child, &QAction::triggered, this, [this] { indexAddDlg(1); });
    addButton(QStringLiteral("Add"), QStringLiteral("增加"), QStringLiteral("增加"));
    addButton(QStringLiteral("Edit"), QStringLiteral("修改"), QStringLiteral("修改"));
    addButton(QStringLiteral("Delete"), QStringLiteral("删除"), QStringLiteral("删除"));
    addButton(QStringLiteral("Import"), QStringLiteral("导入"));
    addButton(QStringLiteral("Export"), QStringLiteral("导出"), QStringLiteral("导出到Excel"));
    addButton(QStringLiteral("Top"), QStringLiteral("顶部"));
    addButton(QStringLiteral("Left"), QStringLiteral("向左"));
    addButton(QStringLiteral("Right"), QStringLiteral("向右"));
    addButton(QStringLiteral("Up"), QStringLiteral("向上"));
    addButton(QStringLiteral("Down"), QStringLiteral("向下"));
    // Hidden until loadTreeFlag meets a flat list; the OK button below stays hidden unless load()
    // finds the tick mode -1.
    addButton(QStringLiteral("Bottom"), QStringLiteral("底部"))->setVisible(false);
    addButton(QStringLiteral("OK"), QStringLiteral("确定"))->setVisible(false);
    addButton(QStringLiteral("Select"), QStringLiteral("选择"));
    addButton(QStringLiteral("Exit"), QStringLiteral("退出"));

    treeNavigate = new TreeView(this);
    treeNavigate->setObjectName(QStringLiteral("treeNavigate"));
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    // Shares the right pane with the grid. showEntryTree and showGrid each hide the other control,
    // so one of the two is visible at a time.
    treeRight = new TreeView(this);
    treeRight->setObjectName(QStringLiteral("treeRight"));
    treeRight->hide();
    auto* right = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(grdPage);
    rightLayout->addWidget(treeRight);
    elcMain = new QSplitter(Qt::Horizontal, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    elcMain->addWidget(treeNavigate);
    elcMain->addWidget(right);
    elcMain->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbrTop);
    layout->addWidget(elcMain, 1);
    resize(760, 480);

    connect(treeNavigate, &TreeView::Expand, this, [this](TreeNode* node) { expandNavNode(node); });
    connect(treeNavigate, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { chooseList(static_cast<TreeNode*>(item)); });
    connect(treeRight, &TreeView::Expand, this, [this](TreeNode* node) { expandEntryNode(node); });
    // A double click picks an entry when the window serves a field, and then just for an entry
    // without children; on a group it leaves the choice open.
    connect(treeRight, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (picker_ && item && item->childCount() == 0) choose(false);
    });
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, &dlgTypeSet::beforeEdit);
    // The grid wants to know whether to cancel, validateEdit answers whether the value was stored,
    // hence the negation. editText is passed by reference so that a typed number can be put into
    // its normal form.
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& editText, const QString& comboValue, bool& cancel) {
                cancel = !validateEdit(row, col, editText, comboValue);
            });
    connect(grdPage, &Flex::FlexGrid::CellButtonClick, this, &dlgTypeSet::cellButtonClick);
    // Remembered so that chooseList saves the widths before it switches to the layout of another
    // list.
    connect(grdPage, &Flex::FlexGrid::AfterUserResize, this, [this](int, int) { widthsChanged_ = true; });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) popupMenu(grdPage, QCursor::pos());
    });
    for (TreeView* tree : {treeNavigate, treeRight}) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scrolling view Qt reports this position relative to the viewport, so the viewport
        // and not the tree must do the conversion to screen coordinates.
        connect(tree, &QWidget::customContextMenuRequested, this,
                [this, tree](const QPoint& pos) { popupMenu(tree, tree->viewport()->mapToGlobal(pos)); });
    }
}

dlgTypeSet::~dlgTypeSet() = default;

// The key does three jobs: object name, argument of ButtonClick, and index into buttons_ for
// showing and hiding later. Renaming one means changing it in those places too. Without a tip Qt
// shows the caption as tool tip.
QAction* dlgTypeSet::addButton(const QString& key, const QString& caption, const QString& tip) {
    QAction* action = tbrTop->addAction(caption);
    action->setObjectName(key);
    if (!tip.isEmpty()) action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    buttons_.insert(key, action);
    return action;
}

void dlgTypeSet::setButtonVisible(const QString& key, bool visible) {
    // An unknown key yields a null action and is ignored.
    if (QAction* action = buttons_.value(key)) action->setVisible(visible);
}

// Prepares the window for the lists of Pub_TypeList. An empty key falls back to the ObjID setting,
// which closing() writes with the list shown last. ModalResult starts at 2 and becomes 1 when
// choose() runs, which is how a caller tells a choice from a plain exit.
void dlgTypeSet::Init(const QString& strKey, DbLink* db, const QString& strTableName, bool bShowNav) {
    curKey_ = strKey.isEmpty() ? mdlReg::GetRegSetting(QStringLiteral("ObjID"), QString()).toString() : strKey;
    entryTable_ = strTableName;
    navTable_ = QStringLiteral("Pub_TypeList");
    db_ = db ? db : gDbAdo.get();
    showNav_ = bShowNav;
    configured_ = false;
    ModalResult = 2;
}

void dlgTypeSet::SetParm(int bShowCheck, const QString& strNavIndex) {
    // Any value but 0 puts tick boxes into the navigation tree, while -1 also brings up the OK
    // button that collects the ticks. With 1, for example, there are boxes but no OK button.
    checkFlag_ = bShowCheck;
    mstrNavIndex = strNavIndex;
    ModalResult = 2;
}

// Turns the window into a picker for a field. load() reads picker_ to show the Select button and
// set the selection mode, so this has to come before the first show.
void dlgTypeSet::SetParentInfo(QWidget* frmParent, QObject* contItem) {
    picker_ = true;
    parentForm_ = frmParent;
    parentField_ = contItem;
}

// Prepares the window for a list kind described by a row of TypeList in the system database: that
// row names the entry table, the navigation table and the grid layout. Without a database or a
// matching row it returns with those fields unchanged. strCu is taken over for the report template
// kind alone.
void dlgTypeSet::InitEx(int lTypeID, const QString& strCu) {
    db_ = gDbSys.get();
    if (!db_) return;
    const RecordsetPtr rs = db_->OpenRecordset(QStringLiteral("Select * From TypeList Where ID= ") + Sql::Num(lTypeID));
    if (!rs || rs->IsEOF()) return;
    listName_ = rs->ValueOr(QStringLiteral("Name")).toString();
    entryTable_ = rs->ValueOr(QStringLiteral("TableName")).toString();
    navTable_ = rs->ValueOr(QStringLiteral("TableGroup")).toString();
    // Read as text and converted, so an empty GridType gives 0 instead of an error.
    gridType_ = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString()));
    showNav_ = true;
    configured_ = true;
    if (lTypeID == kReportTemplateKind) {
        rptTemplate_ = true;
        curKey_ = strCu;
    }
    // The layout is applied once here, because chooseList keeps it for a configured kind and just
    // reloads the rows.
    mdlGridEx::InitGrid(grdPage, gridType_, true, 0);
    ModalResult = 2;
}

// The number in front of the K: 17 for the key 17K. It follows curKey_, so it changes with each
// list chosen.
int dlgTypeSet::listId() const { return mdlIndex::GroupIdOf(curKey_); }

// The command whose rights govern adding, editing and deleting: the one given to the window, or
// 1246 when none was given.
int dlgTypeSet::rightCommand() const { return mlngMsgID > 0 ? mlngMsgID : kMaintenanceCommand; }

void dlgTypeSet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt sends a show event each time the window reappears, for instance after being hidden; the
    // flag keeps the loading to the first one.
    if (loaded_) return;
    loaded_ = true;
    // The dialog cannot well be closed from inside its own show event, so the rejection is queued
    // and runs once control is back in the event loop.
    if (!load()) QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

bool dlgTypeSet::load() {
    if (!db_) db_ = gDbAdo.get();
    // CheckOperPerm returns true when the right is refused. One refusal of right 1, on 1182, 1246
    // or the window's own command, is enough to stop the loading and close the window.
    if (mdlSystem::CheckOperPerm(kTypeCommand, 1) || mdlSystem::CheckOperPerm(kMaintenanceCommand, 1) ||
        (mlngMsgID >= 1 && mdlSystem::CheckOperPerm(mlngMsgID, 1)))
        return false;
    // The edit right is looked up once and kept, so beforeEdit can refuse a cell without asking
    // again at each edit.
    editDenied_ = mdlSystem::IsOperDenied(rightCommand(), 3);
    showCode_ = mdlReg::GetRegSetting(showCodeSetting(), 1).toInt();
    mdlReg::LoadFormPosEx(this, curKey_);
    loadTreeFlag(listId());

    treeNavigate->SetImageList(mdlIndex::TreeIcons());
    treeNavigate->Tag = navTable_;
    treeNavigate->Checkboxes = checkFlag_ != 0;
    // The whole list tree is loaded just for navigation or report templates. Otherwise the tree
    // receives a single node further down.
    if (db_ && (rptTemplate_ || showNav_)) {
        bool noCodes = false;
        mdlIndex::LoadIndex(*treeNavigate, *db_, nullptr, 0, noCodes, rptTemplate_ ? gRptStrIndex : gStrIndex);
        mdlIndex::ExpandNode(*treeNavigate);
    }
    // Looks for the node of the current key without regard to case. With an empty key nothing
    // matches and found stays null.
    TreeNode* found = nullptr;
    for (TreeNode* node : treeNavigate->Nodes())
        if (!curKey_.isEmpty() && node->Key().compare(curKey_, Qt::CaseInsensitive) == 0) found = node;
    // A window opened on every list without a list shown last starts on
    // the first one, so that it never opens on an empty entry pane.
    if (!found && showNav_ && treeNavigate->topLevelItemCount() > 0)
        found = static_cast<TreeNode*>(treeNavigate->topLevelItem(0));
    if (!found && !showNav_ && !curKey_.isEmpty()) {
        loadListInfo(listId());
        // chooseList works from a node, taking the key and the window title from it. A window on a
        // single list therefore gets one node, even though the splitter gives the tree no width.
        found = treeNavigate->Add(nullptr, TreeView::Relation::Last, curKey_, listName_, 1, 2);
        if (gridType_ == 0) gridType_ = 12;
    }
    if (found) {
        treeNavigate->SetSelectedItem(found);
        chooseList(found);
    }
    // The ticks are restored after the tree is filled, as they are set on existing nodes.
    if (checkFlag_ != 0) mdlIndex::SetSelectNodeIndex(*treeNavigate, mstrNavIndex);
    setButtonVisible(QStringLiteral("OK"), checkFlag_ == -1);
    setButtonVisible(QStringLiteral("Select"), picker_);
    // Picking for a field: one entry, or several where the list allows it.
    if (picker_) grdPage->SetSelectionMode(mulInsert_ == 1 ? Flex::SelListBox : Flex::SelByRow);
    // Comes after chooseList because loadTreeFlag, called from there, decides about the Edit
    // button itself and would undo the hiding.
    if (readOnly_)
        for (const char* key : {"Add", "Edit", "Delete"}) setButtonVisible(QString::fromLatin1(key), false);
    // Without navigation the list tree stays out of sight.
    if (!showNav_) elcMain->setSizes({0, width()});
    else elcMain->setSizes({width() / 4, width() * 3 / 4});
    return true;
}

// Reads whether the list is a tree and fits the toolbar to it. A failed query means flat, a
// missing row leaves flag and buttons as they were, and otherwise IsTree decides, with an empty
// value counting as 0.
void dlgTypeSet::loadTreeFlag(int id) {
    if (!db_) return;
    const RecordsetPtr rs = db_->OpenRecordset(QStringLiteral("Select IsTree From Pub_TypeList Where ID =") + Sql::Num(id));
    if (!rs) treeFlag_ = 0;  // an account set without the column shows lists flat
    else if (rs->IsEOF()) return;
    else treeFlag_ = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("IsTree")).toString()));
    const bool tree = treeFlag_ == 1;
    setButtonVisible(QStringLiteral("Edit"), tree);
    Ui::SetButtonMenu(buttons_.value(QStringLiteral("Add")), tree ? menuAdd_ : nullptr);
    // The Add button itself adds a sibling, through command 9, so its menu offers just the child
    // item.
    menuAdd_->actions().at(0)->setVisible(false);
    menuAdd_->actions().at(1)->setVisible(tree);
    for (const char* key : {"Import", "Export", "Top", "Bottom"}) setButtonVisible(QString::fromLatin1(key), !tree);
    setButtonVisible(QStringLiteral("Left"), tree);
    setButtonVisible(QStringLiteral("Right"), tree);
    // Removes the entries of the list shown before; showEntryTree fills the tree again.
    if (tree) treeRight->Clear();
}

// Takes name, entry table and grid layout from the list's row in the account database. Without a
// row the fields keep their values, and the defaults below fill whatever is still empty: layout 12
// and the table Pub_TypeDetail.
void dlgTypeSet::loadListInfo(int id) {
    if (gDbAdo) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_TypeList Where ID= ") + Sql::Num(id));
        if (rs && !rs->IsEOF()) {
            listName_ = rs->ValueOr(QStringLiteral("Name")).toString();
            entryTable_ = rs->ValueOr(QStringLiteral("TblName")).toString();
            gridType_ = Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString()));
        }
    }
    if (gridType_ == 0) gridType_ = 12;
    mdlGridEx::InitGrid(grdPage, gridType_, true, 0);
    // A table name that begins with HTB is cut to HTB, so HTB_05 would also be read from the table
    // HTB.
    if (entryTable_.isEmpty()) entryTable_ = QStringLiteral("Pub_TypeDetail");
    else if (entryTable_.startsWith(QLatin1String("HTB"))) entryTable_ = QStringLiteral("HTB");
}

// Switches the window to the list of a node. The order matters: the key first, because listId() is
// derived from it, then the tree flag, then the table and layout, and last the entries. An
// exception on the way is logged and does not leave this method.
void dlgTypeSet::chooseList(TreeNode* node) {
    if (!node) return;
    try {
        curKey_ = node->Key();
        loadTreeFlag(listId());
        const QString table = Sql::Name(entryTable_);
        QString sql;
        // A configured kind keeps the table and layout that InitEx read, and the node supplies
        // just the ObjID. The other branch reads both anew for each list.
        if (configured_) {
            setWindowTitle(listName_ + u'[' + node->Text() + u']');
            sql = QStringLiteral("Select * From ") + table + QStringLiteral("  Where ObjID=") + Sql::Num(listId()) +
                  QStringLiteral(" Order By OrderNo");
        } else {
            setWindowTitle(node->Text());
            grdPage->SetRows(grdPage->FixedRows());
            // Widths belong to a layout number, so they are saved while gridType_ still names the
            // old one; after the reset below they would go to the wrong layout.
            if (widthsChanged_) {
                mdlGridEx::SaveGridColWidth(grdPage, gridType_);
                widthsChanged_ = false;
            }
            // Cleared so that a list without a GridType gets the default 12 and does not inherit
            // the layout of the list before.
            gridType_ = 0;
            loadListInfo(listId());
            // Quoted again because loadListInfo may have changed entryTable_ since the name above
            // was taken.
            const QString entries = Sql::Name(entryTable_);
            // Pub_TypeDetail holds the entries of many lists side by side and needs the ObjID
            // filter. Another table belongs to its list as a whole and is read without one.
            sql = isDetailTable(entryTable_)
                      ? QStringLiteral("Select * From ") + entries + QStringLiteral(" Where ObjID=") + Sql::Num(listId()) +
                            QStringLiteral(" Order By OrderNo")
                      : QStringLiteral("Select * From ") + entries + QStringLiteral("  Order By OrderNo");
        }
        if (treeFlag_ == 1) showEntryTree();
        else showGrid(sql);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("treeNavigate_NodeClick"), QStringLiteral("ndParent"), e);
    }
}

void dlgTypeSet::expandNavNode(TreeNode* node) {
    if (!db_) return;
    // The setting is read at each expansion, so a switch by command 8 reaches the branches
    // expanded after it.
    bool showCode = showCode_ != 0;
    mdlIndex::LoadIndex(*treeNavigate, *db_, node, 0, showCode);
}

void dlgTypeSet::showEntryTree() {
    grdPage->hide();
    treeRight->show();
    treeRight->Clear();
    treeRight->SetImageList(mdlIndex::TreeIcons());
    // LoadIndex is passed no table name; the entry table goes into Tag before the call, just as
    // load() puts navTable_ into the navigation tree.
    treeRight->Tag = entryTable_;
    if (!db_) return;
    bool noCodes = false;
    mdlIndex::LoadIndex(*treeRight, *db_, nullptr, 0, noCodes, QString(),
                        isDetailTable(entryTable_) ? QStringLiteral("objid=") + Sql::Num(listId()) : QString());
}

void dlgTypeSet::expandEntryNode(TreeNode* node) {
    if (!db_) return;
    bool noCodes = false;
    mdlIndex::LoadIndex(*treeRight, *db_, node, 0, noCodes);
}

// Loads the rows first and then sets the drop-down lists and colours, since paintColours reads its
// numbers from the loaded cells.
void dlgTypeSet::showGrid(const QString& sql) {
    treeRight->hide();
    grdPage->show();
    if (db_) mdlGridEx::LoadGridBySQL(*grdPage, *db_, sql, true, 0, true);
    const auto setList = [this](const char* key, const QString& list) {
        // Layouts differ in their columns, so a missing one is skipped, and so is column 0.
        if (const int col = grdPage->ColIndex(QString::fromLatin1(key)); col > 0) grdPage->SetColComboList(col, list);
    };
    setList("ChangeType", QStringLiteral("|#0;借入借出|#1;还入还出"));
    // The number after # is the stored value and the text is what the user sees: 入库类 stands for 1
    // and 出库类 for -1. validateEdit writes the number.
    setList("InOutType", QStringLiteral("|#1;入库类|#-1;出库类"));
    // Three dots give the cell a button, and its click arrives in cellButtonClick.
    setList("FileName", QStringLiteral("..."));
    mdlGridEx::InitGridComboList(*grdPage, gridType_, false, mdlSystem::TypeListText);
    paintColours();
}

void dlgTypeSet::paintColours() {
    const int col = grdPage->ColIndex(QStringLiteral("BackColor"));
    if (col < 1) return;
    // Background and text get the same colour, which leaves a plain swatch with the number
    // invisible. A cell holding 255 turns red, because red sits in the lowest byte.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        // 0, like an empty cell, is no colour: the cell keeps the grid's.
        const int colour = Vb::RoundToLong(Vb::Val(grdPage->TextMatrix(r, col)));
        if (colour == 0) continue;
        grdPage->SetCell(Flex::CellProp::BackColor, r, col, colour);
        grdPage->SetCell(Flex::CellProp::ForeColor, r, col, colour);
    }
}

// ---- cell edits ----

bool dlgTypeSet::run(const QString& sql, const QString& proc) {
    // An empty statement or a missing connection counts as failure but is not logged; a statement
    // the database refuses is logged with its error text.
    if (!db_ || sql.isEmpty()) return false;
    if (db_->ExecuteSql(sql, 600)) return true;
    mdlFile::WriteErrLog(this, proc, sql, db_->LastErrorText());
    return false;
}

// Refuses the edit in a read-only window, without the edit right, or in the IsSys column, which
// marks system rows and is not for the user to change.
void dlgTypeSet::beforeEdit(int, int col, bool& cancel) {
    const QString key = grdPage->ColKey(col);
    if (readOnly_ || editDenied_ || key.compare(QLatin1String("issys"), Qt::CaseInsensitive) == 0) {
        cancel = true;
        return;
    }
    // The colour columns get their button just before the edit begins, so the click leads to
    // pickColour.
    if (key.compare(QLatin1String("forecolor"), Qt::CaseInsensitive) == 0 ||
        key.compare(QLatin1String("backcolor"), Qt::CaseInsensitive) == 0)
        grdPage->SetColComboList(col, QStringLiteral("..."));
}

// Stores the new cell value before the grid accepts it. False cancels the edit, so the cell keeps
// showing what the table holds. Unchanged text needs no statement and is accepted at once.
bool dlgTypeSet::validateEdit(int row, int col, QString& editText, const QString& comboValue) {
    if (entryTable_.isEmpty() || editText == grdPage->TextMatrix(row, col)) return true;
    const int rowId = mdlTypeEdit::RowId(*grdPage, row);
    const QString key = grdPage->ColKey(col);
    QString sql;
    // Choosing 出库类 stores -1 and not the label; without a list value the typed text itself is
    // taken as the number.
    if (key == QLatin1String("ChangeType") || key == QLatin1String("InOutType")) {
        // A coded column stores the number its item stands for, within the list.
        sql = mdlTypeEdit::CellUpdate(entryTable_, key, mdlTypeEdit::NumberLiteral(comboValue.isEmpty() ? editText : comboValue),
                                      rowId, QStringLiteral("ObjID= ") + Sql::Num(listId()) + QStringLiteral(" And "));
    } else {
        const int type = grdPage->ColDataType(col);
        // In columns of type 3 and 5 typed text is reduced to its leading number: 12abc becomes 12
        // and empty text becomes 0, in the cell as well as in the statement. A choice from a list
        // skips this, because its text is a label and the value comes separately.
        const bool number = type == 3 || type == 5;
        const bool listed = !grdPage->ColComboList(col).isEmpty();
        if (number && !(listed && !comboValue.isEmpty())) editText = QString::number(Vb::Val(editText), 'g', 15);
        sql = mdlTypeEdit::CellUpdate(entryTable_, key, mdlTypeEdit::LiteralFor(type, editText, listed ? comboValue : QString()),
                                      rowId);
    }
    if (!run(sql, QStringLiteral("grdPage_ValidateEdit"))) {
        // The database's error text is passed on when a statement was really sent; otherwise an
        // empty text is given, since an older message would mislead.
        mdlTypeEdit::ReportRefusedEdit(sql.isEmpty() || !db_ ? QString() : db_->LastErrorText());
        return false;
    }
    // By now the name is stored. If the second update fails, the edit still stands and the short
    // name in the grid is left alone.
    if (key == QLatin1String("Name") && gridType_ == 12) {
        // The short name follows the stored name; a table without it keeps the name alone.
        const QString shortName = mdlString::GetPinyinInitials(editText);
        if (run(mdlTypeEdit::CellUpdate(entryTable_, QStringLiteral("SName"), Sql::Text(shortName), rowId),
                QStringLiteral("grdPage_ValidateEdit")))
            if (const int sCol = grdPage->ColIndex(QStringLiteral("SName")); sCol >= 0) grdPage->SetTextMatrix(row, sCol, shortName);
    }
    return true;
}

void dlgTypeSet::cellButtonClick(int row, int col) {
    if (entryTable_.isEmpty()) return;
    const int rowId = mdlTypeEdit::RowId(*grdPage, row);
    const QString key = grdPage->ColKey(col);
    if (key.compare(QLatin1String("filename"), Qt::CaseInsensitive) == 0) pickTemplate(row, col, rowId);
    else if (key.compare(QLatin1String("forecolor"), Qt::CaseInsensitive) == 0 ||
             key.compare(QLatin1String("backcolor"), Qt::CaseInsensitive) == 0)
        pickColour(row, col, rowId);
}

// Copies the chosen template into the report folder of the current group and stores its name,
// without path and extension, in the row. The row is updated after the copy, so it does not name a
// file that failed to arrive.
void dlgTypeSet::pickTemplate(int row, int col, int rowId) {
    const QString chosen = mdlFile::ShowFileDialog(QString(), QStringLiteral("tab"));
    if (chosen.isEmpty()) return;
    TreeNode* node = treeNavigate->SelectedItem();
    // A sub-node uses its parent's text as the folder name, a top node its own, so templates of
    // sibling nodes end up in one folder.
    const QString folderText = node ? (node->Parent() ? node->Parent()->Text() : node->Text()) : QString();
    // The folder is named after a node the user named: it must stay a
    // sub-folder of the report folder.
    const QString folder = mdlFile::JoinPath(gDftPathRpt, mdlTypeEdit::SafeFolderName(folderText));
    // mkpath also succeeds when the folder exists, so false here is a real failure.
    if (!QDir().mkpath(folder)) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_CellButtonClick"), folder, QStringLiteral("无法创建文件夹"));
        return;
    }
    const QString base = QFileInfo(chosen).completeBaseName();
    const QString target = mdlFile::JoinPath(folder, base + QStringLiteral(".tab"));
    // When the chosen file already is the target, the copy is skipped; removing the target first
    // would delete the very file to be copied.
    if (QFileInfo(target).absoluteFilePath() != QFileInfo(chosen).absoluteFilePath()) {
        if (QFileInfo::exists(target)) {
            Ui::MsgBox(u'[' + folder + QStringLiteral("]路径下已经存在文件[") + base + QStringLiteral("],新的文件将会替换原来的文件"),
                       Ui::Buttons::Ok, Ui::Icon::Information);
            // QFile::copy does not overwrite an existing file, so the old one has to go first.
            QFile::remove(target);
        }
        if (!QFile::copy(chosen, target)) {
            mdlFile::WriteErrLog(this, QStringLiteral("grdPage_CellButtonClick"), target, QStringLiteral("复制文件失败"));
            return;
        }
    }
    if (!base.isEmpty() && base != grdPage->TextMatrix(row, col)) grdPage->SetTextMatrix(row, col, base);
    run(mdlTypeEdit::CellUpdate(entryTable_, grdPage->ColKey(col), Sql::Text(base), rowId),
        QStringLiteral("grdPage_CellButtonClick"));
}

void dlgTypeSet::pickColour(int row, int col, int rowId) {
    const std::optional<QColor> picked = Ui::GetColor(QColor(Qt::white));
    // The number packs red lowest, then green, then blue: red 255, green 128, blue 0 gives 255 +
    // 128 * 256 = 33023. 0 stands for no colour, as in paintColours, and is stored as Null with an
    // empty cell.
    const int colour = picked ? colourNumber(*picked) : 0;
    grdPage->SetTextMatrix(row, col, colour ? QString::number(colour) : QString());
    if (colour) {
        grdPage->SetCell(Flex::CellProp::BackColor, row, col, colour);
        grdPage->SetCell(Flex::CellProp::ForeColor, row, col, colour);
    }
    run(mdlTypeEdit::CellUpdate(entryTable_, grdPage->ColKey(col), colour ? Sql::Num(colour) : QStringLiteral("Null"), rowId),
        QStringLiteral("grdPage_CellButtonClick"));
}

// ---- commands ----

void dlgTypeSet::ButtonClick(const QString& key) {
    const bool tree = treeFlag_ != 0;
    if (key == QLatin1String("OK")) return choose(true);
    if (key == QLatin1String("Select")) return choose(false);
    // Leaving from a flat list reloads the system parameters before the window closes.
    if (key == QLatin1String("Exit")) {
        if (!tree) mdlSystem::InitSysParms();
        done(QDialog::Rejected);
        return;
    }
    // For a tree list the buttons are turned into the command numbers of the entry tree's menu, so
    // WinCmdMsg checks the right in one place for both. Top acts like Up here and Bottom like
    // Down.
    if (tree) {
        if (key == QLatin1String("Add")) WinCmdMsg(9);
        else if (key == QLatin1String("Edit")) WinCmdMsg(13);
        else if (key == QLatin1String("Delete")) WinCmdMsg(14);
        else if (key == QLatin1String("Top") || key == QLatin1String("Up")) WinCmdMsg(11);
        else if (key == QLatin1String("Down") || key == QLatin1String("Bottom")) WinCmdMsg(12);
        else if (key == QLatin1String("Import")) importEntries();
        else if ((key == QLatin1String("Left") || key == QLatin1String("Right")) && gDbAdo &&
                 !mdlSystem::CheckOperPerm(rightCommand(), 3))
            mdlIndex::IndexMove(*treeRight, *gDbAdo, key == QLatin1String("Left") ? 1 : -1);
        return;
    }
    if (key == QLatin1String("Add")) procType(2);
    else if (key == QLatin1String("Edit")) procType(3);
    else if (key == QLatin1String("Delete")) procType(4);
    else if (key == QLatin1String("Export")) exportGrid();
    else if (key == QLatin1String("Import")) importEntries();
    else if (db_) {
        // The numbers are the move kinds of the grid: 4 top, 2 one up, 3 one down, 5 bottom.
        static const QHash<QString, int> moves{{QStringLiteral("Top"), 4}, {QStringLiteral("Up"), 2},
                                               {QStringLiteral("Down"), 3}, {QStringLiteral("Bottom"), 5}};
        // The key is tested before the right, so a button that moves nothing does not trigger a
        // rights check.
        if (moves.contains(key) && !mdlSystem::CheckOperPerm(rightCommand(), 3))
            mdlGridEx::ProcGridMove(*grdPage, moves.value(key), true, db_, entryTable_);
    }
}

// oper is 2 to add, 3 to edit and 4 to delete, the same numbers CheckOperPerm takes as rights. For
// a flat list 3 does nothing beyond the check, as cells are edited in place.
void dlgTypeSet::procType(int oper) {
    if (treeFlag_ != 0) {
        if (mdlSystem::CheckOperPerm(kTypeCommand, oper)) return;
        if (oper == 2) indexAddDlg(0);
        else if (oper == 4 && db_) mdlGridEx::GridDelFromDB(*grdPage, *db_, entryTable_, false);
        return;
    }
    if (mdlSystem::CheckOperPerm(rightCommand(), oper) || !db_) return;
    if (oper == 2) {
        // A new row carries its list in ObjID when the table is shared between lists or the kind
        // is configured; otherwise the column is not filled.
        const bool owned = isDetailTable(entryTable_) || configured_;
        mdlGridEx::GridAddTableRow(*grdPage, 6, *db_, entryTable_, owned ? QStringLiteral("ObjID") : QString(),
                                   owned ? QVariant(listId()) : QVariant(), grdPage->Row());
    } else if (oper == 4) {
        // The keeper check comes first, as the rows cannot be deleted while assets still refer to
        // the name.
        if (!IsNotCanDel(*grdPage, listId())) mdlGridEx::GridDelFromDB(*grdPage, *db_, entryTable_, false);
    }
}

// Adds an entry to the tree: addType 0 beside the selected one, 1 under it. It asks for code and
// name, refuses an empty or existing name, writes the row in a transaction and adds the node after
// the commit, so the tree does not show an entry that was not stored.
void dlgTypeSet::indexAddDlg(int addType) {
    if (!db_) return;
    const auto refusedAdd = [](const QString& reason) {
        Ui::MsgBox(QStringLiteral("增加失败，没有保存：") + reason, Ui::Buttons::Ok, Ui::Icon::Warning);
    };
    const bool detail = isDetailTable(entryTable_);
    const QString table = Sql::Name(entryTable_);
    if (table.isEmpty()) return;
    TreeNode* selected = treeRight->SelectedItem();
    // Beside the selected entry, under it, or at the top of an empty list.
    int parentId = 0;
    // With 12K selected under 5K, addType 1 gives parent 12 and addType 0 gives parent 5. A
    // top-level entry with addType 0, or no selection, gives 0, the top level.
    if (selected && addType == 1) parentId = mdlIndex::GroupIdOf(selected->Key());
    else if (selected && selected->Parent()) parentId = mdlIndex::GroupIdOf(selected->Parent()->Key());
    TreeNode* parentNode = parentId ? (addType == 1 ? selected : selected->Parent()) : nullptr;

    dlgInputDB input(this);
    input.Init(listName_.isEmpty() ? windowTitle() : listName_, QString(), QString());
    Ui::ExecModal(input);
    if (input.Modal != 1) return;
    const QString code = input.mstrCode, name = input.mstrName.trimmed();
    if (name.isEmpty()) {
        Ui::MsgBox(QStringLiteral("名称不能为空！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // Names are unique within the list, not across lists.
    const QString ofList = detail ? QStringLiteral(" And ObjID=") + Sql::Num(listId()) : QString();
    // Tells a failed query from a count of 0; without it an error would pass as a free name.
    bool ok = false;
    const int same = db_->Scalar(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where Name=") +
                                     Sql::Text(name) + ofList,
                                 0, &ok)
                         .toInt();
    if (!ok) return refusedAdd(db_->LastErrorText());
    if (same > 0) {
        Ui::MsgBox(QStringLiteral("[") + name + QStringLiteral("]已经存在，请重新输入！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // The parent's entries are loaded first, so that the new one is added once.
    if (parentNode && mdlIndex::DummyChildOf(parentNode)) parentNode->SetExpanded(true);
    // The id, the entry and its list are written together.
    if (!db_->BeginTrans()) return refusedAdd(db_->LastErrorText());
    int id = 0;
    try {
        id = mdlIndex::NextGroupId(*db_, table);
        // The new entry goes last among its siblings: after a highest OrderNo of 4 it gets 5, and
        // the first child of a parent gets 1, because Max over no rows yields no number.
        const int orderNo = db_->Scalar(QStringLiteral("Select Max(OrderNo) From ") + table + QStringLiteral(" Where ParentID=") +
                                            Sql::Num(parentId) + ofList,
                                        0, &ok)
                                .toInt() + 1;
        // The insert runs only if the order number could be read, and its own result replaces ok.
        ok = ok && db_->ExecuteSql(QStringLiteral("Insert Into ") + table + QStringLiteral(" (ID, ParentID, Code, Name, OrderNo") +
                                       (detail ? QStringLiteral(", ObjID") : QString()) + QStringLiteral(") Values (") +
                                       Sql::Num(id) + u',' + Sql::Num(parentId) + u',' + Sql::Text(code) + u',' +
                                       Sql::Text(name) + u',' + Sql::Num(orderNo) +
                                       (detail ? u',' + Sql::Num(listId()) : QString()) + u')',
                                   600);
    } catch (const mdlIndex::GroupSqlError&) {
        // NextGroupId reports failure by exception; it is turned into the same flag, so that one
        // block below does the rollback.
        ok = false;
    }
    // Kept before the rollback, which is a further database call and could replace the error text.
    const QString reason = db_->LastErrorText();
    if (!ok || !db_->CommitTrans()) {
        // A failed commit may already have ended the transaction, so the rollback depends on one
        // still being open.
        if (db_->InTransaction()) db_->RollbackTrans();
        mdlFile::WriteErrLog(this, QStringLiteral("IndexAddDlg"), name, reason);
        return refusedAdd(reason);
    }
    const QString text = code.isEmpty() ? name : code + u'|' + name;
    TreeNode* node = parentNode ? treeRight->Add(parentNode, TreeView::Relation::Child, QString::number(id) + u'K', text, 1, 2)
                                : treeRight->Add(nullptr, TreeView::Relation::Last, QString::number(id) + u'K', text, 1, 2);
    // The node's Tag holds its depth: 1 at the top level, and one more than the parent below that.
    node->Tag = parentNode ? parentNode->Tag.toInt() + 1 : 1;
    treeRight->SetSelectedItem(node);
}

// Marks the current list as tree (1) or flat (0) in its row. treeFlag_ changes just after the
// update succeeded, and the pane itself is not redrawn here.
void dlgTypeSet::procSetTree(int flag) {
    if (!gDbAdo || mdlSystem::CheckOperPerm(rightCommand(), 3)) return;
    const QString sql = QStringLiteral("Update Pub_typelist set IsTree=") + Sql::Num(flag) + QStringLiteral(" Where ID=") +
                        Sql::Num(listId());
    if (gDbAdo->ExecuteSql(sql, 600)) {
        treeFlag_ = flag;
        return;
    }
    mdlFile::WriteErrLog(this, QStringLiteral("ProcSetTree"), sql, gDbAdo->LastErrorText());
    // An older account set lacks the columns: add what is missing, and give
    // only the entries that have no parent yet the top level; existing
    // trees of other lists keep their shape.
    bool ok = false;
    // A probe for the column: 1=-1 matches no row, so the query returns nothing when the column
    // exists and fails when it does not. The column is added on failure alone, and ParentID is
    // tested the same way.
    gDbAdo->Scalar(QStringLiteral("Select IsTree From Pub_TypeList Where 1=-1"), QVariant(), &ok);
    if (!ok) gDbAdo->ExecuteSql(QStringLiteral("alter table Pub_TypeList add IsTree int default 0 "), 600);
    gDbAdo->Scalar(QStringLiteral("Select ParentID From Pub_TypeDetail Where 1=-1"), QVariant(), &ok);
    if (!ok) {
        gDbAdo->ExecuteSql(QStringLiteral("alter table Pub_TypeDetail add ParentID int default 0 "), 600);
        gDbAdo->ExecuteSql(QStringLiteral("Update Pub_TypeDetail set ParentID=0 Where ParentID Is Null"), 600);
    }
}

bool dlgTypeSet::administrator() const {
    // Right 1 is needed on both commands, 1073 and 1249; lacking either brings up the message and
    // returns false.
    if (!mdlSystem::IsOperDenied(kOperatorManager, 1) && !mdlSystem::IsOperDenied(kAdminCommand, 1)) return true;
    Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限！\n\n") +
                   QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

void dlgTypeSet::copyListDefinitions() {
    if (!administrator()) return;
    // The open window keeps its old data after the copy, which is why the message asks the user to
    // close and reopen it.
    if (gDbSys && mdlSystem::DBUpdateTableSysToAdo(*gDbSys, QStringLiteral("Pub_TypeList")))
        Ui::MsgBox(QStringLiteral("更新成功,请先关闭该窗体然后重新打开查看更新效果！"), Ui::Buttons::Ok, Ui::Icon::Information);
}

void dlgTypeSet::importEntries() {
    // Importing adds entries: it needs the add right.
    if (mdlSystem::CheckOperPerm(rightCommand(), 2)) return;
    const QString caption = QStringLiteral("导入");
    // Both imports get the same list, layout and tables; they differ in the control they are
    // given, the entry tree or the grid.
    if (treeFlag_ != 0)
        mdlIO::ProcImportPropTree(this, listId(), gridType_, navTable_, entryTable_, treeRight, caption, rightCommand());
    else
        mdlIO::ProcImportProp(this, listId(), gridType_, navTable_, entryTable_, grdPage, caption, rightCommand());
}

void dlgTypeSet::exportGrid() {
    if (mdlSystem::CheckOperPerm(rightCommand(), 7)) return;
    mdlIO::ProcExport(this, *grdPage, windowTitle());
}

void dlgTypeSet::choose(bool collectTicks) {
    // The OK button collects the ticks of the navigation tree. A plain selection leaves
    // mstrNavIndex as SetParm set it.
    if (collectTicks) mstrNavIndex = mdlIndex::GetSelectNodeIndex(*treeNavigate);
    ModalResult = 1;
    // The caller reads the choice from the hidden window, then unloads it.
    if (isModal()) QDialog::done(QDialog::Accepted);
    else hide();
}

// True means the row must stay. The check concerns list 86 with a current data row; in other cases
// it returns false without a query. It looks for the keeper's name in the BGMan column of
// EquipMent, as assets refer to keepers by name and not by ID.
bool dlgTypeSet::IsNotCanDel(Flex::FlexGrid& grid, int lCurTypeID) {
    if (lCurTypeID != kKeeperList || grid.Row() < grid.FixedRows()) return false;
    const int col = grid.ColIndex(QStringLiteral("Name"));
    const QString name = col >= 0 ? grid.TextMatrix(grid.Row(), col) : QString();
    if (!mdlSystem::IsExistRs(QStringLiteral("EquipMent"), name, QStringLiteral("BGMan"))) return false;
    Ui::MsgBox(QStringLiteral("保管员【") + name + QStringLiteral("】还有在保管的资产，请先把该保管员名下的资产转移给别人保管，再删除该保管员"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

// The numbers are shared with popupMenu, which stores them in its actions, and with ButtonClick,
// so changing one here means changing it there. Commands on a tree first test for the account
// database and then the right: 2 to add, 3 to edit, 4 to delete.
void dlgTypeSet::WinCmdMsg(int iMsgID) {
    DbLink* ado = gDbAdo.get();
    // Turns the answer round: CheckOperPerm is true when refused, this is true when allowed.
    const auto editAllowed = [this] { return !mdlSystem::CheckOperPerm(rightCommand(), 3); };
    switch (iMsgID) {
    case 1: procType(2); break;
    case 2: procType(3); break;
    case 3: procType(4); break;
    case 4: mdlGridEx::ShowGridSet(grdPage, gridType_, frmMain::Instance()); break;
    case 5: copyListDefinitions(); break;
    case 6: if (ado && editAllowed()) mdlIndex::IndexReName(*treeNavigate, *ado, QString()); break;
    case 7: choose(false); break;
    // Flips the setting between 0 and 1; closing() saves it.
    case 8: showCode_ = showCode_ ? 0 : 1; break;
    case 9: if (!mdlSystem::CheckOperPerm(rightCommand(), 2)) indexAddDlg(0); break;
    case 10: if (!mdlSystem::CheckOperPerm(rightCommand(), 2)) indexAddDlg(1); break;
    // The last argument is the direction, 0 up and 1 down. Commands 1041 and 1042 do the same for
    // the navigation tree.
    case 11: if (ado && editAllowed()) mdlIndex::IndexMoveTo(*treeRight, *ado, 0); break;
    case 12: if (ado && editAllowed()) mdlIndex::IndexMoveTo(*treeRight, *ado, 1); break;
    case 13: if (ado && editAllowed()) mdlIndex::IndexReName(*treeRight, *ado, QString()); break;
    case 14:
        // The entries have no group column of their own to clear.
        if (ado && !mdlSystem::CheckOperPerm(rightCommand(), 4)) mdlIndex::IndexDelete(*treeRight, *ado, QString(), true, true);
        break;
    case 15: procSetTree(1); break;
    case 16: procSetTree(0); break;
    case 17:
        if (ado && editAllowed()) {
            int id = listId();
            mdlIndex::IndexResetParents(*treeRight, *ado, id);
        }
        break;
    case 1034:
        // Which warehouses each user may use.
        if (administrator()) OperatorManager::OpenGroupSettings(entryTable_, frmMain::Instance());
        break;
    case 1041: if (ado && editAllowed()) mdlIndex::IndexMoveTo(*treeNavigate, *ado, 0); break;
    case 1042: if (ado && editAllowed()) mdlIndex::IndexMoveTo(*treeNavigate, *ado, 1); break;
    default: break;
    }
}

// Builds the menu for the control under the pointer: the grid, the navigation tree or, failing
// both, the entry tree. Items are offered without regard to rights, which are checked when
// WinCmdMsg carries the command out.
void dlgTypeSet::popupMenu(QWidget* over, const QPoint& globalPos) {
    QMenu menu(this);
    const auto item = [&](int id, const QString& caption, bool group = false) {
        if (group) menu.addSeparator();
        QAction* action = menu.addAction(caption);
        action->setData(id);
        return action;
    };
    if (over == grdPage) {
        if (picker_) item(7, QStringLiteral("选择"));
        item(1, QStringLiteral("增加"));
        item(3, QStringLiteral("删除"));
        item(4, QStringLiteral("显示隐藏列"), true);
        if (entryTable_ == QLatin1String(kWarehouseTable)) item(1034, QStringLiteral("用户仓库权限设置"));
    } else if (over == treeNavigate) {
        // The check mark shows the setting as it is when the menu opens; choosing the item flips
        // it through command 8.
        QAction* codes = item(8, QStringLiteral("显示编码"));
        codes->setCheckable(true);
        codes->setChecked(showCode_ != 0);
        item(6, QStringLiteral("重命名"), true);
        item(1041, QStringLiteral("上移"), true);
        item(1042, QStringLiteral("下移"));
    } else {
        item(9, QStringLiteral("增加同级"));
        item(10, QStringLiteral("增加下级"));
        item(14, QStringLiteral("删除"));
        item(13, QStringLiteral("修改"));
        item(11, QStringLiteral("上移"), true);
        item(12, QStringLiteral("下移"));
        item(17, QStringLiteral("修复数据"), true);
    }
    // exec returns null when the menu is dismissed, and then nothing runs.
    if (QAction* chosen = menu.exec(globalPos)) WinCmdMsg(chosen->data().toInt());
}

void dlgTypeSet::done(int result) {
    // Settings are saved first, while position and column widths can still be read from the
    // visible window.
    closing();
    QDialog::done(result);
}

void dlgTypeSet::closing() {
    // Saves once even if done() is called again, and saves nothing for a window that was not
    // shown, whose position means nothing.
    if (closed_ || !loaded_) return;
    closed_ = true;
    mdlReg::SaveFormPosEx(this, curKey_);
    // Init reads this value when it is called with an empty key.
    mdlReg::SaveRegSetting(QStringLiteral("ObjID"), curKey_);
    mdlReg::SaveRegSetting(showCodeSetting(), showCode_);
    // With navigation the widths are saved when the user changes lists; a window on a single list
    // has no such moment, so it saves them here.
    if (!showNav_ && gridType_ != 0) mdlGridEx::SaveGridColWidth(grdPage, gridType_);
    mdlSystem::InitYHType();
}
