/*
 * Shows and edits a configured type list: groups on the left, and the entries of the chosen group
 * in a detail grid. Init() reads the list's definition from TypeList and has to run before the
 * window is shown, because the first show event runs load(), which builds grids, combos and
 * buttons from it. Display mode 0 pairs a group grid with grdPage[0], mode 1 a group tree with
 * grdPage[1]; choosing a group sets mlngCurTypeID and reloads the details by ObjID. Cell edits
 * become single UPDATE statements that go through storeEdit(), while toolbars and pop-up menus end
 * in the two ButtonClick methods, which check the user's rights before most changes.
 */
#include "masterdata/dlgTypeSetEx.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlIndex.h"
#include "core/mdlReg.h"
#include "core/mdlString.h"
#include "grid/mdlIO.h"
#include "grid/GridCells.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlGridEx.h"
#include "lookups/ListHelpers.h"
#include "lookups/TypeLists.h"
#include "masterdata/CellStatements.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/EscapeCloses.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"
#include "trees/GroupSql.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeNav.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The pop-up menu offers the refill of payroll items for this grid type alone.
constexpr int kPayrollItemsGrid = 8003;

// Compares without regard to case, so a list code stored as "ztsz" also counts.
bool isPayroll(const QString& code) { return code.toUpper() == QLatin1String("ZTSZ"); }

// Payroll fields a payroll account set cannot do without.
const QStringList& protectedPayrollFields() {
    // Kept in lower case because deleteGuardsPass() lowers the row's code before looking it up; an
    // entry with a capital letter would never match.
    static const QStringList fields{"id", "ztid", "gzdate", "gzyear", "gzmonth", "qqdays", "hstxdays", "gzdays",
                                    "cqdays", "curmonqjdays", "curmontxdays", "empid", "empman", "yfgz", "sum", "sj"};
    return fields;
}

// Item keys that stay text items when the payroll items are refilled.
const QStringList& textItemKeys() {
    // Compared exactly as written, unlike the protected fields: an item whose key differs in case
    // is refilled as a number item.
    static const QStringList keys{"ID", "GZDate", "EmpCode", "EmpMan", "IDCard", "HeadShip", "TechPost",
                                  "Department", "Func", "GZBankNumber", "Signer"};
    return keys;
}

// The three in... flags decide whether a toolbar gets the button at all, the three on... flags
// whether it starts visible. A button that is "in" but not "on" exists hidden, so that load() can
// reveal it later without rebuilding the bar.
struct ButtonDef {
    const char* key;
    const char* caption;
    const char* tip;
    bool onGroup, onDetail0, onDetail1;  // visible when built; nullptr-free rows only
    bool inGroup, inDetail0, inDetail1;  // the toolbar has the button at all
};
// The key is both the action's object name and the text handed to the ButtonClick methods, so a
// key changed here must change there and in load() too. GroupAddChild, for example, is on the
// group bar only and starts hidden until the tree mode shows it.
constexpr ButtonDef kButtons[] = {
    {"Add", "增加", "增加", true, true, true, true, true, true},
    {"GroupAddChild", "下级", "增加子结点", false, false, false, true, false, false},
    {"AddSame", "类似", "", false, true, false, false, true, false},
    {"Edit", "修改", "修改", false, false, false, true, true, true},
    {"Delete", "删除", "删除", true, true, true, true, true, true},
    {"Export", "导出", "导出到Excel", true, true, true, true, true, true},
    {"Top", "顶部", "", true, true, true, true, true, true},
    {"Up", "向上", "", true, true, true, true, true, true},
    {"Down", "向下", "", true, true, true, true, true, true},
    {"Bottom", "底部", "", true, true, true, true, true, true},
    {"Exit", "退出", "", true, true, true, true, true, true},
};

void showButton(QToolBar* bar, const char* key, bool visible) {
    // Finds the action by the object name makeToolbar() gave it; a bar without that button is left
    // as it is.
    if (auto* action = bar->findChild<QAction*>(QString::fromLatin1(key))) action->setVisible(visible);
}

}  // namespace

