#pragma once
// The two minute timers of the main window once an account set is open:
// the reminder timer (the reminder window, and once a day the web page of
// the installation) and the single-login check, which ends the program when
// the same user has logged in from another computer.
class frmMain;

namespace mdlSystem {

// What tick n (from 1) of the reminder timer does, by the reminder settings.
struct UpdateTickPlan {
    bool showRemind = false;
    bool webPage = false;  // the web page, when it was not opened today
};
UpdateTickPlan PlanUpdateTick(int tick, int showRemind, int remindMinutesFlag, int remindMinutes);

// The handlers; the tick count is kept with the window's timer.
void OnUpdateTick(frmMain& main);
void OnDogTick(frmMain& main);
// The user was logged in elsewhere: every open window is closed (each asks
// its own question about unsaved work), then the program ends.
void EndForLoginConflict(frmMain& main);

// Wires both timers of the window to their handlers.
void ConnectMainTimers(frmMain& main);

}  // namespace mdlSystem
