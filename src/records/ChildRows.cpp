/*
 * Converts grid cells to typed values and replaces one owner's child rows inside a transaction.
 * The steps are lock, delete, reopen, append, commit, and each relies on the one before it. Grid
 * columns are matched to table fields once, and that list then drives every row, with CellValue
 * converting each cell. A failure between begin and commit goes through fail(), which rolls back
 * before it answers false.
 */
#include "records/ChildRows.h"

#include "core/VbConvert.h"
#include "core/mdlDocFields.h"
#include "core/mdlIndex.h"
#include "forms/Controls.h"
#include "lookups/NumberingLock.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <vector>

namespace ChildRows {

QVariant CellValue(const QString& text, int adoType) {
    switch (mdlDoc::GetFieldTypeClass(adoType)) {
    case 1:
        // Only a text with no characters becomes Null. Blanks go on to Vb::Val, which gives 0
        // where it finds no number.
        if (text.isEmpty()) return {};
        return Vb::Val(text);
    case 2: {
        const std::optional<QDateTime> date = FormCtrl::ParseDate(text.trimmed());
        return date ? QVariant(*date) : QVariant();
    }
    case 3: return mdlDoc::StrToBoolSafe(text);
    default: return text;
    }
}

namespace {

struct Column {
    int gridCol;
    int field;
    int type;
};

// The reason is an argument, so callers fetch the error text before the rollback runs.
bool fail(DbLink& db, QString* why, const QString& reason) {
    db.RollbackTrans();
    if (why) *why = reason;
    return false;
}

}  // namespace

bool Rewrite(DbLink& db, const Flex::FlexGrid& grid, const Target& target, int ownerId, QString* why) {
    if (ownerId < 1) return true;
    const QString table = Sql::Name(target.table);
    const QString rel = Sql::Name(target.relField);
    if (table.isEmpty() || rel.isEmpty()) {
        if (why) *why = QStringLiteral("明细表设置不正确");
        return false;
    }
    if (!db.BeginTrans()) {
        if (why) *why = db.LastErrorText();
        return false;
    }
    const QString owned = QStringLiteral(" Where ") + rel + QStringLiteral("=") + Sql::Num(ownerId);
    // The lock comes first: when it fails, the || stops before the delete. The id draw below also
    // depends on it.
    if (!mdlSystem::LockNumbering(db, table) || !db.ExecuteSql(QStringLiteral("Delete From ") + table + owned))
        return fail(db, why, db.LastErrorText());
    // The same condition matches nothing after the delete, so this opens an empty set that
    // supplies the field layout for the appends.
    const RecordsetPtr rs = db.OpenRecordset(QStringLiteral("Select * From ") + table + owned);
    if (!rs) return fail(db, why, db.LastErrorText());
    rs->SetAppendOnly();  // every value is set here: nothing to read back
    const int idField = rs->FieldIndex(QStringLiteral("ID"));
    const int relField = rs->FieldIndex(target.relField);
    std::vector<Column> columns;
    int orderField = rs->FieldIndex(QStringLiteral("OrderNo"));
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const int f = rs->FieldIndex(grid.ColKey(c));
        // ID and the relation field are left out because the row loop sets them itself. If two
        // grid columns share a key, both are listed and the right-hand one wins, being written
        // last.
        if (f >= 0 && f != idField && f != relField) columns.push_back({c, f, rs->Field(f).Type});
        if (f == orderField) orderField = -1;  // the grid's own column decides
    }
    // The lock keeps the ids drawn here ours until the transaction ends.
    bool ok = true;
    // One number is drawn and then counted up locally: a first id of 41 gives three rows 41, 42
    // and 43. A table without an ID field draws none, and ok stays true.
    int nextId = idField >= 0 ? mdlIndex::GetNewID(db, table, {}, &ok) : 0;
    if (!ok) return fail(db, why, QStringLiteral("无法取得新的ID：") + db.LastErrorText());
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        rs->AddNew();
        for (const Column& c : columns) (*rs)[c.field] = CellValue(grid.TextMatrix(r, c.gridCol), c.type);
        if (idField >= 0) (*rs)[idField] = nextId++;
        if (relField >= 0) (*rs)[relField] = ownerId;
        if (orderField >= 0) (*rs)[orderField] = r - grid.FixedRows() + 1;
        if (!rs->Update()) return fail(db, why, rs->LastError());
    }
    if (!db.CommitTrans()) {
        if (why) *why = db.LastErrorText();
        return false;
    }
    return true;
}

}  // namespace ChildRows
