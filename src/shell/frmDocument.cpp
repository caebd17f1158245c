/*
 * Builds the workbench page and sends its clicks on as commands. The constructor only creates and
 * connects the widgets; Init must then set the page and mode before Load fills the tabs, lists and
 * reminders. From there a tab change goes through OnTabChanged, which stores the old page's icons
 * in drag mode and loads the new page's lists, with curPage_ naming the page they belong to. Icons
 * and reminders end in WinCmdMsg, reports in a window request. A timer repeats LoadInfo to renew
 * the counts.
 */
#include "shell/frmDocument.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlSoftParm.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "shell/ShellGlobals.h"
#include "shell/WebLinks.h"
#include "shell/WindowRequest.h"
#include "shell/WorkbenchLists.h"
#include "shell/WorkbenchTabs.h"
#include "shell/WorkbenchTips.h"
#include "shell/mdlNavCommands.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kTipRefreshMs = 60000;
constexpr int kDragCommand = 3;
// The hotel editions' page: the room board and the room list, shown only
// while the open set runs a hotel edition.
constexpr int kHotelPage = 110;
// The tabs and their page numbers: each tab shows its own group's functions
// (the rows of that page); 固定资产, which this edition has no functions
// for, shows the shop's overview page 0.
struct Tab {
    const char* caption;
    int page;
};
constexpr Tab kTabs[] = {{"采购管理", 1}, {"销售管理", 2}, {"仓库管理", 3},   {"生产管理", 4},
                         {"现金银行", 5}, {"固定资产", 0}, {"经营分析", 107}, {"人事管理", 7},
                         {"工资管理", 8}, {"基本资料", 108}, {"系统维护", 109}, {"客房管理", kHotelPage}};

QLabel* sectionLabel(const QString& name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(name);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

void setLinkColour(QLabel* label, const char* colour) {
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
}

}  // namespace

frmDocument::frmDocument(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDocument"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(997, 565);

    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("TabMain"));
    tabs->setTabPosition(QTabWidget::West);
    for (const Tab& tab : kTabs) {
        const int at = tabs->addTab(new QWidget, QString::fromUtf8(tab.caption));
        // The page number travels with the tab, because position and page differ: 经营分析 is at
        // position 6 but carries page 107. Removing a tab therefore does not upset the numbers of
        // the others.
        tabs->tabBar()->setTabData(at, tab.page);
    }
    tabMain_ = tabs->tabBar();
    WorkbenchTabs::KeepInSight(*tabs);

    lstNav_ = new WorkbenchList(QStringLiteral("lstNav"));
    lstRelFunc_ = new WorkbenchList(QStringLiteral("lstRelFunc"));
    lstRpt_ = new WorkbenchList(QStringLiteral("lstRpt"));
    lstRpt_->setViewMode(QListView::ListMode);
    // An empty size switches the grid off, so each report row takes only the room its text and
    // small icon need.
    lstRpt_->setGridSize({});
    lstRpt_->setIconSize(QSize(16, 16));
    lstRelFunc_->setMinimumHeight(90);
    lstRelFunc_->setMaximumHeight(120);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("elcMain"));
    grid->addWidget(BuildBanner(), 0, 0, 1, 3);
    grid->addWidget(tabs, 1, 0, 4, 1);
    grid->addWidget(sectionLabel(QStringLiteral("lblNav"), QStringLiteral("常用功能")), 1, 1);
    grid->addWidget(lstNav_, 2, 1);
    grid->addWidget(sectionLabel(QStringLiteral("lblRel"), QStringLiteral("相关功能")), 3, 1);
    grid->addWidget(lstRelFunc_, 4, 1);
    auto* reports = new QWidget;
    reports->setObjectName(QStringLiteral("C1Elastic1"));
    auto* reportsLayout = new QVBoxLayout(reports);
    reportsLayout->setContentsMargins(0, 0, 0, 0);
    reportsLayout->addWidget(sectionLabel(QStringLiteral("lblRpt"), QStringLiteral("相关报表")));
    reportsLayout->addWidget(lstRpt_);
    grid->addWidget(reports, 1, 2, 4, 1);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 3);
    grid->setRowStretch(4, 1);

    timUpdate_ = new QTimer(this);
    timUpdate_->setObjectName(QStringLiteral("timUpdate"));
    timUpdate_->setInterval(kTipRefreshMs);
    connect(timUpdate_, &QTimer::timeout, this, &frmDocument::LoadInfo);

    // Connected only after the tabs were added and the lists created: adding the first tab already
    // emits currentChanged, and OnTabChanged uses all three lists.
    connect(tabs, &QTabWidget::currentChanged, this, &frmDocument::OnTabChanged);
    connect(lstNav_, &QListWidget::itemClicked, this, &frmDocument::OnIconClicked);
    connect(lstRelFunc_, &QListWidget::itemClicked, this, &frmDocument::OnIconClicked);
    connect(lstRpt_, &QListWidget::itemClicked, this, &frmDocument::OnReportClicked);
    cmdBars_ = new Bars::CommandBars(this);
    // The menu entry is a toggle: Execute flips the mode, and Update below shows the present mode
    // as a check mark.
    connect(cmdBars_, &Bars::CommandBars::Execute, this, [this](int id, const QString&) {
        if (id == kDragCommand) SetDragMode(!canDrag_);
    });
    connect(cmdBars_, &Bars::CommandBars::Update, this, [this](int id, Bars::ControlState& state) {
        if (id == kDragCommand) state.checked = canDrag_;
    });
    lstNav_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstNav_, &QWidget::customContextMenuRequested, this, &frmDocument::ShowPopupMenu);
}

