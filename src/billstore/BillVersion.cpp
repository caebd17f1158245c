/*
 * Detects that a stored bill was written after a window loaded it, and words the refusal.
 * LockAsLoaded takes the bill's lock, rereads the header and compares EditNo; the write that
 * follows must raise that count in the same transaction, through RaiseEditNo or WriteHeader.
 * Differing counts decide the refusal, while the flags and EditMan only supply its wording.
 */
#include "billstore/BillVersion.h"

#include "billstore/BillSteps.h"
#include "bills/clsOrder.h"
#include "core/mdlMachine.h"
#include "lookups/NumberingLock.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <optional>

namespace BillStore {
namespace {

// This ending is also the mark by which IsStaleRefusal knows a refusal, so every such text must
// end with it unchanged.
const QString kAgain = QStringLiteral("，请重新打开后再操作");

QString tableOf(const clsOrder& bill) { return TableName(mdlJxc::GetOrderTableName(bill.OrderType())); }

std::optional<clsOrder> storedNow(const clsOrder& loaded) {
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + tableOf(loaded) + QStringLiteral(" Where Code=") +
                                 Sql::Text(loaded.Code));
    if (rs->IsEOF()) return std::nullopt;
    clsOrder stored;
    // The type is set by hand because whatHappened asks the stored copy for it to choose between
    // the two wordings of CheckFlag 1.
    stored.SetOrderType(loaded.OrderType());
    stored.Serial(true, *rs);
    return stored;
}

// What the other write did, by the states that differ.
QString whatHappened(const clsOrder& loaded, const clsOrder& stored) {
    // The void is tested first, so a bill both audited and voided since loading is reported as
    // voided. A CheckFlag going from 0 to 1 reads 收款 for type 44 and 审核 for other types.
    if (stored.FlagE == -1 && loaded.FlagE != -1) return QStringLiteral("作废");
    if (stored.CheckFlag == 1 && loaded.CheckFlag != 1)
        return stored.OrderType() == 44 ? QStringLiteral("收款") : QStringLiteral("审核");
    if (stored.CheckFlag != 1 && loaded.CheckFlag == 1) return QStringLiteral("反审核");
    return QStringLiteral("修改");
}

}  // namespace

QString StaleText(const QString& code, const QString& who, const QString& what) {
    return QStringLiteral("单据") + (code.isEmpty() ? QString() : u'[' + code + u']') + QStringLiteral("已被[") +
           (who.isEmpty() ? QStringLiteral("其他用户") : who) + u']' + what + kAgain;
}

QString StaleRefusal(const clsOrder& loaded, const clsOrder* stored) {
    if (!stored) return QStringLiteral("单据[") + loaded.Code + QStringLiteral("]已被删除") + kAgain;
    // Any difference refuses, not just a higher count: loaded at 3 and stored at 5 is stale even
    // if the visible states agree.
    if (stored->EditNo == loaded.EditNo) return {};
    return StaleText({}, stored->EditMan, whatHappened(loaded, *stored));
}

bool IsStaleRefusal(const QString& error) { return error.endsWith(kAgain); }

QString StaleRefusalWithRefresh(const QString& error) {
    // Other error texts pass through unchanged, so a window can hand over any save error.
    if (!IsStaleRefusal(error)) return error;
    return error.left(error.size() - kAgain.size()) + QStringLiteral("，请按刷新读取已保存的单据后再操作");
}

void CheckAsLoaded(const clsOrder& loaded) {
    const std::optional<clsOrder> stored = storedNow(loaded);
    const QString refusal = StaleRefusal(loaded, stored ? &*stored : nullptr);
    if (!refusal.isEmpty()) throw StoreError(refusal);
}

void LockBill(const clsOrder& bill) {
    if (!mdlSystem::LockRows(Ado(), tableOf(bill), {bill.Code})) throw StoreError(Ado().LastErrorText());
}

void LockAsLoaded(const clsOrder& loaded) {
    // The lock must come first; comparing before it would let another write slip in between the
    // check and this one's changes.
    LockBill(loaded);
    CheckAsLoaded(loaded);
}

void RaiseEditNo(const QString& headerTable, const QString& code) {
    // The database adds to its own stored value, so the count does not depend on what the bill in
    // memory holds. Null counts as 0 and becomes 1.
    Exec(QStringLiteral("Update ") + TableName(headerTable) + QStringLiteral(" Set EditNo=Coalesce(EditNo, 0)+1, EditMan=") +
         Sql::Text(gUserName) + QStringLiteral(" Where Code=") + Sql::Text(code));
}

void RaiseEditNo(clsOrder& bill) {
    RaiseEditNo(mdlJxc::GetOrderTableName(bill.OrderType()), bill.Code);
    const RecordsetPtr rs = Open(QStringLiteral("Select EditNo From ") + tableOf(bill) + QStringLiteral(" Where Code=") +
                                 Sql::Text(bill.Code));
    // An update that matches no row may pass without an error, so the missing bill is noticed here
    // and fails the action.
    if (rs->IsEOF()) throw StoreError(QStringLiteral("单据不存在"));
    bill.EditNo = rs->Value(0).toInt();
    bill.EditMan = gUserName;
}

}  // namespace BillStore
