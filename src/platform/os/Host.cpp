#include "platform/os/Host.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSysInfo>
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

}  // namespace Os::Host
