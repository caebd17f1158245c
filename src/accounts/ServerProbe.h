#pragma once
// The wait for a database server where the user connects (the manager
// database, the connection test): a whole login is tried first, off the
// window's thread, behind a small progress window whose 取消 gives up, so a
// server that is unreachable or never answers neither freezes the windows
// nor keeps the user waiting longer than the time-out.
// The account-set connection, made again in the middle of other work when
// the server dropped it, waits behind the same window (DbLink's reconnect gate).
#include "platform/db/DbLink.h"
#include "platform/os/Host.h"

#include <QString>
#include <functional>

namespace ServerProbe {

constexpr int TimeoutMs = 5000;

// DbLink's server gate: true once the login attempt succeeded; otherwise
// false with the reason.
bool Gate(const QString& where, const DbLink::LoginAttempt& attempt, QString* reason);
// The wait window (object name "dlgServerWait") around probe, which is
// handed the question whether 取消 was pressed; shown only when the probe
// takes longer than a moment.
using Probe = std::function<Os::Host::Reach(const std::function<bool()>& cancelled, QString* why)>;
bool WaitFor(const QString& where, const Probe& probe, QString* reason);
// The connection test of the windows that set the server up: a login to
// the server's maintenance database behind the wait window, then whether
// the named database is there. error receives why a login failed.
enum class TestResult { Connected, NoDatabase, Failed };
TestResult TestServer(const QString& server, const QString& user, const QString& password, const QString& database,
                      QString* error);

// While it lives, server connections wait behind Gate.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    DbLink::ServerGate previous_;
};

}  // namespace ServerProbe