QWidget* frmDocument::BuildBanner() {
    auto* banner = new QWidget;
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setAttribute(Qt::WA_StyledBackground);
    banner->setStyleSheet(QStringLiteral("#Image1 { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                         "stop:0 #24507f, stop:1 #5d8fc4); }"));
    // Tracking and the filter let eventFilter see moves over the bare banner, which is how the
    // link gets its blue back after the pointer leaves it.
    banner->setMouseTracking(true);
    banner->installEventFilter(this);
    auto* title = new QLabel(App::Title());
    title->setObjectName(QStringLiteral("lblSoftTitle"));
    title->setStyleSheet(QStringLiteral("color: white; font-size: 20pt; font-weight: bold; background: transparent;"));
    auto* slogan = new QLabel(QStringLiteral("进货、销售、库存，一书一账，清清楚楚"));
    slogan->setObjectName(QStringLiteral("lblShow"));
    slogan->setStyleSheet(QStringLiteral("color: #e8eef6; background: transparent;"));
    lblUrl_ = new QLabel(QStringLiteral("关于我们"));
    lblUrl_->setObjectName(QStringLiteral("lblUrl"));
    QFont urlFont(QStringLiteral("黑体"), 16, QFont::Bold);
    urlFont.setUnderline(true);
    lblUrl_->setFont(urlFont);
    setLinkColour(lblUrl_, "#0000ff");
    lblUrl_->setCursor(Qt::PointingHandCursor);
    lblUrl_->setMouseTracking(true);
    lblUrl_->installEventFilter(this);

    frameTip_ = new QWidget;
    frameTip_->setObjectName(QStringLiteral("FrameTip"));
    frameTip_->setAttribute(Qt::WA_StyledBackground);
    frameTip_->setStyleSheet(QStringLiteral("#FrameTip { background: rgba(255,255,255,225); border-radius: 6px; }"));
    frameTip_->setMouseTracking(true);
    frameTip_->installEventFilter(this);
    auto* tipLayout = new QVBoxLayout(frameTip_);
    tipLayout->setContentsMargins(8, 4, 8, 4);
    tipLayout->setSpacing(0);
    // The labels start hidden and LoadInfo shows as many as there are reminders. The same limit of
    // six holds in LoadInfo and in eventFilter, so all three must change together.
    for (int i = 0; i < 6; ++i) {
        lblTip_[i] = new QLabel(i == 0 ? QStringLiteral("提醒1：") : QStringLiteral("提醒%1").arg(i + 1));
        lblTip_[i]->setObjectName(QStringLiteral("lblTip%1").arg(i));
        lblTip_[i]->setCursor(Qt::PointingHandCursor);
        lblTip_[i]->installEventFilter(this);
        lblTip_[i]->hide();
        tipLayout->addWidget(lblTip_[i]);
    }
    tipLayout->addStretch();

    auto* layout = new QHBoxLayout(banner);
    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(slogan);
    layout->addLayout(texts);
    layout->addSpacing(24);
    layout->addWidget(lblUrl_, 0, Qt::AlignTop);
    layout->addStretch();
    layout->addWidget(frameTip_);
    banner->setMinimumHeight(100);
    return banner;
}

// Despite the parameter's name, 1 hides the tabs and selects the single-page mode, in which the
// lists come from fixed catalogues for this page. Other values keep the tabs, and the first tab
// loaded then replaces the page given here.
void frmDocument::Init(int page, int showNav) {
    curPage_ = page;
    hideNav_ = showNav;
}

void frmDocument::Load() {
    // The tab bar is a child of its QTabWidget, so the parent gives the widget back without a
    // member of its own.
    auto* tabs = qobject_cast<QTabWidget*>(tabMain_->parentWidget());
    mdlSoftParm::InitEditionTabs(tabs);
    // Runs backwards because removing a tab shifts the ones after it. With a hotel edition
    // (gHotelSoftID not 0) the loop ends at once and the tab stays.
    for (int i = tabs->count() - 1; i >= 0 && gHotelSoftID == 0; --i)
        if (tabMain_->tabData(i).toInt() == kHotelPage) tabs->removeTab(i);
    // The tabs' pages are empty widgets; capping the width just above the bar's leaves the room to
    // the lists.
    tabs->setMaximumWidth(tabMain_->sizeHint().width() + 4);
    if (hideNav_ == 1) tabs->hide();
    lstNav_->Tag = QStringLiteral("ListViewPos");
    lstRelFunc_->Tag = QStringLiteral("ListRelViewPos");
    {
        // The stored tab: a change from "no tab" loads the lists.
        const QSignalBlocker block(tabs);
        // With -1 the first OnTabChanged counts as a change even for tab 0, and its test for an
        // old tab keeps it from storing icons before any were loaded.
        lastTab_ = -1;
    }
    const int saved = mdlReg::GetRegSetting(QStringLiteral("CurTab"), 0).toInt();
    // The number of tabs can differ from the last run: a stored 11 with 11 tabs left (0 to 10)
    // falls back to 0.
    const int tab = saved >= 0 && saved < tabs->count() ? saved : 0;
    // setCurrentIndex emits nothing when the tab is already current, so in that case the handler
    // is called directly; otherwise the lists would stay empty.
    if (tabs->currentIndex() == tab) OnTabChanged(tab);
    else tabs->setCurrentIndex(tab);
    SetDragMode(false);
    // OnTabChanged returns early in this mode, so the lists are filled here from the page given to
    // Init.
    if (hideNav_ == 1) {
        mdlSystem::LoadNavFuncList(*lstNav_, curPage_);
        mdlSystem::LoadRelFuncList(*lstRelFunc_, curPage_);
        mdlSystem::LoadRptList(*lstRpt_, curPage_);
    }
    lblUrl_->setProperty("Tag", gURL);
    setWindowTitle(QStringLiteral("导航窗口"));
    mdlReg::LoadFormPos(this);
    timUpdate_->start();
    // The timer first fires after a full minute, so the first counts are fetched here.
    LoadInfo();
    mdlReg::ApplyLanCaption(tabs, QStringLiteral("Nav") + objectName() + tabs->objectName(), windowTitle());
}

void frmDocument::WinCmdMsg(int msgId, const QVariant& wParam, const QVariant& lParam) {
    mdlNav::WinCmdMsg(msgId, wParam, lParam);
}

void frmDocument::LoadInfo() {
    // Hiding every label first removes reminders that the new reading no longer returns, and also
    // clears the panel when the checks below end the method.
    for (QLabel* label : lblTip_) {
        label->hide();
        QFont f = label->font();
        f.setPointSize(12);
        f.setUnderline(true);
        label->setFont(f);
        setLinkColour(label, "#0000ff");
    }
    // Counting on a panel nobody sees would only cost the account set queries.
    if (frameTip_->isHidden() || !gDbSys || !gDbAdo) return;
    const QList<mdlTips::Tip> tips = mdlTips::LoadTips(*gDbSys, *gDbAdo, gSoftID, gUserName, QDate::currentDate());
    // Rows beyond the sixth are not shown. Label, command id and parameter share the index i,
    // which eventFilter relies on when a label is pressed.
    for (int i = 0; i < tips.size() && i < 6; ++i) {
        lblTip_[i]->setText(tips[i].caption);
        lblTip_[i]->setProperty("Tag", tips[i].msgId);
        tipParam_[i] = tips[i].param;
        lblTip_[i]->show();
    }
}

// The report list is left out: its entries are not moved, and a click there opens a report in
// either mode.
void frmDocument::SetDragMode(bool on) {
    canDrag_ = on;
    lstNav_->SetDragMode(on);
    lstRelFunc_->SetDragMode(on);
}

void frmDocument::CloseBySystem() {
    // Must be set before closing, since closeEvent runs within the call to close() and refuses
    // without it.
    closingBySystem_ = true;
    if (auto* sub = parentWidget(); sub && sub->inherits("QMdiSubWindow")) sub->close();
    else close();
}

void frmDocument::OnTabChanged(int position) {
    const int old = lastTab_;
    // Noted before the early return, so a repeated signal for the same tab does not load the lists
    // again.
    lastTab_ = position;
    if (position == old || position < 0 || hideNav_ == 1) return;
    // Storing must come before curPage_ changes, or the old page's icons would be written under
    // the new page. If the first list fails, the second is not tried; the message is shown and the
    // tab change goes on.
    if (old >= 0 && canDrag_) {
        QString error = mdlSystem::SaveListViewPos(*lstNav_, curPage_);
        if (error.isEmpty()) error = mdlSystem::SaveListViewPos(*lstRelFunc_, curPage_);
        if (!error.isEmpty())
            Ui::MsgBox(QStringLiteral("图标位置没有保存：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    curPage_ = tabMain_->tabData(position).toInt();
    mdlSystem::LoadRptList(*lstRpt_, curPage_);
    mdlSystem::LoadListViewPos(*lstNav_, curPage_);
    mdlSystem::LoadListViewPos(*lstRelFunc_, curPage_);
    // 1703K decides for both: when it is present, 1704K goes too. Deleting a QListWidgetItem also
    // takes it out of its list, and deleting null does nothing.
    if (lstNav_->FindKey(QStringLiteral("1703K"))) {
        delete lstNav_->FindKey(QStringLiteral("1703K"));
        delete lstNav_->FindKey(QStringLiteral("1704K"));
    }
}

void frmDocument::OnIconClicked(QListWidgetItem* item) {
    // In drag mode a click belongs to moving the icon and must not open its command.
    if (!item || canDrag_) return;
    WinCmdMsg(WorkbenchList::CommandIdOf(item), QString(), QString());
}

void frmDocument::OnReportClicked(QListWidgetItem* item) {
    if (!item) return;
    mdlNav::WindowRequest r{QStringLiteral("ShowReport"), 0};
    // For a report item the number in front of the "K" is the report id, not a command id.
    r.Call(QStringLiteral("ShowReport"), {WorkbenchList::CommandIdOf(item), true});
    mdlNav::OpenWindow(r);
}

void frmDocument::ShowPopupMenu(const QPoint& at) {
    std::unique_ptr<Bars::CommandBar> popup = cmdBars_->CreatePopup();
    popup->AddButton(kDragCommand, QStringLiteral("设置为拖动模式"));
    // For a scrolling view the menu position is given in viewport coordinates, so the viewport and
    // not the list has to map it.
    cmdBars_->ShowPopup(*popup, lstNav_->viewport()->mapToGlobal(at));
}

bool frmDocument::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblUrl_) {
            // Load stores the address in this property; the label itself shows a fixed caption.
            QString url = lblUrl_->property("Tag").toString();
            mdlSystem::GoWebURL(url);
            return true;
        }
        for (int i = 0; i < 6; ++i) {
            if (watched == lblTip_[i]) {
                WinCmdMsg(lblTip_[i]->property("Tag").toInt(), QStringLiteral("HideNav"), tipParam_[i]);
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseMove) {
        // Moves only recolour and are passed on. Leaving the link is noticed by the next move over
        // the banner.
        if (watched == lblUrl_) setLinkColour(lblUrl_, "#ff0000");
        else if (watched->objectName() == QLatin1String("Image1")) setLinkColour(lblUrl_, "#0000ff");
        else if (watched == frameTip_)
            for (QLabel* label : lblTip_) setLinkColour(label, "#0000ff");
    }
    return QWidget::eventFilter(watched, event);
}

void frmDocument::closeEvent(QCloseEvent* event) {
    // The page closes only when the program is exiting or CloseBySystem asked for it; a user's
    // attempt gets the message and nothing is stored.
    if (!gAppExiting && !closingBySystem_) {
        Ui::MsgBox(QStringLiteral("主窗体还未关闭，工作台不能关闭!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        event->ignore();
        return;
    }
    // Stores the tab's position, not its page number, which is why Load checks it against the tabs
    // present.
    mdlReg::SaveRegSetting(QStringLiteral("CurTab"), qobject_cast<QTabWidget*>(tabMain_->parentWidget())->currentIndex());
    mdlReg::SaveFormPos(this);
    event->accept();
}
