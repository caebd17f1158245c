/*
 * Runs the bill window: a row of bill-type settings is turned into toolbars, header fields and a
 * grid of goods lines, and one bill record is kept in step with them. Init has to succeed before
 * Form_Load, which works from the layout numbers and the caption Init stored. A scanned, typed or
 * picked line goes in through insertLine, which puts a shared line object on a grid row. The
 * totals are then recounted from the lines by CalcOrderMtlPrice or, for scans, moved by one row's
 * difference; mbTotalsInStep tells whether the kept sums still match the lines. mbChanged decides
 * whether leaving asks to save, and mbCodeTaken whether closing gives a drawn bill number back.
 */
#include "order/dlgOrder.h"

#include "lookups/ListHelpers.h"
#include "order/OrderHotel.h"
#include "order/OrderWindowName.h"

#include "billstore/OrderInfo.h"
#include "bills/OrderControls.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/EditCommands.h"
#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "order/OrderLineRows.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FormBuilder.h"
#include "grid/mdlGridEx.h"
#include "lookups/OrderCode.h"
#include "lookups/OrderTables.h"
#include "lookups/ScaleBarcode.h"
#include "order/AgioList.h"
#include "order/BarcodeText.h"
#include "order/ScanBox.h"
#include "order/OrderCommands.h"
#include "order/OrderPrompts.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/MenuButton.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WholeText.h"
#include "records/Pickers.h"
#include "stock/BomExpand.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"
#include "stock/StockCache.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

using RowValues::Number;

namespace {


QString numText(Money value) { return value.ToText(); }

// The key becomes the action's object name, which is how TopButton finds it again. The caption can
// therefore change, as when InitToolbarButtons turns Delete into 作废, without breaking a look-up.
QAction* addButton(QToolBar* bar, const QString& key, const QString& caption) {
    QAction* a = bar->addAction(caption);
    a->setObjectName(key);
    return a;
}

// A box the user reads but does not type in: its number, name or date shows whole.
QLineEdit* lockedBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    Ui::KeepTextWhole(*box);
    return box;
}

// The generate-bill menu of the main toolbar by bill type.
QList<QPair<QString, QString>> buildOrderItems(int orderType) {
    // The first text of a pair becomes the object name of the menu action, the second its caption.
    // Type 53 shares the single entry of 4703, and a type without a case gets an empty list.
    switch (orderType) {
        case 1: return {{"buildcgrkd", "生成采购收货单"}};
        case 2: return {{"buildxsckd", "生成销售出库单"}};
        case 6: return {{"buildcklld", "生成领料出库单"}, {"buildscddtocgdd", "生成采购订单"}};
        case 31: return {{"buildcgthd", "生成采购退货单"}};
        case 41: return {{"buildxsthd", "生成销售退货单"}};
        case 53:
        case 4703: return {{"SelYSD", "选择验收单"}};
        case 4701: return {{"FinishWork", "完工处理"}, {"UnFinishWork", "反完工处理"}};
        case 4702:
            return {{"SelJHD", "选择计划单"},   {"BuildLLD", "生产领料单"},     {"BuildTLD", "生成退料单"},
                    {"BuildYSD", "生成验收单"}, {"FinishWork", "完工处理"},     {"UnFinishWork", "反完工处理"},
                    {"CheckBom", "检查加工单"}};
        case 4704: return {{"SelJGD", "选择加工单"}, {"CheckBom", "检查验收单"}};
        default: return {};
    }
}

}  // namespace

// The fixed widgets are built before a bill type is known; Form_Load later shows, hides and fills
// them by type. A caller therefore goes through constructor, Init and Form_Load in that order.
dlgOrder::dlgOrder(QWidget* parent) : QDialog(parent) {
    setObjectName(kOrderWindowName);
    buildControls();
    resize(1000, 640);  // a first opening; a stored placement replaces it
}

// Defaulted here, where clsOrder and ControlItems are complete types: the unique_ptr members need
// that to delete what they hold.
dlgOrder::~dlgOrder() = default;

// ---- set-up ----

bool dlgOrder::Init(const clsOrder* cOrder, int lngID, int lngModal, int lngObjID, const QString& strMsg) {
    // mlngID is the key of the settings row, the header fields and the stored options.
    // mlngOrderType, read from that row further down, picks the tables, the number sequence and
    // the special cases. The two can differ, so one must not be passed for the other.
    mlngModal = lngModal;
    mlngObjID = lngObjID;
    mlngID = lngID;
    mlngSeeMode = 0;
    OrderConfig::OrderTypeRow row;
    if (!OrderConfig::InitOrderInfo(lngID, row)) {
        // Opening it on the tables of bill type 0 would show and store a bill of no type.
        Ui::MsgBox(QStringLiteral("单据类型[%1]没有设置，无法打开单据！").arg(lngID), Ui::Buttons::Ok, Ui::Icon::Warning);
        // On false the caption, table names and layout numbers are still those from before the
        // call, so Form_Load must not follow.
        return false;
    }
    mlngOrderType = row.OrderType;
    // The main grid layout is adapted to the edition in gSoftID; the child and related layouts are
    // taken as the row has them.
    mlngGridType = OrderConfig::EditionGridType(row.GridType, gSoftID);
    mlngGridTypeC = row.ChildGridType;
    mstrCaption = row.Caption;
    mlngBusinessType = row.BusinessType;
    mlngInOutType = row.InOutType;
    mstrPreCode = row.PreCode;
    mlngRelGridType = row.RelGridType;
    mstrParentPath = row.ParentPath;
    mstrRptFileName = row.RptFileName;
    mstrFormat = row.Format;
    mstrTableGroup = row.TableGroup;
    mstrTableGroupEx = row.TableGroupEx;
    mstrTableName = mdlJxc::GetOrderTableName(mlngOrderType);
    mstrTableProp = mdlJxc::GetOrderDetailTableName(mlngOrderType);
    mbChanged = false;
    // The window keeps a clone, not the pointer, so the caller may drop its bill once Init
    // returns. Null stands for a new bill, which LoadStartOrder then makes.
    mOrder = cOrder ? std::make_unique<clsOrder>(cOrder->Clone()) : nullptr;
    mstrMsg = strMsg;
    // The value 1 is what shows the merge-code box, lets ApplyOrderAgio change the lines one by
    // one and lets CmdBars_Update rule on line commands.
    mlngPropType = GetPropType(mlngOrderType);
    mlngResult = 2;
    mlngAddAfterOpen = 0;
    if (cOrder && cOrder->OperType == 5) mlngOpenForAuth = 1;
    return true;
}

// ---- controls ----

