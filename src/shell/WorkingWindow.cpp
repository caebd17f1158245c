/*
 * Keeps track of the window in use from events seen across the application. The event filter
 * passes an owned window to use(), which moves it to the end of owned_, and a click or key inside
 * the frame to UseFrame(), which gives the frame precedence. Current() reads that state.
 */
#include "shell/WorkingWindow.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>

WorkingWindow::WorkingWindow(QWidget& main, QMdiArea& frame) : QObject(&main), main_(main), frame_(&frame) {
    qApp->installEventFilter(this);
}

WorkingWindow::~WorkingWindow() { qApp->removeEventFilter(this); }

QWidget* WorkingWindow::Current() const {
    if (!frameInUse_) {
        // Searching from the back skips hidden and destroyed windows, so closing the latest one
        // falls back to the one used before it.
        for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
            if (*it && (*it)->isVisible()) return *it;
    }
    QMdiSubWindow* sub = frame_ ? frame_->currentSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

void WorkingWindow::UseFrame() {
    if (frameInUse_) return;
    frameInUse_ = true;
    Q_EMIT Changed();
}

bool WorkingWindow::isOwned(const QWidget* window) const {
    // Qt::Tool contains the Popup bits, so this mask leaves out floating tool windows as well as
    // menus.
    if (window == &main_ || window->isModal() || (window->windowType() & Qt::Popup) == Qt::Popup ||
        window->windowType() == Qt::ToolTip)
        return false;
    for (const QWidget* up = window->parentWidget(); up; up = up->parentWidget())
        if (up == &main_) return true;
    return false;
}

void WorkingWindow::use(QWidget* owned) {
    // Dropping the old entry first keeps each window in the list once, with the latest at the
    // back.
    std::erase_if(owned_, [owned](const QPointer<QWidget>& w) { return !w || w == owned; });
    owned_.emplace_back(owned);
    frameInUse_ = false;
    Q_EMIT Changed();
}

bool WorkingWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::WindowActivate && type != QEvent::MouseButtonPress && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    QWidget* window = widget->window();
    if (window == &main_) {
        // The main window's own bars leave the window in use as it is.
        if (type != QEvent::WindowActivate && frame_ && (widget == frame_ || frame_->isAncestorOf(widget))) UseFrame();
    } else if (isOwned(window) && (owned_.empty() || owned_.back() != window || frameInUse_)) {
        use(window);
    }
    return false;
}
