#pragma once
// The road from the account-set manager database to an open, logged-in
// account set: connecting the manager (a file, or a database on the server,
// built on request), the chooser, and the connection of the chosen set.
#include <QString>
#include <memory>

class DbLink;

namespace mdlSystem {

// A new connection in the variable to the account set named by gDBType,
// gDBSource, gDBName, gDBUser and gDBPwd; true when it opened. No message,
// but for a set that could not be brought up to the current template
// (AccountUpgrade), which still opens.
bool DBAdoConnect(std::unique_ptr<DbLink>& link);

// The server manager connection gDbMng: from the saved settings, or (ask)
// from the connection dialog. True when it opened.
bool ConnectDBMng(bool ask);

// The manager file of the embedded engine and the file it is first copied from.
QString ManagerFilePath();
QString ManagerTemplatePath();

// Opens the manager database, shows the chooser and, once the user has
// logged into a set, hands over to the main window (AccountHooks::OpenFile).
// Ends the program (mdlSystem::EndProgram) where no account set can be
// reached or the user closes the chooser.
void ShowWzdFile();

}  // namespace mdlSystem
