/*
 * Filters cells into a semicolon-joined address list, counts the rejected ones and encodes the
 * list as a mailto link.
 */
#include "recordlist/ListMail.h"

#include <QRegularExpression>
#include <QUrl>

namespace ListMail {

bool IsOneAddress(const QString& text) {
    // No semicolon can be part of an accepted address, so MailLink can split the joined list
    // again.
    static const QRegularExpression one(QStringLiteral(R"(^[^\s@;,<>()\[\]"'\\:]+@[^\s@;,<>()\[\]"'\\:.]+(\.[^\s@;,<>()\[\]"'\\:.]+)+$)"));
    return one.match(text.trimmed()).hasMatch();
}

Recipients Collect(const QStringList& cells) {
    Recipients to;
    QStringList addresses;
    for (const QString& cell : cells) {
        if (cell.trimmed().isEmpty()) continue;
        if (IsOneAddress(cell)) addresses << cell.trimmed();
        else ++to.leftOut;
    }
    to.list = addresses.join(u';');
    return to;
}

QString LeftOutNote(int leftOut) {
    return QStringLiteral("有%1个Email不是一个有效的地址，没有加入收件人。").arg(leftOut);
}

QString MailLink(const QString& addressList) {
    QStringList encoded;
    // "?" and "&" pass the address pattern but would start mail headers in the link, so they are
    // encoded.
    for (const QString& address : addressList.split(u';'))
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(address.trimmed(), "@.-_+"));
    return QStringLiteral("mailto:") + encoded.join(u';');
}

}  // namespace ListMail
