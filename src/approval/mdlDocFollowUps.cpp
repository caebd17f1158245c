/*
 * Carries the consequences of a stored approval into other tables. SaveAuthInfoOneAfter is the way
 * in: it first marks a bill as checked when the table is one of two bill tables, then picks the
 * follow-up by layout number. Equipment values are recalculated inside the database, while
 * moveItems reads the approved record and applies its place to the items listed in it, with IdList
 * turning that list into SQL. Contract sums are left to a callback that another module puts into
 * UpdateHTLRHook.
 */
#include "approval/mdlDocFollowUps.h"

#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"

namespace mdlDoc {
namespace {

// Null means that the table name was refused or the query failed; an unknown ID gives a recordset
// that is already at its end. Callers have to test both before reading a field.
RecordsetPtr openRecord(DbLink& db, const QString& table, qlonglong id) {
    const QString name = Sql::Name(table);
    if (name.isEmpty()) return nullptr;
    return db.OpenRecordset(QStringLiteral("Select * From ") + name + QStringLiteral(" Where ID=") + Sql::Num(id));
}

// Computed by the database from the row's present Amount and Price, so no value read earlier can
// go stale in between.
void recomputeValue(DbLink& db, qlonglong equipmentId) {
    db.ExecuteSql(QStringLiteral("Update   EquipMent  Set SumP=Amount*Price Where ID=") + Sql::Num(equipmentId));
}

// The listed asset items of the equipment take the record's warehouse,
// address and movement kind (when it names one) and are finished.
bool moveItems(DbLink& db, const QString& table, qlonglong recordId, bool withKind) {
    RecordsetPtr rs = openRecord(db, table, recordId);
    if (!rs || rs->IsEOF()) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoOneAfter"), table,
                             rs ? QStringLiteral("记录不存在") : db.LastErrorText());
        return false;
    }
    const QString ids = IdList(rs->ValueOr(QStringLiteral("MXList")).toString());
    // A record that lists no items counts as done. Going on would build "ID In ()", which is a
    // syntax error.
    if (ids.isEmpty()) return true;
    // The ObjID condition limits the listed ids to the equipment named by the record; an id that
    // belongs to other equipment matches no row.
    const QString where = QStringLiteral("  Where ObjID=") + Sql::Num(rs->ValueOr(QStringLiteral("ObjID")).toLongLong()) +
                          QStringLiteral("  And ID In (") + ids + u')';
    const auto set = [&](const QString& column, const QString& value) {
        db.ExecuteSql(QStringLiteral("Update   Equip_MX  Set  ") + column + u'=' + Sql::Text(value) + where);
    };
    set(QStringLiteral("CKName"), rs->ValueOr(QStringLiteral("InCK")).toString());
    set(QStringLiteral("Address"), rs->ValueOr(QStringLiteral("Address")).toString());
    if (withKind) set(QStringLiteral("LYType"), rs->ValueOr(QStringLiteral("LYType")).toString());
    set(QStringLiteral("DBState"), QStringLiteral("完成"));
    return true;
}

}  // namespace

// Returned by reference, so that assigning to the result installs the callback. The static is
// built on first use and therefore exists even when a module installs its callback during program
// start.
std::function<void(const QString&, qlonglong, const QString&, qlonglong)>& UpdateHTLRHook() {
    static std::function<void(const QString&, qlonglong, const QString&, qlonglong)> hook;
    return hook;
}

QString IdList(const QString& items) {
    QStringList ids;
    for (const QString& part : items.split(u',')) {
        bool ok = false;
        const qlonglong id = part.trimmed().toLongLong(&ok);
        // "12, x,,7" gives "12,7": blanks are trimmed, and empty or non-numeric parts fail the
        // conversion. As each part is written back from its number, no text of the list itself
        // reaches the SQL. Duplicates stay in, which In (...) tolerates.
        if (ok) ids << QString::number(id);
    }
    return ids.join(u',');
}

bool SaveAuthInfoOneAfter(DbLink& db, int layout, const QString& table, qlonglong recordId) {
    const QString lower = table.trimmed().toLower();
    if (lower == QLatin1String("jxc_order") || lower == QLatin1String("jxc_iock"))
        // Counted as every write of a stored bill is, so that a window's older copy is refused.
        db.ExecuteSql(QStringLiteral("Update   ") + Sql::Name(table) +
                      QStringLiteral("  Set  CheckFlag=1, EditNo=Coalesce(EditNo, 0)+1, EditMan=") + Sql::Text(gUserName) +
                      QStringLiteral("  Where ID=") + Sql::Num(recordId) + u' ');
    switch (layout) {
        case 4249: {
            RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From HT_FKB Where ID=") + Sql::Num(recordId));
            // A payment that cannot be read gives contract 0, and the callback still runs with
            // that 0.
            const qlonglong contract = rs && !rs->IsEOF() ? rs->ValueOr(QStringLiteral("ObjID")).toLongLong() : 0;
            if (UpdateHTLRHook()) UpdateHTLRHook()(QStringLiteral("HTB"), contract, QStringLiteral("HT_FKB"), recordId);
            break;
        }
        case 5101:
            db.ExecuteSql(QStringLiteral("Update   EquipMent  Set AmountDJ=Amount  Where ID=") + Sql::Num(recordId));
            break;
        case 5105:
            if (RecordsetPtr rs = openRecord(db, table, recordId); rs && !rs->IsEOF())
                recomputeValue(db, rs->ValueOr(QStringLiteral("ObjID")).toLongLong());
            break;
        case 5106: {
            // One record of this layout can cover several pieces of equipment, one for each
            // Equip_FS row whose PID is the record; layout 5105 names a single one in its own
            // ObjID.
            RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From Equip_FS Where PID=") + Sql::Num(recordId));
            for (; rs && !rs->IsEOF(); rs->MoveNext()) recomputeValue(db, rs->ValueOr(QStringLiteral("ObjID")).toLongLong());
            break;
        }
        // The record is itself the equipment here: its ID is compared with ObjID directly, and all
        // its items are finished, without an MXList to choose among them.
        case 5301:
            db.ExecuteSql(QStringLiteral("Update   Equip_MX  Set  DBState='完成' ,LYType='入库'  Where ObjID=") +
                          Sql::Num(recordId));
            break;
        case 5302: return moveItems(db, table, recordId, false);
        case 5303: return moveItems(db, table, recordId, true);
        default: break;
    }
    return true;
}

}  // namespace mdlDoc
