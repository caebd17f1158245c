/*
 * Keeps two copies of a row's mark in step: the MarkF field in the database and the picture in
 * column 0. Toggling reads the field, writes its opposite and only then changes the picture, while
 * clearing takes the pictures away and resets the field by one statement. Moving between marks
 * looks at the pictures alone and sends no query, so it finds only what the grid shows.
 */
#include "grid/GridMarks.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GridPictures.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

using Flex::CellProp;
using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

// Whatever valid picture stands in column 0 counts as a mark, not just the one GridSetRowMark
// sets.
bool HasMark(const FlexGrid& grid, int r) { return grid.Cell(CellProp::Picture, r, 0).isValid(); }

QString TableOf(const FlexGrid& grid, const QString& table) { return Sql::Name(table.isEmpty() ? grid.Tag() : table); }

void ReportFailure(const QString& procName, const QString& failure) {
    mdlFile::WriteErrLog("mdlGridEx", procName, {}, failure);
    Ui::MsgBox(QStringLiteral("标记没有保存：") + failure, Ui::Buttons::Ok, Ui::Icon::Warning);
}

}  // namespace

void GridMarkRow(FlexGrid& grid, DbLink& link, const QString& table) {
    const QString safeTable = TableOf(grid, table);
    if (grid.Rows() <= grid.FixedRows()) return;
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    QString failure;
    for (int i = 0; i < grid.SelectedRows(); ++i) {
        const int r = grid.SelectedRow(i);
        if (r < grid.FixedRows()) break;
        // Without an ID column the search runs for ID 0. The cell's text is turned into a number
        // before it enters the SQL text.
        const qlonglong id = idCol < 0 ? 0 : qlonglong(Vb::Round(Vb::Val(grid.TextMatrix(r, idCol))));
        const QString where = QStringLiteral(" Where ID=") + Sql::Num(id);
        RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + safeTable + where);
        if (!rs) continue;
        // All selected rows belong to the same table, so a missing field ends the loop; a failed
        // query or a missing record skips just its row.
        if (!rs->HasField(QStringLiteral("MarkF"))) break;
        if (rs->RecordCount() < 1) continue;
        rs->MoveFirst();
        // Anything but 1, a null included, counts as unmarked and becomes 1.
        const int value = Vb::Val(rs->Value(QStringLiteral("MarkF")).toString()) == 1 ? 0 : 1;
        if (!link.ExecuteSql(QStringLiteral("Update ") + safeTable + QStringLiteral(" Set MarkF=") +
                             Sql::Num(value) + where)) {
            // Each failure overwrites the one before, so the message after the loop shows the last
            // error.
            failure = link.LastErrorText();
            continue;
        }
        GridSetRowMark(grid, r, value);
    }
    if (!failure.isEmpty()) ReportFailure(QStringLiteral("GridMarkRow"), failure);
}

void GridSetRowMark(FlexGrid& grid, int row, int value) {
    grid.SetCell(CellProp::Picture, row, 0, value == 1 ? QVariant(GridPictures::RowMark()) : QVariant());
}

void ClearMarks(FlexGrid& grid, DbLink& link, const QString& table) {
    const QString safeTable = TableOf(grid, table);
    if (grid.Rows() <= grid.FixedRows()) return;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (HasMark(grid, r)) grid.SetCell(CellProp::Picture, r, 0, QVariant());
    if (!link.ExecuteSql(QStringLiteral("Update ") + safeTable + QStringLiteral(" set MarkF =0")))
        ReportFailure(QStringLiteral("ClearMarks"), link.LastErrorText());
}

void GridFindNextRow(FlexGrid& grid, int direction) {
    if (grid.Rows() <= grid.FixedRows()) return;
    // The current row itself is left out, so repeated calls move on. With 1 fixed row, 10 rows and
    // row 5 current, the search runs from 4 down to 1 or from 6 up to 9; without a hit the current
    // row stays.
    int from, to, step;
    if (direction == MarkPrevious) {
        from = grid.Row() - 1, to = grid.FixedRows(), step = -1;
    } else if (direction == MarkNext) {
        if (grid.Row() < grid.FixedRows()) return;
        from = grid.Row() + 1, to = grid.Rows() - 1, step = 1;
    } else {
        return;
    }
    for (int r = from; step > 0 ? r <= to : r >= to; r += step) {
        if (!HasMark(grid, r)) continue;
        grid.SetRow(r);
        grid.ShowCell(r, grid.Col());
        return;
    }
}

}  // namespace mdlGridEx