// Builds the controls of both display modes and wires their signals; no data is read here. Which
// half stays visible is decided in load(), once Init() has supplied the display type.
dlgTypeSetEx::dlgTypeSetEx(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgTypeSetEx"));
    setWindowTitle(QStringLiteral("类型设置"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    tbrGroup = makeToolbar(QStringLiteral("tbrGroup"), true);
    grdLeft = new Flex::FlexGrid(this);
    grdLeft->setObjectName(QStringLiteral("grdLeft"));
    treeGroup = new TreeView(this);
    treeGroup->setObjectName(QStringLiteral("treeGroup"));
    // Index 0 serves the group grid mode and index 1 the tree mode. The digit in the name matters,
    // since makeToolbar() reads it to choose the button set.
    for (int i = 0; i < 2; ++i) {
        tbrTop[i] = makeToolbar(QStringLiteral("tbrTop%1").arg(i), false);
        grdPage[i] = new Flex::FlexGrid(this);
        grdPage[i]->setObjectName(QStringLiteral("grdPage%1").arg(i));
    }
    lblMsg = new QLabel(QStringLiteral("说明："), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setWordWrap(true);
    lblMsg->setStyleSheet(QStringLiteral("color: blue"));

    // The group grid and the group tree share this pane with equal stretch; load() hides one of
    // them, and the other takes the whole space.
    auto* groupPane = new QWidget(this);
    auto* groupLayout = new QVBoxLayout(groupPane);
    groupLayout->setContentsMargins(0, 0, 0, 0);
    groupLayout->addWidget(tbrGroup);
    groupLayout->addWidget(grdLeft, 1);
    groupLayout->addWidget(treeGroup, 1);
    elcBottom = new QWidget(this);
    elcBottom->setObjectName(QStringLiteral("elcBottom"));
    auto* bottomLayout = new QVBoxLayout(elcBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    // The note has a row of its own: beside the buttons it squeezed them
    // into the bar's overflow, 退出 first.
    bottomLayout->addWidget(tbrTop[0]);
    bottomLayout->addWidget(lblMsg);
    bottomLayout->addWidget(grdPage[0], 1);
    auto* leftSplit = new QSplitter(Qt::Vertical, this);
    leftSplit->addWidget(groupPane);
    leftSplit->addWidget(elcBottom);
    leftSplit->setStretchFactor(1, 2);
    leftSplit->setSizes({150, 300});  // the entries get the larger part
    paneRight = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(paneRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(tbrTop[1]);
    rightLayout->addWidget(grdPage[1], 1);
    elcMain = new QSplitter(Qt::Horizontal, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    elcMain->addWidget(leftSplit);
    elcMain->addWidget(paneRight);
    elcMain->setStretchFactor(1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(elcMain);
    // Integer division: 10176 / 15 is 678 and 6636 / 15 is 442, the starting size in pixels before
    // load() restores a saved position.
    resize(10176 / 15, 6636 / 15);
    Ui::CloseOnEscape(*this);

    // Moving to another group row is what loads the details in mode 0; the column and the old
    // position are ignored.
    connect(grdLeft, &Flex::FlexGrid::AfterRowColChange, this, [this](int, int, int newRow, int) { loadGroupRow(newRow); });
    connect(grdLeft, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString& combo, bool& cancel) {
                // storeEdit() calls the inner lambda before it returns, so capturing the signal's
                // arguments by reference is sound. A false result cancels the edit in the grid.
                cancel = !storeEdit(*grdLeft, row, [&] { return groupValidateEdit(row, col, text, combo); });
            });
    connect(grdLeft, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) popupMenu(false, QCursor::pos());
    });
    // Passes the opened node to LoadIndex, whereas load() passes nullptr for the first call.
    connect(treeGroup, &TreeView::Expand, this, [this](TreeNode* node) {
        bool noCodes = false;
        if (mDbAdo) mdlIndex::LoadIndex(*treeGroup, *mDbAdo, node, 0, noCodes);
    });
    connect(treeGroup, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int id = mdlIndex::GroupIdOf(static_cast<TreeNode*>(item)->Key());
        // A second click on the current group changes nothing, so the detail grid keeps its rows
        // and its selection.
        if (id == mlngCurTypeID) return;
        mlngCurTypeID = id;
        loadDetail(QStringLiteral("Select * From ") + Sql::Name(tableName_) + QStringLiteral(" Where ObjID=") + Sql::Num(id),
                   false);
    });
    // A record's key is never typed.
    for (Flex::FlexGrid* grid : {grdLeft, grdPage[0], grdPage[1]})
        connect(grid, &Flex::FlexGrid::BeforeEdit, this, [grid](int, int col, bool& cancel) {
            // Later statements find their record through the ID cell, so a typed value would
            // direct them at another row.
            if (grid->ColKey(col) == QLatin1String("ID")) cancel = true;
        });
    for (Flex::FlexGrid* grid : grdPage) {
        connect(grid, &Flex::FlexGrid::ValidateEdit, this,
                [this, grid](int row, int col, QString& text, const QString& combo, bool& cancel) {
                    cancel = !storeEdit(*grid, row, [&] { return detailValidateEdit(*grid, row, col, text, combo); });
                });
        connect(grid, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
            if (button == Flex::ButtonRight) popupMenu(true, QCursor::pos());
        });
    }
}

dlgTypeSetEx::~dlgTypeSetEx() = default;

// For a detail bar the last character of the name picks the flag set: "tbrTop0" takes the Detail0
// columns of kButtons, "tbrTop1" the Detail1 columns. With group true the name plays no part in
// that choice.
QToolBar* dlgTypeSetEx::makeToolbar(const QString& name, bool group) {
    auto* bar = new QToolBar(this);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const bool first = name.endsWith(u'0');
    for (const ButtonDef& b : kButtons) {
        if (!(group ? b.inGroup : first ? b.inDetail0 : b.inDetail1)) continue;
        QAction* action = bar->addAction(QString::fromUtf8(b.caption));
        const QString key = QString::fromLatin1(b.key);
        // showButton() searches for this name, so it has to equal the key.
        action->setObjectName(key);
        // Tests the first character, so an empty tip sets nothing and Qt falls back to the
        // action's own text.
        if (*b.tip) action->setToolTip(QString::fromUtf8(b.tip));
        action->setVisible(group ? b.onGroup : first ? b.onDetail0 : b.onDetail1);
        connect(action, &QAction::triggered, this, [this, key, group] {
            if (group) GroupButtonClick(key);
            else DetailButtonClick(key);
        });
    }
    return bar;
}

// Copies one TypeList row into the members that load() and the edit methods work from. If the
// system database is absent or the id has no row, it returns with the members unchanged; a failed
// query is thrown and ends in the error log, so the caller learns nothing of it from the return.
void dlgTypeSetEx::Init(int lTypeID, DbLink* db, int lShowType) {
    try {
        if (!gDbSys) return;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From TypeList Where ID= ") + Sql::Num(lTypeID));
        if (!rs) throw std::runtime_error(gDbSys->LastErrorText().toStdString());
        if (rs->IsEOF()) return;
        const auto text = [&](const char* f) { return rs->ValueOr(QString::fromLatin1(f)).toString(); };
        // Goes through text, so an empty or null field gives 0 and "8003" gives 8003.
        const auto whole = [&](const char* f) { return Vb::RoundToLong(Vb::Val(text(f))); };
        code_ = text("Code");
        name_ = text("Name");
        tableName_ = text("TableName");
        tableGroup_ = text("TableGroup");
        gridType_ = whole("GridType");
        gridTypeG_ = whole("GridTypeG");
        gridTypeCmb_ = whole("GridTypeCmb");
        // Starts from an empty dictionary so that items of an earlier Init() cannot remain;
        // detailValidateEdit() looks up typed codes in items_.
        items_ = CalcParmDict();
        codeNameList_ = mdlSystem::GetGridDispKeys(gridTypeCmb_, items_);
        showType_ = lShowType;
        // The link is borrowed, not owned: it has to stay open as long as the window uses it. With
        // neither a link given nor an account set open it is null, which is why the methods below
        // test it first.
        mDbAdo = db ? db : gDbAdo.get();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("Init"), QString(), e);
    }
}

// The one place that maps the display mode to a detail grid. Loading, buttons, column settings and
// the refill all go through it, so they agree on which grid is in use.
Flex::FlexGrid* dlgTypeSetEx::ActiveDetailGrid() const { return grdPage[displayMode_ == 0 ? 0 : 1]; }

// Loads on the first show only; showing the window again keeps its contents. When load() refuses,
// closing is queued, because done() would otherwise hide the dialog while its show event is still
// being handled.
void dlgTypeSetEx::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    if (!load()) QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

bool dlgTypeSetEx::load() {
    mlngMsgID = 1246;
    // CheckOperPerm() answers true when the right is missing, so true means stop, here and in the
    // other callers.
    if (mdlSystem::CheckOperPerm(mlngMsgID, 1)) return false;
    // The columns have to exist before the combo lists are attached below, as those are placed by
    // column key.
    for (Flex::FlexGrid* grid : grdPage) mdlGridEx::InitGrid(grid, gridType_, true, 0);
    if (showType_ == 0) {
        displayMode_ = 0;
        treeGroup->hide();
        grdLeft->show();
        mdlGridEx::InitGrid(grdLeft, gridTypeG_, true, 0);
        // Only the groups the user's group rights show (the payroll schemes can be limited).
        if (mDbAdo)
            mdlGridEx::LoadGridBySQL(*grdLeft, *mDbAdo,
                                     QStringLiteral("Select * From  ") + Sql::Name(tableGroup_) + QStringLiteral(" Where ") +
                                         mdlSystem::VisibleGroupRows(tableGroup_) + QStringLiteral(" Order By OrderNo"),
                                     true, 0, true);
    } else {
        displayMode_ = 1;
        grdLeft->hide();
        treeGroup->show();
        treeGroup->SetImageList(mdlIndex::TreeIcons());
        // The index functions receive the tree and the link but no table name, so the group table
        // is put on the tree before the first LoadIndex() call.
        treeGroup->Tag = tableGroup_;
        showButton(tbrGroup, "GroupAddChild", true);
        showButton(tbrGroup, "Edit", true);
        // GroupButtonClick() handles no moving or export in tree mode, so these buttons would do
        // nothing there.
        for (const char* key : {"Top", "Up", "Down", "Bottom", "Export"}) showButton(tbrGroup, key, false);
        if (mDbAdo) {
            bool noCodes = false;
            mdlIndex::LoadIndex(*treeGroup, *mDbAdo, nullptr, 0, noCodes);
            mdlIndex::ExpandNode(*treeGroup);
        }
    }
    // Each "#number;caption" pairs the stored number with the text the user picks. Choosing 数字型
    // for DataType stands for 5 and 右对齐 for Alignment stands for 7, the same numbers
    // refillPayrollItems() writes for its number items.
    static const std::pair<const char*, const char*> lists[] = {
        {"TypeF", "|#2;文本项目|#0;工资项目|#1;计算项目|#-1;所得税项目"},
        {"State", "|#0;可供|#1;开单|#2;预订|#3;整理清洁|#4;维修|#5;保留|#6;停用"},
        {"DataType", "#0;自动型|#8;字符串|#5;数字型|#11;布尔型|#7;日期型"},
        {"Alignment", "#1;左对齐|#4;居中|#7;右对齐"},
    };
    for (Flex::FlexGrid* grid : grdPage) {
        // A grid layout without the column gives a negative index; column 0 is passed over as
        // well.
        if (const int col = grid->ColIndex(QStringLiteral("CodeName")); col > 0) grid->SetColComboList(col, codeNameList_);
        for (const auto& [key, list] : lists)
            if (const int col = grid->ColIndex(QString::fromLatin1(key)); col > 0) grid->SetColComboList(col, QString::fromUtf8(list));
        grid->SetExplorerBar(7);
    }
    mdlGridEx::InitGridComboList(*grdLeft, gridTypeG_, false, mdlSystem::TypeListText);
    grdLeft->SetExplorerBar(7);
    // Names and codes are typed into the grids, as 增加 expects.
    for (Flex::FlexGrid* grid : {grdLeft, grdPage[0], grdPage[1]}) grid->SetEditable(Flex::EditKeyboardMouse);
    lblMsg->setText(isPayroll(code_)
                        ? QStringLiteral("注意:ID,EmpID,CurMonQJDays,CQDays,EmpCode,EmpName,Sum,SJ,YFGZ等字段不能删除\r"
                                         "首次做工资帐套可以在下方点击右键利用自动填充数据功能！")
                        : QStringLiteral("提示：编码和名称是每一项都要有的，已在资料和单据中用到的项目请不要删除。"));
    setWindowTitle(name_);
    // done() saves under the same key, so each grid type remembers a position of its own.
    mdlReg::LoadFormPosEx(this, QString::number(gridType_));
    // The pane the display mode does not use stays collapsed.
    elcBottom->setVisible(displayMode_ == 0);
    paneRight->setVisible(displayMode_ == 1);
    // Nor does it keep its buttons: its 退出 is not one a user can click.
    qDeleteAll(tbrTop[displayMode_ == 0 ? 1 : 0]->actions());
    // The window is wide enough for every button it shows: a squeezed bar
    // puts its last buttons, 退出 among them, out of sight.
    for (QToolBar* bar : {tbrGroup, tbrTop[0], tbrTop[1]}) {
        // The style has to be applied before sizeHint() is read, otherwise the width could be
        // computed from unstyled buttons.
        bar->ensurePolished();
        bar->setMinimumWidth(bar->sizeHint().width());
    }
    return true;
}

// Rows outside the data range, such as the heading or a cleared selection, are ignored and leave
// the current group and its details in place.
void dlgTypeSetEx::loadGroupRow(int row) {
    if (row < grdLeft->FixedRows() || row >= grdLeft->Rows()) return;
    mlngCurTypeID = mdlTypeEdit::RowId(*grdLeft, row);
    // CodeName exists only in this query: Code "Sum" and Name "合计" appear as "Sum_合计".
    // detailValidateEdit() takes such a text apart again at the underscore.
    loadDetail(QStringLiteral("Select Code+'_' +Name As CodeName, * From ") + Sql::Name(tableName_) +
                   QStringLiteral(" Where ObjID=") + Sql::Num(mlngCurTypeID) + QStringLiteral(" Order By OrderNo"),
               true);
}

// Fills the grid of the current display mode. With adjustHeights set, rows whose name contains a
// carriage return are made taller so that the further lines can be seen; without a Name column
// this step is skipped.
void dlgTypeSetEx::loadDetail(const QString& sql, bool adjustHeights) {
    if (!mDbAdo) return;
    Flex::FlexGrid& grid = *ActiveDetailGrid();
    mdlGridEx::LoadGridBySQL(grid, *mDbAdo, sql, true, 0, true);
    const int nameCol = grid.ColIndex(QStringLiteral("Name"));
    if (!adjustHeights || nameCol < 0) return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, nameCol).contains(u'\r')) grid.SetRowHeight(r, 600);
}

