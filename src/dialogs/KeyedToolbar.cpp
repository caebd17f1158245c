/*
 * Builds a toolbar whose buttons all report to one handler by key.
 */
#include "dialogs/KeyedToolbar.h"

#include <QAction>
#include <QToolBar>

namespace Dialogs {

QToolBar* KeyedToolbar(QWidget* parent, const QString& name,
                       std::initializer_list<std::pair<const char*, const char*>> buttons,
                       std::function<void(const QString& key)> onPress) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const auto& [key, caption] : buttons) {
        QAction* button = bar->addAction(QString::fromUtf8(caption));
        button->setObjectName(QString::fromLatin1(key));
        // Each button keeps its own copy of the handler and key, so whatever the handler captures
        // by reference or pointer must live as long as the bar.
        QObject::connect(button, &QAction::triggered, bar, [onPress, k = button->objectName()] { onPress(k); });
    }
    return bar;
}

}  // namespace Dialogs
