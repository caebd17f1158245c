/*
 * Builds the report window's controls once, then loads, lays out and saves its state around each
 * opening. The constructor creates the widgets; Init and the small setters store what to open;
 * Form_Load reads the settings, fills the tree, selects the report and may run it at once.
 * closeEvent writes the settings back and clears mFormLoaded, so the same object can be loaded
 * again. The check boxes and the int members mirror each other: user clicks update the members,
 * while loading sets both sides.
 */
#include "rptwindow/frmReport.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/PanelSizes.h"
#include "core/ToolbarIcons.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlReg.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/EscapeCloses.h"
#include "rptwindow/ReportCatalogue.h"
#include "rptwindow/ReportOptions.h"
#include "rptwindow/Reminders.h"
#include "trees/GroupTreeLoad.h"

#include <QKeyEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Sizes below are written in twips and divided by this to get pixels; it is integer division, so a
// remainder is dropped.
constexpr int kTwips = mdlReg::kTwipsPerPixel;
const QString kWindow = QStringLiteral("frmReport");
// applyLayout and saveSettings must use the same key and row, or a stored splitter size is not
// found at the next opening.
const QString kPanelKey = QStringLiteral("frmReportelcMain");
constexpr int kConditionRow = 0;  // the condition strip's place in elcMain

// With gSoftID at the end of the key, each id keeps its own answer to whether reminders show at
// the start.
QString showRemindKey() { return QStringLiteral("ShowRemind") + QString::number(gSoftID); }

// The setting goes through text first, so a value kept as a number and one kept as a string are
// read the same way.
int intSetting(const QString& name, int def) {
    return int(Vb::Val(mdlReg::GetRegSetting(name, def).toString()));
}

QCheckBox* box(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

int frmReport::checked(const QCheckBox* b) { return b && b->isChecked() ? 1 : 0; }

// A dialog-type window: the window manager keeps it over the main window
// that owns it, as it keeps the bill windows.
frmReport::frmReport(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(kWindow);
    setWindowTitle(mCaption);
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) &
                   ~Qt::WindowMinimizeButtonHint);
    resize(16764 / kTwips, 9288 / kTwips);
    // The clock is a stored function so that SetClock can put a fixed moment in its place.
    now_ = [] { return QDateTime::currentDateTime(); };
    catalogue_ = std::make_unique<ReportCatalogue::Catalogue>();
    // The controls must exist before Form_Load, since readSettings and LoadCatalogue use them
    // without null checks.
    buildControls();
    // Esc closes it, as it closes the bill windows.
    Ui::CloseOnEscape(*this);
}

frmReport::~frmReport() = default;

// The key serves as object name and as the value handed to tbrTop_ButtonClick, so renaming one
// here means changing the handler that compares it.
QAction* frmReport::addTopButton(const QString& key, const QString& caption, const std::vector<MenuEntry>& entries) {
    auto* action = new QAction(caption, tbrTop);
    action->setObjectName(key);
    connect(action, &QAction::triggered, this, [this, key] { tbrTop_ButtonClick(key); });
    if (!entries.empty()) {
        auto* menu = new QMenu(tbrTop);
        for (const MenuEntry& entry : entries) {
            // The entry holds plain char pointers; the lambda captures its own QString copy, so it
            // does not depend on the entries list after this call returns.
            const QString entryKey = QString::fromUtf8(entry.key);
            menu->addAction(QString::fromUtf8(entry.caption), this, [this, entryKey] { tbrTop_ButtonMenuClick(entryKey); })
                ->setObjectName(entryKey);
        }
        action->setMenu(menu);
    }
    tbrTop->addAction(action);
    // The tool button exists only once the action is on the toolbar, so the popup mode is set
    // after addAction. In this mode the button itself still triggers its action and just the arrow
    // opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(tbrTop->widgetForAction(action)); button && !entries.empty())
        button->setPopupMode(QToolButton::MenuButtonPopup);
    return action;
}

