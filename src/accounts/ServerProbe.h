#pragma once
// The wait for a database server: before every server connection the
// server is reached first, with a small progress window whose 取消 gives up,
// so an unreachable server neither freezes the windows nor keeps the user
// waiting longer than the time-out.
#include <QString>

namespace ServerProbe {

constexpr int TimeoutMs = 5000;

// DbLink's server gate: true once host:port answers; otherwise false with
// the reason.
bool Gate(const QString& host, int port, QString* reason);
// Makes Gate the gate of every server connection.
void Install();

}  // namespace ServerProbe
