/*
 * Moves grid rows and keeps their order numbers in step with the table's OrderNo field. The moves
 * that store an order take a RowOrderSnapshot first, move the row, write the numbers in one
 * transaction and put the rows back if that fails. Numbers in the grid change after the table has
 * accepted them. GridGotoPosEx and RenumberGridRows touch the grid alone, UpdateOrderByField the
 * table alone, and GridKeyEnter steers the cursor through the entry of bill lines.
 */
#include "grid/GridRowOrder.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridCells.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <vector>

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

bool IsDataRow(const FlexGrid& grid, int r) { return r >= grid.FixedRows() && r < grid.Rows(); }

// The whole number of a cell ("12.6" gives 13; blanks and other text 0).
qlonglong WholeNumber(const QString& text) { return qlonglong(Vb::Round(Vb::Val(text))); }

// Runs one order statement; a failure is logged under the operation.
bool RunLogged(DbLink& link, const QString& sql, const QString& procName) {
    if (link.ExecuteSql(sql)) return true;
    mdlFile::WriteErrLog("mdlGridEx", procName, sql, link.LastErrorText());
    return false;
}

void TellNotStored(const QString& why) {
    Ui::MsgBox(QStringLiteral("新的序号未能保存：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
}

// An unknown word gives the present row, so the row stays where it is. The steps are held inside
// the data rows: with rows 1 to 5, "down" from 5 gives min(6, 5) = 5.
int TargetRow(const FlexGrid& grid, const QString& position) {
    const QString word = position.toLower();
    const int r = grid.Row(), first = grid.FixedRows(), last = grid.Rows() - 1;
    if (word == QLatin1String("first") || word == QLatin1String("top")) return first;
    if (word == QLatin1String("pre") || word == QLatin1String("up")) return std::max(r - 1, first);
    if (word == QLatin1String("next") || word == QLatin1String("down")) return std::min(r + 1, last);
    if (word == QLatin1String("last") || word == QLatin1String("bottom")) return last;
    return r;
}

// Moves the current data row to its target and brings it into view; false
// without a current data row.
bool MoveCurrentRow(FlexGrid& grid, const QString& position) {
    const int r = grid.Row();
    if (!IsDataRow(grid, r)) return false;
    const int target = TargetRow(grid, position);
    grid.SetRowPosition(r, target);
    // The current row has to follow the moved one, so that a repeated "up" or "down" carries the
    // same row on.
    grid.SetRow(target);
    grid.ShowCell(target, grid.Col());
    if (target >= grid.BottomRow()) grid.SetTopRow(target);
    return true;
}

// Gives -1 when no visible column follows. Called with the last fixed column it finds the first
// visible data column.
int NextVisibleCol(const FlexGrid& grid, int from) {
    for (int c = from + 1; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c)) return c;
    return -1;
}

void OpenCol(FlexGrid& grid, const QString& key) {
    const int c = grid.ColIndex(key);
    // When the grid lacks the column, the cursor stays and no editing starts.
    if (c < 1) return;
    grid.SetCol(c);
    grid.ShowCell(grid.Row(), c);
    grid.EditCell();
}

void NextLine(FlexGrid& grid) {
    // On the last row a new one is added first, so that the step down below has a row to go to.
    // Its row data is the goods port's new line, or empty without a port.
    if (grid.Row() == grid.Rows() - 1) {
        grid.AddItem(QString());
        GoodsLinePort* goods = CurrentGoodsLinePort();
        grid.SetRowData(grid.Rows() - 1, goods ? goods->NewLine() : QVariant());
    }
    grid.SetRow(grid.Row() + 1);
    OpenCol(grid, QStringLiteral("CLCode"));
}

// The order of the data rows before a move, so that they can be put back
// when the new order cannot be stored. Each row carries its old place in
// the data of its column-0 cell for the snapshot's lifetime.
class RowOrderSnapshot {
public:
    explicit RowOrderSnapshot(FlexGrid& grid) : grid_(grid) {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            // The cell's own data is kept aside in row order, so kept_[place - FixedRows] belongs
            // to the row that stood at that place.
            kept_.push_back(grid.Cell(Flex::CellProp::Data, r, 0));
            grid.SetCell(Flex::CellProp::Data, r, 0, r);
        }
    }
    ~RowOrderSnapshot() {
        for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) {
            // Each row gets its data back wherever it stands now. A row added meanwhile has no old
            // place: it reads 0, which under one fixed row gives -1, a huge size_t, and so empty
            // data.
            const size_t place = size_t(oldPlace(r) - grid_.FixedRows());
            grid_.SetCell(Flex::CellProp::Data, r, 0, place < kept_.size() ? kept_[place] : QVariant());
        }
    }
    // Fills the places from the top, pulling up the row that belongs there. After row 3 moved to
    // the top the old places read 3, 1, 2; place 1 gives 1, 3, 2 and place 2 gives 1, 2, 3.
    void Restore() {
        for (int place = grid_.FixedRows(); place < grid_.Rows(); ++place)
            for (int r = place; r < grid_.Rows(); ++r)
                if (oldPlace(r) == place) {
                    grid_.SetRowPosition(r, place);
                    break;
                }
    }

