#pragma once
// A smoke run (OSTREL_SMOKE_SCREENSHOT=<png>): the program starts as a user
// would start it, opens the first account set of the chooser, logs in as the
// administrator with OSTREL_SMOKE_PASSWORD (empty by default), pictures the
// main window and ends with exit code 0. Used by the smoke test on the
// offscreen platform; inert when the variable is not set.
#include <QString>

namespace SmokeRun {

bool Active();
// Starts the driver; call before the start-up sequence shows any window.
void Start();

}  // namespace SmokeRun
