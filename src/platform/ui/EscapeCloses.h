#pragma once

class QWidget;

namespace Ui {

// Esc closes the window wherever the focus is inside it: its grids and
// trees take the key otherwise, and it would never reach the window. A
// field that claims Esc for itself (an open cell editor) keeps it.
void CloseOnEscape(QWidget& window);

}  // namespace Ui
