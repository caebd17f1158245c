/*
 * Scans the "group:ratio;" entries in order and answers from the first one naming the group.
 */
#include "order/AgioList.h"

#include <QStringList>

namespace AgioList {

Money RatioFor(const QString& groupName, Money headerRate, const QString& list) {
    for (const QString& entry : list.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(u':');
        if (colon < 0 || entry.left(colon) != groupName) continue;
        const std::optional<Money> ratio = Money::FromText(entry.mid(colon + 1).trimmed());
        // A match ends the search: "A:0.9;A:0.8" gives A 0.9.
        return ratio ? *ratio : headerRate;
    }
    return headerRate;
}

}  // namespace AgioList
