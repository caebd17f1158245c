#pragma once
// Who else has an account set open, so that a set is never removed under a
// workstation that works in it: the other sessions on its server database
// and the open login rows (Sys_Log) of the set itself.
#include <QString>
#include <QStringList>

class DbLink;

namespace SetInUse {

// The client addresses of the other sessions on the set's database that are
// still there after a second, seen from the server connection mng ("本机"
// for a local socket).
QStringList ServerSessions(DbLink& mng, const QString& code);
// "computer (address) user" of every open login to the set but this run's.
QStringList LoggedInWorkstations(DbLink& set);
// The refusal naming the workstations (or, when none logged in, the sessions).
QString RefusalMessage(const QString& code, const QStringList& workstations);

}  // namespace SetInUse
