// F1 in the sales bill window and in the report window: the help window
// comes up on the page about that window, and the page names it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "accounts/HelpWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>

namespace ShopDay {
namespace {

using namespace UserHands;

// Presses F1 with a program window in front and checks the help window that answers, first for the
// sales bill, then for the reports. f1InTheSaleAndTheReport opens each window from the workbench,
// waits until it is shown, hands it to f1ShowsThePage and closes it before opening the next. The
// key press names no widget, so the window under test has to be up before the call; its pointer
// serves only the failure messages.
void f1ShowsThePage(Day& day, QWidget* window, const QString& page, const QString& caption) {
    Press(Qt::Key_F1);
    Require(WaitUntil([&] { return HelpWindow::Current() && HelpWindow::Current()->isVisible(); }, 3000),
            QStringLiteral("F1 in %1 opened no help window").arg(window->objectName()));
    HelpWindow* help = HelpWindow::Current();
    RequireOffTheBars(help, QStringLiteral("the manual"));
    // Only the file name is compared, so the folder the manual lies in does not matter.
    Require(QFileInfo(help->CurrentPage()).fileName() == page,
            QStringLiteral("F1 in %1 shows the page %2, not %3").arg(window->objectName(), help->CurrentPage(), page));
    Require(Find<QTextBrowser>(help, QStringLiteral("txtPage"))->toPlainText().contains(caption),
            QStringLiteral("the page %1 does not name %2").arg(page, caption));
    // completeBaseName drops the last suffix: sale.html is pictured as help-sale.png.
    Picture(QDir(day.folder).filePath(QStringLiteral("help-") + QFileInfo(page).completeBaseName() + QStringLiteral(".png")));
    // Left open, this window could by itself satisfy the wait after the next F1.
    CloseWindow(help);
}

void f1InTheSaleAndTheReport(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    AwaitShown(bill);
    f1ShowsThePage(day, bill, QStringLiteral("sale.html"), QStringLiteral("销售出库单"));
    CloseWindow(bill);
    QWidget* report = OpenFromWorkbench(QStringLiteral("销售分析"), QStringLiteral("frmReport"));
    AwaitShown(report);
    f1ShowsThePage(day, report, QStringLiteral("reports.html"), QStringLiteral("报表统计"));
    CloseWindow(report);
}

}  // namespace

std::vector<Step> HelpSteps() { return {{QStringLiteral("f1-opens-the-window-page"), f1InTheSaleAndTheReport}}; }

}  // namespace ShopDay
