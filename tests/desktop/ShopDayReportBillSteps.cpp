// The shop day from a report to its bill: the user lists September's sales
// in 销售明细表, double-clicks a line and finds that sale's bill open to be
// looked at, with the line's book among its lines. The report window stays
// in front of the main window when the user clicks there, the 窗口 menu
// brings it back and Esc closes it. 图书装帧 shows the binding kinds with
// their bindings and closes by its 退出, or by Esc from inside its grid.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QMdiArea>
#include <QPointer>
#include <QStatusBar>

namespace ShopDay {
namespace {

using namespace UserHands;

void salesLineOpensItsBill(Day& day) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59)));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        ClickButton(Action(report, QStringLiteral("Find")));
        Settle(100);
        ThrowNoted();
    }
    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    const QString sale = QStringLiteral("XS20260920001");
    const int row = RowOf(*grid, QStringLiteral("BillCode"), sale);
    Require(row >= 0, QStringLiteral("销售明细表 does not list %1").arg(sale));
    const QString book = grid->TextMatrix(row, grid->ColIndex(QStringLiteral("CLName")));
    DoubleClickCell(grid, row, grid->ColIndex(QStringLiteral("CLName")));
    QWidget* bill = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("a double-click on a line of 销售明细表"));
    AwaitShown(bill);
    Require(TextOf(Find(bill, QStringLiteral("txtCode"))) == sale,
            QStringLiteral("the double-click opened %1").arg(TextOf(Find(bill, QStringLiteral("txtCode")))));
    Require(bill->windowTitle().contains(QStringLiteral("[查看模式]")),
            QStringLiteral("the bill opens as ") + bill->windowTitle());
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    Require(RowOf(*lines, QStringLiteral("CLName"), book) >= 0, QStringLiteral("the bill lacks the line's %1").arg(book));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-line-bill.png")));
    CloseWindow(bill);
    CloseWindow(report);
}

// The window a user sees at the middle of the window.
QWidget* seenAtMiddleOf(QWidget* window) {
    QWidget* seen = QApplication::widgetAt(window->mapToGlobal(window->rect().center()));
    return seen ? seen->window() : nullptr;
}

void reportWindowStaysInFront(Day&) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    frmMain* main = frmMain::Instance();
    Click(main->statusBar());
    Settle(300);
    Require(seenAtMiddleOf(report) == report, QStringLiteral("报表统计 went behind the main window after a click on it"));
    // The 窗口 menu lists the frame's child windows, then the windows of their own.
    const QString entry = QStringLiteral("%1 报表统计").arg(main->MdiArea()->subWindowList().size() + 1);
    ChooseMenu({QStringLiteral("窗口(&W)"), entry});
    Require(WaitUntil([report] { return report->isActiveWindow(); }), QStringLiteral("窗口 → %1 did not bring it back").arg(entry));
    Press(Qt::Key_Escape);
    Require(WaitUntil([report] { return !report->isVisible(); }), QStringLiteral("Esc did not close 报表统计"));
}

// A click on a binding kind of the type settings window.
void clickKind(QWidget* window, const QString& kind) {
    auto* kinds = Find<Flex::FlexGrid>(window, QStringLiteral("grdLeft"));
    const int row = RowOf(*kinds, QStringLiteral("Name"), kind);
    Require(row >= 0, QStringLiteral("图书装帧 lists no kind ") + kind);
    ClickCell(kinds, row, kinds->ColIndex(QStringLiteral("Name")));
}

void bindingKinds(Day& day) {
    QWidget* window = OpenFromWorkbench(QStringLiteral("图书装帧"), QStringLiteral("dlgTypeSetEx"));
    Require(window->windowTitle() == QStringLiteral("图书装帧"), QStringLiteral("图书装帧 opened ") + window->windowTitle());
    clickKind(window, QStringLiteral("精装类"));
    auto* bindings = Find<Flex::FlexGrid>(window, QStringLiteral("grdPage0"));
    Require(RowOf(*bindings, QStringLiteral("Name"), QStringLiteral("布面精装")) >= 0,
            QStringLiteral("精装类 shows no binding 布面精装"));
    Picture(QDir(day.folder).filePath(QStringLiteral("binding-kinds.png")));
    CloseWindow(window);
    // Esc closes it too, with the focus in its grid.
    window = OpenFromWorkbench(QStringLiteral("图书装帧"), QStringLiteral("dlgTypeSetEx"));
    clickKind(window, QStringLiteral("平装类"));
    const QPointer<QWidget> open(window);
    Press(Qt::Key_Escape);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("Esc in its grid did not close 图书装帧"));
}

}  // namespace

std::vector<Step> ReportBillSteps() {
    return {{QStringLiteral("report-line-bill"), salesLineOpensItsBill},
            {QStringLiteral("report-window-in-front"), reportWindowStaysInFront},
            {QStringLiteral("binding-kinds"), bindingKinds}};
}

}  // namespace ShopDay
