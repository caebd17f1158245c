#pragma once
// The groups the logged-in user may see limit every statement a list
// window lists its records with: the list and its pages, the query bar,
// the navigation, the duplicate finder, the list as a picker and the
// addresses of a mail to a group.
#include "recordlist/ListStatement.h"

#include <QString>

namespace ListGroupRights {

// The condition on the rows' group field ("GroupID In (1,0)"), for use
// after " and "; "" without a group table, for an approval list (its
// approver acts on records of any group) and when the user may see every
// group. Raises when the rights cannot be read, so that nothing is listed.
QString Restriction(const ListStatement::Input& in, int authState);

}  // namespace ListGroupRights
