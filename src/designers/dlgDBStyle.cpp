/*
 * Builds the designer window, loads the layouts into its header grid and keeps the lower half on
 * the layout of the current row. Init or InitEx must come before Form_Load, which reads the mode
 * and ids they set; from there control runs through LoadTypeList, cmbType_Click and LoadTableList
 * to grdPage_AfterRowColChange, which loads cells, templates and formulas. mlngObjID, the current
 * layout's ID, is the state these methods share. Header edits go to LayoutStore first and stay in
 * the grid only when stored. Closing passes through done to Form_Unload, which keeps the window's
 * settings once.
 */
#include "designers/dlgDBStyle.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/PanelSizes.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Also the prefix of the keys under which the tab and splitter positions are kept, so a new value
// here would lose the positions users have saved.
const QString kWindowName = QStringLiteral("dlgDBStyle");

const QString kFormatList = QStringLiteral(
    "|yyyymmdd|yyyymmdd_|yymmdd|yyyy0000|_yyyymmdd_|yyyymm0000|yyyymm-0000|yyyymmdd-0000|yyyymmdd0000|main000|main0000|"
    "main00000|00000|000000|00000000||000000000");

// The header columns the layout list fills, when the grid layout has them.
const QStringList kListColumns{"ID",       "Name",       "ParentID",    "GridType", "tblName",   "Caption",
                               "ParentPath", "Rows",     "Cols",        "RowHeight", "ColWidth", "lblWidth",
                               "AutoCode", "DateField",  "PreCode",     "Format",   "RptFileName", "SpaceColWidth",
                               "SpaceRowHeight"};

// The bill groups of the bill mode's selector.
const std::pair<const char*, int> kBillGroups[] = {
    {"所有单据", 0}, {"进货管理", 1}, {"销售管理", 2}, {"仓库管理", 3}, {"现金银行", 5}};

// Menu ids of the designer's commands.
enum Command {
    // The number of a chosen button comes back through CommandBars::Execute as a plain int, so the
    // values must differ and each needs its case in ExecuteCommand; a number without one does
    // nothing.
    ShowColumns = 1,
    AutoFill = 2,
    DeleteField = 3,
    DeleteLines = 4,
    AddLine = 5,
    AddLayoutType = 6,
    DeleteLayoutTypes = 7
};

}  // namespace