// True only when the statement was executed. A null link or an empty statement gives false without
// a log entry; a refusal by the database is logged with the statement and its error text.
bool dlgTypeSetEx::run(const QString& sql, const QString& proc) {
    if (!mDbAdo || sql.isEmpty()) return false;
    if (mDbAdo->ExecuteSql(sql, 600)) return true;
    mdlFile::WriteErrLog(this, proc, sql, mDbAdo->LastErrorText());
    return false;
}

// Runs an edit as one unit of grid and database. The callback changes cells in the grid and
// returns the statement; if that fails, the whole row is put back, because one edit may have
// changed Code and Name together. The texts must therefore be taken before edit() is called.
bool dlgTypeSetEx::storeEdit(Flex::FlexGrid& grid, int row, const std::function<QString()>& edit) {
    const QStringList before = mdlTypeEdit::RowTexts(grid, row);
    const QString sql = edit();
    // An empty statement means there is nothing to store and counts as success, so the edit is not
    // cancelled.
    if (sql.isEmpty() || run(sql, QStringLiteral("grdPage_ValidateEdit"))) return true;
    mdlTypeEdit::RestoreRow(grid, row, before);
    mdlTypeEdit::ReportRefusedEdit(mDbAdo ? mDbAdo->LastErrorText() : QString());
    return false;
}

