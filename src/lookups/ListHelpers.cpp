/*
 * Reads tables of the account set, and GridDisp from the system database, into list texts,
 * dictionaries, names and counts, and makes a user's own copies of shared work tables. Table names
 * given by callers go through Sql::Name before they enter a statement, and an empty result from it
 * ends the work. The list and count functions answer a closed database with an empty or zero
 * result, so callers cannot tell that from a table without rows. The names of work tables depend
 * on a session slot, which on PostgreSQL is a lock held by the connection.
 */
#include "lookups/ListHelpers.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "users/UserGlobals.h"

namespace mdlSystem {
namespace {

QString textOf(const Recordset& rs, const QString& column) { return rs.ValueOr(column).toString(); }

// Shared by the two GridDisp lists, which differ just in the item text that itemOf makes of a row.
template <class ItemOf>
QString gridDispList(int gridType, CalcParmDict& entries, ItemOf itemOf) {
    QString list;
    const RecordsetPtr rs =
        gDbSys ? gDbSys->OpenRecordset(QStringLiteral("Select * From GridDisp Where GridType =") + Sql::Num(gridType) +
                                       QStringLiteral(" Order By OrderNo"))
               : nullptr;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        // The item is added before the checks below, so a row without a key or caption still holds
        // its place in the list text.
        list += u'|' + itemOf(*rs).remove(u'\n').remove(u'\r');
        const QString key = textOf(*rs, QStringLiteral("Key")), caption = textOf(*rs, QStringLiteral("Caption"));
        // The first row with a key wins, and entries the caller already had are kept unchanged.
        if (key.isEmpty() || caption.isEmpty() || entries.Exists(key)) continue;
        entries.Add(key, clsCalcParm{key, {}, caption, {}, 0});
    }
    // Items bring their own leading "|", so the text lacks one only when no row was read; the
    // result is then "|".
    return list.startsWith(u'|') ? list : u'|' + list;
}

}  // namespace

QString GetTypeDetailList(const QString& listCode, const QString& table) {
    if (!gDbAdo) return {};
    QString sql;
    if (!table.isEmpty()) {
        // An empty name from Sql::Name stops here, before it could leave a statement with no table
        // in it.
        const QString t = Sql::Name(table);
        if (t.isEmpty()) return {};
        sql = QStringLiteral("Select *  From ") + t + QStringLiteral(" Order By OrderNo");
    } else {
        // List codes compare without regard to letter case; the grid toolkit passes them in lower case.
        sql = QStringLiteral("SELECT Pub_TypeDetail.*, Pub_TypeList.Code FROM Pub_TypeDetail INNER JOIN Pub_TypeList ON "
                             "Pub_TypeDetail.ObjID = Pub_TypeList.ID  Where LCase(Pub_TypeList.Code) =") +
              Sql::Text(listCode.toLower()) + QStringLiteral(" Order By Pub_TypeDetail.OrderNo");
    }
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) return {};
    QString list;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString name = textOf(*rs, QStringLiteral("Name"));
        if (!name.isEmpty()) list += u'|' + name;
    }
    // Each name already has a "|" before it, so A and B give "||A|B": the list proper follows an
    // empty first item.
    return u'|' + list;
}

QString GetGridDispList(int gridType, CalcParmDict& entries, const QString& column) {
    return gridDispList(gridType, entries, [&column](const Recordset& rs) { return textOf(rs, column); });
}

QString GetGridDispKeys(int gridType, CalcParmDict& entries) {
    return gridDispList(gridType, entries, [](const Recordset& rs) {
        return textOf(rs, QStringLiteral("Key")) + u'_' + textOf(rs, QStringLiteral("Caption"));
    });
}

QString GetCalcParmKeyByName(const CalcParmDict& entries, const QString& name) {
    if (name.isEmpty()) return {};
    // Entries are walked in the order they were added, so of two with the same Name the earlier
    // one answers.
    for (const auto& entry : entries)
        if (entry.second.Name == name) return entry.second.Key;
    return {};
}

void LoadTableToDictionary(const QString& table, CalcParmDict& entries) {
    const QString t = Sql::Name(table);
    const RecordsetPtr rs =
        t.isEmpty() || !gDbAdo ? nullptr : gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral("  Order By OrderNo"));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        const QString id = textOf(*rs, QStringLiteral("ID"));
        if (id.isEmpty()) continue;
        // The "K" suffix is part of the key: the row with ID 12 is found under "12K", not "12".
        const QString key = id + u'K';
        if (!entries.Exists(key)) entries.Add(key, clsCalcParm{key, {}, textOf(*rs, QStringLiteral("Name")), {}, 0});
    }
}

QString GetFieldList(const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !gDbAdo) return {};
    // The condition is never true: the query brings the columns without reading any rows.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where 1=-1"));
    if (!rs) return {};
    QStringList names;
    // Long binary columns are passed over, so a statement built from this list does not fetch
    // their contents.
    for (int i = 0; i < rs->FieldCount(); ++i)
        if (rs->Field(i).Type != AdoType::LongVarBinary) names << rs->Field(i).Name;
    return names.join(u',');
}

