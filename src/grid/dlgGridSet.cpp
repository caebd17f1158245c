/*
 * Builds and runs the window that edits one grid type's layout: a row of grdCols for each GridDisp
 * record of that type, and the grid-wide values in the controls around it. Init must come before
 * the first show, because showEvent calls load(), which checks the right to design and fills the
 * window through loadGridType. fillRow turns stored codes, twips and flags into what the user sees
 * and SaveGridSetting turns them back, so the two must change together. An added column is written
 * at once, while cell edits wait in grdCols, with IsChangeGrid set, until a save. ApplyChanges
 * saves first and restyles the caller's grids after that.
 */
#include "grid/dlgGridSet.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbBool.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlIndex.h"
#include "core/mdlReg.h"
#include "grid/GridDispList.h"
#include "grid/GridFormulaCheck.h"
#include "grid/GridRowTools.h"
#include "grid/mdlIO.h"
#include "grid/GridRowDelete.h"
#include "grid/GridRowOrder.h"
#include "grid/GridStyle.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/ComboList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "grid/LayoutRight.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Each entry pairs a stored code with its caption. The same text feeds the drop-down of the column
// and the translation in CodeText and TextCode, so a type added here is offered, shown and saved
// without further change.
const QString kDataTypes = QStringLiteral("#0;自动型|#8;字符串|#5;数字型|#11;布尔型|#7;日期型");
const QString kAlignments = QStringLiteral("#1;左对齐|#4;居中|#7;右对齐");

// The columns of the column grid: key, header, width in twips.
struct ColDef {
    // Also the name by which cells are found later. Most keys equal the GridDisp field behind
    // them; IsShow has no field of its own and is the reverse of IsHidden.
    const char* key;
    const char* caption;
    int width;
};
// The order here is the order on screen. Cells are addressed by key, so columns may be rearranged,
// except that the first entry must stay first: it is the fixed column that takes the row number.
constexpr ColDef kCols[] = {
    {"", "", 600},          {"ID", "", 552},          {"IsShow", "显示", 552},     {"Key", "编码", 1248},
    {"Name", "名称", 1260}, {"Caption", "显示标题", 1680}, {"SqlNo", "排序次序", 900}, {"SortMode", "升降序", 864},
    {"Width", "宽度(像素)", 852}, {"DataType", "数据类型", 948}, {"Format", "格式", 828},    {"EditType", "编辑方式", 1380},
    {"Alignment", "对齐方式", 852}, {"SQLFlag", "查询标志", 828}, {"TotalFunc", "汇总类型", 864},
};

// Columns every view leaves out, and those of each view.
const QStringList kAlwaysHidden{"ID", "Name", "EditType"};
// loadGridType hides this group in the sort-order view and the next one in the column view; a
// column in neither group looks the same in both.
const QStringList kColumnView{"Width", "DataType", "Format", "Alignment"};
const QStringList kSortView{"SqlNo", "SortMode"};
// Keys the layouts cannot do without.
const QStringList kSystemKeys{"id", "groupid", "orderno", "code", "name", "seqno"};

// Keys never reported as missing from the data table: the lists compute them.
const QStringList kComputedKeys{"groupname", "sumcost", "sumhk", "fzunit", "uamount1", "uamount2",
                                "ubamount", "uprice1", "uprice2", "pihao", "sumlr", "sumlrrate",
                                "pwdex", "age", "objcode", "objname", "perjs"};

// A check-box text as true or false; what reads as neither gives the fallback.
bool ReadsBool(const QString& text, bool fallback) { return Vb::ToBool(text).value_or(fallback); }

// The text form of the check-box cells, which ReadsBool turns back into a bool.
QString BoolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The caption of a coded list item for a stored code, the code itself when
// no item stands for it; and back.
QString CodeText(const QString& list, const QString& code) {
    // Codes are compared as numbers, not as text, so a differently written but equal code still
    // finds its caption: 8 gives 字符串 from kDataTypes.
    const Flex::ComboList items = Flex::ComboList::Parse(list);
    for (const Flex::ComboItem& item : items.Items())
        if (!item.value.isEmpty() && Vb::Val(item.value) == Vb::Val(code)) return item.text;
    // An unknown code stays visible as it is, and TextCode can then read it back unchanged.
    return code;
}
// A text that is no caption is read as a number, so codes outside the list survive a load and a
// save: a data type 3 is shown as "3" and stored as 3 again.
double TextCode(const QString& list, const QString& text) {
    const Flex::ComboList items = Flex::ComboList::Parse(list);
    const int i = items.IndexOfText(text);
    return i >= 0 ? Vb::Val(items.Items().at(i).value) : Vb::Val(text);
}

