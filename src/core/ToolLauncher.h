#pragma once
// The companion tool program "QzTool" of the program folder, started for the
// main window's tool commands with a number from 1 to 5. It is not part of
// this system: when the file is missing, each tool command says so.
#include <QString>

namespace mdlSystem {

// The number the tool program receives for the command: 1104 → 1, 1027 → 2,
// 1030 → 3, 1028 → 4, 1160 → 5; 0 for any other id.
int ToolArgument(int msgId);
// The full path of the tool program.
QString ToolProgramPath();

// Starts the tool program with the command's number, without waiting for it;
// a command without a number starts nothing. A missing program gives the
// warning that names its full path, whatever the command.
void RunToolExe(int msgId);

// 计算器 (1026) and 记事本 (1185) start the desktop's calculator and text
// editor: the program that "CalcProgram" or "EditorProgram" of the SysInfo
// settings names, else the first usual one installed. None installed gives a
// warning that names the programs looked for.
bool IsDesktopToolCommand(int msgId);
void RunDesktopTool(int msgId);

}  // namespace mdlSystem
