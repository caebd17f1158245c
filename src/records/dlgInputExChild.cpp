// The record entry dialog's child-record grid: its set-up, loading, saving
// with the record, deleting, editing gates, date cells and pop-up menu; the
// header totals figured from it; and the lines that arrive in it from the
// goods window, the related-record picker and the barcode box.
#include "records/dlgInputEx.h"

#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/GridComboList.h"
#include "grid/GridLoad.h"
#include "grid/GridOperCols.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "grid/GridStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/ui/Prompt.h"
#include "records/ChildRows.h"
#include "equipment/EquipAmounts.h"
#include "equipment/EquipPrint.h"
#include "records/Pickers.h"
#include "records/SubTotals.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"

#include <QComboBox>
#include <algorithm>
#include <QCursor>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr const char* kWindow = "dlgInputEx";
constexpr int kDateType = 7;
// These are values of mLayout.PropType. ProcBarCode sends goods lines to InsertMtlByCode and
// equipment lines to InsertSBByBarCode, while 0 stands for plain child records, which
// tbrProp_ButtonClick adds as empty rows.
constexpr int kGoodsLines = 1, kEquipmentLines = 6;
// The menu gives these ids to its entries and gets the chosen one back in the switch of
// ShowPopupMenu, so they have to stay distinct from one another.
constexpr int kCmdInsert = 1124, kCmdDelete = 1126, kCmdChildColumns = 3, kCmdAutoCount = -4, kCmdDeleteGridFieldRows = 5;
constexpr int kGridFieldMenu = 3;
constexpr int kStockCountLayout = 5036;

// With one fixed row and Rows() at 4, rows 1 to 3 pass; the heading row 0 and a -1 for "no row" do
// not.
bool isDataRow(const Flex::FlexGrid& grid, int row) { return row >= grid.FixedRows() && row < grid.Rows(); }

// The first data row whose cell in the column holds the text, or -1.
int rowWithText(const Flex::FlexGrid& grid, int col, const QString& text) {
    // The comparison is exact and minds upper and lower case. An empty text matches the first row
    // whose cell is empty, which InsertMtl meets when it is handed a blank line.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, col) == text) return r;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- set-up

QWidget* dlgInputEx::BuildChildPanel() {
    // The panel is built before the layout's child grid is known, so it holds each button and the
    // barcode box whatever the layout. InitChildGrid and InitChildCommands later hide what the
    // layout does not use. The widgets have Qt parents, which delete them.
    TabProp = new QTabWidget(this);
    TabProp->setObjectName(QStringLiteral("TabProp"));
    auto* page = new QWidget(TabProp);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    tbrProp = new QToolBar(page);
    tbrProp->setObjectName(QStringLiteral("tbrProp"));
    struct Button {
        const char *key, *caption, *tip;
    };
    // The key becomes the action's object name. childButton looks the action up by it and
    // tbrProp_ButtonClick compares it letter for letter, so a renamed key has to change in all
    // three places.
    const Button buttons[] = {{"Add", "增加", "增加记录"},      {"AddNew", "新增", ""}, {"Sel", "引用", ""},
                              {"Edit", "修改", "修改记录"},     {"Delete", "删除", "删除记录"},
                              {"Find", "查看", "查看记录"},     {"Import", "导入", "从文件导入明细"},
                              {"Export", "导出", "导出到Excel"}, {"Print", "打印", "设计输入框形式"}};
    for (const Button& b : buttons) {
        QAction* a = tbrProp->addAction(QString::fromUtf8(b.caption));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromUtf8(b.tip));
        // The key is copied into the handler as a QString, because b refers to a local array that
        // is gone once this method returns.
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(b.key)] { tbrProp_ButtonClick(k); });
    }
    lblTXM = new QLabel(QStringLiteral("条码"), page);
    lblTXM->setObjectName(QStringLiteral("lblTXM"));
    txtBarCode = new QLineEdit(page);
    txtBarCode->setObjectName(QStringLiteral("txtBarCode"));
    txtBarCode->setMaximumWidth(220);
    connect(txtBarCode, &QLineEdit::returnPressed, this, [this] { ProcBarCode(); });
    bar->addWidget(tbrProp);
    bar->addStretch();
    bar->addWidget(lblTXM);
    bar->addWidget(txtBarCode);
    column->addLayout(bar);
    grdPage = new Flex::FlexGrid(page);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdPage->setMinimumHeight(120);
    column->addWidget(grdPage, 1);
    TabProp->addTab(page, QStringLiteral("明细"));
    // Stays hidden until InitChildGrid has found columns to show.
    TabProp->hide();
    mChildBars = new Bars::CommandBars(page);
    mChildBars->setObjectName(QStringLiteral("PropBars"));
    connectChildGrid();
    return TabProp;
}

