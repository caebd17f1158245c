#include "recordlist/ListRecordRules.h"

#include "platform/db/DbLink.h"

namespace ListRecordRules {

int PermissionCommand(int msgId) { return msgId != 0 ? msgId : 1133; }

int BlankRowPosition(int rows, int fixedRows, int currentRow) {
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
        if (rows->Value(QStringLiteral("tblName")).toString().compare(table, Qt::CaseInsensitive) != 0) continue;
        const int id = rows->Value(QStringLiteral("ID")).toInt();
        if (id == gridType) return id;
        if (first == 0) first = id;
    }
    return first;
}

}  // namespace ListRecordRules
