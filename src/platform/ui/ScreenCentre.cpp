#include "platform/ui/ScreenCentre.h"

#include "platform/ui/WindowFit.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace Ui {
namespace {

// How long after its first show a window may still get its frame.
constexpr int kFrameWaitMs = 3000;

QScreen* openingScreen(const QWidget& window) {
    if (const QWidget* parent = window.parentWidget()) return parent->window()->screen();
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) return screen;
    return QGuiApplication::primaryScreen();
}

// The window manager's frame in the middle of the screen, give or take the
// rounding of an odd difference.
bool framedAndCentred(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = openingScreen(window);
    if (!handle || !screen || OwnFrame(window).isNull()) return false;
    return (handle->frameGeometry().center() - screen->availableGeometry().center()).manhattanLength() <= 2;
}

void centre(QWidget& window) {
    const QScreen* screen = openingScreen(window);
    if (!screen) return;
    const QMargins frame = ExpectedFrame(window);
    const QSize outer = window.size().grownBy(frame);
    const QRect area = screen->availableGeometry();
    const QPoint corner(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    // The window proper goes inside its frame. move() places it by the
    // frame that the widget has on record, which lags behind the window
    // manager's: the difference is taken out.
    const QPoint inner = corner + QPoint(frame.left(), frame.top());
    window.move(inner - (window.geometry().topLeft() - window.pos()));
}

// Centres its window again at its first show (its size is final then) and
// as soon as the window manager's frame is known, until the window has
// stood centred in its frame for a moment; then it goes. The frame is
// looked for on a timer: framing does not always move the window, so no
// event tells of it.
class Recentre : public QObject {
public:
    explicit Recentre(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        if (window.isVisible()) shown();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !shown_) {
            centre(window_);
            shown();
        }
        return false;
    }

private:
    void shown() {
        shown_ = true;
        window_.removeEventFilter(this);
        if (!HasFrame(window_) || !framedLater()) {
            deleteLater();
            return;
        }
        auto* poll = new QTimer(this);
        QObject::connect(poll, &QTimer::timeout, this, [this] {
            if (framedAndCentred(window_)) {
                if (++centredPolls_ >= kCentredPolls) deleteLater();
                return;
            }
            centredPolls_ = 0;
            if (!OwnFrame(window_).isNull()) centre(window_);
            if (++polls_ * kPollMs >= kFrameWaitMs) deleteLater();
        });
        poll->start(kPollMs);
    }
    // Platforms without a window manager never frame a window.
    static bool framedLater() {
        const QString platform = QGuiApplication::platformName();
        return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
    }

    static constexpr int kPollMs = 20;
    static constexpr int kCentredPolls = 5;
    QWidget& window_;
    bool shown_ = false;
    int polls_ = 0;
    int centredPolls_ = 0;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    window.setProperty(kCentredOnScreen, true);
    centre(window);
    new Recentre(window);
}

}  // namespace Ui
