// The shop day's windows as they open on the screen the day finds (a shop's
// laptop, an office monitor): each one inside the main window's work area
// below its bars, its list showing the last column without scrolling, and a
// new bill waiting in its party field.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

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

void windowsInTheWorkArea(Day& day) {
    const frmMain* main = frmMain::Instance();
    Require(main, QStringLiteral("no main window"));
    // Whatever screen the day runs on: the work area lies on it, and the windows in the work area.
    const QRect screen = main->screen()->availableGeometry();
    Require(screen.contains(main->WorkArea()), QStringLiteral("the work area %1 lies outside the screen %2")
                                                   .arg(rectText(main->WorkArea()), rectText(screen)));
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
        }
        Picture(QDir(day.folder).filePath(QStringLiteral("placement-%1.png").arg(QString::fromLatin1(w.window) + icon)));
        CloseWindow(window);
    }
}

}  // namespace

std::vector<Step> PlacementSteps() { return {{QStringLiteral("windows-in-the-work-area"), windowsInTheWorkArea}}; }

}  // namespace ShopDay
