// The shop day paging the sales list: the user opens 销售明细表 for the whole
// year with two lines a page, pages forward to the end and back, and finds
// every page closing with the total of all the year's sales lines as the
// stored bills add up, and every line on one page.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace ShopDay {
namespace {

using namespace UserHands;

struct YearLines {
    int lines = 0;
    double amount = 0, money = 0;
};

// The year's sales lines as the stored bills hold them.
YearLines storedSales(int year) {
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select Count(*), Sum(L.Amount), Sum(L.SumP) From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = "
                       "L.BillCode Where H.OrderType In (41,44) And L.EditFlag > -1 And H.BillDate >= #%1-01-01# And "
                       "H.BillDate < #%2-01-01#")
            .arg(year)
            .arg(year + 1));
    Require(rs && !rs->IsEOF(), QStringLiteral("the stored sales lines cannot be read"));
    return {rs->Value(0).toInt(), GridCells::ValueNumber(rs->Value(1)), GridCells::ValueNumber(rs->Value(2))};
}

void salesListPaged(Day& day) {
    const int year = QDate::currentDate().year();
    const YearLines stored = storedSales(year);
    Require(stored.lines >= 3, QStringLiteral("the year has %1 sales lines, too few to page").arg(stored.lines));

    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(QDate(year, 1, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(QDate(year, 12, 31), QTime(23, 59, 59)));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // The page bar shows with the first run's pages; two lines a page, and again.
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    auto* pageSize = Find<QLineEdit>(report, QStringLiteral("txtPageSize"));
    const QString usual = TextOf(pageSize);
    Fill(pageSize, QStringLiteral("2"));
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();

    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    auto* caption = Find<QLabel>(report, QStringLiteral("lblPageInfo"));
    const int pages = (stored.lines + 1) / 2;
    const auto onPage = [&](int page) {
        Require(caption->text() == QStringLiteral("当前页[%1]共[%2]页：共[%3]条记录").arg(page).arg(pages).arg(stored.lines),
                QStringLiteral("the page bar reads ") + caption->text());
        const int total = grid->Rows() - 1;
        Require(total >= grid->FixedRows() && grid->TextMatrix(total, 1) == QStringLiteral("合计："),
                QStringLiteral("page %1 ends without its total row").arg(page));
        const double amount = GridCells::Number(*grid, total, grid->ColIndex(QStringLiteral("Amount")));
        const double money = GridCells::Number(*grid, total, grid->ColIndex(QStringLiteral("SumP")));
        Require(std::abs(amount - stored.amount) < 0.005 && std::abs(money - stored.money) < 0.005,
                QStringLiteral("page %1's total reads %2 / %3, the stored lines %4 / %5")
                    .arg(page).arg(amount).arg(money).arg(stored.amount).arg(stored.money));
        int lines = 0;
        for (int r = grid->FixedRows(); r < total; ++r)
            if (grid->TextMatrix(r, 1) != QStringLiteral("小计：")) ++lines;
        return lines;
    };
    int seen = onPage(1);
    for (int page = 2; page <= pages; ++page) {
        ClickButton(Action(report, QStringLiteral("Next")));
        Settle(50);
        seen += onPage(page);
    }
    Require(seen == stored.lines, QStringLiteral("the pages show %1 lines of %2").arg(seen).arg(stored.lines));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-sales-list-last-page.png")));
    ClickButton(Action(report, QStringLiteral("Pre")));
    Settle(50);
    onPage(pages - 1);
    ClickButton(Action(report, QStringLiteral("First")));
    Settle(50);
    onPage(1);
    ThrowNoted();
    // The window keeps its page size for the next opening: the usual one back.
    Fill(pageSize, usual);
    CloseWindow(report);
}

}  // namespace

std::vector<Step> PagingSteps() { return {{QStringLiteral("report-sales-list-paged"), salesListPaged}}; }

}  // namespace ShopDay
