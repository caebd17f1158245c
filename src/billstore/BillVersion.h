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

// The lock of one stored bill (its header and lines), by its number.
void LockBill(const clsOrder& bill);
// Takes the bill's lock, then compares the stored header with the loaded one:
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
// Such a refusal as a bill window says it, whose 刷新 reads the stored bill
// again: "单据已被[who]what，请按刷新读取已保存的单据后再操作".
QString StaleRefusalWithRefresh(const QString& error);

// Raises the stored header's EditNo and names the current user; bill takes
// the new count. The header is found by its number in its type's table.
void RaiseEditNo(clsOrder& bill);
// The same for a header known only by its number and table.
void RaiseEditNo(const QString& headerTable, const QString& code);

}  // namespace BillStore
