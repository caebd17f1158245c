#pragma once
// What the program is made of, put together once before the start-up
// sequence: the windows each folder builds registered with the window
// requests, the hooks that lower folders call filled in (the main window,
// the grid layouts, the server restore), the application's name and
// translation. Call after the application object exists; the hooks returned
// go to mdlMain::SubMain.
#include "core/mdlStartup.h"

namespace Wiring {

mdlMain::StartHooks InstallAll();

}  // namespace Wiring
