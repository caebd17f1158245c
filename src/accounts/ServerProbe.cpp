#include "accounts/ServerProbe.h"

#include "platform/db/DbLink.h"
#include "platform/os/Host.h"

#include <QApplication>
#include <QProgressDialog>

namespace ServerProbe {

bool Gate(const QString& host, int port, QString* reason) {
    const QString where = host + u':' + QString::number(port);
    QProgressDialog wait(QStringLiteral("正在连接服务器 ") + where + QStringLiteral("，请稍候..."),
                         QStringLiteral("取消"), 0, 0, QApplication::activeWindow());
    wait.setObjectName(QStringLiteral("dlgServerWait"));
    wait.setWindowTitle(QStringLiteral("连接服务器"));
    wait.setWindowModality(Qt::ApplicationModal);
    // A server that answers at once shows no window.
    wait.setMinimumDuration(400);
    wait.setValue(0);
    QString why;
    const Os::Host::Reach reach = Os::Host::ProbeTcp(host, port, TimeoutMs, [&wait] { return wait.wasCanceled(); }, &why);
    if (reach == Os::Host::Reach::Reached) return true;
    if (reason) *reason = QStringLiteral("无法连接服务器 ") + where + QStringLiteral(": ") + why;
    return false;
}

void Install() { DbLink::SetServerGate(&Gate); }

}  // namespace ServerProbe
