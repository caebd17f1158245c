/*
 * Drives the program's real windows with synthetic mouse, key, wheel and input-method events, then
 * checks what the controls show. Nearly every action ends in done(), which runs the event loop for
 * a moment and then throws the first failure noted meanwhile. Checks made in a step's own call
 * chain throw StepFailure through Require, while NoteFailure only stores its text for a later
 * throw. Scrolling goes through wheelUntil and pop-up menus through chooseInPopup, so a change
 * there reaches several of the public functions. The noted failures and the paused time are
 * process-wide and unlocked, so all of this belongs on the GUI thread.
 */
#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

namespace UserHands {
namespace {

QStringList& noted() {
    static QStringList failures;
    return failures;
}

// Nothing resets this total; a caller that wants the pause of one span subtracts two readings.
qint64& pausedMs() {
    static qint64 total = 0;
    return total;
}

// Times a pause of the hands into pausedMs, unless it lies inside one already.
class Pause {
public:
    // level_ is declared before clock_, so this pause is already counted in depth() when the clock
    // starts.
    Pause() { clock_.start(); }
    ~Pause() {
        // Members are destroyed after this body, so level_ still counts this object and a depth of
        // 1 means the outermost pause. If a 300 ms Settle runs an event that settles for 30 ms
        // itself, about 300 ms are added, not 330.
        if (depth() == 1) pausedMs() += clock_.elapsed();
    }
    // A copied Level would not count up but would still count down in its destructor, leaving the
    // depth wrong.
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

private:
    static int& depth() {
        static int value = 0;
        return value;
    }
    // Counting in a member's constructor and destructor keeps the depth balanced when an exception
    // leaves the paused scope.
    struct Level {
        Level() { ++depth(); }
        ~Level() { --depth(); }
    } level_;
    QElapsedTimer clock_;
};

// Drops the mnemonic marks, so "&File" matches "File". Comparisons must strip both sides, as a
// doubled ampersand is removed as well.
QString plain(QString caption) { return caption.remove(u'&'); }

QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    Require(w != nullptr, QStringLiteral("no control has the keyboard focus"));
    return w;
}

// After every action: the program had its turn, and nothing went wrong
// out of the step's sight.
void done(int ms = 30) {
    // Settling comes first, so that a failure noted while these events run is thrown by this
    // action and not by the next one.
    Settle(ms);
    ThrowNoted();
}

// The point counts in the widget's own coordinates, which is why clicks on cells and list items
// pass the viewport.
void clickAt(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    done();
}

// Returns null when two seconds pass without a menu; an active pop-up of another kind, such as a
// combo box list, does not count.
QMenu* openPopup() {
    QMenu* menu = nullptr;
    WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 2000);
    return menu;
}

// The first visible match wins. A disabled entry is returned too, so callers check isEnabled()
// themselves and can report it.
QAction* entry(const QList<QAction*>& actions, const QString& caption) {
    for (QAction* a : actions)
        if (a->isVisible() && plain(a->text()) == plain(caption)) return a;
    return nullptr;
}

}  // namespace

// The text is built before the call even when the check holds, so it must not dereference a
// pointer that this same check is meant to prove.
void Require(bool ok, const QString& what) {
    if (!ok) throw StepFailure{what};
}

// Does not throw, so it can be called from handlers that run inside Qt's event loop, through which
// an exception must not pass.
void NoteFailure(const QString& what) { noted() << what; }

void ThrowNoted() {
    if (noted().isEmpty()) return;
    // The list is emptied before the throw, so that the trouble of one step does not fail the step
    // after it.
    const QString first = noted().first();
    noted().clear();
    throw StepFailure{first};
}

void Settle(int ms) {
    const Pause pause;
    QElapsedTimer clock;
    clock.start();
    // Events are processed at least once, even for 0 ms. The 20 ms bound one pass, not the whole
    // wait, and a slow handler can make the call last longer than asked.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    } while (clock.elapsed() < ms);
}

// The condition is tested before any event runs, so one that already holds costs no time, and ms =
// 0 still tests it once. Waiting goes through Settle and therefore counts as paused time. Noted
// failures are not thrown here.
bool WaitUntil(const std::function<bool()>& ready, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > ms) return false;
        Settle(20);
    }
    return true;
}