// Writes the new text into the grid and returns the matching UPDATE, or an empty string when the
// text is unchanged. It executes nothing itself, so it belongs inside storeEdit(), which undoes
// the cell if the database refuses.
QString dlgTypeSetEx::groupValidateEdit(int row, int col, QString& editText, const QString& comboValue) {
    if (tableGroup_.isEmpty() || editText == grdLeft->TextMatrix(row, col)) return {};
    const int rowId = mdlTypeEdit::RowId(*grdLeft, row);
    grdLeft->SetTextMatrix(row, col, editText);
    // For a column with a drop-down list the chosen entry's value is passed along too, as the text
    // alone is only its caption.
    const bool listed = !grdLeft->ColComboList(col).isEmpty();
    return mdlTypeEdit::CellUpdate(tableGroup_, grdLeft->ColKey(col),
                                   mdlTypeEdit::LiteralFor(grdLeft->ColDataType(col), editText, listed ? comboValue : QString()),
                                   rowId);
}

// Returns the UPDATE for one changed entry, choosing by the column's data type first and by its
// key second. Picking a known item also fills in neighbouring cells of the same row, and
// storeEdit() relies on all of these changes lying within that row.
QString dlgTypeSetEx::detailValidateEdit(Flex::FlexGrid& grid, int row, int col, QString& editText, const QString& comboValue) {
    if (tableName_.isEmpty() || editText == grid.TextMatrix(row, col)) return {};
    const int rowId = mdlTypeEdit::RowId(grid, row);
    const QString key = grid.ColKey(col);
    const int type = grid.ColDataType(col);
    // These are the columns load() gives fixed number lists. Keys are lowered before the lookup,
    // so "TypeF" matches "typef".
    static const QStringList coded{"typef", "state", "datatype", "alignment"};
    QString sql;
    if (type == 3 || type == 5 || type == 11) {
        // Other numeric columns pass an empty combo value, so their literal is made from the typed
        // text.
        const bool fromList = coded.contains(key.toLower());
        sql = mdlTypeEdit::CellUpdate(tableName_, key, mdlTypeEdit::LiteralFor(type, editText, fromList ? comboValue : QString()),
                                      rowId);
    } else if (key == QLatin1String("Code") && items_.Exists(editText)) {
        // Reached only for a code that is a known item: its name replaces the row's Name. An
        // unknown code falls to the last branch, which stores the code and leaves the name alone.
        const QString name = items_.Item(editText).Name;
        if (const int nameCol = grid.ColIndex(QStringLiteral("Name")); nameCol >= 0) grid.SetTextMatrix(row, nameCol, name);
        // The second assignment travels inside the literal, giving Set Code='A', Name='B', so one
        // statement changes both columns or neither. Both values are quoted by Sql::Text() because
        // CellUpdate() is handed a finished literal.
        sql = mdlTypeEdit::CellUpdate(tableName_, key, Sql::Text(editText) + QStringLiteral(", Name=") + Sql::Text(name), rowId);
    } else if (key == QLatin1String("CodeName")) {
        // The column is computed by the query: only an item can be stored.
        const QString itemKey = editText.section(u'_', 0, 0);
        const clsCalcParm* item = items_.Find(itemKey);
        // Text that names no item produces no statement, so the table keeps its old Code and Name.
        if (!item) return {};
        if (const int c = grid.ColIndex(QStringLiteral("Code")); c >= 0) grid.SetTextMatrix(row, c, item->Key);
        if (const int c = grid.ColIndex(QStringLiteral("Name")); c >= 0) grid.SetTextMatrix(row, c, item->Name);
        sql = mdlTypeEdit::CellUpdate(tableName_, QStringLiteral("Code"), Sql::Text(item->Key) + QStringLiteral(", Name=") + Sql::Text(item->Name),
                                      rowId);
        if (item->Name.contains(u'\r')) grid.SetRowHeight(row, 600);
    } else {
        sql = mdlTypeEdit::CellUpdate(tableName_, key, Sql::Text(editText), rowId);
    }
    return sql;
}