private:
    int oldPlace(int r) const { return grid_.Cell(Flex::CellProp::Data, r, 0).toInt(); }
    // A reference, which the destructor still uses: the grid must outlive the snapshot.
    FlexGrid& grid_;
    std::vector<QVariant> kept_;
};

}  // namespace

bool ProcGridMove(FlexGrid& grid, int moveKind, bool save, DbLink* link, const QString& table) {
    GridCells::WaitCursor wait;
    GridCells::RedrawOff quiet(grid);
    const int r = grid.Row();
    if (!IsDataRow(grid, r)) return false;
    // The range of rows to renumber. From row 5 a move up gives 4 to 5, and a move to the top
    // under one fixed row gives 1 to 5.
    int first = r, last = r;
    switch (moveKind) {
    case Flex::MoveUp:
        if (r == grid.FixedRows()) return false;
        first = r - 1;
        break;
    case Flex::MoveDown:
        // The last row among its siblings has nowhere to go down to.
        if (grid.GetNodeRow(r, Flex::NodeLastSibling) == r) return false;
        last = r + 1;
        break;
    case Flex::MoveFirst:
        first = grid.FixedRows();
        break;
    case Flex::MoveLast:
        last = grid.Rows() - 1;
        break;
    default:
        // Other move kinds move nothing; they just make the first selected row current.
        if (grid.SelectedRows() > 0) grid.SetRow(grid.SelectedRow(0));
        return false;
    }
    // Must come before the move, as it records the places the rows have now.
    RowOrderSnapshot before(grid);
    grid.GetNode(r).Move(moveKind);
    // Answers true whenever save is off or link is null, so a move without storing is not undone.
    const bool stored = RefreshOrderNo(grid, first, last, save, link, table);
    if (!stored) before.Restore();
    if (grid.SelectedRows() > 0) grid.SetRow(grid.SelectedRow(0));
    return stored;
}