QWidget* Find(QWidget* root, const QString& objectName) {
    // The root itself is a candidate too. Hidden widgets of the same name are passed over, so a
    // second, closed copy of a window does not get in the way.
    const QList<QWidget*> roots = root ? QList<QWidget*>{root} : QApplication::topLevelWidgets();
    for (QWidget* top : roots) {
        if (top->objectName() == objectName && top->isVisible()) return top;
        for (QWidget* w : top->findChildren<QWidget*>(objectName))
            if (w->isVisible()) return w;
    }
    // Names what there is, for whoever reads the failure.
    QStringList shown;
    if (root)
        for (QWidget* w : root->findChildren<QWidget*>())
            if (w->isVisible() && !w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_")))
                shown << w->objectName();
    shown.removeDuplicates();
    // With a null root, shown is empty and the conditional never evaluates root->objectName(). At
    // most 40 names are listed to keep the message readable.
    throw StepFailure{QStringLiteral("no visible control %1%2")
                          .arg(objectName, shown.isEmpty() ? QString()
                                                           : QStringLiteral(" (%1 shows %2)")
                                                                 .arg(root->objectName(), shown.mid(0, 40).join(u' ')))};
}

namespace {

// Where a user clicks a widget: a check box or an option on its mark and
// caption, which a wide layout leaves at its left; anything else in its middle.
QPoint clickPoint(const QWidget& widget) {
    const bool check = qobject_cast<const QCheckBox*>(&widget), option = qobject_cast<const QRadioButton*>(&widget);
    if (!check && !option) return widget.rect().center();
    QStyleOptionButton button;
    button.initFrom(&widget);
    // The style measures the click area from the mark and the caption, so the text has to be in
    // the option. If that area spans pixels 0 to 90 of a box 400 wide, the click goes near 45
    // instead of 200, where the box may not react.
    button.text = static_cast<const QAbstractButton&>(widget).text();
    const QRect area = widget.style()->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                                      &button, &widget);
    return area.isValid() ? area.center() : widget.rect().center();
}

}  // namespace

void Click(QWidget* widget) {
    Require(widget->isVisible() && widget->isEnabled(),
            QStringLiteral("%1 cannot be clicked (hidden or disabled)").arg(widget->objectName()));
    // What a user cannot see, he cannot click nor read: the field's start
    // and middle must show.
    const QRegion seen = widget->visibleRegion();
    // For a field of 100 by 20 the two points are (2,10) and (49,9). The visible region is clipped
    // by the parents, so a field scrolled out of its container fails here although isVisible() is
    // true.
    Require(seen.contains(QPoint(2, widget->height() / 2)) && seen.contains(widget->rect().center()),
            QStringLiteral("%1 lies (partly) outside its window %2").arg(widget->objectName(), widget->window()->objectName()));
    // QTest delivers the click to the widget it is given, not to a child under the point, so an
    // editable combo box has to hand over to its line edit. The checks above have been made on the
    // combo box itself.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) widget = combo->lineEdit();
    clickAt(widget, clickPoint(*widget));
}

