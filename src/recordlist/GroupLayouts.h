#pragma once
// The input layout that groups of a list carry in their GridType: the
// list window opens the group's layout on a click on the group, and its
// record dialog opens the group's form.
#include <QString>

class DbLink;

namespace GroupLayouts {

// Writes the layout into the group table's GridType: for currentGroup
// (scope 0), for the groups of nodeIds (the selected group and its
// sub-groups, "3,4,7") or for every group when nodeIds is empty (scope 1).
// False, with the database's answer in error, when it cannot be written.
bool Store(DbLink& db, const QString& groupTable, int layout, int scope, int currentGroup, const QString& nodeIds,
           QString& error);

}  // namespace GroupLayouts
