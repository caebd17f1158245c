/*
 * Reads every ParentID of the table into memory once, then climbs from each group the condition
 * matches, so the climb needs no query per level. Group 3 under 2 under 1 turns "ID In (3)" into
 * "ID In (1,2,3,0)".
 */
#include "trees/GroupTreeRights.h"

#include "platform/db/DbLink.h"
#include "platform/db/RequiredRead.h"
#include "platform/db/SqlQuote.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace mdlIndex {

QString WithAncestors(DbLink& db, const QString& table, const QString& idCondition) {
    // An empty condition means no limit, which differs from a condition that matches no group.
    if (idCondition.trimmed().isEmpty()) return {};
    const QString name = Sql::Name(table);
    if (name.isEmpty()) throw std::runtime_error("表名不合法");
    QHash<int, int> parentOf;
    RecordsetPtr all = Sql::OpenRequired(db, QStringLiteral("Select ID, ParentID From ") + name);
    for (; !all->IsEOF(); all->MoveNext())
        parentOf.insert(all->Value(QStringLiteral("ID")).toInt(), all->Value(QStringLiteral("ParentID")).toInt());
    // Starting with 0 ends a climb at the top, and the set also stops one that runs in a ParentID
    // loop.
    QSet<int> shown{0};
    RecordsetPtr rs = Sql::OpenRequired(db, QStringLiteral("Select ID From ") + name + QStringLiteral(" Where ") + idCondition);
    for (; !rs->IsEOF(); rs->MoveNext()) {
        // Up to the top, or to a group already on the way of another.
        for (int id = rs->Value(QStringLiteral("ID")).toInt(); id != 0 && !shown.contains(id); id = parentOf.value(id))
            shown.insert(id);
    }
    QList<int> ids(shown.begin(), shown.end());
    std::sort(ids.begin(), ids.end());
    QStringList texts;
    for (const int id : ids)
        if (id != 0) texts << QString::number(id);
    // The closing 0 keeps the list valid SQL when nothing matched: "ID In (0)".
    texts << QStringLiteral("0");
    return QStringLiteral("ID In (") + texts.join(u',') + u')';
}

}  // namespace mdlIndex
