#pragma once
// A second workstation on the same account set within one test: its action
// runs on a thread of its own with connections of its own swapped into
// gDbAdo and gDbSys, while this one waits inside a transaction it holds.
// This one goes on once the other waits for it (the server shows a lock not
// granted; on SQLite its busy wait has begun) or is done. Until the other
// ends the globals are the other's: after Start this one's transaction only
// commits (it keeps to the connection it began on).
#include "billstore/BillSteps.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "support/TestDb.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class SecondWorkstation {
public:
    SecondWorkstation(TestDb::FreshDb& shop, TestDb::FreshDb& sys) : shop_(shop), sys_(sys) {}
    ~SecondWorkstation() {
        BillStore::SetStepProbe({});
        Join();
    }

    void Start(std::function<bool()> action) {
        Join();
        started_ = finished_ = ok_ = false;
        const std::unique_ptr<DbLink> watch = shop_.Connect();
        thread_ = std::thread([this, action = std::move(action)] {
            std::unique_ptr<DbLink> own = shop_.Connect(), ownSys = sys_.Connect();
            std::swap(gDbAdo, own);
            std::swap(gDbSys, ownSys);
            started_ = true;
            ok_ = action();
            std::swap(gDbAdo, own);
            std::swap(gDbSys, ownSys);
            own.reset();
            ownSys.reset();
            finished_ = true;
        });
        while (!started_) QThread::msleep(5);
        for (int i = 0; i < 2000 && !finished_; ++i) {
            if (shop_.DbType() == DbEngine::PostgreSQL &&
                watch->Scalar(QStringLiteral("Select Count(*) From pg_locks Where Not granted And pid In "
                                             "(Select pid From pg_stat_activity Where datname = current_database())"))
                        .toInt() > 0)
                return;
            if (shop_.DbType() == DbEngine::SQLite && i == 40) return;
            QThread::msleep(5);
        }
    }
    // The first time this thread passes the step of a bill action, Start(action).
    void StartAt(const QString& step, std::function<bool()> action) {
        const std::thread::id self = std::this_thread::get_id();
        BillStore::SetStepProbe([=, this, done = std::make_shared<bool>(false)](const QString& name) {
            if (std::this_thread::get_id() != self || name != step || *done) return true;
            *done = true;
            Start(action);
            return true;
        });
    }
    // This one's work in a transaction that, before it commits, waits while
    // the other runs the action. Whether the work was stored.
    bool Holding(const std::function<bool()>& work, std::function<bool()> action) {
        QString error;
        const bool ok = BillStore::InOneTransaction("test", {}, [&] {
            if (!work()) return false;
            Start(std::move(action));
            return true;
        }, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return ok;
    }
    // Waits for the other's end: whether its action succeeded.
    bool Join() {
        if (thread_.joinable()) thread_.join();
        return ok_;
    }
    bool Finished() const { return finished_; }

private:
    TestDb::FreshDb& shop_;
    TestDb::FreshDb& sys_;
    std::thread thread_;
    std::atomic<bool> started_{false}, finished_{false}, ok_{false};
};
