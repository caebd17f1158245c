// The shop day with stored figures: a discounted sale opened from 应收管理
// shows the prices and sums it was saved with, and closes without a change
// to keep; a stock count of 门市库 after the day's sales starts every
// 盘点数量 at the stock on the shelf, and saved as counted it leaves the
// stock as the shelf holds it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QDir>
#include <QMap>

namespace ShopDay {
namespace {

using namespace UserHands;

// The demo's sale to 文三路小学 of 5 December, its lines below 定价 and
// part of it still to be received.
const QString kDiscountedSale = QStringLiteral("XS20261205001");
const QString kCountedWarehouse = QStringLiteral("门市库");

Money shownMoney(const QString& text) { return Money::FromDouble(text.toDouble()).RoundHalfUp(2); }

// The stored lines of a bill: goods code to price and line sum.
QMap<QString, std::pair<Money, Money>> storedLines(const QString& code) {
    QMap<QString, std::pair<Money, Money>> out;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select CLCode, Price, SumP From JXC_IOCKCJB Where BillCode=") +
                                                  Sql::Text(code));
    Require(rs != nullptr, QStringLiteral("the lines of %1 cannot be read").arg(code));
    for (; !rs->IsEOF(); rs->MoveNext())
        out.insert(rs->Value(0).toString(),
                   {shownMoney(rs->Value(1).toString()), shownMoney(rs->Value(2).toString())});
    return out;
}

void storedSaleFromTheList(Day& day) {
    const auto stored = storedLines(kDiscountedSale);
    Require(!stored.isEmpty(), QStringLiteral("the demo shop has no sale %1").arg(kDiscountedSale));
    ClickWorkbench(QStringLiteral("应收管理"));
    QWidget* list = AwaitWindow(QStringLiteral("dlgFindOrder"), QStringLiteral("应收管理"));
    AwaitShown(list);
    ClickButton(Action(list, QStringLiteral("FindOrder")));
    auto* found = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*found, QStringLiteral("Code"), kDiscountedSale);
    Require(row >= 0, QStringLiteral("应收管理 does not list %1").arg(kDiscountedSale));
    DoubleClickCell(found, row, found->ColIndex(QStringLiteral("Code")));
    QWidget* bill = AwaitWindow(QStringLiteral("dlgOrder"), kDiscountedSale);
    AwaitShown(bill);
    Settle(200);
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    const int code = lines->ColIndex(QStringLiteral("CLCode")), price = lines->ColIndex(QStringLiteral("Price")),
              sum = lines->ColIndex(QStringLiteral("SumP"));
    Require(code >= 0 && price >= 0 && sum >= 0, QStringLiteral("the sale's lines lack 编码, 单价 or 金额"));
    int shown = 0;
    for (int r = lines->FixedRows(); r < lines->Rows(); ++r) {
        const auto line = stored.constFind(lines->TextMatrix(r, code));
        if (line == stored.constEnd()) continue;
        ++shown;
        Require(shownMoney(lines->TextMatrix(r, price)) == line->first && shownMoney(lines->TextMatrix(r, sum)) == line->second,
                QStringLiteral("%1 shows %2 at %3, it was saved as %4 at %5")
                    .arg(line.key(), lines->TextMatrix(r, sum), lines->TextMatrix(r, price), line->second.ToText(),
                         line->first.ToText()));
    }
    Require(shown == stored.size(), QStringLiteral("the sale shows %1 of its %2 lines").arg(shown).arg(stored.size()));
    Picture(QDir(day.folder).filePath(QStringLiteral("stored-sale-from-list.png")));
    {
        // Nothing was changed, so nothing is asked on closing.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        CloseWindow(bill);
        ThrowNoted();
    }
    Require(storedLines(kDiscountedSale) == stored, QStringLiteral("opening %1 changed its stored lines").arg(kDiscountedSale));
    CloseWindow(list);
}

// A book's stock in the warehouse as the shop keeps it.
Money stockOf(const QString& code) {
    return shownMoney(gDbAdo->Scalar(QStringLiteral("Select Sum(Amount) From JXC_CKCJB Where CKName=") + Sql::Text(kCountedWarehouse) +
                                  QStringLiteral(" And CLCode=") + Sql::Text(code))
                       .toString());
}

void countAfterTheDaysSales(Day& day) {
    const int soldToday =
        gDbAdo->Scalar(QStringLiteral("Select Count(*) From v_cjkc Where CKName=") + Sql::Text(kCountedWarehouse) +
                       QStringLiteral(" And IOType=-1 And BillDate>=") + Sql::Date(QDate::currentDate()))
            .toInt();
    Require(soldToday > 0, QStringLiteral("nothing was sold from %1 today before its count").arg(kCountedWarehouse));
    QWidget* bill = OpenFromWorkbench(QStringLiteral("库存盘点"), QStringLiteral("dlgOrder"));
    Fill(Find(bill, QStringLiteral("frameLineInCK")), kCountedWarehouse);
    Press(Qt::Key_Return);
    auto* grid = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    ChooseMenuAt(grid, grid->viewport(), grid->viewport()->rect().center(), QStringLiteral("自动盘点"));
    const int codeCol = grid->ColIndex(QStringLiteral("CLCode")), countCol = grid->ColIndex(QStringLiteral("PDAmount"));
    Require(codeCol >= 0 && countCol >= 0, QStringLiteral("the stock count's lines lack 商品编码 or 盘点数量"));
    // The clerk counts the shelf of the first book sold today and types it in.
    const QString sold = gDbAdo
                             ->Scalar(QStringLiteral("Select Min(CLCode) From v_cjkc Where CKName=") + Sql::Text(kCountedWarehouse) +
                                      QStringLiteral(" And IOType=-1 And BillDate>=") + Sql::Date(QDate::currentDate()))
                             .toString();
    const int row = RowOf(*grid, QStringLiteral("CLCode"), sold);
    Require(row >= 0, QStringLiteral("自动盘点 gave no line of %1, sold today").arg(sold));
    const Money shelf = stockOf(sold);
    ClickCell(grid, row, countCol);
    Type(shelf.ToText());
    Press(Qt::Key_Return);
    QMap<QString, Money> counted;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        if (const QString c = grid->TextMatrix(r, codeCol); !c.isEmpty())
            counted.insert(c, shownMoney(grid->TextMatrix(r, countCol)));
    Require(counted.value(sold) == shelf,
            QStringLiteral("%1 shows 盘点数量 %2 after typing %3").arg(sold, counted.value(sold).ToText(), shelf.ToText()));
    Picture(QDir(day.folder).filePath(QStringLiteral("stock-count-saved.png")));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Save")));
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已经成功保存到数据库中!")},
                QStringLiteral("saving the count asked: %1").arg(prompts.AskedTexts().join(u'|')));
    }
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Audit")));
        ThrowNoted();
    }
    // Every book stands at what was counted on its shelf.
    for (auto c = counted.cbegin(); c != counted.cend(); ++c)
        Require(stockOf(c.key()) == c.value(), QStringLiteral("%1 was counted %2 and stands at %3 after the count")
                                                   .arg(c.key(), c.value().ToText(), stockOf(c.key()).ToText()));
    CloseWindow(bill);
}

}  // namespace

std::vector<Step> StoredFiguresSteps() {
    return {{QStringLiteral("stored-sale-from-list"), storedSaleFromTheList},
            {QStringLiteral("count-after-sale"), countAfterTheDaysSales}};
}

}  // namespace ShopDay
