#include "recordlist/ListMail.h"

#include <QUrl>

namespace ListMail {

QString AddressList(const QStringList& addresses) {
    QString list;
    for (const QString& address : addresses) {
        if (list.isEmpty()) list = address;
        else list += u';' + address;
    }
    return list;
}

QString MailLink(const QString& addressList) {
    QStringList encoded;
    for (const QString& address : addressList.split(u';'))
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@.-_+"));
    return QStringLiteral("mailto:") + encoded.join(u';');
}

}  // namespace ListMail
