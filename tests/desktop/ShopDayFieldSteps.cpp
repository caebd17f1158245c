// The shop day in a record entry dialog: a customer of the list edited
// from the keyboard alone.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>

namespace ShopDay {

// 修改 in the list opens the chosen record's entry form; fill runs in it
// and must close it; no message may come up on the way.
void EditInEntryForm(QWidget* list, const std::function<void(QDialog&)>& fill) {
    using namespace UserHands;
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
    modals.Then(QStringLiteral("dlgInputEx"), [&fill](QDialog& form) {
        try {
            AwaitShown(&form);
            fill(form);
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgInputEx: ") + failure.what);
        }
    });
    ClickButton(Action(list, QStringLiteral("Edit")));
    Require(modals.Pending() == 0, QStringLiteral("修改 opened no entry dialog"));
    ThrowNoted();
    Require(prompts.AskedTexts().isEmpty(), QStringLiteral("the record's save asked: ") + prompts.AskedTexts().join(u'|'));
}

namespace {

using namespace UserHands;

// The field that has the focus: its name after the field frame's prefix.
QString focusedField() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().remove(QStringLiteral("frameParent")) : QString();
}

void requireFocus(const QString& field, const QString& after) {
    Require(WaitUntil([&] { return focusedField() == field; }, 2000),
            QStringLiteral("Enter in %1 went to \"%2\", not to %3").arg(after, focusedField(), field));
}

// A list to choose from only, as the keyboard goes through it: the arrow
// keys, down and then up, until it shows the entry.
void chooseByArrows(QComboBox* list, const QString& entry) {
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up})
        for (int i = 0; i < list->count() && list->currentText() != entry; ++i) Press(key);
    Require(list->currentText() == entry,
            QStringLiteral("the arrow keys did not bring %1 to \"%2\"").arg(list->objectName(), entry));
}

// 客户资料 → 修改 on 文三路小学: Enter walks the fields (never into a
// field's picker), the group is chosen anew with the arrow keys (its rule
// gives the record the group), the contact is typed, and Ctrl+S saves; the
// table then holds the new group and contact.
void customerByKeyboard(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("客户资料"), QStringLiteral("dlgCustomer"));
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int nameCol = grid->ColIndex(QStringLiteral("Name"));
    const int row = RowOf(*grid, QStringLiteral("Name"), kSchool);
    Require(nameCol >= 0 && row >= 0, QStringLiteral("客户资料 does not list ") + kSchool);
    ClickCell(grid, row, nameCol);

    EditInEntryForm(list, [&day](QDialog& form) {
        Click(Find(&form, QStringLiteral("frameParentCode")));
        Press(Qt::Key_Return);
        requireFocus(QStringLiteral("Name"), QStringLiteral("Code"));
        Press(Qt::Key_Return);
        requireFocus(QStringLiteral("GroupID"), QStringLiteral("Name"));
        chooseByArrows(Find<QComboBox>(&form, QStringLiteral("frameParentGroupID")), QStringLiteral("高等院校"));
        Press(Qt::Key_Return);
        requireFocus(QStringLiteral("LinkMan"), QStringLiteral("GroupID"));
        Fill(Find(&form, QStringLiteral("frameParentLinkMan")), QStringLiteral("李老师"));
        Press(Qt::Key_Return);
        requireFocus(QStringLiteral("Phone"), QStringLiteral("LinkMan"));
        Picture(QDir(day.folder).filePath(QStringLiteral("customer-by-keyboard.png")));
        Press(Qt::Key_S, Qt::ControlModifier);
        Require(WaitUntil([&form] { return !form.isVisible(); }, 3000),
                QStringLiteral("Ctrl+S did not save and close the customer"));
    });
    const RecordsetPtr saved = gDbAdo->OpenRecordset(
        QStringLiteral("Select C.LinkMan, G.Name As GroupName From Pub_Customer C Inner Join Pub_CusGroup G On G.ID=C.GroupID "
                       "Where C.Name='文三路小学'"));
    Require(saved && !saved->IsEOF(), QStringLiteral("文三路小学 is no longer in Pub_Customer with a group"));
    Require(saved->Value(QStringLiteral("GroupName")).toString() == QStringLiteral("高等院校") &&
                saved->Value(QStringLiteral("LinkMan")).toString() == QStringLiteral("李老师"),
            QStringLiteral("文三路小学 was stored in %1 with %2")
                .arg(saved->Value(QStringLiteral("GroupName")).toString(), saved->Value(QStringLiteral("LinkMan")).toString()));
    ClickButton(Action(list, QStringLiteral("Exit")));
}

}  // namespace

std::vector<Step> FieldSteps() { return {{QStringLiteral("customer-by-keyboard"), customerByKeyboard}}; }

}  // namespace ShopDay
