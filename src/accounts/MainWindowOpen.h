#pragma once
// What the main window does with the account set the user has just logged
// into, and its wiring to this layer.
class frmMain;

namespace mdlSystem {

// The set's version and business parameters, the user's rights, the
// status panes and caption, the window marked as holding a set, and its
// reminder timer started.
void OpenFileInMainWindow(frmMain& main);

// Makes the above the window's open-file step, and DBAdoConnect the
// reconnection of the single-login check.
void ConnectMainWindow(frmMain& main);

}  // namespace mdlSystem
