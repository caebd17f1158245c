#pragma once
// One e-mail to chosen records: one address per record, joined for a
// "mailto:" address.
#include <QString>
#include <QStringList>

namespace ListMail {

// Whether the text (spaces around it aside) is one plain address:
// name@domain.tld, with no second address, separator, space or quote.
bool IsOneAddress(const QString& text);

struct Recipients {
    QString list;      // the addresses joined by ";"
    int leftOut = 0;   // cells that held something other than one address
};
// The address of each cell, in their order; an empty cell gives none, and
// a cell that is not one address is left out and counted.
Recipients Collect(const QStringList& cells);
// The warning about the cells left out.
QString LeftOutNote(int leftOut);
// "mailto:" and the list, every address percent-encoded, so that a cell
// cannot add a subject, a copy or a body to the message.
QString MailLink(const QString& addressList);

}  // namespace ListMail
