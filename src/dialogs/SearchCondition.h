#pragma once
// The condition text of a filled search panel: a run of terms each starting
// with " and ", for the caller to place after a condition of its own. Every
// typed text and chosen value goes in through the quoting helpers and every
// column through the name check, so no field can change the statement.
#include <QList>
#include <QString>
#include <QVariant>

namespace SearchCondition {

enum class Kind { Text, Number, Date };
enum class Role { List, Start, End, Group };

struct Field {
    Role role = Role::List;
    QString column;       // the column compared (the Tag of a range box)
    Kind kind = Kind::Text;
    QString text;         // what the field shows
    QVariant chosenData;  // item data of the chosen list entry; invalid when none is chosen
    QList<int> groupIds;  // Group: the chosen group and every group below it
};

// The text a drop-down shows for "no condition".
inline const QString kAll = QStringLiteral("所有");

// fuzzy 1: text columns match any value containing the text; else equal.
// A range box left empty, or holding a text that is no date on a date
// column, adds no bound; a list on a date column adds nothing.
QString Build(const QList<Field>& fields, int fuzzy);

}  // namespace SearchCondition
