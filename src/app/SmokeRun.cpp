#include "SmokeRun.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <cstdio>

namespace SmokeRun {
namespace {

QString shotPath() { return qEnvironmentVariable("OSTREL_SMOKE_SCREENSHOT"); }
QString firstStartPath() { return qEnvironmentVariable("OSTREL_SMOKE_FIRST_START"); }

bool stuck(int& ticks) {
    if (++ticks <= 300) return false;  // about a minute: something waits for an answer nobody gives
    std::fprintf(stderr, "smoke run: stuck\n");
    QApplication::exit(3);
    return true;
}

QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// One step of the run, driven by whatever window is in front.
void step(QTimer* timer, int& ticks) {
    if (stuck(ticks)) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* chooser = qobject_cast<dlgWzdFile*>(modal)) {
        if (auto* grid = chooser->findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
            grid && grid->Rows() > grid->FixedRows()) {
            grid->SetRow(grid->FixedRows());
            // Queued: the login dialog it opens runs its own loop, in which
            // this timer must go on ticking.
            QMetaObject::invokeMethod(chooser, [chooser] { chooser->ButtonClick(QStringLiteral("OK")); },
                                      Qt::QueuedConnection);
        }
        return;
    }
    if (modal && modal->objectName() == QLatin1String("frmLogin")) {
        auto* user = modal->findChild<QComboBox*>(QStringLiteral("cmbUserID"));
        auto* pwd = modal->findChild<QLineEdit*>(QStringLiteral("txtPwd"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (!user || !pwd || !ok) return;
        user->setCurrentText(QStringLiteral("Admin"));
        pwd->setText(qEnvironmentVariable("OSTREL_SMOKE_PASSWORD"));
        QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
        return;
    }
    frmMain* main = frmMain::Instance();
    if (modal || !main || !main->isVisible() || !main->FileOpened()) return;
    timer->stop();
    QTimer::singleShot(300, main, [main] {
        main->grab().save(shotPath());
        std::printf("smoke run: %s\n", qPrintable(main->windowTitle()));
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

// The first start as a user sees it: once the chooser shows over the main
// window and the window manager has left both in place for a moment, the
// whole screen is pictured and where the windows stand is printed.
void pictureFirstStart(QTimer* timer, int& ticks) {
    static QString last;
    static int still = 0;
    if (stuck(ticks)) return;
    auto* chooser = qobject_cast<dlgWzdFile*>(QApplication::activeModalWidget());
    const frmMain* main = frmMain::Instance();
    if (!chooser || !chooser->isVisible() || !main || !main->isVisible()) return;
    QScreen* screen = chooser->screen();
    const QString where = QStringLiteral("screen %1 main %2 %3 chooser %4")
                              .arg(text(screen->availableGeometry()), text(main->windowHandle()->frameGeometry()),
                                   main->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal"),
                                   text(chooser->windowHandle()->frameGeometry()));
    still = where == last ? still + 1 : 0;
    last = where;
    if (still < 3) return;
    timer->stop();
    screen->grabWindow(0).save(firstStartPath());
    std::printf("first start: %s\n", qPrintable(where));
    std::fflush(stdout);
    QApplication::exit(0);
}

}  // namespace

bool Active() { return !shotPath().isEmpty() || !firstStartPath().isEmpty(); }

void Start() {
    if (!Active()) return;
    auto* timer = new QTimer(qApp);
    auto* ticks = new int(0);
    const auto drive = firstStartPath().isEmpty() ? step : pictureFirstStart;
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ticks, drive] { drive(timer, *ticks); });
    timer->start(200);
}

}  // namespace SmokeRun