// The grid's events carry their veto as a reference: a handler sets cancel and the grid gives up
// the edit, scroll or resize. Everything is tied to the one grdPage, so this runs once, when the
// panel is built.
void dlgInputEx::connectChildGrid() {
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        cancel = !ChildCellEditable(row, col);
    });
    // For a date column StartDateEdit returns true, which cancels the grid's own editor and leaves
    // dtPick lying over the cell in its place.
    connect(grdPage, &Flex::FlexGrid::StartEdit, this, [this](int row, int col, bool& cancel) {
        if (grdPage->ColDataType(col) == kDateType) cancel = StartDateEdit(row, col);
    });
    // ShowDatePicker works out the picker's place once, from the cell's position at that moment.
    // Scrolling or resizing a column under it would leave it lying over another cell than the one
    // it writes to, so both are refused while it shows.
    const auto lockWhilePicking = [this](bool& cancel) {
        if (dtPick->isVisible()) cancel = true;
    };
    connect(grdPage, &Flex::FlexGrid::BeforeScroll, this,
            [lockWhilePicking](int, int, int, int, bool& cancel) { lockWhilePicking(cancel); });
    connect(grdPage, &Flex::FlexGrid::BeforeUserResize, this, [lockWhilePicking](int, int, bool& cancel) { lockWhilePicking(cancel); });
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this, [this](int row, int col, QString& text, const QString&, bool& cancel) {
        grdPage_ValidateEdit(row, col, text, cancel);
    });
    // Edits made while the form is still being filled do not count as the user's changes, but the
    // header totals are figured again in either case.
    connect(grdPage, &Flex::FlexGrid::AfterEdit, this, [this](int, int) {
        if (mbFormReady) mbChanged = true;
        CalcSubTotals();
    });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) ShowPopupMenu(0, 0);
    });
    // The user-list and execution cells open their pickers from their button.
    connect(grdPage, &Flex::FlexGrid::BeforeMouseDown, this, [this](int button, int shift, int x, int y, bool&) {
        grdPage_BeforeMouseDown(*grdPage, button, shift, x, y);
    });
    connect(grdPage, &Flex::FlexGrid::KeyDown, this, [this](int& keyCode, int shift) {
        // Insert opens a new empty row below the current one: the keyboard's
        // way to a new child record where the rows are not goods lines.
        if (keyCode == Flex::VkInsert && shift == 0 && mLayout.PropType != kGoodsLines && mLayout.PropType != kEquipmentLines) {
            AddChildRow();
            keyCode = 0;
        }
    });
}

// Prepares the grid for the layout and decides whether the save may rewrite the child rows.
// mbChildRowsKept says that the grid stands for the complete stored rows: it starts false, and
// SaveProp leaves the table alone until it is true.
void dlgInputEx::InitChildGrid() {
    mbChildRowsKept = false;
    if (mLayout.GridTypeC > 0) {
        // The columns come from the grid type, so this has to run before the column count is
        // tested below. With a GridTypeC of 0 or less no columns are set up here and the panel is
        // hidden.
        mdlGridEx::InitGrid(grdPage, mLayout.GridTypeC, true, mLayout.MsgID);
        mdlGridEx::InitGridComboList(*grdPage, mLayout.GridTypeC, false);
    }
    // A child grid type without columns here cannot show the child rows:
    // the record is edited without them and its stored rows are left alone.
    const bool hasChild = mLayout.GridTypeC > 0 && grdPage->Cols() > grdPage->FixedCols();
    TabProp->setTabVisible(0, hasChild);
    TabProp->setVisible(hasChild);
    if (!hasChild) return;
    grdPage->SetEditable(2);
    grdPage->SetSelectionMode(Flex::SelListBox);
    // Plain child records, with PropType 0, get no barcode box, and neither does layout 6022
    // whatever its PropType.
    const bool barcode = mLayout.PropType > 0 && mlngGridType != 6022;
    lblTXM->setVisible(barcode);
    txtBarCode->setVisible(barcode);
    InitChildCommands();
    // Operations 3 and 5 start from stored rows, and LoadProp sets the flag itself if the read
    // succeeds. In any other operation there is nothing to read, so the empty grid already counts
    // as complete and its rows may be saved.
    if (mlngOperType == 3 || mlngOperType == 5) LoadProp();
    else mbChildRowsKept = true;
}

