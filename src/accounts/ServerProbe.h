#pragma once
// The wait for a database server where the user connects (the manager
// database, the connection test): the server is reached first, behind a
// small progress window whose 取消 gives up, so an unreachable server neither
// freezes the windows nor keeps the user waiting longer than the time-out.
// The account-set connection itself is not gated: the main window's timers,
// which run while the window waits, reconnect it.
#include "platform/db/DbLink.h"
#include "platform/os/Host.h"

#include <QString>
#include <functional>

namespace ServerProbe {

constexpr int TimeoutMs = 5000;

// DbLink's server gate: true once host:port answers; otherwise false with
// the reason.
bool Gate(const QString& host, int port, QString* reason);
// The wait window (object name "dlgServerWait") around probe, which is
// handed the question whether 取消 was pressed; shown only when the probe
// takes longer than a moment.
using Probe = std::function<Os::Host::Reach(const std::function<bool()>& cancelled, QString* why)>;
bool WaitFor(const QString& where, const Probe& probe, QString* reason);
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
