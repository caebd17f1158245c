#pragma once
// The commands of a smoke run (OSTREL_SMOKE_COMMANDS=<id>,<id>,...): each
// id goes through the dispatcher in turn, the window it opens is pictured
// as <id>.png in the folder and closed before the next; a modal window is
// pictured and cancelled. One line per id on standard output: the id and
// the object name of the window it opened, "message" when it only showed a
// message, or "none".
//
// With OSTREL_SMOKE_WALK=1 every icon of every workbench page and then every
// entry of the menus is chosen in turn, one tab-separated line each: "icon"
// or "menu", the tab or menu, the command id, the label, the window's name,
// its caption, the first message shown (or what was handed to the desktop),
// the window's frame and the main window's work area (x,y,width,height on
// the screen).
#include <QList>
#include <QString>

class frmMain;

namespace SmokeCommands {

// The ids of the variable; parts that are not whole numbers are left out.
QList<int> Requested();
bool WalkRequested();
void Run(frmMain& main, const QString& folder);

}  // namespace SmokeCommands
