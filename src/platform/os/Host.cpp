#include "platform/os/Host.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSysInfo>
#include <QTcpSocket>
#include <QTimer>
#include <pwd.h>
#include <unistd.h>

namespace Os::Host {

QString MachineName() { return QSysInfo::machineHostName(); }

QString LocalIPv4() {
    for (const QNetworkInterface& nic : QNetworkInterface::allInterfaces()) {
        const auto flags = nic.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : nic.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() == QAbstractSocket::IPv4Protocol && !ip.isLoopback()) return ip.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

QString ResolveIPv4(const QString& hostName) {
    const QString name = hostName.trimmed();
    if (name.isEmpty()) return LocalIPv4();
    QHostAddress literal;
    if (literal.setAddress(name)) {
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal.toString() : QString();
    }
    const QHostInfo info = QHostInfo::fromName(name);
    for (const QHostAddress& ip : info.addresses()) {
        if (ip.protocol() == QAbstractSocket::IPv4Protocol) return ip.toString();
    }
    return {};
}

QString UserName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

bool Is64BitSystem() {
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ||
           QSysInfo::buildCpuArchitecture().contains(QLatin1String("64"));
}

Reach ProbeTcp(const QString& host, int port, int timeoutMs, const std::function<bool()>& cancelled,
               QString* reason) {
    QTcpSocket socket;
    QEventLoop loop;
    QTimer tick;
    QElapsedTimer clock;
    Reach reach = Reach::TimedOut;
    auto finish = [&](Reach result) {
        reach = result;
        loop.quit();
    };
    QObject::connect(&socket, &QTcpSocket::connected, &loop, [&] { finish(Reach::Reached); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] { finish(Reach::Failed); });
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled && cancelled()) finish(Reach::Cancelled);
        else if (clock.elapsed() >= timeoutMs) finish(Reach::TimedOut);
    });
    if (cancelled && cancelled()) {
        reach = Reach::Cancelled;
    } else {
        clock.start();
        tick.start(20);
        socket.connectToHost(host, quint16(port));
        // A quit before the loop runs would be lost: a result at once is read from the state.
        const auto state = socket.state();
        if (state == QAbstractSocket::ConnectedState || state == QAbstractSocket::UnconnectedState)
            reach = state == QAbstractSocket::ConnectedState ? Reach::Reached : Reach::Failed;
        else
            loop.exec();
    }
    if (reason) {
        if (reach == Reach::Failed) *reason = socket.errorString();
        else if (reach == Reach::TimedOut) *reason = QStringLiteral("连接超时");
        else if (reach == Reach::Cancelled) *reason = QStringLiteral("连接已取消");
        else reason->clear();
    }
    socket.abort();
    return reach;
}

}  // namespace Os::Host
