/*
 * Handles the ticks of the main window's two timers. One counts its ticks and lets PlanUpdateTick,
 * which touches no state, decide between the reminder and the daily web page; the other checks for
 * a second login and shuts the program down on a conflict. Exceptions in either tick handler are
 * logged there, so they don't reach Qt's event loop.
 */
#include "accounts/MainTimers.h"

#include "core/StartupGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "core/mdlSystemDb.h"
#include "shell/ShellGlobals.h"
#include "shell/WebLinks.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace mdlSystem {
namespace {

constexpr char kTickProperty[] = "ticks";
constexpr int kWebPageTick = 3;

void showRemind() { mdlNav::OpenWindow({QStringLiteral("ShowRemind"), 0}); }

void openDailyWebPage() {
    // The old default date makes a workstation without the setting count as not yet shown today.
    const QString stored = mdlReg::GetRegSetting(QStringLiteral("ShowDate"), QStringLiteral("2010-10-01")).toString();
    const QDate shown = QDate::fromString(stored, Qt::ISODate);
    if (!shown.isValid()) throw std::runtime_error("ShowDate: " + stored.toStdString());
    if (shown.daysTo(QDate::currentDate()) == 0) return;
    QString url = gURL;
    GoWebURL(url);
    mdlReg::SaveRegSetting(QStringLiteral("ShowDate"), QDate::currentDate().toString(Qt::ISODate));
}

}  // namespace

UpdateTickPlan PlanUpdateTick(int tick, int showRemind, int remindMinutesFlag, int remindMinutes) {
    UpdateTickPlan plan;
    if (showRemind == 1) {
        // The first tick shows the reminder whatever the minutes setting says.
        if (tick == 1) {
            plan.showRemind = true;
            return plan;
        }
        // The test for zero must come before the modulo. With remindMinutes at 15 the reminder
        // returns at ticks 15, 30 and 45.
        plan.showRemind = remindMinutesFlag == 1 && remindMinutes != 0 && tick % remindMinutes == 0;
    }
    plan.webPage = tick == kWebPageTick;
    return plan;
}

void OnUpdateTick(frmMain& main) {
    try {
        QTimer* timer = main.UpdateTimer();
        // An unset property reads as 0, so the first tick is number 1.
        const int tick = timer->property(kTickProperty).toInt() + 1;
        timer->setProperty(kTickProperty, tick);
        const UpdateTickPlan plan = PlanUpdateTick(tick, gShowRemind, gShowRemindMinutesFlag, gRemindMinutes);
        if (plan.showRemind) showRemind();
        if (plan.webPage) openDailyWebPage();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(&main, QStringLiteral("timUpdate_Timer"), {}, e);
    }
}

void OnDogTick(frmMain& main) {
    try {
        if (main.FileOpened() && !CheckLoginConflict({}, {})) EndForLoginConflict(main);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(&main, QStringLiteral("timDog_Timer"), {}, e);
    }
}

void EndForLoginConflict(frmMain& main) {
    // Flag and timers come first: closing windows may ask questions, and no further tick should
    // start a second shutdown meanwhile.
    gAppExiting = true;
    main.DogTimer()->stop();
    main.UpdateTimer()->stop();
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList()) sub->close();
    // Closing one window may delete others in the list, so each is held by a QPointer and tested
    // before use.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &main && w->isVisible()) windows << w;
    }
    for (const QPointer<QWidget>& w : windows) {
        if (w) w->close();
    }
    EndProgram();
}

void ConnectMainTimers(frmMain& main) {
    QObject::connect(main.UpdateTimer(), &QTimer::timeout, &main, [&main] { OnUpdateTick(main); });
    QObject::connect(main.DogTimer(), &QTimer::timeout, &main, [&main] { OnDogTick(main); });
}

}  // namespace mdlSystem
