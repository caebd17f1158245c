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
};

// The one thread that watches every connection's statements.
class Watcher {
public:
    static Watcher& instance() {
        static Watcher* watcher = new Watcher;  // lives as long as the process: its thread may still be asking
        return *watcher;
    }
    unsigned long long add(PGconn* conn, int silenceMs, std::atomic<bool>* gaveUp) {
        std::lock_guard lock(mutex_);
        if (!started_) {
            started_ = true;
            std::thread([this] { run(); }).detach();
        }
        watched_.push_back({++lastId_, conn, Clock::now() + std::chrono::milliseconds(silenceMs), silenceMs, gaveUp});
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
                // The server answers, and its process of this connection is
                // at work on the statement (running it, or waiting for a lock
                // that the lock time-out bounds): the wait goes on.
                const bool serverAnswers = ask(a);
                const bool answers = serverAnswers && working(a);
                std::lock_guard lock(mutex_);
                for (Watched& w : watched_) {
                    if (w.id != a.id) continue;
                    if (answers) {
                        w.askAt = Clock::now() + std::chrono::milliseconds(w.silenceMs);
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

    // Whether the server reports the connection's process at work. One that
    // was stopped (or hangs) before it read the statement still shows idle;
    // when the server cannot be asked, nothing is concluded.
    static bool working(const Address& a) {
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
        const char* values[] = {a.host.c_str(), a.port.c_str(), a.database.c_str(), a.user.c_str(),
                                a.password.c_str(), "2", nullptr};
        PGconn* side = PQconnectdbParams(keys, values, 0);
        bool busy = true;
        if (PQstatus(side) == CONNECTION_OK) {
            const std::string sql = "select state from pg_stat_activity where pid = " + std::to_string(a.backend);
            PGresult* r = PQexec(side, sql.c_str());
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1)
                busy = std::string(PQgetvalue(r, 0, 0)) == "active";
            PQclear(r);
        }
        PQfinish(side);
        return busy;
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

ServerWatch::ServerWatch(pg_conn* conn, int silenceMs, std::atomic<bool>* gaveUp) {
    if (conn && silenceMs > 0) id_ = Watcher::instance().add(conn, silenceMs, gaveUp);
}

ServerWatch::~ServerWatch() {
    if (id_) Watcher::instance().remove(id_);
}
