// The counter: the cashier opens Pos销售 from the 销售 page, scans two
// books with the keyboard wedge and finds the third by a part of its title
// in the list that opens under the box, takes the gold member 郑小雨 with her
// card password, holds the sale for a moment and recalls it, then takes 200
// in cash: the change is shown, one paid sale is stored, the shop's stock
// falls by the books sold, and the till without a receipt printer keeps the
// receipt as PDF in the output folder.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace ShopDay {
namespace {

using namespace UserHands;

const QStringList kTillBooks = {QStringLiteral("9787020024759"), QStringLiteral("9787506365437"),
                            QStringLiteral("9787544258609")};  // 围城 39, 活着 45, 白夜行 59.6 at 0.9

// The movements of the goods in 门市库, from which the goods window's stock is made.
double posShopStock(const QString& code) {
    return gDbAdo->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc Where CKName='门市库' And CLCode=") +
                          Sql::Text(code))
        .toDouble();
}

// A modal dialog answered by hand inside its turn; a failure in it is noted for the step.
void answerPosDialog(Ui::ModalScript& modals, const QString& dialog, const std::function<void(QDialog&)>& act) {
    modals.Then(dialog, [dialog, act](QDialog& window) {
        try {
            AwaitShown(&window);
            act(window);
        } catch (const StepFailure& failure) {
            NoteFailure(dialog + QStringLiteral(": ") + failure.what);
            window.reject();
        }
    });
}

void scanAtTill(QWidget* till, const QString& code) {
    Click(Find(till, QStringLiteral("txtBarCode")));
    Type(code);
    Press(Qt::Key_Return);
}

int tillLines(QWidget* till) {
    auto* grid = Find<Flex::FlexGrid>(till, QStringLiteral("grdPage"));
    return grid->Rows() - grid->FixedRows();
}

void ringUpAtTheTill(Day& day) {
    QWidget* pos = OpenFromWorkbench(QStringLiteral("Pos销售"), QStringLiteral("dlgPosMain"));
    Choose(Find<QComboBox>(pos, QStringLiteral("cmbCK")), QStringLiteral("门市库"));
    const double before = posShopStock(kTillBooks[0]);
    for (const QString& book : kTillBooks.mid(0, 2)) scanAtTill(pos, book);
    {
        // One click only highlights a row of the list; Enter takes it.
        Ui::ModalScript list([](const QString& what) { NoteFailure(what); });
        answerPosDialog(list, QStringLiteral("popBillCode"), [](QDialog& d) {
            auto* grid = Find<Flex::FlexGrid>(&d, QStringLiteral("grdPage"));
            const int row = RowOf(*grid, QStringLiteral("Code"), kTillBooks[2]);
            Require(grid->Rows() - grid->FixedRows() == 1 && row > 0,
                    QStringLiteral("白夜 lists %1 books").arg(grid->Rows() - grid->FixedRows()));
            ClickCell(grid, row, 2);
            Settle(200);
            Require(d.isVisible(), QStringLiteral("one click closed the code list"));
            Press(Qt::Key_Return);
        });
        scanAtTill(pos, QStringLiteral("白夜"));
        ThrowNoted();
    }
    Require(tillLines(pos) == 3, QStringLiteral("two scans and a pick gave %1 lines").arg(tillLines(pos)));
    const QString code = TextOf(Find(pos, QStringLiteral("lblCode"))).mid(3);

    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    answerPosDialog(modals, QStringLiteral("dlgPosSelMem"), [](QDialog& d) {
        Fill(Find(&d, QStringLiteral("txtCode")), QStringLiteral("M0001"));
        Fill(Find(&d, QStringLiteral("txtPwd")), QStringLiteral("1234"));
        Press(Qt::Key_Return);
    });
    Press(Qt::Key_F2);
    ThrowNoted();
    const QString member = TextOf(Find(pos, QStringLiteral("lblMsg")));
    Require(member == QStringLiteral("会员号:M0001 折扣：0.9"), QStringLiteral("the member line reads \"%1\"").arg(member));

    // Held, and recalled from 解挂 by its number.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Ok);
    Press(Qt::Key_F9);
    Require(tillLines(pos) == 0, QStringLiteral("挂单 left %1 lines on the till").arg(tillLines(pos)));
    answerPosDialog(modals, QStringLiteral("dlgPosFind"), [&code](QDialog& d) {
        auto* list = Find<Flex::FlexGrid>(&d, QStringLiteral("grdPage"));
        const int row = RowOf(*list, QStringLiteral("Code"), code);
        Require(row > 0, QStringLiteral("解挂 does not list the held sale %1").arg(code));
        ClickCell(list, row, 1);
        Press(Qt::Key_F5);
    });
    Press(Qt::Key_F10);
    ThrowNoted();
    Require(tillLines(pos) == 3, QStringLiteral("the recalled sale shows %1 lines").arg(tillLines(pos)));

    // 35.10 + 40.50 + 53.64 due; 200 paid gives 70.76 back.
    answerPosDialog(modals, QStringLiteral("dlgPosJZ"), [&day](QDialog& d) {
        const QString due = TextOf(Find(&d, QStringLiteral("lblTotal")));
        Require(due == QStringLiteral("金额129.24"), QStringLiteral("checkout asks \"%1\"").arg(due));
        Fill(Find(&d, QStringLiteral("txtZF")), QStringLiteral("200"));
        const QString change = TextOf(Find(&d, QStringLiteral("txtZL")));
        Require(change == QStringLiteral("70.76"), QStringLiteral("the change shows %1").arg(change));
        if (auto* print = Find<QAbstractButton>(&d, QStringLiteral("chkPrint")); !print->isChecked()) Click(print);
        Picture(QDir(day.folder).filePath(QStringLiteral("pos-checkout.png")));
        Press(Qt::Key_F5);
    });
    Press(Qt::Key_F5);
    ThrowNoted();
    Require(tillLines(pos) == 0, QStringLiteral("after payment the till still shows %1 lines").arg(tillLines(pos)));
    const RecordsetPtr sale = gDbAdo->OpenRecordset(
        QStringLiteral("Select CheckFlag, TotalPrice, SKMode, CustomerCode From JXC_IOCK Where Code=") + Sql::Text(code));
    Require(sale && !sale->IsEOF(), QStringLiteral("the paid sale %1 is not stored").arg(code));
    Require(sale->Value(0).toInt() == 1 && qAbs(sale->Value(1).toDouble() - 129.24) < 0.005 &&
                sale->Value(2).toString() == QStringLiteral("现金") && sale->Value(3).toString() == QStringLiteral("M0001"),
            QStringLiteral("the sale is stored as %1 %2 %3 %4")
                .arg(sale->Value(0).toString(), sale->Value(1).toString(), sale->Value(2).toString(), sale->Value(3).toString()));
    Require(qAbs(posShopStock(kTillBooks[0]) - (before - 1)) < 0.001,
            QStringLiteral("门市库 holds %1 of 围城 after the sale, not %2").arg(posShopStock(kTillBooks[0])).arg(before - 1));
    // The receipt: the shop, the books, paid and change.
    const QString receipt = QDir(gDftPathOutput).filePath(code + QStringLiteral("_Pos销售单.pdf"));
    const QString said = TextOf(Find(pos, QStringLiteral("lblMsg")));
    Require(said == QStringLiteral("小票已保存到：") + QDir::toNativeSeparators(QFileInfo(receipt).absoluteFilePath()),
            QStringLiteral("after payment the till says \"%1\"").arg(said));
    const QString text = PdfText(receipt);
    for (const QString& expected : {QStringLiteral("晨光书店"), QStringLiteral("围城"), QStringLiteral("白夜行"),
                                    QStringLiteral("200.00"), QStringLiteral("70.76")})
        Require(text.contains(expected), QStringLiteral("the receipt lacks %1: %2").arg(expected, text));
    Picture(QDir(day.folder).filePath(QStringLiteral("pos-till.png")));
    CloseWindow(pos);
}

