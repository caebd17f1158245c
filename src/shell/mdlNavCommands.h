#pragma once
// The command dispatcher: turns a command id of a menu, toolbar, workbench
// icon or reminder into the window or action it names, after the open
// right of the id has been tested. The windows are reached through
// WindowRequest (their set-up calls in order), so that each window's own
// folder opens it.
#include <QList>
#include <QString>
#include <QVariant>

namespace mdlNav {

// Tests the open right of the id (the denial message ends the command),
// then runs the id's action; an id outside the command table does nothing.
// The two message parameters: missing from the main window, two empty
// texts from a workbench icon, "HideNav" and the reminder's condition from
// a reminder. An error on the way is written to the error log.
void WinCmdMsg(int msgId, const QVariant& wParam = {}, const QVariant& lParam = {});

// A new bill window of the bill type for the command.
void OpenBillWindow(int billType, int msgId);
// The first command that opens bills of the type; 0 when none does.
int BillCommandId(int billType);
// The shared list window on the TypeList row that the command names.
void OpenTypeListWindow(int msgId);
// Commands that keep a place in the table without an action.
void EmptyCommandStub(int, const QString&);

// The group letter ('A' to 'L') of an id of the command table, 0 for any
// other id; and every id of the table in ascending order.
char CommandGroup(int msgId);
QList<int> CommandIds();

}  // namespace mdlNav
