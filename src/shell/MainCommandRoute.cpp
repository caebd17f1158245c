#include "shell/MainCommandRoute.h"

#include "shell/MainCommandIds.h"
#include "shell/frmAbout.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"

namespace mdlNav {

void RouteMainCommand(frmMain& main, int msgId) {
    if (msgId == ID_APP_ABOUT) {
        frmAbout::ShowModal(0, &main);
        return;
    }
    if (auto* workbench = qobject_cast<frmDocument*>(main.GetActiveDoc())) workbench->WinCmdMsg(msgId);
}

}  // namespace mdlNav
