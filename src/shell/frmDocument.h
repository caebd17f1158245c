#pragma once
// The workbench page: the child window of the main window from which the
// user starts the business functions. A banner with the link to the
// installation's web address and the reminder panel, a column of function
// pages, the function icons and related functions of the current page and
// its report list. Every icon hands its command id to WinCmdMsg, the one
// door from the user interface to the dispatcher.
#include <QVariant>
#include <QWidget>

namespace Bars {
class CommandBars;
}
class QLabel;
class QListWidgetItem;
class QTabBar;
class QTimer;
class WorkbenchList;

class frmDocument : public QWidget {
    Q_OBJECT
public:
    explicit frmDocument(QWidget* parent = nullptr);

    // Page and single-page mode (1); take effect when called before Load.
    void Init(int page, int showNav);
    // Builds the lists of the current tab and starts the reminder timer.
    void Load();

    void WinCmdMsg(int msgId, const QVariant& wParam = {}, const QVariant& lParam = {});
    // Refreshes the reminder panel; a hidden panel runs no queries.
    void LoadInfo();
    // Drag mode of the two icon lists (command 3 of the icon list's menu).
    void SetDragMode(bool on);
    bool DragMode() const { return canDrag_; }
    int CurrentPage() const { return curPage_; }
    // Closes the page after the user has confirmed closing the account set.
    void CloseBySystem();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildBanner();
    void OnTabChanged(int position);
    void OnIconClicked(QListWidgetItem* item);
    void OnReportClicked(QListWidgetItem* item);
    // The menu of the function icons (kind 0, the only one).
    void ShowPopupMenu(const QPoint& at);

    QLabel* lblUrl_ = nullptr;
    QWidget* frameTip_ = nullptr;
    QLabel* lblTip_[6] = {};
    QString tipParam_[7];
    QTabBar* tabMain_ = nullptr;
    WorkbenchList* lstNav_ = nullptr;
    WorkbenchList* lstRelFunc_ = nullptr;
    WorkbenchList* lstRpt_ = nullptr;
    QTimer* timUpdate_ = nullptr;
    Bars::CommandBars* cmdBars_ = nullptr;
    int curPage_ = 0;
    int hideNav_ = 0;
    bool canDrag_ = false;
    bool closingBySystem_ = false;
    int lastTab_ = -1;
};
