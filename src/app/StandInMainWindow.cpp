/*
 * Builds a plain main window with the application title in its title bar and centred inside; the
 * window owns the label, the caller the window.
 */
#include "app/StandInMainWindow.h"

#include "platform/ui/Prompt.h"

#include <QLabel>
#include <QMainWindow>

std::unique_ptr<QWidget> CreateMainWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setObjectName(QStringLiteral("frmMain"));
    window->setWindowTitle(Ui::AppTitle());
    auto* label = new QLabel(Ui::AppTitle(), window.get());
    label->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(label);
    window->resize(1024, 700);
    return window;
}
