#include "accounts/ServerProbe.h"

#include <QApplication>
#include <QProgressDialog>

namespace ServerProbe {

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

bool Gate(const QString& host, int port, QString* reason) {
    return WaitFor(
        host + u':' + QString::number(port),
        [&](const std::function<bool()>& cancelled, QString* why) {
            return Os::Host::ProbeTcp(host, port, TimeoutMs, cancelled, why);
        },
        reason);
}

Scope::Scope() : previous_(DbLink::SetServerGate(&Gate)) {}
Scope::~Scope() { DbLink::SetServerGate(std::move(previous_)); }

}  // namespace ServerProbe
