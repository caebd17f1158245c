// The counter clerk 吴佳琪 has neither the books' costs nor the member list:
// switched to with 切换用户, she runs 库存汇总表 from the start and finds its
// quantities with none of its amounts at cost; at the till 系统 → 会员设置 is
// refused as the workbench refuses 会员资料. Then the administrator comes back.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDir>

namespace ShopDay {
namespace {

using namespace UserHands;

void stockSummaryWithoutCosts(Day& day) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    ClickGroup(report, QStringLiteral("库存汇总表"));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        ChooseButtonMenu(report, QStringLiteral("Find"), QStringLiteral("建账至今"));
        Settle(100);
        ThrowNoted();
    }
    const auto& grid = *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    for (const char* amount : {"QCSumPrice", "BQSumPriceIn", "BQSumPriceOut", "QMSumPrice"})
        Require(grid.ColIndex(QLatin1String(amount)) < 0, QStringLiteral("库存汇总表 shows the clerk %1").arg(QLatin1String(amount)));
    // Her quantities stay: 围城's closing stock as the movements give it.
    const int row = RowOf(grid, QStringLiteral("CLCode"), QStringLiteral("9787020024759"));
    Require(row > 0, QStringLiteral("库存汇总表 lists no 围城"));
    const double stock = gDbAdo->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc Where CLCode='9787020024759'")).toDouble();
    const QString shown = grid.TextMatrix(row, grid.ColIndex(QStringLiteral("QMAmount")));
    Require(qAbs(shown.toDouble() - stock) < 0.001, QStringLiteral("围城's 期末数量 reads %1, not %2").arg(shown).arg(stock));
    Picture(QDir(day.folder).filePath(QStringLiteral("clerk-stock-summary.png")));
    CloseWindow(report);
}

void memberListRefusedAtTheTill() {
    QWidget* pos = OpenFromWorkbench(QStringLiteral("Pos销售"), QStringLiteral("dlgPosMain"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Ok);
    ChooseButtonMenu(pos, QStringLiteral("System"), QStringLiteral("会员设置"));
    Settle(200);
    ThrowNoted();
    const QStringList said = prompts.AskedTexts();
    Require(said.size() == 1 && said[0].startsWith(QStringLiteral("用户吴佳琪没有对该操作的权限")),
            QStringLiteral("会员设置 at the till says \"%1\"").arg(said.join(QStringLiteral(" / "))));
    for (QWidget* w : QApplication::topLevelWidgets())
        Require(!(w->isVisible() && w->objectName() == QStringLiteral("dlgCustomer")), QStringLiteral("会员设置 opened the member list"));
    CloseWindow(pos);
}

void clerkWithoutCosts(Day& day) {
    AsTheClerk(day, [&] {
        stockSummaryWithoutCosts(day);
        memberListRefusedAtTheTill();
    });
}

}  // namespace

std::vector<Step> CostRightsSteps() { return {{QStringLiteral("clerk-cost-rights"), clerkWithoutCosts}}; }

}  // namespace ShopDay
