/*
 * Searches the shop's bills by type, date range and filters, lists them in a grid, and opens,
 * prints or settles what is listed. One dialog serves three uses, told apart by mlngSelMode and
 * mlngMsgID: the general list, the receivables and payables lists (1404 and 1405), and a picker
 * that inserts goods lines into a parent bill window. Init or InitEx, then SetMsgID where it
 * applies, must come before Form_Load, which settles type, table and grid layout from them. A
 * search gathers the controls into a ListFilter, turns it into a statement kept in mstrListSql and
 * loads grdPage; the money lists then work out open amounts, totals and column fit. Closing writes
 * the settings back and resets both mode members.
 */
#include "billlist/dlgFindOrder.h"
#include "billlist/dlgRelOrder.h"

#include "accounts/AccountHooks.h"
#include "attach/mdlDraw.h"
#include "grid/GridRowDelete.h"
#include "platform/ui/MenuButton.h"
#include "records/RecordOpen.h"
#include "billlist/ListControls.h"
#include "billlist/ListPrinting.h"
#include "billlist/ListReceipts.h"
#include "billlist/ListReportPrinter.h"
#include "billlist/dlgRelOrder.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "dialogs/dlgInput.h"
#include "formbind/FieldFocus.h"
#include "forms/ComboLoaders.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FormBuilder.h"
#include "grid/GridLoad.h"
#include "grid/GridStyle.h"
#include "grid/GridTotals.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlIO.h"
#include "lookups/OrderTables.h"
#include "masterdata/TypeWindows.h"
#include "order/OrderWindows.h"
#include "order/dlgOrder.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/Pickers.h"
#include "shell/TypedRequests.h"
#include "shell/frmMain.h"
#include "stock/GoodsLookups.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Serves as object name, error log source, window opener name and prefix of the stored template
// choice, so a new value would orphan the choices already saved.
const QString kWindow = QStringLiteral("dlgFindOrder");
const QString kAll = QStringLiteral("所有");

// Text that does not parse as an amount counts as zero, so empty cells and missing columns can go
// straight into sums.
Money number(const QString& text) { return Money::FromText(text.trimmed()).value_or(Money()); }

// Gives empty text for a row out of range or a column the layout lacks. Column 0 counts as lacking
// too, so callers can ask for a key that not every bill type shows.
QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col > 0 && row >= 0 && row < grid.Rows() ? grid.TextMatrix(row, col) : QString();
}

// False when the layout has no such column, so a col of -1 cannot match a key that was not found.
bool isKey(const Flex::FlexGrid& grid, int col, const char* key) {
    const int c = grid.ColIndex(QString::fromLatin1(key));
    return c > 0 && c == col;
}

}  // namespace

dlgFindOrder::dlgFindOrder(QWidget* parent) : QDialog(parent) {
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("查找订单"));
    buildControls();
}

dlgFindOrder::~dlgFindOrder() = default;