// Mode and layout are not known yet, so this puts the widgets together and connects their signals;
// the header rows come with Form_Load.
dlgDBStyle::dlgDBStyle(QWidget* parent) : QDialog(parent) {
    setObjectName(kWindowName);
    setWindowTitle(QStringLiteral("数据字段设置"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    // Has to run before the top row is put together below, which takes tbrToolBar and tbrTop2;
    // neither pointer has an initial value.
    buildToolbars();

    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(160);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // activated comes only from a choice by the user, not from setCurrentIndex; that is why
    // LoadTypeList calls cmbType_Click itself.
    connect(cmbType, qOverload<int>(&QComboBox::activated), this, [this] { cmbType_Click(); });

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdField = new Flex::FlexGrid(this);
    grdField->setObjectName(QStringLiteral("grdField"));
    grdPropEx = new Flex::FlexGrid(this);
    grdPropEx->setObjectName(QStringLiteral("grdPropEx"));
    grdProp = new Flex::FlexGrid(this);
    grdProp->setObjectName(QStringLiteral("grdProp"));
    buildPropPanel();

    elcProp = new QSplitter(Qt::Horizontal, this);
    elcProp->setObjectName(QStringLiteral("elcProp"));
    elcProp->addWidget(grdField);
    elcProp->addWidget(grdPropEx);
    elcProp->setStretchFactor(0, 3);
    elcProp->setStretchFactor(1, 1);
    elcProp->setSizes({680, 260});

    pageFormula = new QWidget(this);
    pageFormula->setObjectName(QStringLiteral("pageFormula"));
    buildFormulaPage();
    TabPropEx = new QTabWidget(this);
    TabPropEx->setObjectName(QStringLiteral("TabPropEx"));
    TabPropEx->addTab(elcProp, QStringLiteral("字段信息"));
    TabPropEx->addTab(buildTemplatePage(), QStringLiteral("缺省报表"));
    TabPropEx->addTab(pageFormula, QStringLiteral("计算公式"));

    // The group prompt stands where the selector stands, in group mode only.
    auto* selector = new QWidget(this);
    // Form_Load finds this stack again as the layout of cmbType's parent widget, so cmbType and
    // lblMsg must stay directly in it.
    auto* stack = new QStackedLayout(selector);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(cmbType);
    stack->addWidget(lblMsg);
    auto* top = new QHBoxLayout;
    top->addWidget(tbrToolBar);
    top->addWidget(tbrTop2);
    top->addStretch(1);
    top->addWidget(selector);
    auto* halves = new QSplitter(Qt::Vertical, this);
    halves->addWidget(grdPage);
    halves->addWidget(TabPropEx);
    halves->setStretchFactor(0, 2);
    halves->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(halves, 1);
    resize(960, 680);

    CmdBars = new Bars::CommandBars(this);
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { ExecuteCommand(id); });
    connectHeaderGrid();
    connectCellGrid();
    connectPropPanel();
}

dlgDBStyle::~dlgDBStyle() = default;

// ---------------------------------------------------------------- set-up

void dlgDBStyle::setUp(LayoutStore::Mode mode, int layoutId, int softId, const QString& templateTable) {
    mMode = mode;
    mlngSoftID = softId;
    mlngObjID = layoutId;
    // Besides choosing the header grid's columns, this number is the key under which the window
    // position and the column widths are loaded and saved.
    mlngListGridType = LayoutStore::ListGridType(mode);
    mstrDftRptTable = templateTable;
}

void dlgDBStyle::Init(int lngOrderType, int lngSoftID, const QString& strDftTblRptFile) {
    setUp(LayoutStore::Mode::Bill, lngOrderType, lngSoftID, strDftTblRptFile);
}

void dlgDBStyle::InitEx(int lngGridType, int lngSoftID, const QString& strDftTblRptFile) {
    setUp(LayoutStore::Mode::Record, lngGridType, lngSoftID, strDftTblRptFile);
}

void dlgDBStyle::SetGroupType(int lngGridType, int lngGridTypeSel, const QString& sGName, int lngListGridType) {
    // Call this after Init or InitEx, which would overwrite mlngObjID. With base 4001, selection
    // 400102 and no list type, the family is that of 4001, new layouts copy grid layout 4001, and
    // 400102 becomes the current layout. A selection of 0 keeps the layout given at set-up.
    mlngGroupGridType = lngGridType;
    mlngGroupListGrid = lngListGridType > 0 ? lngListGridType : lngGridType;
    if (lngGridTypeSel > 0) mlngObjID = lngGridTypeSel;
    mbGroupMode = 1;
    mstrGroupName = sGName;
}

// ---------------------------------------------------------------- loading

bool dlgDBStyle::designDenied() {
    // Both rights are needed: being denied either one is enough for the warning.
    if (!mdlSystem::IsOperDenied(1073, 1) && !mdlSystem::IsOperDenied(1249, 1)) return false;
    Ui::MsgBox(QStringLiteral("您没有权限执行此项操作，只有管理员才有此权限！在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return true;
}

bool dlgDBStyle::Form_Load() {
    if (designDenied()) {
        unloaded_ = true;  // nothing was shown, so nothing is kept
        return false;
    }
    // The columns must exist before LoadTypeList runs, because LoadTableList looks each one up by
    // key and skips those the grid lacks.
    mdlGridEx::InitGrid(grdPage, mlngListGridType, true, 0);
    if (const int format = grdPage->ColIndex(QStringLiteral("Format")); format >= 0)
        grdPage->SetColComboList(format, kFormatList);
    grdPage->SetEditable(Flex::EditKeyboardMouse);
    mdlGridEx::InitGrid(grdProp, LayoutStore::kTemplateGridType, true, 0);
    LoadTypeList();
    mdlReg::LoadFormPosEx(this, QString::number(mlngListGridType));
    TabPropEx->setCurrentIndex(
        int(Vb::Val(mdlReg::GetRegSetting(kWindowName + TabPropEx->objectName(), 0).toString())));
    int split = 1;
    mdlControl::RegLoadSaveElasticPos(kWindowName + QStringLiteral("elcProp"), elcProp, mdlControl::kPanelColumnKind, 0,
                                      split);
    auto* stack = qobject_cast<QStackedLayout*>(cmbType->parentWidget()->layout());
    if (mbGroupMode == 1) {
        stack->setCurrentWidget(lblMsg);
        // LoadTypeList has already run and may have put the row-change text in this label; the
        // prompt replaces it and stands until the user moves to another row.
        lblMsg->setText(QStringLiteral("请为分组【") + mstrGroupName + QStringLiteral("】选择录入界面格式【") +
                        QString::number(mlngObjID) + QStringLiteral("】"));
    }
    // The formulas come with configuration version 7.
    TabPropEx->setTabVisible(TabPropEx->indexOf(pageFormula), gSysVer > 6);
    return true;
}

// Fills the selector, from SoftParm in record mode and from kBillGroups in bill mode, then opens
// it on the group that holds the current layout.
void dlgDBStyle::LoadTypeList() {
    cmbType->clear();
    if (mMode == LayoutStore::Mode::Record) {
        const RecordsetPtr rs = gDbSys->OpenRecordset(gSoftID == 117 ? QStringLiteral("Select * From SoftParm Where SoftID=7")
                                                                     : QStringLiteral("Select * From SoftParm Order By SoftID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            cmbType->addItem(rs->ValueOr(QStringLiteral("Name")).toString(),
                             int(Vb::Val(rs->ValueOr(QStringLiteral("SoftID")).toString())));
        // Without entries there is nothing to select, and the header grid is not loaded.
        if (cmbType->count() == 0) return;
    } else {
        for (const auto& [name, group] : kBillGroups) cmbType->addItem(QString::fromUtf8(name), group);
    }
    const RecordsetPtr row = gDbSys->OpenRecordset(QStringLiteral("Select * From ") + LayoutStore::ListTable(mMode) +
                                                   QStringLiteral(" Where ID=") + Sql::Num(mlngObjID));
    // The SoftID in the layout's own list row takes the place of the one passed at set-up; the
    // latter stands only when the row is not found.
    if (row && !row->IsEOF()) mlngSoftID = int(Vb::Val(row->ValueOr(QStringLiteral("SoftID")).toString()));
    // findData answers -1 for a SoftID that has no entry. The selector then shows no choice and no
    // list is loaded, in group mode too, although the query there does not use the SoftID.
    const int entry = cmbType->findData(mlngSoftID);
    cmbType->setCurrentIndex(entry);
    if (entry >= 0) cmbType_Click();
}

void dlgDBStyle::cmbType_Click() {
    if (cmbType->currentIndex() < 0) return;
    mlngSoftID = cmbType->currentData().toInt();
    LoadTableList(mlngSoftID);
}

void dlgDBStyle::LoadTableList(int softId) {
    const Ui::CursorScope busy(Qt::WaitCursor);
    const QString table = LayoutStore::ListTable(mMode);
    // Group mode lists one family whatever softId is: for base 4001, the row with GridType 4001
    // and those with ParentID 4001. Ordering by ID puts the base first, since a derived number
    // such as 400101 is larger than its base. Outside group mode the rows of softId are listed,
    // cut down to layout 7001 when gSoftID is 117.
    QString sql = QStringLiteral("Select * From ") + table;
    if (mbGroupMode == 1)
        sql += QStringLiteral(" Where (GridType=") + Sql::Num(mlngGroupGridType) + QStringLiteral(" Or ParentID=") +
               Sql::Num(mlngGroupGridType) + QStringLiteral(") Order By ID");
    else if (gSoftID == 117)
        sql += QStringLiteral(" Where SoftID=") + Sql::Num(softId) + QStringLiteral(" And ID=7001 Order By ID");
    else
        sql += QStringLiteral(" Where SoftID=") + Sql::Num(softId) + QStringLiteral(" Order By ID");
    // Filling the grid and moving its row would otherwise reach grdPage_AfterRowColChange through
    // the signal and load the lower half on the way; it is called directly, once, at the end.
    const QSignalBlocker quiet(grdPage);
    grdPage->SetRows(grdPage->FixedRows());
    const int parentCol = grdPage->ColIndex(QStringLiteral("ParentID"));
    // The parent column and its outline have a meaning only within a family, so outside group mode
    // the column is hidden.
    if (parentCol >= 0) {
        grdPage->SetColHidden(parentCol, mbGroupMode != 1);
        if (mbGroupMode == 1) grdPage->SetOutlineCol(parentCol);
    }
    const RecordsetPtr rs = gDbSys->OpenRecordset(sql);
    // A failed query is only logged; the loop below treats the null recordset as an empty list.
    if (!rs) mdlFile::WriteErrLog(kWindowName, QStringLiteral("LoadTableList"), sql, gDbSys->LastErrorText());
    int current = -1;
    grdPage->SetRedraw(false);
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        const int r = grdPage->Rows();
        grdPage->SetRows(r + 1);
        const int id = int(Vb::Val(rs->ValueOr(QStringLiteral("ID")).toString()));
        // The row's data is where the handlers take the layout ID from, so it does not depend on
        // an ID column being in the grid.
        grdPage->SetRowData(r, id);
        for (const QString& key : kListColumns) {
            const int c = grdPage->ColIndex(key);
            if (c >= 0 && rs->HasField(key)) grdPage->SetTextMatrix(r, c, rs->ValueOr(key).toString());
        }
        // Level 1 marks a derived layout and 0 a base; ShowPopupMenu offers deletion by this
        // level.
        grdPage->SetRowOutlineLevel(r, Vb::Val(rs->ValueOr(QStringLiteral("ParentID")).toString()) > 0 ? 1 : 0);
        if (id == mlngObjID) current = r;
    }
    grdPage->SetRedraw(true);
    // The current layout need not be in this list, for instance after the user picks another bill
    // group. mlngObjID and the lower half then stay on the former layout until a row is chosen.
    if (current < 0) return;
    grdPage->SetRow(current);
    grdPage->ShowCell(current, grdPage->FixedCols());
    grdPage_AfterRowColChange(-1, current);  // a new list: the row is new even at the old index
}

// Rebuilds the cell grid from the stored cells. A layout that is not found leaves the grid and
// mstrTblName as they were.
void dlgDBStyle::LoadTableField(int layoutId) {
    const LayoutStore::CellSheet sheet = LayoutStore::ReadCells(*gDbSys, mMode, layoutId);
    if (!sheet.found) return;
    mstrTblName = sheet.tblName;
    const QSignalBlocker quiet(grdField);
    grdField->SetRedraw(false);
    grdField->SetRows(1);
    grdField->SetFixedRows(1);
    grdField->SetFixedCols(1);
    grdField->SetCols(1 + sheet.cols);
    grdField->SetRows(1 + sheet.lines);
    grdField->SetColWidth(0, 500);
    // Column 0 holds the line number, and after it each odd column is a title with its content in
    // the even column to the right. With 6 columns the pairs are 1/2, 3/4 and 5/6, keyed
    // Title1/Field1 to Title3/Field3. The cell handlers tell the two kinds apart by these key
    // prefixes.
    for (int c = 2; c <= sheet.cols; c += 2) {
        const QString n = QString::number(c / 2);
        grdField->SetTextMatrix(0, c - 1, QStringLiteral("标题") + n);
        grdField->SetTextMatrix(0, c, QStringLiteral("内容") + n);
        grdField->SetColKey(c - 1, QStringLiteral("Title") + n);
        grdField->SetColKey(c, QStringLiteral("Field") + n);
        grdField->SetColWidth(c - 1, 1500);
        grdField->SetColWidth(c, 1800);
    }
    for (int r = 1; r <= sheet.lines; ++r) {
        grdField->SetTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= sheet.cols; ++c) grdField->SetTextMatrix(r, c, {});
    }
    // A stored cell is placed by its content column: one at row 2, column 4 writes its title to
    // column 3 and its content to column 4. The id is kept on the content cell, where a title edit
    // looks it up too.
    for (const LayoutStore::Cell& cell : sheet.cells) {
        grdField->SetTextMatrix(cell.row, cell.col - 1, cell.title);
        grdField->SetTextMatrix(cell.row, cell.col, cell.field);
        setCellId(cell.row, cell.col, cell.id);
    }
    grdField->SetRedraw(true);
    // The property panel starts on the first stored cell, or on id 0 when the layout has none.
    LoadFieldProp(sheet.cells.empty() ? 0 : sheet.cells.front().id);
}

// ---------------------------------------------------------------- the header grid

void dlgDBStyle::connectHeaderGrid() {
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { grdPage_AfterRowColChange(oldRow, newRow); });
    // Name and ID cannot be edited. The template column gets a "..." button, whose click arrives
    // as CellButtonClick, and the list is emptied for the other columns so that the button does
    // not follow the edit there.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int, int col, bool& cancel) {
        const QString key = grdPage->ColKey(col);
        if (key == QLatin1String("Name") || key == QLatin1String("ID")) cancel = true;
        else if (key == QLatin1String("RptFileName")) grdPage->SetComboList(QStringLiteral("..."));
        else grdPage->SetComboList({});
    });
    connect(grdPage, &Flex::FlexGrid::CellButtonClick, this, [this](int row, int col) { grdPage_CellButtonClick(row, col); });
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString&, bool& cancel) { grdPage_ValidateEdit(row, col, text, cancel); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) ShowPopupMenu(0);
    });
}