void dlgOrder::buildControls() {
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(3);  // the height goes to the lines
    // Builds five bars: the tbrTop ones go into the row just below, tbrProp and tbrRelOper into
    // the options row further down. The call has to come before both rows are filled.
    buildToolbars();
    auto* bars = new QHBoxLayout;
    bars->addWidget(tbrTop0);
    bars->addWidget(tbrTop1);
    bars->addWidget(tbrTop2);
    bars->addStretch();
    main->addLayout(bars);

    auto* title = new QHBoxLayout;
    lblOrderName = new QLabel(this);
    QFont big = lblOrderName->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    lblOrderName->setFont(big);
    lblFlag = new QLabel(QStringLiteral("审核标志"), this);
    lblFlag->setObjectName(QStringLiteral("lblFlag"));
    lblFlagF = new QLabel(QStringLiteral("引用标志"), this);
    lblSFK = new QLabel(this);
    lblSFK->hide();
    dtpDate = new QDateTimeEdit(QDateTime::currentDateTime(), this);
    dtpDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    txtCode = lockedBox(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    title->addWidget(lblOrderName);
    title->addWidget(lblFlag);
    title->addWidget(lblFlagF);
    title->addWidget(lblSFK);
    title->addStretch();
    title->addWidget(new QLabel(QStringLiteral("日期"), this));
    title->addWidget(dtpDate);
    title->addWidget(new QLabel(QStringLiteral("单据编号"), this));
    title->addWidget(txtCode);
    main->addLayout(title);

    // An empty frame at first; InitDynamicControl gives it to the header fields of the bill type.
    // The minimum height keeps the strip open for a type that has none.
    frameLine = new QWidget(this);
    frameLine->setObjectName(QStringLiteral("frameLine"));
    frameLine->setMinimumHeight(60);
    main->addWidget(frameLine);

    auto* options = new QHBoxLayout;
    chkShowFZInPut = new QCheckBox(QStringLiteral("辅助输入"), this);
    optInputMode[0] = new QRadioButton(QStringLiteral("条码扫描模式"), this);
    optInputMode[1] = new QRadioButton(QStringLiteral("手工模式"), this);
    chkMergeCode = new QCheckBox(QStringLiteral("合并编码"), this);
    chkPrintGroup = new QCheckBox(QStringLiteral("分组打印"), this);
    chkPrintGroup->hide();
    chkFZUnit = new QCheckBox(QStringLiteral("多单位"), this);
    chkFZUnit->setObjectName(QStringLiteral("chkFZUnit"));
    chkGCLInPutType = new QCheckBox(QStringLiteral("显示尺码"), this);
    chkGCLInPutType->setObjectName(QStringLiteral("chkGCLInPutType"));
    chkGCLInPutType->hide();
    options->addWidget(chkShowFZInPut);
    options->addWidget(chkFZUnit);
    options->addWidget(chkGCLInPutType);
    options->addWidget(optInputMode[0]);
    options->addWidget(optInputMode[1]);
    options->addWidget(chkMergeCode);
    options->addWidget(tbrProp);
    options->addWidget(tbrRelOper);
    options->addStretch();
    main->addLayout(options);

    // The index is the input mode: 0 for the scan row, 1 for the typed panel. optInputMode is
    // numbered the same way, so showEntryRow and readOptions can use one number for the button and
    // its row.
    frameInput[0] = new QGroupBox(QStringLiteral("F3定位条码输入,F4定位数量"), this);
    auto* scan = new QHBoxLayout(frameInput[0]);
    txtBarCode = new QLineEdit(frameInput[0]);
    txtBarCode->setObjectName(QStringLiteral("txtBarCode"));
    cmbSep = new QComboBox(frameInput[0]);
    // The shown text itself is kept in mstrSep, stored under BarCodeSep and given to
    // BarcodeText::Separator. A reworded entry would no longer match what readOptions finds in the
    // settings.
    cmbSep->addItems({QStringLiteral("Tab键"), QStringLiteral("逗号")});
    chkBarCodeMode = new QCheckBox(QStringLiteral("带防伪码混合输入"), frameInput[0]);
    scan->addWidget(new QLabel(QStringLiteral("条码"), frameInput[0]));
    scan->addWidget(txtBarCode, 1);
    scan->addWidget(new QLabel(QStringLiteral("条码数量分隔符："), frameInput[0]));
    scan->addWidget(cmbSep);
    scan->addWidget(chkBarCodeMode);

    frameInput[1] = new QGroupBox(QStringLiteral("条码输入 请将光标移动到条码框"), this);
    auto* panel = new QHBoxLayout(frameInput[1]);
    txtCLCode = new QLineEdit(frameInput[1]);
    cmdBrow = new QToolButton(frameInput[1]);
    cmdBrow->setText(QStringLiteral("..."));
    txtCLName = new QLineEdit(frameInput[1]);
    txtAmount = new QLineEdit(frameInput[1]);
    txtPrice = new QLineEdit(frameInput[1]);
    cmbUnit = new QComboBox(frameInput[1]);
    cmbUnit->setEditable(true);
    const QList<QPair<QString, QWidget*>> boxes = {{"商品编码", txtCLCode}, {"", cmdBrow},      {"名称", txtCLName},
                                                   {"数量", txtAmount},     {"单位", cmbUnit}, {"单价", txtPrice}};
    // A pair with an empty caption gets no label, which puts the browse button directly after the
    // code box.
    for (const auto& [caption, box] : boxes) {
        if (!caption.isEmpty()) panel->addWidget(new QLabel(caption, frameInput[1]));
        panel->addWidget(box);
    }
    main->addWidget(frameInput[0]);
    main->addWidget(frameInput[1]);

    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    grdSum = new Flex::FlexGrid(this);
    grdSum->setObjectName(QStringLiteral("grdSum"));
    grdSum->setMaximumHeight(48);
    // The one widget here with a stretch factor, so it takes the height the other rows leave; the
    // total row under it is held to 48 pixels.
    main->addWidget(grdPage, 1);
    main->addWidget(grdSum);

    auto* status = new QHBoxLayout;
    txtBillMan = lockedBox(this);
    txtBillMan->setObjectName(QStringLiteral("txtBillMan"));
    txtBillDate = lockedBox(this);
    txtAuthMan = lockedBox(this);
    txtAuthDate = lockedBox(this);
    const QList<QPair<QString, QLineEdit*>> strip = {
        {"操作员", txtBillMan}, {"制单日期", txtBillDate}, {"审核人", txtAuthMan}, {"审核日期", txtAuthDate}};
    for (const auto& [caption, box] : strip) {
        status->addWidget(new QLabel(caption, this));
        status->addWidget(box);
    }
    main->addLayout(status);

    connect(txtBarCode, &QLineEdit::returnPressed, this, &dlgOrder::InsertMtlByCode);
    // The separator is passed as a function, not as a value, so that one read later by readOptions
    // or picked in cmbSep applies without connecting again.
    ScanBox::TakeTabs(*txtBarCode, [this] { return BarcodeText::Separator(mstrSep); });
    connect(txtCLCode, &QLineEdit::returnPressed, this, &dlgOrder::LookUpPanelCode);
    connect(cmdBrow, &QToolButton::clicked, this, [this] {
        // The goods window's choice comes back through SetMtl into this panel.
        mstrCurField = QStringLiteral("clcode");
        // SetMtl tests this flag first and clears it. While it is 1, the goods chosen fill the
        // code, name and unit boxes of the panel instead of the header fields and the grid.
        mlngPickForPanel = 1;
        mdlDoc::ShowGoodsEditPicker(this, mlngModal);
    });
    connect(txtAmount, &QLineEdit::returnPressed, this, [this] {
        // With KeyEnter other than 0, Enter in the quantity moves on to an emptied price box and
        // the line is added by Enter there. With 0, the default, the line is added at once, at the
        // price LookUpPanelCode filled in.
        if (mdlReg::GetRegSetting(QStringLiteral("KeyEnter"), 0).toInt() != 0) {
            txtPrice->clear();
            txtPrice->setFocus();
            return;
        }
        InsertMtlByInputPanel();
        txtCLCode->clear();
        txtCLCode->setFocus();
    });
    connect(txtPrice, &QLineEdit::returnPressed, this, [this] {
        InsertMtlByInputPanel();
        txtCLCode->clear();
        txtCLCode->setFocus();
    });
    // toggled also fires when readOptions or openScanBox changes the tick by code, so the number
    // and the rows follow those too.
    connect(chkShowFZInPut, &QCheckBox::toggled, this, [this](bool on) {
        mlngShowFZInPut = on ? 1 : 0;
        showEntryRow();
    });
    for (int i = 0; i < 2; ++i)
        connect(optInputMode[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of mode fires toggled twice, for the button going off and for the one
            // coming on. Only the second counts, so the click handler runs once, with the new
            // mode.
            if (on) optInputMode_Click(i);
        });
    // textActivated reports the user's choice and not the setCurrentIndex of readOptions. A stored
    // separator that is not in the list therefore stays in mstrSep until another is picked.
    connect(cmbSep, &QComboBox::textActivated, this, [this](const QString& text) { mstrSep = text; });

    CmdBars = new Bars::CommandBars(this);
    // The keys bound in Form_Load and the popup commands arrive here as ids and go on to
    // onCommand; the text that comes along is not used.
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { onCommand(id); });
    connect(CmdBars, &Bars::CommandBars::Update, this, &dlgOrder::CmdBars_Update);
    connectLineGrid();
    OrderCommands::BuildControls(*this);
    // Brings the two entry rows in line with the tick box from the start; readOptions does it
    // again once the stored choice is known. The line grid is not fitted yet, because mbLoaded is
    // still false.
    showEntryRow();
    buildLineTools();
}

