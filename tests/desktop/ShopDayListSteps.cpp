// The shop day in the customer list: the list opens showing customers, a
// school added there is numbered and counted; a new school typed into the
// entry form, found in the list, edited there and moved up one row.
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
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

// Both schools are found again by name alone, in the grid and in the database, so these names must
// not occur among the customers already there.
const QString kNewSchool = QStringLiteral("翠苑中学");
const QString kOpeningSchool = QStringLiteral("西溪小学");

// The list's data row of the customer; -1 when the list does not show it.
int listRow(const Flex::FlexGrid& list, const QString& name) {
    // The result is a grid row with the fixed rows counted in, so it can be passed straight to
    // TextMatrix and ClickCell. The first match wins.
    const int col = list.ColIndex(QStringLiteral("Name"));
    Require(col >= 0, QStringLiteral("the customer list has no column Name"));
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (list.TextMatrix(r, col) == name) return r;
    return -1;
}

// Reads one field of the new school straight from the database, to tell a stored change from one
// merely shown. The column name goes into the SQL as it stands, so pass only literal names; the
// school's name is quoted by Sql::Text.
QVariant stored(const QString& column) {
    Require(gDbAdo != nullptr, QStringLiteral("no account set is open"));
    return gDbAdo->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From Pub_Customer Where Name=") +
                          Sql::Text(kNewSchool));
}

// The entry form the button opens, filled by the user's keys and confirmed with 确定.
void inEntryForm(QAction* button, const std::function<void(QDialog&)>& type) {
    const QString caption = button->text();
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    Ui::ModalScript forms([](const QString& what) { NoteFailure(what); });
    // The handler is registered before the button is clicked, because the form is modal: it is
    // filled and confirmed while ClickButton is still running.
    forms.Then(QStringLiteral("dlgInputEx"), [type](QDialog& form) {
        // A failure must not travel as an exception through Qt's event loop, which runs the form.
        // It is noted here and thrown again by ThrowNoted once the click has returned.
        try {
            AwaitShown(&form);
            type(form);
            ClickButton(Action(&form, QStringLiteral("OK")));
            Require(!form.isVisible(), QStringLiteral("the customer form stayed open after 确定"));
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
        }
    });
    ClickButton(button);
    // Pending stays above zero if no form came up. If one came up but its filling failed, this
    // check passes and ThrowNoted reports the reason.
    Require(forms.Pending() == 0, caption + QStringLiteral(" opened no customer form"));
    ThrowNoted();
}

// What the page caption says of the number of records.
QString countText(int records) { return QStringLiteral("共[%1]条记录").arg(records); }

// Counts the customers shown on opening, adds a school with nothing but a name, and expects the
// list, its row number and the page caption to follow without a reload.
void customerListOpens(Day& day) {
    QWidget* window = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    auto* list = Find<Flex::FlexGrid>(window, QStringLiteral("grdPage"));
    auto* caption = Find<QLabel>(window, QStringLiteral("lblPageInfo"));
    // No 查询 and no group clicked: the kept group's customers show.
    const int before = list->Rows() - list->FixedRows();
    Require(before > 0, QStringLiteral("客户资料 opened with no customers listed"));
    // Only the end of the caption is compared, so whatever stands before the record count does not
    // matter.
    Require(caption->text().endsWith(countText(before)), QStringLiteral("the page caption says \"%1\"").arg(caption->text()));

    inEntryForm(Action(window, QStringLiteral("Add")), [](QDialog& form) {
        Fill(Find(&form, QStringLiteral("frameParentName")), kOpeningSchool);
    });
    const int row = listRow(*list, kOpeningSchool);
    Require(row >= 0, QStringLiteral("the list does not show the added %1").arg(kOpeningSchool));
    // Column 0 numbers the data rows from 1: with one fixed row, grid row 5 must show 5 - 1 + 1 =
    // 5.
    Require(list->TextMatrix(row, 0) == QString::number(row - list->FixedRows() + 1),
            QStringLiteral("%1 shows row number \"%2\"").arg(kOpeningSchool, list->TextMatrix(row, 0)));
    Require(caption->text().endsWith(countText(before + 1)),
            QStringLiteral("after adding %1 the page caption says \"%2\"").arg(kOpeningSchool, caption->text()));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-list-opened.png")));
    CloseWindow(window);
}

