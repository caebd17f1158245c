// The front desk of the demo hotel, after the shop's day: 文件 → 打开帐套
// opens 演示帐套（客房） as a user chooses it, the board comes from the
// workbench page 客房管理, room 101 gets a bill with its guest from the
// board's pop-up menu and shows 开单, a bottle of water goes on its bill,
// and its checkout from the same menu, where the guest owns up to a second
// bottle, paid from a member's stored-value card, leaves it 清洁, lowers her
// balance by what the deposit left due and prints the 结账单.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kRoom = QStringLiteral("101");

void openHotelSet(Day&) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Yes);  // the shop's set closes
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgWzdFile"), Guarded([](QDialog& chooser) {
        auto* sets = Find<Flex::FlexGrid>(&chooser, QStringLiteral("grdPage"));
        int row = -1, col = -1;
        for (int r = sets->FixedRows(); r < sets->Rows() && row < 0; ++r)
            for (int c = 0; c < sets->Cols() && row < 0; ++c)
                if (sets->TextMatrix(r, c) == QStringLiteral("演示帐套（客房）")) row = r, col = c;
        Require(row >= 0, QStringLiteral("the chooser lists no demo hotel"));
        ClickCell(sets, row, col);
        ClickButton(Action(&chooser, QStringLiteral("OK")));
    }));
    modals.Then(QStringLiteral("frmLogin"), Guarded([](QDialog& login) { LogIn(login); }));
    ChooseMenu({QStringLiteral("文件(&F)"), QStringLiteral("打开帐套")});
    Require(WaitUntil([&] { return modals.Pending() == 0; }, 10000), QStringLiteral("打开帐套 did not open the hotel"));
    ThrowNoted();
    Require(gHotelSoftID == 21, QStringLiteral("the open set runs hotel edition %1, not 21").arg(gHotelSoftID));
}

QToolButton* roomCell(QWidget* board) { return Find<QToolButton>(board, QStringLiteral("room") + kRoom); }

QString roomState() {
    return gDbAdo->Scalar(QStringLiteral("Select State From Hotel Where Code='101'")).toString();
}

// The room's pop-up entry opens its bill window; act fills and saves it.
void roomCommand(QWidget* board, const QString& entry, const std::function<void(QWidget*)>& act) {
    QToolButton* cell = roomCell(board);
    ChooseContextMenuAt(board, cell, cell->rect().center(), entry);
    // The saved window closes and goes: watched through a guarded pointer.
    QPointer<QWidget> bill = AwaitWindow(QStringLiteral("dlgOrder"), entry);
    AwaitShown(bill);
    act(bill);
    Require(WaitUntil([&] { return !bill || !bill->isVisible(); }, 5000), entry + QStringLiteral(": the bill window stayed open"));
}

// What the clerk reads in the bill window's header: the room in the flags'
// place, the bill's number, the clerk as its operator and the time as the
// program writes it.
void requireHeader(QWidget* bill, const QString& number) {
    const QString flag = Find<QLabel>(bill, QStringLiteral("lblFlag"))->text();
    Require(flag == QStringLiteral("房间号：") + kRoom, QStringLiteral("the header shows \"%1\" for the room").arg(flag));
    const QString code = Find<QLineEdit>(bill, QStringLiteral("txtCode"))->text();
    Require(code.startsWith(number) && code.size() > kRoom.size(), QStringLiteral("the bill's number reads \"%1\"").arg(code));
    const QString clerk = Find<QLineEdit>(bill, QStringLiteral("txtBillMan"))->text();
    Require(clerk == gUserName, QStringLiteral("the operator reads \"%1\", not %2").arg(clerk, gUserName));
    const QString clock = Find<QLabel>(bill, QStringLiteral("lblDate"))->text();
    Require(QRegularExpression(QStringLiteral("\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$")).match(clock).hasMatch(),
            QStringLiteral("the time reads \"%1\"").arg(clock));
}

