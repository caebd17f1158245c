#include "shell/WorkstationCommands.h"

#include "core/StartupGlobals.h"
#include "core/ToolLauncher.h"
#include "lookups/WorkstationHelpers.h"
#include "shell/MainCommandIds.h"
#include "shell/WebLinks.h"
#include "shell/WindowRequest.h"

namespace mdlSystem {

void OpenExternExe(int msgId) {
    const int index = msgId - ID_TOOL_EXTERN_FIRST;
    if (index < 0 || index >= int(gExternExe.size())) return;
    QString target = gExternExe[size_t(index)].section(u'|', 0, 0);
    GoWebURL(target);
}

}  // namespace mdlSystem

namespace WorkstationCommands {

void Register() {
    mdlNav::RegisterWindowOpener(QStringLiteral("ToggleSystemLock"),
                                 [](const mdlNav::WindowRequest&) { mdlSystem::ToggleSystemLock(); });
    mdlNav::RegisterWindowOpener(QStringLiteral("OpenExternExe"),
                                 [](const mdlNav::WindowRequest& r) { mdlSystem::OpenExternExe(r.msgId); });
}

bool IsToolCommand(int msgId) { return mdlSystem::ToolArgument(msgId) > 0; }

}  // namespace WorkstationCommands