void frmReport::buildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Row 0, the top strip, keeps its designed height; rows 1 and 2 share
    // the rest through the splitter, row 1's height kept between runs.
    elcTop = new QWidget(this);
    elcTop->setObjectName(QStringLiteral("elcTop"));
    elcTop->setFixedHeight(636 / kTwips);
    auto* top = new QHBoxLayout(elcTop);
    top->setContentsMargins(4, 2, 4, 2);
    // Runs before the loop below because it fills frameSql. The panels start hidden, and a hidden
    // widget takes no room in the layout, so all of them can stand side by side in the strip.
    buildPanels();
    for (QWidget* panel : frameSql) top->addWidget(panel);
    tbrTop = new QToolBar(elcTop);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    tbrTop->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addTopButton(QStringLiteral("Find"), QStringLiteral("查询"),
                 {{"当日报表", "DayCur"}, {"昨天报表", "DayPre"}, {"前天报表", "DayPrePre"}, {"最近3天", "DayThree"},
                  {"最近一周", "Week"}, {"上周报表", "lastweek"}, {"本周至今", "thisweek"}, {"本月至今", "MonthCur"},
                  {"上月报表", "MonthOne"}, {"本年度上半年", "HalfYear"}, {"本年度下半年", "halfyearnext"},
                  {"本年至今", "Year"}, {"建账至今", "AllDate"}})
        ->setToolTip(QStringLiteral("查询"));
    tbrTop->addSeparator();
    addTopButton(QStringLiteral("Export"), QStringLiteral("导出"), {})->setToolTip(QStringLiteral("导出到Excel"));
    addTopButton(QStringLiteral("PrintPreview"), QStringLiteral("打印"), {{"报表设置", "RptDesign"}});
    cmbFile = new QComboBox(tbrTop);
    cmbFile->setObjectName(QStringLiteral("cmbFile"));
    cmbFile->setMinimumWidth(2100 / kTwips);
    // Editable only so that it can show a template name beside its list.
    cmbFile->setEditable(true);
    cmbFile->lineEdit()->setReadOnly(true);
    // activated comes from a choice by the user, not from code that fills the list or sets the
    // index, so loading templates does not overwrite mRptFileName through this connection.
    connect(cmbFile, &QComboBox::activated, this, [this] { mRptFileName = cmbFile->currentText(); });
    tbrTop->addWidget(cmbFile);
    addTopButton(QStringLiteral("Set"), QStringLiteral("设置"),
                 {{"设置缺省报表", "dftrpt"}, {"设置提前提醒天数", "settipdays"}, {"设置班次时间", "setbc"}});
    addTopButton(QStringLiteral("Exit"), QStringLiteral("退出"), {})->setToolTip(QStringLiteral("Exit"));
    top->addStretch();
    top->addWidget(tbrTop);
    outer->addWidget(elcTop);

    elcMain = new QSplitter(Qt::Vertical, this);
    elcMain->setObjectName(QStringLiteral("elcMain"));
    outer->addWidget(elcMain, 1);

    elcSqlCont = new QWidget(elcMain);
    elcSqlCont->setObjectName(QStringLiteral("elcSqlCont"));
    auto* cond = new QVBoxLayout(elcSqlCont);
    cond->setContentsMargins(4, 2, 4, 2);
    auto* strip = new QHBoxLayout;
    auto* fields = new QVBoxLayout;
    frameSQLCon = new QWidget(elcSqlCont);
    frameSQLCon->setObjectName(QStringLiteral("frameSQLCon"));
    frameSQLCon->setMinimumSize(11100 / kTwips, 900 / kTwips);
    chkSqlLike = box(elcSqlCont, "chkSqlLike", QStringLiteral("模糊查询"));
    fields->addWidget(frameSQLCon, 1);
    fields->addWidget(chkSqlLike, 0, Qt::AlignLeft);
    frameShow = new QWidget(elcSqlCont);
    frameShow->setObjectName(QStringLiteral("frameShow"));
    frameShow->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    buildOptions();
    strip->addLayout(fields, 1);
    strip->addWidget(frameShow, 0, Qt::AlignTop);
    txtSql = new QPlainTextEdit(elcSqlCont);
    txtSql->setObjectName(QStringLiteral("txtSql"));
    txtSql->setMaximumHeight(1200 / kTwips);
    txtSql->hide();  // shown in debug mode only
    // The filter lets eventFilter see the box lose focus, which is when txtSql_Validate runs.
    txtSql->installEventFilter(this);
    cond->addLayout(strip, 1);
    cond->addWidget(txtSql);
    elcMain->addWidget(elcSqlCont);

    elcColumns = new QSplitter(Qt::Horizontal, elcMain);
    elcColumns->setObjectName(QStringLiteral("elcColumns"));
    elcLeft = new QWidget(elcColumns);
    elcLeft->setObjectName(QStringLiteral("elcLeft"));
    auto* left = new QVBoxLayout(elcLeft);
    left->setContentsMargins(0, 0, 0, 0);
    treeGroup = new TreeView(elcLeft);
    treeGroup->setObjectName(QStringLiteral("treeGroup"));
    treeGroup->setHeaderHidden(true);
    treeGroup->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeGroup, &QWidget::customContextMenuRequested, this, [this] {
        // ShowPopupMenu takes its kind by non-const reference, so a named variable is needed; 1
        // stands for the tree's menu.
        int kind = 1;
        ShowPopupMenu(kind);
    });
    chkShowRemind = box(elcLeft, "chkShowRemind", QStringLiteral("启动时自动显示提醒内容"));
    left->addWidget(treeGroup);
    left->addWidget(chkShowRemind, 0, Qt::AlignLeft);
    elcColumns->addWidget(elcLeft);
    buildResult();
    elcColumns->addWidget(tabRpt);
    // The tree column starts at its designed width and the result takes the rest. These are
    // starting sizes; applyLayout puts the stored ones over them when the window loads.
    elcColumns->setSizes({5304 / kTwips, width() - 5304 / kTwips});
    elcMain->addWidget(elcColumns);
    elcMain->setSizes({1512 / kTwips, height() - 2148 / kTwips});
    // With stretch 0 above and 1 below, resizing the window changes the height of the tree and
    // result row and leaves the condition row as it was.
    elcMain->setStretchFactor(0, 0);
    elcMain->setStretchFactor(1, 1);

    connect(treeGroup, &TreeView::Expand, this, &frmReport::treeGroup_Expand);
    connect(treeGroup, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { treeGroup_NodeClick(static_cast<TreeNode*>(item)); });
    // Up and Down move the highlight as a click does.
    connect(treeGroup, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The focus test keeps selections made by code, such as the one in Form_Load while the
        // focus is elsewhere, from opening a report. The null test covers a tree that is being
        // cleared, when there is no current item.
        if (item && treeGroup->hasFocus()) treeGroup_NodeClick(static_cast<TreeNode*>(item));
    });
}