// Gives null for a key that BuildChildPanel did not create. The callers use the result without a
// test, so they may pass just the keys listed there.
QAction* dlgInputEx::childButton(const char* key) const { return tbrProp->findChild<QAction*>(QLatin1String(key)); }

void dlgInputEx::InitChildCommands() {
    // Equipment lines come from the picker and the barcode box, except on
    // the layouts that add a line by hand.
    static const QList<int> kPickedOnly{5036, 5101, 6022, 6027, 6053, 6073, 6093};
    // Both conditions must hold to hide the button: PropType 6 on layout 5036 hides it, PropType 6
    // on layout 5106 keeps it, and goods lines on 5036 keep it too.
    childButton("Add")->setVisible(mLayout.PropType != kEquipmentLines || !kPickedOnly.contains(mlngGridType));
    childButton("Sel")->setVisible(!mLayout.TableRel.isEmpty());
    // Child records with an entry layout of their own are entered, edited and seen in it.
    const bool ownLayout = gDbSys && gDbSys->Scalar(QStringLiteral("Select Count(*) From DBTblList Where ID=") +
                                                    Sql::Num(mLayout.GridTypeC)).toInt() > 0;
    // Without a system database connection the count is not asked for, ownLayout is false and the
    // three buttons stay hidden.
    for (const char* key : {"AddNew", "Edit", "Find"}) childButton(key)->setVisible(ownLayout);
    // A file of goods lines goes into the grid through the import window, where the program has one.
    mdlNav::WindowRequest import{QStringLiteral("dlgImpData"), mLayout.MsgID};
    import.Call(QStringLiteral("InitEx"));
    // The request above serves to ask whether an opener exists for that window; the import itself
    // starts in tbrProp_ButtonClick.
    childButton("Import")->setVisible(mLayout.PropType == kGoodsLines && mdlNav::HasWindowOpener(import));
    // Asset rows print together on a form of their own.
    childButton("Print")->setVisible(mdlRpt::IsAssetPrintGrid(mLayout.GridTypeC));
}

// ---------------------------------------------------------------- rows

void dlgInputEx::LoadProp() {
    try {
        // A missing record, a recordset at its end or one without an ID field gives 0. The method
        // then returns with mbChildRowsKept still false, so the save does not touch any child
        // rows.
        mlngID = mAdoRs && !mAdoRs->IsEOF() && mAdoRs->HasField(QStringLiteral("ID"))
                     ? int(Vb::Val(mAdoRs->Value(QStringLiteral("ID")).toString()))
                     : 0;
        if (mlngID <= 0) return;
        // Rows are read from the view if the layout names one, else from the table itself.
        // SaveProp writes to TableSub in both cases.
        if (mLayout.TableSubView.isEmpty()) mLayout.TableSubView = mLayout.TableSub;
        const QString sql = QStringLiteral("Select * From ") + Sql::Name(mLayout.TableSubView) + QStringLiteral(" Where ") +
                            Sql::Name(mLayout.RelField) + QStringLiteral("=") + Sql::Num(mlngID);
        const RecordsetPtr rs = db().OpenRecordset(sql);
        if (!rs) {
            // Rows that could not be read are not rewritten by the save either.
            mdlFile::WriteErrLog(kWindow, QStringLiteral("LoadProp"), sql, db().LastErrorText());
            return;
        }
        mdlGridEx::LoadGridByRs(*grdPage, *rs, true, 0, true);
        // Set after the load and not before it: if LoadGridByRs throws, the flag stays false and a
        // half-filled grid cannot replace the stored rows.
        mbChildRowsKept = true;
        // Loaded without the progress bar, which comes with node rows: they are plain rows.
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) grdPage->SetIsSubtotal(r, false);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("LoadProp"), {}, e);
    }
}