// What the user typed enters a statement only as a number, never as raw text.
QString Number(const QString& text) { return Sql::Num(Vb::Val(text)); }

// The layouts keep widths in twips; the window shows and takes screen pixels.
QString WidthShown(const QString& twips) { return QString::number(Flex::TwipsToPixels(int(Vb::Val(twips)))); }
// Rounds before multiplying, so the stored width is a whole number of pixels: 80.6 typed is kept
// as 81 pixels' worth of twips.
QString WidthStored(const QString& pixels) { return Sql::Num(int(std::lround(Vb::Val(pixels))) * Flex::TwipsPerPixel); }

}  // namespace

// Creates the controls and connects them but reads no layout: the grid type is only known after
// Init, so the data waits for load().
dlgGridSet::dlgGridSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgGridSet"));
    setWindowTitle(QStringLiteral("表格设置"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    cmbGrid = new QComboBox(this);
    cmbGrid->setObjectName(QStringLiteral("cmbGrid"));
    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextOnly);
    static const std::pair<const char*, const char*> buttons[] = {
        {"Top", "顶部"}, {"Up", "向上"},    {"Down", "向下"}, {"Bottom", "底部"},  {"Add", "增加"},
        {"Delete", "删除"}, {"OK", "确定"}, {"Apply", "应用"}, {"Export", "导出"}, {"Cancel", "取消"},
    };
    // The key serves both as the action's object name and as the argument of ButtonClick. A new
    // button also needs a branch there, or pressing it does nothing.
    for (const auto& [key, caption] : buttons) {
        QAction* action = tbrTop->addAction(QString::fromUtf8(caption));
        const QString name = QString::fromLatin1(key);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { ButtonClick(name); });
    }

    grdCols = new Flex::FlexGrid(this);
    grdCols->setObjectName(QStringLiteral("grdCols"));
    grdCols->SetCols(int(std::size(kCols)));
    grdCols->SetRows(1);
    grdCols->SetFixedRows(1);
    grdCols->SetFixedCols(1);
    for (int c = 0; c < grdCols->Cols(); ++c) {
        grdCols->SetColKey(c, QString::fromLatin1(kCols[c].key));
        grdCols->SetTextMatrix(0, c, QString::fromUtf8(kCols[c].caption));
        grdCols->SetColWidth(c, kCols[c].width);
        grdCols->SetColHidden(c, kAlwaysHidden.contains(grdCols->ColKey(c)));
        // The field names behind the columns: an administrator sees them (read-only once named).
        if (grdCols->ColKey(c) == QLatin1String("Key")) grdCols->SetColHidden(c, gShowDebug != 1 && !mdlGridEx::MayDesignLayouts());
    }
    // The cells of these two columns hold the texts made by BoolText.
    for (const char* key : {"IsShow", "SQLFlag"}) grdCols->SetColDataType(grdCols->ColIndex(QString::fromLatin1(key)), Flex::DtBoolean);
    grdCols->SetColComboList(grdCols->ColIndex(QStringLiteral("DataType")), kDataTypes);
    grdCols->SetColComboList(grdCols->ColIndex(QStringLiteral("Alignment")), kAlignments);
    grdCols->SetColComboList(grdCols->ColIndex(QStringLiteral("SortMode")), QStringLiteral("Asc|Desc"));
    grdCols->SetColComboList(grdCols->ColIndex(QStringLiteral("TotalFunc")), QStringLiteral("Sum|Avg"));
    grdCols->SetOutlineCol(1);
    grdCols->SetEditable(Flex::EditKeyboardMouse);
    grdCols->SetWordWrap(true);

    chkShow = new QCheckBox(QStringLiteral("隐藏不显示的列"), this);
    chkShow->setObjectName(QStringLiteral("chkShow"));
    chkWordWrap = new QCheckBox(QStringLiteral("表格宽度不够时文字自动换行"), this);
    chkWordWrap->setObjectName(QStringLiteral("chkWordWrap"));
    const auto field = [this](const char* name, const char* text) {
        auto* edit = new QLineEdit(QString::fromLatin1(text), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaximumWidth(80);
        return edit;
    };
    // These starting values give way once loadGridType finds the layout in gGridDispList. If it
    // finds none they stay in the fields, and a save writes them.
    txtRowHeigh = field("txtRowHeigh", "300");
    txtFixRows = field("txtFixRows", "1");
    txtFrozenCols = field("txtFrozenCols", "0");
    txtFuncList = new QPlainTextEdit(this);
    txtFuncList->setObjectName(QStringLiteral("txtFuncList"));
    txtFuncList->setMaximumHeight(70);
    cmdCheck = new QPushButton(QStringLiteral("检查公式"), this);
    cmdCheck->setObjectName(QStringLiteral("cmdCheck"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("当前表格："), this));
    top->addWidget(cmbGrid, 1);
    auto* strip = new QHBoxLayout;
    strip->addWidget(chkShow);
    strip->addWidget(chkWordWrap);
    strip->addWidget(new QLabel(QStringLiteral("行高"), this));
    strip->addWidget(txtRowHeigh);
    strip->addWidget(new QLabel(QStringLiteral("列表头行数"), this));
    strip->addWidget(txtFixRows);
    strip->addWidget(new QLabel(QStringLiteral("固定列"), this));
    strip->addWidget(txtFrozenCols);
    strip->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tbrTop);
    layout->addLayout(top);
    layout->addWidget(grdCols, 1);
    layout->addLayout(strip);
    auto* formulas = new QHBoxLayout;
    formulas->addWidget(new QLabel(QStringLiteral("执行参数等式注意用;分开"), this));
    formulas->addStretch(1);
    formulas->addWidget(cmdCheck);
    layout->addLayout(formulas);
    layout->addWidget(txtFuncList);
    resize(760, 520);

    // Columns outside the list are read-only, so the record's ID, its Name and its EditType can be
    // carried through a save but not typed over.
    connect(grdCols, &Flex::FlexGrid::BeforeEdit, this, [this](int row, int col, bool& cancel) {
        static const QStringList editable{"Key", "IsShow", "Caption", "Format", "Width", "SqlNo",
                                          "SQLFlag", "SortMode", "DataType", "Alignment", "TotalFunc"};
        cancel = !editable.contains(grdCols->ColKey(col));
        // A column's field is typed once, in a new row; renaming it would orphan the settings that use it.
        if (grdCols->ColKey(col) == QLatin1String("Key") && !grdCols->TextMatrix(row, col).trimmed().isEmpty()) cancel = true;
    });
    connect(grdCols, &Flex::FlexGrid::ValidateEdit, this, [this](int, int col, QString&, const QString&, bool& cancel) {
        if (grdCols->ColKey(col) == QLatin1String("SQLFlag") && !mdlGridEx::MayDesignLayouts()) {
            Ui::MsgBox(QStringLiteral("只有管理员权限才能设置查询标志！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            cancel = true;
        }
        // From now on SaveGridSetting writes the column rows too, and gridChosen asks before it
        // loads another grid type.
        IsChangeGrid = true;
    });
    // clicked comes from the user only; the setChecked in load() does not raise it, so the rows
    // are not walked before they are filled.
    connect(chkShow, &QCheckBox::clicked, this, [this] { hideUnshown(); });
    // Checks the formulas as they stand in the box, saved or not.
    connect(cmdCheck, &QPushButton::clicked, this,
            [this] { mdlControl::CheckGridFunc(mstrTable, -1, txtFuncList->toPlainText()); });
    // activated is raised by the user's choice alone. With currentIndexChanged, the first addItem
    // in load() would already start a load.
    connect(cmbGrid, &QComboBox::activated, this, [this](int index) { gridChosen(cmbGrid->itemData(index).toInt()); });
}

dlgGridSet::~dlgGridSet() = default;

// Ownership depends on the mode: a modal window is deleted here once it has closed, a modeless one
// outlives this call and deletes itself on closing.
void dlgGridSet::Open(QWidget* parent, Flex::FlexGrid* grid, int lGridType, int lShowSqlNo, Flex::FlexGrid* gridSum,
                      bool modal, int lMsgID) {
    auto* settings = new dlgGridSet(parent);
    settings->SetMsgID(lMsgID);
    settings->Init(grid, lGridType, lShowSqlNo, gridSum);
    if (modal) {
        Ui::ExecModal(*settings);
        delete settings;
    } else {
        settings->setAttribute(Qt::WA_DeleteOnClose);
        settings->show();
    }
}

void dlgGridSet::Init(Flex::FlexGrid* grid, int lGridType, int lShowSqlNo, Flex::FlexGrid* gridSum) {
    // Both grids are held by QPointer, so a modeless window finds null, not a dangling pointer,
    // when a grid is destroyed before it.
    mGrid = grid;
    mGridSum = gridSum;
    // The two start equal but part later: mlngGridType follows the combo box, while
    // mlngInitGridType keeps the type of the caller's grid, which ApplyChanges restyles.
    mlngGridType = mlngInitGridType = lGridType;
    mlngShowSqlNo = lShowSqlNo;
}

// One remembered setting per grid type: type 12 uses "chkShow12".
QString dlgGridSet::showSetting() const { return QStringLiteral("chkShow") + QString::number(mlngGridType); }

void dlgGridSet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show event comes each time the window is shown again; loading twice would add the combo
    // items a second time and discard edits.
    if (loaded_) return;
    loaded_ = true;
    // Queued, so that the window closes from the event loop and not in the middle of its own show
    // event.
    if (!load()) QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

// Returns false only when the design right is refused, which makes showEvent close the window. A
// missing system database or a failed query still returns true and leaves the column list empty.
bool dlgGridSet::load() {
    if (!mdlGridEx::CheckDesignRight()) return false;
    // The window edits the grid type it was opened for.
    cmbGrid->setEnabled(mlngGridType <= 0);
    // Must precede loadGridType, whose last step hides rows according to this box.
    chkShow->setChecked(mdlReg::GetRegSetting(showSetting(), 0).toInt() != 0);
    mdlReg::LoadFormPosEx(this, QString::number(mlngGridType));
    if (!gDbSys) return true;
    if (const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridList where GridType =") + Sql::Num(mlngGridType))) {
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString name = rs->ValueOr(QStringLiteral("Name")).toString();
            const int gridType = int(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString()));
            setWindowTitle(QStringLiteral("列设置[") + name + u']');
            // The list's name as the user knows it; its table and number stay in the item's data.
            cmbGrid->addItem(name, gridType);
        }
    } else {
        mdlFile::WriteErrLog(this, QStringLiteral("InitSetting"), QString(), gDbSys->LastErrorText());
    }
    // A grid type without a GridList record adds no item, so no columns are read for it.
    if (cmbGrid->count() > 0) loadGridType(mlngGridType);
    return true;
}

