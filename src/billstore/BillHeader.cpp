/*
 * Adds, changes, deletes and voids bill headers. The mdlJxc entry points run the BillStore steps
 * through InOneTransaction, and a larger action can call those steps inside its own transaction.
 * An add appends to an empty recordset and a change rewrites the row found by number; both finish
 * in headerWritten. A refused statement travels up as StoreError, so the steps need a surrounding
 * transaction to undo what they already wrote.
 */
#include "billstore/BillHeader.h"

#include "billstore/BillLog.h"
#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "bills/clsOrder.h"
#include "core/VbConvert.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDateTime>

namespace BillStore {
namespace {

QString headerTable(int orderType) { return TableName(mdlJxc::GetOrderTableName(orderType)); }
QString headerTable(const clsOrder& bill) { return headerTable(bill.OrderType()); }

// The bill date as a date literal; empty when the bill has none that reads as a date.
QString dateLiteral(const QString& text) {
    const QString t = text.trimmed();
    // A format must fit the whole text, so "2024-03-05 14:20" fails the first two and is read by
    // the third as 14:20:00.
    for (const char* format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy/M/d H:mm:ss"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) return Sql::DateTime(d);
    }
    for (const char* format : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid()) return Sql::Date(d);
    }
    // The empty result tells updateVenderCus to leave the supplier alone; an unreadable bill date
    // does not fail the save.
    return {};
}

// A purchase receipt sets the last receipt date of its supplier.
void updateVenderCus(const clsOrder& bill) {
    if (bill.OrderType() != 31 && bill.OrderType() != 36) return;
    const QString date = dateLiteral(bill.BillDate);
    if (date.isEmpty()) return;
    Exec(QStringLiteral("Update Pub_Vender Set LastRKDate=") + date + QStringLiteral(" Where Name=") + Sql::Text(bill.Vender));
}

// What follows the write of a header row: the bill's id, the supplier's
// receipt date and the log row.
void headerWritten(clsOrder& bill, int id, const QString& action) {
    // The bill takes its id only after Store has succeeded, and the log row comes last, so a
    // refusal at any earlier point logs nothing.
    bill.ID = id;
    Step(QStringLiteral("header"));
    updateVenderCus(bill);
    LogAction(bill.Code, bill.OrderCaption, action);
}

}  // namespace

void LogAction(const QString& code, const QString& caption, const QString& action) {
    if (gAutoLog == 0) return;
    // A false result fails the action only when the link also holds an error text; a false without
    // one lets the bill through unlogged.
    if (!mdlJxc::AddLogInfoEx(code, caption, action, 0) && !Ado().LastErrorText().isEmpty())
        throw StoreError(Ado().LastErrorText());
}

bool WriteHeader(clsOrder& bill, int mode) {
    if (mode == 2) {
        // Returning false instead of throwing makes InOneTransaction roll back with an empty error
        // text, which is how a plain refusal differs from a failure.
        if (bill.Code.trimmed().isEmpty()) return false;
        NewHeaders(bill.OrderType()).Add(bill);
        return true;
    }
    // The row is looked up by number, not by bill.ID, so the bill need not carry a valid id; it
    // receives the row's id below.
    const RecordsetPtr rs =
        Open(QStringLiteral("Select * From ") + headerTable(bill) + QStringLiteral(" Where Code =") + Sql::Text(bill.Code));
    if (rs->IsEOF()) return false;
    rs->MoveFirst();
    // Serial with false copies the bill into the row; storedNow in BillVersion.cpp passes true for
    // the opposite direction.
    bill.Serial(false, *rs);
    const int id = Vb::RoundToLong(Vb::Val(rs->Value(QStringLiteral("ID")).toString()));
    // Every change of a stored header is counted, for a stale copy to be refused.
    if (rs->HasField(QStringLiteral("editno"))) {
        // This follows Serial so that the raised count and the current user are what Store writes,
        // whatever Serial put in the row. A count of 4 is stored as 5, and a Null reads as 0 and
        // becomes 1.
        bill.EditNo = rs->Value(QStringLiteral("EditNo")).toInt() + 1;
        bill.EditMan = gUserName;
        (*rs)[QStringLiteral("EditNo")] = bill.EditNo;
        (*rs)[QStringLiteral("EditMan")] = bill.EditMan;
    }
    Store(*rs);
    headerWritten(bill, id, QStringLiteral("修改操作"));
    return true;
}

// The ids are drawn in the initializer, before the recordset opens. The condition 1=2 matches no
// row, so the query yields only the columns that AddNew fills.
NewHeaders::NewHeaders(int orderType, int count) : ids_(headerTable(orderType), count) {
    rs_ = Open(QStringLiteral("Select * From ") + headerTable(orderType) + QStringLiteral(" Where 1=2"));
    // A bill keeps only its id of the stored row: nothing to read back.
    rs_->SetAppendOnly();
}

