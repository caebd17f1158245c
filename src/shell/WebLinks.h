#pragma once
// Opening a web address, a mail link or a document with the desktop's own
// program. Only http, https and mailto addresses and plain documents inside
// the program's own folders are opened: the texts come from settings files
// and database rows that users can edit, so nothing that could run a
// program is passed on. A refused or failed text is logged; the commands of
// the help menu also say what happened.
#include "platform/os/Shell.h"

#include <QString>
#include <QStringList>

namespace mdlSystem {

// Trims the caller's text (the variable keeps the trimmed text) and opens it.
Os::Shell::OpenResult GoWebURL(QString& text);

// Opens the link as GoWebURL does and tells the user: the main window's
// status bar names what was opened; a message says why nothing was, with
// the address to use by hand. What names the link ("主页", "邮件地址").
void OpenLinkAndSay(const QString& link, const QString& what);

// The folders whose documents may be opened: the program folder, the
// working, picture, output, backup and report folders, and the shared
// attachment folder of the account set; those that are set.
QStringList DocumentFolders();

}  // namespace mdlSystem
