/*
 * Runs the program unattended when environment variables ask for it, answering its modal windows
 * and picturing what appears. Start queues the answers by window name and so has to come before
 * the account chooser opens; AfterChooser then posts the picture of the main window and the
 * requested commands to the event loop and ends the program. The handlers run later, inside the
 * dialogs, and report trouble through one shared failure flag, which AfterChooser's posted work
 * turns into exit code 3. Cancelling takes precedence over the first-start pictures, and these
 * over the plain login.
 */
#include "SmokeRun.h"

#include "SmokeCommands.h"

#include "accounts/dlgWzdFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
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
bool cancelling() { return qEnvironmentVariable("OSTREL_SMOKE_CANCEL") == QLatin1String("1"); }

// Handed out by reference so that callers can assign to it. It is set to true on trouble and not
// cleared again, so one early failure decides the outcome of the run.
bool& failed() {
    static bool value = false;
    return value;
}

// Rows() counts the heading rows too, so a grid with no more rows than FixedRows() lists no set.
// With one heading row, the first set is row 1, and it has to be current before OK is triggered.
void chooseFirstSet(QDialog& chooser) {
    auto* grid = chooser.findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
    if (!grid || grid->Rows() <= grid->FixedRows()) {
        std::fprintf(stderr, "smoke run: the chooser lists no account set\n");
        failed() = true;
        return;
    }
    grid->SetRow(grid->FixedRows());
    chooser.findChild<QAction*>(QStringLiteral("OK"))->trigger();
}

void logInAsAdministrator(QDialog& login) {
    auto* user = login.findChild<QComboBox*>(QStringLiteral("cmbUserID"));
    auto* pwd = login.findChild<QLineEdit*>(QStringLiteral("txtPwd"));
    auto* ok = login.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    if (!user || !pwd || !ok) return;
    user->setCurrentText(QStringLiteral("Admin"));
    pwd->setText(qEnvironmentVariable("OSTREL_SMOKE_PASSWORD"));
    ok->click();
}

// Size first, then position: 800 wide and 600 high at 10,20 becomes "800x600+10+20".
QString text(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The native window knows the frame the window manager put around it; a widget that has no native
// window yet falls back on its own geometry.
QString frameText(const QWidget* window) {
    return text(window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry());
}

// Where the main window and the dialog stand; for the login window also
// whether its password is empty.
QString placementText(const QDialog& window, bool login) {
    const frmMain* main = frmMain::Instance();
    QString where = QStringLiteral("screen %1 main %2 %3 %4 %5")
                        .arg(text(window.screen()->availableGeometry()),
                             main ? frameText(main) : QStringLiteral("0x0+0+0"),
                             main && main->isMaximized() ? QStringLiteral("maximised") : QStringLiteral("normal"),
                             login ? QStringLiteral("login") : QStringLiteral("chooser"), frameText(&window));
    if (login) {
        const auto* pwd = window.findChild<QLineEdit*>(QStringLiteral("txtPwd"));
        where += pwd && pwd->text().isEmpty() ? QStringLiteral(" password empty") : QStringLiteral(" password set");
    }
    return where;
}

// The first start as a user sees it: once the window manager has left the
// window in place for a moment, the whole screen is pictured and where the
// windows stand is printed.
void pictureWhenStill(QDialog& window, bool login) {
    // Counts samples in a row that equal the one before. The first has nothing to match, so the
    // count reaches 3 at the fourth equal sample, after about 800 ms; any move or resize starts it
    // again at 0.
    QString last;
    int still = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000) {
        // Waiting in a nested event loop keeps the windows painting and taking in the window
        // manager's moves; a plain sleep would freeze the very thing being watched.
        QEventLoop wait;
        QTimer::singleShot(200, &wait, &QEventLoop::quit);
        wait.exec();
        const QString where = placementText(window, login);
        still = where == last ? still + 1 : 0;
        last = where;
        if (still < 3) continue;
        // The login picture goes beside the chooser's: "first.png" leads to "first-login.png".
        // Window 0 stands for the whole screen, so frames and neighbouring windows are in the
        // picture.
        const QFileInfo picture(firstStartPath());
        window.screen()->grabWindow(0).save(login ? picture.path() + u'/' + picture.completeBaseName() +
                                                        QStringLiteral("-login.") + picture.suffix()
                                                  : picture.filePath());
        std::printf("first start: %s\n", qPrintable(where));
        std::fflush(stdout);
        return;
    }
    std::fprintf(stderr, "smoke run: the window never stood still\n");
    failed() = true;
}

}  // namespace

bool Active() { return !shotPath().isEmpty() || !firstStartPath().isEmpty(); }

void Start() {
    if (!Active()) return;
    // Lives for the whole run: every modal window goes through it.
    auto* script = new Ui::ModalScript([](const QString& what) {
        std::fprintf(stderr, "smoke run: %s\n", qPrintable(what));
        failed() = true;
    });
    if (cancelling()) {
        script->Then(QStringLiteral("dlgWzdFile"),
                     [](QDialog& chooser) { chooser.findChild<QAction*>(QStringLiteral("Cancel"))->trigger(); });
        return;
    }
    if (!firstStartPath().isEmpty()) {
        // Pictures the chooser and the login window; the login is then left
        // open, so it is cancelled, and so is the chooser, which ends the run.
        script->Then(QStringLiteral("dlgWzdFile"), [](QDialog& chooser) {
            // Pictured before the choice, since triggering OK moves the program on from the
            // chooser.
            pictureWhenStill(chooser, false);
            chooseFirstSet(chooser);
        });
        script->Then(QStringLiteral("frmLogin"), [](QDialog& login) { pictureWhenStill(login, true); });
        return;
    }
    script->Then(QStringLiteral("dlgWzdFile"), chooseFirstSet);
    script->Then(QStringLiteral("frmLogin"), logInAsAdministrator);
}

// The work is posted, not done here, because QApplication::exit only has an effect once the event
// loop is running.
void AfterChooser() {
    if (shotPath().isEmpty() || cancelling()) return;
    QTimer::singleShot(0, qApp, [] {
        frmMain* main = frmMain::Instance();
        if (failed() || !main || !main->FileOpened()) {
            std::fprintf(stderr, "smoke run: no account set was opened\n");
            QApplication::exit(3);
            return;
        }
        // Taken before the commands run, as those open windows and may change the bars.
        main->grab().save(shotPath());
        std::printf("smoke run: %s\n", qPrintable(main->windowTitle()));
        SmokeCommands::Run(*main, QFileInfo(shotPath()).absolutePath());
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

}  // namespace SmokeRun
