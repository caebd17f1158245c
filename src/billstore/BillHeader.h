#pragma once
// Writing a bill's header row, deleting a bill with its lines and review
// opinions, and voiding a bill. Each routine runs in a transaction of its
// own, or inside the caller's when one is open; false (with the reason in
// error) when any statement was refused, and then nothing of it stays.
#include "billstore/BillSteps.h"
#include "platform/db/Recordset.h"

#include <QString>

class clsOrder;

namespace mdlJxc {

// Mode 2 adds the bill under a new ID (false, nothing written, for a number
// of blanks only); any other mode changes the stored bill of that number
// (false when there is none). The bill's ID is read back after the write.
// Logs "增加操作" or "修改操作"; a purchase receipt (31, 36) also sets its
// supplier's last receipt date.
bool AddEditOrder(clsOrder& bill, int mode, QString* error = nullptr);
bool AddNewOrder(clsOrder& bill, QString* error = nullptr);
bool EditOrder(clsOrder& bill, QString* error = nullptr);
// Removes the header (by ID), the lines and the review opinions; logs "删除操作".
bool DelOrder(clsOrder& bill, QString* error = nullptr);
// Sets FlagE -1 on the bill and its header row, EditFlag -1 on its lines;
// logs "作废操作".
bool VoidOrder(clsOrder& bill, QString* error = nullptr);

}  // namespace mdlJxc

namespace BillStore {

// The same steps for an action's chain: a refused statement raises StoreError.
// WriteHeader's false is the plain refusal (blank number, no stored bill).
bool WriteHeader(clsOrder& bill, int mode);

// New bills of one type added one after another inside the caller's
// transaction, on one kept insert, their ids drawn together (count of
// them at first). Each is written and logged as WriteHeader's mode 2
// writes it; the bill gets its id.
class NewHeaders {
public:
    explicit NewHeaders(int orderType, int count = 1);
    void Add(clsOrder& bill);

private:
    RecordsetPtr rs_;
    RowIds ids_;
};
void DeleteBillRows(const clsOrder& bill);
void VoidBillRows(clsOrder& bill);

// The header of a new bill made from a stored one: everything the source
// says about its party and goods, but none of its own state (audit,
// execution, approval flow, the money taken or given back, its total
// before discount, its source bill and branch).
clsOrder NewBillFrom(const clsOrder& source);

}  // namespace BillStore
