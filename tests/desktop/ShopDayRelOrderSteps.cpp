// Bills taken from the orders before them with 引用: a purchase order of
// four 平凡的世界 from 人民文学出版社, a receipt taking it through
// 引用采购订单 with three, the order then showing one still to come, and a
// second receipt offered only that one; a sales order of two for
// 文三路小学, its sale taken through 引用销售订单 and priced again with the
// 单价 cell's button, and the order still counting the two as delivered.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace ShopDay {
namespace RelOrderArea {

using namespace UserHands;

const QString kPingFan = QStringLiteral("9787020008735");  // 平凡的世界
const QString kPublisher = QStringLiteral("人民文学出版社");

void noted(const QString& what) { NoteFailure(what); }

void enter(QWidget* bill, const QString& field, const QString& text) {
    Fill(Find(bill, field), text);
    Press(Qt::Key_Return);
}

// A new order of the icon for the party, its book scanned, saved and audited; its number.
QString order(const QString& icon, const QString& partyField, const QString& party, int count) {
    QWidget* bill = OpenFromWorkbench(icon, QStringLiteral("dlgOrder"));
    enter(bill, partyField, party);
    ScanIntoBill(bill, kPingFan, count);
    const QString saved = ClickAnswered(bill, QStringLiteral("Save")).value(0);
    Require(saved == QStringLiteral("已经成功保存到数据库中!"), icon + QStringLiteral(": saving said ") + saved);
    const QString code = TextOf(Find(bill, QStringLiteral("txtCode")));
    {
        Ui::PromptScript prompts(noted);  // an order is audited without a word
        ClickButton(Action(bill, QStringLiteral("Audit")));
        ThrowNoted();
    }
    Require(gDbAdo->Scalar(QStringLiteral("Select CheckFlag From JXC_Order Where Code=") + Sql::Text(code)).toInt() == 1,
            icon + QStringLiteral(": the order is not audited"));
    CloseWindow(bill);
    return code;
}

// 引用 in the bill: the picker it opens lists the source bills; the one of
// that number is chosen with 确定 and the picker closed with 取消. The
// numbers the picker listed come back.
QStringList reference(QWidget* bill, const QString& code) {
    QStringList listed;
    Ui::ModalScript modals(noted);
    modals.Then(QStringLiteral("dlgRelOrder"), Guarded([&](QDialog& picker) {
                    auto* bills = Find<Flex::FlexGrid>(&picker, QStringLiteral("grdPage"));
                    const int col = bills->ColIndex(QStringLiteral("Code"));
                    for (int r = bills->FixedRows(); r < bills->Rows(); ++r) listed << bills->TextMatrix(r, col);
                    const int row = RowOf(*bills, QStringLiteral("Code"), code);
                    Require(row >= 0, QStringLiteral("the picker does not list ") + code);
                    ClickCell(bills, row, col);
                    for (const QString& caption : {QStringLiteral("确定"), QStringLiteral("取消")})
                        for (QPushButton* b : picker.findChildren<QPushButton*>())
                            if (b->text() == caption) Click(b);
                }));
    ClickButton(Action(bill, QStringLiteral("relorder")));
    Require(modals.Pending() == 0, QStringLiteral("引用 opened no picker"));
    ThrowNoted();
    return listed;
}

Money shown(const QString& text) { return Money::FromText(text.trimmed().remove(u',')).value_or(Money()); }

// The line of 平凡的世界 and its quantity as the bill shows it.
int bookRow(QWidget* bill, Money expected) {
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    Require(lines->Rows() - lines->FixedRows() == 1, QStringLiteral("引用 brought %1 lines, not the order's one")
                                                         .arg(lines->Rows() - lines->FixedRows()));
    const int row = RowOf(*lines, QStringLiteral("CLCode"), kPingFan);
    Require(row >= 0, QStringLiteral("the referenced line is not 平凡的世界"));
    const Money amount = shown(lines->TextMatrix(row, lines->ColIndex(QStringLiteral("Amount"))));
    Require(amount == expected, QStringLiteral("引用 brought %1 books, not the %2 still open").arg(amount.ToText(), expected.ToText()));
    return row;
}

Money executed(const QString& code) {
    return Money::FromDouble(gDbAdo
                                 ->Scalar(QStringLiteral("Select AmountExec From JXC_OrderCJB Where BillCode=") +
                                          Sql::Text(code) + QStringLiteral(" And CLCode=") + Sql::Text(kPingFan))
                                 .toDouble());
}

void closeDroppingChanges(QWidget* bill) {
    Ui::PromptScript prompts(noted);
    prompts.ThenButton(Ui::Answer::No);
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the bill window stayed open"));
    ThrowNoted();
}

void receiptOfPartOfAnOrder(Day& day) {
    const QString code = order(QStringLiteral("采购订单"), QStringLiteral("frameLineVender"), kPublisher, 4);
    QWidget* receipt = OpenFromWorkbench(QStringLiteral("采购收货"), QStringLiteral("dlgOrder"));
    const QString caption = Action(receipt, QStringLiteral("relorder"))->text();
    Require(caption == QStringLiteral("引用采购订单"), QStringLiteral("the receipt's 引用 reads ") + caption);
    enter(receipt, QStringLiteral("frameLineVender"), kPublisher);
    enter(receipt, QStringLiteral("frameLineInCK"), QStringLiteral("总仓"));
    reference(receipt, code);
    // Three of the four came.
    auto* lines = Find<Flex::FlexGrid>(receipt, QStringLiteral("grdPage"));
    ClickCell(lines, bookRow(receipt, Money::FromInt(4)), lines->ColIndex(QStringLiteral("Amount")));
    Type(QStringLiteral("3"));
    Press(Qt::Key_Return);
    const QString saved = ClickAnswered(receipt, QStringLiteral("Save")).value(0);
    Require(saved == QStringLiteral("已经成功保存到数据库中!"), QStringLiteral("saving the receipt said ") + saved);
    Picture(day.folder + QStringLiteral("/rel-order-receipt.png"));
    Require(executed(code) == Money::FromInt(3),
            QStringLiteral("the order counts %1 received, not 3").arg(executed(code).ToText()));
    CloseWindow(receipt);

    // The next receipt is offered the one book still to come.
    QWidget* next = OpenFromWorkbench(QStringLiteral("采购收货"), QStringLiteral("dlgOrder"));
    enter(next, QStringLiteral("frameLineVender"), kPublisher);
    Require(reference(next, code).contains(code), QStringLiteral("the order with a book to come is not offered again"));
    bookRow(next, Money::FromInt(1));
    closeDroppingChanges(next);
}

void saleRepricedMovesItsOrder(Day& day) {
    const QString code = order(QStringLiteral("销售订单"), QStringLiteral("frameLineCustomer"), kSchool, 2);
    QWidget* sale = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    enter(sale, QStringLiteral("frameLineCustomer"), kSchool);
    enter(sale, QStringLiteral("frameLineOutCK"), QStringLiteral("总仓"));
    reference(sale, code);
    const int row = bookRow(sale, Money::FromInt(2));
    // Priced again with the 单价 cell's button.
    auto* lines = Find<Flex::FlexGrid>(sale, QStringLiteral("grdPage"));
    int priceCol = lines->ColIndex(QStringLiteral("Price"));
    if (priceCol < 0) priceCol = lines->ColIndex(QStringLiteral("CJPrice"));
    Require(priceCol >= 0, QStringLiteral("the sale shows no 单价"));
    {
        Ui::ModalScript modals(noted);
        modals.Then(QStringLiteral("dlgPrice"), Guarded([](QDialog& prices) {
                        Fill(Find(&prices, QStringLiteral("txtCJPrice")), QStringLiteral("60"));
                        Press(Qt::Key_Tab);
                        Click(Find(&prices, QStringLiteral("cmdOK")));
                    }));
        ClickCellButton(lines, row, priceCol);
        Require(modals.Pending() == 0, QStringLiteral("the 单价 button opened no price window"));
        ThrowNoted();
    }
    const QString saved = ClickAnswered(sale, QStringLiteral("Save")).value(0);
    Require(saved == QStringLiteral("已经成功保存到数据库中!"), QStringLiteral("saving the sale said ") + saved);
    const QString sold = TextOf(Find(sale, QStringLiteral("txtCode")));
    const Money price = Money::FromDouble(gDbAdo
                                              ->Scalar(QStringLiteral("Select CJPrice From JXC_IOCKCJB Where BillCode=") +
                                                       Sql::Text(sold) + QStringLiteral(" And CLCode=") + Sql::Text(kPingFan))
                                              .toDouble());
    Require(price == Money::FromInt(60), QStringLiteral("the sale stored the price %1, not 60").arg(price.ToText()));
    Require(executed(code) == Money::FromInt(2),
            QStringLiteral("the sales order counts %1 delivered, not the 2 sold").arg(executed(code).ToText()));
    Picture(day.folder + QStringLiteral("/rel-order-sale.png"));
    CloseWindow(sale);
}

}  // namespace RelOrderArea

std::vector<Step> RelOrderSteps() {
    return {{QStringLiteral("rel-order-receipt"), RelOrderArea::receiptOfPartOfAnOrder},
            {QStringLiteral("rel-order-sale-repriced"), RelOrderArea::saleRepricedMovesItsOrder}};
}

}  // namespace ShopDay
