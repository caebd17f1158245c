/*
 * Finds out who is using an account set, from two sources: the live sessions the server lists for
 * its database, and the login rows kept in the set itself. The first is asked over the manager
 * connection, the second over a connection to the set, which therefore has to be open at that
 * time. RefusalMessage turns either list into the text shown to the user.
 */
#include "accounts/SetInUse.h"

#include "core/StartupGlobals.h"
#include "platform/db/DbLink.h"

#include <QThread>

namespace SetInUse {

namespace {

// Leaves out the session that asks. Several sessions from one address give several entries.
QStringList sessionsNow(DbLink& mng, const QString& code) {
    QStringList sessions;
    const RecordsetPtr rs = mng.OpenRecordset(
        QStringLiteral("Select client_addr From pg_stat_activity Where datname=") + Sql::Text(code.toLower()) +
        QStringLiteral(" And pid<>pg_backend_pid()"));
    if (!rs) return sessions;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        // client_addr is null for a session over a Unix socket, which shows as 本机.
        const QString address = rs->ValueOr(QStringLiteral("client_addr")).toString();
        sessions << (address.isEmpty() ? QStringLiteral("本机") : address);
    }
    return sessions;
}

}  // namespace

QStringList ServerSessions(DbLink& mng, const QString& code) {
    // A session closed a moment ago is listed until its server process ends.
    QStringList sessions = sessionsNow(mng, code);
    // Up to ten further queries, 100 ms apart, make the wait about a second; it ends early once
    // the list is empty. The calling thread sleeps meanwhile.
    for (int wait = 0; wait < 10 && !sessions.isEmpty(); ++wait) {
        QThread::msleep(100);
        sessions = sessionsNow(mng, code);
    }
    return sessions;
}

// This run's own row is left out only when both start time and computer name match, so a second
// run on the same computer still counts.
QStringList LoggedInWorkstations(DbLink& set) {
    QStringList workstations;
    const RecordsetPtr rs = set.OpenRecordset(
        QStringLiteral("Select ComputerName, ComputerIP, LoginUserName From Sys_Log Where Action='Login' And "
                       "Resultion='1' And Not (BillCode=") +
        Sql::Text(gStartTimeText) + QStringLiteral(" And ComputerName=") + Sql::Text(gComputerName) +
        QStringLiteral(") Order By OccurTime Desc"));
    if (!rs) return workstations;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const QString line = rs->ValueOr(QStringLiteral("ComputerName")).toString() + QStringLiteral(" (") +
                             rs->ValueOr(QStringLiteral("ComputerIP")).toString() + QStringLiteral(") ") +
                             rs->ValueOr(QStringLiteral("LoginUserName")).toString();
        // Repeated logins of one user at one computer give one line, placed by the newest.
        if (!workstations.contains(line)) workstations << line;
    }
    return workstations;
}

QString RefusalMessage(const QString& code, const QStringList& workstations) {
    return QStringLiteral("帐套[") + code + QStringLiteral("]正在被以下工作站使用，不能删除：") + u'\r' +
           workstations.join(u'\r') + u'\r' + QStringLiteral("请先让这些工作站退出该帐套，然后再删除！");
}

}  // namespace SetInUse