// Makes one condition panel per index, with its controls stored at the same index of the member
// arrays. Panels 0, 2, 3 and 4 hold dates, 1 and 6 a year and a period, and 5 a year alone. Array
// places a panel has no control for stay null, so code that reads them must go by the panel's
// index.
void frmReport::buildPanels() {
    for (int i = 0; i < kPanels; ++i) {
        auto* panel = new QWidget(elcTop);
        panel->setObjectName(QStringLiteral("frameSql%1").arg(i));
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        frameSql[size_t(i)] = panel;
        const bool dates = i == 0 || i == 2 || i == 3 || i == 4;
        if (dates) {
            // Panel 3 picks whole months, so its pickers show no day or time, though the
            // QDateTimeEdit still holds a full date and time.
            const QString format = i == 3 ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
            // Pass 0 makes the start picker and pass 1 the end picker; for panel 2 they are named
            // dtpStart2 and dtpEnd2.
            for (int end = 0; end < 2; ++end) {
                auto* label = new QLabel(end ? QStringLiteral("终止日期：") : QStringLiteral("起始日期："), panel);
                auto* dtp = new QDateTimeEdit(panel);
                dtp->setObjectName(QStringLiteral("%1%2").arg(end ? QStringLiteral("dtpEnd") : QStringLiteral("dtpStart")).arg(i));
                dtp->setDisplayFormat(format);
                dtp->setCalendarPopup(true);
                row->addWidget(label);
                row->addWidget(dtp);
                (end ? dtpEnd : dtpStart)[size_t(i)] = dtp;
                if (!end) lblStart[size_t(i)] = label;
            }
            // Panel 4 asks for an end date only. Its start picker is hidden rather than left out,
            // so dtpStart[4] and lblStart[4] remain valid pointers.
            if (i == 4) {
                lblStart[4]->hide();
                dtpStart[4]->hide();
            }
        } else {
            row->addWidget(new QLabel(QStringLiteral("年份："), panel));
            auto* year = new QLineEdit(panel);
            year->setObjectName(QStringLiteral("txtYear%1").arg(i));
            year->setMaximumWidth(900 / kTwips);
            auto* spin = new UpDown(panel);
            spin->setObjectName(QStringLiteral("UpDownYear%1").arg(i));
            spin->setRange(1900, 9999);
            spin->setMaximumWidth(300 / kTwips);
            row->addWidget(year);
            row->addWidget(spin);
            txtYear[size_t(i)] = year;
            UpDownYear[size_t(i)] = spin;
            // Connected after setRange on purpose: raising the minimum to 1900 moves the spin box
            // off its initial 0 and would otherwise call UpDownYear_Change while the panel is
            // still being built. The index is captured by value, so each spin box reports its own
            // panel.
            connect(spin, qOverload<int>(&QSpinBox::valueChanged), this, [this, i] { UpDownYear_Change(i); });
            if (i != 5) {
                row->addWidget(new QLabel(QStringLiteral("时期："), panel));
                auto* period = new QComboBox(panel);
                period->setObjectName(QStringLiteral("cmbPeriod%1").arg(i));
                row->addWidget(period);
                cmbPeriod[size_t(i)] = period;
            }
        }
        row->addStretch();
        // Hidden explicitly, so showing the window does not bring up every panel; one appears only
        // when show is called on it.
        panel->hide();
    }
}