// Creates the widgets and wires their signals without reading any setting or data; Form_Load does
// that later, once the mode is known.
void dlgFindOrder::buildControls() {
    auto* main = new QVBoxLayout(this);
    tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::pair<const char*, const char*> buttons[] = {
        {"FindOrder", "查找"}, {"Export", "导出"}, {"PrintPreview", "套打"}, {"Set", "设置"},
        {"Refresh", "刷新"},   {"Build", "生成"},  {"Exit", "退出"}};
    for (const auto& [key, caption] : buttons) {
        QAction* a = tbrTop->addAction(QString::fromUtf8(caption));
        // The object name is what Button() searches by, so it has to equal the key used there.
        a->setObjectName(QString::fromLatin1(key));
        // The key is copied into the lambda as a QString because the loop variable is gone by the
        // time the button is pressed.
        connect(a, &QAction::triggered, this, [this, k = QString::fromLatin1(key)] {
            if (k == QStringLiteral("FindOrder")) LoadRsOrderToGrid();
            else if (k == QStringLiteral("Export")) mdlIO::ProcExport(this, *grdPage, windowTitle());
            else if (k == QStringLiteral("PrintPreview")) PrintOrderList(true);
            else if (k == QStringLiteral("Set")) OpenTypeSet();
            else if (k == QStringLiteral("Build")) ProcBuildOrder();
            else if (k == QStringLiteral("Exit")) close();
        });
        if (QString::fromLatin1(key) == QStringLiteral("PrintPreview")) {
            auto* menu = new QMenu(this);
            const std::pair<const char*, std::function<void()>> entries[] = {
                {"打印所有", [this] { ProcPrintPreview(); }},
                {"套打所有", [this] { PrintOrderList(true); }},
                {"套打选中", [this] { PrintOrderList(false); }},
                {"报表设置", [this] { ListPrinting::Print({ListPrinting::Job::Design, TemplatePath(), {}, windowTitle()}); }}};
            // The plain button does the same as 套打所有; the menu adds the other print jobs and the
            // template designer.
            for (const auto& [caption, act] : entries) connect(menu->addAction(QString::fromUtf8(caption)), &QAction::triggered, this, act);
            Ui::SetButtonMenu(a, menu);
            cmbFile = new QComboBox(this);
            cmbFile->setObjectName(QStringLiteral("cmbFile"));
            cmbFile->setMinimumWidth(100);
            tbrTop->addWidget(cmbFile);
        }
    }
    {
        auto* menu = new QMenu(this);
        QAction* hide = menu->addAction(QStringLiteral("设置显示订单"));
        hide->setObjectName(QStringLiteral("SetOrderList"));
        connect(hide, &QAction::triggered, this, &dlgFindOrder::SetOrderListHidden);
        Ui::SetButtonMenu(Button(QStringLiteral("Set")), menu);
    }
    Button(QStringLiteral("Build"))->setToolTip(QStringLiteral("自动生成收付款单"));
    main->addWidget(tbrTop);

    auto* dates = new QHBoxLayout;
    dtpStart = ListControls::DayPicker(this);
    dtpStart->setObjectName(QStringLiteral("dtpStart"));
    dtpEnd = ListControls::DayPicker(this);
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    dates->addWidget(new QLabel(QStringLiteral("起始日期："), this));
    dates->addWidget(dtpStart);
    dates->addWidget(new QLabel(QStringLiteral("终止日期："), this));
    dates->addWidget(dtpEnd);
    dates->addWidget(new QLabel(QStringLiteral("单号："), this));
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->installEventFilter(this);
    dates->addWidget(txtCode);
    dates->addStretch();
    main->addLayout(dates);

    auto* strip = new QHBoxLayout;
    lblType = new QLabel(QStringLiteral("查找订单类型："), this);
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmdSql = new QPushButton(QStringLiteral("设置过滤条件"), this);
    cmbAutdit = new QComboBox(this);
    cmbUserID = new QComboBox(this);
    cmbUserID->setObjectName(QStringLiteral("cmbUserID"));
    cmbUserID->setEditable(true);
    chkShowDel = new QCheckBox(QStringLiteral("显示作废"), this);
    chkShowWSF = new QCheckBox(QStringLiteral("仅显示未收付"), this);
    // Only the money lists show this box. Its tick is still restored from the settings in the
    // other lists, which is why ListFilterOf checks that the box is not hidden before using it.
    chkShowWSF->hide();
    strip->addWidget(lblType);
    strip->addWidget(cmbType);
    strip->addWidget(cmdSql);
    strip->addWidget(new QLabel(QStringLiteral("审核状态"), this));
    strip->addWidget(cmbAutdit);
    strip->addWidget(new QLabel(QStringLiteral("制单员"), this));
    strip->addWidget(cmbUserID);
    strip->addWidget(chkShowDel);
    strip->addWidget(chkShowWSF);
    strip->addStretch();
    main->addLayout(strip);

    frameLine = new QWidget(this);
    frameLine->setObjectName(QStringLiteral("frameLine"));
    frameLine->hide();
    // Three remark boxes, txtRemark_0 to txtRemark_2; InitDynamicControl passes the same count of
    // 3 to SetRemarkTextBox, so the two must change together.
    for (int i = 0; i < 3; ++i) {
        auto* remark = new QPlainTextEdit(frameLine);
        remark->setObjectName(QStringLiteral("txtRemark_%1").arg(i));
        remark->hide();
    }
    main->addWidget(frameLine);

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    // Resize events reach the viewport and not the grid object, so the filter that refits the last
    // column sits there.
    grdPage->viewport()->installEventFilter(this);
    grdSum = new Flex::FlexGrid(this);
    grdSum->setObjectName(QStringLiteral("grdSum"));
    grdSum->setMaximumHeight(28);
    auto* body = new QSplitter(this);
    auto* listSide = new QWidget(body);
    auto* listLayout = new QVBoxLayout(listSide);
    listLayout->setContentsMargins(0, 0, 0, 0);
    // List and totals row share the left half of the splitter, one above the other, so that
    // dragging the splitter keeps both at the same width.
    grdPage->setParent(listSide);
    grdSum->setParent(listSide);
    listLayout->addWidget(grdPage, 1);
    listLayout->addWidget(grdSum);
    grdProp = new Flex::FlexGrid(body);
    grdProp->setObjectName(QStringLiteral("grdProp"));
    grdProp->hide();
    main->addWidget(body, 1);
    // Right click on the attachment grid; the numbers are the commands WinCmdMsg understands.
    connect(grdProp, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button != 2) return;
        QMenu menu(this);
        const std::pair<int, const char*> items[] = {{1124, "插入"}, {1126, "删除"}, {1131, "查看"}};
        for (const auto& [id, caption] : items)
            connect(menu.addAction(QString::fromUtf8(caption)), &QAction::triggered, this, [this, id = id] { WinCmdMsg(id); });
        menu.exec(QCursor::pos());
    });

    // Qt emits activated for a choice made by the user and not for setCurrentIndex, so code that
    // changes the type goes through SelectType.
    connect(cmbType, &QComboBox::activated, this, [this](int) { onTypeChosen(); });
    connect(cmdSql, &QPushButton::clicked, this, &dlgFindOrder::ToggleFilterPanel);
    // The position is stored per bill type, under the key loadTemplates reads back, and the new
    // name takes effect at once through mstrRptFile.
    connect(cmbFile, &QComboBox::activated, this, [this](int index) {
        mdlReg::SaveRegSetting(kWindow + QStringLiteral("cmbFile") + QString::number(mlngOrderType), index);
        mstrRptFile = cmbFile->currentText();
    });
    // BeforeEdit and ValidateEdit answer whether to go on, while the grid's signals ask whether to
    // cancel, hence the negation in both connections.
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) { cancel = !BeforeEdit(row, col); });
    connect(grdPage, &Flex::FlexGrid::ValidateEdit, this,
            [this](int row, int col, QString& text, const QString&, bool& cancel) { cancel = !ValidateEdit(row, col, text); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == 2) showListMenu();
    });
    // In the picker a double click inserts the selected lines. In the lists it opens the bill,
    // except on the two columns where amounts are marked or typed, since a double click there
    // belongs to the editing.
    connect(grdPage, &Flex::FlexGrid::DblClick, this, [this] {
        const int col = grdPage->Col();
        if (mlngSelMode == 1) {
            ProcInsertMtl();
        } else if (!isKey(*grdPage, col, "SFKFlag") && !isKey(*grdPage, col, "BCSFMoney")) {
            ProcSeeOrder();
        }
    });
    // Moves within one row are ignored. A row without an ID leaves mlngSelID as it was. The
    // attachments are read again only while their grid is shown, which spares a query for each row
    // passed.
    connect(grdPage, &Flex::FlexGrid::AfterRowColChange, this, [this](int oldRow, int, int newRow, int) {
        if (oldRow == newRow) return;
        const QString id = cell(*grdPage, newRow, QStringLiteral("ID"));
        if (id.isEmpty()) return;
        mlngSelID = int(Vb::Val(id));
        if (mlngSelID > 0 && !grdProp->isHidden()) LoadProp(mlngSelID);
    });
}

QAction* dlgFindOrder::Button(const QString& key) const { return tbrTop->findChild<QAction*>(key); }

// Prepares the list modes. It closes an open dlgOrder window and sets the message number to 0, so
// SetMsgID has to be called after it. The attachment grid's layout is 516 for types below 10 and
// 517 from 10 on.
void dlgFindOrder::Init(const clsOrder*, int lngOrderType) {
    if (frmMain* main = frmMain::Instance())
        if (main->GetActiveFormByName(QStringLiteral("dlgOrder"))) main->UnloadDlg(QStringLiteral("dlgOrder"));
    mlngOrderType = lngOrderType;
    mstrTableName = mdlJxc::GetOrderTableName(lngOrderType);
    mlngSelMode = 0;
    mlngMsgID = 0;
    mlngPropGridType = lngOrderType < 10 ? 516 : 517;
}

// Prepares the picker. Table and grid layout are left to Form_Load, which derives them from the
// order type.
void dlgFindOrder::InitEx(QWidget* frmP, int lngOrderType) {
    mfrmParent = frmP;
    mlngOrderType = lngOrderType;
    mlngSelMode = 1;
}

