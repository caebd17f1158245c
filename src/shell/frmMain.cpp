/*
 * Builds the main window and routes everything that passes through it. The constructor sets up the
 * child area, the status bar and the timers, then the bars, whose Execute and Update signals come
 * back to OnExecute and OnUpdate. The frame answers the toolbar list and the window list itself;
 * other command ids go to the handler installed with SetCommandHandler. The window menu is
 * refilled just before it opens, and OnExecute later resolves the chosen entry against the owned
 * windows remembered then. Closing asks the user first, then closes the other windows, and one
 * refusal keeps the program running.
 */
#include "shell/frmMain.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "shell/MainMenus.h"
#include "shell/OwnedPlacement.h"
#include "shell/ShellGlobals.h"
#include "shell/WorkbenchIcons.h"
#include "shell/WorkingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>

namespace {

frmMain* gInstance = nullptr;

constexpr int kTimerMs = 60000;
// The window list owns 1000 consecutive ids, offsets 0 to 999; RefreshWindowList stops at the last
// one so its entries never run into other commands.
constexpr int kWindowListLast = XTP_ID_WINDOWLIST + 999;

bool isWindowListId(int id) { return id >= XTP_ID_WINDOWLIST && id <= kWindowListLast; }

// The bar of the window menu, where the child windows are listed.
Bars::CommandBar* windowMenu(const Bars::CommandBars& bars) {
    // The menu has no name to look up here, so it is found through an entry known to be on it.
    // Without that entry the result is null, which the callers check.
    Bars::Control* cascade = bars.FindControl(ID_WINDOW_CASCADE);
    return cascade ? &cascade->Parent() : nullptr;
}

Bars::CommandBar* toolBarTitled(const Bars::CommandBars& bars, const QString& title) {
    // Counting starts at 1, so bar 0 is never matched, even if its title is equal.
    for (int i = 1; i < bars.BarCount(); ++i) {
        if (bars.Bar(i)->Title() == title) return bars.Bar(i);
    }
    return nullptr;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Ostrel进销存"));
    QApplication::setWindowIcon(WorkbenchIcons::Program());
    gInstance = this;
    // From here on progress reports can arrive at this object; the destructor withdraws it again.
    Ui::SetProgressDisplay(this);

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("mdiClient"));
    mdiArea_->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(mdiArea_);
    working_ = new WorkingWindow(*this, *mdiArea_);
    placer_ = new OwnedWindowPlacer(*this, *mdiArea_);
    BuildStatusBar();

    timDog_ = new QTimer(this);
    timDog_->setObjectName(QStringLiteral("timDog"));
    timDog_->setInterval(kTimerMs);
    timDog_->start();
    timUpdate_ = new QTimer(this);
    timUpdate_->setObjectName(QStringLiteral("timUpdate"));
    timUpdate_->setInterval(kTimerMs);

    // Designed maximised: with no placement stored the window opens so, in
    // either form of the placement store.
    const QRect design(1000, 1000, 10000, 7000);  // twips
    // The design rectangle is in twips while Qt wants pixels, hence the division. LoadFormPos
    // below gets the same figures undivided.
    setGeometry(design.x() / mdlReg::kTwipsPerPixel, design.y() / mdlReg::kTwipsPerPixel,
                design.width() / mdlReg::kTwipsPerPixel, design.height() / mdlReg::kTwipsPerPixel);
    setWindowState(Qt::WindowMaximized);
    mdlReg::LoadFormPos(this, false, design.x(), design.y(), design.width(), design.height(), 2);

    cmdBars_ = new Bars::CommandBars(this);
    mdlMainMenus::BuildMainBars(*cmdBars_);
    connect(cmdBars_, &Bars::CommandBars::Execute, this, &frmMain::OnExecute);
    connect(cmdBars_, &Bars::CommandBars::Update, this, &frmMain::OnUpdate);
    // The entries that act on the window in use follow it at once.
    connect(working_, &WorkingWindow::Changed, cmdBars_, &Bars::CommandBars::UpdateVisibleBars);
    // The bars must have been built by now, as the menu is looked up among them.
    if (Bars::CommandBar* windows = windowMenu(*cmdBars_)) {
        connect(windows->Menu(), &QMenu::aboutToShow, this, &frmMain::RefreshWindowList);
    }