bool RefreshOrderNo(FlexGrid& grid, int firstRow, int lastRow, bool save, DbLink* link, QString table) {
    Ui::ProgressScope progress(QStringLiteral("正在更新 序号"));
    // With no table name given, the data of cell (1, 1) supplies it. RowOrderSnapshot borrows the
    // data of column 0, so it does not disturb this.
    if (table.isEmpty()) table = grid.Cell(Flex::CellProp::Data, 1, 1).toString();
    const QString safeTable = Sql::Name(table);
    // 0 stands for an open end: the first or the last data row. A lastRow beyond the grid is cut
    // back to its last row.
    if (firstRow == 0) firstRow = grid.FixedRows();
    if (lastRow == 0) lastRow = grid.Rows() - 1;
    lastRow = std::min(lastRow, grid.Rows() - 1);
    if (save && link) {
        // The new numbers are stored together, or none is and the grid keeps its own.
        const int idCol = grid.ColIndex(QStringLiteral("ID"));
        QString why = link->BeginTrans() ? QString() : link->LastErrorText();
        // The first failure sets why, which ends the loop and keeps the commit below from being
        // tried.
        for (int r = firstRow; why.isEmpty() && r <= lastRow; ++r) {
            // The row data holds the id if it is not 0; otherwise the text of the "ID" column is
            // read.
            qlonglong id = grid.RowData(r).toLongLong();
            if (id == 0 && idCol > 0) id = WholeNumber(grid.TextMatrix(r, idCol));
            // The number stored is the grid row itself, so under two fixed rows the first data row
            // gets 2.
            if (!RunLogged(*link,
                           QStringLiteral("Update ") + safeTable + QStringLiteral(" Set OrderNo=") + Sql::Num(r) +
                               QStringLiteral(" where id=") + Sql::Num(id),
                           QStringLiteral("RefreshOrderNo"))) {
                why = link->LastErrorText();
                link->RollbackTrans();
            }
            progress.Set(r - firstRow + 1, lastRow - firstRow + 1);
        }
        if (why.isEmpty() && !link->CommitTrans()) why = link->LastErrorText();
        if (!why.isEmpty()) {
            TellNotStored(why);
            return false;
        }
    }
    // Reached after a commit or when nothing is to be stored, so after a failure column 0 still
    // shows the old numbers.
    for (int r = firstRow; r <= lastRow; ++r) grid.SetTextMatrix(r, 0, QString::number(r));
    return true;
}

bool GridGotoPos(FlexGrid& grid, const QString& position, DbLink& link, const QString& table) {
    const int idCol = grid.ColIndex(QStringLiteral("ID")), orderCol = grid.ColIndex(QStringLiteral("OrderNo"));
    if (idCol < 0 || orderCol < 0) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridGotoPos"), {}, QStringLiteral("没有 ID 或 OrderNo 列"));
        return false;
    }
    RowOrderSnapshot before(grid);
    // Noted before the move, to make the same row current again after a Restore.
    const int current = grid.Row();
    // Without a current data row nothing moves, yet the numbers of the present order are still
    // written.
    MoveCurrentRow(grid, position);
    Ui::ProgressScope progress(QStringLiteral("正在进行新的排序，请稍后！"));
    const QString safeTable = Sql::Name(table);
    // The new order is written whole or not at all; the grid follows the table.
    QString why = link.BeginTrans() ? QString() : link.LastErrorText();
    // Each data row is written, not just those between the old and the new place.
    for (int r = grid.FixedRows(); why.isEmpty() && r < grid.Rows(); ++r) {
        const std::optional<int> id = Vb::ToLong(grid.TextMatrix(r, idCol));
        // The 0 for a missing id merely lets the text be built; the branch below stops before such
        // a statement is run.
        const QString sql = QStringLiteral("Update ") + safeTable + QStringLiteral(" Set OrderNo=") + Sql::Num(r) +
                            QStringLiteral(" Where ID=") + Sql::Num(id.value_or(0)) + QLatin1Char(' ');
        if (!id) {
            why = QStringLiteral("ID 不是整数：") + grid.TextMatrix(r, idCol);
            mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridGotoPos"), {}, why);
        } else if (!RunLogged(link, sql, QStringLiteral("GridGotoPos"))) {
            why = link.LastErrorText();
        }
        if (!why.isEmpty()) link.RollbackTrans();
        progress.Set(r - grid.FixedRows() + 1, grid.Rows() - grid.FixedRows());
    }
    if (why.isEmpty() && !link.CommitTrans()) why = link.LastErrorText();
    if (!why.isEmpty()) {
        // The rows go back first and the current row is set after, because moving rows can change
        // which one is current.
        before.Restore();
        grid.SetRow(current);
        TellNotStored(why);
        return false;
    }
    // Changes the "OrderNo" column; column 0, which RefreshOrderNo writes, is left as it is.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, orderCol, QString::number(r));
    return true;
}