// The save has to run before loadGridType: it writes to mlngGridType from the rows on screen, and
// loadGridType replaces both. Answering No drops the edits.
void dlgGridSet::gridChosen(int gridType) {
    if (gridType != mlngGridType && IsChangeGrid &&
        Ui::MsgBox(QStringLiteral("网格设置已经更改，是否保存更改？"), Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes)
        SaveGridSetting();
    loadGridType(gridType);
}

// Learns which fields the layout's data table has. The table's name comes from GridList in gDbSys,
// the table itself is looked up in gDbAdo. gDbSys must be open, which holds because load() stops
// without it and the combo box then has no item to choose.
void dlgGridSet::openDataTable() {
    // Cleared first, so that the fields of the previous grid type are not used when this type has
    // no table or it can't be read.
    mRsTable.reset();
    const RecordsetPtr list = gDbSys->OpenRecordset(QStringLiteral("Select * From GridList Where GridType=") + Sql::Num(mlngGridType));
    mstrTable = list && !list->IsEOF() ? list->ValueOr(QStringLiteral("tblName")).toString().trimmed() : QString();
    if (mstrTable.isEmpty() || !gDbAdo) return;
    // The condition matches no row: only the field names are wanted, however large the table is.
    if (const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mstrTable) + QStringLiteral(" Where 1=-1"))) {
        mRsTable.emplace();
        for (const QString& name : rs->FieldNames()) mRsTable->insert(name.toLower());
    }
}

