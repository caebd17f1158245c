/*
 * Removes records together with the rows that depend on them, and takes them off the grid once the
 * database has agreed. Rights and confirmation come first, then one transaction on the global
 * connection covers every chosen row. Which related tables to clear is read from the system
 * database, while the deletes run on the account connection. Helpers return false on the first
 * failed statement, and that result travels up to the function that opened the transaction, which
 * alone commits or rolls back. Log entries and grid changes wait for the commit.
 */
#include "records/RecordDelete.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridRowDelete.h"
#include "grid/GridRowOrder.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "core/mdlMachine.h"
#include "records/RecordRights.h"
#include "users/mdlPermission.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace mdlDoc {
namespace {

// Keeps the texts of a row for the log, which is written after the commit while the rows are being
// taken out of the grid.
struct Deleted {
    int row, id;
    QString code, name;
};

// A missing column, and also column 0, reads as an empty text; an ID read that way becomes 0.
QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col >= 1 ? grid.TextMatrix(row, col) : QString();
}

// A missing table has no rows to lose; any other failure counts.
bool deleteFrom(const QString& table, const QString& condition) {
    const QString t = Sql::Name(table.trimmed());
    // An unusable name is a failure and undoes the delete, unlike a usable name whose table does
    // not exist.
    if (t.isEmpty()) return false;
    if (!gDbAdo->TableExists(t)) return true;
    return gDbAdo->ExecuteSql(QStringLiteral("Delete From ") + t + QStringLiteral(" Where ") + condition);
}

// An empty reason means that a statement failed, so the connection's last error is used; a reason
// from alsoThen is kept.
void reportFailure(const QString& what, QString reason) {
    if (reason.isEmpty()) reason = gDbAdo->LastErrorText();
    mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ObjectDel"), what, reason);
    Ui::MsgBox(QStringLiteral("删除失败，记录未作改动：") + what + QStringLiteral("\r") + reason, Ui::Buttons::Ok,
               Ui::Icon::Warning);
}

}  // namespace

// Works from configuration rows, each naming key columns and a list of tables parted by "|". With
// RelKey "ObjID", RelKey2 "DBID" and TableRel "A|B", record 7 of grid type 12 clears "ObjID =7 And
// DBID = 12" from A and then from B. It opens no transaction, so the caller must hold one for a
// false result to undo the earlier deletes.
bool ObjectDelRel(int lngGridType, const QString& strTable, int lngID) {
    if (!gDbSys) return true;
    const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select * From SysTblRelD Where  TableName =") +
                                                  Sql::Text(strTable));
    if (!rs || rs->IsEOF()) return true;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString key = Sql::Name(rs->ValueOr(QStringLiteral("RelKey")).toString().trimmed());
        const QString key2 = rs->ValueOr(QStringLiteral("RelKey2")).toString().trimmed();
        // Without a key column no condition can tie the related rows to this record, so the delete
        // is given up.
        if (key.isEmpty()) return false;
        QString condition = key + QStringLiteral(" =") + Sql::Num(lngID);
        if (!key2.isEmpty()) condition += QStringLiteral(" And ") + Sql::Name(key2) + QStringLiteral(" = ") + Sql::Num(lngGridType);
        for (const QString& related : rs->ValueOr(QStringLiteral("TableRel")).toString().split(u'|', Qt::SkipEmptyParts))
            if (!deleteFrom(related, condition)) return false;
    }
    return deleteFrom(QStringLiteral("OA_AuthStep"),
                      QStringLiteral("DBID=") + Sql::Num(lngGridType) + QStringLiteral("   And ObjID =") + Sql::Num(lngID));
}

// Must run while the bills still exist, because their Code values are read here to find the lines.
// Plain tabs, bill types without a line table and absent tables count as done.
bool ObjectDelPropBill(const clsProp& prop, int lngID) {
    if (prop.OrderType == 0) return true;
    const QString lines = mdlJxc::GetOrderDetailTableName(prop.OrderType), table = Sql::Name(prop.TableName.trimmed());
    if (lines.isEmpty() || table.isEmpty() || !gDbAdo->TableExists(table)) return true;
    const RecordsetPtr bills =
        gDbAdo->OpenRecordset(QStringLiteral("Select *  From ") + table + QStringLiteral(" Where ObjID =") + Sql::Num(lngID));
    if (!bills) return false;
    for (; !bills->IsEOF(); bills->MoveNext())
        if (!deleteFrom(lines, QStringLiteral("BillCode =") + Sql::Text(bills->ValueOr(QStringLiteral("Code")).toString())))
            return false;
    return true;
}