// Takes one new school through adding, editing and moving up inside the group 中小学. Each part
// builds on the one before: row, found after the add, is used for the edit and for the expected
// place after the move.
void customerRecords(Day& day) {
    QWidget* window = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    // The schools the shop supplies.
    auto* groups = Find<QTreeWidget>(window, QStringLiteral("treeGroup"));
    // The search is recursive because the group may sit below another one in the tree.
    const QList<QTreeWidgetItem*> schools = groups->findItems(QStringLiteral("中小学"), Qt::MatchExactly | Qt::MatchRecursive);
    Require(!schools.isEmpty(), QStringLiteral("the customer groups have no 中小学"));
    // The group has to be scrolled into view and the tree settled before its rectangle is taken,
    // since the click goes to that place in the viewport.
    WheelIntoSight(groups, groups->indexFromItem(schools.first()));
    Settle();
    QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier, groups->visualItemRect(schools.first()).center());
    Settle(200);
    auto* list = Find<Flex::FlexGrid>(window, QStringLiteral("grdPage"));
    const int schoolsBefore = list->Rows() - list->FixedRows();
    Require(schoolsBefore > 1, QStringLiteral("中小学 lists %1 customers").arg(schoolsBefore));
    // Read before the add, as the new record's expected place depends on it: with row 1 current,
    // the school must appear in row 2.
    const int current = list->Row();

    inEntryForm(Action(window, QStringLiteral("Add")), [&day](QDialog& form) {
        Fill(Find(&form, QStringLiteral("frameParentName")), kNewSchool);
        Fill(Find(&form, QStringLiteral("frameParentLinkMan")), QStringLiteral("钱老师"));
        Fill(Find(&form, QStringLiteral("frameParentPhone")), QStringLiteral("0571-88860001"));
        Picture(QDir(day.folder).filePath(QStringLiteral("customer-form.png")));
    });
    const int row = listRow(*list, kNewSchool);
    // A new record goes right after the row that was current.
    Require(row == current + 1, QStringLiteral("the list does not show %1 after row %2").arg(kNewSchool).arg(current));
    // The form is given no group, so the stored one has to come from the group clicked in the
    // tree.
    Require(stored(QStringLiteral("GroupID")).toInt() == 3, QStringLiteral("%1 is not stored under 中小学").arg(kNewSchool));

    // Makes the new school the current row, the one that Edit and later Up act on.
    ClickCell(list, row, list->ColIndex(QStringLiteral("Name")));
    inEntryForm(Action(window, QStringLiteral("Edit")), [](QDialog& form) {
        Fill(Find(&form, QStringLiteral("frameParentLinkMan")), QStringLiteral("孙老师"));
    });
    Require(list->TextMatrix(row, list->ColIndex(QStringLiteral("LinkMan"))) == QStringLiteral("孙老师"),
            QStringLiteral("the list does not show the new contact of %1").arg(kNewSchool));
    // The grid alone could show the new contact without its having been saved, so the database is
    // asked as well.
    Require(stored(QStringLiteral("LinkMan")).toString() == QStringLiteral("孙老师"),
            QStringLiteral("the new contact of %1 is not stored").arg(kNewSchool));

    ClickButton(Action(window, QStringLiteral("Up")));
    Settle(200);
    Require(listRow(*list, kNewSchool) == row - 1, QStringLiteral("向上 did not move %1 up one row").arg(kNewSchool));
    // OrderNo is expected to equal the grid row after the move: a school that stood in row 3 must
    // be in row 2 and stored with OrderNo 2.
    Require(stored(QStringLiteral("OrderNo")).toInt() == row - 1,
            QStringLiteral("%1 keeps OrderNo %2, not %3").arg(kNewSchool).arg(stored(QStringLiteral("OrderNo")).toInt()).arg(row - 1));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-list-moved.png")));

    // The guarded pointer lets the wait below notice a window that is deleted on closing as well
    // as one that is merely hidden.
    const QPointer<QWidget> open(window);
    ClickButton(Action(window, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("客户资料 stayed open after 退出"));
}

}  // namespace

std::vector<Step> ListSteps() {
    return {{QStringLiteral("customer-list-opens"), customerListOpens}, {QStringLiteral("customer-records"), customerRecords}};
}

}  // namespace ShopDay
