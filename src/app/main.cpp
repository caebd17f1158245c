// The entry procedure: the start-up sequence, then the event loop.
#include "core/mdlStartup.h"
#include "grid/GridStyle.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QTimer>

namespace {

// A smoke run pictures the main window once it has painted, then ends
// without the closing question.
std::unique_ptr<QWidget> WithSmokeShot(std::unique_ptr<QWidget> window) {
    const QString shot = qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT");
    if (!shot.isEmpty() && window) {
        QWidget* w = window.get();
        QTimer::singleShot(500, w, [w, shot] {
            w->grab().save(shot);
            QApplication::exit(0);  // quit() would ask the closing question
        });
    }
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel"));
    mdlMain::StartHooks hooks;
    hooks.Steps.InitGridDispFromDB = [] { mdlGridEx::InitGridDispFromDB(); };
    hooks.LoadMainWindow = [] { return WithSmokeShot(std::make_unique<frmMain>()); };
    hooks.CommandLine = mdlMain::GetCmdLineFile();
    return mdlMain::SubMain(hooks);
}