void frmReport::buildOptions() {
    auto* grid = new QGridLayout(frameShow);
    grid->setContentsMargins(0, 0, 0, 0);
    chkShowXJ = box(frameShow, "chkShowXJ", QStringLiteral("显示小计"));
    chkShowZJ = box(frameShow, "chkShowZJ", QStringLiteral("显示总计"));
    chkShowZero = box(frameShow, "chkShowZero", QStringLiteral("本期发生额为0不显示"));
    chkQMShowZero = box(frameShow, "chkQMShowZero", QStringLiteral("不显示期末数量为0的商品"));
    chkUnitHB = box(frameShow, "chkUnitHB", QStringLiteral("单位合并汇总"));
    chkShowSizeColor = box(frameShow, "chkShowSizeColor", QStringLiteral("按颜色尺寸统计"));
    chkShowPiHao = box(frameShow, "chkShowPiHao", QStringLiteral("按批号统计"));
    chkNotShowDel = box(frameShow, "chkNotShowDel", QStringLiteral("不显示已删除物料"));
    chkMegre = box(frameShow, "chkMegre", QStringLiteral("自动合并相同内容"));
    chkShowUnExec = box(frameShow, "chkShowUnExec", QStringLiteral("仅显示未执行数量"));
    chkHideBF = box(frameShow, "chkHideBF", QStringLiteral("不显示报废资产"));
    // The order of this list is the order in which arrangeOptions places the boxes, so a new
    // option box must be added here to get a place in the grid.
    optionBoxes_ = {chkShowXJ,    chkShowZJ,     chkShowZero, chkQMShowZero, chkUnitHB, chkShowSizeColor,
                    chkShowPiHao, chkNotShowDel, chkMegre,    chkShowUnExec, chkHideBF};
    arrangeOptions();

    // A click stores the box's value; the totals boxes also write the
    // report's row, the column boxes show or hide their grid columns.
    const auto store = [this](QCheckBox* b, int& variable) {
        connect(b, &QCheckBox::clicked, this, [b, &variable] { variable = checked(b); });
    };
    store(chkShowZero, mShowZero);
    store(chkQMShowZero, mQMShowZero);
    store(chkUnitHB, mUnitHB);
    store(chkNotShowDel, mNotShowDel);
    store(chkMegre, mMegre);
    store(chkShowUnExec, mShowUnExec);
    store(chkSqlLike, mSqlLike);
    connect(chkShowXJ, &QCheckBox::clicked, this, [this] {
        mShowXJ = checked(chkShowXJ);
        // The member is set before the report's row is written, so the window and the row receive
        // the same value.
        writeTotalsFlag("ShowXJ", mShowXJ);
    });
    connect(chkShowZJ, &QCheckBox::clicked, this, [this] {
        mShowZJ = checked(chkShowZJ);
        writeTotalsFlag("ShowZJ", mShowZJ);
    });
    connect(chkShowSizeColor, &QCheckBox::clicked, this, [this] {
        mShowSizeColor = checked(chkShowSizeColor);
        showGridColumns({QStringLiteral("Color"), QStringLiteral("SizeEx")}, mShowSizeColor == 1);
    });
    connect(chkShowPiHao, &QCheckBox::clicked, this, [this] {
        mShowPiHao = checked(chkShowPiHao);
        showGridColumns({QStringLiteral("PiHao")}, mShowPiHao == 1);
    });
}