// Inside the record's save, on its connection: the grid's rows become the
// record's child rows, so a row taken out of the grid leaves the table only
// with the save.
bool dlgInputEx::SaveProp(QString* why) {
    // Nothing to write counts as success, so the record's own save goes on. That is the case when
    // the child rows were not fully loaded or the record has no id yet.
    if (!mbChildRowsKept || mlngID < 1) return true;
    // An equipment split whose row names no equipment would leave the
    // equipment's quantities wrong: refused before anything is written.
    const int objCol = grdPage->ColIndex(QStringLiteral("ObjID"));
    std::vector<int> equipment;
    if (mlngGridType == 5106 && objCol > 0) {
        // This pass checks every row and collects the equipment ids before the first write. The
        // row number in the message counts data rows from 1: with two fixed rows, grid row 4 is
        // reported as 4 - 2 + 1 = 3.
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            const std::optional<int> id = Vb::ToLong(grdPage->TextMatrix(r, objCol).trimmed());
            if (!id) {
                if (why) *why = QStringLiteral("第") + QString::number(r - grdPage->FixedRows() + 1) + QStringLiteral("行没有设备编号");
                return false;
            }
            equipment.push_back(*id);
        }
    }
    if (!ChildRows::Rewrite(db(), *grdPage, {mLayout.TableSub, mLayout.RelField}, mlngID, why)) return false;
    // The equipment register is the open account set's, as in CalcProp.
    if (&db() != gDbAdo.get()) return true;
    // The quantities are recalculated once the new rows are in place. Unlike the check above, a
    // failure here comes after the rows were rewritten, so the caller has to treat the whole save
    // as failed.
    for (const int id : equipment)
        if (!mdlDoc::CalcEquipSBAmount(id, 5106, 0)) {
            if (why) *why = QStringLiteral("设备数量无法重算：") + gDbAdo->LastErrorText();
            return false;
        }
    return true;
}

// Takes the rows out of the grid; the table follows when SaveProp runs. If no rows are removed,
// the numbering, the changed mark and the totals stay as they are.
void dlgInputEx::DelProp() {
    try {
        if (!mdlGridEx::ConfirmDelRows(*grdPage)) return;
        mdlGridEx::RenumberGridRows(*grdPage);
        if (mbFormReady) mbChanged = true;
        CalcSubTotals();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("DelProp"), {}, e);
    }
}

void dlgInputEx::AddChildRow() {
    const int row = mdlGridEx::GridAddRow(grdPage, true);
    if (row <= 0) return;
    mdlGridEx::RenumberGridRows(*grdPage);
    // Looks for the first column that is both visible and open to editing, so that typing can
    // begin at once. If there is none, the loop ends at Cols() and the current column is kept.
    int col = grdPage->FixedCols();
    while (col < grdPage->Cols() && (grdPage->ColHidden(col) || !ChildCellEditable(row, col))) ++col;
    if (col < grdPage->Cols()) grdPage->SetCol(col);
    grdPage->ShowCell(row, grdPage->Col());
    if (mbFormReady) mbChanged = true;
}

// ---------------------------------------------------------------- editing

bool dlgInputEx::ChildCellEditable(int row, int col) const {
    (void)row;
    // Layout 6091 opens every cell, so it is tested before the rules by line type and column. The
    // row plays no part: within one layout a column is open or closed as a whole.
    if (mlngGridType == 6091) return true;
    const QString key = grdPage->ColKey(col);
    if (mLayout.PropType == kEquipmentLines) {
        // On equipment lines these columns alone can be typed into. The match is by exact column
        // key, upper and lower case included.
        static const QStringList kOpen{"PDAmount", "AmountEx", "ISState", "Memo", "DelReason", "BJMoney"};
        return kOpen.contains(key);
    }
    if (key == QLatin1String("ZSCode") || key == QLatin1String("JYCost")) return mlngJYEditable != 0;
    return true;
}

