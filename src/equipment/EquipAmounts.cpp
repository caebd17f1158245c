/*
 * Sums an equipment's movement rows, derives its stock, quantity and value from the sums, and
 * writes the totals to its EquipMent row. CalcEquipSBAmount does its reading first and collects
 * the updates as a list, then runs that list in one transaction and stops at the first refusal.
 * CalcEquipOfMovement calls it for each distinct equipment on a movement record, with no row
 * excluded. GetEquipOutIds stands apart: it reads a view and throws where the other two return
 * false.
 */
#include "equipment/EquipAmounts.h"

#include "core/DbGlobals.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

namespace mdlDoc {
namespace {

const QString kCalcProc = QStringLiteral("CalcEquipSBAmount");

// A sum read through its text: a null sum counts as 0.
Money sum(const QString& source, int equipId, const QString& condition) {
    // The condition is appended as it stands, so it must begin with a space.
    const QVariant v = gDbAdo->Scalar(QStringLiteral("Select Sum(AmountEx) From ") + source + QStringLiteral(" Where ObjID=") +
                                      Sql::Num(equipId) + condition);
    return Money::FromText(v.toString()).value_or(Money());
}

QString leaveOut(bool applies, int excludedId) {
    return applies && excludedId > 0 ? QStringLiteral(" And ID<>") + Sql::Num(excludedId) : QStringLiteral(" ");
}

QString ofType(const QString& type) { return QStringLiteral(" And ZCIOType=") + Sql::Text(type); }

}  // namespace

bool CalcEquipSBAmount(int equipId, int layout, int excludedId, EquipSBAmounts* amounts) {
    if (!gDbAdo) return false;
    const bool movementRow = std::find(std::begin(kLayoutsZCIO), std::end(kLayoutsZCIO), layout) != std::end(kLayoutsZCIO);
    const QString base = leaveOut(movementRow, excludedId);
    // A null CWCode fails this comparison just as an empty one does, so neither counts as booked.
    const QString booked = QStringLiteral(" And CWCode<>'' ") + leaveOut(true, excludedId);
    const QString zcio = QStringLiteral("v_Equip_ZCIO");
    EquipSBAmounts a;
    // Direct use counts as received and issued at once: receipts of 10, issues of 4 and direct use
    // of 3 give in 13 and out 7.
    const Money direct = sum(zcio, equipId, base + ofType(QStringLiteral("直接领用")));
    a.in = sum(zcio, equipId, base + ofType(QStringLiteral("入库"))) + direct;
    a.out = sum(zcio, equipId, base + ofType(QStringLiteral("出库"))) + direct;
    const Money inBooked = sum(zcio, equipId, booked + ofType(QStringLiteral("入库")));
    const Money outBooked = sum(zcio, equipId, booked + ofType(QStringLiteral("出库")));
    a.stock = inBooked - a.out;
    // The layout decides which sum loses the excluded row: with layout 5105 and excludedId 12, cz
    // skips its row 12, while bg and hb still count a row 12 of their own.
    a.bg = sum(QStringLiteral("v_Equip_ZCBG"), equipId, leaveOut(layout == kLayoutZCBG, excludedId));
    a.cz = sum(QStringLiteral("v_Equip_ZCCZ"), equipId, leaveOut(layout == kLayoutZCCZ, excludedId));
    a.hb = sum(QStringLiteral("Equip_FS"), equipId, leaveOut(layout == kLayoutFS, excludedId));
    // Filled before anything is written, so the caller has the figures even when the updates fail.
    if (amounts) *amounts = a;

    const QString where = QStringLiteral(" Where ID=") + Sql::Num(equipId);
    QStringList statements;
    if (excludedId == 0) {
        statements << QStringLiteral("Update EquipMent Set AmountIn=") + Sql::Num(a.in.ToDouble()) + QStringLiteral(" ,AmountOut=") +
                          Sql::Num(a.out.ToDouble()) + where
                   << QStringLiteral("Update EquipMent Set AmountInReal=") + Sql::Num(inBooked.ToDouble()) +
                          QStringLiteral(" ,AmountOutReal=") + Sql::Num(outBooked.ToDouble()) + where
                   << QStringLiteral("Update EquipMent Set AmountKC= ") + Sql::Num(a.stock.ToDouble()) + where;
    }
    statements << QStringLiteral("Update EquipMent Set AmountBG= ") + Sql::Num(a.bg.ToDouble()) + where
               << QStringLiteral("Update EquipMent Set AmountCZ= ") + Sql::Num(a.cz.ToDouble()) + where
               << QStringLiteral("Update EquipMent Set AmountHB= ") + Sql::Num(a.hb.ToDouble()) + where;
    // The quantity and value in exact amounts rather than in the database's doubles.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select AmountDJ, Price From EquipMent") + where);
    if (rs && !rs->IsEOF()) {
        // With AmountDJ 10, hb 1, cz 2, bg 0 and Price 2.5, Amount becomes 7 and SumP 17.5.
        // Neither column read here is changed by the statements above, so reading them before
        // those run is sound.
        const Money amount = Money::FromDouble(rs->ValueOr(QStringLiteral("AmountDJ")).toDouble()) - a.hb - a.cz - a.bg;
        const Money value = amount.Times(Money::FromDouble(rs->ValueOr(QStringLiteral("Price")).toDouble()));
        statements << QStringLiteral("Update EquipMent Set Amount=") + Sql::Num(amount.ToDouble()) + QStringLiteral(", SumP=") +
                          Sql::Num(value.ToDouble()) + where;
    }
    bool ok = gDbAdo->BeginTrans();
    for (const QString& sql : statements) {
        if (!ok) break;
        ok = gDbAdo->ExecuteSql(sql);
        if (!ok) mdlFile::WriteErrLog("mdlDoc", kCalcProc, sql, gDbAdo->LastErrorText());
    }
    if (ok) ok = gDbAdo->CommitTrans();
    else if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
    return ok;
}

bool CalcEquipOfMovement(int movementId) {
    if (!gDbAdo) return false;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Distinct ObjID From Equip_IOD Where PID=") +
                                                  Sql::Num(movementId));
    if (!rs) return false;
    bool ok = true;
    // The call stands before "&& ok" so that one failure does not skip the remaining equipment.
    // Each call has its own transaction, and totals already committed stay when a later one fails.
    for (; !rs->IsEOF(); rs->MoveNext()) ok = CalcEquipSBAmount(rs->ValueOr(QStringLiteral("ObjID")).toInt(), 0, 0) && ok;
    return ok;
}

QString GetEquipOutIds(const QString& projName) {
    QStringList ids;
    const RecordsetPtr rs =
        gDbAdo ? gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Equip_IODOut Where ProjName=") + Sql::Text(projName) +
                                       QStringLiteral(" Order By ID"))
               : nullptr;
    // A missing connection and a refused query both throw, so an empty result means that the
    // project has no rows.
    if (!rs) throw VbError(VbErr::InternalError, gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("v_Equip_IODOut"));
    for (; !rs->IsEOF(); rs->MoveNext()) ids << rs->ValueOr(QStringLiteral("ObjID")).toString();
    return ids.join(u',');
}

}  // namespace mdlDoc