    // Replaces the plain title set at the top with the one carrying the program title and version;
    // the blank suffix stands until an account set is opened.
    SetCaption(QStringLiteral(" "));
    InitMenuTheme(*cmdBars_);
    InitToolBarTherme(*cmdBars_, 2);
    panes_[1]->setText(QStringLiteral("技术支持电话：") + gTelePhone + QStringLiteral(" QQ:") + gQQ);
    ShowCurrentUser(gUserName);
    mdlReg::ApplyLanCaption(cmdBars_, cmdBars_->objectName(), QStringLiteral("菜单"));
    // The bars apply the rules on an idle tick once shown; the first look is right too.
    cmdBars_->UpdateVisibleBars();
}

frmMain::~frmMain() {
    // Both globals are cleared only if they still point here, so a display or instance registered
    // later is left alone.
    if (gInstance == this) gInstance = nullptr;
    if (Ui::CurrentProgressDisplay() == this) Ui::SetProgressDisplay(nullptr);
}

frmMain* frmMain::Instance() { return gInstance; }

void frmMain::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    static const char* const kDesignTexts[7] = {"就绪...", "", "", "", "", "NUM", "SCRL"};
    for (int i = 0; i < 7; ++i) {
        // The labels start without a parent; the status bar, or the stack for the second one,
        // takes ownership when they are added below. Array index 0 is pane 1, named sbPane1.
        panes_[i] = new QLabel(QString::fromUtf8(kDesignTexts[i]));
        panes_[i]->setObjectName(QStringLiteral("sbPane%1").arg(i + 1));
        panes_[i]->setFrameShape(QFrame::StyledPanel);
        panes_[i]->setFrameShadow(QFrame::Sunken);
    }
    // The progress bar shares the second pane's place and covers it while shown.
    pane2_ = new QStackedWidget;
    pane2_->addWidget(panes_[1]);
    pgbProgress_ = new QProgressBar;
    pgbProgress_->setObjectName(QStringLiteral("pgbProgress"));
    pgbProgress_->setRange(0, 100);
    pgbProgress_->setValue(0);
    pane2_->addWidget(pgbProgress_);
    pane2_->setCurrentWidget(panes_[1]);

    bar->addWidget(panes_[0], 2);
    bar->addWidget(pane2_, 3);
    // Panes 3, 4 and 5 get stretch 1, 3 and 1: the wide one holds the server and database or the
    // file of the account set.
    for (int i = 2; i < 5; ++i) bar->addWidget(panes_[i], i == 3 ? 3 : 1);
    bar->addPermanentWidget(panes_[5]);
    bar->addPermanentWidget(panes_[6]);
}

// ---- child windows

QMdiSubWindow* frmMain::ShowChild(QWidget* window) {
    if (!window) return nullptr;
    working_->UseFrame();
    // A window that is already a child is brought forward instead of being wrapped a second time,
    // so calling this repeatedly with one window is harmless.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (sub->widget() == window) {
            sub->show();
            window->show();
            mdiArea_->setActiveSubWindow(sub);
            return sub;
        }
    }
    QMdiSubWindow* sub = mdiArea_->addSubWindow(window);
    // Closing the frame destroys it together with the page inside, so callers must not keep a bare
    // pointer to the window past its close.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    return sub;
}

QWidget* frmMain::ActiveChild() const {
    // The current child window, unlike the active one, stays set while the application itself is
    // not in front.
    QMdiSubWindow* sub = mdiArea_->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

QWidget* frmMain::WorkingChild() const { return working_->Current(); }

QRect frmMain::WorkArea() const { return placer_->WorkArea(); }

QWidget* frmMain::GetActiveDoc() const {
    QWidget* child = ActiveChild();
    return child && child->objectName() == QLatin1String("frmDocument") ? child : nullptr;
}

QWidget* frmMain::GetActiveFormByName(const QString& name) const {
    // The search order decides between equal names: the main window, then child windows from the
    // oldest, then other top-level windows. For children the name of the inner widget counts, not
    // that of its frame.
    if (objectName() == name) return const_cast<frmMain*>(this);
    for (QMdiSubWindow* sub : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->widget() && sub->widget()->objectName() == name) return sub->widget();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != this && w->objectName() == name) return w;
    }
    return nullptr;
}

