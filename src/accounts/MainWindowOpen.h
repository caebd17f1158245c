#pragma once
// What the main window does with the account set the user has just logged
// into, and its wiring to this layer.
class frmMain;

namespace mdlSystem {

// The set's version and business parameters, the user's rights, the
// colour and size groups, the status panes and caption, the window marked
// as holding a set, the workbench page (when it is not the active child)
// and the reminder timer started. Nothing runs when the account set is not connected.
void OpenFileInMainWindow(frmMain& main);
// A new workbench page, loaded and shown filling the window.
void OpenWorkbench(frmMain& main);

// Makes the above the window's open-file step, DBAdoConnect the
// reconnection of the single-login check, and starts handling the ticks of
// both timers.
void ConnectMainWindow(frmMain& main);

}  // namespace mdlSystem
