// The entry procedure: the start-up sequence, then the event loop.
#include "app/StandInMainWindow.h"
#include "core/mdlStartup.h"

#include <QApplication>
#include <QTimer>

namespace {

// A smoke run pictures the main window once it has painted, then ends.
std::unique_ptr<QWidget> WithSmokeShot(std::unique_ptr<QWidget> window) {
    const QString shot = qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT");
    if (!shot.isEmpty() && window) {
        QWidget* w = window.get();
        QTimer::singleShot(500, w, [w, shot] {
            w->grab().save(shot);
            QApplication::quit();
        });
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel"));
    mdlMain::StartHooks hooks;
    hooks.LoadMainWindow = [] { return WithSmokeShot(CreateMainWindow()); };
    hooks.CommandLine = mdlMain::GetCmdLineFile();
    return mdlMain::SubMain(hooks);
}