void openRoom(Day&) {
    QWidget* board = OpenFromWorkbench(QStringLiteral("房态"), QStringLiteral("frmHotel"));
    Require(roomCell(board)->text().contains(QStringLiteral("可供")), QStringLiteral("101 is not free on the board"));
    roomCommand(board, QStringLiteral("开单"), [](QWidget* bill) {
        requireHeader(bill, kRoom);
        Fill(Find(bill, QStringLiteral("frameLineCustomer")), QStringLiteral("林晓"));
        ClickButton(Action(bill, QStringLiteral("Save")));
    });
    Require(roomState() == QStringLiteral("1"), QStringLiteral("101 is in state %1 after 开单").arg(roomState()));
    Require(WaitUntil([&] { return roomCell(board)->text().contains(QStringLiteral("开单")); }, 3000),
            QStringLiteral("the board does not show 101 开单: ") + roomCell(board)->text());
    Require(roomCell(board)->text().contains(QStringLiteral("林晓")), QStringLiteral("the board shows no guest on 101: ") + roomCell(board)->text());
}

QString roomBillSum(const char* column) {
    return gDbAdo->Scalar(QStringLiteral("Select %1 From Hotel_BKKD B Inner Join Hotel H On H.BillCode = B.BillCode "
                                         "Where H.Code='101'").arg(QLatin1String(column)))
        .toString();
}

