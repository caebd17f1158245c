#include "ShopDay.h"

#include "ShopDaySteps.h"
#include "UserHands.h"

#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace ShopDay {
namespace {

QString folder() { return qEnvironmentVariable("OSTREL_SHOP_DAY"); }

Day& day() {
    static Day value = [] {
        Day d;
        d.folder = folder();
        return d;
    }();
    return value;
}

void say(const QString& line) {
    std::printf("shop day: %s\n", qPrintable(line));
    std::fflush(stdout);
}

int& stepNumber() {
    static int number = 0;
    return number;
}

QString picturePath(int number, const QString& step) {
    return QDir(day().folder).filePath(QStringLiteral("%1-%2.png").arg(number, 2, 10, QChar(u'0')).arg(step));
}

// Runs one step; a failure is told with the step's name and pictured.
bool runStep(const QString& name, const std::function<void()>& run) {
    // The login runs inside the chooser's turn: each step keeps its number.
    const int number = ++stepNumber();
    try {
        run();
        UserHands::Settle(100);
        UserHands::ThrowNoted();
        UserHands::Picture(picturePath(number, name));
        say(name + QStringLiteral(" ok"));
        return true;
    } catch (const UserHands::StepFailure& failure) {
        UserHands::Picture(picturePath(number, name + QStringLiteral("-failed")));
        say(name + QStringLiteral(" FAILED: ") + failure.what);
        return false;
    }
}

// Milliseconds since the process started, by the system's count (in its
// clock ticks).
qint64 sinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    // The fields after the program's name, which may hold spaces: the start is the 22nd field.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20) return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - fields.at(19).toLongLong() * 1000 / sysconf(_SC_CLK_TCK);
}

void sayStartUp() {
    const qint64 wall = sinceProcessStart(), paused = UserHands::PausedMs();
    say(QStringLiteral("start-up to the main window: %1 ms (%2 ms since the process started, less %3 ms of the "
                       "scripted hands' pauses and pictures)")
            .arg(wall - paused).arg(wall).arg(paused));
}

bool& startFailed() {
    static bool value = false;
    return value;
}

// A modal window's turn as a step of the day.
Ui::ModalScript::Act asStep(const QString& name, std::function<void(QDialog&)> answer) {
    return [name, answer](QDialog& dialog) {
        if (!runStep(name, [&] {
                UserHands::AwaitShown(&dialog);
                answer(dialog);
            }))
            startFailed() = true;
    };
}

}  // namespace

bool Active() { return !folder().isEmpty(); }

void Start() {
    if (!Active()) return;
    QDir().mkpath(day().folder);
    // Both live for the whole run: a window or message that no step
    // scripted fails the step that was running.
    auto* modals = new Ui::ModalScript([](const QString& what) { UserHands::NoteFailure(what); });
    auto* prompts = new Ui::PromptScript(
        [](const QString& what) { UserHands::NoteFailure(QStringLiteral("unscripted message: ") + what); });
    if (OnFreshServer()) {
        modals->Then(QStringLiteral("frmLoginDB"), asStep(QStringLiteral("server-password"), EnterServerPassword));
        prompts->ThenButton(Ui::Answer::Ok);  // create the 项目库
        modals->Then(QStringLiteral("dlgInputDB"), asStep(QStringLiteral("create-manager-db"), ConfirmManagerDb));
        prompts->ThenButton(Ui::Answer::Ok);  // built, with the demo sets
    }
    modals->Then(QStringLiteral("dlgWzdFile"), asStep(QStringLiteral("choose-demo-set"), [prompts](QDialog& chooser) {
                     if (OnFreshServer()) {
                         UserHands::Require(prompts->AskedTexts() == ServerFirstStartMessages(),
                                            QStringLiteral("the first start on the server said [%1]")
                                                .arg(prompts->AskedTexts().join(u'|')));
                         RequireBothDemoSets(chooser);
                     }
                     ChooseDemoSet(chooser);
                 }));
    modals->Then(QStringLiteral("frmLogin"), asStep(QStringLiteral("log-in"), LogIn));
}

void AfterChooser() {
    if (!Active()) return;
    QTimer::singleShot(0, qApp, [] {
        frmMain* main = frmMain::Instance();
        if (startFailed() || !main || !main->FileOpened()) {
            say(QStringLiteral("no account set was opened"));
            QApplication::exit(1);
            return;
        }
        sayStartUp();
        UserHands::Settle(500);
        // On a fresh server only the first sale: the rest of the day is the embedded edition's.
        for (const Step& step : OnFreshServer() ? FirstTenMinutesSteps() : DaySteps()) {
            if (!runStep(step.name, [&] { step.run(day()); })) {
                QApplication::exit(1);
                return;
            }
        }
        say(QStringLiteral("done"));
        QApplication::exit(0);  // quit() would ask the closing question
    });
}

}  // namespace ShopDay
