#include "platform/db/DbLinkWatch.h"

#include "platform/ui/Prompt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string place(const std::string& host, const std::string& port) { return host + ':' + port; }

struct Watched {
    unsigned long long id;
    PGconn* conn;
    Clock::time_point askAt;
    int silenceMs;
    std::atomic<GaveUp>* gaveUp;
    bool inSave;
    bool waitedForLock = false;  // one lock wait was let run on
    bool leftToUser = false;     // the user is asked instead
};

// The statement's connection shut; before that a server that may answer is
// asked to cancel the statement, so that its process, when it runs again,
// ends it and lets go of its locks. The cancel waits for the server's
// reply, on a thread of its own: a server that does not answer would hold
// the caller.
void cancelAndShut(PGconn* conn, bool askServer) {
    if (PGcancel* cancel = askServer ? PQgetCancel(conn) : nullptr)
        std::thread([cancel] {
            char why[256];
            PQcancel(cancel, why, sizeof why);
            PQfreeCancel(cancel);
        }).detach();
    ::shutdown(PQsocket(conn), SHUT_RDWR);
}

bool copying(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH;
}

// What the server reports of the connection's process.
enum class Process { Idle, Working, WaitingForLock, Unknown };

// The one thread that watches every connection's statements.
class Watcher {
public:
    static Watcher& instance() {
        static Watcher* watcher = new Watcher;  // lives as long as the process: its thread may still be asking
        return *watcher;
    }
    unsigned long long add(PGconn* conn, int silenceMs, std::atomic<GaveUp>* gaveUp, bool inSave) {
        std::lock_guard lock(mutex_);
        if (!started_) {
            started_ = true;
            std::thread([this] { run(); }).detach();
        }
        watched_.push_back({++lastId_, conn, Clock::now() + std::chrono::milliseconds(silenceMs), silenceMs, gaveUp, inSave});
        return lastId_;
    }
    void leaveToUser(unsigned long long id, bool left) {
        std::lock_guard lock(mutex_);
        for (Watched& w : watched_)
            if (w.id == id) w.leftToUser = left;
    }
    void remove(unsigned long long id) {
        std::lock_guard lock(mutex_);
        for (auto it = watched_.begin(); it != watched_.end(); ++it)
            if (it->id == id) {
                watched_.erase(it);
                return;
            }
    }

private:
    struct Address {
        unsigned long long id;
        std::string host, port, database, user, password;
        int backend;  // the server process of the watched connection
    };

    void run() {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::vector<Address> due;
            {
                std::lock_guard lock(mutex_);
                const Clock::time_point now = Clock::now();
                for (Watched& w : watched_)
                    if (w.leftToUser) {
                        w.askAt = std::max(w.askAt, now + std::chrono::milliseconds(w.silenceMs));
                    } else if (now >= w.askAt) {
                        w.askAt = Clock::time_point::max();  // asked once per wait
                        due.push_back({w.id, text(PQhost(w.conn)), text(PQport(w.conn)), text(PQdb(w.conn)),
                                       text(PQuser(w.conn)), text(PQpass(w.conn)), PQbackendPID(w.conn)});
                    }
            }
            for (const Address& a : due) {
                const bool serverAnswers = ask(a);
                const Process process = serverAnswers ? processOf(a) : Process::Unknown;
                std::lock_guard lock(mutex_);
                for (Watched& w : watched_) {
                    if (w.id != a.id) continue;
                    if (w.leftToUser) {
                        w.askAt = Clock::now() + std::chrono::milliseconds(w.silenceMs);
                    } else if (serverAnswers && waitGoesOn(w, process)) {
                        // A lock wait in a save is let run on half the bound more:
                        // the lock's own bound ends it in a process that works.
                        const int more = w.inSave ? w.silenceMs / 2 : w.silenceMs;
                        w.askAt = Clock::now() + std::chrono::milliseconds(more);
                    } else {
                        w.gaveUp->store(GaveUp::Watch);
                        if (!serverAnswers) markSilent(a);
                        // Still under the lock: the statement is waiting, its socket open.
                        cancelAndShut(w.conn, serverAnswers);
                    }
                }
            }
        }
    }
public:
    bool silent(const std::string& where) {
        std::lock_guard lock(mutex_);
        return silent_.count(where) > 0;
    }

private:
    // Until the server answers again, asked from a thread of its own so that
    // the watch of other statements goes on meanwhile.
    void markSilent(const Address& a) {
        if (!silent_.insert(place(a.host, a.port)).second) return;
        std::thread([this, a] {
            while (!ask(a)) std::this_thread::sleep_for(std::chrono::milliseconds(500));
            std::lock_guard lock(mutex_);
            silent_.erase(place(a.host, a.port));
        }).detach();
    }
    static std::string text(const char* s) { return s ? s : ""; }
    // Whether the server answers a new connection within a short time
    // (refusing it is an answer too).
    static bool ask(const Address& a) {
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
        const char* values[] = {a.host.c_str(), a.port.c_str(), a.database.c_str(), a.user.c_str(),
                                a.password.c_str(), "2", nullptr};
        return PQpingParams(keys, values, 0) != PQPING_NO_RESPONSE;
    }

    // The wait goes on for a server that answers: outside a save while the
    // process works (or cannot be asked about), inside one only while it
    // waits for a lock, once.
    static bool waitGoesOn(Watched& w, Process process) {
        if (process == Process::Idle) return false;
        if (!w.inSave) return true;
        if (process != Process::WaitingForLock || w.waitedForLock) return false;
        w.waitedForLock = true;
        return true;
    }

    // What the server reports of the connection's process. One that was
    // stopped (or hangs) before it read the statement still shows idle, one
    // stopped while at work shows it at work.
    static Process processOf(const Address& a) {
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
        const char* values[] = {a.host.c_str(), a.port.c_str(), a.database.c_str(), a.user.c_str(),
                                a.password.c_str(), "2", nullptr};
        PGconn* side = PQconnectdbParams(keys, values, 0);
        Process process = Process::Unknown;
        if (PQstatus(side) == CONNECTION_OK) {
            const std::string sql = "select state, coalesce(wait_event_type, '') from pg_stat_activity where pid = " +
                                    std::to_string(a.backend);
            PGresult* r = PQexec(side, sql.c_str());
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
                process = std::string(PQgetvalue(r, 0, 0)) != "active"  ? Process::Idle
                          : std::string(PQgetvalue(r, 0, 1)) == "Lock" ? Process::WaitingForLock
                                                                        : Process::Working;
            PQclear(r);
        }
        PQfinish(side);
        return process;
    }

    std::mutex mutex_;
    std::vector<Watched> watched_;
    std::set<std::string> silent_;  // "host:port" of servers that gave no answer
    unsigned long long lastId_ = 0;
    bool started_ = false;
};

}  // namespace

