// The shop day at the customer form: a contact of 文三路小学 typed into the
// form's contacts grid with the keyboard and saved with the customer, then
// deleted in the grid and the form cancelled, which keeps it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QDialog>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

// Checks the contacts grid from two sides: contactRows counts the stored contact in the database,
// while rowShowing looks for it in the grid on screen. customerContacts finds the school in the
// customer list and opens its form three times through editSchool, first to add and save, then to
// delete and cancel, and last to see the contact again. The order is fixed, since each pass relies
// on what the one before left stored.
const QString kContact = QStringLiteral("Qian");
// contactRows spells out the school, the name and this number in its SQL, so a change to the
// constants has to be made there too.
const QString kMobile = QStringLiteral("13700001111");

int contactRows() {
    return gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_CustomerEx C Inner Join Pub_Customer P On P.ID=C.PID "
                                         "Where P.Name='文三路小学' And C.Name='Qian' And C.MobileTel='13700001111'"))
        .toInt();
}

// Returns the first row below the headings whose cell equals the text, or -1. A missing column
// fails the step instead, so that it is not mistaken for a missing row.
int rowShowing(const Flex::FlexGrid& grid, const QString& key, const QString& text) {
    const int col = grid.ColIndex(key);
    Require(col > 0, grid.objectName() + QStringLiteral(" has no column ") + key);
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, col) == text) return r;
    return -1;
}

// Opens 文三路小学 with 修改 from the customer list; the form is answered by
// the act (its failures are told to the step).
void editSchool(QWidget* list, const std::function<void(QDialog&)>& act) {
    // The row is looked up at each call, so a list that was reordered after an edit does not
    // matter.
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = rowShowing(*grid, QStringLiteral("Name"), kSchool);
    Require(row >= 0, QStringLiteral("客户资料 does not list ") + kSchool);
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    EditInEntryForm(list, act);
}

// Return ends the typing before the cell is read back, so the comparison sees what the grid took
// over. The column is found by key, not by position.
void typeCell(Flex::FlexGrid* grid, int row, const QString& key, const QString& text) {
    ClickCell(grid, row, grid->ColIndex(key));
    Type(text);
    Press(Qt::Key_Return);
    Require(grid->TextMatrix(row, grid->ColIndex(key)) == text,
            QStringLiteral("the contact's %1 shows \"%2\" after typing %3").arg(key, grid->TextMatrix(row, grid->ColIndex(key)), text));
}

void customerContacts(Day& day) {
    // The later counts of 1 prove something only if the count starts at 0. The step leaves its
    // contact stored, so a second run on the same database stops here.
    Require(contactRows() == 0, QStringLiteral("the contact is there before the day added it"));
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    // The school by its name, in whichever group the day's earlier steps left it.
    Choose(Find<QComboBox>(list, QStringLiteral("cmbField")), QStringLiteral("客户名称"));
    Fill(Find<QComboBox>(list, QStringLiteral("cmbValue"))->lineEdit(), kSchool);
    ClickButton(Action(Find(list, QStringLiteral("tbrTop2")), QStringLiteral("Find")));
    Settle(200);

    editSchool(list, [&day](QDialog& form) {
        auto* grid = Find<Flex::FlexGrid>(&form, QStringLiteral("grdPage"));
        Require(rowShowing(*grid, QStringLiteral("Name"), QStringLiteral("王老师")) >= 0, QStringLiteral("the form shows no contact 王老师"));
        ClickCell(grid, grid->Rows() - 1, grid->ColIndex(QStringLiteral("Name")));
        Press(Qt::Key_Insert);
        // Read after Insert because the row count has grown. With one heading row and two
        // contacts, the click lands on row 2 and the new contact is row 3.
        const int row = grid->Rows() - 1;
        Require(grid->Row() == row, QStringLiteral("Insert opened no new contact row"));
        typeCell(grid, row, QStringLiteral("Name"), kContact);
        typeCell(grid, row, QStringLiteral("MobileTel"), kMobile);
        Picture(QDir(day.folder).filePath(QStringLiteral("customer-contacts.png")));
        ClickButton(Action(&form, QStringLiteral("OK")));
        Require(!form.isVisible(), QStringLiteral("the customer form stayed open after 确定"));
    });
    // Counted once the form has closed, so it is the saved record that is tested and not the grid.
    Require(contactRows() == 1, QStringLiteral("the typed contact was not stored with the customer"));

    editSchool(list, [](QDialog& form) {
        auto* grid = Find<Flex::FlexGrid>(&form, QStringLiteral("grdPage"));
        const int row = rowShowing(*grid, QStringLiteral("Name"), kContact);
        Require(row >= 0, QStringLiteral("the stored contact is not shown again"));
        ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
        Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
        // The Yes is queued before the click on Delete, which raises the question while it runs.
        prompts.ThenButton(Ui::Answer::Yes);
        ClickButton(Action(&form, QStringLiteral("Delete")));
        Require(prompts.Pending() == 0, QStringLiteral("删除 asked nothing"));
        Require(rowShowing(*grid, QStringLiteral("Name"), kContact) < 0, QStringLiteral("删除 left the contact in the grid"));
        ClickButton(Action(&form, QStringLiteral("Cancel")));
        Require(!form.isVisible(), QStringLiteral("the customer form stayed open after 取消"));
    });
    // The row has gone from the grid, yet the count must still be 1: a deletion takes effect with
    // OK, not at once.
    Require(contactRows() == 1, QStringLiteral("a contact deleted in a cancelled form left the customer"));
    editSchool(list, [](QDialog& form) {
        auto* grid = Find<Flex::FlexGrid>(&form, QStringLiteral("grdPage"));
        Require(rowShowing(*grid, QStringLiteral("Name"), kContact) >= 0, QStringLiteral("the kept contact is not shown"));
        ClickButton(Action(&form, QStringLiteral("Cancel")));
    });

    // The pointer turns null if closing destroys the window, so the wait accepts either a deleted
    // or a hidden list and does not touch a widget that no longer exists.
    const QPointer<QWidget> open(list);
    ClickButton(Action(list, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("客户资料 stayed open after 退出"));
}

}  // namespace

std::vector<Step> ContactSteps() { return {{QStringLiteral("customer-contacts"), customerContacts}}; }

}  // namespace ShopDay