namespace {

// One notch of the mouse wheel over the middle of the area: towards the
// top for a positive count, towards the end for a negative one.
void turnWheel(QWidget* area, int notches) {
    const QPoint at = area->rect().center();
    // One wheel notch is 120 angle units, so a count of -1 sends (0,-120). The pixel delta stays
    // empty, as with a plain mouse wheel.
    QWheelEvent wheel(QPointF(at), QPointF(area->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
    done();
}

// One click on the arrow at the start (towards < 0) or the end of the scroll bar.
void clickArrow(QScrollBar* bar, int towards) {
    Require(bar->isVisible() && bar->isEnabled(), QStringLiteral("%1 shows no scroll bar to click").arg(bar->parentWidget()->objectName()));
    // The scroll bar's own initStyleOption is protected, so the values the style needs to place
    // the arrows are copied by hand.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    const QRect arrow = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     towards < 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, bar);
    // A style may draw no arrows and give an empty rectangle; then a point just inside the end is
    // clicked, such as (97,13) on a bar of 100 by 16.
    clickAt(bar, arrow.isValid() && !arrow.isEmpty() ? arrow.center()
                 : towards < 0 ? QPoint(2, 2) : QPoint(bar->width() - 3, bar->height() - 3));
}

// Brings what is sought into sight: side() tells where it lies (0 in
// sight; below 0 before, above 0 after; 1 up or down, 2 sideways). The
// wheel goes a notch at a time; once a notch went past it, the scroll
// bar's arrows a step at a time. Fails when the view moves no further.
void wheelUntil(QAbstractScrollArea* view, const std::function<int()>& side, const QString& what) {
    // Both bars are read as one point, so a move in either direction counts as progress.
    const auto position = [view] { return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()); };
    bool stepwise = false;
    for (int s = side(), last = s; s != 0; last = s, s = side()) {
        // A change to another nonzero side means the last move went past the target. With the
        // sides 1, 1, -1 the wheel turns twice and the arrows take over; one more change fails the
        // step, which keeps the view from swinging to and fro forever.
        if (s != last) {
            Require(!stepwise, QStringLiteral("the scroll bar of %1 steps past %2").arg(view->objectName(), what));
            stepwise = true;
        }
        const QPoint before = position();
        // The size of s picks the bar and its sign the arrow: -2 clicks the start arrow of the
        // horizontal bar.
        if (stepwise) clickArrow(std::abs(s) == 2 ? view->horizontalScrollBar() : view->verticalScrollBar(), s);
        else turnWheel(view->viewport(), s < 0 ? 1 : -1);
        // Every round must move a bar. Without this check the loop would never end once the view
        // has reached its limit.
        Require(position() != before, QStringLiteral("%1 moves no nearer to %2").arg(view->objectName(), what));
    }
}

}  // namespace

void WheelIntoSight(QAbstractItemView* view, const QModelIndex& item) {
    // An item that the view does not lay out, such as one below a collapsed branch, has no valid
    // rectangle, and no scrolling would bring it nearer.
    Require(item.isValid() && view->visualRect(item).isValid(),
            QStringLiteral("%1 does not show the item %2 at all").arg(view->objectName(), item.data().toString()));
    // Its middle, where a click goes, inside the view; a list laid out in
    // one row turns the wheel into a move sideways.
    wheelUntil(view, [&] {
        // The rectangle is asked for anew on every call because it shifts with each scroll. Up and
        // down are settled before sideways: with a viewport 200 high, a middle at y = 210 gives 1
        // whatever its x.
        const QPoint at = view->visualRect(item).center();
        const QRect seen = view->viewport()->rect();
        if (at.y() < seen.top() || at.y() > seen.bottom()) return at.y() < seen.top() ? -1 : 1;
        if (at.x() < seen.left() || at.x() > seen.right()) return at.x() < seen.left() ? -2 : 2;
        return 0;
    }, item.data().toString());
}

// The middle of the grid's cell, brought into sight with the wheel first.
static QPoint cellInSight(Flex::FlexGrid* grid, int row, int col) {
    Require(row >= 0 && row < grid->Rows() && col >= 0 && col < grid->Cols(),
            QStringLiteral("%1 has no cell %2,%3").arg(grid->objectName()).arg(row).arg(col));
    // A negative RowPos is taken as out of sight, and TopRow then tells the direction. Only 0, -1
    // and 1 come back, so the wheel search works on rows and never scrolls sideways.
    wheelUntil(grid, [&] { return grid->RowPos(row) >= 0 ? 0 : row < grid->TopRow() ? -1 : 1; },
               QStringLiteral("the row %1").arg(row));
    // The column is checked only here: a cell whose ColPos is negative fails the step, since
    // nothing above scrolls to a column.
    Require(grid->RowPos(row) >= 0 && grid->ColPos(col) >= 0,
            QStringLiteral("the cell %1,%2 of %3 cannot be brought into sight").arg(row).arg(col).arg(grid->objectName()));
    // The grid measures in twips, the mouse in pixels. A column that converts to position 100 and
    // width 80 gives x = 140.
    return QPoint(Flex::TwipsToPixels(grid->ColPos(col)) + Flex::TwipsToPixels(grid->ColWidth(col)) / 2,
                  Flex::TwipsToPixels(grid->RowPos(row)) + Flex::TwipsToPixels(grid->RowHeight(row)) / 2);
}

void ClickCell(Flex::FlexGrid* grid, int row, int col) { clickAt(grid->viewport(), cellInSight(grid, row, col)); }

void ClickCellButton(Flex::FlexGrid* grid, int row, int col) {
    const QPoint middle = cellInSight(grid, row, col);
    // Clicks 4 pixels inside the right edge, so a cell that ends at pixel 180 is hit at 176.
    // cellInSight must run first, because ColPos is only usable once the cell is in sight.
    clickAt(grid->viewport(), QPoint(Flex::TwipsToPixels(grid->ColPos(col) + grid->ColWidth(col)) - 4, middle.y()));
}

void ChooseCellMenu(Flex::FlexGrid* grid, int row, int col, const QString& caption) {
    // The scrolling is finished before ChooseMenuAt starts its clock, so it takes nothing from the
    // time allowed for the menu.
    ChooseMenuAt(grid, grid->viewport(), cellInSight(grid, row, col), caption);
}

namespace {

// Chooses the entry with the caption from the pop-up menu that open() shows.
// The menu waits in its own loop for the choice, so the choice is made from
// a timer that runs inside that loop.
void chooseInPopup(QWidget* owner, const QString& caption, const QString& what, const std::function<void()>& open) {
    QString failure;
    bool chosen = false;
    QElapsedTimer waited;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, owner, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the timer simply ticks again every 20 ms; after three seconds it goes on
        // with a null menu and reports that none opened.
        if (!menu && waited.elapsed() < 3000) return;
        // Stopped before the click, so the entry is chosen once and no later tick mistakes the
        // closed menu for a missing one.
        poll.stop();
        QAction* a = menu ? entry(menu->actions(), caption) : nullptr;
        if (!a || !a->isEnabled()) {
            // The reason is stored rather than thrown, because this handler runs inside Qt's event
            // loop. A disabled entry is reported like a missing one.
            failure = menu ? QStringLiteral("the pop-up menu of %1 offers no %2").arg(what, caption)
                           : QStringLiteral("%1 opened no menu").arg(what);
            // Closing the menu ends its inner loop; otherwise open() might not return and the
            // stored failure would never be read.
            if (menu) menu->close();
            return;
        }
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
        chosen = true;
    });
    // Clock and timer must run before open(), which may not return until the menu has closed.
    waited.start();
    poll.start();
    open();
    // Serves menus that open without blocking, where the timer only ticks during this wait. The 5
    // seconds exceed the timer's own 3, so its more exact message comes first.
    Require(WaitUntil([&] { return chosen || !failure.isEmpty(); }, 5000), QStringLiteral("the pop-up menu never closed"));
    Require(failure.isEmpty(), failure);
    done();
}

}  // namespace

