#pragma once
// How large a window opens and where, whatever screen the desk has: the one
// rule behind the main window's dialogs, pickers, previews and manual.
// A window designed for the smallest screen the shops use grows with a
// larger one; it stands inside the client area (the main window's work
// area, below its menu and toolbar) wherever it fits there, shrunk to it
// when it can be; else it covers as little of the bars as the screen lets
// it; and it never reaches past the screen's free area.
#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace Ui {

// The screen the windows' own sizes are designed for.
inline constexpr QSize kDesignedScreen(1366, 768);

// The designed size of a window on a screen with that free area: a window
// taking half the designed screen each way or more grows by the screen's
// own proportion past it, never past the area; a smaller dialog, or any
// window on a screen no larger than the designed one, keeps its size.
QSize ScaledToScreen(const QSize& designed, const QRect& available);

// Grows the window's designed size with its screen the first time it is
// asked: a window placed or loaded again keeps what it has then.
void ScaleToScreenOnce(QWidget& window);

// The frame a window of that frame takes: moved into the client area where
// it fits there, cut to the client area's size where a window no smaller
// than `least` still fits, else its top as near the client area's as the
// screen allows; cut to the screen and inside it. An empty client area is
// the screen.
QRect KeptInside(const QRect& frame, const QSize& least, const QRect& client, const QRect& screen);

// Where the windows open over: the main window installs its work area's
// source; none (or an area off the window's screen) means the whole screen.
void SetClientArea(std::function<QRect()> area);
QRect ClientArea();

// Whether the window manager frames the window at all.
bool HasFrame(const QWidget& window);
// The frame the window manager gave the window; none before it has.
QMargins OwnFrame(const QWidget& window);
// The frame the window manager gives (or will give) the window: its own
// once it has one, before that the frame of another framed window.
QMargins ExpectedFrame(const QWidget& window);

// Sizes and places the window by KeptInside over the client area on the
// window's screen, its minimum size as the least, its frame included; a
// window centred on the screen (CentreOnScreen) is left there.
void KeepInside(QWidget& window);

}  // namespace Ui