// Makes the layout of the new row current and reloads what hangs on it. mlngObjID has to be set
// first, because LoadFieldList and the loads after it work from it.
void dlgDBStyle::grdPage_AfterRowColChange(int oldRow, int newRow) {
    // A move within the row changes no layout; LoadTableList passes -1 as the old row to get past
    // this test.
    if (newRow == oldRow) return;
    if (newRow >= grdPage->FixedRows()) {
        mlngObjID = grdPage->RowData(newRow).toInt();
        const auto text = [this, newRow](const char* key) {
            // A column missing from the grid reads as empty text, which makes the grid type 0.
            const int c = grdPage->ColIndex(QLatin1String(key));
            return c >= 0 ? grdPage->TextMatrix(newRow, c) : QString();
        };
        mstrTblName = text("tblName");
        mlngCurGridType = int(Vb::Val(text("GridType")));
        LoadFieldList(mlngCurGridType);
    }
    lblMsg->setText(QStringLiteral("分组【") + mstrGroupName + QStringLiteral("】录入界面格式【") + QString::number(mlngObjID) +
                    QStringLiteral("】"));
    LoadTableField(mlngObjID);
    LoadDftRptList(mlngObjID);
    showLayoutTools();
    LoadFuncList(mlngObjID);
}

void dlgDBStyle::grdPage_CellButtonClick(int row, int col) {
    if (grdPage->ColKey(col) != QLatin1String("RptFileName")) return;
    const QString path = mdlFile::ShowFileDialog(QString(), QStringLiteral("tab"), false, gDftPathRpt);
    // Only the base name is stored, without folder or ".tab". An empty path has an empty name and
    // changes nothing.
    const QString name = QFileInfo(path).completeBaseName();
    if (name.isEmpty()) return;
    const int layoutId = grdPage->RowData(row).toInt();
    // Stored before it is shown, so after a failure the grid still has the old name.
    if (!told(LayoutStore::UpdateHeader(*gDbSys, mMode, layoutId, QStringLiteral("RptFileName"), name))) return;
    mlngObjID = layoutId;
    grdPage->SetTextMatrix(row, col, name);
}

