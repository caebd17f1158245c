#pragma once
// Serialises the numbering of one table between workstations: the lock is
// taken inside the caller's transaction and held until it ends, so a second
// workstation drawing a number for the same table waits and then sees the
// first one's saved number. Take it before anything else the transaction
// reads: an SQLite connection that has read already cannot wait for the lock.
//
// The finer locks below hold only what two saves must not do at once: the
// numbers of one series, the rows of one bill or of one stock balance. On
// a server each is a key of its own, so saves of other series, bills and
// goods pass; on a file, which has one writer at a time, each is the
// writer's lock of the whole file.
//
// A write lock of the transaction belongs in DbLink; this stays here, in one
// place, until the connection offers one.
#include <QString>
#include <QStringList>

class DbLink;

namespace mdlSystem {

// False (the connection's error text set) when the lock cannot be had.
bool LockNumbering(DbLink& db, const QString& table);
// The numbers of one series of a table (its prefix and date part): taken
// late in a save, just before its number is drawn.
bool LockSeries(DbLink& db, const QString& table, const QString& series);
// Rows of a table by their keys (a bill's number, a warehouse and goods
// code), locked one after another in one fixed order whatever the order
// given, so that two saves locking some of the same rows never wait on
// each other in a circle.
bool LockRows(DbLink& db, const QString& table, const QStringList& keys);
// The server's statements that take LockSeries's and LockRows's locks, to
// be sent in order with the statements they guard (DbLink::OpenInOneTrip);
// empty for a table name that is not one (or no keys).
QString SeriesLockText(const QString& table, const QString& series);
QStringList RowLockTexts(const QString& table, const QStringList& keys);
// The server's test that reserves one number of a table (given as an SQL
// expression) for the transaction, true unless another transaction has
// reserved it already: it never waits. Case-blind, as numbers compare.
QString NumberReservingText(const QString& table, const QString& codeSql);

}  // namespace mdlSystem