// The boxes a report shows, two to a row without gaps for the hidden ones.
void frmReport::arrangeOptions() {
    // The cast relies on buildOptions having given frameShow a QGridLayout; another layout type
    // there would break it.
    auto* grid = static_cast<QGridLayout*>(frameShow->layout());
    int place = 0;
    for (QCheckBox* b : optionBoxes_) {
        // Each box is taken out first, so a box hidden since the last call leaves its old cell
        // free.
        grid->removeWidget(b);
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // until the window is on screen, and the grid would come out empty.
        if (b->isHidden()) continue;
        // Places run left to right: place 3 gives row 1, column 1.
        grid->addWidget(b, place / 2, place % 2);
        ++place;
    }
    // Stretch from an earlier arrangement is cleared, then the first row below the boxes takes all
    // spare height and keeps them together at the top. With five boxes place ends at 5, rows 0 to
    // 2 are filled, and (5 + 1) / 2 = 3 is the row that stretches.
    for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 0);
    grid->setRowStretch((place + 1) / 2, 1);
}

void frmReport::buildResult() {
    tabRpt = new QTabWidget(elcColumns);
    tabRpt->setObjectName(QStringLiteral("tabRpt"));
    msChartRpt = new QWidget(tabRpt);
    msChartRpt->setObjectName(QStringLiteral("msChartRpt"));
    // The chart is added first and so has index 0, and the result page gets 1; collapseTabs
    // selects the result by that number.
    tabRpt->addTab(msChartRpt, QStringLiteral("图表"));
    auto* elcPage = new QWidget(tabRpt);
    elcPage->setObjectName(QStringLiteral("elcPage"));
    auto* page = new QVBoxLayout(elcPage);
    page->setContentsMargins(0, 0, 0, 0);
    grdPage = new Flex::FlexGrid(elcPage);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        int kind = 0;
        // Button 2 is the right button; kind 0 asks for the result grid's menu.
        if (button == 2) ShowPopupMenu(kind);
    });
    connect(grdPage, &Flex::FlexGrid::DblClick, this, &frmReport::ProcSeeOrder);
    connect(grdPage, &Flex::FlexGrid::BeforeEdit, this, &frmReport::grdPage_BeforeEdit);
    tbrPage = new QToolBar(elcPage);
    tbrPage->setObjectName(QStringLiteral("tbrPage"));
    for (const auto& [key, caption] : {std::pair{"First", "首页"}, {"Pre", "前页"}, {"Next", "下页"}, {"Last", "末页"}}) {
        const QString name = QString::fromLatin1(key);
        tbrPage->addAction(QString::fromUtf8(caption), this, [this, name] { tbrPage_ButtonClick(name); })->setObjectName(name);
    }
    tbrPage->addWidget(new QLabel(QStringLiteral("每页记录数"), tbrPage));
    // The 200 is a placeholder until readSettings puts in the stored size, or 600 when none is
    // stored.
    txtPageSize = new QLineEdit(QStringLiteral("200"), tbrPage);
    txtPageSize->setObjectName(QStringLiteral("txtPageSize"));
    txtPageSize->setMaximumWidth(900 / kTwips);
    tbrPage->addWidget(txtPageSize);
    // textChanged also fires when code changes the text, so readSettings can reach
    // txtPageSize_Change as well as typing does. The first text was set before this connection and
    // does not.
    connect(txtPageSize, &QLineEdit::textChanged, this, &frmReport::txtPageSize_Change);
    lblPageInfo = new QLabel(QStringLiteral("当前页"), tbrPage);
    lblPageInfo->setObjectName(QStringLiteral("lblPageInfo"));
    tbrPage->addWidget(lblPageInfo);
    lblWholeShop = new QLabel(kWholeShopNote, elcPage);
    lblWholeShop->setObjectName(QStringLiteral("lblWholeShop"));
    lblWholeShop->setStyleSheet(QStringLiteral("color: #c00000"));
    lblWholeShop->hide();  // a limited user's run of a stock or bank report shows it
    page->addWidget(lblWholeShop);
    page->addWidget(grdPage, 1);
    page->addWidget(tbrPage);
    tabRpt->addTab(elcPage, QStringLiteral("报表"));
    tbrPage->hide();  // a paged run shows it
}

