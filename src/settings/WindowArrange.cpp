/*
 * Lays the visible, unminimised child windows of an MDI area out as even strips that together fill
 * its viewport.
 */
#include "settings/WindowArrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace WindowArrange {

void Tile(QMdiArea& area, Qt::Orientation orientation) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList())
        if (w->isVisible() && !w->isMinimized()) windows << w;
    if (windows.isEmpty()) return;
    const QRect space = area.viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* w = windows[i];
        if (w->isMaximized()) w->showNormal();
        if (orientation == Qt::Horizontal) {
            // Both edges come from the index, so rounding leaves neither gap nor overlap: width
            // 100 with three windows gives edges 0, 33, 66 and 100.
            const int left = space.width() * i / n, right = space.width() * (i + 1) / n;
            w->setGeometry(left, 0, right - left, space.height());
        } else {
            const int top = space.height() * i / n, bottom = space.height() * (i + 1) / n;
            w->setGeometry(0, top, space.width(), bottom - top);
        }
    }
}

}  // namespace WindowArrange