void NewHeaders::Add(clsOrder& bill) {
    rs_->AddNew();
    const int id = ids_.Next();
    (*rs_)[QStringLiteral("ID")] = id;
    // Every added bill reuses this recordset. If a later bill is refused, the ones before it are
    // undone only by the caller's rollback.
    bill.Serial(false, *rs_);
    Store(*rs_);
    headerWritten(bill, id, QStringLiteral("增加操作"));
}

void DeleteBillRows(const clsOrder& bill) {
    const QString lines = mdlJxc::GetOrderDetailTableName(bill.OrderType());
    // The header goes by ID but the lines and review opinions go by number, so both must belong to
    // the same stored bill.
    Exec(QStringLiteral("Delete From ") + headerTable(bill) + QStringLiteral(" Where ID =") + Sql::Num(bill.ID));
    Step(QStringLiteral("header"));
    // A bill type may have no line table; TableName would throw on the empty name, so the
    // statement is skipped.
    if (!lines.isEmpty())
        Exec(QStringLiteral("Delete From ") + TableName(lines) + QStringLiteral(" Where BillCode =") + Sql::Text(bill.Code));
    Exec(QStringLiteral("Delete From JXC_OrderAuth Where BillCode =") + Sql::Text(bill.Code));
    Step(QStringLiteral("lines"));
    LogAction(bill.Code, bill.OrderCaption, QStringLiteral("删除操作"));
}

void VoidBillRows(clsOrder& bill) {
    const QString lines = mdlJxc::GetOrderDetailTableName(bill.OrderType());
    bill.FlagE = -1;
    Exec(QStringLiteral("Update ") + headerTable(bill) + QStringLiteral(" Set FlagE=-1 Where ID =") + Sql::Num(bill.ID));
    // Voiding counts as a write: a window that loaded the bill earlier now holds a lower EditNo,
    // and LockAsLoaded refuses it.
    RaiseEditNo(bill);
    Step(QStringLiteral("header"));
    if (!lines.isEmpty())
        Exec(QStringLiteral("Update ") + TableName(lines) + QStringLiteral(" Set EditFlag=-1 Where BillCode =") +
             Sql::Text(bill.Code));
    Step(QStringLiteral("lines"));
    LogAction(bill.Code, bill.OrderCaption, QStringLiteral("作废操作"));
}

clsOrder NewBillFrom(const clsOrder& source) {
    // The whole bill is copied first and its own state cleared afterwards, so a field added to
    // clsOrder is carried into new bills unless it is reset here.
    clsOrder bill = source;
    // SaveBill adds only a bill whose OperType is 2, so the copy does not count as an addition
    // until its caller sets that.
    bill.OperType = 0;
    bill.CheckFlag = bill.FlagE = bill.FlagY = 0;
    bill.FlowID = 0;
    bill.AuthStatus.clear();
    bill.DDState.clear();
    bill.Branch.clear();
    bill.RelBillCode.clear();
    bill.TotalSumHK = bill.YSFMoney = bill.YTMoney = Money();
    bill.DJQMoney = bill.SSMoney = bill.QDMoney = bill.SKMoney = bill.BKZFMoney = Money();
    return bill;
}

}  // namespace BillStore

namespace mdlJxc {

bool AddEditOrder(clsOrder& bill, int mode, QString* error) {
    // A rollback restores the database but not the object. The steps may already have changed ID,
    // EditNo and EditMan, so the copy puts them back after a refusal or a failure.
    const clsOrder before = bill;
    const bool ok = BillStore::InOneTransaction(
        "AddEditOrder", bill.Code, [&] { return BillStore::WriteHeader(bill, mode); }, error);
    if (!ok) bill = before;
    return ok;
}

bool AddNewOrder(clsOrder& bill, QString* error) { return AddEditOrder(bill, 2, error); }
// WriteHeader treats every mode except 2 as a change, so 3 simply selects that path.
bool EditOrder(clsOrder& bill, QString* error) { return AddEditOrder(bill, 3, error); }

bool DelOrder(clsOrder& bill, QString* error) {
    // The work has no plain refusal: it returns true or throws, so a false from here comes with a
    // reason.
    return BillStore::InOneTransaction("DelOrder", bill.Code, [&] {
        BillStore::DeleteBillRows(bill);
        return true;
    }, error);
}

bool VoidOrder(clsOrder& bill, QString* error) {
    bill.FlagE = -1;
    return BillStore::InOneTransaction("VoidOrder", bill.Code, [&] {
        BillStore::VoidBillRows(bill);
        return true;
    }, error);
}

}  // namespace mdlJxc