// Fills the controls from the settings and branches by mode. It reads mlngMsgID, mlngSelMode and
// mlngOrderType, so they must be set by then. The title may be replaced here, so a caption of the
// caller's own has to be set afterwards.
void dlgFindOrder::Form_Load() {
    cmbAutdit->addItems({kAll, QStringLiteral("已审核"), QStringLiteral("未审核")});
    // The clamp keeps a stored index that fits none of the three entries from leaving the box
    // without a choice: 7 becomes 2, -1 becomes 0.
    cmbAutdit->setCurrentIndex(std::clamp(mdlReg::GetRegSetting(QStringLiteral("AuditListIndex"), 0).toInt(), 0, 2));
    chkShowWSF->setChecked(mdlReg::GetRegSetting(QStringLiteral("chkShowWSF"), 0).toInt() == 1);
    chkShowDel->setChecked(mdlReg::GetRegSetting(QStringLiteral("chkShowDel"), 0).toInt() == 1);
    ListControls::FillBillMakers(cmbUserID);
    dtpEnd->setDate(QDate::currentDate());
    // The first search reaches back 30 days from today.
    dtpStart->setDate(QDate::currentDate().addDays(-30));
    InitDynamicControl();
    // The money lists are bound to one bill type each: 1404 to 41 and 1405 to 31. The type box
    // gets that single entry and is hidden, because LoadRsOrderToGrid still reads the type from
    // it.
    if (mlngMsgID == 1404 || mlngMsgID == 1405) {
        const bool receivables = mlngMsgID == 1404;
        setWindowTitle(receivables ? QStringLiteral("应收管理") : QStringLiteral("应付管理"));
        mlngOrderType = receivables ? 41 : 31;
        cmbType->clear();
        cmbType->addItem(receivables ? QStringLiteral("销售出库单") : QStringLiteral("采购入库单"), mlngOrderType);
        SelectType(0);
        cmbType->hide();
        lblType->hide();
        chkShowWSF->show();
        Button(QStringLiteral("Build"))->setVisible(true);
        // The amounts received or paid this time are marked in the list itself.
        grdPage->SetEditable(Flex::EditKeyboardMouse);
    } else if (mlngSelMode == 1) {
        // The picker also keeps one hidden entry in cmbType to satisfy the search. Table and
        // layout are set here because onTypeChosen leaves the grid type alone in this mode: types
        // 31 and 36 list v_cjStock in layout 204, other types v_cjSale in layout 319.
        Button(QStringLiteral("Build"))->setVisible(false);
        cmbType->clear();
        cmbType->addItem(QStringLiteral("相关订单"), mlngOrderType);
        SelectType(0);
        const bool stock = mlngOrderType == 31 || mlngOrderType == 36;
        mstrTableName = stock ? QStringLiteral("v_cjStock") : QStringLiteral("v_cjSale");
        mlngGridType = stock ? 204 : 319;
        cmbType->hide();
        lblType->hide();
    } else {
        Button(QStringLiteral("Build"))->setVisible(false);
        // Gives a layout to fall back on when LoadOrderList finds no types or none that matches; a
        // match replaces it through onTypeChosen.
        mlngGridType = GetOrderGridType(mlngOrderType);
        LoadOrderList();
    }
    // The grids are styled once here, after the branches have settled mlngGridType. The placement
    // is read after that too, as its key contains the same number.
    styleGrids();
    mdlReg::LoadFormPosEx(this, placementKey());
    // From here on a change of type restyles the grids at once, and closing the window saves its
    // settings.
    mbLoaded = true;
    // What is still to be received or paid is what the user came for.
    if (mlngMsgID == 1404 || mlngMsgID == 1405) LoadRsOrderToGrid();
}

// The two numbers are joined as text, not added: grid 204 in mode 1 gives "2041". Loading and
// saving both use it, so saveSettings must ask for it before it resets mlngSelMode.
QString dlgFindOrder::placementKey() const { return QString::number(mlngGridType) + QString::number(mlngSelMode); }

// Lays out both grids for mlngGridType. The fitted widths are forgotten because they belong to the
// columns being replaced. The totals grid takes the same layout so that each sum stands under its
// column, and has one row with no heading.
void dlgFindOrder::styleGrids() {
    lastColumnWidth_ = fittedWidth_ = fittedColumn_ = 0;
    mdlGridEx::InitGrid(grdPage, mlngGridType, true, mlngMsgID);
    mdlGridEx::InitGrid(grdSum, mlngGridType, false, mlngMsgID);
    grdSum->SetFixedRows(0);
    grdSum->SetRows(1);
}

// Fills the type box with the bill types not hidden in OrderList and preselects the type saved
// last, 41 if none was. When that type is not among them the box stays without a choice, and a
// search then asks for one.
void dlgFindOrder::LoadOrderList() {
    try {
        mlngOrderType = mdlReg::GetRegSetting(QStringLiteral("OrderListIndex"), 41).toInt();
        if (!gDbSys) return;
        const RecordsetPtr rs =
            gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList where IsHide=0 Order  By SoftID,ID"));
        if (!rs || rs->IsEOF()) return;
        cmbType->clear();
        int chosen = -1;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const int type = int(Vb::Val(rs->ValueOr(QStringLiteral("OrderType")).toString()));
            // The bill kind's name; its number stays in the item's data.
            cmbType->addItem(rs->ValueOr(QStringLiteral("Name")).toString(), type);
            // With two entries of the same type the first is chosen.
            if (type == mlngOrderType && chosen < 0) chosen = cmbType->count() - 1;
        }
        cmbType->setCurrentIndex(chosen);
        if (chosen >= 0) SelectType(chosen);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("LoadOrderList"), {}, e);
    }
}

// Stands in for a choice by the user: setCurrentIndex does not emit activated, so the follow-up
// has to be called here.
void dlgFindOrder::SelectType(int index) {
    cmbType->setCurrentIndex(index);
    onTypeChosen();
}

// Brings the members in line with the chosen type. The filter panel closes because its fields
// belong to the former type; ListFilterOf tests mbShowSql first, so values left in the old
// controls do not reach the next search.
void dlgFindOrder::onTypeChosen() {
    if (cmbType->currentIndex() < 0) return;
    mlngOrderType = cmbType->currentData().toInt();
    frameLine->hide();
    mbShowSql = false;
    cmdSql->setText(QStringLiteral("设置过滤条件"));
    if (mlngSelMode != 1) {
        mlngGridType = GetOrderGridType(mlngOrderType);
        // During Form_Load this is skipped, as the grids are styled at its end.
        if (mbLoaded) styleGrids();
    }
    // Comes after GetOrderGridType, which sets the mstrRptFile that loadTemplates falls back on.
    loadTemplates();
}

// Besides returning the layout number it stores the type's report folder and default template in
// mstrRptPath and mstrRptFile, so calling it has an effect even when the result is dropped.
// Without a database or a matching row it returns 31 and leaves both members unchanged.
int dlgFindOrder::GetOrderGridType(int lID) {
    if (!gDbSys) return 31;
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderList Where ID=") + Sql::Num(lID));
    if (!rs || rs->IsEOF()) return 31;
    mstrRptPath = rs->ValueOr(QStringLiteral("ParentPath")).toString();
    mstrRptFile = rs->ValueOr(QStringLiteral("RptFileName")).toString();
    return int(Vb::Val(rs->ValueOr(QStringLiteral("GridType")).toString()));
}

