#pragma once
// A window's write of a stored bill against what it loaded: every write of
// a stored header (a change, an audit or its reversal, a void, a flag)
// raises the header's EditNo and names its user in EditMan, inside the
// write's transaction and under the bill's lock. A write from a copy loaded
// before another one is refused there with what happened and who did it, so
// that a stale window never undoes what was stored meanwhile.
#include <QString>

class clsOrder;

namespace BillStore {

// The numbering lock of the bill's header and line tables, as a save takes it.
void LockBill(const clsOrder& bill);
// Takes the numbering lock of the bill's header and line tables (as a save
// takes them), then compares the stored header with the loaded one:
// StoreError with the refusal when the bill is gone or was written since.
void LockAsLoaded(const clsOrder& loaded);
// The same comparison without taking the lock (the caller holds it).
void CheckAsLoaded(const clsOrder& loaded);
// The refusal's text for a stored header against the loaded one, empty when
// their counts agree; the states that differ say what happened (the loaded
// copy's CheckFlag and FlagE are read as loaded). stored is null when the
// bill is gone.
QString StaleRefusal(const clsOrder& loaded, const clsOrder* stored);
// "单据[code]已被[who]what，请重新打开后再操作" (without the number when
// code is empty; another user when who is empty).
QString StaleText(const QString& code, const QString& who, const QString& what);
// True when a store's error text is such a refusal.
bool IsStaleRefusal(const QString& error);

// Raises the stored header's EditNo and names the current user; bill takes
// the new count. The header is found by its number in its type's table.
void RaiseEditNo(clsOrder& bill);
// The same for a header known only by its number and table.
void RaiseEditNo(const QString& headerTable, const QString& code);

}  // namespace BillStore