bool ServerKnownSilent(const std::string& host, const std::string& port) {
    return Watcher::instance().silent(place(host, port));
}

namespace {

thread_local const ServerWatch* innermost = nullptr;
thread_local std::vector<const PGconn*> awaited;  // connections whose statement waits for the user

// While the user decides: the watcher leaves the statement alone, and no other runs on its connection.
class LeftToUser {
public:
    LeftToUser(unsigned long long id, const PGconn* conn) : id_(id) {
        Watcher::instance().leaveToUser(id_, true);
        awaited.push_back(conn);
    }
    ~LeftToUser() {
        awaited.pop_back();
        Watcher::instance().leaveToUser(id_, false);
    }
    LeftToUser(const LeftToUser&) = delete;
    LeftToUser& operator=(const LeftToUser&) = delete;

private:
    unsigned long long id_;
};

// How often the window's events go on while the server is silent.
constexpr int kSliceMs = 50;

bool userWaitsOn(qint64 waitedMs, bool inSave) {
    const QString text =
        QStringLiteral("服务器没有响应（已等待%1秒），是否继续等待？\n").arg(qRound(waitedMs / 1000.0)) +
        (inSave ? QStringLiteral("选择“否”将取消本次保存，已做的修改全部撤销，可再保存一次")
                : QStringLiteral("选择“否”将取消这次操作，请稍后再试"));
    return Ui::MsgBox(text, Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes;
}

}  // namespace

ServerWatch::ServerWatch(pg_conn* conn, int silenceMs, std::atomic<GaveUp>* gaveUp, bool inSave)
    : conn_(conn), silenceMs_(silenceMs), gaveUp_(gaveUp), inSave_(inSave) {
    if (!conn || silenceMs <= 0) return;
    id_ = Watcher::instance().add(conn, silenceMs, gaveUp, inSave);
    outer_ = std::exchange(innermost, this);
}

ServerWatch::~ServerWatch() {
    if (!id_) return;
    innermost = outer_;
    Watcher::instance().remove(id_);
}

const ServerWatch* ServerWatch::Of(const pg_conn* conn) {
    const ServerWatch* w = innermost;
    while (w && w->conn_ != conn) w = w->outer_;
    return w;
}

void ServerWatch::AwaitAnswer() const {
    PQflush(conn_);
    if (!PQisBusy(conn_) || !Ui::CanAsk()) return;
    const LeftToUser held(id_, conn_);
    QElapsedTimer silent, waited;
    silent.start();
    waited.start();
    while (PQisBusy(conn_)) {
        pollfd socket{PQsocket(conn_), POLLIN, 0};
        if (::poll(&socket, 1, kSliceMs) > 0) {
            if (!PQconsumeInput(conn_)) return;  // lost: the result says so
            silent.restart();
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (silent.elapsed() < silenceMs_) continue;
        if (userWaitsOn(waited.elapsed(), inSave_)) silent.restart();
        else giveUp();
    }
}

void ServerWatch::giveUp() const {
    gaveUp_->store(GaveUp::User);
    cancelAndShut(conn_, true);
}

PGresult* NextResult(pg_conn* conn) {
    if (const ServerWatch* watch = ServerWatch::Of(conn)) watch->AwaitAnswer();
    return PQgetResult(conn);
}

PGresult* LastResult(pg_conn* conn) {
    PGresult* kept = nullptr;
    while (PGresult* next = NextResult(conn)) {
        if (kept && PQresultStatus(kept) == PGRES_FATAL_ERROR) {
            PQclear(next);
            continue;
        }
        PQclear(kept);
        kept = next;
        if (copying(next)) break;  // a copy goes on with its rows: its start is the answer
    }
    return kept;
}

namespace {
// As the library's PQexec: what a query of the driver's left unread goes first.
void readWhatIsLeft(PGconn* conn) {
    while (PGresult* left = NextResult(conn)) {
        const bool copy = copying(left);
        PQclear(left);
        if (copy) break;
    }
}
}  // namespace

PGresult* ExecWatched(pg_conn* conn, const char* text) {
    readWhatIsLeft(conn);
    return PQsendQuery(conn, text) == 1 ? LastResult(conn) : nullptr;
}

PGresult* ExecParamsWatched(pg_conn* conn, const char* text, int count, const char* const* values) {
    readWhatIsLeft(conn);
    return PQsendQueryParams(conn, text, count, nullptr, values, nullptr, nullptr, 0) == 1 ? LastResult(conn) : nullptr;
}

bool AwaitingAnswer(const pg_conn* conn) {
    return conn && std::find(awaited.begin(), awaited.end(), conn) != awaited.end();
}
