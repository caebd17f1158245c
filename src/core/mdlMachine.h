#pragma once
// The workstation's identity, this run's login row in the account set's
// operation log (Sys_Log) with the single-login check, and small platform
// helpers.
#include <QString>
#include <functional>

class QComboBox;

// The logged-in user's name, set by the login.
extern QString gUserName;

namespace mdlMachine {

// The first IPv4 address of the host; this machine's for an empty name, ""
// when the name does not resolve.
QString GetLocalIP(const QString& hostName);
QString GetMachineName();
// "" when it cannot be read.
QString GetWinUserName();

}  // namespace mdlMachine

namespace mdlSystem {

// Adds this run's login row (keyed by the start time text) for the user who
// just logged in, marked successful.
bool AddLoginRecord(const QString& userName);
// Marks this run's login row: 1 logged in, 0 user changed or program closed.
bool SetLoginResult(int result);
// The single-login check of the main window's timer: false when a later
// login of the same user came from another address (after a message), so
// this run must end. Empty arguments mean the logged-in user and this
// workstation. Refreshes this run's heartbeat.
bool CheckLoginConflict(const QString& userName, const QString& ip);
// Logins are never refused on this ground.
bool IsUserOnline(const QString& userName, const QString& ip);

// Connects the account set again when its connection is not open (an open
// one makes itself again); installed by the account-set layer. Unset, a
// reconnection fails.
void SetAccountReconnect(std::function<bool()> reconnect);

bool Is64BitWindows();
// The skin code's platform number: 1 for the old consumer family, the major
// version on the NT family, 0 on any other system (this one).
int GetWindowsPlatform();

// Every font of the screen, "宋体" chosen.
void FillFontCombo(QComboBox* box);
// The thirty Chinese and point sizes, each with its size in quarter points
// as item data; 小五 chosen.
void FillFontSizeCombo(QComboBox* box);

}  // namespace mdlSystem

namespace mdlJxc {

// Adds one operation-log row for the logged-in user at this workstation
// when forced or when the operation log is switched on (AutoLog). A column
// the set's Sys_Log lacks is left out; false when no row was written.
bool AddLogInfoEx(const QString& billCode, const QString& operation, const QString& action, int force);

}  // namespace mdlJxc
