/*
 * Turns codes and IDs from imported rows into owner records, and looks in Mem_Pay for a payment
 * already stored. The owner look-ups share one query helper and differ only in the condition they
 * hand it. The payment test runs its own query and may stop for a message box, so its result can
 * depend on the user's answer.
 */
#include "dataimport/ImportLookups.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlDialectDates.h"
#include "platform/ui/Prompt.h"

namespace DataImport {
namespace {

// Only the first record found is used, so among duplicate codes the engine's order decides. The
// condition goes into the SQL as it stands; callers must quote its values first.
Owner ownerWhere(const QString& table, const QString& condition) {
    const QString t = Sql::Name(table);
    const RecordsetPtr rs =
        t.isEmpty() || !gDbAdo ? nullptr : gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where ") + condition);
    if (!rs || rs->IsEOF()) return {};
    return {rs->ValueOr(QStringLiteral("ID"), 0).toInt(), rs->ValueOr(QStringLiteral("Code")).toString(),
            rs->ValueOr(QStringLiteral("Name")).toString()};
}

}  // namespace

Owner FindOwner(const QString& table, const QString& code) {
    return ownerWhere(table, QStringLiteral("Code=") + Sql::Text(code));
}

Owner OwnerById(const QString& table, int id) { return ownerWhere(table, QStringLiteral("ID=") + Sql::Num(id)); }

int GetObjIDByCode(const QString& table, const QString& code) { return FindOwner(table, code).id; }

bool CheckMemPayExists(int lObjID, const QString& strDate, const QString& strCode, const QString& strMemCode,
                       const QString& strMemName) {
    const QDate day = SqlDialect::ParseDateText(strDate).date();
    if (!day.isValid() || !gDbAdo) return false;
    // In SQL, equality with '' does not match Null, so a payment without a code is looked for in
    // both forms.
    const QString code = strCode.isEmpty() ? QStringLiteral("(Code='' Or Code Is Null)") : QStringLiteral("Code=") + Sql::Text(strCode);
    // Any time in the text is dropped and the whole day searched: 2024-03-05 14:30 finds payments
    // from 00:00:00 to 23:59:59. The same code on another day or for another ObjID does not count.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select * From Mem_Pay Where ObjID=") + Sql::Num(lObjID) + QStringLiteral(" And ") + code +
        QStringLiteral(" And JFDate>=") + Sql::DateTime(QDateTime(day, QTime(0, 0))) + QStringLiteral(" And JFDate<=") +
        Sql::DateTime(QDateTime(day, QTime(23, 59, 59))));
    if (!rs || rs->IsEOF()) return false;
    if (!strCode.isEmpty()) {
        Ui::MsgBox(QStringLiteral("编码【") + strCode + QStringLiteral("】已经存在，不能重新导入"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return true;
    }
    return Ui::MsgBox(QStringLiteral("会员编码【") + strMemCode + QStringLiteral("】,名称【") + strMemName + QStringLiteral("】在【") +
                          strDate + QStringLiteral("】已经有过一次缴费记录，单机确定继续导入，单机取消取消导入"),
                      Ui::Buttons::OkCancel, Ui::Icon::Question) == Ui::Answer::Cancel;
}

}  // namespace DataImport