void dlgOrder::buildToolbars() {
    tbrTop0 = new QToolBar(this);
    tbrTop0->setObjectName(QStringLiteral("tbrTop0"));
    // An empty caption marks a separator. It gets an object name like a button, so that
    // InitToolbarButtons can hide sep1 and sep2 through TopButton together with the buttons they
    // divide.
    const QList<QPair<QString, QString>> top = {
        {"Add", "新增"},    {"Edit", "修改"},    {"Delete", "删除"},     {"sep1", ""},        {"First", "首张"},
        {"Pre", "上张"},    {"Next", "下张"},    {"Last", "末张"},       {"Refresh", "刷新"}, {"sep2", ""},        {"Save", "保存"},
        {"OK", "确定"},     {"Audit", "审核"},   {"Auth", "送审"},       {"Oper", "操作"},    {"Card", "读卡"},
        {"Excel", "导出"},  {"PrintPreview", "预览"}, {"Exit", "退出"}};
    for (const auto& [key, caption] : top) {
        if (caption.isEmpty()) {
            tbrTop0->addSeparator()->setObjectName(key);
            continue;
        }
        QAction* a = addButton(tbrTop0, key, caption);
        // The menu starts empty; LoadStartOrder clears it and fills it by bill type.
        if (key == QStringLiteral("Oper")) Ui::SetButtonMenu(a, new QMenu(tbrTop0));
    }
    // The TopButton calls from here on use the result without a test, so their keys must stand in
    // the list above. A key renamed there has to be renamed here and in Form_Load, LoadStartOrder,
    // onCommand and InitToolbarButtons.
    TopButton(QStringLiteral("Auth"))->setVisible(false);
    for (const auto& [key, tip] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Add", "新增 (Ctrl+N)"}, {"Save", "保存 (Ctrl+S)"}, {"Audit", "审核 (F12)"},
             {"PrintPreview", "预览 (F10)"}, {"Exit", "退出 (Esc)"}})
        TopButton(QString::fromLatin1(key))->setToolTip(QString::fromUtf8(tip));
    // Printing and the confirm command come with the toolbar's own steps.
    for (const char* key : {"OK", "Excel", "PrintPreview"})
        TopButton(QString::fromLatin1(key))->setEnabled(false);

    tbrTop1 = new QToolBar(this);
    tbrTop1->setObjectName(QStringLiteral("tbrTop1"));
    addButton(tbrTop1, QStringLiteral("SaveAdd"), QStringLiteral("保存并新增"))->setEnabled(false);
    // Hidden at first. InitToolbarButtons looks at this button's own visibility to decide whether
    // tbrTop1 shows in a modal window.
    addButton(tbrTop1, QStringLiteral("JZ"), QStringLiteral("记账"))->setVisible(false);
    tbrTop2 = new QToolBar(this);
    tbrTop2->setObjectName(QStringLiteral("tbrTop2"));
    // Shares its key with a button of tbrTop0. TopButton searches that bar alone, so it does not
    // return this one.
    QAction* print = addButton(tbrTop2, QStringLiteral("PrintPreview"), QStringLiteral("打印预览"));
    print->setEnabled(false);
    auto* printMenu = new QMenu(tbrTop2);
    printMenu->addAction(QStringLiteral("打印Word"))->setObjectName(QStringLiteral("PrintWord"));
    Ui::SetButtonMenu(print, printMenu);

    tbrProp = new QToolBar(this);
    tbrProp->setObjectName(QStringLiteral("tbrProp"));
    tbrRelOper = new QToolBar(this);
    tbrRelOper->setObjectName(QStringLiteral("tbrRelOper"));
    // Must stay the first action of this bar, with sizecols as the second: Form_Load reaches both
    // by position, 0 and 1, and an action added before them would shift that.
    QAction* rel = addButton(tbrRelOper, QStringLiteral("relorder"), QStringLiteral("引用单据"));
    auto* relMenu = new QMenu(tbrRelOper);
    // The key serves as the caption as well as the object name. RelMenuItem finds the entries by
    // it, and their visibility is settled when the window loads.
    for (const char* key : {"preorder", "relxsdd", "relcgjh", "relcgsq", "relfksq"})
        relMenu->addAction(QString::fromLatin1(key))->setObjectName(QString::fromLatin1(key));
    Ui::SetButtonMenu(rel, relMenu);
    QAction* sizes = addButton(tbrRelOper, QStringLiteral("sizecols"), QStringLiteral("尺码显示"));
    auto* sizeMenu = new QMenu(tbrRelOper);
    sizeMenu->addAction(QStringLiteral("尺码组设置"))->setObjectName(QStringLiteral("sizeset"));
    sizeMenu->addAction(QStringLiteral("颜色组设置"))->setObjectName(QStringLiteral("colorset"));
    Ui::SetButtonMenu(sizes, sizeMenu);
    QAction* auth = addButton(tbrRelOper, QStringLiteral("Auth"), QStringLiteral("评审"));
    auth->setToolTip(QStringLiteral("审核意见"));
    auth->setVisible(false);
    addButton(tbrRelOper, QStringLiteral("testamount"), QStringLiteral("输入数量"))->setVisible(false);
}

// Searches tbrTop0 by object name, separators included, and gives null for an unknown key.
QAction* dlgOrder::TopButton(const QString& key) const {
    for (QAction* a : tbrTop0->actions())
        if (a->objectName() == key) return a;
    return nullptr;
}

// Looks through the menus of this bar in turn, so a key used in two of them would give the entry
// of the first. The result is null when none has the key; the calls in Form_Load and
// InitToolbarButtons pass keys set in buildToolbars.
QAction* dlgOrder::RelMenuItem(const QString& key) const {
    for (QAction* a : tbrRelOper->actions()) {
        if (!a->menu()) continue;
        for (QAction* item : a->menu()->actions())
            if (item->objectName() == key) return item;
    }
    return nullptr;
}

// A row shows when the box is ticked and its index equals mlngInputMode, so the two never show
// together: ticked with mode 1, row 0 is hidden and row 1 shown.
void dlgOrder::showEntryRow() {
    const bool on = chkShowFZInPut->isChecked();
    for (int i = 0; i < 2; ++i) frameInput[i]->setVisible(on && mlngInputMode == i);
    // The entry row takes height: the lines give it back, so that the bill still fits the work area.
    if (mbLoaded) fitLineGrid();
}

// ---- loading and closing ----

QString dlgOrder::optionKey(const QString& word) const { return kOrderWindowName + word + QString::number(mlngID); }

// The order of steps counts. The grids and header fields come before the start bill, because
// ProcOrder sets the grids' rows and asks hasField which warehouse to fill in. Window placement
// and the fitting of the lines come last. An exception is logged and ends the set-up at the step
// it reached.
void dlgOrder::Form_Load() {
    try {
        mbLoaded = false;
        mbSaved = false;
        lblOrderName->setText(mstrCaption);
        QString relCaption;
        const bool rel = mdlJxc::GetRelOrderCaption(mlngOrderType, relCaption);
        QAction* relOrder = tbrRelOper->actions().value(0);
        relOrder->setVisible(rel);
        // With gLanMul and gLanKind both 1 the text from buildToolbars stays. Otherwise the
        // caption found for the bill type replaces it, unless that is empty.
        if (!(gLanMul == 1 && gLanKind == 1) && !relCaption.isEmpty()) relOrder->setText(relCaption);
        // A child layout of 0 is a bill type without lines. Its grids and line bars are hidden
        // rather than removed, so code that reads grdPage later still has an object to ask.
        if (mlngGridTypeC != 0) {
            mdlGridEx::InitGrid(grdPage, mlngGridTypeC, true, mlngMsgID);
            mdlGridEx::InitGrid(grdSum, mlngGridTypeC, false, mlngMsgID);
            grdSum->setEnabled(false);
            if (mlngOrderType == 9) {
                // The value is tested again below, where 92 is what shows the opinions button on
                // tbrRelOper.
                mlngGridTypeD = 92;
                TopButton(QStringLiteral("Audit"))->setVisible(false);
                TopButton(QStringLiteral("Auth"))->setVisible(true);
            } else {
                mlngGridTypeD = 90;
            }
        } else {
            tbrProp->hide();
            tbrRelOper->hide();
            grdPage->hide();
            grdSum->hide();
        }
        initDetailGrid();
        InitDynamicControl();
        if (mbHotel) InitHotelUI();
        else LoadStartOrder();
        // Has to follow the start bill: Edit, Delete and Oper are enabled only when mOrder exists
        // by now.
        InitToolbarButtons();
        showApprovalButton();
        // Runs while mbLoaded is still false, so the showEntryRow calls it causes do not size the
        // line grid. fitLineGrid does that once at the end.
        readOptions();
        OrderCommands::LoadPrintOptions(*this);
        chkMergeCode->setVisible(mlngPropType == 1);
        mbLoaded = true;
        // Filling the header and the lines may have raised the flag; a bill just opened counts as
        // unchanged until it is edited.
        mbChanged = false;
        // Cleared first, so that loading the window again would not bind the keys twice. The last
        // argument of each binding is the id onCommand receives: 5 opens the scan box, 6 edits the
        // quantity, 7 closes the window, and kAddKey and kAuditKey press a button. The other ids
        // are for RunPopupCommand.
        CmdBars->ClearKeyBindings();
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_F3, 5);
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_F4, 6);
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F7, Qt::Key_F8}) CmdBars->AddKeyBinding(Qt::NoModifier, key, 1);
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_F9, 2);
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_F10, 3);
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_Escape, 7);
        CmdBars->AddKeyBinding(Qt::ControlModifier, Qt::Key_P, 8);
        // The keys a shop knows from other programs: new, save, audit.
        CmdBars->AddKeyBinding(Qt::ControlModifier, Qt::Key_N, kAddKey);
        CmdBars->AddKeyBinding(Qt::ControlModifier, Qt::Key_S, 2);
        CmdBars->AddKeyBinding(Qt::NoModifier, Qt::Key_F12, kAuditKey);
        tbrRelOper->actions().value(1)->setVisible(false);  // sizecols
        // Review opinions belong to the bills whose detail grid lists them.
        RelButton(QStringLiteral("Auth"))->setVisible(mlngGridTypeD == 92);
        // gDbAdo is tested before it is asked for the table, so a window opened without a data
        // connection just hides elcPic.
        elcPic->setVisible(mlngGridTypeC != 0 && gDbAdo && gDbAdo->TableExists(AttachTable()));
        // All four are hidden first and then one is shown if the type has one: relxsdd for type 1,
        // relcgjh for type 31. The other two stay hidden here.
        for (const char* key : {"relxsdd", "relcgjh", "relcgsq", "relfksq"})
            RelMenuItem(QString::fromLatin1(key))->setVisible(false);
        if (mlngOrderType == 1) RelMenuItem(QStringLiteral("relxsdd"))->setVisible(true);
        if (mlngOrderType == 31) RelMenuItem(QStringLiteral("relcgjh"))->setVisible(true);
        QString caption = mstrCaption;
        if (mlngSeeMode == 1) caption += QStringLiteral("[查看模式]");
        if (mlngSeeMode == 2) caption += QStringLiteral("[查找模式]");
        if (mbHotel) caption += QStringLiteral(" 【快捷键 F5增加消费 F7开始结账 F8确定 F9保存 F10打印】");
        setWindowTitle(caption);
        // View and find mode keep a placement of their own: bill type 12 uses the key "12"
        // normally and "12_1" in those modes. Form_Unload has to build the same key, or the stored
        // placement is not found.
        mdlReg::LoadFormPosEx(this, QString::number(mlngID) + (mlngSeeMode == 0 ? QString() : QStringLiteral("_1")));
        // After the placement, because the height left for the lines depends on the window size
        // just restored.
        fitLineGrid();
        focusFirstField();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("Form_Load"), {}, e);
    }
}

