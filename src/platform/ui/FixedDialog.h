#pragma once
// The frame of a fixed-size dialog: a title and a close button, nothing to
// minimise, maximise or drag to another size. X11 window managers offer
// maximise and minimise on any window whose size may change, whatever the
// window asks, so the size is fixed to the laid-out size when it first shows.
class QWidget;

namespace Ui {

void MakeFixedDialog(QWidget& dialog);

}  // namespace Ui
