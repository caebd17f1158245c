#pragma once
// The dispatcher's workstation commands: the account-set lock (1906), the
// external programs of "SysInfo.ini" (1651 to 1655) and the tool commands
// of the companion program.
namespace mdlSystem {

// The entry of gExternExe for the command (1651 the first): its part before
// "|", opened as a web address or a document of the program's folders
// (mdlSystem::GoWebURL); programs are not started. An empty entry, or an id
// outside 1651 to 1655, opens nothing.
void OpenExternExe(int msgId);

}  // namespace mdlSystem

namespace WorkstationCommands {

// The openers of "ToggleSystemLock", "OpenExternExe" and "CompanionProgram"
// (the commands of companion programs, which this edition does not include).
void Register();
// True for the ids of the companion tool program.
bool IsToolCommand(int msgId);

}  // namespace WorkstationCommands
