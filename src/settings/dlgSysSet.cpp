/*
 * Builds the system options dialog in code, fills it from the run-time globals and writes it back
 * to the ini file, the settings store and the business parameters. The controls are found again by
 * object name, so the names given while building must match those used in loading and saving. The
 * constructor only builds; Load fills the controls and decides by permission whether the dialog
 * may be used. Applying saves the connection first, then the other settings, and finally reloads
 * the globals from what was stored. Chosen folders and the grid background take effect at once,
 * without waiting for Apply.
 */
#include "settings/dlgSysSet.h"

#include "accounts/ServerProbe.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "core/mdlReg.h"
#include "core/mdlStartup.h"
#include "core/mdlString.h"
#include "core/mdlSysSetting.h"
#include "dialogs/mdlColor.h"
#include "forms/CmbListSources.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/clsPrint.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kDBSet = QStringLiteral("DBSet");

// Adds the edition number to a setting's name, so that editions sharing one store keep separate
// values: "ShowRemind" in edition 21 becomes "ShowRemind21".
QString Edition(const char* name) { return QString::fromLatin1(name) + QString::number(gSoftID); }

// The stored index of an option list, brought into the list's range: a
// value out of range must not leave the options after it unfilled.
int Clamped(int value, int last) { return std::clamp(value, 0, last); }

// The leading number of the text in its shortest form ("" gives "0").
QString NumberText(const QString& text) { return Vb::NumberText(Vb::Val(text)); }

// The editions with kitchen printing.
bool PrintEdition() { return gSoftID == 21 || gSoftID == 22; }

// Business parameters are passed on as text, so a tick becomes "1" or "0".
QString Digit(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The page must already have a layout. The frame gets a vertical one of its own, because Check,
// Option and Labelled add their widgets through the parent's layout.
QGroupBox* Frame(const QString& caption, QWidget* page) {
    auto* frame = new QGroupBox(caption, page);
    new QVBoxLayout(frame);
    page->layout()->addWidget(frame);
    return frame;
}

// The group needs its object name before this call, since the button's name is built from it:
// group "optEnter" with index 2 gives "optEnter_2". The index is also the button's id, and that id
// is the number that gets saved.
QRadioButton* Option(QButtonGroup* group, int index, const QString& caption, QWidget* frame) {
    auto* button = new QRadioButton(caption, frame);
    button->setObjectName(QStringLiteral("%1_%2").arg(group->objectName()).arg(index));
    group->addButton(button, index);
    frame->layout()->addWidget(button);
    return button;
}

// Adding the field to the row's layout makes the row its parent, whatever parent it was created
// with. It is still found by name, because findChild searches all levels below the dialog.
QWidget* Labelled(const QString& label, QWidget* field, QWidget* frame) {
    auto* row = new QWidget(frame);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label, row));
    layout->addWidget(field, 1);
    frame->layout()->addWidget(row);
    return row;
}

// A page's index is the number of pages added before it, so the order of the calls in the
// constructor fixes the page numbers used by BuildTree.
QWidget* NewPage(QStackedWidget* stack) {
    auto* page = new QWidget(stack);
    new QVBoxLayout(page);
    stack->addWidget(page);
    return page;
}

// Columns are addressed by key through ColIndex or ColKey; the heading is only shown, and is UTF-8
// text.
struct GridColumn {
    const char* key;
    const char* heading;
    int width;  // twips
};

// A grid of one heading row and a narrow fixed first column.
Flex::FlexGrid* NewGrid(const char* name, std::initializer_list<GridColumn> columns, QWidget* frame) {
    // One column more than listed is made, because column 0 is the fixed one. The listed columns
    // therefore start at 1: of the four for grdPrint, "DftPrint" is column 4 of a grid with five.
    auto* grid = new Flex::FlexGrid(frame);
    grid->setObjectName(QString::fromLatin1(name));
    grid->SetCols(int(columns.size()) + 1);
    grid->SetRows(1);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetColWidth(0, 270);
    int c = 1;
    for (const GridColumn& column : columns) {
        grid->SetColKey(c, QString::fromLatin1(column.key));
        grid->SetTextMatrix(0, c, QString::fromUtf8(column.heading));
        grid->SetColWidth(c++, column.width);
    }
    grid->SetEditable(Flex::EditKeyboardMouse);
    frame->layout()->addWidget(grid);
    return grid;
}

// Typing goes only to the column with the key (to none for an empty key);
// cell buttons still work.
void EditOnly(Flex::FlexGrid* grid, const QString& key) {
    // The grid is also the context of the connection, so the handler goes away together with the
    // grid whose pointer it captured.
    QObject::connect(grid, &Flex::FlexGrid::BeforeEdit, grid,
                     [grid, key](int, int col, bool& cancel) { cancel = grid->ColKey(col) != key; });
}

// A printer box holds the installed printers and keeps a stored name that
// is not installed (now), so that saving does not lose it.
void FillPrinters(QComboBox* box, const QString& stored) {
    // With no stored name the box stays as LoadCmbPrint left it. Otherwise the name is looked up a
    // second time, since it may only just have been appended.
    gPrint().LoadCmbPrint(box);
    if (stored.isEmpty()) return;
    if (box->findText(stored) < 0) box->addItem(stored);
    box->setCurrentIndex(box->findText(stored));
}

// The business-parameter check boxes with their codes, in the order of saving.
struct ParmBox {
    // Ties a check box to its stored parameter code and its run-time value. InitSetting ticks the
    // box from the global, SaveParmSet writes the box under the code, and the global itself is not
    // assigned in this dialog.
    const char* control;
    const char* code;
    int* global;
};
// Each control named here must have been created by one of the page builders, because loading and
// saving use the result of box() without a null test. Control name and code may differ, as with
// chkUseSysGDept and UseSysUGruopDept; the code is the stored key, so changing its spelling loses
// the saved value.
const ParmBox kParmBoxes[] = {
    {"chkNeedAudit", "NeedAudit", &gNeedAudit},
    {"chkAuditSame", "AuditSame", &gAuditSame},
    {"chkAllowSameMakeOrder", "AllowSameMakeOrder", &gAllowSameMakeOrder},
    {"chkAllowFKCJZ", "AllowFKCJZ", &gAllowFKCJZ},
    {"chkAllowZeroKC", "AllowZeroKC", &gAllowZeroKC},
    {"chkTHAutoCalcDD", "THAutoCalcDD", &gTHAutoCalcDD},
    {"chkAutoBuildLLD", "AutoBuildLLD", &gAutoBuildLLD},
    {"chkOnlySeeMe", "OnlySeeMe", &gOnlySeeMe},
    {"chkYYCheck", "YYCheck", &gYYCheck},
    {"chkDelState", "DelState", &gDelState},
    {"chkPrintOne", "PrintOne", &gPrintOne},
    {"chkPrintFlagAuth", "PrintFlagAuth", &gPrintFlagAuth},
    {"chkUseSysGDept", "UseSysUGruopDept", &gUseSysUGruopDept},
    {"chkMergeDeptGroup", "MergeDeptGroup", &gMergeDeptGroup},
    {"chkUseDftDept", "UseDftDept", &gUseDftDept},
    {"chkOnlySeeDept", "OnlySeeDept", &gOnlySeeDept},
    {"chkOnlyOperMe", "OnlyOperMe", &gOnlyOperMe},
    {"chkPrintExec", "PrintExec", &gPrintExec},
    {"chkUseZRDaysLY", "UseZRDaysLY", &gUseZRDaysLY},
    {"chkUseZRDaysWH", "UseZRDaysWH", &gUseZRDaysWH},
    {"chkFileSaveDB", "FileSaveToDB", &gFileSaveToDB},
    {"chkUsePayroll", "UsePayroll", &gUsePayroll},
};

