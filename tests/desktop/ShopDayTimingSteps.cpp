// The shop day's stock count: a new 盘点单 of 门市库 takes the warehouse's
// book stock with 自动盘点 (商品库存统计), timed; every book's 账面数量 is the
// stock its bills leave, the day's sales given out, and its
// 盘点数量 starts there.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "core/DbGlobals.h"
#include "core/Money.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <cstdio>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kWarehouse = QStringLiteral("门市库");

// A book's stock in the warehouse as the shop adds up its bills: what
// receipts, sales returns and transfers brought in, less what sales, the
// till, purchase returns and transfers took out, and a count's differences
// as counted, every bill of the demo shop and of the day. A bill of another
// kind on the warehouse fails the step: the shop would have to say how it counts.
Money bookStock(const QString& code) {
    const RecordsetPtr lines = gDbAdo->OpenRecordset(
        QStringLiteral("Select H.OrderType, H.InCK, H.OutCK, L.Amount From JXC_IOCKCJB L Join JXC_IOCK H On H.Code=L.BillCode "
                       "Where L.EditFlag>-1 And L.CKName=") +
        Sql::Text(kWarehouse) + QStringLiteral(" And L.CLCode=") + Sql::Text(code));
    Require(lines != nullptr, QStringLiteral("the bill lines of %1 cannot be read: %2").arg(code, gDbAdo->LastErrorText()));
    const QList<int> in = {31 /* 采购收货 */, 42 /* 销售退货 */}, out = {33 /* 采购退货 */, 41 /* 销售出库 */, 44 /* 现款销售 */};
    Money stock;
    for (; !lines->IsEOF(); lines->MoveNext()) {
        const int kind = lines->Value(0).toInt();
        const Money amount = Money::FromDouble(lines->Value(3).toDouble());
        if (in.contains(kind) || kind == 56 /* 盘点: the difference */) stock += amount;
        else if (out.contains(kind)) stock -= amount;
        else if (kind == 57 /* 调拨 */ && lines->Value(1).toString().trimmed() == kWarehouse) stock += amount;
        else if (kind == 57 && lines->Value(2).toString().trimmed() == kWarehouse) stock -= amount;
        else throw StepFailure{QStringLiteral("a bill of kind %1 moves %2 in %3").arg(kind).arg(code, kWarehouse)};
    }
    return stock.RoundHalfUp(2);
}

void stockCount(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("库存盘点"), QStringLiteral("dlgOrder"));
    Fill(Find(bill, QStringLiteral("frameLineInCK")), kWarehouse);
    Press(Qt::Key_Return);
    auto* grid = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    const int codeCol = grid->ColIndex(QStringLiteral("CLCode")), bookCol = grid->ColIndex(QStringLiteral("QMAmount"));
    const int countCol = grid->ColIndex(QStringLiteral("PDAmount"));
    Require(codeCol >= 0 && bookCol >= 0 && countCol >= 0, QStringLiteral("the stock count's lines lack 商品编码, 账面数量 or 盘点数量"));
    QElapsedTimer clock;
    clock.start();
    // A new count has no lines yet: the right click goes to the grid's empty rows.
    ChooseMenuAt(grid, grid->viewport(), grid->viewport()->rect().center(), QStringLiteral("自动盘点"));
    std::printf("shop day: 自动盘点 of %s (商品库存统计) took %lld ms for %d books\n", qPrintable(kWarehouse),
                static_cast<long long>(clock.elapsed()), grid->Rows() - grid->FixedRows());
    std::fflush(stdout);
    int books = 0;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const QString code = grid->TextMatrix(r, codeCol);
        if (code.isEmpty()) continue;
        ++books;
        const Money shown = Money::FromDouble(grid->TextMatrix(r, bookCol).toDouble()).RoundHalfUp(2);
        const Money held = bookStock(code);
        Require(shown == held, QStringLiteral("%1 shows 账面数量 %2, the shop holds %3").arg(code, shown.ToText(), held.ToText()));
        const Money counted = Money::FromDouble(grid->TextMatrix(r, countCol).toDouble()).RoundHalfUp(2);
        Require(counted == shown, QStringLiteral("%1 starts at 盘点数量 %2, not at its 账面数量 %3")
                                      .arg(code, counted.ToText(), shown.ToText()));
    }
    Require(books > 0, QStringLiteral("自动盘点 listed no book of %1").arg(kWarehouse));
    Picture(QDir(day.folder).filePath(QStringLiteral("stock-count.png")));
    // The count is not kept: the day's stock stays as it was.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::No);
    CloseWindow(bill);
}

}  // namespace

std::vector<Step> TimingSteps() { return {{QStringLiteral("stock-count"), stockCount}}; }

}  // namespace ShopDay
