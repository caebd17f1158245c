// The main window's minute timers: when the reminder timer shows the
// reminders and the web page, and what the single-login check does when the
// user has logged in elsewhere.
#include "AccountTestEnv.h"

#include "accounts/MainTimers.h"
#include "shell/ShellGlobals.h"
#include "shell/frmMain.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

TEST(MainTimers, RemindersAndTheWebPageComeAtTheirTicks) {
    const auto ticksOf = [](int showRemind, int flag, int minutes, bool web) {
        QList<int> ticks;
        for (int tick = 1; tick <= 15; ++tick) {
            const mdlSystem::UpdateTickPlan plan = mdlSystem::PlanUpdateTick(tick, showRemind, flag, minutes);
            if (web ? plan.webPage : plan.showRemind) ticks << tick;
        }
        return ticks;
    };
    EXPECT_EQ(ticksOf(1, 1, 5, false), QList<int>({1, 5, 10, 15}));
    EXPECT_EQ(ticksOf(1, 1, 0, false), QList<int>({1}));
    EXPECT_EQ(ticksOf(1, 0, 5, false), QList<int>({1}));
    EXPECT_EQ(ticksOf(0, 1, 5, false), QList<int>());
    EXPECT_EQ(ticksOf(0, 0, 0, true), QList<int>({3}));
    EXPECT_EQ(ticksOf(1, 1, 3, true), QList<int>({3}));
}

// A child window with unsaved work: it asks its question when it is closed.
class UnsavedChild : public QWidget {
public:
    int asked = 0;
protected:
    void closeEvent(QCloseEvent* e) override {
        ++asked;
        e->ignore();  // the user keeps it: the program ends all the same
    }
};

TEST(MainTimers, ALoginElsewhereLetsOpenWorkAskBeforeTheProgramEnds) {
    AccountTestEnv env(0);
    frmMain main;
    auto* child = new UnsavedChild;
    main.ShowChild(child);
    gAppExiting = false;
    mdlSystem::EndForLoginConflict(main);
    EXPECT_EQ(child->asked, 1);
    EXPECT_EQ(env.Ends(), 1);
    EXPECT_TRUE(gAppExiting);
    EXPECT_FALSE(main.DogTimer()->isActive());
    gAppExiting = false;
}

}  // namespace
