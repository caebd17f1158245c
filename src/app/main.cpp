// The entry procedure. Until the start-up sequence exists, the program shows
// its main window frame with the application title.
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostrel"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(Ui::AppTitle());
    window.setCentralWidget(new QLabel(Ui::AppTitle(), &window));
    window.resize(1024, 700);
    window.show();
    // A smoke run: picture the window once it has painted, then end.
    const QString shot = qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT");
    if (!shot.isEmpty())
        QTimer::singleShot(500, &window, [&window, shot] {
            window.grab().save(shot);
            QApplication::quit();
        });
    return app.exec();
}
