#pragma once
// Serialises the numbering of one table between workstations: the lock is
// taken inside the caller's transaction and held until it ends, so a second
// workstation drawing a number for the same table waits and then sees the
// first one's saved number. Take it before anything else the transaction
// reads: an SQLite connection that has read already cannot wait for the lock.
//
// A write lock of the transaction belongs in DbLink; this stays here, in one
// place, until the connection offers one.
#include <QString>

class DbLink;

namespace mdlSystem {

// False (the connection's error text set) when the lock cannot be had.
bool LockNumbering(DbLink& db, const QString& table);

}  // namespace mdlSystem
