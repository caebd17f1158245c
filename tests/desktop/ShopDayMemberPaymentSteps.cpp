// The shop day at the member list's 缴费记录: 冯思琪 pays 200 onto her card
// in the 会员缴费 form, the list shows her balance 200 higher at once, and
// the payment deleted again takes it back.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QDir>
#include <QTabBar>
#include <QToolBar>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kMember = QStringLiteral("M0003");

// The row is looked up again on each call, so a list refilled after a payment or a deletion is
// still read at the right member. Text that is no plain number, such as "1,234.56", would convert
// to 0.
double balanceShown(Flex::FlexGrid& members) {
    const int row = RowOf(members, QStringLiteral("Code"), kMember);
    Require(row >= 0, QStringLiteral("会员资料 no longer lists %1").arg(kMember));
    return members.TextMatrix(row, members.ColIndex(QStringLiteral("TotalJE"))).toDouble();
}

void memberPayment(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("会员资料"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("读书会会员"));
    auto* members = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*members, QStringLiteral("Code"), kMember);
    Require(row >= 0, QStringLiteral("读书会会员 does not list %1").arg(kMember));
    ClickCell(members, row, members->ColIndex(QStringLiteral("Name")));
    Settle(200);
    // Both later checks measure against this figure, so it has to be read before 增加 is clicked.
    const double before = balanceShown(*members);

    auto* mainTabs = Find<QTabBar>(list, QStringLiteral("TabPropM"));
    // -1 stands for "no such tab"; the index is searched by caption so that the step does not
    // depend on the order of the tabs.
    int records = -1;
    for (int i = 0; i < mainTabs->count(); ++i)
        if (mainTabs->tabText(i) == QStringLiteral("消费记录")) records = i;
    Require(records >= 0, QStringLiteral("the member list has no 消费记录 tabs"));
    ClickTab(mainTabs, records);
    ClickPropTab(list, QStringLiteral("缴费记录"));
    auto* tabBar = Find<QToolBar>(list, QStringLiteral("tbrPropEx"));
    auto* payments = Find<Flex::FlexGrid>(list, QStringLiteral("grdProp"));
    // Counted only once 缴费记录 is the chosen tab. Fixed rows may be included, so only the difference
    // of one matters later.
    const int paymentsBefore = payments->Rows();

    {
        // No answer is queued here, so a message box during the payment counts as a failure. Both
        // scripts last until the end of this block; the deletion below sets up its own.
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
        Ui::ModalScript forms([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
        // The handler is queued before 增加 is clicked, because the form is worked while that click
        // is still running.
        forms.Then(QStringLiteral("dlgInputEx"), [&day](QDialog& form) {
            try {
                AwaitShown(&form);
                Require(form.windowTitle().startsWith(QStringLiteral("会员缴费")),
                        QStringLiteral("增加 opened \"%1\"").arg(form.windowTitle()));
                Fill(Find(&form, QStringLiteral("frameParentJFValue")), QStringLiteral("200"));
                Picture(QDir(day.folder).filePath(QStringLiteral("member-payment-form.png")));
                ClickButton(Action(&form, QStringLiteral("OK")));
                Require(!form.isVisible(), QStringLiteral("the payment form stayed open after 确定"));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
            }
        });
        ClickButton(Action(tabBar, QStringLiteral("Add")));
        // A handler still pending means the form never appeared; without this check the step would
        // fail later with a less telling message.
        Require(forms.Pending() == 0, QStringLiteral("增加 on 缴费记录 opened no payment form"));
        ThrowNoted();
    }
    Require(payments->Rows() == paymentsBefore + 1, QStringLiteral("缴费记录 does not show the new payment"));
    const double paid = balanceShown(*members);
    // Doubles are compared within half a cent: 350.10 before must show as 550.10 after, give or
    // take rounding.
    Require(qAbs(paid - (before + 200)) < 0.005,
            QStringLiteral("after paying 200 the balance shows %1, not %2").arg(paid).arg(before + 200));
    Picture(QDir(day.folder).filePath(QStringLiteral("member-payment-saved.png")));

    const int added = RowOf(*payments, QStringLiteral("JFValue"), QStringLiteral("200"));
    Require(added >= 0, QStringLiteral("缴费记录 shows no payment of 200"));
    // The click makes the payment's row the current one before 删除 is pressed.
    ClickCell(payments, added, payments->ColIndex(QStringLiteral("JFValue")));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
        prompts.ThenButton(Ui::Answer::Yes);
        ClickButton(Action(tabBar, QStringLiteral("Delete")));
        ThrowNoted();
        // The queued Yes is used up only by a question, so one left over means the payment went
        // without confirmation.
        Require(prompts.Pending() == 0, QStringLiteral("删除 asked nothing before deleting the payment"));
    }
    const double restored = balanceShown(*members);
    // Compared with the balance from before the payment, not with paid - 200, so paying and
    // deleting must cancel out exactly.
    Require(qAbs(restored - before) < 0.005,
            QStringLiteral("after the payment was deleted the balance shows %1, not %2").arg(restored).arg(before));
    CloseWindow(list);
}

}  // namespace

std::vector<Step> MemberPaymentSteps() { return {{QStringLiteral("member-payment"), memberPayment}}; }

}  // namespace ShopDay
