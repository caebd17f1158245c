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
// On the window's thread, with someone to ask, a statement read through
// NextResult is not left to that judgement: the user is asked instead.
#include <atomic>
#include <string>

struct pg_conn;
struct pg_result;

// A server the watch found not answering is asked again in the background
// about once a second; until it answers, every statement meant for it fails
// at once, so that a chain of them (closing a bill and building the next)
// ends within the first one's bound instead of waiting again each.
bool ServerKnownSilent(const std::string& host, const std::string& port);

// Who gave a statement up: the watch, on what the server said, or the user,
// who was asked.
enum class GaveUp { No, Watch, User };

class ServerWatch {
public:
    // silenceMs: how long a statement waits before the server is asked;
    // gaveUp is set when the connection was shut; inSave: the
    // statement runs inside a transaction.
    ServerWatch(pg_conn* conn, int silenceMs, std::atomic<GaveUp>* gaveUp, bool inSave);
    ~ServerWatch();
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

    // The innermost watch of conn on this thread, or nullptr.
    static const ServerWatch* Of(const pg_conn* conn);
    // Until what was sent can be read without the client library blocking
    // (see NextResult).
    void AwaitAnswer() const;

private:
    // The user said not to wait: the statement is cancelled and its
    // connection shut, so that it fails as a dropped one.
    void giveUp() const;
    pg_conn* conn_ = nullptr;
    int silenceMs_ = 0;
    std::atomic<GaveUp>* gaveUp_ = nullptr;
    bool inSave_ = false;
    unsigned long long id_ = 0;
    const ServerWatch* outer_ = nullptr;
};

// The next result of what was sent on conn, read once it has come. Under a
// watch of conn, on the window's thread with someone to ask, the windows
// go on painting meanwhile and after each silence of the watch's bound the
// user is asked whether to wait on; "no" ends the statement as giveUp says
// (the server undoes its transaction). Elsewhere the library waits, the
// watch's judgement bounding it.
pg_result* NextResult(pg_conn* conn);
// The statement's result once the statement sent has ended, read through
// NextResult: its first failure, else its last result (as the library's
// PQexec gives it); nullptr when nothing came.
pg_result* LastResult(pg_conn* conn);
// A text of statements sent and read so, after what an earlier query left
// unread (as the library's PQexec).
pg_result* ExecWatched(pg_conn* conn, const char* text);
// One statement with its values (texts, a null pointer for NULL) sent and read so.
pg_result* ExecParamsWatched(pg_conn* conn, const char* text, int count, const char* const* values);
// Whether a statement on conn waits for the user's answer meanwhile: nothing
// else may run on the connection until it has ended.
bool AwaitingAnswer(const pg_conn* conn);