// Builds the header fields from the OrderListField rows of this bill type. Without a system
// database or without rows mCtrlItems stays null, and hasField, fieldText, setFieldText and
// focusFirstField treat that as a bill with no fields.
void dlgOrder::InitDynamicControl() {
    try {
        mCtrlItems.reset();
        if (!gDbSys) return;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From OrderListField  Where ObjID=") +
                                                      Sql::Num(mlngID) + QStringLiteral(" Order By Row,Col"));
        if (!rs || rs->IsEOF()) return;
        mCtrlItems = std::make_unique<ControlItems>();
        mCtrlItems->SetForm(this, frameLine);
        mCtrlItems->AddDTPickerMain();
        if (QWidget* picker = mCtrlItems->GetDtpickMain()) picker->hide();
        mCtrlItems->SetRemarkTextBox(this, 3);
        mdlControl::InitControls(*mCtrlItems, *rs);
        // The field buttons are for the mouse: Enter and Tab go from field to
        // field, so the key typed next reaches a field, never a button.
        for (ControlItem* field : mCtrlItems->Fields()) {
            if (!field->cmdButton) continue;
            field->cmdButton->setAutoDefault(false);
            field->cmdButton->setFocusPolicy(Qt::NoFocus);
        }
        connectHeaderEvents();
        fitHeaderFrame();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InitDynamicControl"), {}, e);
    }
}

// There are three starts. Without a given bill a new one is made. A given bill that GetOrderInfo
// can load is shown, with a copy kept in mOrderOld. One it cannot load is taken as a proposal: its
// party, grade and rate go into a new bill.
void dlgOrder::LoadStartOrder() {
    if (mlngOrderType == 3 || mlngOrderType == 46 || mlngOrderType == 47 || mlngOrderType == 48) {
        for (QWidget* w : {static_cast<QWidget*>(lblFlag), static_cast<QWidget*>(txtAuthMan),
                           static_cast<QWidget*>(txtAuthDate)})
            w->hide();
    }
    if (!mOrder) {
        ProcOrder(2, true);
    } else {
        RecordsetPtr rs;
        std::optional<clsOrder> given;
        if (mdlJxc::GetOrderInfo(*mOrder, mlngOrderType, rs)) {
            mOrderOld = std::make_unique<clsOrder>(mOrder->Clone());
        } else {
            // The proposal is copied out first, because ProcOrder puts a fresh record with a newly
            // drawn code into mOrder. With mOrder empty, ProcOrder also skips its checks on the
            // bill being left.
            given = mOrder->Clone();
            mOrder.reset();
            ProcOrder(2, true);
            if (!mOrder) return;  // the add right was refused: the window shows no bill
            mOrder->Customer = given->Customer;
            mOrder->Vender = given->Vender;
            mOrder->CustomerCode = given->CustomerCode;
            mOrder->MemGrade = given->MemGrade;
            mOrder->Agio = given->Agio;
        }
        // For a proposal this is the second showing: ProcOrder already loaded the blank bill, and
        // the party copied in since then has to reach the fields.
        loadUIFromOrder();
        // A new bill for a given party fills its header as a party chosen in it does.
        if (given) {
            // Kept and put back afterwards, so that filling in the party by code is not counted as
            // the user's edit and does not bring up the save question.
            const bool changed = mbChanged;
            if (!given->Vender.isEmpty()) TakePartyByName(given->Vender, true, given->CustomerCode);
            if (!given->Customer.isEmpty()) TakePartyByName(given->Customer, false, given->CustomerCode);
            mbChanged = changed;
        }
    }
    if (mlngModal == 1) {
        // In a modal window this label carries the caller's message in place of the approval
        // state. The step has to follow ProcOrder, which writes 未审核 into the same label.
        QFont small = lblFlag->font();
        small.setPointSize(9);
        lblFlag->setFont(small);
        lblFlag->setText(mstrMsg);
    }
    QMenu* oper = TopButton(QStringLiteral("Oper"))->menu();
    // The menu lives as long as its bar, so without the clearing a second load would append the
    // same entries again.
    oper->clear();
    for (const auto& [key, caption] : buildOrderItems(mlngOrderType)) oper->addAction(caption)->setObjectName(key);
    const bool production = mlngOrderType >= 4701 && mlngOrderType <= 4704;
    TopButton(QStringLiteral("Oper"))->setVisible(production);
    OrderCommands::LoadOperMenu(*this);
}

// Only operation 2, a new bill, is handled here; the others go to procOrderStored. The early
// returns leave mOrder as it was, so a caller that starts with none has to test it afterwards, as
// LoadStartOrder does.
void dlgOrder::ProcOrder(int lngOperType, bool bCollect) {
    if (lngOperType != 2) return procOrderStored(lngOperType, bCollect);
    try {
        // A true result means that the right to add is refused, and nothing has been touched yet.
        if (mdlSystem::CheckOperPerm(mlngMsgID, 2)) return;
        {
            // The inner block ends the wait pointer before MayLeaveChangedBill may put its
            // question to the user.
            const Ui::CursorScope busy(Qt::WaitCursor);
            // An open bill with a code that is not in the store yet is itself still a new bill, so
            // no second one is made: pressing 新增 twice keeps the first and its number. A lost
            // server can give the same answer, which is why the connection is looked at before
            // leaving.
            if (mOrder && !mOrder->Code.isEmpty() && !mdlJxc::IsExistOrder(*mOrder)) return warnIfServerLost();
        }
        if (!MayLeaveChangedBill()) return;
        // Building the next bill reads the server several times: one pointer
        // over all of it, and a server that stopped answering is told once.
        const Ui::CursorScope busy(Qt::WaitCursor);
        mOrder = std::make_unique<clsOrder>();
        mOrder->SetOrderType(mlngOrderType);
        mOrder->OperType = 2;
        mlngOperType = 2;
        // Emptied before the new record is shown, so that an input the loading does not write
        // keeps nothing of the last bill.
        mdlControl::ResetFormInputs(this);
        QString date;
        bool ok = false;
        mOrder->Code = mdlSystem::GetOrderCodeByType(mlngOrderType, mstrPreCode, mstrFormat, date, &ok);
        // A failed draw does not stop the new bill; it opens with whatever code came back. The
        // user is told only when the connection is gone.
        if (!ok && gDbAdo && gDbAdo->ConnectionLost()) warnIfServerLost();
        mstrProposedCode = mOrder->Code;
        // Remembers that this window moved the number counter on. A failed draw or an empty code
        // moves nothing, so there is nothing for Form_Unload to give back.
        mbCodeTaken = ok && !mOrder->Code.isEmpty();
        if (mbCodeTaken) mdlSystem::UpdateOrderCodeFlag(mlngOrderType, 1);
        mOrder->BillMan = gUserName;
        mOrder->Branch.clear();
        mOrder->BillDate = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        mOrder->InOutType = mlngInOutType;
        mOrder->EmpMan = gUserName;
        // The bill starts from the default warehouse: the one goods leave,
        // or for a bill that only takes goods in, the one they come into. A
        // stock count counts the warehouse the user names.
        const bool takesDefault = !mbHotel && mlngOrderType != 56;
        if (takesDefault && hasField(QStringLiteral("OutCK"))) mOrder->OutCK = mdlSystem::DefaultWarehouse();
        else if (takesDefault && hasField(QStringLiteral("InCK"))) mOrder->InCK = mdlSystem::DefaultWarehouse();
        loadUIFromOrder();
        lblFlag->setText(QStringLiteral("未审核"));
        // Cutting the grid to its fixed rows drops the goods lines of the last bill and keeps the
        // headings.
        grdPage->SetRows(grdPage->FixedRows());
        grdDetail->SetRows(grdDetail->FixedRows());  // a new bill has no codes and no approval steps yet
        // The kept sums are still those of the last bill, so the first scan has to recount rather
        // than add to them.
        mbTotalsInStep = false;
        // Set last, since writing into the inputs above may have raised the flag.
        mbChanged = false;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ProcOrder"), QStringLiteral("cOrder"), e);
    }
}

