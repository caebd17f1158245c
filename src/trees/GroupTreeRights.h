#pragma once
// The groups a tree shows when the user may see only some of them: a
// group he may see hangs under its parents, so the parents come along as
// the path to it (the lists keep to the groups themselves).
#include <QString>

class DbLink;

namespace mdlIndex {

// The tree condition for a group condition on ID ("ID In (3,4,0)"): the
// ids it matches together with every ancestor of theirs, as
// "ID In (...,0)"; "" for an empty condition. Raises when the table
// cannot be read.
QString WithAncestors(DbLink& db, const QString& table, const QString& idCondition);

}  // namespace mdlIndex
