#pragma once
// What the final pass of a record's approval does to other tables, by the
// record's layout: equipment amounts and values, the asset items an issue or
// transfer moves, a contract's sums after an approved payment, and the
// audit mark of an approved bill. Runs after the approval is stored.
#include <QString>
#include <functional>

class DbLink;

namespace mdlDoc {

// The contract recalculation (contract table, contract id, payment table,
// payment id), installed by the contract module; nothing happens without it.
std::function<void(const QString&, qlonglong, const QString&, qlonglong)>& UpdateHTLRHook();

// True when the work ran to its end; false after an error (logged). The
// statements' own failures are not reported.
bool SaveAuthInfoOneAfter(DbLink& db, int layout, const QString& table, qlonglong recordId);

// The ids of an item list ("12,15" or ",12,15"), as whole numbers joined by ",";
// anything that is not a whole number is left out.
QString IdList(const QString& items);

}  // namespace mdlDoc
