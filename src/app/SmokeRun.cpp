#include "SmokeRun.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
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

QString frameText(const QWidget* window) {
    return text(window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry());
}

// Chooses the first account set of the chooser.
void openFirstSet(dlgWzdFile* chooser) {
    auto* grid = chooser->findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
    if (!grid || grid->Rows() <= grid->FixedRows()) return;
    grid->SetRow(grid->FixedRows());
    // Queued: the login dialog it opens runs its own loop, in which the
    // driving timer must go on ticking.
    QMetaObject::invokeMethod(chooser, [chooser] { chooser->ButtonClick(QStringLiteral("OK")); },
                              Qt::QueuedConnection);
}

// One step of the run, driven by whatever window is in front.
void step(QTimer* timer, int& ticks) {
    if (stuck(ticks)) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* chooser = qobject_cast<dlgWzdFile*>(modal)) {
        openFirstSet(chooser);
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

// The first start as a user sees it: the chooser over the main window, then
// the login window. Each is pictured with the whole screen once the window
// manager has left it in place for a moment, and where the windows stand
// is printed (for the login window also whether its password is empty).
void pictureFirstStart(QTimer* timer, int& ticks) {
    static bool chooserDone = false;
    static QString last;
    static int still = 0;
    if (stuck(ticks)) return;
    QWidget* modal = QApplication::activeModalWidget();
    const frmMain* main = frmMain::Instance();
    if (!modal || !modal->isVisible() || !main || !main->isVisible()) return;
    auto* chooser = qobject_cast<dlgWzdFile*>(modal);
    const bool login = modal->objectName() == QLatin1String("frmLogin");
    if (chooserDone ? !login : !chooser) return;
    QScreen* screen = modal->screen();
    QString where = QStringLiteral("screen %1 main %2 %3 %4 %5")
                        .arg(text(screen->availableGeometry()), frameText(main),
                             main->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal"),
                             chooser ? QStringLiteral("chooser") : QStringLiteral("login"), frameText(modal));
    if (login) {
        const auto* pwd = modal->findChild<QLineEdit*>(QStringLiteral("txtPwd"));
        where += pwd && pwd->text().isEmpty() ? QStringLiteral(" password empty") : QStringLiteral(" password set");
    }
    still = where == last ? still + 1 : 0;
    last = where;
    if (still < 3) return;
    const QFileInfo picture(firstStartPath());
    screen->grabWindow(0).save(chooser ? picture.filePath()
                                       : picture.path() + u'/' + picture.completeBaseName() +
                                             QStringLiteral("-login.") + picture.suffix());
    std::printf("first start: %s\n", qPrintable(where));
    std::fflush(stdout);
    if (chooser) {
        chooserDone = true;
        openFirstSet(chooser);
        return;
    }
    timer->stop();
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
