#pragma once
// Windows that open centred on the screen go through this one helper: the
// window, frame included, is put in the middle of the free area of the
// screen it opens on (its parent's screen, else the one under the mouse).
// A window manager frames a window only once it shows, so the window is
// centred again at its first show and once more when its frame is known.
class QWidget;

namespace Ui {

// Marks the windows centred here: they stay centred (see WindowFit.h).
inline constexpr const char* kCentredOnScreen = "ostrelCentredOnScreen";

void CentreOnScreen(QWidget& window);

}  // namespace Ui