// Gives the shared window a fresh start, so nothing of the previous opening's mode remains.
// SetRemindFlag, SetClickSql, SetParm and SetCaption must be called after it, because it resets
// the values they store.
void frmReport::Init(int lAnlyType, const QString& strTablName, const QString& strRptIndex, bool bShowNav) {
    mAnlyType = lAnlyType;
    mTablName = strTablName;
    mRptIndex = strRptIndex;
    mShowNav = bShowNav;
    mShowDebug = 0;
    mCaption = QStringLiteral("报表统计");
    mRemindFlag = 0;
    // Click-runs belongs to the opener that asks for it after Init: a later
    // opening of the shared window is plain navigation again.
    mClickSql = 0;
    mGridType = 0;
}

// Copies the stored settings into the members and the boxes. It runs before LoadCatalogue, which
// takes mShowHideRpt into the scope of the tree.
void frmReport::readSettings() {
    mDayTimeStart = mdlReg::GetRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("00:00:00")).toString();
    // The start-up reminder box belongs to the reminder mode alone, but its value is read in both
    // modes because saveSettings writes it back in both.
    chkShowRemind->setVisible(mRemindFlag != 0);
    chkShowRemind->setChecked(intSetting(showRemindKey(), 0) != 0);
    mShowZero = intSetting(kWindow + QStringLiteral("ShowZero"), 0);
    mQMShowZero = intSetting(kWindow + QStringLiteral("QMShowZero"), 0);
    mUnitHB = intSetting(kWindow + QStringLiteral("UnitHB"), 0);
    mShowSizeColor = intSetting(kWindow + QStringLiteral("ShowSizeColor"), 0);
    mShowPiHao = intSetting(kWindow + QStringLiteral("ShowPiHao"), 0);
    // Fuzzy search is on until the user turns it off; the other option boxes read here default to
    // off.
    mSqlLike = intSetting(kWindow + QStringLiteral("SqlLike"), 1);
    mNotShowDel = intSetting(kWindow + QStringLiteral("NotShowDel"), 0);
    mPageSize = intSetting(kWindow + QStringLiteral("PageSize"), 600);
    txtPageSize->setText(QString::number(mPageSize));
    const std::pair<QCheckBox*, int> shown[] = {{chkSqlLike, mSqlLike},       {chkNotShowDel, mNotShowDel},
                                                {chkShowSizeColor, mShowSizeColor}, {chkShowPiHao, mShowPiHao},
                                                {chkUnitHB, mUnitHB},         {chkShowZero, mShowZero},
                                                {chkQMShowZero, mQMShowZero}};
    // setChecked raises no clicked signal, so the members above have to be filled separately.
    for (const auto& [b, value] : shown) b->setChecked(value != 0);
    // These two options are not kept between openings: saveSettings does not write them, and each
    // load starts with them off.
    mMegre = mShowUnExec = 0;
    chkMegre->setChecked(false);
    chkShowUnExec->setChecked(false);
    mShowHideRpt = intSetting(QStringLiteral("ShowHideRpt"), 0);
}