// The column's key is passed on as the name of the header field to update, so the grid's keys must
// match the fields LayoutStore knows. A failed store refuses the edit.
void dlgDBStyle::grdPage_ValidateEdit(int row, int col, const QString& text, bool& cancel) {
    const int layoutId = grdPage->RowData(row).toInt();
    mlngObjID = layoutId;
    if (!told(LayoutStore::UpdateHeader(*gDbSys, mMode, layoutId, grdPage->ColKey(col), text))) cancel = true;
}

// Meant as a guard in front of the grid change: callers go on only when it answers true.
bool dlgDBStyle::told(const LayoutStore::Stored& outcome) {
    if (outcome.ok) return true;
    Ui::MsgBox(QStringLiteral("保存失败：") + outcome.error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// ---------------------------------------------------------------- commands

void dlgDBStyle::ExecuteCommand(int id) {
    // The bare arguments choose a variant: ProcRowDelete takes 4 for whole lines and otherwise
    // deletes one cell, while ProcAddDelGridType adds on 0 and deletes on 1.
    switch (id) {
    case ShowColumns: dlgGridSet::Open(this, grdPage, mlngListGridType, 0, nullptr, true); break;
    case DeleteField: ProcRowDelete(3); break;
    case DeleteLines: ProcRowDelete(4); break;
    case AddLine: ProcAdd(); break;
    case AddLayoutType: ProcAddDelGridType(0); break;
    case DeleteLayoutTypes: ProcAddDelGridType(1); break;
    case AutoFill: AutoFillLayout(); break;
    default: break;
    }
}

// Kind 1 is the menu of the cell grid, kind 0 that of the header grid.
void dlgDBStyle::ShowPopupMenu(int kind) {
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup();
    if (kind == 1) {
        popup->AddButton(AddLine, QStringLiteral("增加一行"));
        popup->AddButton(DeleteLines, QStringLiteral("删除选定行"));
        popup->AddButton(DeleteField, QStringLiteral("删除选定字段"));
        popup->AddButton(AutoFill, QStringLiteral("自动填充"));
    } else if (kind == 0) {
        popup->AddButton(ShowColumns, QStringLiteral("显示隐藏列"));
        if (mbGroupMode == 1) {
            popup->AddButton(AddLayoutType, QStringLiteral("增加录入界面样式"));
            const int row = grdPage->Row();
            // Deletion is offered on derived layouts only. The first data row is left out as well,
            // being the base when the family is ordered by ID: with one fixed row, row 1 never
            // gets the entry and row 2 gets it at level 1.
            if (row > grdPage->FixedRows() && row < grdPage->Rows() && grdPage->RowOutlineLevel(row) > 0)
                popup->AddButton(DeleteLayoutTypes, QStringLiteral("删除界面录入样式"));
        }
    }
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

// ---------------------------------------------------------------- closing

void dlgDBStyle::done(int result) {
    // QDialog's accept and reject both end in done, so the settings are kept whichever way the
    // window is closed, and while it is still showing.
    Form_Unload();
    QDialog::done(result);
}

void dlgDBStyle::Form_Unload() {
    // Runs once per window; a Form_Load turned down for missing rights sets the flag too, so
    // settings that were never loaded are not written back.
    if (unloaded_) return;
    unloaded_ = true;
    // The keys here have to stay the same as those Form_Load reads, or the saved position, tab and
    // splitter will not be found again.
    mdlReg::SaveFormPosEx(this, QString::number(mlngListGridType));
    mdlGridEx::SaveGridColWidth(grdPage, mlngListGridType);
    mdlReg::SaveRegSetting(kWindowName + TabPropEx->objectName(), TabPropEx->currentIndex());
    mdlControl::RegSaveElasticPos(kWindowName + QStringLiteral("elcProp"), elcProp, mdlControl::kPanelColumnKind, 0, 1);
}
