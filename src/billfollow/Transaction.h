#pragma once
// One unit of writes on a connection. Inside a caller's transaction (a bill
// being saved) the unit joins it, so a failure here rolls the whole save back.
#include <functional>

class DbLink;

namespace BillFollow {

// Runs the work between BeginTrans and CommitTrans; the work's false, a
// failed begin or commit, or an exception (rethrown) rolls back. True when
// the unit was committed.
bool InTransaction(DbLink& db, const std::function<bool()>& work);

}  // namespace BillFollow
