/*
 * Cuts the text into lines, then each line at its first separator.
 */
#include "order/BarcodeText.h"

#include "bills/RowValues.h"

#include <QStringList>

namespace BarcodeText {

QString Separator(const QString& choice) {
    if (choice == QStringLiteral("Tab键")) return QStringLiteral("\t");
    if (choice == QStringLiteral("逗号")) return QStringLiteral(",");
    return {};
}

QList<Scan> Split(const QString& text, const QString& separator) {
    QList<Scan> scans;
    // A lone line feed does not split; it stays inside its part.
    for (const QString& part : text.split(QStringLiteral("\r\n"))) {
        Scan scan{part, Money::FromInt(1)};
        // indexOf would find an empty separator at position 0 and leave each code empty, hence the
        // -1.
        const qsizetype at = separator.isEmpty() ? -1 : part.indexOf(separator);
        if (at >= 0) {
            scan.code = part.left(at);
            scan.quantity = RowValues::Number(part.mid(at + separator.size()));
        }
        scan.code = scan.code.trimmed();
        if (!scan.code.isEmpty()) scans << scan;
    }
    return scans;
}

}  // namespace BarcodeText
