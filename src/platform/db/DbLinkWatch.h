#pragma once
// A client-side bound on a statement that waits for a server which stopped
// answering (frozen, or cut off without the connection being closed), or
// whose own process there stopped: the server's own time limits cannot act
// then. While a watch lives, a thread of its own asks the server, once the
// statement has waited the bound, whether it still answers a new connection
// and what the connection's process is doing; the statement's socket is
// shut, so that the statement fails as on a dropped connection and its save
// is undone, when the server does not answer, when the process reads idle,
// or inside a save, unless the process waits for a lock the first time (the
// lock bound ends that wait: it runs on half the bound more). A stopped or hung process still reads at work,
// so a save holding locks waits no longer than the bound whatever it reads;
// a long read outside a save runs on while the server answers.
#include <atomic>
#include <string>

struct pg_conn;

// A server the watch found not answering is asked again in the background
// about once a second; until it answers, every statement meant for it fails
// at once, so that a chain of them (closing a bill and building the next)
// ends within the first one's bound instead of waiting again each.
bool ServerKnownSilent(const std::string& host, const std::string& port);

class ServerWatch {
public:
    // silenceMs: how long a statement waits before the server is asked;
    // gaveUp is set when the watch shut the connection; inSave: the
    // statement runs inside a transaction.
    ServerWatch(pg_conn* conn, int silenceMs, std::atomic<bool>* gaveUp, bool inSave);
    ~ServerWatch();
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

private:
    unsigned long long id_ = 0;
};
