/*
 * Offers a command id to the About window, then to the tool commands, then to the active workbench
 * page, and stops at the first that takes it.
 */
#include "shell/MainCommandRoute.h"

#include "core/ToolLauncher.h"
#include "lookups/TypeLists.h"
#include "shell/MainCommandIds.h"
#include "shell/WorkstationCommands.h"
#include "shell/frmAbout.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace mdlNav {

void RouteMainCommand(frmMain& main, int msgId) {
    if (msgId == ID_APP_ABOUT) {
        frmAbout::ShowModal(gSubVer, &main);
        return;
    }
    if (WorkstationCommands::IsToolCommand(msgId)) {
        mdlSystem::RunToolExe(msgId);
        return;
    }
    // The cast gives null for another kind of child or for none, and the command is then dropped.
    if (auto* workbench = qobject_cast<frmDocument*>(main.GetActiveDoc())) workbench->WinCmdMsg(msgId);
}

}  // namespace mdlNav
