#pragma once
// One e-mail to chosen records: their addresses joined for a "mailto:" address.
#include <QString>
#include <QStringList>

namespace ListMail {

// The addresses joined by ";", starting at the first non-empty one; an
// empty address after it still adds its ";".
QString AddressList(const QStringList& addresses);
// "mailto:" and the list, every address percent-encoded, so that a cell
// cannot add a subject, a copy or a body to the message.
QString MailLink(const QString& addressList);

}  // namespace ListMail
