#pragma once
// Who and where this workstation is: what the operation log writes into its
// rows and what the single-login check compares.
#include <QString>
#include <functional>

namespace Os::Host {

QString MachineName();
// The first IPv4 address, not a loopback one, of an interface that is up and
// running; "127.0.0.1" when there is none.
QString LocalIPv4();
// The first IPv4 address the name resolves to; LocalIPv4 for an empty name
// and "" when the name cannot be resolved.
QString ResolveIPv4(const QString& hostName);
// The login name of the user running the program; "" when it cannot be read.
QString UserName();
// True on a 64-bit operating system.
bool Is64BitSystem();

// Whether a TCP connection to host:port can be made within timeoutMs. Events
// keep flowing while it waits; cancelled, asked every few milliseconds, ends
// the wait early. reason receives the failure in words.
enum class Reach { Reached, Failed, TimedOut, Cancelled };
Reach ProbeTcp(const QString& host, int port, int timeoutMs, const std::function<bool()>& cancelled,
               QString* reason = nullptr);

}  // namespace Os::Host
