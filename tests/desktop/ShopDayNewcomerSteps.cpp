// A newcomer's first look around: 应收管理 lists what is owed as it opens,
// each total under its own column; a bill looked at and closed untouched
// asks nothing; the customer list opened by the field's button takes the
// school with 确定; 文件 → 用户设置 opens 操作员管理 without a second login;
// as the admin and as the counter clerk.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/Money.h"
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

Money shownMoney(const QString& text) { return Money::FromText(text.trimmed()).value_or(Money()); }

void receivablesListedOnOpening(Day& day) {
    ClickWorkbench(QStringLiteral("应收管理"));
    QWidget* list = AwaitWindow(QStringLiteral("dlgFindOrder"), QStringLiteral("应收管理"));
    AwaitShown(list);
    auto* page = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    auto* sum = Find<Flex::FlexGrid>(list, QStringLiteral("grdSum"));
    Require(page->Rows() > page->FixedRows(), QStringLiteral("应收管理 opened empty, before 查找"));
    const int code = page->ColIndex(QStringLiteral("Code")), open = page->ColIndex(QStringLiteral("WSFMoney"));
    Require(code > 0 && open > 0, QStringLiteral("应收管理 shows no 单号 or 未收付 column"));
    QStringList codes;
    for (int r = page->FixedRows(); r < page->Rows(); ++r) codes << Sql::Text(page->TextMatrix(r, code));
    // What the listed bills still owe, added from the bills as the shop keeps them.
    const Money owed = shownMoney(gDbAdo->Scalar(QStringLiteral("Select Sum(TotalPrice-YSFMoney-YTMoney-YUSFK) From JXC_IOCK "
                                                                "Where OrderType=41 And Code In (") +
                                                 codes.join(u',') + u')')
                                      .toString());
    Require(shownMoney(sum->TextMatrix(0, open)) == owed,
            QStringLiteral("the totals row shows %1 under 未收付, the bills owe %2").arg(sum->TextMatrix(0, open), owed.ToText()));
    for (int c = 1; c < page->Cols() && c < sum->Cols(); ++c)
        Require(sum->ColHidden(c) == page->ColHidden(c),
                QStringLiteral("the totals row %1 the column %2 that the list %3")
                    .arg(sum->ColHidden(c) ? QStringLiteral("hides") : QStringLiteral("shows"), page->ColKey(c),
                         page->ColHidden(c) ? QStringLiteral("hides") : QStringLiteral("shows")));
    Picture(QDir(day.folder).filePath(QStringLiteral("receivables-on-opening.png")));
    CloseWindow(list);
}

// 退出 answered 否 to the question of a changed bill: asked once when the
// bill took something, and not at all when it took nothing (changed false).
void closeBill(QWidget* bill, const QString& which, bool changed = true) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    if (changed) prompts.ThenButton(Ui::Answer::No);
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("%1 stayed open after 退出").arg(which));
    ThrowNoted();
    const QStringList expected = changed ? QStringList{QStringLiteral("单据已经改变，是否保存当前单据?")} : QStringList{};
    Require(prompts.AskedTexts() == expected, QStringLiteral("closing %1 said [%2]").arg(which, prompts.AskedTexts().join(u'|')));
}

// Looked at, the header's fields clicked through, nothing typed.
void lookAroundAndClose(const QString& icon) {
    QWidget* bill = OpenFromWorkbench(icon, QStringLiteral("dlgOrder"));
    AwaitShown(bill);
    Settle(200);
    for (const char* field : {"frameLineCustomer", "frameLineVender", "frameLineOutCK", "frameLineInCK", "frameLineRemark"})
        if (QWidget* w = bill->findChild<QWidget*>(QLatin1String(field)); w && w->isVisible()) Click(w);
    closeBill(bill, icon, false);
}

void untouchedBillsCloseUnasked(Day&) {
    lookAroundAndClose(QStringLiteral("销售开单"));
    lookAroundAndClose(QStringLiteral("采购收货"));
}

