#pragma once
// The main window: a frame of child windows under the menu bar and the
// standard toolbar, with a status bar and the progress display that long
// operations of every subsystem report through. One instance for the run.
#include "platform/commandbars/CommandBars.h"
#include "platform/ui/Progress.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class DbLink;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QStackedWidget;
class QTimer;
class OwnedWindowPlacer;
class WorkingWindow;

class frmMain : public QMainWindow, public Ui::ProgressDisplay {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The running instance, or null.
    static frmMain* Instance();

    Bars::CommandBars& CmdBars() const { return *cmdBars_; }
    QMdiArea* MdiArea() const { return mdiArea_; }

    // ---- child windows
    // Shows the window as a child of the frame (again, when it is one already).
    QMdiSubWindow* ShowChild(QWidget* window);
    // The child window that is current, or null.
    QWidget* ActiveChild() const;
    // The window the user works in, for the entries that act on it: an owned
    // window (a bill, the goods, a list) while it is in use, else the current
    // child window (WorkingWindow).
    QWidget* WorkingChild() const;
    // Where owned windows open: the child area below the bars, on the screen
    // (empty while the main window is hidden).
    QRect WorkArea() const;
    // The workbench page when it is the active child window; null otherwise.
    QWidget* GetActiveDoc() const;
    // The first loaded window whose name is exactly the text.
    QWidget* GetActiveFormByName(const QString& name) const;
    // Closes the window of that name, when one is loaded.
    void UnloadDlg(const QString& name);

    // ---- progress display
    // Shows the text in the first pane and the bar at 0 over the second,
    // then lets pending events run once so the display is drawn.
    void SetProgressOn(const QString& text) override;
    void SetProgressValue(int value) override;  // above 100 shows 100; below 0 changes nothing
    void SetProgressStep(int step);    // never past 100
    int GetProgressValue() const;
    void SetProgressOff(const QString& text = {}) override;  // the text is not shown
    bool ProgressShown() const;

    // ---- status bar and caption
    // The text of a pane, numbered 1 to 7 from the left.
    QString PaneText(int pane) const;
    // Panes 3 and 4 and the caption for the opened account set.
    void ShowOpenedAccountSet(const DbLink& db, const QString& corpName);
    // Pane 5.
    void ShowCurrentUser(const QString& userName);

    // ---- shaping of the bars (also run at load)
    void InitMenuTheme(Bars::CommandBars& bars);
    void InitToolBarTherme(Bars::CommandBars& bars, int showIconSize);

    // ---- opening an account set and the commands
    // Set once an account set has been opened into the window.
    bool FileOpened() const { return fileOpened_; }
    void SetFileOpened(bool opened) { fileOpened_ = opened; }
    // Brings the connected account set into the window; runs what the
    // account-set layer installed (nothing until then).
    void OpenFile();
    void SetOpenFileHandler(std::function<void()> handler) { openFile_ = std::move(handler); }
    // Receives every command of the bars that the frame does not handle
    // itself (its lists of toolbars and of child windows).
    void SetCommandHandler(std::function<void(int id, const QString& caption)> handler) {
        command_ = std::move(handler);
    }
    // The single-login timer (running from load) and the reminder timer
    // (off until an account set is opened); their ticks belong to the
    // opening of account sets.
    QTimer* DogTimer() const { return timDog_; }
    QTimer* UpdateTimer() const { return timUpdate_; }

    // Refills the window menu's list of child windows: the frame's, then the
    // visible windows of their own the main window owns.
    void RefreshWindowList();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildStatusBar();
    void OnExecute(int id, const QString& caption);
    void OnUpdate(int id, Bars::ControlState& state);
    bool UnloadAllWindows();
    // The visible, modeless windows of their own the main window owns.
    QList<QPointer<QWidget>> ownedWindows() const;
    void SetCaption(const QString& suffix);

    Bars::CommandBars* cmdBars_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    WorkingWindow* working_ = nullptr;
    OwnedWindowPlacer* placer_ = nullptr;
    QLabel* panes_[7] = {};
    QStackedWidget* pane2_ = nullptr;
    QProgressBar* pgbProgress_ = nullptr;
    QTimer* timDog_ = nullptr;
    QTimer* timUpdate_ = nullptr;
    bool fileOpened_ = false;
    std::function<void()> openFile_;
    std::function<void(int, const QString&)> command_;
    // The owned windows the window menu listed last, after the child windows.
    QList<QPointer<QWidget>> listedOwned_;
};
