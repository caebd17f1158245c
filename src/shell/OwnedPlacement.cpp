#include "shell/OwnedPlacement.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int kCascadeStep = 24;       // pixels between two cascaded windows
constexpr int kCascadeSteps = 8;       // windows before the cascade starts again
constexpr int kFrameGuessHeight = 30;  // title bar and borders, before the desktop has framed the window
constexpr const char* kPlacedProperty = "ostrelPlaced";
constexpr const char* kCascadedProperty = "ostrelCascaded";  // placed by the cascade, not by itself

}  // namespace

namespace OwnedPlacement {
namespace {

int columnsWidth(const Flex::FlexGrid& grid) {
    int twips = 0;
    for (int c = 0; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c)) twips += std::max(0, grid.ColWidth(c));
    return Flex::TwipsToPixels(twips);
}

}  // namespace

QRect Cascade(const QRect& area, const QSize& frame, int nth) {
    const int step = (nth % kCascadeSteps) * kCascadeStep;
    const QSize size = frame.boundedTo(area.size());
    QRect r(area.topLeft() + QPoint(step, step), size);
    if (r.right() > area.right()) r.moveRight(area.right());
    if (r.bottom() > area.bottom()) r.moveBottom(area.bottom());
    return r;
}

QSize ForGrids(const QRect& area, const QSize& frame, int missingGridWidth) {
    const QSize wanted(frame.width() + std::max(0, missingGridWidth), std::max(frame.height(), area.height() * 2 / 3));
    return wanted.boundedTo(area.size());
}

int MissingGridWidth(const QWidget& window) {
    int missing = 0;
    for (const Flex::FlexGrid* grid : window.findChildren<Flex::FlexGrid*>()) {
        if (!grid->isVisibleTo(&window) || grid->Cols() == 0) continue;
        const int scrollBar = grid->verticalScrollBar()->isVisible() ? grid->verticalScrollBar()->width() : 0;
        missing = std::max(missing, columnsWidth(*grid) + scrollBar + 2 * grid->frameWidth() - grid->width());
    }
    return missing;
}

}  // namespace OwnedPlacement

OwnedWindowPlacer::OwnedWindowPlacer(QWidget& main, QMdiArea& area) : QObject(&main), main_(main), area_(&area) {
    qApp->installEventFilter(this);
    Ui::SetClientArea([this] { return WorkArea(); });
}

OwnedWindowPlacer::~OwnedWindowPlacer() {
    Ui::SetClientArea({});
    qApp->removeEventFilter(this);
}

QRect OwnedWindowPlacer::WorkArea() const {
    if (!area_ || !main_.isVisible()) return {};
    QRect r(area_->mapToGlobal(QPoint(0, 0)), area_->size());
    if (const QScreen* screen = main_.screen()) r &= screen->availableGeometry();
    return r;
}

bool OwnedWindowPlacer::isOwned(const QWidget& window) const {
    if (&window == &main_ || !window.isWindow() || (window.windowType() & Qt::Popup) == Qt::Popup ||
        window.windowType() == Qt::ToolTip || window.windowType() == Qt::SplashScreen)
        return false;
    for (const QWidget* up = window.parentWidget(); up; up = up->parentWidget())
        if (up == &main_) return true;
    return false;
}

void OwnedWindowPlacer::Place(QWidget& window) {
    const QRect area = WorkArea();
    if (area.isEmpty()) return;
    Ui::ScaleToScreenOnce(window);
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() == window.size() ? QSize(0, kFrameGuessHeight) : frame.size() - window.size();
    const QSize frameSize = window.size() + margins;
    if (area.contains(QRect(frame.topLeft(), frameSize))) return;
    window.setProperty(kCascadedProperty, true);
    const QRect placed = OwnedPlacement::Cascade(area, frameSize, opened_++);
    window.resize(placed.size() - margins);
    window.move(placed.topLeft());
}

void OwnedWindowPlacer::settleInside(QWidget& window) {
    const QRect area = WorkArea();
    if (area.isEmpty() || !window.isVisible()) return;
    // Framed by now: its real frame is measured, and what a window did on
    // its own since it showed (a stored size, a layout that grew) is kept
    // inside the area too.
    const QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.size();
    // Only a window the cascade placed takes the size of its grids: one that
    // stood inside on its own (a stored or centred place) keeps its size.
    const bool lists = window.property(kCascadedProperty).toBool() && !window.findChildren<Flex::FlexGrid*>().isEmpty();
    const QSize wanted = lists ? OwnedPlacement::ForGrids(area, frame.size(), OwnedPlacement::MissingGridWidth(window))
                               : frame.size().boundedTo(area.size());
    QRect placed(frame.topLeft(), wanted);
    if (placed.right() > area.right()) placed.moveRight(area.right());
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    if (placed == frame) return;
    window.resize(wanted - margins);
    window.move(placed.topLeft());
}

bool OwnedWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!isOwned(*window) || window->property(kPlacedProperty).toBool()) return false;
    window->setProperty(kPlacedProperty, true);
    if (window->isModal()) {
        // A modal window (a message, a picker, a preview) stands where it
        // asks to or over the window it asks about, as Qt centred it; kept
        // off the bars where it fits below them, a stored place from a
        // larger screen or an older placement included.
        Ui::KeepInside(*window);
        QTimer::singleShot(200, window, [window] { Ui::KeepInside(*window); });
        return false;
    }
    Place(*window);
    // The grids get their columns as the window loads, and the desktop frames
    // the window: both are measured once done.
    QTimer::singleShot(0, window, [this, window] { settleInside(*window); });
    QTimer::singleShot(200, window, [this, window] { settleInside(*window); });
    return false;
}
