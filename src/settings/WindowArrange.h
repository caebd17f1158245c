#pragma once
// Arrangement of the main window's child windows in even strips.
#include <Qt>

class QMdiArea;

namespace WindowArrange {

// Qt::Horizontal puts the windows side by side, Qt::Vertical one above the
// other; minimised windows keep their place.
void Tile(QMdiArea& area, Qt::Orientation orientation);

}  // namespace WindowArrange