bool frmReport::Form_Load() {
    // Both tests are needed: a window that was loaded but is hidden is loaded afresh, while a
    // visible one keeps the state the user is working in.
    if (mFormLoaded && isVisible()) return false;
    // Cleared before the work and set near its end, so a load that fails before then leaves it
    // false. The next call then loads again, and closeEvent does not save half-loaded settings.
    mFormLoaded = false;
    try {
        setWindowTitle(mCaption);
        readSettings();
        mdlSystem::SetToolbarIcons(tbrTop);
        mdlSystem::SetToolbarIcons(tbrPage);
        SetPanelDefaults();
        // The tree must be filled before the reminder marks, firstReminder and the node lookup
        // below, as all of them search its nodes.
        LoadCatalogue();
        // The reminders are counted afresh each time the reminder window or
        // the click-runs catalogue opens, so that their marks say what they
        // hold now.
        if (mRemindFlag != 0 || mClickSql != 0) refreshReminderMarks();
        // The reminder window opens on a reminder: a start that is no
        // reminder report of the tree takes the first one.
        if (mRemindFlag != 0) mAnlyType = firstReminder(mAnlyType);
        InitAnlyInfo(mAnlyType, true);
        // A report's node key is its id followed by K, so report 12 is found as 12K. The existence
        // test comes before Find because the node is used below without a null check, and a report
        // opened alone need not be in the tree.
        if (mAnlyType > 0 && mdlIndex::IsExistNodeKey(QString::number(mAnlyType) + u'K', *treeGroup)) {
            TreeNode* node = treeGroup->Find(QString::number(mAnlyType) + u'K');
            // If this selection reaches treeGroup_NodeClick while the tree has the focus, the id
            // normally equals mAnlyType there and the report is not set up twice.
            treeGroup->SetSelectedItem(node);
            // A reminder, a report opened to be run and one that needs no
            // choice first open on their rows.
            if ((mRemindFlag != 0 || mClickSql != 0) && node->Tag.toInt() > 1) LoadRsToGrid(mAnlyType);
            else if (opensOnRows() && node->Tag.toInt() > 1) runOnOpening();
        }
        mFormLoaded = true;
        // The flag is part of the position's name, so the reminder window (1) and the plain report
        // window (0) each remember their own place; saveSettings uses the same name.
        mdlReg::LoadFormPosEx(this, QString::number(mRemindFlag));
        // Comes after the position is restored, so the splitter sizes are applied to the window's
        // final size.
        applyLayout();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("Form_Load"), {}, e);
    }
    return true;
}

void frmReport::refreshReminderMarks() {
    if (mTablName.compare(QLatin1String("AnlyList"), Qt::CaseInsensitive) != 0) return;  // the reminders live there
    // A failed count has its own handler, so it is logged and the opening goes on; the marks are
    // still drawn afterwards.
    try {
        mdlRpt::UpdateTipRsCount(0, mRptIndex);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("UpdateTipRsCount"), {}, e);
    }
    mdlRpt::ShowTipCountInTree(*treeGroup);
}

// Keeps the wanted report if its node is a leaf with a Tag above 1. Otherwise it expands the
// groups and takes the first such leaf in the order of Nodes(); when there is none, the wanted id
// comes back unchanged.
int frmReport::firstReminder(int wanted) {
    const TreeNode* node = treeGroup->Find(QString::number(wanted) + u'K');
    if (node && node->Children() == 0 && node->Tag.toInt() > 1) return wanted;
    for (TreeNode* n : treeGroup->Nodes()) {
        // Groups have Tag 1. They are expanded first so that reports which enter the tree only on
        // expanding are among the nodes searched next.
        if (n->Tag.toInt() == 1 && n->Children() > 0) treeGroup_Expand(n);
    }
    for (const TreeNode* n : treeGroup->Nodes())
        if (n->Children() == 0 && n->Tag.toInt() > 1) return reportIdOf(n);
    return wanted;
}