bool dlgGridSet::IsExistField(const QString& sField) const {
    // While the fields are unknown every key counts as present, so a save neither warns about it
    // nor sets its DBNotExist. groupname passes even when the table was read and lacks it.
    if (!mRsTable || sField.compare(QLatin1String("groupname"), Qt::CaseInsensitive) == 0) return true;
    return mRsTable->contains(sField.toLower());
}

void dlgGridSet::loadGridType(int gridType) {
    // Set before openDataTable, which takes the grid type from this member.
    mlngGridType = gridType;
    openDataTable();
    // The grid-wide values come from the layout held in memory, the column rows further down from
    // the database.
    if (const GridDispList::LayoutPtr style = gGridDispList.Find(gridType)) {
        txtRowHeigh->setText(QString::number(style->GetRowHeightMin()));
        chkWordWrap->setChecked(style->GetWordWrap() != 0);
        txtFixRows->setText(QString::number(style->GetFixRows()));
        txtFrozenCols->setText(QString::number(style->GetFrozeCols()));
        txtFuncList->setPlainText(style->GetFuncList());
    }
    // Cuts the list back to its header, so the rows of the type shown before do not mix with the
    // new ones.
    grdCols->SetRows(grdCols->FixedRows());
    for (int c = 0; c < grdCols->Cols(); ++c) {
        const QString key = grdCols->ColKey(c);
        if (kColumnView.contains(key)) grdCols->SetColHidden(c, mlngShowSqlNo != 0);
        if (kSortView.contains(key)) grdCols->SetColHidden(c, mlngShowSqlNo == 0);
    }
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where GridType=") + Sql::Num(gridType) +
                                                  QStringLiteral(" Order By OrderNo"));
    if (!rs) {
        mdlFile::WriteErrLog(this, QStringLiteral("cmbGrid_Click"), QString(), gDbSys->LastErrorText());
        return;
    }
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // The old row count is the index of the row about to be added: with only the header
        // present, the first record goes to row 1.
        const int r = grdCols->Rows();
        grdCols->SetRows(r + 1);
        fillRow(r, *rs);
        // Makes the row a top-level outline node. All columns are thus siblings, which is how
        // AddColumnRow inserts its new one.
        grdCols->SetRowOutlineLevel(r, 0);
        grdCols->SetIsSubtotal(r, true);
    }
    // Comes last because it reads the IsShow cells that fillRow has just set.
    hideUnshown();
}

