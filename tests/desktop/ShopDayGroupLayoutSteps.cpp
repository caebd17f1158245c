// The shop day at the layouts of customer groups: a school of the group 学校
// opens in the school form with its contact line; the administrator gives
// the group 图书馆 the school form through the group tree's pop-up menu
// (设置分组录入界面, in the layout designer), and a library then opens in it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "forms/ControlItem.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/dlgInputEx.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

constexpr int kSchoolForm = 210101;
const QString kSchoolFormCaption = QStringLiteral("学校客户资料");

// The customer opened with 修改 from the list; the form is answered by the
// check (its failures are told to the step), then cancelled.
void openCustomer(QWidget* list, const QString& name, const std::function<void(dlgInputEx&)>& check) {
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), name);
    Require(row >= 0, QStringLiteral("客户资料 does not list ") + name);
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgInputEx"), [&](QDialog& shown) {
        try {
            AwaitShown(&shown);
            auto* form = qobject_cast<dlgInputEx*>(&shown);
            Require(form != nullptr, QStringLiteral("修改 opened no record form"));
            check(*form);
            ClickButton(Action(form, QStringLiteral("Cancel")));
        } catch (const StepFailure& failure) {
            NoteFailure(name + QStringLiteral("'s form: ") + failure.what);
        }
    });
    ClickButton(Action(list, QStringLiteral("Edit")));
    Require(modals.Pending() == 0, QStringLiteral("修改 opened no customer form"));
    ThrowNoted();
}

// The form is the school form, its contact line showing the contact.
void requireSchoolForm(dlgInputEx& form, const QString& contact) {
    Require(form.windowTitle().contains(kSchoolFormCaption),
            QStringLiteral("the form is \"%1\", not the school form").arg(form.windowTitle()));
    bool labelled = false;
    for (const QLabel* label : form.findChildren<QLabel*>())
        labelled = labelled || (label->isVisible() && label->text().remove(u'*').trimmed() == QStringLiteral("联系人"));
    Require(labelled, QStringLiteral("the school form shows no 联系人"));
    ControlItem* linkMan = form.Field(QStringLiteral("LinkMan"));
    Require(linkMan != nullptr && linkMan->Text() == contact,
            QStringLiteral("联系人 shows \"%1\", not %2").arg(linkMan ? linkMan->Text() : QString(), contact));
    Require(form.Field(QStringLiteral("CorpFax")) == nullptr, QStringLiteral("the school form shows the customer form's 传真"));
}

void schoolForm(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, QStringLiteral("学校"));
    openCustomer(list, QStringLiteral("江南实验学校"), [&day](dlgInputEx& form) {
        requireSchoolForm(form, QStringLiteral("冯老师"));
        Picture(QDir(day.folder).filePath(QStringLiteral("school-customer-form.png")));
    });

    // 图书馆 takes the school form in the designer opened from the tree.
    ClickGroup(list, QStringLiteral("图书馆"));
    auto* tree = Find<QTreeWidget>(list, QStringLiteral("treeGroup"));
    const QList<QTreeWidgetItem*> libraries =
        tree->findItems(QStringLiteral("图书馆"), Qt::MatchExactly | Qt::MatchRecursive);
    Require(libraries.size() == 1, QStringLiteral("the customer groups lack 图书馆"));
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    modals.Then(QStringLiteral("dlgDBStyle"), [&day](QDialog& designer) {
        try {
            AwaitShown(&designer);
            auto* layouts = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdPage"));
            int school = -1;
            for (int r = layouts->FixedRows(); r < layouts->Rows(); ++r)
                if (layouts->RowData(r).toInt() == kSchoolForm) school = r;
            Require(school >= 0 && layouts->Rows() - layouts->FixedRows() == 2,
                    QStringLiteral("the designer lists not the customer form and the school form"));
            ClickCell(layouts, school, layouts->ColIndex(QStringLiteral("Caption")));
            Require(Find<QLabel>(&designer, QStringLiteral("lblMsg"))->text().contains(QString::number(kSchoolForm)),
                    QStringLiteral("the designer's prompt does not name the school form"));
            Picture(QDir(day.folder).filePath(QStringLiteral("group-layout-designer.png")));
            ClickButton(Action(&designer, QStringLiteral("OK")));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgDBStyle: ") + failure.what);
        }
    });
    ChooseContextMenuAt(tree, tree->viewport(), tree->visualItemRect(libraries.first()).center(),
                 QStringLiteral("设置分组录入界面"));
    Require(modals.Pending() == 0, QStringLiteral("设置分组录入界面 opened no layout designer"));
    ThrowNoted();
    const int stored = gDbAdo->Scalar(QStringLiteral("Select GridType From Pub_CusGroup Where Name='图书馆'")).toInt();
    Require(stored == kSchoolForm, QStringLiteral("图书馆 keeps the layout %1, not the school form").arg(stored));
    // The group's layout applies at the next click on it.
    ClickGroup(list, QStringLiteral("零售客户"));
    ClickGroup(list, QStringLiteral("图书馆"));
    openCustomer(list, QStringLiteral("西湖区图书馆"),
                 [](dlgInputEx& form) { requireSchoolForm(form, QStringLiteral("赵馆长")); });

    const QPointer<QWidget> open(list);
    ClickButton(Action(list, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("客户资料 stayed open after 退出"));
}

}  // namespace

std::vector<Step> GroupLayoutSteps() { return {{QStringLiteral("group-layouts"), schoolForm}}; }

}  // namespace ShopDay
