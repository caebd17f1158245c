/*
 * Gives an action its menu and sets, on the tool buttons already showing that action, how a click
 * opens it.
 */
#include "platform/ui/MenuButton.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace Ui {

void SetButtonMenu(QAction* button, QMenu* menu, MenuOpens opens) {
    if (!button) return;
    button->setMenu(menu);
    const auto mode = !menu                          ? QToolButton::DelayedPopup
                      : opens == MenuOpens::ByButton ? QToolButton::InstantPopup
                                                     : QToolButton::MenuButtonPopup;
    // A button that carries the action without having it as its default action keeps its mode.
    for (QObject* o : button->associatedObjects())
        if (auto* tool = qobject_cast<QToolButton*>(o); tool && tool->defaultAction() == button) tool->setPopupMode(mode);
}

}  // namespace Ui
