#pragma once
// The commands of a smoke run (OSTREL_SMOKE_COMMANDS=<id>,<id>,...): each
// id goes through the dispatcher in turn, the window it opens is pictured
// as <id>.png in the folder and closed before the next; a modal window is
// pictured and cancelled. <id>-<button> pictures instead the window that the
// button (a toolbar action by object name) of the command's window opens,
// as <id>-<button>.png. One line per entry on standard output: the entry and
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

// An entry of the variable: a command id, and the button of its window.
struct Request {
    int id = 0;
    QString button;
};
// The entries of the variable; parts that do not start with a whole number
// are left out.
QList<Request> Requested();
bool WalkRequested();
void Run(frmMain& main, const QString& folder);

}  // namespace SmokeCommands
