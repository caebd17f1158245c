/*
 * Shows a text for 8000 ms in the status bar of the first visible main window, or of the first
 * hidden one if none is visible.
 */
#include "platform/ui/StatusNote.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace Ui {

namespace {
constexpr int kShownMs = 8000;
}

void ShowStatusNote(const QString& text) {
    QMainWindow* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        if (main && (!shown || (main->isVisible() && !shown->isVisible()))) shown = main;
    }
    if (shown) shown->statusBar()->showMessage(text, kShownMs);
}

}  // namespace Ui