// Silent while the connection holds, so it can be called after any answer that a lost server might
// have caused.
void dlgOrder::warnIfServerLost() {
    if (gDbAdo && gDbAdo->ConnectionLost()) OrderPrompts::Warn(gDbAdo->LastErrorText());
}

void dlgOrder::loadUIFromOrder() { LoadUIFromOrder(mOrder.get()); }

// Names passed through optionKey are stored per bill type; BarCodeSep and GCLInPutType are not and
// so are shared by all types. The members are read before the controls are set, because setting a
// control can send signals that write to those members.
void dlgOrder::readOptions() {
    const auto number = [](const QVariant& v) { return int(RowValues::Number(v.toString()).ToDouble()); };
    mlngShowFZInPut = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("ShowTMInput")), 0));
    mlngPrintDirect = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("PrintDirect")), 0));
    mlngMergeCode = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("PrintMergeCode")), 0));
    mlngBarCodeMode = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("BarCodeMode")), 0));
    mlngInputMode = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("InputMode")), 0));
    mlngPrintGroup = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("PrintGroup")), 0));
    mstrSep = mdlReg::GetRegSetting(QStringLiteral("BarCodeSep"), QStringLiteral("Tab键")).toString();
    gGCLInPutType = number(mdlReg::GetRegSetting(QStringLiteral("GCLInPutType"), 1));
    chkGCLInPutType->setChecked(gGCLInPutType != 0);
    chkFZUnit->setChecked(gUseFZUnit != 0);
    mlngBCard = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("BCard")), 0));
    mlngShowCode = number(mdlReg::GetRegSetting(optionKey(QStringLiteral("ShowCode")), 1));
    if (mlngInputMode != 1) mlngInputMode = 0;  // a stored value of no button acts as the scanning mode
    const int sep = cmbSep->findText(mstrSep);
    if (sep >= 0) cmbSep->setCurrentIndex(sep);
    optInputMode[mlngInputMode]->setChecked(true);
    chkMergeCode->setChecked(mlngMergeCode != 0);
    chkPrintGroup->setChecked(mlngPrintGroup != 0);
    chkShowFZInPut->setChecked(mlngShowFZInPut != 0);
    chkBarCodeMode->setChecked(mlngBarCodeMode != 0);
    // setChecked sends a signal only when the tick changes. A stored 0 on a box already unticked
    // would leave the rows as they were, which this call covers.
    showEntryRow();
}

// Writes the names readOptions reads, so a renamed one has to change in both. The merge and group
// options are taken from their boxes at this moment, the separator from the text shown in the
// list.
void dlgOrder::writeOptions() {
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("ShowTMInput")), mlngShowFZInPut);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("PrintDirect")), mlngPrintDirect);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("PrintMergeCode")), chkMergeCode->isChecked() ? 1 : 0);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("PrintGroup")), chkPrintGroup->isChecked() ? 1 : 0);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("chkPrintOrder")), mlngPrintOrder);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("BCard")), mlngBCard);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("ShowCode")), mlngShowCode);
    mdlReg::SaveRegSetting(optionKey(QStringLiteral("BarCodeMode")), mlngBarCodeMode);
    mdlReg::SaveRegSetting(QStringLiteral("BarCodeSep"), cmbSep->currentText());
    mdlReg::SaveRegSetting(QStringLiteral("GCLInPutType"), gGCLInPutType);
    // The index of the ticked button is the stored mode, the number by which readOptions ticks it
    // again. If neither is ticked, the stored value stays.
    for (int i = 0; i < 2; ++i)
        if (optInputMode[i]->isChecked()) mdlReg::SaveRegSetting(optionKey(QStringLiteral("InputMode")), i);
}

// False means that the window has to stay open, and it comes only from the save question. An
// exception is logged and the window may still close, so a failing store cannot hold it open.
bool dlgOrder::Form_Unload() {
    try {
        // Bills of these types close without the save question, as does a window in view or find
        // mode.
        static const int kNoQuestion[] = {2105, 2109, 2110, 2205, 2210};
        const bool asks = mlngSeeMode == 0 && std::find(std::begin(kNoQuestion), std::end(kNoQuestion), mlngOrderType) ==
                                                  std::end(kNoQuestion);
        if (asks && !MayLeaveChangedBill()) return false;
        mdlReg::SaveFormPosEx(this, QString::number(mlngID) + (mlngSeeMode == 0 ? QString() : QStringLiteral("_1")));
        // The widths are stored under the child layout number, and 0 means that no such layout was
        // set up.
        if (mlngGridTypeC != 0) mdlGridEx::SaveGridColWidth(grdPage, mlngGridTypeC);
        writeOptions();
        // Only a number this window drew and never stored gives its count back.
        if (mbCodeTaken && mOrder) {
            const Ui::CursorScope busy(Qt::WaitCursor);
            // A false answer can also come from a lost server. The count is then left alone,
            // because the bill may be stored after all and its number in use.
            if (!mdlJxc::IsExistOrder(*mOrder)) {
                if (gDbAdo && gDbAdo->ConnectionLost()) warnIfServerLost();
                else mdlSystem::UpdateOrderCodeFlag(mlngOrderType, -1);
            }
        }
        // Cleared whatever was found, so that running this again does not give the same number
        // back twice.
        mbCodeTaken = false;
        mCtrlItems.reset();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("Form_Unload"), {}, e);
    }
    return true;
}

// True lets the caller drop the bill: there is none, its CheckFlag is not 0, or nothing was
// changed. Otherwise the user decides. No gives true, and Yes gives the result of ProcSaveOrder,
// so a save that fails keeps the bill on screen.
bool dlgOrder::MayLeaveChangedBill() {
    if (!mOrder || mOrder->CheckFlag != 0 || !mbChanged) return true;
    // 取消 (and Esc on the question) goes back to the bill: no answer loses it unasked.
    const Ui::Answer answer =
        Ui::MsgBox(QStringLiteral("单据已经改变，是否保存当前单据?"), Ui::Buttons::YesNoCancel, Ui::Icon::Question);
    if (answer == Ui::Answer::No) return true;
    return answer == Ui::Answer::Yes && ProcSaveOrder(false);
}

void dlgOrder::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the field or box it was typed in (a look-up, the next
    // field, a scan); the bill window has no default button for it to press.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return event->accept();
    QDialog::keyPressEvent(event);
}

void dlgOrder::closeEvent(QCloseEvent* event) {
    // Ignoring the event is what keeps the window and its bill open. Command 7 takes this way too,
    // through close().
    if (!Form_Unload()) event->ignore();
    else QDialog::closeEvent(event);
}

void dlgOrder::onCommand(int id) {
    // The popup commands get the first chance at an id; what they do not handle is compared with
    // the ids bound to keys in Form_Load.
    if (OrderCommands::RunPopupCommand(*this, id)) return;
    if (id == 5 || id == 6) SetInputFocus(id);
    else if (id == 7) close();
    else if (id == kAddKey || id == kAuditKey) {
        // The key does what its button does, while the button can.
        QAction* button = TopButton(id == kAddKey ? QStringLiteral("Add") : QStringLiteral("Audit"));
        // Going by the button's state saves testing the rules again: a modal window or one in view
        // mode hides Add, so Ctrl+N adds nothing there.
        if (button && button->isVisible() && button->isEnabled()) button->trigger();
        // The new bill is typed from its first header field, as one opened new is.
        if (id == kAddKey) focusFirstField();
    }
}