bool GridGotoPosEx(FlexGrid& grid, const QString& position) {
    if (!MoveCurrentRow(grid, position)) return false;
    RenumberGridRows(grid);
    return true;
}

// Counts from 1 whatever the number of fixed rows: under two of them row 2 gets 1, where
// RefreshOrderNo would write 2.
void RenumberGridRows(FlexGrid& grid) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.SetTextMatrix(r, 0, QString::number(r - grid.FixedRows() + 1));
}

// Numbers the records of the grid's rows in the order of a table field. The grid is read for its
// ids and not changed.
bool UpdateOrderByField(FlexGrid* grid, DbLink& link, const QString& table, const QString& orderField) {
    // A grid without data rows ends here, as an empty "In ()" list is not valid SQL.
    if (!grid || grid->Rows() <= grid->FixedRows()) return false;
    const int idCol = grid->ColIndex(QStringLiteral("ID"));
    QStringList ids;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        ids << Sql::Num(idCol < 0 ? 0 : WholeNumber(grid->TextMatrix(r, idCol)));
    const QString safeTable = Sql::Name(table);
    RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select * From ") + safeTable + QStringLiteral(" Where ID In (") +
                                         ids.join(QLatin1Char(',')) + QStringLiteral(")  Order By ") +
                                         Sql::Name(orderField));
    if (!rs) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("UpdateOrderByField"), table, link.LastErrorText());
        return false;
    }
    link.BeginTrans();
    // Counts the records in sorted order: if ids 7, 3 and 9 sort as 9, 7, 3, they get 1, 2 and 3.
    int number = 0;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const QString sql = QStringLiteral("Update ") + safeTable + QStringLiteral(" Set OrderNo= ") +
                            Sql::Num(++number) + QStringLiteral(" Where ID=") +
                            Sql::Num(rs->ValueOr(QStringLiteral("ID"), 0).toLongLong());
        if (!RunLogged(link, sql, QStringLiteral("UpdateOrderByField"))) {
            // Takes back the numbers already written, so the table does not end up with a mix of
            // old and new order.
            link.RollbackTrans();
            return false;
        }
    }
    return link.CommitTrans();
}

// Moves the cursor on Enter. The entry modes go from "CLCode" to "Amount", with
// EnterCodeAmountPrice on to "CJPrice", and then to "CLCode" of the next line; other columns lead
// to the next visible one.
void GridKeyEnter(FlexGrid& grid, int mode) {
    if (mode == EnterNextCol) {
        const int c = NextVisibleCol(grid, grid.Col());
        // At the last visible column the cursor stays.
        if (c >= 0) grid.SetCol(c);
        return;
    }
    if (mode != EnterCodeAmount && mode != EnterCodeAmountPrice) return;
    const int next = NextVisibleCol(grid, grid.Col());
    // Tested before the column keys: from the last visible column the cursor goes to the first one
    // of the next row, even when that last column is "Amount" or "CJPrice". On the last row it
    // stays in the row and no line is added.
    if (next < 0) {
        const int home = NextVisibleCol(grid, grid.FixedCols() - 1);
        if (home >= 0) grid.SetCol(home);
        if (grid.Row() < grid.Rows() - 1) grid.SetRow(grid.Row() + 1);
        return;
    }
    const QString key = grid.ColKey(grid.Col());
    if (key == QLatin1String("CLCode"))
        OpenCol(grid, QStringLiteral("Amount"));
    else if (key == QLatin1String("Amount") && mode == EnterCodeAmountPrice)
        OpenCol(grid, QStringLiteral("CJPrice"));
    else if (key == QLatin1String("Amount") || key == QLatin1String("CJPrice"))
        NextLine(grid);
    else
        grid.SetCol(next);
}

}  // namespace mdlGridEx
