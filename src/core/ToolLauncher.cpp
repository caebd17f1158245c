#include "core/ToolLauncher.h"

#include "core/AppInfo.h"
#include "platform/ui/Prompt.h"

#include <QFileInfo>
#include <QProcess>

namespace mdlSystem {

int ToolArgument(int msgId) {
    switch (msgId) {
        case 1104: return 1;
        case 1027: return 2;
        case 1030: return 3;
        case 1028: return 4;
        case 1160: return 5;
        default: return 0;
    }
}

QString ToolProgramPath() { return App::Path() + QStringLiteral("/QzTool"); }

void RunToolExe(int msgId) {
    const QString tool = ToolProgramPath();
    if (!QFileInfo(tool).isFile()) {
        Ui::MsgBox(QStringLiteral("文件[") + tool + QStringLiteral("]丢失，请重装或者修复后再运行！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return;
    }
    const int argument = ToolArgument(msgId);
    // No shell: the path and the number are passed as they are. A start that fails shows nothing.
    if (argument > 0) QProcess::startDetached(tool, {QString::number(argument)}, App::Path());
}

}  // namespace mdlSystem
