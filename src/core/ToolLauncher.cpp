#include "core/ToolLauncher.h"

#include "core/AppInfo.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "platform/os/DesktopTools.h"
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

bool IsDesktopToolCommand(int msgId) { return msgId == 1026 || msgId == 1185; }

void RunDesktopTool(int msgId) {
    if (!IsDesktopToolCommand(msgId)) return;
    using Os::DesktopTools::Tool;
    const bool calculator = msgId == 1026;
    const Tool tool = calculator ? Tool::Calculator : Tool::TextEditor;
    const QString setting = calculator ? QStringLiteral("CalcProgram") : QStringLiteral("EditorProgram");
    const QString named = gIniFile.ReadStringEx(QStringLiteral("SysInfo"), setting, QString()).toString();
    if (Os::DesktopTools::Start(tool, named)) return;
    const QString what = calculator ? QStringLiteral("计算器") : QStringLiteral("文本编辑器");
    Ui::MsgBox(QStringLiteral("没有找到可以启动的") + what + QStringLiteral("程序（已查找：") +
                   Os::DesktopTools::Usual(tool).join(QStringLiteral("、")) + QStringLiteral("）。\r请安装其中一个，或在系统设置文件的 [SysInfo] 中用 ") +
                   setting + QStringLiteral(" 指定") + what + QStringLiteral("程序。"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}

}  // namespace mdlSystem
