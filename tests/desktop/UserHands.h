#pragma once
// A user's hands on the real windows, for the shop day: keys typed into the
// widget that has the focus (Chinese text as an input method commits it),
// mouse clicks on the widgets, the menus and the workbench icons, and the
// checks that tell a step what went wrong. A failed check throws
// StepFailure with the reason; nothing here calls a window's own functions.
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <functional>
#include <QWidget>

class QAbstractItemView;
class QAction;
class QComboBox;
class QDateTime;
class QDateTimeEdit;
class QDialog;
namespace Flex { class FlexGrid; }

namespace UserHands {

struct StepFailure {
    QString what;
};

// Throws StepFailure(what) unless ok.
void Require(bool ok, const QString& what);

// Lets the program work for the given time (events processed).
void Settle(int ms = 50);
// Waits up to ms for done; false when it never came.
bool WaitUntil(const std::function<bool()>& done, int ms = 5000);

// The visible widget with the object name under root (the whole program
// when root is null); throws when there is none.
QWidget* Find(QWidget* root, const QString& objectName);
template <class T>
T* Find(QWidget* root, const QString& objectName) {
    auto* w = qobject_cast<T*>(Find(root, objectName));
    Require(w != nullptr, QStringLiteral("%1 is not the kind of control expected").arg(objectName));
    return w;
}

void Click(QWidget* widget);
// Brings the item of the list or tree into sight as a user does: the mouse
// wheel over the view a notch at a time, and the scroll bar's arrows once a
// notch went past it; fails when the view moves no further.
void WheelIntoSight(QAbstractItemView* view, const QModelIndex& item);
// Clicks the grid's cell, scrolling to it first when it is out of sight.
void ClickCell(Flex::FlexGrid* grid, int row, int col);
// The same on the small button at the right end of the cell (单价's).
void ClickCellButton(Flex::FlexGrid* grid, int row, int col);
// Right-clicks the grid's cell and chooses the entry with the caption from
// the pop-up menu that opens.
void ChooseCellMenu(Flex::FlexGrid* grid, int row, int col, const QString& caption);
// The same for a right click at a point of a widget's area (a grid's empty rows).
void ChooseMenuAt(QWidget* owner, QWidget* area, const QPoint& at, const QString& caption);
// The same for a widget that offers its menu on the context-menu request
// the window system sends with a right click (a tree).
void ChooseContextMenuAt(QWidget* owner, QWidget* area, const QPoint& at, const QString& caption);
// Opens the drop-down of the toolbar button (the one with a drop-down, where
// several share the name) with a click on its arrow and chooses the entry.
void ChooseButtonMenu(QWidget* root, const QString& button, const QString& caption);
// Waits until the window is on the screen and painted.
void AwaitShown(QWidget* window);
// Clicks the button that shows the action on its toolbar.
void ClickButton(QAction* action);
// The action of the toolbar or menu bar under root with this object name
// or caption; throws when there is none.
QAction* Action(QWidget* root, const QString& nameOrCaption);
// Opens the menu bar's menus along the captions and clicks the last entry.
void ChooseMenu(const QStringList& captions);
// Clicks the icon with the caption on the workbench, trying its tabs.
void ClickWorkbench(const QString& caption);

// Types into the focus widget; then the field must show what was typed.
void Type(const QString& text);
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks the field, selects what it holds, types the text and checks it
// arrived whole (a lost key fails the step).
void Fill(QWidget* field, const QString& text);
// Clicks the date field and types the date and time, section after section
// from the first, in the field's own format; then it must show them.
void FillDate(QDateTimeEdit* field, const QDateTime& when);
// Opens the drop-down list with a click and picks the entry by its text with
// the arrow keys and Enter, as a user does.
void Choose(QComboBox* combo, const QString& text);

// The text a field shows (line edit, combo box, label).
QString TextOf(QWidget* field);

// What went wrong out of a step's sight (a window nobody scripted, a failed
// check inside a scripted window): the next action of the step fails with it.
void NoteFailure(const QString& what);
// Throws the first noted failure, if any, and forgets them.
void ThrowNoted();

// Pictures the whole screen into the file.
void Picture(const QString& file);

// The milliseconds the hands spent so far waiting (Settle, outermost calls
// only) and picturing: a user's time, not the program's.
qint64 PausedMs();

}  // namespace UserHands