void supplierTypedWithoutMatchIsTold(Day&) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("采购收货"), QStringLiteral("dlgOrder"));
    AwaitShown(bill);
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        Fill(Find(bill, QStringLiteral("frameLineVender")), QStringLiteral("西山"));
        Press(Qt::Key_Return);
        Require(WaitUntil([&] { return prompts.Pending() == 0; }, 3000), QStringLiteral("西山 + Enter said nothing"));
        ThrowNoted();
        Require(prompts.AskedTexts().value(0).startsWith(QStringLiteral("没有找到供应商【西山】")),
                QStringLiteral("西山 + Enter said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    // A name no supplier has is not taken into the bill.
    closeBill(bill, QStringLiteral("采购收货"), false);
}

// The customer button's list: the school's row clicked, then 确定.
void customerTakenWithOk(Day& day, const QString& who) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    AwaitShown(bill);
    PickCustomerFromList(bill, [&](QDialog& list) {
        auto* grid = Find<Flex::FlexGrid>(&list, QStringLiteral("grdPage"));
        int row = RowOf(*grid, QStringLiteral("Name"), kSchool);
        if (row < 0) {
            ClickGroup(&list, SchoolGroup());
            row = RowOf(*grid, QStringLiteral("Name"), kSchool);
        }
        Require(row >= 0, QStringLiteral("the customer list shows no %1 to %2").arg(kSchool, who));
        ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
        auto* ok = Find<QPushButton>(&list, QStringLiteral("cmdOK"));
        Require(ok->isVisible() && ok->text() == QStringLiteral("确定"), QStringLiteral("the customer list has no 确定"));
        Picture(QDir(day.folder).filePath(QStringLiteral("picker-ok-%1.png").arg(who)));
        const QPointer<QDialog> open(&list);
        Click(ok);
        Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("the list stayed open after 确定"));
    });
    const QString shown = TextOf(Find(bill, QStringLiteral("frameLineCustomer")));
    Require(shown == kSchool, QStringLiteral("确定 put \"%1\" in the header for %2, not %3").arg(shown, who, kSchool));
    closeBill(bill, QStringLiteral("销售开单"));
}

// 文件 → 用户设置: the admin gets 操作员管理 at once, with no second login;
// the clerk is told she lacks the right, and nothing opens.
void userSettingsFromTheFileMenu(Day& day) {
    const QStringList command{QStringLiteral("文件(&F)"), QStringLiteral("用户设置")};
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
        modals.Then(QStringLiteral("dlgPerm"), [&day](QDialog& manager) {
            try {
                AwaitShown(&manager);
                Picture(QDir(day.folder).filePath(QStringLiteral("user-settings-admin.png")));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("dlgPerm: ") + failure.what);
            }
            manager.reject();
        });
        ChooseMenu(command);
        Require(WaitUntil([&] { return modals.Pending() == 0; }, 5000), QStringLiteral("用户设置 opened no 操作员管理"));
        ThrowNoted();
    }
    AsTheClerk(day, [&] {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        prompts.ThenButton(Ui::Answer::Ok);
        ChooseMenu(command);
        Require(WaitUntil([&] { return prompts.Pending() == 0; }, 3000), QStringLiteral("用户设置 said nothing to the clerk"));
        ThrowNoted();
        Require(prompts.AskedTexts().value(0).contains(QStringLiteral("没有对该操作的权限")),
                QStringLiteral("用户设置 told the clerk [%1]").arg(prompts.AskedTexts().join(u'|')));
    });
}

void pickerOkAsAdminAndClerk(Day& day) {
    customerTakenWithOk(day, QStringLiteral("admin"));
    AsTheClerk(day, [&] { lookAroundAndClose(QStringLiteral("销售开单")); });
}

}  // namespace

std::vector<Step> NewcomerSteps() {
    return {{QStringLiteral("receivables-listed-on-opening"), receivablesListedOnOpening},
            {QStringLiteral("untouched-bills-close-unasked"), untouchedBillsCloseUnasked},
            {QStringLiteral("supplier-typed-without-match"), supplierTypedWithoutMatchIsTold},
            {QStringLiteral("picker-ok"), pickerOkAsAdminAndClerk},
            {QStringLiteral("user-settings"), userSettingsFromTheFileMenu}};
}

}  // namespace ShopDay