void dlgFindOrder::loadTemplates() {
    // The list holds the chosen type's templates alone, so that the stored
    // position and the default entry refer to them.
    cmbFile->clear();
    if (gDbSys) {
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderDftRpt Where ObjID=") +
                                                      Sql::Num(mlngOrderType) + QStringLiteral(" Order By OrderNo"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) cmbFile->addItem(rs->ValueOr(QStringLiteral("FileName")).toString());
    }
    // A type without templates of its own still offers the default file named in OrderList.
    if (cmbFile->count() == 0 && !mstrRptFile.isEmpty()) cmbFile->addItem(mstrRptFile);
    const int stored =
        mdlReg::GetRegSetting(kWindow + QStringLiteral("cmbFile") + QString::number(mlngOrderType), -1).toInt();
    // The stored position counts only while it fits the list. With three templates and a stored 5,
    // or nothing stored (-1), the default file is looked up by name; if that is missing too, the
    // first entry is taken.
    int index = stored >= 0 && stored < cmbFile->count() ? stored : cmbFile->findText(mstrRptFile);
    if (index < 0 && cmbFile->count() > 0) index = 0;
    cmbFile->setCurrentIndex(index);
    // TemplatePath works from mstrRptFile, so it has to follow what the box shows.
    if (index >= 0) mstrRptFile = cmbFile->currentText();
}

// Hiding the panel discards its controls, so values typed there are gone when it is opened again.
void dlgFindOrder::ToggleFilterPanel() {
    mbShowSql = !mbShowSql;
    cmdSql->setText(mbShowSql ? QStringLiteral("隐藏过滤条件") : QStringLiteral("设置过滤条件"));
    InitDynamicControl();
}

// Builds the filter fields that OrderListField defines for the current type. The former set is
// dropped first in either case, so after the panel is hidden mCtrlItems is null. If the type has
// no fields the panel shows empty and the search runs without field conditions.
void dlgFindOrder::InitDynamicControl() {
    try {
        if (mCtrlItems) mCtrlItems->Clear();
        mCtrlItems.reset();
        frameLine->setVisible(mbShowSql);
        if (!mbShowSql || !gDbSys) return;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderListField  Where ObjID=") +
                                                      Sql::Num(mlngOrderType) + QStringLiteral(" Order By Row,Col"));
        if (!rs || rs->IsEOF()) return;
        mCtrlItems = std::make_unique<ControlItems>();
        mCtrlItems->SetForm(this, frameLine);
        mCtrlItems->SetRemarkTextBox(this, 3);
        mdlControl::InitControls(*mCtrlItems, *rs);
        // Counts 28 pixels a row and 12 for the margin, but at least 60: one row would give 40 and
        // gets 60, three rows get 96.
        frameLine->setMinimumHeight(std::max(60, mCtrlItems->rows * 28 + 12));
        // Both connections have the ControlItems object as sender, so Qt removes them when the set
        // is replaced; no disconnect is needed.
        connect(mCtrlItems.get(), &ControlItems::GotFocus, this, [this](ControlItem* item) {
            if (item && mCtrlItems) mdlControl::LoadFieldListOnFocus(*mCtrlItems, *item, 0);
        });
        connect(mCtrlItems.get(), &ControlItems::Click, this, [this](ControlItem* item) {
            if (item && item->ControlType == CtrlKind::CommandButton) onFieldClick(item->FieldName);
        });
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("InitDynamicControl"), {}, e);
    }
}

// Opens the picker for a field's button. The target field is noted in mstrCurField before the
// picker opens, because the answer arrives later through SetControlText, which looks there and not
// at its own first argument.
void dlgFindOrder::onFieldClick(const QString& fieldName) {
    // The pickers are modal over the main window and hand their choice back
    // by name: SetControlText from the list window, SetMtl from the goods window.
    const QString name = fieldName.toLower();
    const ControlItem* field = mCtrlItems ? mCtrlItems->GetItem(fieldName) : nullptr;
    // A command button has no box to type in, so the picker gets a typing widget only when the
    // field found by that name is another kind of control.
    QWidget* typedIn = field && field->ControlType != CtrlKind::CommandButton ? field->TypingWidget() : nullptr;
    if (name == QStringLiteral("vender")) {
        mstrCurField = QStringLiteral("Vender");
        mdlDoc::ShowObjPickerCaption(this, 0, {}, typedIn);
    } else if (name == QStringLiteral("customer")) {
        mstrCurField = QStringLiteral("Customer");
        mdlDoc::ShowObjPickerByType(this, 0, {}, 0, typedIn);
    } else if (name == QStringLiteral("clcode")) {
        mstrCurField = QStringLiteral("clcode");
        mdlDoc::ShowGoodsEditPicker(this, 1);
    }
}

// Writes the picker's answer into the items whose field name equals mstrCurField, ignoring case.
// Nothing happens if the panel has been closed meanwhile.
void dlgFindOrder::SetControlText(const QString&, const QString& sText, int) {
    if (!mCtrlItems) return;
    // Items are numbered from 1, and the null returned past the last one ends the loop.
    for (int i = 1; ControlItem* item = mCtrlItems->Item(i); ++i)
        if (item->FieldName.compare(mstrCurField, Qt::CaseInsensitive) == 0) item->SetText(sText);
}

// The goods code filter takes the chosen goods' code.
void dlgFindOrder::SetMtl(const clsMtl& mtl) { SetControlText(mtl.Code, mtl.Code, 0); }

// Gathers the state of the window into the filter that both the list statement and GetSqlContent
// are built from, so the two agree. It also writes the cleaned bill code back into its box, so the
// user sees the code that is searched for.
BillListQuery::ListFilter dlgFindOrder::ListFilterOf() {
    BillListQuery::ListFilter f;
    f.orderType = mlngOrderType;
    f.table = mstrTableName;
    f.start = dtpStart->date();
    f.end = dtpEnd->date();
    f.auditIndex = cmbAutdit->currentIndex();
    f.billMan = cmbUserID->currentText();
    const QString cleaned = BillListQuery::CleanBillCode(txtCode->text());
    if (cleaned != txtCode->text()) txtCode->setText(cleaned);
    f.code = cleaned;
    // Asks isHidden and not isVisible: the money lists search from Form_Load, before the window is
    // shown, when isVisible would still be false and the tick would be ignored.
    f.unpaidBox = chkShowWSF->isChecked() && !chkShowWSF->isHidden();
    f.showVoided = chkShowDel->isChecked();
    // Users without the audit right see only the bills they made.
    const int msgId = mdlSystem::GetMsgIdByOrderType(mlngOrderType);
    // A type without a message number (0) has no right to check and is not limited to the user's
    // own bills here.
    if (gOnlySeeMe == 1 && msgId && mdlSystem::IsOperDenied(msgId, 5)) f.ownBillsOf = gUserName;
    // Fields count only while the panel is open and was built; otherwise the list stays empty.
    f.withFields = mbShowSql && mCtrlItems;
    if (f.withFields) {
        for (int i = 1; ControlItem* item = mCtrlItems->Item(i); ++i) {
            // The entry's data goes along only if the box still shows that entry's text. In an
            // editable box the index can stay on the old entry after the user types over it, and
            // the data would then name something other than the text.
            BillListQuery::FilterField field{item->FieldName, item->ControlType, item->Text(), {}};
            if (item->cmbBox && item->cmbBox->currentIndex() >= 0 &&
                item->cmbBox->itemText(item->cmbBox->currentIndex()) == item->cmbBox->currentText())
                field.itemData = item->cmbBox->currentData();
            f.fields.append(field);
        }
    }
    f.ordered = mlngMsgID != 0;
    return f;
}

