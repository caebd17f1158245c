// The shop day in the stock ledgers: the shopkeeper opens 库存汇总表 from
// 库存报表 for the year and finds 围城 with its opening, in, out and closing,
// the closing the stock its bills add up to, and the total row; then
// 分仓库存明细账 shows its ledger from 期初 to 期末 per warehouse.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <cmath>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kBook = QStringLiteral("围城");

// The ledger report of the stock group for this year up to today, run.
Flex::FlexGrid& runForTheYear(QWidget* report, const QString& name) {
    ClickGroup(report, name);
    const QDate today = QDate::currentDate();
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(QDate(today.year(), 1, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(today, QTime(23, 59, 59)));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    return *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
}

double cell(const Flex::FlexGrid& grid, int row, const char* key) {
    return Vb::Val(grid.TextMatrix(row, grid.ColIndex(QLatin1String(key))));
}

void stockSummary(Day& day) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    Flex::FlexGrid& grid = runForTheYear(report, QStringLiteral("库存汇总表"));
    // Its rows (one per unit and type) add up; each closes at its opening
    // and the period's movements.
    const int name = grid.ColIndex(QStringLiteral("CLName"));
    int rows = 0;
    double in = 0, close = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, name) != kBook) continue;
        ++rows;
        const double open = cell(grid, r, "QCAmount"), moved = cell(grid, r, "BQAmountIn") - cell(grid, r, "BQAmountOut");
        Require(std::abs(open + moved - cell(grid, r, "QMAmount")) < 1e-6,
                QStringLiteral("%1 opens at %2, moves %3 and closes at %4").arg(kBook).arg(open).arg(moved).arg(cell(grid, r, "QMAmount")));
        in += cell(grid, r, "BQAmountIn");
        close += cell(grid, r, "QMAmount");
    }
    Require(rows > 0 && in > 0, QStringLiteral("库存汇总表 shows %1 rows of %2 with %3 in").arg(rows).arg(kBook).arg(in));
    // The closing is the stock its bills up to today add up to.
    const double booked =
        gDbAdo->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc Where CLName=") + Sql::Text(kBook) +
                       QStringLiteral(" And OrderType<>57 And BillDate < ") + Sql::Date(QDate::currentDate().addDays(1)))
            .toDouble();
    Require(std::abs(close - booked) < 1e-6,
            QStringLiteral("%1 closes at %2 over %3 rows, its bills at %4").arg(kBook).arg(close).arg(rows).arg(booked));
    Require(grid.TextMatrix(grid.Rows() - 1, 1) == QStringLiteral("合计："), QStringLiteral("库存汇总表 ends without its total"));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-stock-summary.png")));

    Flex::FlexGrid& detail = runForTheYear(report, QStringLiteral("分仓库存明细账"));
    const int caption = detail.ColIndex(QStringLiteral("OrderCaption")), book = detail.ColIndex(QStringLiteral("CLName"));
    QStringList ledger;
    for (int r = detail.FixedRows(); r < detail.Rows(); ++r)
        if (detail.TextMatrix(r, book) == kBook) ledger << detail.TextMatrix(r, caption);
    Require(ledger.size() > 2 && ledger.first() == QStringLiteral("期初") && ledger.contains(QStringLiteral("期末")),
            QStringLiteral("分仓库存明细账 shows for %1: %2").arg(kBook, ledger.join(u'|')));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-stock-detail.png")));
    CloseWindow(report);
}

}  // namespace

std::vector<Step> AnalysisSteps() { return {{QStringLiteral("report-stock-ledger"), stockSummary}}; }

}  // namespace ShopDay
