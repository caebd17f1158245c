// The shop day's reports as the counter clerk 吴佳琪, whose rights keep her to
// the retail customers (零售客户): switched to with 切换用户, she opens
// 销售明细表 from the workbench and 应收款汇总 from its tree, runs each from
// the start (建账至今) and finds none of another group's customers in them,
// though the shop sold to them; then the administrator comes back.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDir>

namespace ShopDay {
namespace {

using namespace UserHands;

// The customers outside 零售客户 (and outside no group) the shop sold to.
QStringList foreignCustomers() {
    QStringList names;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral(
        "Select Distinct C.Name From Pub_Customer C Inner Join Pub_CusGroup G On G.ID=C.GroupID "
        "Inner Join JXC_IOCK H On H.Customer=C.Name Where H.OrderType In (41,44) And G.Name<>") + Sql::Text(QStringLiteral("零售客户")));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->Value(0).toString();
    return names;
}

// 查询's 建账至今: the report over every day since the account set began.
Flex::FlexGrid& runFromTheStart(QWidget* report) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ChooseButtonMenu(report, QStringLiteral("Find"), QStringLiteral("建账至今"));
    Settle(100);
    ThrowNoted();
    return *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
}

// None of the names in the grid's customer column (or anywhere in its rows).
void requireNoneOf(const Flex::FlexGrid& grid, const QStringList& names, const QString& report) {
    QStringList shown;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            if (names.contains(grid.TextMatrix(r, c).trimmed())) shown << grid.TextMatrix(r, c).trimmed();
    shown.removeDuplicates();
    Require(shown.isEmpty(), QStringLiteral("%1 shows the clerk %2").arg(report, shown.join(QStringLiteral("、"))));
}

void clerkReports(Day& day) {
    const QStringList foreign = foreignCustomers();
    Require(foreign.contains(kSchool), QStringLiteral("the demo shop sold to no customer outside 零售客户"));
    AsTheClerk(day, [&] {
        ClickWorkbench(QStringLiteral("销售明细表"));
        QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
        AwaitShown(report);
        const Flex::FlexGrid& sales = runFromTheStart(report);
        Require(sales.ColIndex(QStringLiteral("Customer")) > 0, QStringLiteral("销售明细表 has no customer column"));
        requireNoneOf(sales, foreign, QStringLiteral("销售明细表"));
        Picture(QDir(day.folder).filePath(QStringLiteral("clerk-sales-report.png")));
        ClickGroup(report, QStringLiteral("应收款汇总"));
        const Flex::FlexGrid& owed = runFromTheStart(report);
        requireNoneOf(owed, foreign, QStringLiteral("应收款汇总"));
        Picture(QDir(day.folder).filePath(QStringLiteral("clerk-receivables.png")));
        CloseWindow(report);
    });
}

}  // namespace

std::vector<Step> ReportRightsSteps() { return {{QStringLiteral("clerk-report-rights"), clerkReports}}; }

}  // namespace ShopDay