QString dlgFindOrder::GetSqlContent() { return BillListQuery::SqlContent(ListFilterOf()); }

// Runs the search. It refuses without a chosen type or without the right to view it, builds the
// statement and loads the grid. Errors are logged and not shown.
void dlgFindOrder::LoadRsOrderToGrid() {
    try {
        if (cmbType->currentIndex() < 0) {
            Ui::MsgBox(QStringLiteral("请选择要查找的订单类型!"), Ui::Buttons::Ok, Ui::Icon::Warning);
            cmbType->setFocus();
            return;
        }
        mlngOrderType = cmbType->currentData().toInt();
        const int msgId = mdlSystem::GetMsgIdByOrderType(mlngOrderType);
        if (msgId && mdlSystem::IsOperDenied(msgId, 1)) {
            Ui::MsgBox(QStringLiteral("用户") + gUserName +
                           QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限！") + QChar(13) + QChar(13) +
                           QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // The picker keeps the view chosen in Form_Load; the table of the type itself would
        // replace it here.
        if (mlngSelMode != 1) mstrTableName = mdlJxc::GetOrderTableName(mlngOrderType);
        // Kept in a member because ProcPrintPreview prints from it: the printed list is that of
        // the last search, even if the filters were changed since.
        mstrListSql = BillListQuery::ListSql(ListFilterOf());
        if (!gDbAdo) return;
        mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, mstrListSql, true, 0, false);
        if (mlngMsgID != 0 && mlngSelMode != 1) {
            // The order matters: the open amounts are computed in the grid, then summed, and the
            // mark column revealed here has to be counted when the last column is fitted.
            UpdateWSFMoney(*grdPage, mlngMsgID);
            mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
            keepLastColumnInView();
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("LoadRsOrderToGrid"), {}, e);
    }
}

// Shows the mark column and computes the open amount of each row. Headings are skipped by starting
// at FixedRows.
void dlgFindOrder::UpdateWSFMoney(Flex::FlexGrid& grid, int) {
    const int open = grid.ColIndex(QStringLiteral("WSFMoney"));
    const int mark = grid.ColIndex(QStringLiteral("SFKFlag"));
    if (mark > 0) grid.SetColHidden(mark, false);
    // The totals row shows the same columns, or each sum sits one column off.
    if (&grid == grdPage && mark > 0 && mark < grdSum->Cols()) grdSum->SetColHidden(mark, false);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) updateOpenAmount(grid, r, open, mark);
}

// Open amount = total less the three amounts already settled. With TotalPrice 1000, YSFMoney 300,
// YTMoney 100 and YUSFK 50 it is 550 and the cell turns red. Columns missing from the layout count
// as zero. The mark goes back to 0, so a refreshed row starts out unmarked.
void dlgFindOrder::updateOpenAmount(Flex::FlexGrid& grid, int r, int open, int mark) {
    if (open > 0) {
        const Money value = number(cell(grid, r, QStringLiteral("TotalPrice"))) -
                            number(cell(grid, r, QStringLiteral("YSFMoney"))) -
                            number(cell(grid, r, QStringLiteral("YTMoney"))) - number(cell(grid, r, QStringLiteral("YUSFK")));
        grid.SetTextMatrix(r, open, value.ToText());
        if (value > Money()) grid.SetCell(Flex::CellProp::BackColor, r, open, QColor(255, 0, 0));
    }
    if (mark > 0) grid.SetTextMatrix(r, mark, QStringLiteral("0"));
}

// The numbers are those of RunCommand. Entries 5 and 6 differ in caption only; both lead to
// ProcBuildOrder, which takes the kind from mlngMsgID.
QList<std::pair<int, QString>> dlgFindOrder::ListMenuItems() const {
    if (mlngSelMode == 1) return {{7, QStringLiteral("插入")}, {1, QStringLiteral("查看")}, {4, QStringLiteral("显示隐藏列")}};
    QList<std::pair<int, QString>> items = {{1, QStringLiteral("查看")}, {4, QStringLiteral("显示隐藏列")}};
    if (mlngMsgID == 1404) items.append({5, QStringLiteral("生成收款单")});
    if (mlngMsgID == 1405) items.append({6, QStringLiteral("生成付款单")});
    items.append({8, QStringLiteral("附件管理")});
    return items;
}

void dlgFindOrder::showListMenu() {
    QMenu menu(this);
    for (const auto& [id, caption] : ListMenuItems())
        connect(menu.addAction(caption), &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    menu.exec(QCursor::pos());
}

// Carries out a list menu entry by its number; a number not handled here does nothing.
void dlgFindOrder::RunCommand(int id) {
    switch (id) {
    case 1: ProcSeeOrder(); break;
    case 4: dlgGridSet::Open(mdlSystem::MainWindowOrNull(), grdPage, mlngGridType, 0, nullptr, false); break;
    case 5: case 6: ProcBuildOrder(); break;
    case 7: if (mlngSelMode == 1) ProcInsertMtl(); break;
    case 8:
        // Needs a data row as the current row. The attachments are loaded before the grid is
        // shown; once it is visible, the row change handler keeps it in step with the list.
        if (grdPage->Row() < grdPage->FixedRows()) break;
        if (const QString id = cell(*grdPage, grdPage->Row(), QStringLiteral("ID")); !id.isEmpty()) mlngSelID = int(Vb::Val(id));
        LoadProp(mlngSelID);
        grdProp->show();
        break;
    default: break;
    }
}

// Opens the first selected row's bill, however many are selected. With no selection the row is -1,
// which lies below FixedRows, and nothing opens.
void dlgFindOrder::ProcSeeOrder() {
    try {
        const int row = grdPage->SelectedRows() > 0 ? grdPage->SelectedRow(0) : -1;
        if (row < grdPage->FixedRows()) return;
        clsOrder order;
        // Layouts that list lines instead of bills may carry the bill number as BillCode, so that
        // column is used when there is no Code.
        order.Code = grdPage->ColIndex(QStringLiteral("Code")) > 0 ? cell(*grdPage, row, QStringLiteral("Code"))
                                                                   : cell(*grdPage, row, QStringLiteral("BillCode"));
        order.SetOrderType(mlngOrderType);
        OrderWindows::OpenBill(mlngOrderType, mdlSystem::GetMsgIdByOrderType(mlngOrderType), &order, 2, this);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("ProcSeeOrder"), {}, e);
    }
}

