#pragma once
// The commands of the main window's bars: the open right of every id but
// the two change-user commands is tested first; the ids the frame answers
// itself are carried out here, every other id goes on to the workbench
// page (mdlNav::RouteMainCommand).
#include <QString>

class frmMain;

namespace MainWindowCommands {

void Run(frmMain& main, int id, const QString& caption);
// F1 in any window of the program opens that window's help page.
void InstallHelpKey(frmMain& main);

}  // namespace MainWindowCommands
