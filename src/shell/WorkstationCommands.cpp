/*
 * Binds opener names to workstation actions, so that a window request carrying one of these names
 * reaches the lock, an external entry or a notice. The names must be registered before such a
 * request is made. OpenExternExe works from the command id in the request.
 */
#include "shell/WorkstationCommands.h"

#include "core/StartupGlobals.h"
#include "core/ToolLauncher.h"
#include "lookups/WorkstationHelpers.h"
#include "platform/ui/Prompt.h"
#include "shell/MainCommandIds.h"
#include "shell/WebLinks.h"
#include "shell/WindowRequest.h"

namespace mdlSystem {

void OpenExternExe(int msgId) {
    // Id 1653 gives index 2, the third entry; the size test also covers a list with fewer entries
    // than ids.
    const int index = msgId - ID_TOOL_EXTERN_FIRST;
    if (index < 0 || index >= int(gExternExe.size())) return;
    // "guide.htm|Guide" yields "guide.htm"; an entry without a bar is used whole.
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
    // No companion programs ship with this edition: their commands say so.
    mdlNav::RegisterWindowOpener(QStringLiteral("CompanionProgram"), [](const mdlNav::WindowRequest&) {
        Ui::MsgBox(QStringLiteral("本版本不包含配套程序，这项功能无法使用。"), Ui::Buttons::Ok, Ui::Icon::Information);
    });
}

bool IsToolCommand(int msgId) { return mdlSystem::ToolArgument(msgId) > 0; }

}  // namespace WorkstationCommands
