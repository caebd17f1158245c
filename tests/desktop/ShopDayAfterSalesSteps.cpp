// The shop day's after-sales reminder: from the customer list's pop-up menu
// the shopkeeper opens 提醒显示, finds 售后服务到期 marked under 提醒, clicks
// it and finds the one service falling due, 文三路小学's projector, with its
// due date 2027-01-05 and the total row below it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kDue = QStringLiteral("售后服务到期");

void serviceFallingDue(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();
    auto* customers = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    ChooseCellMenu(customers, customers->Row(), customers->ColIndex(QStringLiteral("Name")), QStringLiteral("提醒显示"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("提醒显示"));
    AwaitShown(report);
    Require(report->windowTitle() == QStringLiteral("提醒显示"), QStringLiteral("提醒显示 opened ") + report->windowTitle());
    auto* tree = Find<QTreeWidget>(report, QStringLiteral("treeGroup"));
    const QString marked = kDue + QStringLiteral("[*]");
    Require(!tree->findItems(marked, Qt::MatchExactly | Qt::MatchRecursive).isEmpty(),
            QStringLiteral("提醒 does not mark %1 as having a service due").arg(kDue));
    // A click on a reminder lists it at once.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickGroup(report, marked);
    Settle(100);
    ThrowNoted();
    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    QStringList rows;
    for (int r = grid->FixedRows(); r < grid->Rows() - 1; ++r)
        rows << grid->TextMatrix(r, grid->ColIndex(QStringLiteral("Customer"))) + u' ' +
                    grid->TextMatrix(r, grid->ColIndex(QStringLiteral("CLName"))) + u' ' +
                    grid->TextMatrix(r, grid->ColIndex(QStringLiteral("DQDate"))).left(10);
    Require(rows == QStringList({QStringLiteral("文三路小学 多媒体教室投影仪 2027-01-05")}),
            QStringLiteral("%1 lists %2").arg(kDue, rows.join(u'|')));
    Require(grid->TextMatrix(grid->Rows() - 1, 1) == QStringLiteral("合计："), kDue + QStringLiteral(" ends without its total"));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-after-sales-due.png")));
    CloseWindow(report);
    CloseWindow(list);
}

}  // namespace

std::vector<Step> AfterSalesSteps() { return {{QStringLiteral("report-after-sales-due"), serviceFallingDue}}; }

}  // namespace ShopDay
