// The shop day in the money reports: the shopkeeper opens 应收款汇总 from
// 往来报表 for the year and finds 文三路小学 opening at the 期初余额 the
// books began with and owing that and what its deliveries leave unpaid,
// each customer closing at its opening and the year's movements; 应收账龄 spreads that same amount over the age columns; and
// 银行账户 of the month shows each account's opening, in, out and closing,
// the bank account with its number, the closings adding up to the accounts'
// 期初余额 and the money the bills moved.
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

const QString kDebtor = QStringLiteral("文三路小学");

Flex::FlexGrid& runMoneyReport(QWidget* report, const QString& name, const QDate& start) {
    ClickGroup(report, name);
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(start, QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    return *Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
}

double moneyCell(const Flex::FlexGrid& grid, int row, const QString& key) {
    return Vb::Val(grid.TextMatrix(row, grid.ColIndex(key)));
}

bool sameMoney(double a, double b) { return std::abs(a - b) < 0.005; }

// The figures of one row close at its opening and its movements.
void requireRowsClose(const Flex::FlexGrid& grid, const QString& name, const QString& in, const QString& out) {
    for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r)
        Require(sameMoney(moneyCell(grid, r, QStringLiteral("QCMoney")) + moneyCell(grid, r, in) - moneyCell(grid, r, out),
                     moneyCell(grid, r, QStringLiteral("QMMoney"))),
                QStringLiteral("%1: %2 opens at %3 and closes at %4")
                    .arg(name, grid.TextMatrix(r, 1), grid.TextMatrix(r, grid.ColIndex(QStringLiteral("QCMoney"))),
                         grid.TextMatrix(r, grid.ColIndex(QStringLiteral("QMMoney")))));
    Require(grid.TextMatrix(grid.Rows() - 1, 1) == QStringLiteral("合计："), name + QStringLiteral(" ends without its total"));
}

void moneyReports(Day& day) {
    ClickWorkbench(QStringLiteral("销售明细表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("销售明细表"));
    AwaitShown(report);
    const QDate today = QDate::currentDate();

    // What the school owed when the books began (its first bill is of this
    // year), and what its deliveries leave unpaid, bill by bill.
    const double opening =
        gDbAdo->Scalar(QStringLiteral("Select Sum(Receivable) From Pub_OpenBalance Where Name=") + Sql::Text(kDebtor)).toDouble();
    Require(opening > 0, QStringLiteral("the demo shop has no 期初余额 of %1").arg(kDebtor));
    const double unpaid =
        opening +
        gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice-YSFMoney) From JXC_IOCK Where OrderType=41 And FlagE>-1 "
                                      "And Customer=") + Sql::Text(kDebtor))
            .toDouble();
    Flex::FlexGrid& owed = runMoneyReport(report, QStringLiteral("应收款汇总"), QDate(today.year() - 1, 1, 1));
    const int school = RowOf(owed, QStringLiteral("Customer"), kDebtor);
    Require(school >= 0, QStringLiteral("应收款汇总 lists no %1").arg(kDebtor));
    Require(sameMoney(moneyCell(owed, school, QStringLiteral("QCMoney")), opening),
            QStringLiteral("%1 opens at %2 in 应收款汇总, its 期初余额 is %3")
                .arg(kDebtor, owed.TextMatrix(school, owed.ColIndex(QStringLiteral("QCMoney"))))
                .arg(opening));
    Require(sameMoney(moneyCell(owed, school, QStringLiteral("QMMoney")), unpaid),
            QStringLiteral("%1 owes %2 in 应收款汇总, its deliveries leave %3 unpaid")
                .arg(kDebtor, owed.TextMatrix(school, owed.ColIndex(QStringLiteral("QMMoney"))))
                .arg(unpaid));
    requireRowsClose(owed, QStringLiteral("应收款汇总"), QStringLiteral("BQMoney"), QStringLiteral("BQSFMoney"));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-receivables.png")));

    Flex::FlexGrid& aged = runMoneyReport(report, QStringLiteral("应收账龄"), today.addDays(-30));
    const int row = RowOf(aged, QStringLiteral("Customer"), kDebtor);
    Require(row >= 0, QStringLiteral("应收账龄 lists no %1").arg(kDebtor));
    double spread = 0;
    for (int i = 1; i <= 9; ++i) spread += moneyCell(aged, row, QStringLiteral("Days%1").arg(i));
    Require(sameMoney(spread, unpaid), QStringLiteral("应收账龄 spreads %1 of the %2 %3 owes").arg(spread).arg(unpaid).arg(kDebtor));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-ageing.png")));

    Flex::FlexGrid& bank = runMoneyReport(report, QStringLiteral("银行账户"), QDate(today.year(), today.month(), 1));
    requireRowsClose(bank, QStringLiteral("银行账户"), QStringLiteral("BQMoneyIn"), QStringLiteral("BQMoneyOut"));
    const int basic = RowOf(bank, QStringLiteral("AccountName"), QStringLiteral("工商银行基本户"));
    Require(basic >= 0 && !bank.TextMatrix(basic, bank.ColIndex(QStringLiteral("BankAccount"))).isEmpty(),
            QStringLiteral("银行账户 shows 工商银行基本户 without its number"));
    // Every account's closing together, as the shop adds up its money bills:
    // 现金 2,000 and 工商银行基本户 56,300 to begin with; received 500, 537,
    // 300 and 300 from customers, 20,000 and 860 of other income; paid a fee
    // of 120 and a supplier 1,500; the transfers between its accounts (1,000
    // and 600) leave the sum as it was; and the day's own receipt.
    const double moved = 2000 + 56300 + 500 + 537 + 300 + 300 + 20000 + 860 - 120 - 1500 + day.received.ToDouble();
    Require(sameMoney(moneyCell(bank, bank.Rows() - 1, QStringLiteral("QMMoney")), moved),
            QStringLiteral("银行账户 closes at %1, the money bills moved %2")
                .arg(bank.TextMatrix(bank.Rows() - 1, bank.ColIndex(QStringLiteral("QMMoney"))))
                .arg(moved));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-bank-accounts.png")));
    CloseWindow(report);
}

}  // namespace

std::vector<Step> MoneySteps() { return {{QStringLiteral("report-money"), moneyReports}}; }

}  // namespace ShopDay
