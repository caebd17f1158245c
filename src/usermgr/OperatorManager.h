#pragma once
// Opening the operator manager, one window for the whole program.
class QString;
class QWidget;

namespace OperatorManager {

// Command 1073 opens it modally, only for an administrator (operation 1 of
// commands 1073 and 1249 both allowed; otherwise the denial message);
// command 1249 after the test of command 1249 (which tells a denial),
// modeless. The owner is the main window. False when nothing opened.
bool Open(int commandId, QWidget* owner);
// Lets the dispatcher open the operator manager (dlgPerm) and the password
// change (dlgPwd) over the main window.
void Register();
// Group settings of a list window's group table, modally.
bool OpenGroupSettings(const QString& groupTable, QWidget* owner);

}  // namespace OperatorManager
