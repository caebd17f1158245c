// The shop day's picks through the list window: the customer of a new
// sales issue chosen from the customer list with the keyboard.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>

namespace ShopDay {
namespace {

using namespace UserHands;

QWidget* openNewSale() {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    return bill;
}

// In the list: the group with a click, then down the rows to the customer
// and Enter, as a user at the keyboard does.
void chooseWithKeys(QDialog& list, const QString& folder) {
    // The school's group as the day's earlier steps left it.
    Require(gDbAdo != nullptr, QStringLiteral("no account set is open"));
    // Checked before any click, while the list still stands where it opened.
    RequireOffTheBars(&list, QStringLiteral("the customer list"));
    const QString group = SchoolGroup();
    Require(!group.isEmpty(), QStringLiteral("the customer list has no group of %1").arg(kSchool));
    ClickGroup(&list, group);
    auto* grid = Find<Flex::FlexGrid>(&list, QStringLiteral("grdPage"));
    const int nameCol = grid->ColIndex(QStringLiteral("Name"));
    Require(nameCol >= 0 && grid->Rows() > grid->FixedRows(), QStringLiteral("%1 lists no customers").arg(group));
    const int target = RowOf(*grid, QStringLiteral("Name"), kSchool);
    Require(target >= 0, QStringLiteral("%1 does not list %2").arg(group, kSchool));
    // Puts the current row on the first line below the headings, so the arrow keys have a known
    // start.
    ClickCell(grid, grid->FixedRows(), nameCol);
    // The start row is read once and one Down is pressed for each row between. With the current
    // row at 1 and the customer in row 4 that makes three presses; with the customer in the first
    // line, none.
    for (int r = grid->Row(); r < target; ++r) Press(Qt::Key_Down);
    // Shows that each press moved one row; otherwise Enter would take some other customer.
    Require(grid->Row() == target, QStringLiteral("the arrow keys stopped on row %1, not on %2").arg(grid->Row()).arg(kSchool));
    Picture(QDir(folder).filePath(QStringLiteral("pick-customer-list.png")));
    // Taken before Enter, since the list may be gone by the time the wait looks at it.
    const QPointer<QDialog> open(&list);
    Press(Qt::Key_Return);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the list stayed open after Enter"));
}

void pickCustomer(Day& day) {
    QWidget* bill = openNewSale();
    PickCustomerFromList(bill, [&day](QDialog& list) { chooseWithKeys(list, day.folder); });
    const QString shown = TextOf(Find(bill, QStringLiteral("frameLineCustomer")));
    Require(shown == kSchool, QStringLiteral("the header shows \"%1\" as the customer, not %2").arg(shown, kSchool));
    Picture(QDir(day.folder).filePath(QStringLiteral("pick-customer-bill.png")));
    // The bill is not wanted: closed without saving.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // 退出 asks its question during the click, so the answer No has to be queued first.
    prompts.ThenButton(Ui::Answer::No);
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("the bill stayed open after 退出"));
    ThrowNoted();
    // The whole list is compared, so a second message fails the step just as a missing question
    // does.
    Require(prompts.AskedTexts() == QStringList{QStringLiteral("单据已经改变，是否保存当前单据?")},
            QStringLiteral("closing the bill said [%1]").arg(prompts.AskedTexts().join(u'|')));
}

}  // namespace

// Empty when the customer is not stored or has no matching group, as the inner join then yields no
// row; chooseWithKeys turns that into a failure. An account set must be open, because gDbAdo is
// used here without a check.
QString SchoolGroup() {
    return gDbAdo->Scalar(QStringLiteral("Select G.Name From Pub_Customer C Inner Join Pub_CusGroup G On "
                                         "G.ID=C.GroupID Where C.Name=") + Sql::Text(kSchool)).toString();
}

// Takes the first visible button with "Customer" in its object name, in any case. It throws when
// there is none, so the caller gets a usable pointer.
QPushButton* CustomerButton(QWidget* bill) {
    for (auto* button : bill->findChildren<QPushButton*>())
        if (button->isVisible() && button->objectName().contains(QStringLiteral("Customer"), Qt::CaseInsensitive))
            return button;
    throw UserHands::StepFailure{QStringLiteral("the sales issue shows no customer button")};
}

// choose runs inside the list's modal turn, before the click on the button has returned, and has
// to close the list itself. A StepFailure it throws is caught there, noted, and thrown again by
// ThrowNoted() once the list is gone.
void PickCustomerFromList(QWidget* bill, const std::function<void(QDialog&)>& choose) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgCustomer"), [&choose](QDialog& list) {
        try {
            AwaitShown(&list);
            choose(list);
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgCustomer: ") + failure.what);
        }
    });
    Click(CustomerButton(bill));
    Require(modals.Pending() == 0, QStringLiteral("the customer button opened no customer list"));
    ThrowNoted();
    // Comes after ThrowNoted(), so a failure inside the list is reported in its own words first.
    // No answer is queued for a prompt: a pick is expected to ask nothing.
    Require(prompts.AskedTexts().isEmpty(), QStringLiteral("the pick said \"%1\"").arg(prompts.AskedTexts().join(u'|')));
}

std::vector<Step> PickSteps() { return {{QStringLiteral("pick-customer"), pickCustomer}}; }

}  // namespace ShopDay
