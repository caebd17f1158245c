#pragma once
// A smoke run (OSTREL_SMOKE_SCREENSHOT=<png>): the program starts as a user
// would start it, opens the first account set of the chooser, logs in as the
// administrator with OSTREL_SMOKE_PASSWORD (empty by default), pictures the
// main window and ends with exit code 0. Used by the smoke test on the
// offscreen platform. With OSTREL_SMOKE_FIRST_START=<png> instead, it
// pictures the whole screen once the chooser shows and, after choosing the
// first account set, once the login window shows (<name>-login.png), and
// prints where the windows stand. Inert when neither variable is set.
#include <QString>

namespace SmokeRun {

bool Active();
// Starts the driver; call before the start-up sequence shows any window.
void Start();

}  // namespace SmokeRun