// A bottle of water for 101: double-clicked in the goods beside its lines.
void enterConsumption(Day&) {
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    roomCommand(board, QStringLiteral("消费"), [](QWidget* bill) {
        requireHeader(bill, gDbAdo->Scalar(QStringLiteral("Select BillCode From Hotel Where Code='101'")).toString());
        auto* goods = Find<QTreeWidget>(bill, QStringLiteral("treeNavigate"));
        const QList<QTreeWidgetItem*> water = goods->findItems(QStringLiteral("SP001|矿泉水"), Qt::MatchExactly);
        Require(!water.isEmpty(), QStringLiteral("the consumption entry lists no 矿泉水"));
        goods->scrollToItem(water.first());
        const QRect at = goods->visualItemRect(water.first());
        QTest::mouseClick(goods->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        QTest::mouseDClick(goods->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        Settle();
        ClickButton(Action(bill, QStringLiteral("Save")));
    });
    // The room's day, 180, and the water, 5.
    Require(roomBillSum("TotalPrice").toDouble() == 185.0, QStringLiteral("101's bill comes to %1, not 185").arg(roomBillSum("TotalPrice")));
}

const QString kCardMember = QStringLiteral("M0001");

double cardBalanceShown() {
    QWidget* list = OpenFromWorkbench(QStringLiteral("会员资料"), QStringLiteral("dlgCustomer"));
    auto* members = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    Require(WaitUntil([&] { return RowOf(*members, QStringLiteral("Code"), kCardMember) >= 0; }, 3000),
            QStringLiteral("会员资料 does not list %1").arg(kCardMember));
    const int row = RowOf(*members, QStringLiteral("Code"), kCardMember);
    const double balance = members->TextMatrix(row, members->ColIndex(QStringLiteral("TotalJE"))).toDouble();
    CloseWindow(list);
    return balance;
}

// The bill's lines as the checkout window lists them, added up.
double checkoutLinesTotal(QWidget* bill) {
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    const int sum = lines->ColIndex(QStringLiteral("SumP"));
    double total = 0;
    for (int r = lines->FixedRows(); r < lines->Rows(); ++r) total += lines->TextMatrix(r, sum).toDouble();
    return total;
}

// The guest owns up to a second bottle at the desk: its quantity typed
// into the water's line, whose amount and the checkout's due follow.
void secondBottle(QWidget* bill) {
    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    const int row = RowOf(*lines, QStringLiteral("CLCode"), QStringLiteral("SP001"));
    Require(row >= 0, QStringLiteral("the checkout lists no 矿泉水"));
    ClickCell(lines, row, lines->ColIndex(QStringLiteral("Amount")));
    Type(QStringLiteral("2"));
    Press(Qt::Key_Return);
    const QString sum = lines->TextMatrix(row, lines->ColIndex(QStringLiteral("SumP")));
    Require(sum.toDouble() == 10.0, QStringLiteral("two bottles of water come to \"%1\", not 10").arg(sum));
    const QString shown = Find<QLabel>(bill, QStringLiteral("lblFlag"))->text();
    const QString expected = QStringLiteral("消费金额：%1").arg(checkoutLinesTotal(bill));
    Require(shown == expected, QStringLiteral("the checkout shows \"%1\" after the second bottle, not \"%2\"").arg(shown, expected));
}

// The guest pays 101's stay from 郑小雨's stored-value card; the checkout
// prints its 结账单 to PDF on the way out.
void checkOut(Day& day) {
    const double before = cardBalanceShown();
    QWidget* board = AwaitWindow(QStringLiteral("frmHotel"), QStringLiteral("房态"));
    double total = 0;
    const QString pdf = QDir(day.folder).filePath(QStringLiteral("hotel-checkout.pdf"));
    const QString stay = gDbAdo->Scalar(QStringLiteral("Select BillCode From Hotel Where Code='101'")).toString();
    roomCommand(board, QStringLiteral("结账"), [&](QWidget* bill) {
        secondBottle(bill);
        total = checkoutLinesTotal(bill);
        Require(total > 0, QStringLiteral("the checkout lists no lines"));
        Require(Find(bill, QStringLiteral("frameFkType"))->isVisible(), QStringLiteral("the checkout shows no settlement panel"));
        Fill(Find(bill, QStringLiteral("frameLineCustomerCode")), kCardMember);
        QWidget* payment = Find(bill, QStringLiteral("frameLineSKMode"));
        if (auto* list = qobject_cast<QComboBox*>(payment)) Choose(list, QStringLiteral("储值卡扣除"));
        else Fill(payment, QStringLiteral("储值卡扣除"));
        auto* print = Find<QCheckBox>(bill, QStringLiteral("chkRelOper"));
        if (!print->isChecked()) Click(print);
        Picture(QDir(day.folder).filePath(QStringLiteral("hotel-checkout.png")));
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
        prompts.ThenText(pdf);
        Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
        modals.Then(QStringLiteral("frmPreview"), Guarded([](QDialog& preview) {
            ClickButton(Action(&preview, QStringLiteral("Pdf")));
            ClickButton(Action(&preview, QStringLiteral("Exit")));
        }));
        Press(Qt::Key_F8);  // 确定: the checkout is saved and printed
        Require(WaitUntil([&] { return modals.Pending() == 0; }, 10000), QStringLiteral("结账 printed no 结账单"));
        ThrowNoted();
    });
    // The demo hotel cleans a room for 30 minutes after its checkout.
    Require(roomState() == QStringLiteral("3"), QStringLiteral("101 is in state %1 after 结账").arg(roomState()));
    Require(WaitUntil([&] { return roomCell(board)->text().contains(QStringLiteral("清洁")); }, 3000),
            QStringLiteral("the board does not show 101 清洁: ") + roomCell(board)->text());
    // The card pays what the deposit left due, never less than nothing.
    const double deposit = gDbAdo->Scalar(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='%1'").arg(stay)).toDouble();
    const double after = cardBalanceShown();
    Require(qAbs(before - qMax(total - deposit, 0.0) - after) < 0.005,
            QStringLiteral("the card held %1, the stay came to %2 less the deposit %3, the member list shows %4")
                .arg(before).arg(total).arg(deposit).arg(after));
    const QString water = gDbAdo->Scalar(QStringLiteral("Select Amount*10 + StopJS From Hotel_XFMX Where CLCode='SP001' And BillCode='%1'")
                                             .arg(stay)).toString();
    Require(water.toDouble() == 21.0, QStringLiteral("101's water is stored as %1 (quantity × 10 + stopped), not 2 bottles stopped").arg(water));
    Require(QFileInfo(pdf).size() > 0, QStringLiteral("no PDF at %1").arg(pdf));
    static const QRegularExpression due(QStringLiteral("应收\\s*([0-9.,]+)"));
    const QString printed = due.match(PdfText(pdf)).captured(1);
    Require(qAbs(printed.toDouble() - total) < 0.005,
            QStringLiteral("the printed 结账单 shows 应收 \"%1\", the lines %2").arg(printed).arg(total));
}

}  // namespace

std::vector<Step> HotelSteps() {
    return {{QStringLiteral("hotel-set"), openHotelSet},
            {QStringLiteral("hotel-open-room"), openRoom},
            {QStringLiteral("hotel-consumption"), enterConsumption},
            {QStringLiteral("hotel-checkout"), checkOut}};
}

}  // namespace ShopDay
