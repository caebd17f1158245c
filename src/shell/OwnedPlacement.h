#pragma once
// Where the main window's owned windows (bills, lists, the goods, settings)
// open: inside its work area, below the menu and the toolbar whose buttons
// act on them, one after the other a little further down and right, and
// never past the screen. A window that lists records opens wide enough for
// its grid's columns and tall enough for more than a row, as far as the
// work area allows. A window already inside the work area (a stored
// placement) keeps its place. A modal window keeps the place it asks for
// or Qt gives it over its owner, moved inside the work area where it
// reaches over the bars or the screen's edge (Ui::KeepInside).
#include <QObject>
#include <QPointer>
#include <QRect>

class QMdiArea;
class QWidget;

namespace OwnedPlacement {

// The frame of a window of that frame size, the nth one opened (counted
// from 0), inside the area: the area's top left moved by a step per window
// (starting again after eight), the size cut to the area, and moved back so
// that it ends inside.
QRect Cascade(const QRect& area, const QSize& frame, int nth);

// The frame size for a window of that frame size that lists records: the
// extra width its grids need to show every column, and at least two thirds
// of the area's height; never more than the area.
QSize ForGrids(const QRect& area, const QSize& frame, int missingGridWidth);

// The pixels the window's widest grid lacks to show all of its columns.
int MissingGridWidth(const QWidget& window);

}  // namespace OwnedPlacement

// Places each owned window as it is first shown; installed by the main window.
class OwnedWindowPlacer : public QObject {
    Q_OBJECT
public:
    OwnedWindowPlacer(QWidget& main, QMdiArea& area);
    ~OwnedWindowPlacer() override;

    // The work area on the screen: the main window's child area.
    QRect WorkArea() const;
    // Places the window now (also what a first show does).
    void Place(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwned(const QWidget& window) const;
    // Once shown and framed: inside the area, and wide enough for its grids.
    void settleInside(QWidget& window);

    QWidget& main_;
    QPointer<QMdiArea> area_;
    int opened_ = 0;
};