// Chooses the date the picker opens on: the cell's own date if it can be read, otherwise
// yesterday. A cell holding 1901-01-01 opens on today instead.
bool dlgInputEx::StartDateEdit(int row, int col) {
    const std::optional<QDateTime> shown = FormCtrl::ParseDate(grdPage->TextMatrix(row, col).trimmed());
    QDate value = shown ? shown->date() : QDate::currentDate().addDays(-1);
    if (value == QDate(1901, 1, 1)) value = QDate::currentDate();
    ShowDatePicker(*grdPage, row, col, value);
    return true;  // the grid's own editor stays closed
}

// ---------------------------------------------------------------- menus

void dlgInputEx::ShowPopupMenu(int lngKind, int lngIndex) {
    try {
        // The menu is built anew for each call and freed at the end of it. ShowPopup hands back
        // the chosen id, so the command runs in the switch below; closing the menu without a
        // choice ends in the default branch.
        std::unique_ptr<Bars::CommandBar> popup = mChildBars->CreatePopup(QStringLiteral("Popup"));
        if (lngKind == 0) {
            popup->AddButton(kCmdInsert, QStringLiteral("插入"));
            popup->AddButton(kCmdDelete, QStringLiteral("删除"));
            popup->AddButton(kCmdChildColumns, QStringLiteral("显示隐藏列"));
            if (mlngGridType == kStockCountLayout) popup->AddButton(kCmdAutoCount, QStringLiteral("自动盘点资产"));
        } else if (lngKind == kGridFieldMenu) {
            // Remembers which grid field was clicked, because the delete command below finds its
            // grid again through gridField.
            mintGridMainIndex = lngIndex;
            popup->AddButton(kCmdDeleteGridFieldRows, QStringLiteral("删除"));
        }
        switch (mChildBars->ShowPopup(*popup, QCursor::pos(), false)) {
        case kCmdInsert: InsertMtl(clsMtl(), true); break;
        case kCmdDelete: DelProp(); break;
        case kCmdAutoCount: AutoEquipPD(); break;
        case kCmdChildColumns:
            dlgGridSet::Open(frmMain::Instance(), grdPage, mLayout.GridTypeC, 0, nullptr, false);
            break;
        case kCmdDeleteGridFieldRows:
            // The order of the tests matters: the rows are deleted before mbFormReady is looked
            // at, so that flag decides about the changed mark and not about the deletion.
            if (Flex::FlexGrid* grid = gridField(mintGridMainIndex); grid && mdlGridEx::ConfirmDelRows(*grid) && mbFormReady)
                mbChanged = true;
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("ShowPopupMenu"), {}, e);
    }
}

// ---------------------------------------------------------------- grid fields

Flex::FlexGrid* dlgInputEx::gridField(int index) const {
    // Counts just the fields that are grids and have one built. With fields text, grid, text,
    // grid, index 0 gives the second field and index 1 the fourth; an index past the last grid
    // gives null.
    int i = 0;
    for (ControlItem* f : mCtrlItems->Fields())
        if (f->ControlType == CtrlKind::Grid && f->Grid && i++ == index) return f->Grid;
    return nullptr;
}

void dlgInputEx::connectGridFields() {
    // The null from gridField ends the loop. Each grid's number goes into its menu handler and
    // ShowPopupMenu looks the grid up by it later, so the order of the grid fields must not change
    // after this.
    for (int i = 0; Flex::FlexGrid* grid = gridField(i); ++i) {
        connect(grid, &Flex::FlexGrid::BeforeMouseDown, this,
                [this, grid](int button, int, int, int, bool& cancel) { gridFieldPress(*grid, button, cancel); });
        connect(grid, &Flex::FlexGrid::MouseDown, this, [this, i](int button, int, int, int) {
            if (button == Flex::ButtonRight) ShowPopupMenu(kGridFieldMenu, i);
        });
    }
}