void ChooseMenuAt(QWidget* owner, QWidget* area, const QPoint& at, const QString& caption) {
    chooseInPopup(owner, caption, QStringLiteral("a right click on ") + owner->objectName(), [&] {
        // If the press opens a menu with a loop of its own, the release is sent only after that
        // menu has closed.
        QTest::mousePress(area, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(area, Qt::RightButton, Qt::NoModifier, at);
    });
}

void ChooseContextMenuAt(QWidget* owner, QWidget* area, const QPoint& at, const QString& caption) {
    chooseInPopup(owner, caption, QStringLiteral("a right click on ") + owner->objectName(), [&] {
        QTest::mousePress(area, Qt::RightButton, Qt::NoModifier, at);
        // QTest sends mouse events alone, so the request that a window system would add is built
        // here, with the point in both local and screen coordinates.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
        QApplication::sendEvent(area, &request);
        QTest::mouseRelease(area, Qt::RightButton, Qt::NoModifier, at);
    });
}

void ChooseButtonMenu(QWidget* root, const QString& button, const QString& caption) {
    QToolButton* tool = nullptr;
    // Starts from the actions, since the name and the menu belong to them, and goes on to the tool
    // button that shows each. Of several visible matches the last is kept.
    for (QAction* a : root->findChildren<QAction*>())
        if (a->objectName() == button && a->menu())
            for (QObject* o : a->associatedObjects())
                if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) tool = b;
    Require(tool != nullptr, QStringLiteral("%1 shows no button %2 with a drop-down").arg(root->objectName(), button));
    Require(tool->isEnabled(), QStringLiteral("the button %1 is disabled").arg(button));
    // A user clicks once: a button that opens its drop-down only when held down is a fault.
    Require(tool->popupMode() != QToolButton::DelayedPopup,
            QStringLiteral("the button %1 opens its drop-down only when held down").arg(button));
    // With a separate arrow part only the right edge opens the menu: a button of 40 by 24 is
    // clicked at (36,12). Otherwise the whole button opens it and the middle will do.
    const QPoint arrow = tool->popupMode() == QToolButton::MenuButtonPopup ? QPoint(tool->width() - 4, tool->height() / 2)
                                                                          : tool->rect().center();
    chooseInPopup(root, caption, QStringLiteral("the arrow of ") + button,
                  [&] { QTest::mouseClick(tool, Qt::LeftButton, Qt::NoModifier, arrow); });
}