// Hands each selected line to the parent bill window as goods. Nothing happens if that window
// cannot take goods lines, and lines whose goods are not found are skipped.
void dlgFindOrder::ProcInsertMtl() {
    OrderPeers::GoodsLineReceiver* receiver = OrderPeers::GoodsReceiverOf(mfrmParent);
    if (!receiver) return;
    for (int i = 0; i < grdPage->SelectedRows(); ++i) {
        const int row = grdPage->SelectedRow(i);
        if (row < grdPage->FixedRows()) continue;
        const MtlPtr mtl = mdlGridEx::LoadMtlByField(cell(*grdPage, row, QStringLiteral("CLCode")), 2, {},
                                                     QStringLiteral("Code"));
        if (!mtl) continue;
        // The goods record is loaded fresh, then price and quantity are replaced by those of the
        // listed line, so the new bill repeats what the old one had.
        mtl->SalePrice = number(cell(*grdPage, row, QStringLiteral("Price")));
        mtl->SetAmount(number(cell(*grdPage, row, QStringLiteral("Amount"))));
        receiver->InsertMtl(*mtl, false);
    }
}

// Lets editing start in the named columns only. The check for col > 0 keeps a key the layout lacks
// from matching a column of -1.
bool dlgFindOrder::BeforeEdit(int, int col) {
    static const QStringList editable = {"CLCode", "BillCode", "CLName", "Code",     "Amount",   "CJPrice",
                                         "OriginPrice", "Price", "Agio", "Cess", "SFKFlag", "BCSFMoney",
                                         "Remark", "FeeType", "FeeName"};
    for (const QString& key : editable)
        if (grdPage->ColIndex(key) == col && col > 0) return true;
    return false;
}

