/*
 * Swallows mouse, key, touch and similar input to one window while the object lives, through an
 * event filter on the application. Other events, such as painting and timers, pass, and so does
 * input to unrelated windows.
 */
#include "platform/ui/InputBlock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace Ui {

namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The application object must exist by now; a filter on it sees events before their receivers do.
InputBlock::InputBlock(QWidget& window) : window_(&window) { QCoreApplication::instance()->installEventFilter(this); }

InputBlock::~InputBlock() { QCoreApplication::instance()->removeEventFilter(this); }

// Returning true stops the event. The walk follows QObject parents, so a dialog parented to the
// window is blocked too.
bool InputBlock::eventFilter(QObject* receiver, QEvent* event) {
    if (!window_ || !isUserInput(event->type())) return false;
    // The window's own objects: its widgets, and its actions, which a shortcut reaches.
    for (QObject* o = receiver; o; o = o->parent())
        if (o == window_) return true;
    return false;
}

}  // namespace Ui