// A bill is filled from its first header field (the party), not from the date.
void dlgOrder::focusFirstField() {
    if (!mCtrlItems) return;
    for (ControlItem* field : mCtrlItems->Fields()) {
        QWidget* box = field->TypingWidget();
        const auto* line = qobject_cast<const QLineEdit*>(box);
        // isHidden is asked rather than isVisible, because Form_Load can call this before the
        // window is on screen. Until then isVisible is false for each child, and no field would be
        // found.
        if (!box || !box->isEnabled() || box->isHidden() || (line && line->isReadOnly())) continue;
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
}

// The barcode box shown (辅助输入 in its scanning mode) and typed into.
void dlgOrder::openScanBox(const QString& typed) {
    // The mode and the tick are set before the focus is asked for: their toggled signals bring up
    // the scan row, and a widget that is not shown cannot take typing.
    if (!txtBarCode->isVisible()) {
        optInputMode[0]->setChecked(true);
        chkShowFZInPut->setChecked(true);
    }
    txtBarCode->setText(typed);
    txtBarCode->setFocus();
}

// lMode is the command id of the key: 5 for F3, 6 for F4. Other values do nothing.
void dlgOrder::SetInputFocus(int lMode) {
    if (lMode == 5) {
        openScanBox();
    } else if (lMode == 6) {
        const int col = grdPage->ColIndex(QStringLiteral("Amount"));
        const int row = currentDataRow();
        if (col <= 0 || row < 0) return;
        // Only the column is moved, so the cell opened is the quantity of the row the cursor
        // already stands in.
        grdPage->SetCol(col);
        grdPage->EditCell();
    }
}

// ---- header fields ----

bool dlgOrder::hasField(const QString& field) const { return mCtrlItems && mCtrlItems->GetItem(field); }

// A field the bill type lacks reads as empty text. Where it matters whether the field is missing
// or just empty, hasField has to be asked.
QString dlgOrder::fieldText(const QString& field) const {
    ControlItem* item = mCtrlItems ? mCtrlItems->GetItem(field) : nullptr;
    return item ? item->Text() : QString();
}

// Does nothing for a field the bill type lacks, which lets SetMtl and showTotals write their
// fields without asking for each one.
void dlgOrder::setFieldText(const QString& field, const QString& text) {
    if (ControlItem* item = mCtrlItems ? mCtrlItems->GetItem(field) : nullptr) item->SetText(text);
}

// Gives -1 when the cursor is on a heading row or outside the grid: with 1 fixed row and 4 rows in
// all, rows 1 to 3 count.
int dlgOrder::currentDataRow() const {
    const int row = grdPage->Row();
    return row >= grdPage->FixedRows() && row < grdPage->Rows() ? row : -1;
}

// ---- goods lines ----

void dlgOrder::InsertMtl(const clsMtl& tMtl, bool bAddRow) {
    mbTotalsInStep = false;  // the caller recounts
    insertLine(tMtl, bAddRow);
}

// Works on a clone, so the caller's goods stay as they were and the grid row has a line object of
// its own. With bAddRow false, goods whose code is already on a line are passed over. Returns the
// row, or -1 when nothing was added or an exception was logged. It does not recount the bill.
int dlgOrder::insertLine(const clsMtl& tMtl, bool bAddRow) {
    try {
        auto line = std::make_shared<clsMtl>(tMtl.Clone());
        line->ID = -1;
        const QString customer = mOrder ? mOrder->Customer : QString();
        // Business type 2 prices by sale: with gDftPriceType 1 and a Price1 of 12, both SalePrice
        // and OriginPrice become 12. Setting 3 starts from the goods' own sale price and lets
        // GetLastPrice work on the line when a customer is known. The other business types start
        // from the cost price with a Cess of 0.
        if (mlngBusinessType == 2) {
            if (gDftPriceType == 1) line->SalePrice = line->Price1;
            if (gDftPriceType == 2) line->SalePrice = line->Price2;
            line->SetOriginPrice(line->SalePrice);
            if (gDftPriceType == 3 && !customer.isEmpty()) mdlGridEx::GetLastPrice(customer, *line);
        } else {
            line->SetCess(Money());
            line->SetOriginPrice(line->CostPrice);
        }
        if (!bAddRow) {
            const int col = grdPage->ColIndex(QStringLiteral("CLCode"));
            // Without a code column a repeat cannot be recognised, so nothing is added at all.
            if (col < 0) return -1;
            for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r)
                if (grdPage->TextMatrix(r, col) == line->Code) return -1;
        }
        const int row = mdlGridEx::GridAddRow(grdPage, bAddRow);
        // A rate the header shows is the rate of the bill's totals: a line
        // added after it was chosen takes it as the lines before it did.
        const bool ratedBill = !mbHotel && mOrder && hasField(QStringLiteral("Agio")) &&
                               grdPage->ColIndex(QStringLiteral("Agio")) >= 0;
        if (ratedBill) {
            // A bill rate of 0 counts as 1: taken literally it would make the discounted lines
            // cost nothing.
            takeBillAgio(*line, mOrder->Agio.IsZero() ? Money::FromInt(1) : mOrder->Agio);
        } else {
            line->AgioFlag = mdlGridEx::GetMtlAgioFlag(line->Code);
            line->SetAgio(Money::FromInt(1));
        }
        // The prices and the rate have to be on the line by now, since this call is what carries
        // it into the row.
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, true);
        // In a stock count the quantity of the goods is the counted one and goes into PDAmount;
        // UpdateCKKC then gets the warehouse from the InCK field and the bill's code.
        if (mlngOrderType == 56) {
            line->PDAmount = line->Amount();
            mdlMtl::UpdateCKKC(*grdPage, fieldText(QStringLiteral("InCK")), *line, row, txtCode->text());
        }
        mdlMtl::UpdateTailGridByRow(*grdPage, row);
        mbChanged = true;  // a bill of added lines alone is asked for before it closes
        return row;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertMtl"), {}, e);
    }
    return -1;
}