void AwaitShown(QWidget* window) {
    // The window handle is null until the native window exists, hence the double test. Running out
    // of time is no failure here; the call just returns after the extra wait for painting.
    WaitUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 5000);
    Settle(300);
}

// Hidden and disabled actions are found too, so a step can inspect their state; ClickButton
// refuses them itself.
QAction* Action(QWidget* root, const QString& nameOrCaption) {
    for (QAction* a : root->findChildren<QAction*>())
        if (a->objectName() == nameOrCaption || plain(a->text()) == plain(nameOrCaption)) return a;
    throw StepFailure{QStringLiteral("%1 has no command %2").arg(root->objectName(), nameOrCaption)};
}

void ClickButton(QAction* action) {
    const QString name = plain(action->text());
    Require(action->isVisible(), QStringLiteral("the button %1 is hidden").arg(name));
    Require(action->isEnabled(), QStringLiteral("the button %1 is disabled").arg(name));
    // An action may also sit in menus and toolbars, so only a visible tool button among its
    // associated objects is taken as the place to click.
    for (QObject* o : action->associatedObjects()) {
        auto* button = qobject_cast<QToolButton*>(o);
        if (button && button->isVisible()) {
            clickAt(button, button->rect().center());
            return;
        }
    }
    throw StepFailure{QStringLiteral("the button %1 is on no visible toolbar").arg(name)};
}

void ChooseMenu(const QStringList& captions) {
    QMenuBar* bar = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QMenuBar* b : top->findChildren<QMenuBar*>())
            if (b->isVisible() && !bar) bar = b;
    Require(bar != nullptr, QStringLiteral("no menu bar is shown"));
    // value(0) yields an empty string for an empty list, where an index would be out of range.
    QAction* a = entry(bar->actions(), captions.value(0));
    Require(a != nullptr, QStringLiteral("the menu bar has no menu %1").arg(captions.value(0)));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(a).center());
    // Menus opened from the menu bar do not block, so no timer is needed. For three captions the
    // bar is clicked once, then the second and the third caption are each clicked in whichever
    // menu is then the active pop-up.
    for (int i = 1; i < captions.size(); ++i) {
        QMenu* menu = openPopup();
        Require(menu != nullptr, QStringLiteral("the menu %1 did not open").arg(captions[i - 1]));
        a = entry(menu->actions(), captions[i]);
        Require(a != nullptr, QStringLiteral("the menu %1 has no entry %2").arg(captions[i - 1], captions[i]));
        Require(a->isEnabled(), QStringLiteral("the menu entry %1 is disabled").arg(captions[i]));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
    }
    done();
}

