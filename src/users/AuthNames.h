#pragma once
// Lists of user names as the approval tables keep them: names separated by
// ",", often ending with ",". A user belongs to a list only when one of its
// names is exactly the user's name; "[所有人]" in a list stands for everyone.
#include <QString>
#include <QStringList>

namespace AuthNames {

inline const QString kEveryone = QStringLiteral("[所有人]");

// The names of the list, blanks around each trimmed, empty ones left out.
QStringList Split(const QString& list);
// True when one of the list's names is exactly the name.
bool Contains(const QString& list, const QString& name);
// True when the user is named in the list or the list names everyone; an
// empty list (or an empty user name) admits nobody.
bool Admits(const QString& list, const QString& user);

}  // namespace AuthNames