// One row of the folder grid: the caption shown, the key under which the folder is stored, and the
// global that supplies the current path.
struct FolderRow {
    const char* caption;
    const char* setting;
    QString* value;
};
// LoadFolders fills the grid in this order. The key travels with its row as row data, so rows can
// be reordered or added here without touching BrowseFolder.
const FolderRow kFolders[] = {
    {"帐套目录", "DftPathWork", &gDftPathWork},     {"照片文件", "DftPathPhoto", &gDftPathPhoto},
    {"价格文件", "DftPathMtl", &gDftPathMtl},       {"报表文件", "DftPathRpt", &gDftPathRpt},
    {"备份文件", "DftPathBackup", &gDftPathBackup}, {"日志文件", "DftPathLog", &gDftPathLog},
    {"输出文件", "DftPathOutput", &gDftPathOutput},
};

}  // namespace

// Creates all controls with their connections but loads no values; Load does that afterwards. The
// pages are built before the buttons, and some builders look up controls made by earlier ones.
dlgSysSet::dlgSysSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgSysSet"));
    setWindowTitle(QStringLiteral("系统选项"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    resize(643, 477);

    treeNavigate = new QTreeWidget(this);
    treeNavigate->setObjectName(QStringLiteral("treeNavigate"));
    treeNavigate->setHeaderHidden(true);
    treeNavigate->setFixedWidth(145);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setAlignment(Qt::AlignCenter);
    lblCaption->setAutoFillBackground(true);
    lblCaption->setBackgroundRole(QPalette::Window);
    lblCaption->setFont(QFont(QStringLiteral("宋体"), 11));
    TabMain = new QStackedWidget(this);
    TabMain->setObjectName(QStringLiteral("TabMain"));

    // Page indexes follow the keys' leading numbers less one; 4 and 5 hold
    // the options that no tree node of the original layout showed.
    BuildSalesPage();
    BuildFilePage();
    BuildColorPage();
    BuildOperationPage();
    BuildHiddenOptionsPage();
    // An empty page takes index 5, so that the version page stays at 6 and the print page at 7,
    // the numbers BuildTree gives to their nodes.
    NewPage(TabMain);
    BuildVersionPage();
    BuildPrintPage();

    auto* right = new QVBoxLayout;
    right->addWidget(lblCaption);
    right->addWidget(TabMain, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (auto [name, caption] : {std::pair{"cmdOK", "确  定"}, {"cmdCancel", "取  消"}, {"cmdApply", "应用(&A)"}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        // Buttons in a QDialog are auto-default unless told otherwise. Without this, pressing
        // Enter in an input field would click one of them and could save or close the dialog.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(treeNavigate);
    layout->addLayout(right, 1);

    // Saving comes before accept(), which ends the dialog through done(). The result of saving is
    // not asked for, so the dialog closes in any case.
    connect(findChild<QPushButton*>(QStringLiteral("cmdOK")), &QPushButton::clicked, this, [this] {
        cmdApply_Click();
        accept();
    });
    connect(findChild<QPushButton*>(QStringLiteral("cmdCancel")), &QPushButton::clicked, this, &QDialog::reject);
    connect(findChild<QPushButton*>(QStringLiteral("cmdApply")), &QPushButton::clicked, this,
            &dlgSysSet::cmdApply_Click);
    // Only real clicks arrive here. ShowPage selects the node itself, which does not emit
    // itemClicked, so there is no loop.
    connect(treeNavigate, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { ShowPage(node); });
}

// The box joins whatever layout its parent has: it goes below the others in a frame, but beside
// them in a row such as the one for the server share. The parent must have a layout already.
QCheckBox* dlgSysSet::Check(const char* name, const QString& caption, QWidget* page) {
    auto* check = new QCheckBox(caption, page);
    check->setObjectName(QString::fromLatin1(name));
    page->layout()->addWidget(check);
    return check;
}

// Unlike Check, this leaves the field out of any layout; the caller places it, mostly through
// Labelled.
QLineEdit* dlgSysSet::Edit(const char* name, QWidget* page) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Searches the dialog's whole tree of children, hidden pages and frames included. An unknown name
// gives null, and the callers use the result directly, so renaming a control means changing every
// place that looks it up.
QCheckBox* dlgSysSet::box(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }
QLineEdit* dlgSysSet::edit(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

// A page of two columns side by side.
static std::pair<QWidget*, QWidget*> TwoColumns(QWidget* page) {
    auto* columns = new QWidget(page);
    auto* layout = new QHBoxLayout(columns);
    layout->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(columns);
    QWidget* sides[2];
    // The loop variable is a reference to the array element, so each new column widget is stored
    // in sides for the return value.
    for (QWidget*& side : sides) {
        side = new QWidget(columns);
        new QVBoxLayout(side);
        side->layout()->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(side, 1);
    }
    return {sides[0], sides[1]};
}

// Page 0, opened by key "01K". Most of its check boxes are loaded and saved through kParmBoxes;
// chkAutoCKTip_0 is handled apart, as it shares its setting with a box on the operation page.
QWidget* dlgSysSet::BuildSalesPage() {
    QWidget* page = NewPage(TabMain);
    auto [left, right] = TwoColumns(page);
    QGroupBox* bills = Frame(QStringLiteral("制作单据选项"), left);
    Check("chkNeedAudit", QStringLiteral("单据过帐前需要审核"), bills);
    Check("chkAllowSameMakeOrder", QStringLiteral("单据制单和审核可以是同一个人"), bills);
    Check("chkOnlySeeMe", QStringLiteral("无审核权限仅能看自己开单"), bills);
    Check("chkYYCheck", QStringLiteral("引用订单时只能引用审核"), bills);
    Check("chkDelState", QStringLiteral("单据不允许删除，自动作废"), bills);
    Check("chkPrintOne", QStringLiteral("非管理员权限不允许多次打印"), bills);
    Check("chkAuditSame", QStringLiteral("单据审核和反审必须是同一个人"), bills);
    QGroupBox* stock = Frame(QStringLiteral("仓库选项设置"), right);
    Check("chkAllowZeroKC", QStringLiteral("允许负库存出库"), stock);
    Check("chkAllowFKCJZ", QStringLiteral("期末允许负库存结账"), stock);
    Check("chkAutoCKTip_0", QStringLiteral("当前库存不足时自动提醒"), stock);
    Check("chkTHAutoCalcDD", QStringLiteral("退货时自动计算订单执行量"), stock);
    Check("chkAutoBuildLLD", QStringLiteral("采购入库时自动生成领料单"), stock);
    Check("chkPrintExec", QStringLiteral("单据打印后自动变为执行状态"), stock);
    QGroupBox* payroll = Frame(QStringLiteral("工资管理"), right);
    Check("chkUsePayroll", QStringLiteral("使用工资管理（重新登录后工作台显示工资管理页）"), payroll);
    QGroupBox* decimals = Frame(QStringLiteral("工程量/金额 小数点位数"), left);
    for (auto [name, label] : {std::pair{"txtAmountDecimalLen", "工程量小数点位数："},
                               {"txtMoneyDecimalLen", "金额小数点位数："}}) {
        // An empty field passes the validator too, because the pattern allows no digits at all.
        // SaveParmSet turns that into "0".
        QLineEdit* e = Edit(name, decimals);
        e->setAlignment(Qt::AlignRight);
        // Digits only: no sign, point or letters reach the box.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        Labelled(QString::fromUtf8(label), e, decimals);
    }
    QGroupBox* cost = Frame(QStringLiteral("商品成本计算方式"), right);
    optGoodsPriceCalcType = new QButtonGroup(this);
    optGoodsPriceCalcType->setObjectName(QStringLiteral("optGoodsPriceCalcType"));
    // The position in this list is the button id and the stored GoodsPriceCalcType, 0 to 2. New
    // choices belong at the end, and the limit given to Clamped in InitSetting has to grow with
    // them.
    for (int i = 0; const char* caption : {"固定单价", "采用加权平均", "平均价"})
        Option(optGoodsPriceCalcType, i++, QString::fromUtf8(caption), cost);
    QLineEdit* cess = Edit("txtCess", page);
    cess->setAlignment(Qt::AlignRight);
    Labelled(QStringLiteral("缺省税率(%)"), cess, page);
    cmbBarCodeMode = new QComboBox(page);
    cmbBarCodeMode->setObjectName(QStringLiteral("cmbBarCodeMode"));
    // Being editable, the box can show and save a format that is not among those Load offers.
    cmbBarCodeMode->setEditable(true);
    Labelled(QStringLiteral("电子秤条码格式"), cmbBarCodeMode, page);
    auto* note = new QLabel(QStringLiteral("W商品代码 E表示金额码 N表示重量码 C表示校验码"), page);
    note->setStyleSheet(QStringLiteral("color: blue"));
    page->layout()->addWidget(note);
    // The till's receipts: a printer of the machine, or the default one.
    cmbPosPrinter = new QComboBox(page);
    cmbPosPrinter->setObjectName(QStringLiteral("cmbPosPrinter"));
    Labelled(QStringLiteral("Pos销售小票打印机"), cmbPosPrinter, page);
    // The cast relies on NewPage having given the page a QVBoxLayout. The stretch takes up the
    // spare height and keeps the controls together at the top.
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return page;
}

// Page 1, opened by key "02K". The folder grid, the server share and the hidden file service frame
// are built here, and LoadFolders fills the grid.
QWidget* dlgSysSet::BuildFilePage() {
    QWidget* page = NewPage(TabMain);
    QGroupBox* folders = Frame(QStringLiteral("默认文件位置"), page);
    // Behind the fixed column, the caption is column 1 and the path column 2. LoadFolders and
    // BrowseFolder use the number 2 directly, so a column inserted here must be followed there.
    grdFilePath = NewGrid("grdFilePath", {{"Name", "类别", 1500}, {"FilePath", "保存路径", 4800}}, folders);
    grdFilePath->SetColComboList(2, QStringLiteral("..."));
    EditOnly(grdFilePath, QStringLiteral("FilePath"));
    connect(grdFilePath, &Flex::FlexGrid::CellButtonClick, this, [this](int row, int col) {
        if (grdFilePath->ColKey(col) == QStringLiteral("FilePath")) BrowseFolder(row);
    });
    // The row has a horizontal layout, so Check puts the box to the left and the path field takes
    // the remaining width.
    auto* share = new QWidget(page);
    auto* shareLayout = new QHBoxLayout(share);
    shareLayout->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(share);
    Check("chkUseServerShare", QStringLiteral("使用文件服务器共享"), share);
    shareLayout->addWidget(Edit("txtServerSharePath", share), 1);
    Check("chkFileSaveDB", QStringLiteral("网络版文件内容存入到数据库中"), page);

    // File storage by FTP needs a service of its own; the frame stays hidden.
    QGroupBox* ftp = Frame(QStringLiteral("文件服务设置(设置FTP需要有相应的FTP服务)"), page);
    ftp->setObjectName(QStringLiteral("fraFileServer"));
    // Hiding affects only the display: the fields below exist, are filled by InitSetting and are
    // written by SaveParmSet, so the stored values survive an Apply.
    ftp->hide();
    optImgSaveMode = new QButtonGroup(this);
    optImgSaveMode->setObjectName(QStringLiteral("optImgSaveMode"));
    Option(optImgSaveMode, 0, QStringLiteral("文件模式"), ftp);
    Option(optImgSaveMode, 1, QStringLiteral("FTP模式保存"), ftp);
    for (auto [name, label] : {std::pair{"txtServerFTP", "FTP服务器"}, {"txtServerHttp", "HTTP服务器"},
                               {"txtFtpUser", "FTP用户名"}, {"txtFtpPwd", "FTP密码"}})
        Labelled(QString::fromUtf8(label), Edit(name, ftp), ftp);
    // This must follow the loop above, which creates the field that is looked up here.
    edit("txtFtpPwd")->setEchoMode(QLineEdit::Password);
    cmbImgPath = new QComboBox(ftp);
    cmbImgPath->setObjectName(QStringLiteral("cmbImgPath"));
    Labelled(QStringLiteral("上传路径"), cmbImgPath, ftp);
    return page;
}

// Page 2, opened by key "03K". DesignColorGrid sets up the grid, Load has it filled, and
// SaveSysSetting hands it to SaveTypeColors.
QWidget* dlgSysSet::BuildColorPage() {
    QWidget* page = NewPage(TabMain);
    grdColor = new Flex::FlexGrid(page);
    grdColor->setObjectName(QStringLiteral("grdColor"));
    mdlColor::DesignColorGrid(*grdColor);
    grdColor->SetEditable(Flex::EditKeyboardMouse);
    EditOnly(grdColor, QString());  // colours change through the cell buttons only
    page->layout()->addWidget(grdColor);
    connect(grdColor, &Flex::FlexGrid::CellButtonClick, this, &dlgSysSet::PickColor);
    auto* row = new QWidget(page);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    page->layout()->addWidget(row);
    rowLayout->addWidget(new QLabel(QStringLiteral("字体"), row));
    cmbFontSize = new QComboBox(row);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setToolTip(QStringLiteral("字号"));
    rowLayout->addWidget(cmbFontSize);
    rowLayout->addStretch(1);
    // The buttons' handlers are member function pointers of one and the same type, which lets a
    // single loop create and connect them.
    for (auto [name, caption, action] : {std::tuple{"cmdSetBackColor", "设置背景色", &dlgSysSet::SetBackColor},
                                         {"cmdResetColor", "恢复默认颜色(&R)", &dlgSysSet::ResetColors}}) {
        auto* button = new QPushButton(QString::fromUtf8(caption), row);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        rowLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, action);
    }
    return page;
}

// Page 3, opened by key "04K". It must be built after the sales page, because the end of this
// method connects a box from there with one made here.
QWidget* dlgSysSet::BuildOperationPage() {
    QWidget* page = NewPage(TabMain);
    auto [left, right] = TwoColumns(page);
    QGroupBox* enter = Frame(QStringLiteral("按 Enter 键光标移动方向"), left);
    optEnter = new QButtonGroup(this);
    optEnter->setObjectName(QStringLiteral("optEnter"));
    // The ids 0 to 3 are stored as KeyEnter, so the order of the captions is part of the saved
    // data.
    for (int i = 0; const char* caption : {"【编码】-【数量】", "【编码】-【数量】-【单价】", "移动到下一列", "不移动"})
        Option(optEnter, i++, QString::fromUtf8(caption), enter);
    QCheckBox* append = Check("chkAllowAppend", QStringLiteral("按向下按钮自动增加一空白行"), page);
    // The option is not offered but keeps its place in loading and saving, so its stored value is
    // carried through unchanged.
    append->hide();
    QGroupBox* remind = Frame(QStringLiteral("提醒设置"), left);
    Check("chkShowRemind", QStringLiteral("软件启动后自动显示提醒内容"), remind);
    auto* minutes = new QWidget(remind);
    auto* minutesLayout = new QHBoxLayout(minutes);
    minutesLayout->setContentsMargins(0, 0, 0, 0);
    // The box is added before the number field and the closing label, so that the row reads as one
    // sentence.
    Check("chkRemindMinutes", QStringLiteral("自动显示提醒内容每间隔"), minutes);
    minutesLayout->addWidget(Edit("txtRemindMinutes", minutes));
    minutesLayout->addWidget(new QLabel(QStringLiteral("分钟再提示"), minutes));
    remind->layout()->addWidget(minutes);
    QGroupBox* consume = Frame(QStringLiteral("消费设置"), right);
    // Each entry carries the address of a member pointer, so the loop both creates the box and
    // sets the member that the loading and saving code uses.
    for (auto [target, name, label] : {std::tuple{&cmbCK, "cmbCK", "默认仓库"}, {&cmbDept, "cmbDept", "当前部门"},
                                       {&cmbDftPriceType, "cmbDftPriceType", "默认售价"}}) {
        *target = new QComboBox(consume);
        (*target)->setObjectName(QString::fromLatin1(name));
        Labelled(QString::fromUtf8(label), *target, consume);
    }
    // Warehouse and department are saved as text and may therefore be typed freely. The price type
    // is saved by its index and stays a plain list.
    cmbCK->setEditable(true);
    cmbDept->setEditable(true);
    Check("chkAutoCKTip_1", QStringLiteral("在消费时 当前库存不足时自动提醒"), consume);
    Check("chkAutoLog", QStringLiteral("记录用户所有增加修改删除记录日志"), page);
    Check("chkShowSysIcon", QStringLiteral("程序关闭时自动添加到托盘"), page)->hide();
    Labelled(QStringLiteral("每月制度总天数"), Edit("txtZDDays", page), page);
    Check("chkUseZRDaysLY", QStringLiteral("利用天数是否为自然天数"), page);
    Labelled(QStringLiteral("每月完好总天数"), Edit("txtWHDays", page), page);
    Check("chkUseZRDaysWH", QStringLiteral("完好天数是否为自然天数"), page);
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);

    // One setting on two pages: either box sets the other.
    QCheckBox* tip0 = box("chkAutoCKTip_0");
    QCheckBox* tip1 = box("chkAutoCKTip_1");
    // The two connections do not chase each other, because toggled is emitted only when the state
    // really changes. Loading and saving can thus deal with chkAutoCKTip_0 alone.
    connect(tip0, &QCheckBox::toggled, tip1, &QCheckBox::setChecked);
    connect(tip1, &QCheckBox::toggled, tip0, &QCheckBox::setChecked);
    return page;
}

// Page 4, opened by key "05K". All of its boxes are listed in kParmBoxes, so none may be removed
// here without removing its entry there.
QWidget* dlgSysSet::BuildHiddenOptionsPage() {
    QWidget* page = NewPage(TabMain);
    QGroupBox* dept = Frame(QStringLiteral("部门选项"), page);
    Check("chkUseSysGDept", QStringLiteral("使用用户分组作为部门资料"), dept);
    Check("chkUseDftDept", QStringLiteral("使用用户所在部门作为缺省部门"), dept);
    QGroupBox* rights = Frame(QStringLiteral("权限控制"), page);
    Check("chkOnlySeeDept", QStringLiteral("无单据审核权限只能看本部门资料"), rights);
    Check("chkPrintFlagAuth", QStringLiteral("单据未完成最后审批流程不允许打印"), rights);
    Check("chkOnlyOperMe", QStringLiteral("无审核权限仅能修改删除自己的单据"), rights);
    Check("chkMergeDeptGroup", QStringLiteral("人事资料部门和分组合并"), page);
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return page;
}

// Page 6, opened by key "07K". What is entered here goes to the ini file through SaveDBSet, except
// for the hidden upgrade fields, which are business parameters.
QWidget* dlgSysSet::BuildVersionPage() {
    QWidget* page = NewPage(TabMain);
    QGroupBox* version = Frame(QStringLiteral("版本"), page);
    optVersion = new QButtonGroup(this);
    optVersion->setObjectName(QStringLiteral("optVersion"));
    // The ids are the values stored as DBType: 0 for SQLite and 1 for PostgreSQL. The connection
    // frame is shown for 1 only.
    Option(optVersion, 0, QStringLiteral("单机版(SQLite)"), version);
    Option(optVersion, 1, QStringLiteral("网络版(PostgreSQL)"), version);
    QGroupBox* connection = Frame(QStringLiteral("连接设置"), page);
    connection->setObjectName(QStringLiteral("fraConnect"));
    fraConnect = connection;
    for (auto [name, label] : {std::pair{"txtServer", "数据库服务器:"}, {"txtUserName", "用户名："},
                               {"txtPwd", "密码："}, {"txtDBName", "项目库:"}})
        Labelled(QString::fromUtf8(label), Edit(name, connection), connection);
    edit("txtPwd")->setEchoMode(QLineEdit::Password);
    auto* test = new QPushButton(QStringLiteral("测试连接"), connection);
    test->setObjectName(QStringLiteral("cmdTest"));
    test->setAutoDefault(false);
    connection->layout()->addWidget(test);
    // The test works on the fields as typed, before anything is saved.
    connect(test, &QPushButton::clicked, this, &dlgSysSet::TestConnection);
    // A switch reports both the button going off and the one going on, so the handler asks the
    // group for its checked id instead of using the one passed.
    connect(optVersion, &QButtonGroup::idToggled, this,
            [this] { fraConnect->setVisible(optVersion->checkedId() == 1); });

    QGroupBox* upgrade = Frame(QStringLiteral("软件升级存放目录"), page);
    upgrade->setObjectName(QStringLiteral("fraSoftVer"));
    // Hidden like the file service frame, yet filled and saved with the rest.
    upgrade->hide();
    for (auto [name, label] : {std::pair{"txtSoftVerDB", "数据库中软件版本号"}, {"txtSoftVerPath", "升级软件存放目录"},
                               {"txtSoftVerUser", "用户名："}, {"txtSoftVerPwd", "密码："}})
        Labelled(QString::fromUtf8(label), Edit(name, upgrade), upgrade);
    edit("txtSoftVerPwd")->setEchoMode(QLineEdit::Password);
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return page;
}

// Page 7, opened by key "08K". It is built in every edition, but only the editions with kitchen
// printing get a node for it and have its values loaded and saved.
QWidget* dlgSysSet::BuildPrintPage() {
    QWidget* page = NewPage(TabMain);
    QGroupBox* print = Frame(QStringLiteral("打印设置"), page);
    // Index 0 is the front printer and index 1 the kitchen printer; the latter is placed beside
    // its check box further down.
    for (int i = 0; i < 2; ++i) {
        cmbPrint[i] = new QComboBox(print);
        cmbPrint[i]->setObjectName(QStringLiteral("cmbPrint_%1").arg(i));
    }
    Labelled(QStringLiteral("前台打印机"), cmbPrint[0], print);
    auto* after = new QWidget(print);
    auto* afterLayout = new QHBoxLayout(after);
    afterLayout->setContentsMargins(0, 0, 0, 0);
    print->layout()->addWidget(after);
    QCheckBox* printAfter = Check("chkPrintAfter", QStringLiteral("启用统一后厨打印"), after);
    afterLayout->addWidget(cmbPrint[1], 1);
    // This frame is built by hand rather than with Frame, because it has no caption and its own
    // check box serves as the heading.
    auto* byType = new QGroupBox(page);
    byType->setObjectName(QStringLiteral("fraPrintByType"));
    new QVBoxLayout(byType);
    page->layout()->addWidget(byType);
    fraPrintByType = byType;
    Check("chkPrintByType", QStringLiteral("按照商品类别设置后厨打印"), byType);
    grdPrint = NewGrid("grdPrint", {{"ID", "ID", 600}, {"Code", "代码", 1000}, {"Name", "类别", 1800},
                                    {"DftPrint", "设置缺省打印机", 2800}},
                       byType);
    EditOnly(grdPrint, QStringLiteral("DftPrint"));
    // Kitchen printing for all goods leaves no room for printers by category.
    connect(printAfter, &QCheckBox::toggled, byType, &QWidget::setHidden);
    return page;
}

// Rebuilds the tree from the table below. Each item carries its key under UserRole and its page
// index under UserRole + 1, and ShowPage and InitSetting rely on both.
void dlgSysSet::BuildTree() {
    treeNavigate->clear();
    pageOfKey_.clear();
    struct Node {
        const char* key;
        const char* text;
        int page;  // -1: a group node
    };
    // A group node must come before its pages, since each page is hung under the group met last.
    // The order here is the order on screen and is independent of the page indexes: "04K" with
    // page 3 stands before "02K" with page 1.
    const Node nodes[] = {{"0K", "常规选项", -1},   {"01K", "进销存设置", 0}, {"04K", "操作设置", 3},
                          {"02K", "文件设置", 1},   {"03K", "颜色设置", 2},   {"05K", "部门和权限", 4},
                          {"1K", "高级选项", -1},   {"07K", "版本设置", 6}, {"08K", "打印设置", 7}};
    QTreeWidgetItem* root = nullptr;
    for (const Node& n : nodes) {
        // Without kitchen printing the node is left out, so a remembered "08K" finds nothing and
        // InitSetting falls back to the first page.
        if (n.page == 7 && !PrintEdition()) continue;
        auto* item = n.page < 0 ? new QTreeWidgetItem(treeNavigate) : new QTreeWidgetItem(root);
        item->setText(0, QString::fromUtf8(n.text));
        item->setData(0, Qt::UserRole, QString::fromLatin1(n.key));
        item->setData(0, Qt::UserRole + 1, n.page);
        if (n.page < 0) root = item;
        else pageOfKey_.insert(QString::fromLatin1(n.key), n.page);
    }
    treeNavigate->expandAll();
}

// Null and group nodes are ignored, which leaves the current page and the remembered key as they
// are. For "04K" the stack goes to index 3, and the caption takes the node's text.
void dlgSysSet::ShowPage(QTreeWidgetItem* node) {
    if (!node || node->data(0, Qt::UserRole + 1).toInt() < 0) return;
    TabMain->setCurrentIndex(node->data(0, Qt::UserRole + 1).toInt());
    lblCaption->setText(node->text(0));
    // This key is what SaveSysSetting stores as SysKey, so the dialog opens next time on the page
    // last shown when the settings were applied.
    mstrCurSysKey = node->data(0, Qt::UserRole).toString();
    // Needed when InitSetting opens the page; after a click the node is current already.
    treeNavigate->setCurrentItem(node);
}

// A given key is stored as well as kept in the member, because InitSetting reads SysKey again from
// the store. An empty key takes the one remembered from before.
void dlgSysSet::Init(const QString& strKey) {
    if (!strKey.isEmpty()) {
        mstrCurSysKey = strKey;
        mdlReg::SaveRegSetting(QStringLiteral("SysKey"), strKey);
    } else {
        mstrCurSysKey = mdlReg::GetRegSetting(QStringLiteral("SysKey"), QString()).toString();
    }
}

void dlgSysSet::SetParm(int, const QString& strKey) { mstrCurSysKey = strKey; }

// Call this before showing the dialog; false means that the user has been told of the missing
// permission and the dialog should not be opened.
bool dlgSysSet::Load() {
    cmbBarCodeMode->clear();
    cmbBarCodeMode->addItems({QStringLiteral("FFWWWWWNNNNNC"), QStringLiteral("FFWWWWWEEEEEC"),
                              QStringLiteral("FWWWWWWNNNNNC"), QStringLiteral("FFWWWWWNNNNNEEEEEC"),
                              QStringLiteral("FFWWWWWEEEEENNNNNC")});
    cmbBarCodeMode->setCurrentText(gStrBarCodeMode);
    // The colour grid is filled apart from the other controls, outside the error handling of
    // InitSetting.
    mdlColor::InitSetting(*grdColor);
    InitSetting();
    mdlReg::LoadFormPos(this);
    // The list is filled before the size is set, so that filling cannot replace the stored size.
    // Without a stored one the size is 14.
    mdlSystem::FillFontSizeCombo(cmbFontSize);
    cmbFontSize->setCurrentText(mdlReg::GetRegSetting(QStringLiteral("grdFontSize"), 14).toString());
    // A denial of either permission is enough to refuse the dialog.
    if (mdlSystem::IsOperDenied(1249, 1) || mdlSystem::IsOperDenied(1073, 1)) {
        Ui::MsgBox(QStringLiteral("您没有权限执行此项操作，只有管理员才有此权限！在【文件】-【操作员管理】或【用户管理】可以设置权限管理！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        // The position is otherwise saved in done(), which this path does not call.
        mdlReg::SaveFormPos(this);
        return false;
    }
    return true;
}

// Copies the globals and stored settings into the controls. An exception is logged and ends the
// filling at that point; the controls after it keep the state they had.
void dlgSysSet::InitSetting() {
    try {
        box("chkShowRemind")->setChecked(gShowRemind != 0);
        box("chkRemindMinutes")->setChecked(gShowRemindMinutesFlag != 0);
        edit("txtRemindMinutes")->setText(QString::number(gRemindMinutes));
        // The store decides which page opens, "01K" when nothing is remembered. BuildTree has to
        // run next, as the search below goes through its nodes.
        mstrCurSysKey = mdlReg::GetRegSetting(QStringLiteral("SysKey"), QStringLiteral("01K")).toString();
        BuildTree();
        // A remembered key that names no node opens the first page.
        QTreeWidgetItem* page = nullptr;
        // The wildcard with the recursive flag returns every node, groups included. "01K" is taken
        // only while nothing has been found, and an exact match always replaces it, so the result
        // does not depend on the order of the list.
        for (QTreeWidgetItem* node : treeNavigate->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive)) {
            const QString key = node->data(0, Qt::UserRole).toString();
            if (key == mstrCurSysKey || (!page && key == QStringLiteral("01K"))) page = node;
        }
        ShowPage(page);

        LoadFolders();

        // button() gives null for an unknown id, hence the clamping: a stored 5 selects button 1,
        // and -1 selects button 0.
        optVersion->button(Clamped(gDBType, 1))->setChecked(true);
        // The server address is read from the ini file directly, while user, password and database
        // name come from the globals.
        edit("txtServer")->setText(
            gIniFile.ReadStringEx(kDBSet, QStringLiteral("DBSource"), QStringLiteral("127.0.0.1")).toString());
        edit("txtUserName")->setText(gDBUser);
        edit("txtPwd")->setText(gDBPwd);
        edit("txtDBName")->setText(gDBProj);
        // Set once more explicitly, since no signal comes when the wanted button was already
        // checked.
        fraConnect->setVisible(optVersion->checkedId() == 1);

        box("chkShowSysIcon")->setChecked(gShowSysIcon != 0);
        optEnter->button(Clamped(gKeyEnter, 3))->setChecked(true);
        box("chkAllowAppend")->setChecked(gKeyDownAppend != 0);

        LoadConsumptionLists();

        edit("txtAmountDecimalLen")->setText(QString::number(gAmountLen));
        edit("txtMoneyDecimalLen")->setText(QString::number(gMoneyLen));
        edit("txtCess")->setText(Vb::NumberText(gCess));
        // Any value other than 0 counts as ticked; saving brings it back to "1".
        for (const ParmBox& p : kParmBoxes) box(p.control)->setChecked(*p.global != 0);
        optGoodsPriceCalcType->button(Clamped(gGoodsPriceCalcType, 2))->setChecked(true);
        box("chkAutoLog")->setChecked(gAutoLog != 0);

        optImgSaveMode->button(Clamped(gImgSaveMode, 1))->setChecked(true);
        edit("txtServerFTP")->setText(gServerFTP);
        edit("txtServerHttp")->setText(gServerHTTP);
        edit("txtFtpUser")->setText(gFtpUser);
        edit("txtFtpPwd")->setText(gFtpPwd);
        cmbImgPath->clear();
        cmbImgPath->addItems({QStringLiteral("材料类别"), QStringLiteral("姓名/材料类别"),
                              QStringLiteral("姓名_出生日期"), QStringLiteral("ID/材料类别"),
                              QStringLiteral("材料类别/ID")});
        // Here -1 is allowed and means no choice. It is saved as "-1" and comes back the same way,
        // while anything above 4 becomes the last entry.
        cmbImgPath->setCurrentIndex(std::clamp(gImgPath, -1, 4));
        edit("txtServerSharePath")->setText(gServerSharePath);
        // This parameter is held as text, so its number is taken first; an empty text leaves the
        // box unticked.
        box("chkUseServerShare")->setChecked(Vb::Val(gUseServerShare) != 0);

        edit("txtSoftVerDB")->setText(QString::number(gSoftVerDB));
        edit("txtSoftVerPath")->setText(gSoftVerPath);
        edit("txtSoftVerUser")->setText(gSoftVerUser);
        edit("txtSoftVerPwd")->setText(gSoftVerPwd);
        edit("txtZDDays")->setText(QString::number(gZDDays));
        edit("txtWHDays")->setText(QString::number(gWHDays));
        // The printers per category need a database query, so they are loaded only in the editions
        // that show them. The receipt printer exists in all editions.
        if (PrintEdition()) LoadPrinters();
        LoadPosPrinter();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("InitSetting"), QStringLiteral("ndParent"), e);
    }
}

// Fills one row per entry of kFolders, with caption, current path and, as row data, the setting's
// key.
void dlgSysSet::LoadFolders() {
    // Cutting the grid back to its heading row first keeps a second call from adding the folders
    // twice.
    grdFilePath->SetRows(grdFilePath->FixedRows());
    for (const FolderRow& folder : kFolders) {
        const int row = grdFilePath->Rows();
        grdFilePath->SetRows(row + 1);
        grdFilePath->SetTextMatrix(row, 1, QString::fromUtf8(folder.caption));
        grdFilePath->SetTextMatrix(row, 2, *folder.value);
        grdFilePath->SetRowData(row, QString::fromLatin1(folder.setting));
    }
}

// The lists have to be filled before the selections are made, as an index can only be chosen among
// entries that are there.
void dlgSysSet::LoadConsumptionLists() {
    mdlSystem::LoadCmbList(cmbCK, QStringLiteral("CKSet"), true, 0);
    mdlSystem::LoadCmbList(cmbDept, QStringLiteral("DepartMent"), true, 0);
    mdlSystem::LoadCmbList(cmbDftPriceType, QStringLiteral("DftPriceType"), true, 0);
    // The stored index is brought into 0 to 3, so a damaged value still selects a defined price
    // type.
    cmbDftPriceType->setCurrentIndex(Clamped(gDftPriceType, 3));
    // Both boxes are editable, so a saved name that is no longer in its list is still shown and is
    // not lost on saving.
    cmbCK->setCurrentText(gDftCK);
    cmbDept->setCurrentText(gCurDept);
    // Setting this box also sets its twin on the operation page.
    box("chkAutoCKTip_0")->setChecked(gAutoCKTip != 0);
}

// Fills the two printer boxes and the list of categories. The boxes come first and need no
// database; without a connection or a result the grid just stays empty.
void dlgSysSet::LoadPrinters() {
    box("chkPrintByType")->setChecked(gPrintByType != 0);
    FillPrinters(cmbPrint[0], gPrinterDftNamePre);
    FillPrinters(cmbPrint[1], gPrinterDftNameAfter);
    box("chkPrintAfter")->setChecked(gPrintAfter != 0);
    // The toggled signal does this only on a change, so the frame's state is also set directly
    // from the stored value.
    fraPrintByType->setHidden(gPrintAfter != 0);
    grdPrint->SetRows(grdPrint->FixedRows());
    // The cells of the printer column offer the installed printers as a list.
    grdPrint->SetColComboList(grdPrint->ColIndex(QStringLiteral("DftPrint")), gPrint().GetCmbListString());
    const RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_CJGroup Order By OrderNo")) : nullptr;
    if (!rs) return;
    // Asked once before the loop, as the same default serves every category that has no printer of
    // its own.
    const QString current = gPrint().GetDftPrintName();
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const int row = grdPrint->Rows();
        grdPrint->SetRows(row + 1);
        for (const char* key : {"ID", "Code", "Name"})
            grdPrint->SetTextMatrix(row, grdPrint->ColIndex(QString::fromLatin1(key)),
                                    rs->ValueOr(QString::fromLatin1(key)).toString());
        // A category without a printer shows the machine's default. SavePrinters writes what the
        // cells show, so this name becomes the category's own printer at the next Apply.
        const QString printer = rs->ValueOr(QStringLiteral("DftPrint")).toString();
        grdPrint->SetTextMatrix(row, grdPrint->ColIndex(QStringLiteral("DftPrint")),
                                printer.isEmpty() ? current : printer);
    }
}

// The first entry is the machine's default printer (stored as no name).
void dlgSysSet::LoadPosPrinter() {
    // The default entry goes in last, which moves the others down by one, so the stored name is
    // looked up after that. With two installed printers, a stored name that is missing is appended
    // at 2 and ends up at 3.
    const QString stored = mdlReg::GetRegSetting(QStringLiteral("PosPrinter"), QString()).toString();
    FillPrinters(cmbPosPrinter, stored);
    cmbPosPrinter->insertItem(0, QStringLiteral("（默认打印机）"));
    cmbPosPrinter->setCurrentIndex(stored.isEmpty() ? 0 : cmbPosPrinter->findText(stored));
}

// Offers the row's present folder as the starting point. An empty or unchanged answer writes
// nothing.
void dlgSysSet::BrowseFolder(int row) {
    const QString current = grdFilePath->TextMatrix(row, 2);
    const QString folder = mdlFile::BrowseFolderEx(current);
    if (folder.isEmpty() || folder == current) return;
    grdFilePath->SetTextMatrix(row, 2, folder);
    // Stored at once, whichever button closes the dialog.
    mdlReg::SaveRegSetting(grdFilePath->RowData(row).toString(), folder);
}

// Buttons outside the two colour columns are ignored. The colour handed back is not used here,
// since SaveSysSetting later passes on the grid itself.
void dlgSysSet::PickColor(int row, int col) {
    const QString key = grdColor->ColKey(col);
    if (key != QStringLiteral("ForeColor") && key != QStringLiteral("BackColor")) return;
    qint32 colour = 0;
    mdlColor::PickCellColor(*grdColor, row, col, colour);
}

// Starts from the grid's present background. Cancelling changes nothing; accepting sets the colour
// table and the grid at once, without Apply.
void dlgSysSet::SetBackColor() {
    QColorDialog dialog(this);
    dialog.setObjectName(QStringLiteral("QColorDialog"));
    dialog.setWindowTitle(QStringLiteral("背景颜色"));
    dialog.setCurrentColor(grdColor->palette().color(QPalette::Base));
    if (Ui::ExecModal(dialog) != QDialog::Accepted) return;
    const QColor chosen = dialog.currentColor();
    // Slot 9 of the background colours holds the grid's own background.
    mdlColor::SetColors(9, mdlColor::ForeColor(9), mdlColor::NumberOf(QVariant::fromValue(chosen)));
    // Changing a copy of the palette replaces the base colour only and keeps the grid's other
    // colours.
    QPalette palette = grdColor->palette();
    palette.setColor(QPalette::Base, chosen);
    grdColor->setPalette(palette);
}

void dlgSysSet::ResetColors() { mdlColor::LoadColorTable(*grdColor); }

// Tries the typed connection without storing it and reports the outcome. What it leaves behind is
// failedTest_, by which SaveDBSet decides about the password.
void dlgSysSet::TestConnection() {
    QString error;
    const QString name = edit("txtDBName")->text();
    const ServerProbe::TestResult result = ServerProbe::TestServer(
        edit("txtServer")->text(), edit("txtUserName")->text().trimmed(), edit("txtPwd")->text(), name.trimmed(), &error);
    // Only an outright failure is remembered. A server that answers but lacks the database has
    // accepted the login, so that result clears the mark just as success does.
    failedTest_ = result == ServerProbe::TestResult::Failed ? ConnectionTyped() : QStringList();
    if (result == ServerProbe::TestResult::Connected)
        Ui::MsgBox(QStringLiteral("连接服务器和数据库成功!如果要应用新的连接设置，则必须重新启动程序！"));
    else if (result == ServerProbe::TestResult::NoDatabase)
        Ui::MsgBox(QStringLiteral("连接服务器成功，但是数据库") + name + QStringLiteral("并不存在，建议先创建数据库！"));
    else
        Ui::MsgBox(QStringLiteral("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!错误信息：") + error,
                   Ui::Buttons::Ok, Ui::Icon::Warning);
}

// Gives the entries that identify a login, trimmed as they are when saved, so that stray spaces do
// not make a failed login look like a new one. The database name is left out: changing it alone
// does not lift the mark of a failed test.
QStringList dlgSysSet::ConnectionTyped() const {
    return {edit("txtServer")->text().trimmed(), edit("txtUserName")->text().trimmed(),
            edit("txtPwd")->text().trimmed()};
}

// Serves both OK and Apply. The connection goes to the ini file first, then the remaining settings
// are stored and reloaded.
void dlgSysSet::cmdApply_Click() {
    SaveDBSet();
    SaveSysSetting();
    mdlReg::SaveRegSetting(QStringLiteral("grdFontSize"), cmbFontSize->currentText());
}

// Writes the connection keys and reads them back into the run-time values. Before any failed test
// failedTest_ is empty and cannot equal the three typed entries, so the password is saved; after a
// failure it is withheld until server, user or password is changed.
void dlgSysSet::SaveDBSet() {
    gIniFile.WriteString(kDBSet, QStringLiteral("DBSource"), edit("txtServer")->text().trimmed());
    gIniFile.WriteString(kDBSet, QStringLiteral("DBUser"), edit("txtUserName")->text().trimmed());
    // A password that just failed its test is not kept in place of the saved one.
    if (ConnectionTyped() != failedTest_)
        gIniFile.WriteString(kDBSet, QStringLiteral("DBPwd"), mdlString::EncodePwd(edit("txtPwd")->text().trimmed()));
    else
        Ui::MsgBox(QStringLiteral("测试连接失败的密码没有保存！"), Ui::Buttons::Ok, Ui::Icon::Warning);
    gIniFile.WriteString(kDBSet, QStringLiteral("DBProj"), edit("txtDBName")->text().trimmed());
    // The version goes in with the other keys, so that the read below
    // finds the chosen one rather than the one an earlier save left.
    if (optVersion->checkedId() >= 0)
        gIniFile.WriteString(kDBSet, QStringLiteral("DBType"), QString::number(optVersion->checkedId()));
    // Reading back brings the globals in line with the file, so a later InitSetting shows what was
    // just saved.
    try {
        mdlSystem::ReadDbConnSettings();
    } catch (const std::exception&) {
        // A key that cannot be read keeps its run-time value.
    }
}

// Stores the options in groups and then reloads the globals. An exception is logged and skips
// everything after it, the reload included, while values already written stay written.
void dlgSysSet::SaveSysSetting() {
    const auto save = [](const QString& name, const QVariant& value) { mdlReg::SaveRegSetting(name, value); };
    try {
        // The conversion stores 1 or 0, the form in which InitSetting later compares the value
        // with 0. The reminder settings are kept per edition.
        save(Edition("ShowRemind"), int(box("chkShowRemind")->isChecked()));
        save(Edition("ShowRemindMinutesFlag"), int(box("chkRemindMinutes")->isChecked()));
        save(Edition("RemindMinutes"), edit("txtRemindMinutes")->text());
        save(QStringLiteral("ShowSysIcon"), int(box("chkShowSysIcon")->isChecked()));
        // checkedId() is -1 when no button is checked; the stored choice is then left alone.
        if (optEnter->checkedId() >= 0) save(QStringLiteral("KeyEnter"), optEnter->checkedId());
        save(QStringLiteral("KeyDownAppend"), int(box("chkAllowAppend")->isChecked()));
        save(QStringLiteral("SysKey"), mstrCurSysKey);
        mdlColor::SaveTypeColors(*grdColor);
        save(QStringLiteral("DftCK"), cmbCK->currentText().trimmed());
        save(QStringLiteral("CurDept"), cmbDept->currentText().trimmed());
        // One of the twin boxes is enough, as they always agree.
        save(QStringLiteral("AutoCKTip"), int(box("chkAutoCKTip_0")->isChecked()));
        save(QStringLiteral("DftPriceType"), cmbDftPriceType->currentIndex());
        if (PrintEdition()) SavePrinters();
        // Entry 0 stands for the default printer and is stored as an empty name, so its caption
        // never ends up in the settings as a printer.
        save(QStringLiteral("PosPrinter"), cmbPosPrinter->currentIndex() > 0 ? cmbPosPrinter->currentText() : QString());
        save(QStringLiteral("AutoLog"), int(box("chkAutoLog")->isChecked()));
        // The parameters must be written before the two reloads below, or the globals would be
        // refreshed with the old values.
        SaveParmSet();
        mdlSystem::LoadSysSetting();
        mdlSystem::LoadParmSet();
        QCoreApplication::processEvents();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("SaveSysSetting"), QStringLiteral("ndParent"), e);
    }
}

// The general printer choices go to the settings store, those per category to the database.
// Without a connection only the former are saved.
void dlgSysSet::SavePrinters() {
    mdlReg::SaveRegSetting(QStringLiteral("PrintAfter"), int(box("chkPrintAfter")->isChecked()));
    mdlReg::SaveRegSetting(QStringLiteral("PrintByType"), int(box("chkPrintByType")->isChecked()));
    mdlReg::SaveRegSetting(QStringLiteral("PrinterDftNamePre"), cmbPrint[0]->currentText());
    mdlReg::SaveRegSetting(QStringLiteral("PrinterDftNameAfter"), cmbPrint[1]->currentText());
    if (!gDbAdo) return;
    // The columns are found by key, so the grid's columns can be rearranged without changing the
    // statement below.
    const int idCol = grdPrint->ColIndex(QStringLiteral("ID"));
    const int printCol = grdPrint->ColIndex(QStringLiteral("DftPrint"));
    // Each category on its own: a failing row leaves that one unchanged.
    for (int row = grdPrint->FixedRows(); row < grdPrint->Rows(); ++row)
        gDbAdo->ExecuteSql(QStringLiteral("Update Pub_CJGroup Set DftPrint=") + Sql::Text(grdPrint->TextMatrix(row, printCol)) +
                           QStringLiteral(" Where ID=") + Sql::IntFrom(grdPrint->TextMatrix(row, idCol)));
}

// Writes the check boxes from kParmBoxes and then the remaining values under their codes.
// NumberText is applied to counts and lengths, so an empty field is stored as "0" and "007" as
// "7".
void dlgSysSet::SaveParmSet() {
    const auto text = [this](const char* name) { return edit(name)->text(); };
    for (const ParmBox& p : kParmBoxes)
        mdlSystem::SetParmValue(QString::fromLatin1(p.code), Digit(box(p.control)->isChecked()));
    const std::pair<const char*, QString> values[] = {
        {"Cess", text("txtCess")},
        {"StrBarCodeMode", cmbBarCodeMode->currentText()},
        {"SoftVerDB", NumberText(text("txtSoftVerDB"))},
        {"SoftVerPath", text("txtSoftVerPath")},
        {"SoftVerUser", text("txtSoftVerUser")},
        {"SoftVerPwd", text("txtSoftVerPwd")},
        {"ZDDays", NumberText(text("txtZDDays"))},
        {"WHDays", NumberText(text("txtWHDays"))},
        {"MoneyLen", NumberText(text("txtMoneyDecimalLen"))},
        {"AmountLen", NumberText(text("txtAmountDecimalLen"))},
        {"ServerFTP", text("txtServerFTP")},
        {"ServerHTTP", text("txtServerHttp")},
        {"FtpUser", text("txtFtpUser")},
        {"FtpPwd", text("txtFtpPwd")},
        {"ImgPath", QString::number(cmbImgPath->currentIndex())},
        {"ServerSharePath", text("txtServerSharePath")},
        {"UseServerShare", Digit(box("chkUseServerShare")->isChecked())},
    };
    // The table above is complete before this loop starts, so all fields are read before the first
    // of its values is written.
    for (const auto& [code, value] : values) mdlSystem::SetParmValue(QString::fromLatin1(code), value);
    // With no button checked the id is -1, which is no valid choice; the stored parameter is kept
    // instead. The same holds for the storage mode below.
    if (optGoodsPriceCalcType->checkedId() >= 0)
        mdlSystem::SetParmValue(QStringLiteral("GoodsPriceCalcType"), QString::number(optGoodsPriceCalcType->checkedId()));
    if (optImgSaveMode->checkedId() >= 0)
        mdlSystem::SetParmValue(QStringLiteral("ImgSaveMode"), QString::number(optImgSaveMode->checkedId()));
}

// accept() and reject() both end here, so the position is kept for OK as well as Cancel. It is
// saved before the base class hides the dialog.
void dlgSysSet::done(int result) {
    mdlReg::SaveFormPos(this);
    QDialog::done(result);
}
