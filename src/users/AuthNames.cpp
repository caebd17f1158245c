/*
 * Matches a user name against a comma-separated list by whole names and exact letter case, so
 * "Ann" is not found in "Anna,Bob,". Admits relies on Contains, and Contains on Split.
 */
#include "users/AuthNames.h"

namespace AuthNames {

QStringList Split(const QString& list) {
    QStringList names;
    for (const QString& part : list.split(u',')) {
        const QString name = part.trimmed();
        if (!name.isEmpty()) names << name;
    }
    return names;
}

bool Contains(const QString& list, const QString& name) {
    const QString wanted = name.trimmed();
    return !wanted.isEmpty() && Split(list).contains(wanted);
}

bool Admits(const QString& list, const QString& user) {
    return !user.trimmed().isEmpty() && (Contains(list, kEveryone) || Contains(list, user));
}

}  // namespace AuthNames