// Puts a new clone into the current row instead of editing the line object that was there. The
// sums stay marked as out of step, so the next plain scan recounts the lines.
void dlgOrder::ReplaceMtl(const clsMtl& tMtl) {
    mbTotalsInStep = false;
    try {
        const int row = currentDataRow();
        if (row < 0) {
            Ui::MsgBox(QStringLiteral("没有可供替换的行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        auto line = std::make_shared<clsMtl>(tMtl.Clone());
        // The side is chosen by mlngInOutType here, 1 taking the cost price, whereas insertLine
        // chooses by mlngBusinessType.
        line->SetOriginPrice(mlngInOutType == 1 ? line->CostPrice : line->SalePrice);
        mdlMtl::UpdateMtlToGrid(*grdPage, line, row, false);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("ReplaceMtl"), {}, e);
    }
}

// Takes the goods chosen in a picker. If the panel asked for them, its code, name and unit boxes
// are filled and nothing else happens. Otherwise the header fields are filled and, for a bill type
// with lines, AddBomMtlToGrid adds to the grid and the totals are recounted.
void dlgOrder::SetMtl(clsMtl& tMtl) {
    mbTotalsInStep = false;
    if (mlngPickForPanel == 1) {
        txtCLCode->setText(tMtl.Code);
        txtCLName->setText(tMtl.Name);
        cmbUnit->setCurrentText(tMtl.Unit);
        mlngPickForPanel = 0;
        return;
    }
    if (hasField(QStringLiteral("CLCode"))) {
        setFieldText(QStringLiteral("CLCode"), tMtl.Code);
    } else if (hasField(QStringLiteral("Custom10"))) {
        // A type without a CLCode field but with Custom10 takes code, quantity and name into
        // Custom10, Custom9 and Custom8. A quantity of 0 is made 1 first, which also reaches the
        // Amount and JGAmount fields below.
        setFieldText(QStringLiteral("Custom10"), tMtl.Code);
        if (tMtl.Amount() == Money()) tMtl.SetAmount(Money::FromInt(1));
        setFieldText(QStringLiteral("Custom9"), numText(tMtl.Amount()));
        setFieldText(QStringLiteral("Custom8"), tMtl.Name);
    }
    setFieldText(QStringLiteral("CLName"), tMtl.Name);
    setFieldText(QStringLiteral("Unit"), tMtl.Unit);
    setFieldText(QStringLiteral("XHType"), tMtl.XHType);
    setFieldText(QStringLiteral("Color"), tMtl.Color);
    setFieldText(QStringLiteral("SizeEx"), tMtl.SizeEx);
    setFieldText(QStringLiteral("JGAmount"), numText(tMtl.Amount()));
    setFieldText(QStringLiteral("Amount"), numText(tMtl.Amount()));
    // Back to 1 once the fields have taken the quantity, so that mMtl and the lines added below
    // start from one unit. tMtl is the caller's object and keeps this change.
    tMtl.SetAmount(Money::FromInt(1));
    mMtl = std::make_shared<clsMtl>(tMtl.Clone());
    if (mlngGridTypeC != 0) {
        mdlMtl::AddBomMtlToGrid(*grdPage, tMtl);
        CalcOrderMtlPrice();
    }
}

// ---- totals ----

void dlgOrder::CalcOrderMtlPrice() {
    try {
        // Stays false if a step below throws, so that the next scan recounts instead of adding to
        // half-made sums. It turns true only after the record, the header and the total row have
        // all followed the lines.
        mbTotalsInStep = false;
        if (mOrder) {
            // The bill and its total row follow the lines even when the bill type has no header fields.
            mTotals = RunningTotals::Sum(*grdPage);
            showTotals();
            mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
            mbTotalsInStep = true;
        }
        // A room's totals follow its own rules (the group, the minimum) over the plain sums.
        if (mbHotel)
            if (mdlHotel::HotelModule* module = mdlHotel::Installed()) module->LinesChanged(*this);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("CalcOrderMtlPrice"), {}, e);
    }
}

// Needs mOrder; the callers test it first. It shows the sums in mTotals and does not read the
// grid, which is what lets a scan avoid a recount.
void dlgOrder::showTotals() {
    const Money total = mTotals.SumP;
    // A sum before discount of 0 is replaced by the total: sums of 0 and 80 show 80 in both
    // fields, while 100 and 80 are shown as they are.
    const Money value = mTotals.SumBeforeDiscount == Money() ? total : mTotals.SumBeforeDiscount;
    mOrder->TotalPrice = total;
    mOrder->TotalSumHK = value;
    setFieldText(QStringLiteral("TotalPrice"), numText(total));
    setFieldText(QStringLiteral("TotalSumHK"), numText(value));
    if (hasField(QStringLiteral("Price"))) {
        const Money q = Number(fieldText(QStringLiteral("Amount")));
        // The total spread over the header quantity: 120 for 4 gives 30. With a quantity of 0 the
        // whole total is shown, since it cannot be divided.
        setFieldText(QStringLiteral("Price"), numText(q == Money() ? total : total.DividedBy(q)));
    }
    if (mlngOrderType == 47) {
        mOrder->TotalJF = mTotals.SumJF;
        setFieldText(QStringLiteral("TotalJF"), numText(mOrder->TotalJF));
    }
}

// Starts from the sum of the visible BCSFMoney cells; fieldName tells which header figure was
// edited, and the others follow from it. With lines of 200, an edited rate of 0.9 gives a total of
// 180. A name that is none of the three sets the total back to 200 and shows a discount of 0.
void dlgOrder::CalcOrderFeePrice(const QString& fieldName) {
    if (!mCtrlItems || !mOrder) return;
    const Money lines = OrderLineRows::VisibleColumnSum(*grdPage, QStringLiteral("BCSFMoney"));
    mOrder->TotalSumHK = lines;
    setFieldText(QStringLiteral("TotalSumHK"), numText(lines));
    const QString field = fieldName.toLower();
    if (field == QStringLiteral("totalprice")) {
        if (hasField(QStringLiteral("TotalPrice"))) {
            // Text that is no number ends the method here. TotalSumHK has then already followed
            // the lines, while the total, the discount and RealSFMoney stay as they were.
            const std::optional<Money> typed = Money::FromText(fieldText(QStringLiteral("TotalPrice")).trimmed());
            if (!typed) {
                mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("CalcOrderFeePrice"), {}, QStringLiteral("类型不匹配"));
                return;
            }
            mOrder->TotalPrice = *typed;
        }
        setFieldText(QStringLiteral("YHMoney"), numText(mOrder->YHMoney()));
    } else if (field == QStringLiteral("yhmoney")) {
        // The discount goes in through the setter and the total is read back from the record, the
        // reverse of the branch above.
        if (hasField(QStringLiteral("YHMoney"))) mOrder->SetYHMoney(Number(fieldText(QStringLiteral("YHMoney"))));
        setFieldText(QStringLiteral("TotalPrice"), numText(mOrder->TotalPrice));
    } else if (field == QStringLiteral("agio")) {
        mOrder->TotalPrice = mOrder->Agio.Times(mOrder->TotalSumHK);
        setFieldText(QStringLiteral("TotalSumHK"), numText(mOrder->TotalSumHK));
        setFieldText(QStringLiteral("YHMoney"), numText(mOrder->YHMoney()));
        setFieldText(QStringLiteral("TotalPrice"), numText(mOrder->TotalPrice));
    } else {
        mOrder->TotalPrice = lines;
        setFieldText(QStringLiteral("TotalPrice"), numText(lines));
        setFieldText(QStringLiteral("TotalSumHK"), numText(mOrder->TotalSumHK));
        setFieldText(QStringLiteral("YHMoney"), QStringLiteral("0"));
    }
    mOrder->RealSFMoney = mOrder->TotalPrice;
    // A rate of 0 leaves the field alone, because the product would show an amount of 0.
    if (hasField(QStringLiteral("RealSFMoney")) && mOrder->Agio != Money())
        setFieldText(QStringLiteral("RealSFMoney"), numText(mOrder->Agio.Times(lines)));
}

// Carries a value from the header into the goods lines. Cess and Agio are replaced, but for Amount
// the value is a factor: a line of 3 with a value of 2 becomes 6, and applying it again gives 12.
// If the layout lacks the column, nothing is changed or recounted.
void dlgOrder::ApplyOrderAgio(const QString& colKey, Money value) {
    if (grdPage->ColIndex(colKey) < 0) return;
    if (mlngPropType == 1) {
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
            if (!line) continue;
            if (colKey == QStringLiteral("Cess")) {
                line->SetCess(value);
            } else if (colKey == QStringLiteral("Agio")) {
                takeBillAgio(*line, value);
            } else if (colKey == QStringLiteral("Amount")) {
                line->SetAmount(value.Times(line->Amount()));
            }
            // The row now differs from what was stored. CmdBars_Update, for one, refuses command
            // 11 on such a line.
            line->IsSaved = false;
            mdlMtl::SetRowMtl(*grdPage, r, line);
            mdlMtl::UpdateTailGridByRow(*grdPage, r);
        }
    }
    CalcOrderMtlPrice();
}

// Goods that take discounts get the bill's rate, the others 1; the bill's
// per-group list decides last.
void dlgOrder::takeBillAgio(clsMtl& line, Money rate) {
    line.AgioFlag = mdlGridEx::GetMtlAgioFlag(line.Code);
    line.SetAgio(line.AgioFlag == 1 ? rate : Money::FromInt(1));
    // The bill's Remark is passed as the text of group rates, and the rate just set on the line
    // goes along as the one to start from. It therefore has to be set before this call.
    if (mOrder) UpdateMtlAgio(line, line.Agio(), mOrder->Remark);
}

void dlgOrder::UpdateMtlAgio(clsMtl& mtl, Money dAgio, const QString& strAgioList) {
    mtl.SetAgio(AgioList::RatioFor(mtl.GroupName, dAgio, strAgioList));
}

// ---- the entry row ----

void dlgOrder::InsertMtlByCode() {
    try {
        // Three kinds of input share the scan box. A gAnitCodeMode of 2 takes the text as a batch
        // number and the tick box hands it to insertByAntiCodeText; what follows is for plain
        // barcodes.
        if (gAnitCodeMode == 2) return InsertMtlByPiHao();
        if (chkBarCodeMode->isChecked()) return insertByAntiCodeText();
        // A bill whose totals are in step takes each scanned line's change, not a recount.
        const bool inStep = mbTotalsInStep && mOrder && grdPage->Rows() > grdPage->FixedRows();
        // One text can hold several scans, and each is booked on its own. inStep was fixed before
        // the first, so a text is handled either by differences throughout or by one recount at
        // the end.
        for (const BarcodeText::Scan& scan : BarcodeText::Split(txtBarCode->text(), BarcodeText::Separator(mstrSep))) {
            RunningTotals::RowFigures before;
            const int row = scanOne(scan.code, scan.quantity, before);
            if (!inStep || row < 0) continue;
            // Read after the scan and compared with the figures from before it. A line going from
            // 2 to 3 pieces at 10 adds 30 - 20 = 10; a new line starts from no figures and adds
            // its full amount.
            const RunningTotals::RowFigures after = RunningTotals::Read(*grdPage, row);
            mTotals.SumP += after.SumP - before.SumP;
            mTotals.SumHK += after.SumHK - before.SumHK;
            mTotals.SumJF += after.SumJF - before.SumJF;
            mTotals.SumBeforeDiscount += after.SumBeforeDiscount - before.SumBeforeDiscount;
            RunningTotals::ApplyToTotalRow(*grdSum, before, after);
        }
        if (inStep) showTotals();
        else CalcOrderMtlPrice();
        // Codes that found no goods are cleared as well; the text stays only when an exception
        // reaches this method.
        txtBarCode->clear();
    } catch (const std::exception& e) {
        // The exception may have come between two of the sums, with some moved and others not, so
        // the next scan has to recount.
        mbTotalsInStep = false;
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertMtlByCode"), {}, e);
    }
}

void dlgOrder::InsertMtlByCodeOne(const QString& code, Money quantity) {
    mbTotalsInStep = false;  // the caller recounts
    RunningTotals::RowFigures before;
    scanOne(code, quantity, before);
}

