// The shop day in the analyses of the year: the shopkeeper opens 月度销售
// from 销售报表 for this year and finds 围城 sold month by month as its
// sales bills and returns add up, with the total row; then 年度销售月报
// shows the twelve months, each month's gross profit its sales less their
// cost and its change against the month before.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDir>
#include <cmath>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kYearBook = QStringLiteral("围城");

// The year report of the group, run for this year as typed into its year box.
Flex::FlexGrid& runForThisYear(QWidget* report, const QString& name) {
    ClickGroup(report, name);
    Fill(Find(report, QStringLiteral("txtYear5")), QString::number(QDate::currentDate().year()));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    return *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
}

double yearCell(const Flex::FlexGrid& grid, int row, const QString& key) {
    return Vb::Val(grid.TextMatrix(row, grid.ColIndex(key)));
}

// What the sales bills of a month of this year come to for a book (returns
// against them), or for every book; quantity or value.
double soldInMonth(int month, const QString& figure, const QString& book = {}) {
    const int year = QDate::currentDate().year();
    return gDbAdo->Scalar(QStringLiteral("Select Sum(-1*L.") + figure +
                          QStringLiteral("*L.IOType) From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode "
                                         "Where L.EditFlag > -1 And H.OrderType In (41,42,44) And H.BillDate >= ") +
                          Sql::Date(QDate(year, month, 1)) + QStringLiteral(" And H.BillDate < ") +
                          Sql::Date(QDate(year, month, 1).addMonths(1)) +
                          (book.isEmpty() ? QString() : QStringLiteral(" And L.CLName = ") + Sql::Text(book)))
        .toDouble();
}

void yearOfSales(Day& day) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    Flex::FlexGrid& months = runForThisYear(report, QStringLiteral("月度销售"));
    // The book's rows (one per unit and type) add up to its bills, month by month.
    const auto shownOf = [&](const QString& key) {
        double sum = 0;
        for (int r = months.FixedRows(); r < months.Rows(); ++r)
            if (months.TextMatrix(r, months.ColIndex(QStringLiteral("CLName"))) == kYearBook) sum += yearCell(months, r, key);
        return sum;
    };
    double year = 0;
    for (int m = 1; m <= QDate::currentDate().month(); ++m) {
        const double sold = soldInMonth(m, QStringLiteral("Amount"), kYearBook);
        const double shown = shownOf(QStringLiteral("Amount%1").arg(m));
        Require(std::abs(sold - shown) < 1e-6, QStringLiteral("月度销售 shows %1 of %2 in month %3, its bills %4").arg(shown).arg(kYearBook).arg(m).arg(sold));
        year += sold;
    }
    Require(year > 0 && std::abs(shownOf(QStringLiteral("Amount")) - year) < 1e-6,
            QStringLiteral("月度销售 totals %1 of %2, its bills %3").arg(shownOf(QStringLiteral("Amount"))).arg(kYearBook).arg(year));
    Require(months.TextMatrix(months.Rows() - 1, 1) == QStringLiteral("合计："), QStringLiteral("月度销售 ends without its total"));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-monthly-sales.png")));

    Flex::FlexGrid& gains = runForThisYear(report, QStringLiteral("年度销售月报"));
    Require(gains.Rows() - gains.FixedRows() == 12, QStringLiteral("年度销售月报 shows %1 months").arg(gains.Rows() - gains.FixedRows()));
    double before = 0;
    for (int r = gains.FixedRows(); r < gains.Rows(); ++r) {
        const int month = int(yearCell(gains, r, QStringLiteral("Month")));
        const double value = soldInMonth(month, QStringLiteral("SumP")), cost = soldInMonth(month, QStringLiteral("Amount*L.CostPrice"));
        const double gain = yearCell(gains, r, QStringLiteral("SumGain"));
        Require(std::abs(yearCell(gains, r, QStringLiteral("SumPrice")) - value) < 1e-6 && std::abs(gain - (value - cost)) < 1e-6,
                QStringLiteral("年度销售月报 month %1: sales %2 and gain %3, its bills %4 less cost %5").arg(month).arg(yearCell(gains, r, QStringLiteral("SumPrice"))).arg(gain).arg(value).arg(cost));
        if (month > 1)
            Require(std::abs(yearCell(gains, r, QStringLiteral("IncSumGain")) - (gain - before)) < 1e-6,
                    QStringLiteral("年度销售月报 month %1 changes by %2, not %3").arg(month).arg(yearCell(gains, r, QStringLiteral("IncSumGain"))).arg(gain - before));
        before = gain;
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("report-yearly-sales.png")));
    CloseWindow(report);
}

}  // namespace

std::vector<Step> YearSteps() { return {{QStringLiteral("report-year-sales"), yearOfSales}}; }

}  // namespace ShopDay