// A press on a row's delete, up or down picture acts on the row; the grid
// takes any other press as usual.
void dlgInputEx::gridFieldPress(Flex::FlexGrid& grid, int button, bool& cancel) {
    if (button != Flex::ButtonLeft) return;
    const int row = grid.MouseRow(), col = grid.MouseCol();
    if (row < grid.FixedRows() || col < 0 || !mdlGridEx::IsActionCell(grid, row, col)) return;
    // The move and delete helpers are given no row, so the pressed cell is made the current one
    // first.
    grid.SetRow(row);
    grid.SetCol(col);
    // Lowered, so that a column keyed "MoveUp" matches as well as "moveup".
    const QString key = grid.ColKey(col).toLower();
    bool changed = false;
    try {
        if (key == QLatin1String("moveup")) changed = mdlGridEx::ProcGridMove(grid, 2, false, nullptr, {});
        else if (key == QLatin1String("movedown")) changed = mdlGridEx::ProcGridMove(grid, 3, false, nullptr, {});
        else if (key == QLatin1String("delete")) changed = mdlGridEx::ConfirmDelRows(grid);
        else return;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("GridMain_BeforeMouseDown"), key, e);
    }
    if (changed && mbFormReady) mbChanged = true;
    // The press is used up even if the deletion was declined or the action failed; the changed
    // mark above depends on a real change.
    cancel = true;
}

void dlgInputEx::ShowRelPicker() {
    // The picker calls back with its own grid, and InsertRelOrderInfo copies the chosen rows and
    // reports whether it took them. The grid type passed on is one above the child grid's: 6053
    // hands over 6054.
    mdlDoc::ShowRelatedPicker(mLayout.TableRel, mLayout.DateCode, mLayout.GridTypeC + 1,
                              [this](Flex::FlexGrid& grdSrc) { return InsertRelOrderInfo(grdSrc); },
                              frmMain::Instance());
}

// ---------------------------------------------------------------- totals

void dlgInputEx::CalcSubTotals() {
    if (mLayout.GridTypeC <= 0) return;
    SubTotals::Header header;
    // Tells "no drop-down" from "nothing chosen": a missing field or one without a combo box gives
    // no value, while a combo box with an empty text gives an empty string.
    const auto shown = [](ControlItem* f) { return f && f->cmbBox ? std::optional<QString>(f->cmbBox->currentText()) : std::nullopt; };
    // A layout without JFFrom is computed without a funding source. If the field is there but is
    // no drop-down, the totals are left as they are, whereas an unsuitable LYType just counts as
    // empty.
    if (ControlItem* source = Field(QStringLiteral("JFFrom"))) {
        header.fundingSource = shown(source);
        if (!header.fundingSource) {
            mdlFile::WriteErrLog(kWindow, QStringLiteral("CalcSubTotals"), QStringLiteral("JFFrom"), QStringLiteral("不是下拉字段"));
            return;
        }
        if (ControlItem* kind = Field(QStringLiteral("LYType"))) header.supplyKind = shown(kind).value_or(QString());
    }
    const SubTotals::Result r = SubTotals::Compute(*grdPage, mLayout.GridTypeC, header);
    // Whatever was figured is written to the header fields by name, even when a problem is
    // reported; the problem goes to the log alone.
    for (const auto& [field, text] : r.fields) setFieldText(field, text);
    if (!r.problem.isEmpty()) mdlFile::WriteErrLog(kWindow, QStringLiteral("CalcSubTotals"), {}, r.problem);
}

// ---------------------------------------------------------------- lines

void dlgInputEx::InsertMtl(const clsMtl& tMtl, bool bAddRow) {
    try {
        // Works on a clone, which is shared with the grid row from here on, so the price and
        // amount set below do not reach the caller's constant object.
        auto line = std::make_shared<clsMtl>(tMtl.Clone());
        line->CostPrice = line->OriginPrice();
        const int codeCol = grdPage->ColIndex(QStringLiteral("CLCode"));
        if (codeCol < 0) return;  // not a goods grid: no line
        // A code already in the grid is left as it is, with no second line and no added amount;
        // InsertMtlByCode does its own adding up. A blank line has an empty code and is likewise
        // refused while a row with an empty code exists.
        if (rowWithText(*grdPage, codeCol, line->Code) >= 0) return;
        const int row = mdlGridEx::GridAddRow(grdPage, bAddRow);
        // A line that arrives without an amount counts as one piece; an amount already set is
        // kept.
        if (line->Amount().IsZero()) line->SetAmount(Money::FromInt(1));
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        if (mbFormReady) mbChanged = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("InsertMtl"), {}, e);
    }
}