// Checks an entry before the grid takes it over: false keeps the old value, and text may be
// changed for the grid to store. Columns other than amount and mark are accepted as typed.
bool dlgFindOrder::ValidateEdit(int row, int col, QString& text) {
    const Money open = number(cell(*grdPage, row, QStringLiteral("WSFMoney")));
    const int amountCol = grdPage->ColIndex(QStringLiteral("BCSFMoney"));
    if (col == amountCol && col > 0) {
        const QString warning = ListReceipts::CheckAmount(open, number(text));
        // With nothing open no amount could be right, so the entry is emptied and accepted;
        // refusing it would hold the user in a cell that cannot be filled.
        if (open <= Money()) {
            Ui::MsgBox(warning, Ui::Buttons::Ok, Ui::Icon::Warning);
            text.clear();
            return true;
        }
        if (!warning.isEmpty()) {
            Ui::MsgBox(warning, Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
        // The amount is stored in its normal form, and written to the grid here already, because
        // the totals are summed from the cells and the edited text has not arrived there yet.
        text = number(text).ToText();
        grdPage->SetTextMatrix(row, col, text);
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
        return true;
    }
    if (isKey(*grdPage, col, "SFKFlag")) {
        bool ok = true;
        // Ticking the mark fills in the whole open amount, for example 550 for an open 550;
        // clearing it empties the amount. A tick on a row with nothing open is refused with a
        // message, and its amount is emptied as well.
        const bool marking = Vb::Val(text) != 0;
        if (marking && open > Money()) {
            if (amountCol > 0) grdPage->SetTextMatrix(row, amountCol, open.ToText());
        } else {
            if (marking) {
                Ui::MsgBox(QStringLiteral("无未收付款金额不能收付！"), Ui::Buttons::Ok, Ui::Icon::Warning);
                ok = false;
            }
            if (amountCol > 0) grdPage->SetTextMatrix(row, amountCol, {});
        }
        // Setting the mark changed the amount cell, so the totals have to follow.
        mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
        return ok;
    }
    return true;
}

// Turns the amounts entered in the list into receipts or payments. Rows are read from the grid,
// grouped by Plan, confirmed by the user and written. Afterwards the bills concerned are refreshed
// in the list, so that their open amounts take in the new bills.
void dlgFindOrder::ProcBuildOrder() {
    try {
        const ListReceipts::Kind kind = ListReceipts::KindOf(mlngMsgID);
        // A receipt or payment is a new bill of its type: the user must be allowed to add one.
        if (mdlSystem::CheckOperPerm(mdlSystem::GetMsgIdByOrderType(kind.newType), 2)) return;
        const QList<ListReceipts::Group> groups = ListReceipts::Plan(ListReceipts::RowsFromGrid(*grdPage, kind.partyKey));
        if (Ui::MsgBox(QStringLiteral("本次") + kind.word + QStringLiteral("额为:") +
                           ListReceipts::GrandTotal(groups).ToText() + QStringLiteral("是否确认") + kind.word +
                           QStringLiteral("？"),
                       Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok)
            return;
        if (groups.isEmpty()) {
            Ui::MsgBox(QStringLiteral("请设置需要") + kind.word +
                           QStringLiteral("的内容，单击【收付款】列标志进行收付款操作,也可以在【本次收付款金额】直接输入") +
                           kind.word + QStringLiteral(" 金额"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        // The result tells three things apart: an error, which ends the work here; bills another
        // user settled in the meantime, which are named and left out; and the codes of the bills
        // written.
        const ListReceipts::Written result = ListReceipts::Write(kind, groups);
        if (!result.error.isEmpty()) {
            Ui::MsgBox(kind.word + QStringLiteral("单未能生成：") + result.error, Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        if (!result.settled.isEmpty())
            Ui::MsgBox(QStringLiteral("单据") + result.settled.join(QStringLiteral("、")) + QStringLiteral("已被其他用户") +
                           kind.word + QStringLiteral("，未生成"),
                       Ui::Buttons::Ok, Ui::Icon::Warning);
        // Collected from all groups, including bills found settled, so that their rows are
        // refreshed too and show the other user's receipt or payment.
        QStringList touched;
        for (const ListReceipts::Group& group : groups)
            for (const ListReceipts::ListRow& line : group.lines) touched << line.code;
        const QStringList& written = result.codes;
        if (written.isEmpty()) {
            RefreshListedBills(touched);
            return;
        }
        if (Ui::MsgBox(QStringLiteral("已经成功生成") + kind.word + QStringLiteral("单，是否查看生成的") + kind.word +
                           QStringLiteral("单"),
                       Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes) {
            // An open bill window is closed before the new bill is shown. Of several bills
            // written, the last one is opened.
            if (frmMain* main = frmMain::Instance()) main->UnloadDlg(QStringLiteral("dlgOrder"));
            clsOrder last;
            last.Code = written.last();
            last.SetOrderType(kind.newType);
            OrderWindows::OpenBill(kind.newType, mdlSystem::GetMsgIdByOrderType(kind.newType), &last, 0, nullptr);
        }
        RefreshListedBills(touched);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kWindow, QStringLiteral("ProcBuildOrder"), {}, e);
    }
}

// Lets an administrator choose which bill types LoadOrderList offers. A tick means hidden. The box
// of this window keeps its entries, since IsHide is read when a list window loads.
void dlgFindOrder::SetOrderListHidden() {
    // Which bill types the lists offer is the shop's configuration.
    if (!mdlSystem::IsAdministrator()) {
        Ui::MsgBox(mdlSystem::OperDeniedMessage(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    dlgInput dlg(mdlSystem::MainWindowOrNull());
    dlg.Init(14);
    Ui::ExecModal(dlg);
    if (dlg.mRet != 1 || !gDbSys) return;
    // Each entry is written, changed or not, using the OrderList ID kept in the item's user data.
    for (int i = 0; i < dlg.lstBox->count(); ++i) {
        const QListWidgetItem* item = dlg.lstBox->item(i);
        const int id = item->data(Qt::UserRole).toInt();
        const bool hide = item->checkState() == Qt::Checked;
        gDbSys->ExecuteSql(QStringLiteral("Update OrderList Set IsHide=") + (hide ? QStringLiteral("1") : QStringLiteral("0")) +
                           QStringLiteral(" Where ID=") + Sql::Num(id));
    }
}

void dlgFindOrder::OpenTypeSet() {
    mdlTypeWindows::OpenTypeSet(mdlTypeWindows::TypeSetMode::AllLists, {}, 0, mdlSystem::MainWindowOrNull());
}

// Attachments are kept in a table named after the bill table with FJ added, and tied to the bill
// by ObjID, so mstrTableName has to be set before.
void dlgFindOrder::LoadProp(int billId) {
    mdlGridEx::InitGrid(grdProp, mlngPropGridType, true, 0);
    if (gDbAdo)
        mdlGridEx::LoadGridBySQL(*grdProp, *gDbAdo, QStringLiteral("Select * From  ") + Sql::Name(mstrTableName + QStringLiteral("FJ")) +
                                                         QStringLiteral("  Where ObjID=") + Sql::Num(billId) +
                                                         QStringLiteral(" Order By ID"),
                                 true, 0, false);
}

// Commands of the attachment grid: 1124 inserts, 1126 deletes, 1131 views; other numbers are
// ignored. They act on the bill in mlngSelID.
void dlgFindOrder::WinCmdMsg(int id) {
    if (!gDbAdo || (id != 1124 && id != 1126 && id != 1131)) return;
    const QString table = mstrTableName + QStringLiteral("FJ");
    // Changing a bill's attachments is changing the bill.
    if (id != 1131 && mdlSystem::CheckOperPerm(mdlSystem::GetMsgIdByOrderType(mlngOrderType), 3)) return;
    // Deleting works from the rows of the attachment grid and needs no bill record, so it is done
    // before the bill is read.
    if (id == 1126) {
        mdlGridEx::GridDelFromDB(*grdProp, *gDbAdo, table, false);
        return;
    }
    const RecordsetPtr bill = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mstrTableName) +
                                                    QStringLiteral(" Where ID=") + Sql::Num(mlngSelID));
    if (id == 1131) {
        const QString code = bill && !bill->IsEOF() ? bill->ValueOr(QStringLiteral("Code")).toString() : QString();
        // The files are looked for in a folder named after the bill's code below the type's report
        // path.
        mdlDraw::OpenAttachFile(*grdProp, gDftPathWork, mstrRptPath + u'/' + code);
        return;
    }
    // A new attachment needs a bill that exists, since its ID becomes the link; viewing has
    // already returned above.
    if (mlngSelID <= 0 || !bill || bill->IsEOF()) {
        Ui::MsgBox(QStringLiteral("未选定左边单据内容，无法上传附件"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    mdlDoc::ObjectAddEdit(2, mlngSelID, grdProp, mlngPropGridType, table, {}, bill.get(), {}, 0, gDbAdo.get());
}

QString dlgFindOrder::TemplatePath() const { return ListPrinting::TemplatePath(gDftPathRpt, mstrRptPath, mstrRptFile); }

namespace {
const QString kNoReports = QStringLiteral("报表打印将在以后的版本中提供。");
}  // namespace

// Prints the listed bills on the chosen template, the selected rows or all of them. Bills that may
// not be printed again are named in a message and the rest go on; if none remain, nothing is
// printed.
void dlgFindOrder::PrintOrderList(bool allRows) {
    if (mdlSystem::CheckOperPerm(mdlSystem::GetMsgIdByOrderType(mlngOrderType), 7)) return;
    // All rows are printed by selecting them first, so one loop serves both cases. The selection
    // stays on the whole list afterwards.
    if (allRows && grdPage->Rows() > grdPage->FixedRows())
        grdPage->Select(grdPage->FixedRows(), 1, grdPage->Rows() - 1, grdPage->Cols() - 1);
    QList<ListPrinting::ListedBill> bills;
    for (int i = 0; i < grdPage->SelectedRows(); ++i) {
        const int row = grdPage->SelectedRow(i);
        // Heading rows can be part of a selection and are left out. An empty FlagE is read as 0.
        if (row >= grdPage->FixedRows())
            bills.append({cell(*grdPage, row, QStringLiteral("Code")), int(Vb::Val(cell(*grdPage, row, QStringLiteral("FlagE"))))});
    }
    if (bills.isEmpty()) {
        Ui::MsgBox(QStringLiteral("请选中要打印的单据！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // A printed bill prints again only for an administrator when the shop prints once.
    const ListPrinting::Choice choice = ListPrinting::Choose(bills, gPrintOne == 1 && !mdlSystem::IsAdministrator());
    if (!choice.refused.isEmpty())
        Ui::MsgBox(QStringLiteral("以下单据已经打印过，不能重复打印：") + choice.refused.join(QStringLiteral("，")),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    if (choice.codes.isEmpty()) return;
    const QString path = TemplatePath();
    if (!QFileInfo::exists(path))
        Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请选择相应的报表文件！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
    if (!ListPrinting::Print({ListPrinting::Job::Bills, path, ListPrinting::LinesSql(choice.codes), windowTitle(),
                              choice.codes, mlngOrderType}))
        Ui::MsgBox(kNoReports);
}

// Prints the list of the last search on the list's own template, by running mstrListSql again.
// Without the template file nothing is printed.
void dlgFindOrder::ProcPrintPreview() {
    if (mdlSystem::CheckOperPerm(mdlSystem::GetMsgIdByOrderType(mlngOrderType), 7)) return;
    // The list as it is shown, not a bill's template filled with list rows.
    const QString path = ListPrinting::ListTemplatePath(gDftPathRpt);
    if (!QFileInfo::exists(path)) {
        Ui::MsgBox(QStringLiteral("报表文件[") + path + QStringLiteral("]不存在，请选择相应的报表文件！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
    if (!ListPrinting::Print({ListPrinting::Job::List, path, mstrListSql, windowTitle()})) Ui::MsgBox(kNoReports);
}

// Brings one bill's row up to date after it was changed elsewhere. A bill not in the list is
// appended for operation 2 only; for other operations it is left out. A bill no longer in the
// table changes nothing.
void dlgFindOrder::LoadOrderToGridByRow(const clsOrder& order, int operation) {
    if (!gDbAdo || mstrTableName.isEmpty()) return;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mstrTableName) +
                                                  QStringLiteral(" Where Code=") + Sql::Text(order.Code));
    if (!rs || rs->IsEOF()) return;
    int row = -1;
    // The condition on row ends the loop at the first match.
    for (int r = grdPage->FixedRows(); r < grdPage->Rows() && row < 0; ++r)
        if (cell(*grdPage, r, QStringLiteral("Code")) == order.Code) row = r;
    if (row < 0 && operation == 2) {
        grdPage->SetRows(grdPage->Rows() + 1);
        row = grdPage->Rows() - 1;
    }
    if (row >= 0) mdlGridEx::RefreshGridRowByRs(grdPage, *rs, row);
}

// The money lists show their 收付款 column besides the layout's: the last
// column (备注) gives up width, down to a small one, so that the list still
// ends in view, and takes it back as the window grows. The width given up
// is never kept as the layout's.
void dlgFindOrder::keepLastColumnInView() {
    Flex::FlexGrid& grid = *grdPage;
    if (!grid.isVisible()) return;  // a window not laid out yet has no width to fit into
    int last = -1, before = 0;
    for (int c = 0; c < grid.Cols(); ++c) {
        if (grid.ColHidden(c) || grid.ColWidth(c) <= 0) continue;
        // Sums the widths of the visible columns before the last one: a column is added only when
        // a further visible one follows it.
        if (last >= 0) before += grid.ColWidth(last);
        last = c;
    }
    if (last <= 0) return;
    // Takes the column's full width the first time, and again when it is no longer the width set
    // here, which means that the user or a new layout changed it.
    if (lastColumnWidth_ <= 0 || grid.ColWidth(last) != fittedWidth_) lastColumnWidth_ = grid.ColWidth(last);
    constexpr int kNarrowest = 600;
    // Measured from where the grid draws the column, a pixel spare for rounding.
    const int left = grid.ColPos(last) >= 0 ? grid.ColPos(last) : before;
    // What is left of the view beside the other columns, in twips like the column widths; it can
    // be negative when they already fill the view.
    const int room = Flex::PixelsToTwips(grid.viewport()->width() - 1) - left;
    // With a full width of 2000, room for 1200 gives 1200, room for 300 gives 600 and room for
    // 3000 gives 2000. The inner min serves columns narrower than 600: a full width of 400 stays
    // 400, and the lower bound of clamp may not exceed the upper.
    fittedWidth_ = std::clamp(room, std::min(kNarrowest, lastColumnWidth_), lastColumnWidth_);
    grid.SetColWidth(last, fittedWidth_);
    // The totals row takes the same width so that both grids scroll and end alike.
    if (last < grdSum->Cols()) grdSum->SetColWidth(last, fittedWidth_);
    fittedColumn_ = last;
}

// Refits the last column when the money list changes size, and starts the search on Enter in the
// bill code box.
bool dlgFindOrder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdPage->viewport() && event->type() == QEvent::Resize && mlngMsgID != 0 && mlngSelMode != 1)
        keepLastColumnInView();
    if (watched == txtCode && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LoadRsOrderToGrid();
            // The key is consumed; passed on, QDialog would take Enter as a press of its default
            // button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Stores placement, column widths and filter choices. The mode members are reset at the very end,
// because placementKey reads mlngSelMode.
void dlgFindOrder::saveSettings() {
    mdlReg::SaveFormPosEx(this, placementKey());
    // Puts back the full width in place of the fitted one, so that a narrow window does not shrink
    // the saved layout. A width that differs from the fitted one was set by the user and is saved
    // as it is.
    if (fittedColumn_ > 0 && fittedColumn_ < grdPage->Cols() && grdPage->ColWidth(fittedColumn_) == fittedWidth_)
        grdPage->SetColWidth(fittedColumn_, lastColumnWidth_);
    // Grid type 0 means no layout was chosen, so there is nothing to save the widths under.
    if (mlngGridType != 0) mdlGridEx::SaveGridColWidth(grdPage, mlngGridType);
    mdlReg::SaveRegSetting(QStringLiteral("AuditListIndex"), cmbAutdit->currentIndex());
    if (cmbType->currentIndex() >= 0) mdlReg::SaveRegSetting(QStringLiteral("OrderListIndex"), cmbType->currentData().toInt());
    mdlReg::SaveRegSetting(QStringLiteral("chkShowWSF"), chkShowWSF->isChecked() ? 1 : 0);
    mdlReg::SaveRegSetting(QStringLiteral("chkShowDel"), chkShowDel->isChecked() ? 1 : 0);
    mlngMsgID = 0;
    mlngSelMode = 0;
}

// Clearing mbLoaded makes the settings be saved once per load; a second close event would
// otherwise store them under the reset mode.
void dlgFindOrder::closeEvent(QCloseEvent* event) {
    if (mbLoaded) saveSettings();
    mbLoaded = false;
    QDialog::closeEvent(event);
}

namespace BillListWindows {

// Makes the bill list reachable by window name. A request that names a bill window gets the
// picker; other requests get a list window.
void Register() {
    ListReportPrinter::Install();
    RelOrderWindows::Register();
    mdlNav::RegisterWindowOpener(kWindow, [](const mdlNav::WindowRequest& r) {
        const mdlNav::BillListRequest asked = mdlNav::BillListRequest::Read(r);
        if (asked.pickerFor) {
            OpenPicker(asked.pickerFor, asked.billType.value_or(0));
            return;
        }
        auto* window = new dlgFindOrder(mdlSystem::MainWindowOrNull());
        window->setAttribute(Qt::WA_DeleteOnClose);
        // The order is fixed: Init sets the message number to 0, SetMsgID puts in the requested
        // one, and Form_Load reads it. The caption follows last, as Form_Load sets a title of its
        // own for the money lists.
        window->Init(nullptr, asked.billType.value_or(mdlReg::GetRegSetting(QStringLiteral("OrderListIndex"), 41).toInt()));
        window->SetMsgID(asked.msgId);
        window->Form_Load();
        if (!asked.caption.isEmpty()) window->setWindowTitle(asked.caption);
        window->show();
    });
}

// Opens the picker as a child of the bill window, so Qt destroys it with that window and
// mfrmParent does not outlive it. The picker also deletes itself when closed, so the returned
// pointer must not be kept beyond that.
dlgFindOrder* OpenPicker(QWidget* billWindow, int orderType) {
    auto* window = new dlgFindOrder(billWindow);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->InitEx(billWindow, orderType);
    window->Form_Load();
    window->show();
    return window;
}

}  // namespace BillListWindows
