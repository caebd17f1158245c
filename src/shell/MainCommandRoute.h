#pragma once
// Where a command of the main window's bars goes: the ids the frame answers
// itself (the About window, the tool program's commands), and every other id
// to the dispatcher while the workbench page is the active child window
// (ignored while another child or none is active).
class frmMain;

namespace mdlNav {

void RouteMainCommand(frmMain& main, int msgId);

}  // namespace mdlNav
