#include "recordlist/ListMail.h"

namespace ListMail {

QString AddressList(const QStringList& addresses) {
    QString list;
    for (const QString& address : addresses) {
        if (list.isEmpty()) list = address;
        else list += u';' + address;
    }
    return list;
}

}  // namespace ListMail
