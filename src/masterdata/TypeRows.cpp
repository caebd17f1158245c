/*
 * Deletes and reorders the rows of a grid together with their records in the table behind it. Both
 * operations collect one statement per record and run them in a single transaction through runAll;
 * only after the commit do they change the grid and renumber it. A false result therefore leaves
 * the grid rows as they were, whether the user declined, the rows did not qualify or the database
 * failed.
 */
#include "masterdata/TypeRows.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <algorithm>

namespace mdlTypeRows {
namespace {

void logFailure(const QString& proc, DbLink& db) {
    mdlFile::WriteErrLog("mdlTypeRows", proc, QString(), db.LastErrorText());
}

// Runs the statements together; on a failure nothing stays.
bool runAll(DbLink& db, const QStringList& statements, const QString& proc) {
    if (!db.BeginTrans()) {
        logFailure(proc, db);
        return false;
    }
    for (const QString& sql : statements) {
        // An empty statement counts as a failure and undoes those before it.
        if (sql.isEmpty() || !db.ExecuteSql(sql, 600)) {
            // Logged before the rollback, while the connection's last error still belongs to the
            // failed statement.
            logFailure(proc, db);
            db.RollbackTrans();
            return false;
        }
    }
    if (db.CommitTrans()) return true;
    logFailure(proc, db);
    return false;
}

}  // namespace

int RowId(const Flex::FlexGrid& grid, int row) {
    const int col = grid.ColIndex(QStringLiteral("ID"));
    return col < 0 || row < grid.FixedRows() || row >= grid.Rows() ? 0 : Vb::RoundToLong(Vb::Val(grid.TextMatrix(row, col)));
}

// The selected rows without the fixed ones, or the current row when that leaves none; empty when
// the current row is no data row either.
QList<int> ChosenRows(Flex::FlexGrid& grid) {
    QList<int> rows;
    for (int i = 0; i < grid.SelectedRows(); ++i)
        if (const int r = grid.SelectedRow(i); r >= grid.FixedRows()) rows << r;
    if (rows.isEmpty() && grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows()) rows << grid.Row();
    return rows;
}

bool DeleteChosenRows(Flex::FlexGrid& grid, DbLink& db, const QString& table) {
    const QString name = Sql::Name(table);
    const QList<int> rows = ChosenRows(grid);
    if (name.isEmpty() || rows.isEmpty()) return false;
    const int sysCol = grid.ColIndex(QStringLiteral("IsSys"));
    // All rows are checked before the question is asked, so one system row refuses the whole
    // deletion.
    for (const int r : rows) {
        if (sysCol >= 0 && Vb::Val(grid.TextMatrix(r, sysCol)) != 0) {
            Ui::MsgBox(QStringLiteral("系统数据不能删除！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return false;
        }
    }
    if (Ui::MsgBox(QStringLiteral("确实要删除选中的 %1 行吗？").arg(rows.size()), Ui::Buttons::YesNo,
                   Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    QStringList statements;
    for (const int r : rows)
        statements << QStringLiteral("Delete From ") + name + QStringLiteral(" Where ID=") + Sql::Num(RowId(grid, r));
    if (!runAll(db, statements, QStringLiteral("DeleteChosenRows"))) return false;
    grid.RemoveRows(std::vector<int>(rows.begin(), rows.end()));
    RenumberRows(grid);
    return true;
}

bool MoveCurrentRow(Flex::FlexGrid& grid, int moveKind, DbLink& db, const QString& table) {
    const QString name = Sql::Name(table);
    const int first = grid.FixedRows(), last = grid.Rows() - 1, row = grid.Row();
    if (name.isEmpty() || row < first || row > last) return false;
    int target = row;
    // Kind 4 moves to the top, 2 one up, 3 one down and 5 to the bottom. The steps are held within
    // the data rows, so moving the first row up leaves target equal to row and nothing is written.
    switch (moveKind) {
    case 4: target = first; break;
    case 2: target = std::max(first, row - 1); break;
    case 3: target = std::min(last, row + 1); break;
    case 5: target = last; break;
    default: return false;
    }
    if (target == row) return false;
    // The order as it will stand, written before the grid moves.
    QList<int> ids;
    for (int r = first; r <= last; ++r) ids << RowId(grid, r);
    // The list starts at the first data row, hence the subtraction. Moving the third of the IDs
    // 11, 12, 13, 14 to the top gives 13, 11, 12, 14, which get OrderNo 1 to 4.
    ids.move(row - first, target - first);
    QStringList statements;
    // Every row is written, not just those that moved, so gaps and duplicates in OrderNo disappear
    // as well.
    for (int i = 0; i < ids.size(); ++i)
        statements << QStringLiteral("Update ") + name + QStringLiteral(" Set OrderNo=") + Sql::Num(i + 1) +
                          QStringLiteral(" Where ID=") + Sql::Num(ids[i]);
    if (!runAll(db, statements, QStringLiteral("MoveCurrentRow"))) return false;
    grid.SetRowPosition(row, target);
    // Keeps the moved record current, so that a repeated move acts on the same one.
    grid.SetRow(target);
    RenumberRows(grid);
    // Column 0 is left out because RenumberRows has just filled it, and a missing column gives a
    // negative index.
    if (const int col = grid.ColIndex(QStringLiteral("OrderNo")); col > 0)
        for (int r = first; r <= last; ++r) grid.SetTextMatrix(r, col, QString::number(r - first + 1));
    return true;
}

void RenumberRows(Flex::FlexGrid& grid) {
    if (grid.Cols() < 1) return;
    // Numbers count from the first data row: with two fixed rows, row 2 shows 1.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
}

}  // namespace mdlTypeRows
