#include "shell/MainCommandRoute.h"

#include "shell/MainCommandIds.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/mdlNavCommands.h"

namespace mdlNav {

void RouteMainCommand(frmMain& main, int msgId) {
    if (msgId == ID_APP_ABOUT) {
        frmAbout::ShowModal(0, &main);
        return;
    }
    if (main.GetActiveDoc()) WinCmdMsg(msgId);
}

}  // namespace mdlNav