void ClickWorkbench(const QString& caption) {
    QWidget* bench = Find(nullptr, QStringLiteral("frmDocument"));
    auto* tabs = Find<QTabBar>(bench, QStringLiteral("qt_tabwidget_tabbar"));
    // The lists are searched before any tab is clicked, so the first round looks at the tab
    // already open. Each round needs all three lists visible, because Find throws for a missing
    // one.
    for (int tab = 0; tab < tabs->count(); ++tab) {
        for (const char* name : {"lstNav", "lstRelFunc", "lstRpt"}) {
            auto* list = Find<QListWidget>(bench, QLatin1String(name));
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                if (item->isHidden() || item->text() != caption) continue;
                WheelIntoSight(list, list->indexFromItem(item));
                // The rectangle is read after the scrolling, as the item's earlier position no
                // longer holds.
                clickAt(list->viewport(), list->visualItemRect(item).center());
                return;
            }
        }
        if (tab + 1 < tabs->count()) clickAt(tabs, tabs->tabRect(tab + 1).center());
    }
    throw StepFailure{QStringLiteral("no workbench icon %1").arg(caption)};
}

void Type(const QString& text) {
    for (const QChar c : text) {
        // The focus is asked for at each character, because a key may move it on, as full date
        // sections or a newly opened editor do.
        QWidget* target = focused();
        // Printable ASCII goes as real key presses, so 'A' (0x41) is a key while 单 (0x5355) is
        // committed as text.
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // What an input method sends when the user picks the word.
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(target, &commit);
        }
        // A shorter pause than after other actions: 20 characters wait about 100 ms instead of
        // 600.
        done(5);
    }
}

void Press(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(focused(), Qt::Key(key), modifiers);
    done();
}

void Choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    Require(index >= 0, QStringLiteral("%1 offers no \"%2\"").arg(combo->objectName(), text));
    if (combo->isEditable()) {
        // A box one may also type into opens its list from its arrow.
        Click(combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = true;
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
        clickAt(combo, arrow.center());
    } else {
        Click(combo);
    }
    // The list is a window of its own, which a loaded desktop maps late.
    Require(WaitUntil([combo] { return combo->view()->isVisible(); }),
            QStringLiteral("the list of %1 did not open").arg(combo->objectName()));
    // Home gives a known start at row 0, whatever was selected before; index 3 then takes three
    // presses of Down. If the list skips an entry on the way, the check at the end catches it.
    Press(Qt::Key_Home);
    for (int i = 0; i < index; ++i) Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Require(combo->currentText() == text,
            QStringLiteral("chose \"%1\" in %2, it shows \"%3\"").arg(text, combo->objectName(), combo->currentText()));
}

void Fill(QWidget* field, const QString& text) {
    Click(field);
    Press(Qt::Key_A, Qt::ControlModifier);
    // Deleting explicitly matters for an empty text: with nothing to type, the selected old
    // content would otherwise stay.
    Press(Qt::Key_Delete);
    Type(text);
    const QString shown = TextOf(field);
    Require(shown == text,
            QStringLiteral("typed \"%1\" into %2, it shows \"%3\"").arg(text, field->objectName(), shown));
}

void FillDate(QDateTimeEdit* field, const QDateTime& when) {
    Click(field);
    // The first section chosen with the keyboard; each full section then
    // moves on to the next, so only the digits are typed.
    Press(Qt::Key_Home);
    const QString format = field->displayFormat();
    // Selects the first section by the run of equal letters that opens the format: "yyyy-MM-dd"
    // gives four steps to the right, so the first digit typed replaces the whole year.
    for (qsizetype i = 0; i < format.size() && format[i] == format[0]; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
    const QString shown = when.toString(format);
    QString digits = shown;
    // 2026-03-15 becomes 20260315; the field supplies the separators, and the comparison below
    // includes them.
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    Type(digits);
    Require(field->text() == shown,
            QStringLiteral("typed %1 into %2, it shows %3").arg(shown, field->objectName(), field->text()));
}

QString TextOf(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(field)) return label->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) return spin->text();
    if (auto* button = qobject_cast<QAbstractButton*>(field)) return button->text();
    // Empty means either an empty field or a kind of widget not handled above.
    return {};
}

void Picture(const QString& file) {
    // Grabbing and saving take time that is not the program's, so they count as paused.
    const Pause pause;
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

qint64 PausedMs() { return pausedMs(); }

}  // namespace UserHands