// Tries in turn a line with this barcode, goods with this barcode and a scale barcode that carries
// a goods code with weight or money. Returns the row changed or added, or -1 when nothing was
// found or an exception was logged. In before the caller gets the row's earlier figures, or none
// for a new line.
int dlgOrder::scanOne(const QString& code, Money quantity, RunningTotals::RowFigures& before) {
    before = RunningTotals::None(*grdPage);
    try {
        // The line is found by its own barcode, so a layout without a barcode column still counts repeats.
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
            if (!line || line->BarCode != code) continue;
            // Has to be read ahead of the change: afterwards the row no longer holds the old
            // figures.
            before = RunningTotals::Read(*grdPage, r);
            line->IsSaved = false;
            // A stock count replaces the counted quantity while other bills add to it: scanning 5
            // and then 3 leaves 3 in a count and adds 8 to a bill.
            if (mlngOrderType == 56) {
                line->PDAmount = quantity;
                mdlMtl::UpdateCKKC(*grdPage, fieldText(QStringLiteral("InCK")), *line, r, txtCode->text());
                mdlMtl::UpdateTailGridByRow(*grdPage, r);
            } else {
                line->SetAmount(line->Amount() + quantity);
                mdlMtl::UpdateMtlToGrid(*grdPage, line, r, true);
            }
            mbChanged = true;
            return r;
        }
        // The goods are looked up on the server: one pointer over the look-ups.
        const Ui::CursorScope busy(Qt::WaitCursor);
        MtlPtr found = mdlGridEx::LoadMtlByField(code, mlngBusinessType, {}, QStringLiteral("BarCode"));
        if (found && !found->Code.isEmpty()) {
            found->SetAmount(quantity);
            return insertLine(*found, true);
        }
        const mdlSystem::ScaleBarcode scale = mdlSystem::ParseScaleBarcode(code);
        if (scale.goodsCode.isEmpty()) return -1;
        found = mdlGridEx::LoadMtlByField(scale.goodsCode, mlngBusinessType, {}, QStringLiteral("Code"));
        if (!found || found->Code.isEmpty()) return -1;
        const Money weight = Money::FromDouble(scale.quantity);
        const Money money = Money::FromDouble(scale.money);
        // With both figures the price comes from the label: a weight of 0.5 and money of 6 give a
        // price of 12. With money alone the quantity is worked out instead: 6 at a price of 12
        // gives 0.5. With weight alone the goods keep their own price.
        if (weight != Money()) {
            found->SetAmount(weight);
            if (money != Money()) {
                found->SalePrice = money.DividedBy(weight);
                found->SetCJPrice(found->SalePrice);
            }
        } else if (money != Money()) {
            found->SetAmount(money.DividedBy(found->OriginPrice()));  // a price of 0 fails here and is logged
        }
        return insertLine(*found, true);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("InsertMtlByCodeOne"), {}, e);
    }
    return -1;
}

// The length tells the codes apart. 8 characters are looked up as a batch number; of 10 or 11 the
// first 10 go into mstrPosCode, which is put on the goods scanned after it until another replaces
// it. Text of another length is just cleared.
void dlgOrder::InsertMtlByPiHao() {
    const QString code = txtBarCode->text().trimmed();
    if (code.size() == 8) {
        const int col = grdPage->ColIndex(QStringLiteral("PiHao"));
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            const MtlPtr line = mdlMtl::RowMtl(*grdPage, r);
            // Without a usable PiHao column the line object is asked. A row with neither gives
            // empty text, which cannot equal a code of 8 characters.
            const QString batch = col > 0 ? grdPage->TextMatrix(r, col) : (line ? line->PiHao : QString());
            if (batch == code) return;  // already on a line: the code stays in the box
        }
        const MtlPtr stored = mdlMtl::GetMtlByField(code, QStringLiteral("JXC_IOCKCJB"), QStringLiteral("PiHao"));
        if (stored && !stored->Code.isEmpty()) {
            if (!mstrPosCode.isEmpty()) stored->PosCode = mstrPosCode;
            InsertMtl(*stored, true);
        }
    } else if (code.size() == 10 || code.size() == 11) {
        mstrPosCode = code.left(10);
    }
    txtBarCode->clear();
}

void dlgOrder::LookUpPanelCode() {
    const QString customer = mOrder ? mOrder->Customer : QString();
    // Held in an optional so that the wait pointer can be dropped by hand before the pick list
    // opens for the user.
    std::optional<Ui::CursorScope> busy(std::in_place, Qt::WaitCursor);
    const MtlPtr found = mdlGridEx::LoadMtlByField(txtCLCode->text(), 1, customer, QStringLiteral("Code"));
    cmbUnit->setCurrentText(found->Unit);
    txtCLName->setText(found->Name);
    txtPrice->setText(numText(mlngInOutType == 1 ? found->CostPrice : found->SalePrice));
    txtAmount->clear();
    busy.reset();
    if (!found->Code.isEmpty()) {
        txtAmount->setFocus();
        return;
    }
    QString picked;
    if (mdlGridEx::ShowPopCodeListByTextBox(*txtCLCode, picked, txtCLCode->text()) && !picked.isEmpty()) {
        txtCLCode->setText(picked);
        // Runs once more with the picked code, which fills the boxes and moves to the quantity. It
        // repeats only while the code is not found and the user picks again; closing the list
        // without a choice ends it.
        LookUpPanelCode();
    }
}

void dlgOrder::InsertMtlByInputPanel() {
    QString code = txtCLCode->text();
    // A code that is not known opens the pick list. Without a choice the typed code is kept, and
    // the test for an empty Code further down stops before a line is added.
    if (!mdlGridEx::GetMtlName(code)) {
        QString picked;
        if (mdlGridEx::ShowPopCodeListByTextBox(*txtCLCode, picked, code) && !picked.isEmpty()) {
            code = picked;
            txtCLCode->setText(code);
        }
    }
    const QString customer = mOrder ? mOrder->Customer : QString();
    const MtlPtr line = mdlGridEx::LoadMtlByField(code, mlngBusinessType, customer, QStringLiteral("Code"));
    line->SetAmount(Number(txtAmount->text()));
    const Money price = Number(txtPrice->text());
    line->SetOriginPrice(price);
    // insertLine sets OriginPrice afresh from SalePrice or CostPrice, so the typed price has to be
    // in one of them as well and not in OriginPrice alone.
    if (mlngInOutType == -1) line->SalePrice = price;
    else line->CostPrice = price;
    line->UpdatePrice(price);
    line->BarCode = txtBarCode->text();
    if (line->Code.isEmpty()) return;
    InsertMtl(*line, true);
    CalcOrderMtlPrice();
}

// ---- commands shown ----

void dlgOrder::InitToolbarButtons() {
    const auto button = [this](const char* key) { return TopButton(QString::fromLatin1(key)); };
    const bool present = mOrder != nullptr;
    // Excel and PrintPreview wait for printing.
    for (const char* key : {"Oper", "Delete", "Edit"}) button(key)->setEnabled(present);
    const bool modal = mlngModal == 1;
    button("OK")->setVisible(modal || mbHotel);  // a room command is confirmed by its OK procedure
    for (const char* key : {"Save", "Add", "Delete", "Audit", "Oper", "First", "Pre", "Next", "Last", "Refresh", "sep1", "sep2"})
        button(key)->setVisible(!modal);
    // Comes on top of the modal rules and takes OK away too, so a view window offers neither
    // saving nor stepping to another bill.
    if (mlngSeeMode == 1)
        for (const char* key : {"OK", "Save", "Add", "Delete", "First", "Pre", "Next", "Last", "sep1", "sep2"})
            button(key)->setVisible(false);
    // Only the text changes. The key stays Delete, so the look-ups by name still work.
    if (gDelState == 1) button("Delete")->setText(QStringLiteral("作废"));
    button("Audit")->setVisible(!mbHotel);
    button("Oper")->setVisible(!mbHotel);
    button("Card")->setVisible(false);
    RelMenuItem(QStringLiteral("preorder"))->setVisible(false);
    // isVisible of an action is its own setting, not whether the bar is on screen, so it can be
    // asked before the window shows.
    bool jz = false;
    for (QAction* a : tbrTop1->actions())
        if (a->objectName() == QStringLiteral("JZ")) jz = a->isVisible();
    // A modal window has use for this bar only when JZ was made visible.
    tbrTop1->setVisible(!modal || jz);
    OrderCommands::EnablePrintButtons(*this);
}

// Rules on two commands; for other ids, for a cursor outside the data rows and for a row without a
// line object, the state is left as it came.
void dlgOrder::CmdBars_Update(int id, Bars::ControlState& state) {
    if (id != 11 && id != 1062) return;
    const int row = currentDataRow();
    if (mlngPropType != 1 || row < 0) return;
    const MtlPtr line = mdlMtl::RowMtl(*grdPage, row);
    if (!line) return;
    // Command 11 needs a stored line with a quantity above 0 and a TDFlag of 0. Command 1062 needs
    // the opposite in a room bill, a line not stored yet; in other bills its state is not touched.
    if (id == 11) state.enabled = line->Amount() > Money() && line->TDFlag == 0 && line->IsSaved;
    else if (mbHotel) state.enabled = !line->IsSaved;
}
