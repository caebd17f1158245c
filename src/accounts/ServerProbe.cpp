/*
 * Keeps the program responsive while a database login is under way, and lets the user cancel it.
 * Gate runs the attempt on a pool thread, and WaitFor shows a modal dialog while WaitForLogin
 * polls for the end, a cancel or the time-out. A Scope installs Gate as DbLink's server gate for
 * its lifetime, which is how TestServer gets the same wait.
 */
#include "accounts/ServerProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace ServerProbe {
namespace {

// A login attempt on a pool thread: the driver's connect blocks until the
// server answers, and the window must repaint and hear 取消 meanwhile. An
// attempt given up on ends by itself within the driver's time-out.
class PendingLogin {
public:
    explicit PendingLogin(const DbLink::LoginAttempt& attempt) : state_(std::make_shared<State>()) {
        // The task holds its own reference to the state and a copy of the attempt, so it can
        // finish after this object is gone, as happens after a cancel or time-out.
        QThreadPool::globalInstance()->start([state = state_, attempt] {
            const QString why = attempt();
            QMutexLocker lock(&state->mutex);
            state->why = why;
            state->done = true;
        });
    }
    // Whether it has ended, with its failure (empty on success) in why.
    bool Ended(QString* why) const {
        QMutexLocker lock(&state_->mutex);
        if (state_->done && why) *why = state_->why;
        return state_->done;
    }

private:
    struct State {
        QMutex mutex;
        bool done = false;
        QString why;
    };
    std::shared_ptr<State> state_;
};

Os::Host::Reach WaitForLogin(const PendingLogin& login, const std::function<bool()>& cancelled, QString* why) {
    QEventLoop loop;
    QTimer tick;
    QElapsedTimer clock;
    clock.start();
    Os::Host::Reach reach = Os::Host::Reach::TimedOut;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        QString failure;
        // The end of the login is tested first, so a login that succeeded just before a cancel or
        // the time limit still counts.
        if (login.Ended(&failure)) {
            reach = failure.isEmpty() ? Os::Host::Reach::Reached : Os::Host::Reach::Failed;
            *why = failure;
        } else if (cancelled()) {
            reach = Os::Host::Reach::Cancelled;
            *why = QStringLiteral("连接已取消");
        } else if (clock.elapsed() >= TimeoutMs) {
            *why = QStringLiteral("连接超时");
        } else {
            return;
        }
        loop.quit();
    });
    // Polls every 20 ms in a local event loop, which keeps painting and clicks working.
    tick.start(20);
    loop.exec();
    return reach;
}

}  // namespace

bool WaitFor(const QString& where, const Probe& probe, QString* reason) {
    QProgressDialog wait(QStringLiteral("正在连接服务器 ") + where + QStringLiteral("，请稍候..."),
                         QStringLiteral("取消"), 0, 0, QApplication::activeWindow());
    wait.setObjectName(QStringLiteral("dlgServerWait"));
    wait.setWindowTitle(QStringLiteral("连接服务器"));
    wait.setWindowModality(Qt::ApplicationModal);
    // Shown at once: being modal, it keeps clicks from other windows while it waits.
    wait.setMinimumDuration(0);
    wait.show();
    QString why;
    if (probe([&wait] { return wait.wasCanceled(); }, &why) == Os::Host::Reach::Reached) return true;
    if (reason) *reason = QStringLiteral("无法连接服务器 ") + where + QStringLiteral(": ") + why;
    return false;
}

bool Gate(const QString& where, const DbLink::LoginAttempt& attempt, QString* reason) {
    // The attempt starts here, before the dialog appears. The lambda may hold login by reference
    // because WaitFor returns before login is destroyed.
    const PendingLogin login(attempt);
    return WaitFor(
        where,
        [&login](const std::function<bool()>& cancelled, QString* why) { return WaitForLogin(login, cancelled, why); },
        reason);
}

TestResult TestServer(const QString& server, const QString& user, const QString& password, const QString& database,
                      QString* error) {
    // Declared before the connection, so the gate is in place for Open() and is taken down after
    // test is destroyed.
    const Scope serverWait;
    DbLink test;
    test.DbType = DbEngine::PostgreSQL;
    test.Password = password;
    test.UserName = user;
    test.DataSource = server;
    test.DatabaseName = QStringLiteral("master");
    if (!test.Open()) {
        if (error) *error = test.LastErrorText();
        return TestResult::Failed;
    }
    return test.DatabaseExists(database) ? TestResult::Connected : TestResult::NoDatabase;
}

// The gate found here is put back by the destructor, so scopes can nest as long as they end in
// reverse order.
Scope::Scope() : previous_(DbLink::SetServerGate(&Gate)) {}
Scope::~Scope() { DbLink::SetServerGate(std::move(previous_)); }

}  // namespace ServerProbe