// Puts the stored splitter sizes in place. The tree's column is loaded only with navigation on,
// since without it the column is hidden and has no width to set.
void frmReport::applyLayout() {
    int state = 1;
    if (mShowNav) {
        elcLeft->show();
        mdlControl::RegLoadSaveElasticPos(kPanelKey, elcColumns, mdlControl::kPanelColumnKind, 0, state);
    } else {
        elcLeft->hide();
    }
    // state is passed by variable to both calls, so it is set back to 1 and whatever the first
    // call left in it does not carry over.
    state = 1;
    mdlControl::RegLoadSaveElasticPos(kPanelKey, elcMain, mdlControl::kPanelRowKind, kConditionRow, state);
    txtSql->setVisible(mShowDebug == 1);
}

void frmReport::collapseTabs(bool collapsed) {
    // The result page is selected before the tab bar goes; otherwise a user on the chart page
    // would have no tab left to get back to the grid.
    if (collapsed) tabRpt->setCurrentIndex(1);
    tabRpt->tabBar()->setVisible(!collapsed);
}

void frmReport::showPageBar(bool shown) { tbrPage->setVisible(shown); }

// Writes what readSettings and applyLayout read, under the same names. A setting added to one side
// needs its partner on the other.
void frmReport::saveSettings() {
    mdlReg::SaveFormPosEx(this, QString::number(mRemindFlag));
    // A collapsed tree column (single-report mode) keeps the stored width.
    mdlControl::RegSaveElasticPos(kPanelKey, elcColumns, mdlControl::kPanelColumnKind, 0, 1);
    mdlControl::RegSaveElasticPos(kPanelKey, elcMain, mdlControl::kPanelRowKind, kConditionRow, 1);
    mdlReg::SaveRegSetting(showRemindKey(), checked(chkShowRemind));
    const std::pair<const char*, QCheckBox*> boxes[] = {
        {"ShowZero", chkShowZero},     {"QMShowZero", chkQMShowZero}, {"UnitHB", chkUnitHB},
        {"ShowSizeColor", chkShowSizeColor}, {"ShowPiHao", chkShowPiHao}, {"SqlLike", chkSqlLike},
        {"NotShowDel", chkNotShowDel}};
    // The names carry the window's name in front, as in frmReportShowZero, and must match those in
    // readSettings letter for letter.
    for (const auto& [name, b] : boxes) mdlReg::SaveRegSetting(kWindow + QString::fromLatin1(name), checked(b));
    mdlReg::SaveRegSetting(QStringLiteral("TipAnlyType"), mAnlyType);
    // The size is taken from the text box rather than mPageSize, so the text as it stands at
    // closing is what is stored.
    mdlReg::SaveRegSetting(kWindow + QStringLiteral("PageSize"), int(Vb::Val(txtPageSize->text())));
}

void frmReport::closeEvent(QCloseEvent* event) {
    // A window that was never fully loaded has nothing worth keeping, and saving it would replace
    // good settings with defaults.
    if (mFormLoaded) {
        try {
            saveSettings();
        } catch (const std::exception& e) {
            // A failed save is logged and does not stop the window from closing.
            mdlFile::WriteErrLog(this, QStringLiteral("Form_Unload"), {}, e);
        }
    }
    // Closing only hides the shared object, so this flag is what makes the next Form_Load read the
    // settings and the tree again.
    mFormLoaded = false;
    event->accept();
}

// A field that claims Esc and leaves it unused hands it on to the window.
void frmReport::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier held is not taken as a request to close and goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmReport::eventFilter(QObject* watched, QEvent* event) {
    // The check runs when the focus leaves the statement box, and the event is still passed on, so
    // the box handles its own loss of focus as usual.
    if (watched == txtSql && event->type() == QEvent::FocusOut) txtSql_Validate();
    return QWidget::eventFilter(watched, event);
}
