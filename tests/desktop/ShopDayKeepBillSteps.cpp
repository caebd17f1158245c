// A saved sale changed beyond the stock while the shop allows no negative
// stock: 新增 asks to save it, 是 meets the refusal, and the bill stays in
// the window with the new line, nothing of it lost.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kFortressBesieged = QStringLiteral("9787020024759");
const QString kBorderTown = QStringLiteral("9787020000005");  // the day's new book: none of it in 门市库

void noted(const QString& what) { NoteFailure(what); }

void scanOne(QWidget* bill, const QString& barcode) {
    Press(Qt::Key_F3);
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    Require(box && bill->isAncestorOf(box), QStringLiteral("F3 did not put the cursor into the barcode box"));
    Type(barcode);
    Press(Qt::Key_Return);
}

int linesOf(QWidget* bill) {
    const auto* grid = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    return grid->Rows() - grid->FixedRows();
}

// The shop's option 允许负库存出库, as the options window stores it.
class NoNegativeStock {
public:
    NoNegativeStock() : was_(gAllowZeroKC) { gAllowZeroKC = 0; }
    ~NoNegativeStock() { gAllowZeroKC = was_; }

private:
    int was_;
};

void keepRefusedBill(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    for (const auto& [field, text] : {std::pair{QStringLiteral("frameLineCustomer"), kSchool},
                                      {QStringLiteral("frameLineOutCK"), QStringLiteral("门市库")}}) {
        Fill(Find(bill, field), text);
        Press(Qt::Key_Return);
    }
    scanOne(bill, kFortressBesieged);
    {
        Ui::PromptScript prompts(noted);
        prompts.ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Save")));
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已经成功保存到数据库中!")},
                QStringLiteral("saving the sale said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    const QString code = TextOf(Find(bill, QStringLiteral("txtCode")));
    // Back into the bill after the message, as the user clicks into it.
    Click(Find(bill, QStringLiteral("frameLineRemark")));
    scanOne(bill, kBorderTown);
    Require(linesOf(bill) == 2, QStringLiteral("the changed sale has %1 lines, not 2").arg(linesOf(bill)));
    {
        const NoNegativeStock shopOption;
        Ui::PromptScript prompts(noted);
        prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
        ClickButton(Action(bill, QStringLiteral("Add")));
        ThrowNoted();
        const QStringList asked = prompts.AskedTexts();
        Require(asked.size() == 2 && asked[0] == QStringLiteral("单据已经改变，是否保存当前单据?") &&
                    asked[1].contains(QStringLiteral("整张单据将无法保存")),
                QStringLiteral("新增 on the changed sale said [%1]").arg(asked.join(u'|')));
        Picture(day.folder + QStringLiteral("/keep-refused-bill.png"));
    }
    Require(TextOf(Find(bill, QStringLiteral("txtCode"))) == code,
            QStringLiteral("after the refusal the window shows %1, not the sale %2")
                .arg(TextOf(Find(bill, QStringLiteral("txtCode"))), code));
    Require(linesOf(bill) == 2, QStringLiteral("after the refusal the sale has %1 lines, not 2").arg(linesOf(bill)));
    Require(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(code)).toInt() == 1,
            QStringLiteral("the refused line was stored"));
    // Closing drops the refused change (否); the saved sale stays as it was.
    Ui::PromptScript prompts(noted);
    prompts.ThenButton(Ui::Answer::No);
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the sale stayed open after 否"));
    ThrowNoted();
}

}  // namespace

std::vector<Step> KeepBillSteps() { return {{QStringLiteral("keep-refused-bill"), keepRefusedBill}}; }

}  // namespace ShopDay
