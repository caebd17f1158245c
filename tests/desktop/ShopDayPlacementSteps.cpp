// The shop day's windows as they open on the screen the day finds (a shop's
// laptop, an office monitor): each one inside the main window's work area
// below its bars, its list showing the last column without scrolling, a
// new bill waiting in its party field with its number whole, still inside
// with 辅助输入's entry row, and every workbench tab in sight.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace ShopDay {
namespace {

using namespace UserHands;

QString rectText(const QRect& r) { return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The last column a user can show is in view as the window opens.
void requireLastColumnShown(Flex::FlexGrid& grid, const QString& window) {
    int last = -1;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c) && grid.ColWidth(c) > 0) last = c;
    Require(last >= 0, window + QStringLiteral(" shows no columns"));
    const int right = Flex::TwipsToPixels(grid.ColPos(last) + grid.ColWidth(last));
    Require(grid.ColPos(last) >= 0 && right <= grid.viewport()->width(),
            QStringLiteral("%1: its last column %2 ends at %3 px, past the grid's %4 px")
                .arg(window, grid.TextMatrix(0, last))
                .arg(right)
                .arg(grid.viewport()->width()));
}

void requireNumberWhole(const QLineEdit& box, const QString& window) {
    const int text = box.fontMetrics().horizontalAdvance(box.text());
    const int frame = 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    Require(!box.text().isEmpty() && text + frame + 4 <= box.width(),
            QStringLiteral("%1: its number %2 needs %3 px, its box is %4 px").arg(window, box.text()).arg(text + frame + 4).arg(box.width()));
}

// Every page's tab of the workbench stands inside its bar: none behind arrows.
void requireTabsInSight() {
    auto* tabs = Find<QTabBar>(Find(nullptr, QStringLiteral("frmDocument")), QStringLiteral("qt_tabwidget_tabbar"));
    for (int i = 0; i < tabs->count(); ++i)
        Require(tabs->rect().contains(tabs->tabRect(i)), QStringLiteral("the workbench tab %1 lies at %2, outside its bar %3")
                                                              .arg(tabs->tabText(i), rectText(tabs->tabRect(i)), rectText(tabs->rect())));
}

void windowsInTheWorkArea(Day& day) {
    const frmMain* main = frmMain::Instance();
    Require(main, QStringLiteral("no main window"));
    // Whatever screen the day runs on: the work area lies on it, and the windows in the work area.
    const QRect screen = main->screen()->availableGeometry();
    Require(screen.contains(main->WorkArea()), QStringLiteral("the work area %1 lies outside the screen %2")
                                                   .arg(rectText(main->WorkArea()), rectText(screen)));
    requireTabsInSight();
    const struct {
        const char* icon;
        const char* window;
        const char* grid;
        bool bill;
    } windows[] = {{"采购收货", "dlgOrder", "grdPage", true},   {"销售开单", "dlgOrder", "grdPage", true},
                   {"应收管理", "dlgFindOrder", "grdPage", false}, {"业务查找", "dlgFindOrder", "grdPage", false},
                   {"客户资料", "dlgCustomer", "grdPage", false},  {"商品资料", "frmGoods", "grdPage", false}};
    for (const auto& w : windows) {
        const QString icon = QString::fromUtf8(w.icon);
        QWidget* window = OpenFromWorkbench(icon, QString::fromLatin1(w.window));
        Settle(300);
        const QRect area = main->WorkArea(), frame = window->frameGeometry();
        Require(area.contains(frame), QStringLiteral("%1 opened at %2, outside the work area %3")
                                          .arg(icon, rectText(frame), rectText(area)));
        if (auto* grid = window->findChild<Flex::FlexGrid*>(QString::fromLatin1(w.grid)); grid && grid->isVisible())
            requireLastColumnShown(*grid, icon);
        if (w.bill) {
            const QWidget* focus = QApplication::focusWidget();
            Require(focus && window->isAncestorOf(focus) && !focus->inherits("QDateTimeEdit"),
                    icon + QStringLiteral(": a new bill does not wait in its party field"));
            requireNumberWhole(*Find<QLineEdit>(window, QStringLiteral("txtCode")), icon);
        }
        Picture(QDir(day.folder).filePath(QStringLiteral("placement-%1.png").arg(QString::fromLatin1(w.window) + icon)));
        // The entry row of 辅助输入 takes room from the lines, not from the screen.
        QCheckBox* entryRow = nullptr;
        for (QCheckBox* box : window->findChildren<QCheckBox*>())
            if (box->isVisible() && box->text() == QStringLiteral("辅助输入")) entryRow = box;
        if (w.bill && entryRow && !entryRow->isChecked()) {
            Click(entryRow);
            Settle(300);
            RequireOffTheBars(window, icon + QStringLiteral(" with 辅助输入"));
            Click(entryRow);
        }
        CloseWindow(window);
    }
}

}  // namespace

void RequireOffTheBars(const QWidget* window, const QString& name) {
    const frmMain* main = frmMain::Instance();
    Require(main && window, QStringLiteral("no main window or no %1").arg(name));
    const QRect screen = main->screen()->availableGeometry(), area = main->WorkArea();
    // Kept inside once shown and once framed.
    const auto inside = [&] {
        const QRect frame = window->frameGeometry();
        const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
        return screen.contains(frame) && (!fits || area.contains(frame)) && frame.top() >= std::min(area.top(), screen.bottom() - frame.height());
    };
    Require(WaitUntil(inside, 1000), QStringLiteral("%1 stands at %2, over the bars of the work area %3 or off the screen %4")
                                         .arg(name, rectText(window->frameGeometry()), rectText(area), rectText(screen)));
}

std::vector<Step> PlacementSteps() { return {{QStringLiteral("windows-in-the-work-area"), windowsInTheWorkArea}}; }

}  // namespace ShopDay
