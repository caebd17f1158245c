// The shop day at the employee list's 员工调动: 郑海燕 (E005) of 门市部 is
// moved to 仓储部 as its store keeper in the transfer form, and the list
// then shows her under 仓储部 and no longer under 门市部.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

// The step needs this employee to be in kFrom when it starts. It leaves her in kTo, so it can't
// pass a second time on the same data.
const QString kEmployee = QStringLiteral("E005");
const QString kFrom = QStringLiteral("门市部");
const QString kTo = QStringLiteral("仓储部");

// The entry of the department in the form's group box, as the box shows it.
QString entryOf(const QComboBox& groups, const QString& department) {
    // Entries are compared without surrounding blanks but returned as they stand, because Choose
    // is given the box's own text: "  仓储部" is found for 仓储部 and comes back with its blanks. With
    // no match the result is empty, which the caller checks.
    for (int i = 0; i < groups.count(); ++i)
        if (groups.itemText(i).trimmed() == department) return groups.itemText(i);
    return {};
}

void transfer(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("员工资料"), QStringLiteral("dlgCustomer"));
    ClickGroup(list, kFrom);
    auto* staff = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*staff, QStringLiteral("Code"), kEmployee);
    Require(row >= 0, QStringLiteral("%1 does not list %2").arg(kFrom, kEmployee));
    // Her row is clicked before the tab is opened, so that the transfer is added for her and not
    // for another employee.
    ClickCell(staff, row, staff->ColIndex(QStringLiteral("Name")));
    ClickPropTab(list, QStringLiteral("员工调动"));
    auto* transfers = Find<Flex::FlexGrid>(list, QStringLiteral("grdProp"));
    // The count is taken before the form opens; one more row afterwards shows that the transfer
    // was recorded.
    const int before = transfers->Rows();

    {
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
        Ui::ModalScript forms([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
        forms.Then(QStringLiteral("dlgInputEx"), [&day](QDialog& shown) {
            // Confirming closes the form and may destroy it, so it is held by a QPointer, which
            // turns null in that case. The check after 确定 accepts a form that is gone as well as
            // one that is hidden.
            QPointer<QDialog> form(&shown);
            // The handler runs inside the dialog's event handling, where an exception must not
            // escape through Qt. A StepFailure is therefore noted here and raised by ThrowNoted
            // once the click on Add has returned.
            try {
                AwaitShown(form);
                Require(form->windowTitle().startsWith(QStringLiteral("员工调动")),
                        QStringLiteral("增加 opened \"%1\"").arg(form->windowTitle()));
                const QString now = TextOf(Find(form, QStringLiteral("frameParentOldDepartMent")));
                Require(now == kFrom, QStringLiteral("the form shows %1 in 原部门, not %2").arg(now, kFrom));
                auto* groups = Find<QComboBox>(form, QStringLiteral("cmbframeParentframeParentNewGroupID"));
                const QString entry = entryOf(*groups, kTo);
                Require(!entry.isEmpty(), QStringLiteral("调入分组 offers no %1").arg(kTo));
                // The group and the department are separate fields of the form, so 仓储部 is entered
                // in both.
                Choose(groups, entry);
                Fill(Find(form, QStringLiteral("frameParentNewDepartment")), kTo);
                Fill(Find(form, QStringLiteral("frameParentNewHeadShip")), QStringLiteral("仓管员"));
                Picture(QDir(day.folder).filePath(QStringLiteral("employee-transfer-form.png")));
                ClickButton(Action(form, QStringLiteral("OK")));
                Require(!form || !form->isVisible(), QStringLiteral("the transfer form stayed open after 确定"));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
            }
        });
        // Add is looked up in the toolbar of the property tabs, not in the whole window, so that
        // it adds a transfer and not an employee.
        ClickButton(Action(Find(list, QStringLiteral("tbrPropEx")), QStringLiteral("Add")));
        Require(forms.Pending() == 0, QStringLiteral("增加 on 员工调动 opened no transfer form"));
        ThrowNoted();
    }
    Require(transfers->Rows() == before + 1, QStringLiteral("员工调动 does not show the new transfer"));

    // Choosing the group again refreshes the same grid. The row number from before the transfer no
    // longer applies, so she is searched for anew.
    ClickGroup(list, kTo);
    const int moved = RowOf(*staff, QStringLiteral("Code"), kEmployee);
    Require(moved >= 0, QStringLiteral("%1 does not list %2 after the transfer").arg(kTo, kEmployee));
    const QString shown = staff->TextMatrix(moved, staff->ColIndex(QStringLiteral("NewDepartMent")));
    Require(shown == kTo, QStringLiteral("the list shows %1 in %2's department, not %3").arg(shown, kEmployee, kTo));
    Picture(QDir(day.folder).filePath(QStringLiteral("employee-transferred.png")));
    ClickGroup(list, kFrom);
    // A negative row means not found. This check tells a move from a copy, which the checks under
    // 仓储部 alone would let pass.
    Require(RowOf(*staff, QStringLiteral("Code"), kEmployee) < 0,
            QStringLiteral("%1 still lists %2 after the transfer").arg(kFrom, kEmployee));
    CloseWindow(list);
}

}  // namespace

std::vector<Step> StaffSteps() { return {{QStringLiteral("staff-transfer"), transfer}}; }

}  // namespace ShopDay