// Shows one GridDisp record in row r, for loading and for a newly added column alike. Width
// becomes pixels, DataType and Alignment become captions, and IsShow is IsHidden reversed: a
// record with IsHidden false shows True. An IsHidden that reads as neither counts as not hidden.
void dlgGridSet::fillRow(int r, Recordset& rs) {
    const auto value = [&](const char* field) { return rs.ValueOr(QString::fromLatin1(field)).toString(); };
    const auto set = [&](const char* key, const QString& text) {
        if (const int c = grdCols->ColIndex(QString::fromLatin1(key)); c >= 0) grdCols->SetTextMatrix(r, c, text);
    };
    // Written by index, since this column has an empty key.
    grdCols->SetTextMatrix(r, 0, value("OrderNo"));
    set("ID", value("ID"));
    for (const char* key : {"Key", "Name", "Caption", "Format", "SortMode", "TotalFunc", "EditType", "SqlNo"})
        set(key, value(key));
    set("Width", WidthShown(value("Width")));
    set("DataType", CodeText(kDataTypes, QString::number(Vb::Val(value("DataType")))));
    set("Alignment", CodeText(kAlignments, QString::number(Vb::Val(value("Alignment")))));
    set("IsShow", BoolText(!ReadsBool(value("IsHidden"), false)));
    set("SQLFlag", BoolText(Vb::Val(value("SQLFlag")) != 0));
    // A caption with a line break gets a taller row so that its second line can be seen.
    if (value("Caption").contains(u'\r')) grdCols->SetRowHeight(r, 600);
}

