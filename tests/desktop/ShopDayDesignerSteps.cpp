// The shop day's layout design: the administrator moves 业务员 of the sales
// issue's header from the first line into the free place of the second in
// the layout designer, and the open bill shows it there at once.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

// The top of the header label that reads the caption, in the bill's coordinates.
int labelTop(QWidget* bill, const QString& caption) {
    // The stars and outer blanks are taken off a copy of the text, so a label reading "*客户 "
    // answers to 客户. mapTo puts every label in the bill's own coordinates, which makes the heights
    // comparable even for labels with different parents.
    for (auto* label : bill->findChildren<QLabel*>())
        if (label->isVisible() && label->text().remove(u'*').trimmed() == caption)
            return label->mapTo(bill, QPoint(0, 0)).y();
    // Throwing spares the callers a special value: whatever labelTop returns is a real height.
    throw StepFailure{QStringLiteral("the sales issue's header shows no %1").arg(caption)};
}

// The field chosen from the content cell's list, as a user picks it.
void chooseField(Flex::FlexGrid* cells, int row, int col, const QString& field) {
    ClickCell(cells, row, col);
    Press(Qt::Key_F2);
    // The cast gives null both when no editor opened and when the editor is not a list, so one
    // check covers the two cases.
    auto* list = qobject_cast<QComboBox*>(cells->EditWindow());
    Require(list != nullptr, QStringLiteral("the cell of line %1 opened no list of fields").arg(row));
    Choose(list, field);
    Press(Qt::Key_Return);
    // The grid is read only after Return has ended the edit, so this is the value the cell took
    // and not what the list displayed.
    Require(cells->TextMatrix(row, col) == field,
            QStringLiteral("the cell of line %1 shows \"%2\", not %3").arg(row).arg(cells->TextMatrix(row, col), field));
}

void design(QDialog& designer, const QString& folder) {
    auto* type = Find<QComboBox>(&designer, QStringLiteral("cmbType"));
    // The designer must have opened on the group and layout of the bill it was called from. These
    // checks come first because everything below edits whatever layout is selected.
    Require(type->currentText() == QStringLiteral("销售管理"),
            QStringLiteral("the designer lists the group %1, not 销售管理").arg(type->currentText()));
    auto* layouts = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdPage"));
    // The row's data holds the layout's number, the same 41 that the query further down uses as
    // ObjID.
    Require(layouts->RowData(layouts->Row()).toInt() == 41, QStringLiteral("the designer is not on the sales issue"));
    auto* cells = Find<Flex::FlexGrid>(&designer, QStringLiteral("grdField"));
    Require(cells->TextMatrix(1, 6) == QStringLiteral("@业务员") && cells->TextMatrix(2, 6).isEmpty(),
            QStringLiteral("line 1 does not end with 业务员 beside a free place on line 2"));
    Picture(QDir(folder).filePath(QStringLiteral("designer-before.png")));
    ClickCell(cells, 1, 6);
    ChooseCellMenu(cells, 1, 6, QStringLiteral("删除选定字段"));
    // Removing the field must clear the caption along with the content.
    Require(cells->TextMatrix(1, 6).isEmpty() && cells->TextMatrix(1, 5).isEmpty(),
            QStringLiteral("删除选定字段 left 业务员 on line 1"));
    chooseField(cells, 2, 6, QStringLiteral("@业务员"));
    // Just the content was chosen; the caption beside it has to be filled in by the designer.
    Require(cells->TextMatrix(2, 5) == QStringLiteral("业务员"), QStringLiteral("the place took no caption"));
    // The stored line is read before OK is clicked, so the move must already be in the database
    // while the designer is still open.
    const QVariant line = gDbSys->Scalar(QStringLiteral("Select [Row] From OrderField Where ObjID=41 And Code='EmpMan'"));
    Require(line.toInt() == 2, QStringLiteral("业务员 is stored on line %1, not 2").arg(line.toString()));
    Picture(QDir(folder).filePath(QStringLiteral("designer-after.png")));
    ClickButton(Action(&designer, QStringLiteral("OK")));
}

void moveSalesman(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    // The two lines are known by a label standing on each, 客户 and 折前金额, and not by fixed pixel
    // positions. 业务员 has moved when its height changes from line1 to line2.
    const int line1 = labelTop(bill, QStringLiteral("客户")), line2 = labelTop(bill, QStringLiteral("折前金额"));
    Require(line2 > line1, QStringLiteral("the header's second line is not below its first"));
    Require(labelTop(bill, QStringLiteral("业务员")) == line1, QStringLiteral("业务员 is not on the first line"));
    Picture(QDir(day.folder).filePath(QStringLiteral("designer-bill-before.png")));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(what); });
    // Failures are noted here and raised by ThrowNoted after the click, since an exception must
    // not pass through Qt's event handling.
    modals.Then(QStringLiteral("dlgDBStyle"), [&day](QDialog& designer) {
        try {
            AwaitShown(&designer);
            design(designer, day.folder);
        } catch (const StepFailure& failure) {
            NoteFailure(QStringLiteral("dlgDBStyle: ") + failure.what);
        }
    });
    ClickButton(Action(Find(bill, QStringLiteral("tbrTop0")), QStringLiteral("Design")));
    Require(modals.Pending() == 0, QStringLiteral("设计 opened no layout designer"));
    ThrowNoted();
    Settle();
    // labelTop searches the bill afresh on each call, so it makes no difference whether the header
    // moved its old label or built a new one.
    Require(labelTop(bill, QStringLiteral("业务员")) == line2,
            QStringLiteral("the bill shows 业务员 at %1, not on the second line (%2)")
                .arg(labelTop(bill, QStringLiteral("业务员")))
                .arg(line2));
    Require(labelTop(bill, QStringLiteral("客户")) == line1, QStringLiteral("客户 left the first line"));
    Picture(QDir(day.folder).filePath(QStringLiteral("designer-bill-after.png")));
    // The bill may be deleted once it closes. The QPointer then turns null, and the wait accepts
    // either that or a hidden window without touching a dead pointer.
    const QPointer<QWidget> open(bill);
    ClickButton(Action(bill, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("the bill stayed open after 退出"));
    ThrowNoted();
    // No answer was queued on this script, so the whole design is expected to pass without a
    // single message.
    Require(prompts.AskedTexts().isEmpty(), QStringLiteral("the design said \"%1\"").arg(prompts.AskedTexts().join(u'|')));
}

}  // namespace

std::vector<Step> DesignerSteps() { return {{QStringLiteral("layout-designer"), moveSalesman}}; }

}  // namespace ShopDay
