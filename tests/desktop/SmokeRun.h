#pragma once
// A smoke run (OSTREL_SMOKE_SCREENSHOT=<png>): the program starts as a user
// would start it, opens the first account set of the chooser, logs in as the
// administrator with OSTREL_SMOKE_PASSWORD (empty by default), pictures the
// main window and ends with exit code 0. With OSTREL_SMOKE_CANCEL=1 the
// chooser is cancelled instead, which ends the program. The windows are
// answered through the modal door; a window out of turn makes the exit
// code 3. Used by the smoke tests on the offscreen platform. With
// OSTREL_SMOKE_FIRST_START=<png> instead, it pictures the whole screen once
// the chooser shows and, after choosing the first account set, once the
// login window shows (<name>-login.png), and prints where the windows stand.
// Inert when neither variable is set.
#include <QString>

namespace SmokeRun {

bool Active();
// Scripts the chooser and the login; call before the start-up sequence
// shows any window.
void Start();
// Called when the chooser has closed: pictures the main window once the
// event loop runs, and ends the run.
void AfterChooser();

}  // namespace SmokeRun
