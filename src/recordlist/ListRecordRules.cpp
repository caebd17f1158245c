/*
 * Decides how records are added and deleted, apart from any window. Three functions work on plain
 * values, two query DBTblList through the connection the caller passes, and one builds a message.
 * EntryLayout yields the id that EntryChildTable takes.
 */
#include "recordlist/ListRecordRules.h"

#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

namespace ListRecordRules {

int PermissionCommand(int msgId) { return msgId != 0 ? msgId : 1133; }

int BlankRowPosition(int rows, int fixedRows, int currentRow) {
    // With 10 rows of which 2 are fixed, current row 1 gives 10 (the end) and current row 5 gives
    // 6.
    if (currentRow < fixedRows || rows <= fixedRows) return rows;
    return currentRow + 1;
}

bool KeyAddsBlankRow(int keyCode, int shift, bool onLastRow, int keyDownAppend) {
    if (keyCode == kKeyInsert) return shift == 0 || (shift & kCtrl) != 0;
    if (keyCode == kKeyDown) return onLastRow && keyDownAppend != 0;
    return false;
}

int EntryLayout(DbLink& sys, const QString& table, int gridType) {
    const RecordsetPtr rows = sys.OpenRecordset(QStringLiteral("Select ID, tblName From DBTblList Order By ID"));
    if (!rows) return 0;
    int first = 0;
    for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
        // The name is compared here and not in the query, so its case does not matter and it never
        // becomes part of the SQL text.
        if (rows->Value(QStringLiteral("tblName")).toString().compare(table, Qt::CaseInsensitive) != 0) continue;
        const int id = rows->Value(QStringLiteral("ID")).toInt();
        if (id == gridType) return id;
        // The lowest ID is only a fallback, so the search goes on: with layouts 7 and 12, grid
        // type 12 gives 12 and grid type 99 gives 7.
        if (first == 0) first = id;
    }
    return first;
}

QString EntryChildTable(DbLink& sys, int layout) {
    const RecordsetPtr row =
        sys.OpenRecordset(QStringLiteral("Select TableSub, RelField From DBTblList Where ID=") + Sql::Num(layout));
    if (!row || row->IsEOF()) return {};
    if (row->ValueOr(QStringLiteral("RelField")).toString().trimmed().compare(QLatin1String("PID"), Qt::CaseInsensitive) != 0)
        return {};
    return row->ValueOr(QStringLiteral("TableSub")).toString().trimmed();
}

QString BillsRefusal(const QList<RecordBills>& records) {
    constexpr int kShownBills = 10;
    QString lines;
    for (const RecordBills& r : records) {
        if (r.bills.isEmpty()) continue;
        QString line = r.name + QStringLiteral("：") + r.bills.mid(0, kShownBills).join(QStringLiteral("、"));
        // The count is the total, not the remainder: 13 bills list ten numbers and then 等13张.
        if (r.bills.size() > kShownBills) line += QStringLiteral(" 等%1张").arg(r.bills.size());
        lines += QStringLiteral("\r") + line;
    }
    if (lines.isEmpty()) return {};
    return QStringLiteral("下列记录已有单据，不能删除（请先删除或转移其单据）：") + lines;
}

}  // namespace ListRecordRules
