/*
 * Sizes and places windows by plain rectangle arithmetic, kept apart from the widgets it is
 * applied to. KeepInside adds the frame to the window's geometry, lets KeptInside fit that outer
 * rectangle, and takes the frame off again before it resizes and moves the widget. The client area
 * is asked for afresh through the installed function at each call.
 */
#include "platform/ui/WindowFit.h"

#include "platform/ui/ScreenCentre.h"

#include <QApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace Ui {
namespace {

std::function<QRect()>& clientSource() {
    static std::function<QRect()> source;
    return source;
}

// One axis: inside the client's span when the length fits there, else from
// the client's start as far as the screen lets it (the bars before the
// client area are covered last).
int placedOn(int at, int length, int clientStart, int clientLength, int screenStart, int screenLength) {
    // With a client span from 100, 800 long, a length of 300 at 700 is moved to 100 + 800 - 300 =
    // 600.
    if (length <= clientLength) return std::clamp(at, clientStart, clientStart + clientLength - length);
    // On a screen from 0 to 1000, a length of 950 for that same client starts at min(100, 50) =
    // 50. The outer max keeps the start on the screen.
    return std::max(screenStart, std::min(clientStart, screenStart + screenLength - length));
}

}  // namespace

QSize ScaledToScreen(const QSize& designed, const QRect& available) {
    // Large means at least half the designed screen in both directions; smaller windows keep their
    // designed size on every screen.
    const bool large = designed.width() * 2 >= kDesignedScreen.width() && designed.height() * 2 >= kDesignedScreen.height();
    const double factor = std::min(double(available.width()) / kDesignedScreen.width(),
                                   double(available.height()) / kDesignedScreen.height());
    // Cutting a window to a smaller screen is its placement's work.
    if (!large || factor <= 1) return designed;
    return QSize(int(designed.width() * factor), int(designed.height() * factor)).boundedTo(available.size());
}

void ScaleToScreenOnce(QWidget& window) {
    static constexpr const char* kScaled = "ostrelScaled";
    if (window.property(kScaled).toBool()) return;
    // The mark stays on the widget, since a second call would enlarge the already enlarged size
    // again.
    window.setProperty(kScaled, true);
    if (const QScreen* screen = window.screen()) window.resize(ScaledToScreen(window.size(), screen->availableGeometry()));
}

QRect KeptInside(const QRect& frame, const QSize& least, const QRect& client, const QRect& screen) {
    // A client area that is empty or lies on another screen is of no use here, so the whole screen
    // takes its place.
    const QRect area = client.isEmpty() || !client.intersects(screen) ? screen : client & screen;
    QSize size = frame.size();
    // A side is cut only if the least size fits the area: 900 in an area of 800 becomes 800 with a
    // least width of 700, but stays 900 with 850.
    if (size.width() > area.width() && least.width() <= area.width()) size.setWidth(area.width());
    if (size.height() > area.height() && least.height() <= area.height()) size.setHeight(area.height());
    size = size.boundedTo(screen.size());
    return QRect(placedOn(frame.x(), size.width(), area.x(), area.width(), screen.x(), screen.width()),
                 placedOn(frame.y(), size.height(), area.y(), area.height(), screen.y(), screen.height()), size.width(),
                 size.height());
}

void SetClientArea(std::function<QRect()> area) { clientSource() = std::move(area); }

QRect ClientArea() { return clientSource() ? clientSource()() : QRect(); }

bool HasFrame(const QWidget& window) { return !window.windowFlags().testFlag(Qt::FramelessWindowHint); }

QMargins OwnFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QMargins ExpectedFrame(const QWidget& window) {
    if (!HasFrame(window)) return {};
    if (const QMargins own = OwnFrame(window); !own.isNull()) return own;
    // A window not yet framed reports null margins, so the frame of another visible window stands
    // in for it.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || !HasFrame(*other)) continue;
        if (const QMargins frame = OwnFrame(*other); !frame.isNull()) return frame;
    }
    return {};
}

void KeepInside(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || window.property(kCentredOnScreen).toBool()) return;
    const QMargins frame = ExpectedFrame(window);
    const QRect outer = window.geometry().marginsAdded(frame);
    // The frame is added because KeptInside compares this with outer sizes.
    const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame);
    const QRect placed = KeptInside(outer, least, ClientArea(), screen->availableGeometry());
    if (placed == outer) return;
    const QRect inner = placed.marginsRemoved(frame);
    window.resize(inner.size());
    // move() places the window by the frame the widget has on record, which
    // lags behind the window manager's: the difference is taken out.
    window.move(inner.topLeft() - (window.geometry().topLeft() - window.pos()));
}

}  // namespace Ui