// For each record the order is: its own row, the related rows, then the property tabs and detail
// rows if bDelProp is set. The first failure ends the loop.
bool ObjectDel(int lngGridType, int lMsgID, Flex::FlexGrid& grid, const QString& strTable, bool bDelProp,
               const std::vector<clsProp>& colProp, const QString& strDetailTable, const AfterDelete& alsoThen) {
    if (lMsgID != 0 && mdlSystem::CheckOperPerm(lMsgID, 4)) return false;
    const QString table = Sql::Name(strTable);
    if (table.isEmpty() || !gDbAdo) return false;
    // Checked before the confirmation, so the user is not asked about rows that may not be
    // changed.
    if (!CheckGridRowsEditRight(lMsgID, grid, table)) return false;
    QString message;
    std::vector<int> rows;
    if (!mdlGridEx::ShowDelMsg(grid, message, rows)) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::vector<Deleted> done;
    const bool hasCode = grid.ColIndex(QStringLiteral("Code")) >= 1, hasId = grid.ColIndex(QStringLiteral("ID")) >= 1;
    bool ok = gDbAdo->BeginTrans();
    QString failed = ok ? QString() : QStringLiteral("BeginTrans");
    // Walked backwards so that the list of finished rows is in reverse order too. With rows 3 and
    // 5 given in ascending order, 5 is removed from the grid first and 3 keeps its place; the
    // other way round, 5 would have moved up to 4.
    for (auto it = rows.rbegin(); ok && it != rows.rend(); ++it) {
        Deleted d{*it, int(std::lround(Vb::Val(cell(grid, *it, QStringLiteral("ID"))))),
                  cell(grid, *it, QStringLiteral("Code")), cell(grid, *it, QStringLiteral("Name"))};
        const QString byId = QStringLiteral("ID =") + Sql::Num(d.id);
        ok = gDbAdo->ExecuteSql(QStringLiteral("Delete From ") + table + QStringLiteral(" Where ") + byId) &&
             ObjectDelRel(lngGridType, table, d.id);
        if (ok && bDelProp) {
            for (const clsProp& prop : colProp) {
                // The lines go before the tab's own rows, since the next statement deletes the
                // bills whose numbers lead to them.
                if (ok) ok = ObjectDelPropBill(prop, d.id);
                // A tab on the main table itself is passed over, so no further rows of that table
                // are deleted through ObjID.
                if (ok && prop.TableName.compare(table, Qt::CaseInsensitive) != 0)
                    ok = deleteFrom(prop.TableName, QStringLiteral("ObjID =") + Sql::Num(d.id));
            }
            // A record's child rows (contacts) have no bill number, only the PID below.
            if (ok && !strDetailTable.isEmpty() && hasCode &&
                gDbAdo->ColumnExists(strDetailTable, QStringLiteral("BillCode")))
                ok = deleteFrom(strDetailTable, QStringLiteral("BillCode =") + Sql::Text(d.code));
            // The lines of a bill have no PID: they go by the bill's number above.
            if (ok && !strDetailTable.isEmpty() && hasId && gDbAdo->ColumnExists(strDetailTable, QStringLiteral("PID")))
                ok = deleteFrom(strDetailTable, QStringLiteral("PID =") + Sql::Num(d.id));
        }
        // The message names the record by its code, or by its id when the code is empty.
        if (!ok) failed = d.code.isEmpty() ? QString::number(d.id) : d.code;
        done.push_back(d);
    }
    QString reason;
    // Called before the commit, so that it sees the rows as deleted and its own writes are undone
    // with them.
    if (ok && alsoThen && !alsoThen(&reason)) {
        ok = false;
        failed = strTable;
    }
    if (ok) ok = gDbAdo->CommitTrans();
    if (!ok) {
        if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        // The normal cursor returns before the message box opens.
        QApplication::restoreOverrideCursor();
        reportFailure(failed, reason);
        return false;
    }
    // Reached only after the commit, so neither the log nor the grid can report a delete that was
    // undone.
    for (const Deleted& d : done) {
        mdlJxc::AddLogInfoEx(d.code, QStringLiteral("删除"), QStringLiteral("删除") + d.code + d.name, 1);
        grid.RemoveItem(d.row);
    }
    QApplication::restoreOverrideCursor();
    return true;
}

bool ObjectDelNull(int lMsgID, Flex::FlexGrid& grid, const QString& strTable, const QString& strKeyCol) {
    if (lMsgID != 0 && mdlSystem::CheckOperPerm(lMsgID, 4)) return false;
    const int keyCol = grid.ColIndex(strKeyCol);
    const QString table = Sql::Name(strTable);
    if (keyCol < 0 || table.isEmpty() || !gDbAdo) return false;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    std::vector<int> empty;
    // Collected from the bottom up, which lets the later removal use these row numbers unchanged:
    // for rows 2 and 6, 6 goes first and 2 stays valid.
    for (int r = grid.Rows() - 1; r >= grid.FixedRows(); --r)
        if (grid.TextMatrix(r, keyCol).isEmpty()) empty.push_back(r);
    bool ok = gDbAdo->BeginTrans();
    for (int r : empty) {
        // Without an ID column, or with a blank cell, the id is 0; the row still leaves the grid
        // after the commit.
        const int id = idCol < 0 ? 0 : int(std::lround(Vb::Val(grid.TextMatrix(r, idCol))));
        ok = ok && gDbAdo->ExecuteSql(QStringLiteral("Delete From ") + table + QStringLiteral(" Where ID=") + Sql::Num(id));
    }
    ok = ok && gDbAdo->CommitTrans();
    if (!ok) {
        if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ObjectDelNull"), {}, gDbAdo->LastErrorText());
        Ui::MsgBox(QStringLiteral("删除失败，记录未作改动：") + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    for (int r : empty) grid.RemoveItem(r);
    // Runs after the removals, with Rows() read anew, so the range covers just the rows that are
    // left.
    mdlGridEx::RefreshOrderNo(grid, grid.FixedRows(), grid.Rows() - 1, true, gDbAdo.get(), table);
    return true;
}

}  // namespace mdlDoc