// A customer pays by bank card: in 宾客支付 F1 opens the payment modes (the
// program's F1 for help leaves the dialog its key) and 3 takes 银行卡; the
// sum due is paid and the stored sale says 银行卡.
void payByBankCard(Day& day) {
    QWidget* pos = OpenFromWorkbench(QStringLiteral("Pos销售"), QStringLiteral("dlgPosMain"));
    Choose(Find<QComboBox>(pos, QStringLiteral("cmbCK")), QStringLiteral("门市库"));
    scanAtTill(pos, kTillBooks[1]);
    Require(tillLines(pos) == 1, QStringLiteral("one scan gave %1 lines").arg(tillLines(pos)));
    const QString code = TextOf(Find(pos, QStringLiteral("lblCode"))).mid(3);
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    answerPosDialog(modals, QStringLiteral("dlgPosJZ"), [&day](QDialog& d) {
        Click(Find(&d, QStringLiteral("txtZF")));
        Press(Qt::Key_F1);
        Press(Qt::Key_3);
        const QString mode = TextOf(Find(&d, QStringLiteral("lblSKMode")));
        Require(mode == QStringLiteral("银行卡"), QStringLiteral("F1 and 3 chose \"%1\"").arg(mode));
        const QString due = TextOf(Find(&d, QStringLiteral("lblTotal"))).mid(2);
        Fill(Find(&d, QStringLiteral("txtZF")), due);
        Picture(QDir(day.folder).filePath(QStringLiteral("pos-bank-card.png")));
        Press(Qt::Key_F5);
    });
    Press(Qt::Key_F5);
    ThrowNoted();
    Require(modals.Pending() == 0, QStringLiteral("F5 opened no 宾客支付"));
    Require(tillLines(pos) == 0, QStringLiteral("after payment the till still shows %1 lines").arg(tillLines(pos)));
    const RecordsetPtr sale =
        gDbAdo->OpenRecordset(QStringLiteral("Select CheckFlag, SKMode From JXC_IOCK Where Code=") + Sql::Text(code));
    Require(sale && !sale->IsEOF(), QStringLiteral("the card sale %1 is not stored").arg(code));
    Require(sale->Value(0).toInt() == 1 && sale->Value(1).toString() == QStringLiteral("银行卡"),
            QStringLiteral("the card sale is stored as %1 %2").arg(sale->Value(0).toString(), sale->Value(1).toString()));
    CloseWindow(pos);
}

}  // namespace

std::vector<Step> PosSteps() {
    return {{QStringLiteral("pos-till"), ringUpAtTheTill}, {QStringLiteral("pos-bank-card"), payByBankCard}};
}

}  // namespace ShopDay
