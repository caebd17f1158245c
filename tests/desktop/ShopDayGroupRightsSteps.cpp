// The shop day as the counter clerk 吴佳琪, whose rights keep her to the
// retail customers (零售客户): switched to with 切换用户, she sees only
// their group in the customer list's tree, only them in the list and in 查询
// with no condition, and only them in the customer list a sales issue
// opens; then the administrator comes back.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kClerk = QStringLiteral("吴佳琪");
const QString kRetail = QStringLiteral("零售客户");

}  // namespace

// 文件 → 切换用户, and the login window answered with the user and password.
void SwitchUser(const QString& user, const QString& password) {
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("frmLogin"), [&](QDialog& login) {
        try {
            AwaitShown(&login);
            Fill(Find(&login, QStringLiteral("cmbUserID")), user);
            Fill(Find(&login, QStringLiteral("txtPwd")), password);
            Click(Find(&login, QStringLiteral("cmdOK")));
            Require(!login.isVisible(), QStringLiteral("the login window stayed open for %1").arg(user));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("frmLogin: ") + failure.what);
        }
    });
    ChooseMenu({QStringLiteral("文件(&F)"), QStringLiteral("切换用户")});
    Require(WaitUntil([&] { return modals.Pending() == 0; }, 5000), QStringLiteral("切换用户 opened no login window"));
    ThrowNoted();
    Require(gUserName == user, QStringLiteral("切换用户 left \"%1\" logged in, not %2").arg(gUserName, user));
}

namespace {

// The names the grid lists.
QStringList listedNames(QWidget* window) {
    auto* grid = Find<Flex::FlexGrid>(window, QStringLiteral("grdPage"));
    const int col = grid->ColIndex(QStringLiteral("Name"));
    Require(col >= 0, QStringLiteral("the customer list has no name column"));
    QStringList names;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) names << grid->TextMatrix(r, col);
    return names;
}

// The demo shop's retail customers, and the customers of no group.
QStringList retailCustomers() {
    QStringList names;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select C.Name From Pub_Customer C Left Join Pub_CusGroup G On G.ID=C.GroupID Where G.Name=") +
        Sql::Text(kRetail) + QStringLiteral(" Or C.GroupID=0"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) names << rs->Value(QStringLiteral("Name")).toString();
    return names;
}

// Every listed name is a retail customer's, and (whole) every one of them is listed.
void requireRetailOnly(const QStringList& listed, const QString& where, bool whole) {
    const QStringList retail = retailCustomers();
    Require(!retail.isEmpty(), QStringLiteral("the demo shop has no retail customers"));
    QStringList others;
    for (const QString& name : listed)
        if (!retail.contains(name)) others << name;
    Require(others.isEmpty(), QStringLiteral("%1 shows the clerk %2").arg(where, others.join(QStringLiteral("、"))));
    Require(!listed.isEmpty() && (!whole || listed.size() == retail.size()),
            QStringLiteral("%1 shows the clerk %2 of the %3 retail customers").arg(where).arg(listed.size()).arg(retail.size()));
}

void customerListOfTheClerk(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    auto* tree = Find<TreeView>(list, QStringLiteral("treeGroup"));
    QStringList groups;
    for (const TreeNode* node : tree->Nodes())
        if (node->Key().endsWith(u'K')) groups << node->Text();
    Require(groups == QStringList{kRetail}, QStringLiteral("the clerk's group tree shows %1").arg(groups.join(u',')));
    ClickGroup(list, kRetail);
    requireRetailOnly(listedNames(list), QStringLiteral("零售客户 in the list"), true);
    // 查询 with 所有: every customer she may see, and no other.
    Choose(Find<QComboBox>(list, QStringLiteral("cmbField")), QStringLiteral("客户名称"));
    Fill(Find<QComboBox>(list, QStringLiteral("cmbValue"))->lineEdit(), QStringLiteral("所有"));
    ClickButton(Action(Find(list, QStringLiteral("tbrTop2")), QStringLiteral("Find")));
    Settle(200);
    ThrowNoted();
    requireRetailOnly(listedNames(list), QStringLiteral("查询 所有"), true);
    Picture(QDir(day.folder).filePath(QStringLiteral("clerk-customers.png")));
    CloseWindow(list);
}

void billPickerOfTheClerk(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
        modals.Then(QStringLiteral("dlgCustomer"), [&day](QDialog& list) {
            try {
                AwaitShown(&list);
                ClickGroup(&list, kRetail);
                requireRetailOnly(listedNames(&list), QStringLiteral("the sales issue's customer list"), true);
                Picture(QDir(day.folder).filePath(QStringLiteral("clerk-pick-customer.png")));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("dlgCustomer: ") + failure.what);
            }
            list.reject();
        });
        Click(CustomerButton(bill));
        Require(modals.Pending() == 0, QStringLiteral("the customer button opened no customer list"));
        ThrowNoted();
    }
    // Nothing was picked: the bill closes without a question, or is not saved.
    Ui::PromptScript prompts([](const QString&) {});
    prompts.ThenButton(Ui::Answer::No);
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("the bill stayed open after 退出"));
}

void clerkSeesHerGroupOnly(Day& day) {
    AsTheClerk(day, [&] {
        customerListOfTheClerk(day);
        billPickerOfTheClerk(day);
    });
}

}  // namespace

void AsTheClerk(Day& day, const std::function<void()>& steps) {
    SwitchUser(kClerk, {});
    try {
        steps();
    } catch (...) {
        SwitchUser(QStringLiteral("Admin"), day.password);
        throw;
    }
    SwitchUser(QStringLiteral("Admin"), day.password);
}

std::vector<Step> GroupRightsSteps() { return {{QStringLiteral("clerk-group-rights"), clerkSeesHerGroupOnly}}; }

}  // namespace ShopDay