QString DefaultWarehouse() {
    if (!gDbAdo) return {};
    const QString own = gDftCK.trimmed();
    // The workstation's default counts only if this account set has a warehouse of that name;
    // otherwise the search below decides.
    if (!own.isEmpty() &&
        gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_CK Where Name=") + Sql::Text(own)).toInt() > 0)
        return own;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Name From JXC_CK Order By OrderNo, ID"));
    // Rows with a blank name are skipped, so the first usable name in OrderNo order is taken, with
    // ID deciding between equal numbers.
    for (; rs && !rs->IsEOF(); rs->MoveNext())
        if (const QString name = rs->Value(0).toString().trimmed(); !name.isEmpty()) return name;
    return {};
}

int GetRecordCount(const QString& table) {
    const QString t = Sql::Name(table);
    if (t.isEmpty() || !gDbAdo) return 0;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Count(*) From ") + t);
    if (!rs || rs->IsEOF()) return 0;
    // The count is read through its text, whatever number type the database hands back.
    return int(Vb::Val(rs->Value(0).toString()));
}

namespace {

// User 7 gives "007"; three digits are a minimum, so 1234 stays "1234".
QString userNumber() { return QStringLiteral("%1").arg(gUserID, 3, 10, QLatin1Char('0')); }

// "" for the user's first session, "_n" for a later one (see UserWorkTag).
QString sessionSlot() {
    // On other engines there is no slot, and sessions of the same user share one tag.
    if (!gDbAdo || gDbAdo->DbType != DbEngine::PostgreSQL) return {};
    // A session lock of the server: held by this connection until it closes,
    // taken again by it at no cost (it counts up), refused to any other.
    constexpr int kSlots = 32, kSlotSpace = 74327003;
    // Each user has a block of 32 lock numbers: user 7 has 224 to 255, user 8 starts at 256, so
    // the blocks never overlap.
    const qint64 first = qint64(gUserID) * kSlots;
    // The slot this connection holds already stays its own while it lives.
    const QVariant held = gDbAdo->Scalar(
        QStringLiteral("Select Min(objid) From pg_locks Where locktype='advisory' And classid=%1 And objsubid=2 "
                       "And pid=pg_backend_pid() And granted And objid Between %2 And %3")
            .arg(kSlotSpace)
            .arg(first)
            .arg(first + kSlots - 1));
    // Min over no rows is null, meaning that this connection holds no slot yet. For user 7 a held
    // 226 is slot 2 and gives "_2".
    if (!held.isNull() && held.isValid()) {
        const qint64 slot = held.toLongLong() - first;
        return slot == 0 ? QString() : QStringLiteral("_%1").arg(slot);
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // The try form returns at once instead of waiting for another session to close, so the
        // loop can go on to the next slot.
        const QVariant taken = gDbAdo->Scalar(QStringLiteral("Select pg_try_advisory_lock(%1, %2)")
                                                 .arg(kSlotSpace)
                                                 .arg(first + slot));
        if (taken.toBool()) return slot == 0 ? QString() : QStringLiteral("_%1").arg(slot);
    }
    // Every slot taken: the connection's own process number is unique while it lives.
    return QStringLiteral("_p") + gDbAdo->Scalar(QStringLiteral("Select pg_backend_pid()")).toString();
}

}  // namespace

QString UserWorkTag() { return userNumber() + sessionSlot(); }

QString UserTempTableName(const QString& sharedTable, const QString& suffix) {
    // The slot comes after the suffix: for user 7 in slot 1, table T with suffix A is "T007A_1",
    // while UserWorkTag is "007_1". The name is therefore not the table plus that tag.
    return sharedTable + userNumber() + suffix + sessionSlot();
}

QString CopyToUserTempTable(const QString& sharedTable, bool force, const QString& suffix) {
    auto fail = [&](const QString& why) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("CopyToUserTempTable"), sharedTable, why);
        return QString();
    };
    if (!gDbAdo) return fail(QStringLiteral("帐套未打开"));
    // The caller then works on the shared table itself, so whatever it writes or deletes there
    // stays in it.
    if (gDbAdo->DbType == DbEngine::SQLite && !force) return sharedTable;
    const QString shared = Sql::Name(sharedTable);
    // Both names are checked before the first statement, so a refused name leaves the database
    // untouched.
    const QString own = Sql::Name(UserTempTableName(sharedTable, suffix));
    if (shared.isEmpty() || own.isEmpty()) return fail(QStringLiteral("表名不合法"));
    // The copy creates its table, so one left from an earlier call has to go first. If the copy
    // then fails, the old one is gone as well.
    if (gDbAdo->HasTable(own) && !gDbAdo->ExecuteSql(QStringLiteral("Drop Table ") + own))
        return fail(gDbAdo->LastErrorText());
    if (!gDbAdo->ExecuteSql(QStringLiteral("Select   *   into   ") + own + QStringLiteral("   From   ") + shared))
        return fail(gDbAdo->LastErrorText());
    return own;
}

}  // namespace mdlSystem