int dlgGridSet::AddColumnRow() {
    if (!gDbSys) return -1;
    // The new column is written at once, unshown and not searchable until set up.
    bool idOk = false;
    // Without a new ID no recordset is opened, and the null rs leads to the failure message below.
    const int id = mdlIndex::GetNewID(*gDbSys, QStringLiteral("GridDisp"), {}, &idOk);
    const RecordsetPtr rs = idOk ? gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where 1=-1")) : nullptr;
    // Taken now for the case that rs is null. Otherwise only a successful Update clears it, so
    // text left in it means the record was not written. rs is tested as well because this text may
    // be empty.
    QString failure = gDbSys->LastErrorText();
    if (rs) {
        try {
            rs->AddNew();
            // The position is one past the current row: row 3 gives 4, and no current row gives 1.
            // Saving the column rows later renumbers them all by their place on screen.
            for (const auto& [field, value] : {std::pair<const char*, QVariant>{"ID", id}, {"GridType", mlngGridType},
                                               {"OrderNo", std::max(grdCols->Row(), 0) + 1}, {"Width", 1000}, {"Alignment", 1},
                                               {"IsHidden", true}, {"SQLFlag", 0}, {"DBNotExist", 0}})
                rs->SetValue(QString::fromLatin1(field), value);
            if (rs->Update()) failure.clear();
            else failure = rs->LastError();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            // Drops the half-filled new record.
            rs->CancelUpdate();
        }
    }
    if (!rs || !failure.isEmpty()) {
        mdlFile::WriteErrLog(this, QStringLiteral("AddColumnRow"), QString(), failure);
        Ui::MsgBox(QStringLiteral("新增记录失败：") + failure, Ui::Buttons::Ok, Ui::Icon::Warning);
        return -1;
    }
    // The row appears only after its record exists, so each row that can be edited has an ID for
    // SaveGridSetting to update.
    const int r = mdlGridEx::GridAddTreeRow(*grdCols, Flex::NodeNextSibling);
    fillRow(r, *rs);
    grdCols->SetRowData(r, id);
    // Replaces the OrderNo that fillRow put there with the row's actual index.
    grdCols->SetTextMatrix(r, 0, QString::number(r));
    // A new column needs the field it shows: its key is typed in 编码.
    grdCols->SetColHidden(grdCols->ColIndex(QStringLiteral("Key")), false);
    // The new row becomes the current one, so the next column added is placed after it.
    grdCols->SetRow(r);
    return r;
}

// Applies chkShow to the rows marked as not shown: ticked hides them, unticked brings them back.
// This affects the view only; SaveGridSetting goes through hidden rows as well.
void dlgGridSet::hideUnshown() {
    const int col = grdCols->ColIndex(QStringLiteral("IsShow"));
    for (int r = grdCols->FixedRows(); r < grdCols->Rows(); ++r) {
        if (grdCols->TextMatrix(r, col).isEmpty()) grdCols->SetTextMatrix(r, col, BoolText(false));
        // Text that reads as neither true nor false counts as shown, the same choice
        // SaveGridSetting makes when it derives IsHidden.
        if (!ReadsBool(grdCols->TextMatrix(r, col), true)) grdCols->SetRowHidden(r, chkShow->isChecked());
    }
}

// Keys are compared in lower case; a key that matches no branch is ignored.
void dlgGridSet::ButtonClick(const QString& button) {
    const QString key = button.toLower();
    static const QHash<QString, int> moves{{QStringLiteral("top"), Flex::MoveFirst}, {QStringLiteral("up"), Flex::MoveUp},
                                           {QStringLiteral("down"), Flex::MoveDown}, {QStringLiteral("bottom"), Flex::MoveLast}};
    if (key == QLatin1String("ok")) {
        // A refused save keeps the window open with the edits, for the user to mend them.
        if (ApplyChanges()) done(QDialog::Accepted);
    } else if (key == QLatin1String("apply")) {
        // The window stays open whether or not the save succeeded; ApplyChanges has told the user
        // the reason if not.
        ApplyChanges();
    } else if (key == QLatin1String("cancel")) {
        // Only unsaved edits are lost. Whatever Apply, a move, a delete or an added column has
        // written stays in the database.
        ModalResult = 2;
        done(QDialog::Rejected);
    } else if (moves.contains(key)) {
        mdlGridEx::ProcGridMove(*grdCols, moves.value(key), true, gDbSys.get(), QStringLiteral("GridDisp"));
    } else if (key == QLatin1String("delete")) {
        deleteRows();
    } else if (key == QLatin1String("add")) {
        AddColumnRow();
    } else if (key == QLatin1String("export")) {
        mdlIO::ProcExport(this, *grdCols, windowTitle());
    }
}