bool dlgInputEx::InsertRelOrderInfo(Flex::FlexGrid& grdSrc) {
    // Selected rows that are headings or out of range are dropped. If nothing is left the picker
    // gets false and the child grid is unchanged.
    std::vector<int> picked;
    for (int i = 0; i < grdSrc.SelectedRows(); ++i)
        if (const int r = grdSrc.SelectedRow(i); isDataRow(grdSrc, r)) picked.push_back(r);
    if (picked.empty()) return false;
    const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
    const int relCol = grdPage->ColIndex(QStringLiteral("RelID"));
    const int srcIdCol = grdSrc.ColIndex(QStringLiteral("ID"));
    // A source row without a whole-number id stops the import before any row is added.
    std::vector<int> ids;
    for (const int r : picked) {
        // A source grid without an ID column gives 0 for its rows instead of stopping the import.
        // An error can therefore arise just where the column exists, and reading the cell for the
        // log is valid.
        const std::optional<int> id = srcIdCol >= 0 ? Vb::ToLong(grdSrc.TextMatrix(r, srcIdCol).trimmed()) : 0;
        if (!id) {
            mdlFile::WriteErrLog(kWindow, QStringLiteral("InsertRelOrderInfo"), grdSrc.TextMatrix(r, srcIdCol),
                                 QStringLiteral("ID 不是数字"));
            return false;
        }
        ids.push_back(*id);
    }
    // Goes from the last picked row to the first while appending at the bottom, so picks 2, 5 and
    // 7 arrive as 7, 5, 2. ids runs parallel to picked, which is why both use the same i.
    for (int i = int(picked.size()) - 1; i >= 0; --i) {
        const int src = picked[size_t(i)];
        grdPage->SetRows(grdPage->Rows() + 1);
        const int row = grdPage->Rows() - 1;
        // Columns are paired by key, so the two grids may order theirs differently. A key the
        // child grid lacks gives no target and is skipped, as is a match on column 0.
        for (int c = grdSrc.FixedCols(); c < grdSrc.Cols(); ++c)
            if (const int to = grdPage->ColIndex(grdSrc.ColKey(c)); to > 0) grdPage->SetTextMatrix(row, to, grdSrc.TextMatrix(src, c));
        // Has to follow the copying, which brings the source's ID along under the same key. The
        // new row gets 0 as its own id, and the source's id is kept in RelID.
        if (idCol > 0) grdPage->SetTextMatrix(row, idCol, QStringLiteral("0"));
        if (relCol > 0) grdPage->SetTextMatrix(row, relCol, QString::number(ids[size_t(i)]));
    }
    mdlGridEx::RenumberGridRows(*grdPage);
    if (mbFormReady) mbChanged = true;
    Ui::MsgBox(QStringLiteral("成功导入") + QString::number(picked.size()) + QStringLiteral("条记录!"), Ui::Buttons::Ok,
               Ui::Icon::Information);
    return true;
}

// Any other PropType ignores the scanned code.
void dlgInputEx::ProcBarCode() {
    if (mLayout.PropType == kGoodsLines) InsertMtlByCode();
    else if (mLayout.PropType == kEquipmentLines) InsertSBByBarCode();
}

void dlgInputEx::InsertMtlByCode() {
    const QString code = txtBarCode->text();
    try {
        const int barCol = grdPage->ColIndex(QStringLiteral("BarCode"));
        // Caught below and logged together with the code, which then stays in the box.
        if (barCol < 0) throw std::runtime_error("明细表格没有 BarCode 列");
        // Scanning goods that are already listed raises their amount by one instead of adding a
        // line: a row at 3 becomes 4.
        if (const int row = rowWithText(*grdPage, barCol, code); row >= 0) {
            MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
            if (!line) line = std::make_shared<clsMtl>();
            line->SetAmount(line->Amount() + Money::FromInt(1));
            mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
            if (mbFormReady) mbChanged = true;
        } else {
            // The text is tried as a barcode first and as a goods code second. Both a null and an
            // object with an empty Code count as not found.
            MtlPtr line = mdlGridEx::LoadMtlByField(code, 2, {}, QStringLiteral("BarCode"));
            if (!line || line->Code.isEmpty()) line = mdlGridEx::LoadMtlByField(code, 2, {}, QStringLiteral("Code"));
            if (!line || line->Code.isEmpty()) return;  // no such goods: the code stays in the box
            line->SetAmount(Money::FromInt(1));
            InsertMtl(*line, true);
        }
        txtBarCode->clear();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("InsertMtlByCode"), code, e);
    }
}