// Checks every selected row before anything is deleted; the first row that may not go stops the
// whole deletion with a message. Columns the grid lacks are simply not checked.
bool dlgTypeSetEx::deleteGuardsPass(Flex::FlexGrid& grid) {
    const int stateCol = grid.ColIndex(QStringLiteral("State"));
    const int codeCol = grid.ColIndex(QStringLiteral("Code"));
    const int nameCol = grid.ColIndex(QStringLiteral("Name"));
    for (const int r : GridCells::SelectedRowList(grid)) {
        // By the State list, 0 (可供) passes, while 2 (预订) or 4 (维修) refuses.
        if (stateCol >= 0 && Vb::Val(grid.TextMatrix(r, stateCol)) > 0) {
            // Borrows the first two characters of the Name heading for the message: a heading
            // "房间名称" yields "该房间已处于占用状态".
            const QString heading = nameCol >= 0 ? grid.TextMatrix(0, nameCol).left(2) : QString();
            Ui::MsgBox(QStringLiteral("该") + heading + QStringLiteral("已处于占用状态，无法删除！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        const QString code = codeCol >= 0 ? grid.TextMatrix(r, codeCol) : QString();
        // Applies to the payroll list only. "EmpID" is lowered to "empid" and found among the
        // protected fields.
        if (isPayroll(code_) && protectedPayrollFields().contains(code.toLower())) {
            Ui::MsgBox(QStringLiteral("字段[") + code + u']' + (nameCol >= 0 ? grid.TextMatrix(r, nameCol) : QString()) +
                           QStringLiteral("不能删除！\r如果不想显示，可以取消显示钩钩!"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    }
    return true;
}

// Adds a row under the current group and derives its Code and Name from the row directly above it.
// The link is used unchecked, so callers test mDbAdo first, as DetailButtonClick() does.
void dlgTypeSetEx::addSame(Flex::FlexGrid& grid) {
    const int row = mdlGridEx::GridAddTableRow(grid, 6, *mDbAdo, tableName_, QStringLiteral("ObjID"), mlngCurTypeID, grid.Row());
    // A negative row means none was added, so there is nothing to fill in.
    if (row < 0) return;
    const auto next = [&](const char* key) {
        const int col = grid.ColIndex(QString::fromLatin1(key));
        // Without the column, or with only the heading above the new row, there is no value to
        // derive from.
        if (col < 0 || row - 1 < grid.FixedRows()) return QString();
        const QString value = mdlString::IncCodeNumber(grid.TextMatrix(row - 1, col));
        grid.SetTextMatrix(row, col, value);
        return value;
    };
    const QString code = next("Code"), name = next("Name");
    // The record already exists at this point, so its Code and Name are written by an UPDATE on
    // the ID now held in the new row.
    run(QStringLiteral("Update ") + Sql::Name(tableName_) + QStringLiteral(" Set Code=") + Sql::Text(code) +
            QStringLiteral(" ,Name=") + Sql::Text(name) + QStringLiteral(" Where ID=") + Sql::Num(mdlTypeEdit::RowId(grid, row)),
        QStringLiteral("AddSame"));
    if (const int col = grid.ColIndex(QStringLiteral("State")); col >= 0) grid.SetTextMatrix(row, col, QStringLiteral("0"));
    grid.SetRow(row);
    grid.SetIsSelected(row, true);
}

// Serves both detail toolbars and, through CmdExecute(), the detail menu. Keys are compared
// exactly here, while GroupButtonClick() lowers them first. Unknown keys do nothing.
void dlgTypeSetEx::DetailButtonClick(const QString& key) {
    Flex::FlexGrid& grid = *ActiveDetailGrid();
    // Comes before the link test so that the window can be closed without a database.
    if (key == QLatin1String("Exit")) return done(QDialog::Rejected);
    if (!mDbAdo) return;
    // Two names lead to each end of the list: First and Top both give 4, Last and Bottom both give
    // 5.
    static const QHash<QString, int> moves{{QStringLiteral("First"), 4}, {QStringLiteral("Top"), 4},
                                           {QStringLiteral("Up"), 2},    {QStringLiteral("Down"), 3},
                                           {QStringLiteral("Last"), 5},  {QStringLiteral("Bottom"), 5}};
    if (key == QLatin1String("Add") || key == QLatin1String("AddSame")) {
        if (mdlSystem::CheckOperPerm(rightCommand(), 2)) return;
        if (key == QLatin1String("AddSame")) return addSame(grid);
        const int row = mdlGridEx::GridAddTableRow(grid, 6, *mDbAdo, tableName_, QStringLiteral("ObjID"), mlngCurTypeID, grid.Row());
        if (const int col = grid.ColIndex(QStringLiteral("State")); row >= 0 && col >= 0) grid.SetTextMatrix(row, col, QStringLiteral("0"));
    } else if (key == QLatin1String("Delete")) {
        // The right is checked first, so a user without it never reaches the messages of the row
        // checks.
        if (!mdlSystem::CheckOperPerm(rightCommand(), 4) && deleteGuardsPass(grid))
            mdlGridEx::GridDelFromDB(grid, *mDbAdo, tableName_, false);
    } else if (moves.contains(key)) {
        if (!mdlSystem::CheckOperPerm(rightCommand(), 3)) mdlGridEx::ProcGridMove(grid, moves.value(key), true, mDbAdo, tableName_);
    } else if (key == QLatin1String("Export") || key == QLatin1String("Excel")) {
        exportGrid(grid);
    }
}

// The group side's counterpart of DetailButtonClick(). Several spellings of a command are
// accepted, such as "del" and "delete". Exceptions thrown on the way are logged here rather than
// escaping into Qt's event loop.
void dlgTypeSetEx::GroupButtonClick(const QString& button) {
    const QString key = button.toLower();
    if (key == QLatin1String("exit")) return done(QDialog::Rejected);
    if (!mDbAdo) return;
    try {
        if (displayMode_ == 1) {
            if (key == QLatin1String("groupadd") || key == QLatin1String("add")) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 0);
            else if (key == QLatin1String("groupaddchild") || key == QLatin1String("addchild")) mdlIndex::IndexAdd(*treeGroup, *mDbAdo, 1);
            else if (key == QLatin1String("groupedit") || key == QLatin1String("edit")) mdlIndex::IndexReName(*treeGroup, *mDbAdo, QString());
            else if (key == QLatin1String("groupdel") || key == QLatin1String("del") || key == QLatin1String("delete"))
                mdlIndex::IndexDelete(*treeGroup, *mDbAdo, QString(), true, false);
            // Leaves for every key, known or not, so the commands below cannot touch the hidden
            // group grid.
            return;
        }
        static const QHash<QString, int> moves{{QStringLiteral("first"), 4}, {QStringLiteral("top"), 4},
                                               {QStringLiteral("up"), 2},    {QStringLiteral("down"), 3},
                                               {QStringLiteral("last"), 5},  {QStringLiteral("bottom"), 5}};
        if (key == QLatin1String("add")) {
            if (!mdlSystem::CheckOperPerm(rightCommand(), 2)) mdlGridEx::GridAddTableRow(*grdLeft, 6, *mDbAdo, tableGroup_);
        } else if (key == QLatin1String("delete") || key == QLatin1String("del")) {
            if (mdlSystem::CheckOperPerm(rightCommand(), 4)) return;
            // The groups' detail rows go with them, in the same transaction.
            mdlGridEx::GridDelFromDBEx(*grdLeft, *mDbAdo, tableGroup_, tableName_);
        } else if (moves.contains(key)) {
            if (!mdlSystem::CheckOperPerm(rightCommand(), 3)) mdlGridEx::ProcGridMove(*grdLeft, moves.value(key), true, mDbAdo, tableGroup_);
        } else if (key == QLatin1String("export") || key == QLatin1String("excel")) {
            exportGrid(*grdLeft);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrGroup_ButtonClick"), QString(), e);
    }
}

void dlgTypeSetEx::exportGrid(Flex::FlexGrid& grid) {
    // Shared by both sides, so the export right is checked here once instead of in each button
    // handler.
    if (mdlSystem::CheckOperPerm(rightCommand(), 7)) return;
    mdlIO::ProcExport(this, grid, windowTitle());
}

// The ids are those popupMenu() attaches to its items, and the two lists must be kept in step.
// Most commands are passed on to the button methods, so menu and toolbar apply the same checks.
void dlgTypeSetEx::CmdExecute(int id) {
    switch (id) {
    case 1: DetailButtonClick(QStringLiteral("Add")); break;
    case 3: DetailButtonClick(QStringLiteral("Delete")); break;
    case 4: refillPayrollItems(); break;
    case 5: mdlGridEx::ShowGridSet(ActiveDetailGrid(), gridType_, frmMain::Instance()); break;
    // Adding and deleting groups by these ids works on the group grid only; in tree mode they are
    // ignored.
    case 11: if (displayMode_ == 0) GroupButtonClick(QStringLiteral("add")); break;
    case 12: if (displayMode_ == 0) GroupButtonClick(QStringLiteral("delete")); break;
    case 14: mdlGridEx::ShowGridSet(grdLeft, gridTypeG_, frmMain::Instance()); break;
    default: break;
    }
}

// Builds the menu afresh for the detail or the group side and waits for a choice. Dismissing it
// returns null and runs no command.
void dlgTypeSetEx::popupMenu(bool detail, const QPoint& globalPos) {
    QMenu menu(this);
    const auto item = [&](int cmd, const QString& caption) { menu.addAction(caption)->setData(cmd); };
    if (detail) {
        item(1, QStringLiteral("增加"));
        item(3, QStringLiteral("删除"));
        menu.addSeparator();
        item(5, QStringLiteral("显示隐藏列"));
        if (gridType_ == kPayrollItemsGrid) {
            menu.addSeparator();
            item(4, QStringLiteral("自动填充数据"));
        }
    } else {
        item(11, QStringLiteral("增加"));
        item(12, QStringLiteral("删除"));
        menu.addSeparator();
        item(14, QStringLiteral("显示隐藏列"));
    }
    if (QAction* chosen = menu.exec(globalPos)) CmdExecute(chosen->data().toInt());
}

// The message promises that the old payroll items are unchanged. It may therefore be shown only
// before the transaction begins or after it has been rolled back.
void dlgTypeSetEx::reportRefillFailure(const QString& reason) {
    Ui::MsgBox(QStringLiteral("重新生成帐套数据失败，原来的工资帐套没有改变。") +
                   (reason.isEmpty() ? QString() : QStringLiteral("\n原因：") + reason),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

// Replaces all entries of the current group with the payroll items defined in GridDisp. Deletion
// and inserts share one transaction, so a failure at any step leaves the old entries in place.
void dlgTypeSetEx::refillPayrollItems() {
    // The refill both removes and creates rows, so the add right and the delete right are both
    // required.
    if (!mDbAdo || !gDbSys || mdlSystem::CheckOperPerm(rightCommand(), 2) || mdlSystem::CheckOperPerm(rightCommand(), 4)) return;
    if (Ui::MsgBox(QStringLiteral("确定要重新生成帐套数据吗，新生成的将会覆盖当前的工资帐套！单击确定继续，单击取消退出"),
                   Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
        return;
    const QString table = Sql::Name(tableName_);
    const QString source = QStringLiteral("Select * From GridDisp Where GridType =") + Sql::Num(gridTypeCmb_) +
                           QStringLiteral(" Order By OrderNo");
    // The items are read first: the old ones go only once the new ones are in hand.
    const RecordsetPtr rs = gDbSys->OpenRecordset(source);
    // Nothing has been changed yet, so a failed read or an unusable table name can end here
    // without a rollback.
    if (!rs || table.isEmpty()) {
        mdlFile::WriteErrLog(this, QStringLiteral("AutoFillGrid"), source, gDbSys->LastErrorText());
        reportRefillFailure(gDbSys->LastErrorText());
        return;
    }
    DbLink& db = *mDbAdo;
    if (!db.BeginTrans()) return reportRefillFailure(db.LastErrorText());
    // Limited to the current group; the entries of other groups in the same table stay.
    bool ok = db.ExecuteSql(QStringLiteral("Delete From ") + table + QStringLiteral(" Where ObjID=") + Sql::Num(mlngCurTypeID), 600);
    int nextId = 0;
    try {
        // Asked for once and then counted up locally: if it returns 120, the items get 120, 121,
        // 122 and so on.
        if (ok) nextId = mdlIndex::NextGroupId(db, table);  // drawn inside this transaction
    } catch (const mdlIndex::GroupSqlError&) {
        // Turned into a flag so that control reaches the rollback below instead of leaving the
        // transaction open.
        ok = false;
    }
    // Stops at the first insert that fails, as the whole refill is then rolled back anyway.
    for (; ok && !rs->IsEOF(); rs->MoveNext()) {
        const QString key = rs->ValueOr(QStringLiteral("Key")).toString();
        const bool text = textItemKeys().contains(key);
        QString columns = QStringLiteral("ID, Code, OrderNo, Name, ObjID, Width, Alignment, Format");
        // Text items end in 1005,1,'' for width, alignment and format; "EmpCode" is one. The
        // others end in 1005,7,'0.00', which means right-aligned with two decimals.
        QString values = Sql::Num(nextId++) + u',' + Sql::Text(key) + u',' +
                         Sql::Num(Vb::RoundToLong(Vb::Val(rs->ValueOr(QStringLiteral("OrderNo")).toString()))) + u',' +
                         Sql::Text(rs->ValueOr(QStringLiteral("Caption")).toString()) + u',' + Sql::Num(mlngCurTypeID) +
                         QStringLiteral(",1005,") + (text ? QStringLiteral("1,''") : QStringLiteral("7,'0.00'"));
        // Only number items name a DataType; for text items the column is left out of the insert.
        if (!text) {
            columns += QStringLiteral(", DataType");
            values += QStringLiteral(",5");
        }
        ok = db.ExecuteSql(QStringLiteral("Insert Into ") + table + QStringLiteral(" (") + columns + QStringLiteral(") Values (") +
                               values + u')',
                           600);
    }
    // A refused commit is treated like a failed statement.
    if (!ok || !db.CommitTrans()) {
        // Read before the rollback, which is itself a database call and could replace the error
        // text.
        const QString reason = db.LastErrorText();
        mdlFile::WriteErrLog(this, QStringLiteral("AutoFillGrid"), source, reason);
        // Rolls back only if the transaction is still open, since a failure may already have ended
        // it.
        if (db.InTransaction()) db.RollbackTrans();
        return reportRefillFailure(reason);
    }
    // Reads the rows back after the commit, so the grid shows the stored items with their new ids.
    mdlGridEx::LoadGridBySQL(*ActiveDetailGrid(), db,
                             QStringLiteral("Select * From ") + table + QStringLiteral(" Where ObjID=") + Sql::Num(mlngCurTypeID),
                             true, 0, true);
}

// Accepting, rejecting and the window's close button all pass through here. The position and the
// last group are saved once, and not for a window that was never shown.
void dlgTypeSetEx::done(int result) {
    if (loaded_ && !closed_) {
        closed_ = true;
        mdlReg::SaveFormPosEx(this, QString::number(gridType_));
        mdlReg::SaveRegSetting(QStringLiteral("ObjID"), mlngCurTypeID);
    }
    QDialog::done(result);
}
