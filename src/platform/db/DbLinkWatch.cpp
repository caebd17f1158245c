#include "platform/db/DbLinkWatch.h"

#include <libpq-fe.h>
#include <sys/socket.h>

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
    std::atomic<bool>* gaveUp;
    bool inSave;
    bool waitedForLock = false;  // one lock wait was let run on
};

// What the server reports of the connection's process.
enum class Process { Idle, Working, WaitingForLock, Unknown };

// The one thread that watches every connection's statements.
class Watcher {
public:
    static Watcher& instance() {
        static Watcher* watcher = new Watcher;  // lives as long as the process: its thread may still be asking
        return *watcher;
    }
    unsigned long long add(PGconn* conn, int silenceMs, std::atomic<bool>* gaveUp, bool inSave) {
        std::lock_guard lock(mutex_);
        if (!started_) {
            started_ = true;
            std::thread([this] { run(); }).detach();
        }
        watched_.push_back({++lastId_, conn, Clock::now() + std::chrono::milliseconds(silenceMs), silenceMs, gaveUp, inSave});
        return lastId_;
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
                    if (now >= w.askAt) {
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
                    if (serverAnswers && waitGoesOn(w, process)) {
                        // A lock wait in a save is let run on half the bound more:
                        // the lock's own bound ends it in a process that works.
                        const int more = w.inSave ? w.silenceMs / 2 : w.silenceMs;
                        w.askAt = Clock::now() + std::chrono::milliseconds(more);
                    } else {
                        w.gaveUp->store(true);
                        if (!serverAnswers) markSilent(a);
                        // A server that answers is asked to cancel the statement,
                        // so that its process, when it comes back, ends it (and lets
                        // go of its locks); then the connection is dropped. (A
                        // cancel waits for the server's reply: one that does not
                        // answer is not asked.) Still under the lock: the
                        // statement is waiting, its socket open.
                        if (PGcancel* cancel = serverAnswers ? PQgetCancel(w.conn) : nullptr) {
                            char why[256];
                            PQcancel(cancel, why, sizeof why);
                            PQfreeCancel(cancel);
                        }
                        ::shutdown(PQsocket(w.conn), SHUT_RDWR);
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

ServerWatch::ServerWatch(pg_conn* conn, int silenceMs, std::atomic<bool>* gaveUp, bool inSave) {
    if (conn && silenceMs > 0) id_ = Watcher::instance().add(conn, silenceMs, gaveUp, inSave);
}

ServerWatch::~ServerWatch() {
    if (id_) Watcher::instance().remove(id_);
}
