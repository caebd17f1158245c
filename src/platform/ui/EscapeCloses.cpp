/*
 * Gives a window an Esc shortcut, owned by the window, that calls its close().
 */
#include "platform/ui/EscapeCloses.h"

#include <QShortcut>
#include <QWidget>

namespace Ui {

void CloseOnEscape(QWidget& window) {
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
}

}  // namespace Ui
