#pragma once
// The commands of a smoke run (OSTREL_SMOKE_COMMANDS=<id>,<id>,...): each
// id goes through the dispatcher in turn, the window it opens is pictured
// as <id>.png in the folder and closed before the next; a modal window is
// pictured and cancelled. One line per id on standard output: the id and
// the object name of the window it opened, "message" when it only showed a
// message, or "none".
#include <QList>
#include <QString>

class frmMain;

namespace SmokeCommands {

// The ids of the variable; parts that are not whole numbers are left out.
QList<int> Requested();
void Run(frmMain& main, const QString& folder);

}  // namespace SmokeCommands