void frmMain::UnloadDlg(const QString& name) {
    QWidget* window = GetActiveFormByName(name);
    if (!window || window == this) return;
    // A child window's parent is its frame, and it is the frame that must be closed; a window of
    // its own is closed directly.
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QWidget* target = sub ? static_cast<QWidget*>(sub) : window;
    // A refused close leaves the window alive. If it closed but will not delete itself, it is
    // deleted later from the event loop, so code of that window still on the stack can finish.
    if (target->close() && !target->testAttribute(Qt::WA_DeleteOnClose)) target->deleteLater();
}

// ---- progress display

void frmMain::SetProgressOn(const QString& text) {
    panes_[0]->setText(text);
    statusBar()->show();
    pgbProgress_->setValue(0);
    pane2_->setCurrentWidget(pgbProgress_);
    // Pending events of any kind run here, so handlers may be entered before this call returns.
    QCoreApplication::processEvents();
}

void frmMain::SetProgressValue(int value) {
    if (value < 0) return;
    pgbProgress_->setValue(qMin(value, 100));
}

void frmMain::SetProgressStep(int step) {
    // With the bar at 95 a step of 10 gives 105 and shows 100; at 5 a step of -10 gives -5 and the
    // bar stays at 5.
    const int next = pgbProgress_->value() + step;
    if (next < 0) return;
    pgbProgress_->setValue(qMin(next, 100));
}

int frmMain::GetProgressValue() const { return pgbProgress_->value(); }

void frmMain::SetProgressOff(const QString&) {
    panes_[0]->clear();
    // Only the view is switched back. The bar keeps its last value, which GetProgressValue goes on
    // returning until the next SetProgressOn resets it.
    pane2_->setCurrentWidget(panes_[1]);
}

bool frmMain::ProgressShown() const { return pane2_->currentWidget() == pgbProgress_; }

// ---- status bar and caption

QString frmMain::PaneText(int pane) const { return pane >= 1 && pane <= 7 ? panes_[pane - 1]->text() : QString(); }

void frmMain::ShowOpenedAccountSet(const DbLink& db, const QString& corpName) {
    // Every engine other than SQLite is shown as the network edition, with server and database;
    // for SQLite the data source alone is shown.
    if (db.DbType != DbEngine::SQLite) {
        panes_[2]->setText(QStringLiteral("网络版"));
        panes_[3]->setText(QStringLiteral("服务器[") + db.DataSource + QStringLiteral("] 数据库[") + db.DatabaseName +
                           u']');
    } else {
        panes_[2]->setText(QStringLiteral("单机版"));
        panes_[3]->setText(db.DataSource);
    }
    SetCaption(u'_' + corpName);
}

void frmMain::ShowCurrentUser(const QString& userName) { panes_[4]->setText(QStringLiteral("当前用户：") + userName); }

void frmMain::SetCaption(const QString& suffix) {
    const App::Version v = App::CurrentVersion();
    setWindowTitle(mdlMainMenus::VersionCaption(App::Title(), v.Major, v.Minor, v.Revision) + suffix);
}

// ---- bars

void frmMain::InitMenuTheme(Bars::CommandBars& bars) { mdlMainMenus::InitMenuTheme(bars, gExternExe, gLanDebug == 1); }

void frmMain::InitToolBarTherme(Bars::CommandBars& bars, int showIconSize) {
    mdlMainMenus::InitToolBarTherme(bars, showIconSize);
}

void frmMain::OnUpdate(int id, Bars::ControlState& state) {
    // All entries of the toolbar list share one id, so the caption is what tells the toolbars
    // apart and must equal the bar's title.
    if (id == XTP_ID_TOOLBARLIST) {
        const Bars::CommandBar* bar = toolBarTitled(*cmdBars_, state.caption);
        state.checked = bar && bar->Visible();
        return;
    }
    const mdlMainMenus::UpdateContext context{ActiveChild() != nullptr, gDBType, gShowDebug, gSoftID,
                                              int(gLanKind)};
    mdlMainMenus::ApplyUpdateRule(id, state, context);
    // Runs after the general rule and overrides its enabled state, because these entries depend on
    // the window in use, which may be an owned one rather than a child.
    if (mdlChildCommands::ActsOnActiveChild(id)) state.enabled = mdlChildCommands::CanRun(WorkingChild(), id);
}

