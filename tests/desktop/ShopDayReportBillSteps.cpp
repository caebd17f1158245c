// The shop day from a report to its bill: the user lists September's sales
// in 销售明细表, double-clicks a line and finds that sale's bill open to be
// looked at, with the line's book among its lines.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QDir>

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

}  // namespace

std::vector<Step> ReportBillSteps() { return {{QStringLiteral("report-line-bill"), salesLineOpensItsBill}}; }

}  // namespace ShopDay