void dlgGridSet::deleteRows() {
    const int r = grdCols->Row();
    // A current row inside the header, or none at all, leaves nothing to delete.
    if (!gDbSys || r < grdCols->FixedRows()) return;
    // kSystemKeys is in lower case, so the cell is lowered first: "GroupID" is refused just like
    // "groupid".
    if (kSystemKeys.contains(grdCols->TextMatrix(r, grdCols->ColIndex(QStringLiteral("Key"))).toLower())) {
        Ui::MsgBox(QStringLiteral(" ID GroupID OrderN Code Name等字段为系统字段，不允许删除，如果不想显示这些字段可以隐藏，因为删除可能会导致意外的错误！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    mdlGridEx::GridDelFromDB(*grdCols, *gDbSys, QStringLiteral("GridDisp"), true);
}

// Works in two stages: it first checks the input and collects every statement, then runs them in
// one transaction. A refusal in the first stage therefore leaves the database untouched.
bool dlgGridSet::SaveGridSetting() {
    if (!gDbSys) return false;
    // At least one header row is kept. The field itself is corrected, because it is read again
    // below for the caller's grid.
    if (Vb::Val(txtFixRows->text()) < 1) txtFixRows->setText(QStringLiteral("1"));
    const QString where = QStringLiteral(" Where GridType=") + Sql::Num(mlngGridType);
    QStringList statements{
        QStringLiteral("Update GridList Set RowHeight =") + Number(txtRowHeigh->text()) + QStringLiteral(",FixRows=") +
            Number(txtFixRows->text()) + QStringLiteral(", WordWrap=") + Sql::Num(chkWordWrap->isChecked() ? 1 : 0) + where,
        QStringLiteral("Update GridList Set FrozenCols=") + Number(txtFrozenCols->text()) + where,
        QStringLiteral("Update GridList Set FuncList =") + Sql::Text(txtFuncList->toPlainText()) + where,
    };
    // Gathered here but reported only after the commit, since a missing field is a notice and does
    // not stop the save.
    QStringList missing;
    if (IsChangeGrid) {
        QSet<QString> seen;
        const auto cell = [this](int r, const char* key) { return grdCols->TextMatrix(r, grdCols->ColIndex(QString::fromLatin1(key))); };
        for (int r = grdCols->FixedRows(); r < grdCols->Rows(); ++r) {
            const QString key = cell(r, "Key");
            // The first row with a key wins. If rows 2 and 5 share one, row 5 gets no statement
            // and its record stays as it was, while the other rows are still saved.
            if (seen.contains(key)) {
                Ui::MsgBox(QStringLiteral("编码【") + key + QStringLiteral("】已经存在！重复编码将不能保持，请更改重复的编码使其唯一"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                continue;
            }
            seen.insert(key);
            const bool exists = IsExistField(key);
            // A key in kComputedKeys is left out of the warning only; when the table lacks it, its
            // record still gets DBNotExist 1.
            if (!exists && !mstrTable.isEmpty() && !kComputedKeys.contains(key.toLower())) missing << key;
            // The sort reaches every list statement of the layout: only a column and its direction.
            const QString mode = cell(r, "SortMode");
            // The sort is checked when a direction is given or SqlNo is above 0; an empty SortTerm
            // means it was not accepted. A row with neither skips the check.
            if ((!mode.trimmed().isEmpty() || Vb::Val(cell(r, "SqlNo")) > 0) && mdlGridEx::SortTerm(key, mode).isEmpty()) {
                Ui::MsgBox(QStringLiteral("【") + key + QStringLiteral("】的排序设置无效：排序只能按列名，升降序只能是 Asc 或 Desc。表格设置没有保存"),
                           Ui::Buttons::Ok, Ui::Icon::Warning);
                return false;
            }
            // The reverse of fillRow. OrderNo is the row's index, so the order on screen becomes
            // the stored one: under a single header row the first column gets 1. The hidden ID
            // cell picks the record, so it must never be altered by hand.
            statements << QStringLiteral("Update GridDisp Set [Key]=") + Sql::Text(key) + QStringLiteral(", IsHidden = ") +
                              Sql::Value(QVariant(!ReadsBool(cell(r, "IsShow"), true))) + QStringLiteral(" , Caption = ") +
                              Sql::Text(cell(r, "Caption")) + QStringLiteral(",Format=") + Sql::Text(cell(r, "Format")) +
                              QStringLiteral(", OrderNo = ") + Sql::Num(r) + QStringLiteral(", Width =") + WidthStored(cell(r, "Width")) +
                              QStringLiteral(" ,Alignment=") + Sql::Num(TextCode(kAlignments, cell(r, "Alignment"))) +
                              QStringLiteral(",DataType =") + Sql::Num(TextCode(kDataTypes, cell(r, "DataType"))) +
                              QStringLiteral(" ,SqlNo=") + Number(cell(r, "SqlNo")) + QStringLiteral(" ,SQLFlag=") +
                              Sql::Num(ReadsBool(cell(r, "SQLFlag"), true) ? 1 : 0) + QStringLiteral(", SortMode = ") +
                              Sql::Text(cell(r, "SortMode")) + QStringLiteral(", TotalFunc = ") + Sql::Text(cell(r, "TotalFunc")) +
                              QStringLiteral(", EditType=") + Sql::Text(cell(r, "EditType")) + QStringLiteral(", DBNotExist=") +
                              Sql::Num(exists ? 0 : 1) + QStringLiteral(" Where ID= ") + Number(cell(r, "ID"));
        }
    }
    // The layout is written whole or not at all.
    DbLink& db = *gDbSys;
    // ok carries the first failure forward: once a statement fails the rest are not run, and if
    // the transaction could not begin none is.
    bool ok = db.BeginTrans();
    for (const QString& sql : statements) ok = ok && db.ExecuteSql(sql, 600);
    if (ok && db.CommitTrans()) {
        // Null when the window was opened without a grid or the grid has been destroyed since; the
        // save counts all the same.
        if (mGrid) {
            const int rowHeight = int(Vb::Val(txtRowHeigh->text()));
            // Too small a height is replaced on the grid only: 200 gives 300 here and 270 stays
            // 270, while GridList keeps the number typed.
            mGrid->SetRowHeightMin(rowHeight < 270 ? 300 : rowHeight);
            mGrid->SetWordWrap(chkWordWrap->isChecked());
            const int fixRows = int(Vb::Val(txtFixRows->text()));
            // Makes room for one more header row at most; the min below covers the rest. A grid of
            // 1 row asked for 2 header rows grows to 2 and fixes both; asked for 4, it also ends
            // with 2.
            if (fixRows > mGrid->Rows()) mGrid->SetRows(mGrid->Rows() + 1);
            mGrid->SetFixedRows(std::min(fixRows, mGrid->Rows()));
            mGrid->SetFrozenCols(int(Vb::Val(txtFrozenCols->text())));
        }
        if (!missing.isEmpty())
            Ui::MsgBox(u'[' + missing.join(u',') + QStringLiteral("]等字段在数据库中不存在,可能无法起作用，该提示对系统正常使用毫无影响！"),
                       Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    }
    // Read before the rollback, which may replace the text.
    const QString error = db.LastErrorText();
    // A failed BeginTrans also ends up here, with no transaction to roll back.
    if (db.InTransaction()) db.RollbackTrans();
    mdlFile::WriteErrLog(this, QStringLiteral("SaveGridSetting"), QString(), error);
    Ui::MsgBox(QStringLiteral("表格设置没有保存：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// The order matters: ReloadGridStyle works from what the save has stored, and the totals grid is
// set up last, from the renewed layout.
bool dlgGridSet::ApplyChanges() {
    if (!SaveGridSetting()) return false;
    mdlGridEx::ReloadGridStyle(mGrid, mlngInitGridType, mlngMsgID);
    // Looked up after the reload, so the formulas go to the layout now in the list and not to one
    // it may have replaced.
    if (const GridDispList::LayoutPtr style = gGridDispList.Find(mlngInitGridType)) style->SetFuncList(txtFuncList->toPlainText());
    if (mGridSum) mdlGridEx::InitGrid(mGridSum, mlngInitGridType, false, 0);
    // Set only after a successful save, and it remains if the window is then closed by its frame.
    ModalResult = 1;
    return true;
}

// OK, Cancel and the window's close button all pass through here. loaded_ keeps a window that was
// never shown from overwriting the remembered position, and closed_ lets the settings be stored
// once even if done runs again.
void dlgGridSet::done(int result) {
    if (loaded_ && !closed_) {
        closed_ = true;
        mdlReg::SaveFormPosEx(this, QString::number(mlngGridType));
        mdlReg::SaveRegSetting(showSetting(), chkShow->isChecked() ? 1 : 0);
    }
    QDialog::done(result);
}

namespace mdlGridEx {

// The dialog lives on the stack, which works because ExecModal returns only after it has closed.
// With no totals grid given, ApplyChanges restyles just the one grid.
void ShowGridSet(Flex::FlexGrid* grid, int gridType, QWidget* owner) {
    dlgGridSet dialog(owner);
    dialog.Init(grid, gridType, 0, nullptr);
    Ui::ExecModal(dialog);
}

}  // namespace mdlGridEx