void frmMain::OnExecute(int id, const QString& caption) {
    if (id == XTP_ID_TOOLBARLIST) {
        if (Bars::CommandBar* bar = toolBarTitled(*cmdBars_, caption)) bar->SetVisible(!bar->Visible());
        return;
    }
    if (isWindowListId(id)) {
        // Must use the same order as RefreshWindowList, or an entry would activate a different
        // window from the one it names.
        const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
        const int index = id - XTP_ID_WINDOWLIST;
        if (index < windows.size()) {
            // Offsets run through the children first, then the owned windows: with 3 children,
            // offset 4 is owned window 1, counted from 0. An offset past the end, or a window
            // destroyed since the menu was filled, yields null and nothing happens.
            mdiArea_->setActiveSubWindow(windows.at(index));
        } else if (QWidget* own = listedOwned_.value(index - windows.size())) {
            if (own->isMinimized()) own->showNormal();
            own->raise();
            own->activateWindow();
        }
        return;
    }
    if (command_) command_(id, caption);
}

void frmMain::RefreshWindowList() {
    Bars::CommandBar* menu = windowMenu(*cmdBars_);
    if (!menu) return;
    // Walks backwards because each removal shifts the entries after it.
    for (int i = menu->Count() - 1; i >= 0; --i) {
        if (isWindowListId(menu->At(i)->Id())) menu->Remove(menu->At(i));
    }
    // The frame's child windows, then the windows of their own it owns (bills,
    // lists, the report window), the one in use checked.
    const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList(QMdiArea::CreationOrder);
    listedOwned_ = ownedWindows();
    QList<const QWidget*> listed;
    for (const QMdiSubWindow* sub : windows) listed << sub->widget();
    for (const QPointer<QWidget>& own : listedOwned_) listed << own.data();
    const QWidget* current = WorkingChild();
    for (int i = 0; i < listed.size() && XTP_ID_WINDOWLIST + i <= kWindowListLast; ++i) {
        const QWidget* w = listed.at(i);
        // The first entry reads "&1" and the title. The title is inserted last, so a percent sign
        // in it is not taken for a placeholder.
        Bars::Control& entry = menu->AddButton(XTP_ID_WINDOWLIST + i,
                                               QStringLiteral("&%1 %2").arg(i + 1).arg(w ? w->windowTitle() : QString()));
        entry.SetBeginGroup(i == 0);
        entry.SetChecked(w && w == current);
    }
}

QList<QPointer<QWidget>> frmMain::ownedWindows() const {
    QList<QPointer<QWidget>> owned;
    // Direct children include plain parts such as the child area; isWindow drops those, and the
    // type test drops popups and tool windows.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Qt::WindowType type = w->windowType();
        if (w->isWindow() && w->isVisible() && !w->isModal() && (type == Qt::Window || type == Qt::Dialog))
            owned << w;
    }
    return owned;
}

// ---- opening and closing

void frmMain::OpenFile() {
    if (openFile_) openFile_();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (Ui::MsgBox(QStringLiteral("确定要退出系统吗？"), Ui::Buttons::OkCancel, Ui::Icon::Question) != Ui::Answer::Ok) {
        event->ignore();
        return;
    }
    // Set before any window is closed, so code run by those closes can see that the program is
    // ending; taken back if one refuses.
    gAppExiting = true;
    // A window that will not close (unsaved work it asked about) keeps the program running.
    if (!UnloadAllWindows()) {
        gAppExiting = false;
        event->ignore();
        return;
    }
    mdlSystem::SetLoginResult(0);
    // Reached only when the exit is certain, so a cancelled exit stores no placement.
    mdlReg::SaveFormPos(this);
    event->accept();
}

bool frmMain::UnloadAllWindows() {
    // Stops at the first refusal; windows closed before it stay closed. The list is a copy, so
    // closing while looping does not disturb it.
    for (QMdiSubWindow* sub : mdiArea_->subWindowList()) {
        if (!sub->close()) return false;
    }
    // Closing one window may destroy or hide another in the list, so guarded pointers are kept and
    // each is tested again before its turn.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != this && w->isVisible() && (type == Qt::Window || type == Qt::Dialog)) windows.append(w);
    }
    for (const QPointer<QWidget>& w : windows) {
        if (w && w->isVisible() && !w->close()) return false;
    }
    return true;
}
