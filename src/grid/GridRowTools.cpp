/*
 * Ticks, sums, adds and deletes rows in grids whose columns are found by key. Data rows run from
 * FixedRows() to Rows() - 1, so the loops leave the header rows alone. The adding functions read
 * the height of the current row before they insert and copy it to the new row afterwards.
 * GridAddTableRow stores the record before it touches the grid, so a failed store leaves no row
 * behind. ConfirmDelRows lists the selection first, then widens it to the rows under selected
 * nodes and asks before it removes them.
 */
#include "grid/GridRowTools.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "grid/GridLoad.h"
#include "grid/GridNodeSelection.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/ui/Prompt.h"

using Flex::FlexGrid;

namespace mdlGridEx {

namespace {

// Held in 64 bits because the top bit is set: the number is too large for a signed 32-bit int.
constexpr qint64 kTooltipColour = 0x80000018;

// With skipNodes the outline nodes are left out, so amounts are not counted twice: details 10 and
// 20 under a subtotal of 30 give 30, and 60 without it.
double SumColumn(const FlexGrid& grid, const QString& colKey, bool skipNodes) {
    const int c = grid.ColIndex(colKey);
    if (c < 0) return 0;
    double sum = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (!skipNodes || !grid.IsSubtotal(r)) sum += Vb::Val(grid.TextMatrix(r, c));
    return sum;
}

// Refuses a current row of -1 as well as header rows: with 1 fixed row and 5 rows in all, 1 to 4
// pass.
bool HasDataRowAt(const FlexGrid& grid, int r) { return r >= grid.FixedRows() && r < grid.Rows(); }

// The height a new row copies from the current one (none from row 0).
int CurrentRowHeight(const FlexGrid& grid) { return grid.Row() > 0 ? grid.RowHeight(grid.Row()) : 0; }

bool FirstRowPaintedAsTooltip(const FlexGrid& grid) {
    const int r = grid.FixedRows();
    // Without a column beside column 0 the loop below would not run and the answer would be true,
    // hence the test on Cols().
    if (!HasDataRowAt(grid, r) || grid.Cols() < 2) return false;
    const QColor tooltip = Flex::ColorFromNumber(kTooltipColour);
    for (int c = 1; c < grid.Cols(); ++c)
        if (grid.Cell(Flex::CellProp::BackColor, r, c).value<QColor>() != tooltip) return false;
    return true;
}

// A new outline row: in the relation to the anchor when the current row is
// a data row, else a top-level node as the first data row.
int AddOutlineRow(FlexGrid& grid, int relation, int anchorRow) {
    // The current row decides whether there is a node to attach to, but the node is taken from
    // anchorRow, which must then be a valid row itself.
    if (HasDataRowAt(grid, grid.Row())) return grid.GetNode(anchorRow).AddNode(relation).Row();
    const int r = grid.FixedRows();
    grid.AddItem(QString(), r);
    // AddItem inserts an ordinary row; it becomes an outline node by this mark, and level 0 puts
    // it at the top.
    grid.SetIsSubtotal(r, true);
    grid.SetRowOutlineLevel(r, 0);
    return r;
}

// Column 0 stands for the whole row: the visible, non-empty cells from column 1 on, joined by
// spaces.
QString RowListText(const FlexGrid& grid, int r, int col) {
    if (col != 0) return grid.TextMatrix(r, col);
    QStringList texts;
    for (int c = 1; c < grid.Cols(); ++c)
        if (!grid.ColHidden(c) && !grid.TextMatrix(r, c).isEmpty()) texts << grid.TextMatrix(r, c);
    return texts.join(QLatin1Char(' '));
}

}  // namespace

void SelectGridByCol(FlexGrid& grid, const QString& action, const QString& colKey) {
    const QString what = action.toLower();
    // Tested before the column is looked up, so an unknown action does not log a missing column.
    if (what != QLatin1String("selall") && what != QLatin1String("unselall") && what != QLatin1String("unsel")) return;
    const int c = grid.ColIndex(colKey);
    if (c < 0) {
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("SelectGridByCol"), {},
                             QStringLiteral("没有列 ") + colKey);
        return;
    }
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        // "unselall" matches neither part and so clears; "unsel" reads the cell's present text
        // before it is overwritten.
        const bool ticked = what == QLatin1String("selall") ||
                            (what == QLatin1String("unsel") && !Flex::TextIsTrue(grid.TextMatrix(r, c)));
        grid.SetTextMatrix(r, c, Flex::CheckedText(ticked));
    }
}

double SumGridColDetail(const FlexGrid& grid, const QString& colKey) { return SumColumn(grid, colKey, true); }

double SumGridCol(const FlexGrid& grid, const QString& colKey) { return SumColumn(grid, colKey, false); }

void GridEditCell(QObject* control, int keyCode, int shift) {
    auto* grid = qobject_cast<FlexGrid*>(control);
    if (!grid) return;
    if (keyCode == Flex::VkBack || (keyCode == Flex::VkDelete && shift == 0)) {
        grid->EditCell();
        // EditCell may leave the grid without an editor, so the text is emptied only once editing
        // has begun.
        if (grid->IsEditing()) grid->SetEditText(QString());
    }
}

int GridAddRow(FlexGrid* grid, bool after) {
    if (!grid) return 0;
    if (grid->Row() < 0) grid->SetRow(0);
    // Read before SetRow below, which makes the new row the current one. Row 0 gives 0, and then
    // the new row keeps its default height.
    const int height = CurrentRowHeight(*grid);
    int r;
    // With one fixed row and current row 3, the new row is 4 when after is set, else 3. With the
    // current row in the header it is 1, or 2 when the first data row has the tooltip colour.
    if (grid->Rows() > grid->FixedRows() && HasDataRowAt(*grid, grid->Row()))
        r = after ? grid->Row() + 1 : grid->Row();
    else
        r = grid->FixedRows() + (FirstRowPaintedAsTooltip(*grid) ? 1 : 0);
    grid->AddItem(QString(), r);
    grid->SetRow(r);
    if (height != 0) grid->SetRowHeight(r, height);
    return r;
}

int GridAddTreeRow(FlexGrid& grid, int relation, int anchorRow) {
    if (grid.Row() < 0) grid.SetRow(grid.FixedRows());
    if (anchorRow == 0) anchorRow = grid.Row();
    const int height = CurrentRowHeight(grid);
    const int r = AddOutlineRow(grid, relation, anchorRow);
    if (height != 0) grid.SetRowHeight(r, height);
    return r;
}

int GridAddTableRow(FlexGrid& grid, int relation, DbLink& link, const QString& table, const QString& fieldName,
                    const QVariant& fieldValue, int anchorRow) {
    const QString safeTable = Sql::Name(table);
    bool idOk = false;
    // Without a new ID no recordset is opened, and the call ends in the common failure branch.
    const int id = mdlIndex::GetNewID(link, safeTable, {}, &idOk);
    if (anchorRow == 0) anchorRow = grid.Row();

    // The condition matches no record: the recordset is opened empty, just to take the new one.
    RecordsetPtr rs = idOk ? link.OpenRecordset(QStringLiteral("Select * From ") + safeTable +
                                                QStringLiteral(" Where 1=-1"))
                           : nullptr;
    QString failure = link.LastErrorText();
    bool written = false;
    if (rs) {
        // Naming a field or setting its value may throw; the begun record is then cancelled and
        // the exception text reported.
        try {
            rs->AddNew();
            rs->SetValue(QStringLiteral("ID"), id);
            rs->SetValue(QStringLiteral("OrderNo"), anchorRow + 1);
            if (!fieldName.isEmpty()) rs->SetValue(fieldName, fieldValue);
            written = rs->Update();
            if (!written) failure = rs->LastError();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            rs->CancelUpdate();
        }
    }
    // A missing ID, a failed open, a refused update and an exception all meet here, before the
    // grid is changed. The table name stands in when there is no error text.
    if (!written) {
        if (failure.isEmpty()) failure = table;
        mdlFile::WriteErrLog("mdlGridEx", QStringLiteral("GridAddTableRow"), table, failure);
        Ui::MsgBox(QStringLiteral("新增记录失败：") + failure, Ui::Buttons::Ok, Ui::Icon::Warning);
        return -1;
    }

    const int height = CurrentRowHeight(grid);
    const int r = AddOutlineRow(grid, relation, anchorRow);
    if (height != 0) grid.SetRowHeight(r, height);
    // Check columns are set to unticked before the record is shown, so values that
    // RefreshGridRowByRs writes are not overwritten.
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (grid.ColDataType(c) == Flex::DtBoolean) grid.SetTextMatrix(r, c, Flex::CheckedText(false));
    RefreshGridRowByRs(&grid, *rs, r);
    // RefreshOrderNo finds a row's record by this id.
    grid.SetRowData(r, id);
    grid.SetTextMatrix(r, 0, QString::number(r));
    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    // Column 0 is left out because it has just received the row index.
    if (idCol > 0) grid.SetTextMatrix(r, idCol, QString::number(id));
    return r;
}

void SetGridColHidden(FlexGrid& grid, const QString& colKey, bool hidden) {
    const int c = grid.ColIndex(colKey);
    if (c >= 1) grid.SetColHidden(c, hidden);
}

bool ConfirmDelRows(FlexGrid& grid, const QString& heading, int col) {
    if (grid.Editable() == Flex::EditNone) return false;
    const int selected = grid.SelectedRows();
    if (selected < 1) return false;
    if (grid.Row() < grid.FixedRows()) {
        Ui::MsgBox(QStringLiteral("请选定要删除的行！"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    QString list;
    for (int i = 0; i < selected; ++i) {
        // With ten rows selected, indexes 0 to 7 are listed and the ninth is replaced by the dots.
        if (i == 8) {
            list += QStringLiteral("...\r");
            break;
        }
        list += RowListText(grid, grid.SelectedRow(i), col) + QLatin1Char('\r');
    }
    const QString question = (heading.isEmpty() ? QStringLiteral("删除下列行：") + QString(25, QLatin1Char(' '))
                                                : heading + QString(9, QLatin1Char(' '))) +
                             QStringLiteral("\r\r") + list;
    bool select = true;
    mdlNav::SelectNodeChildren(&grid, select);

    const bool yes = Ui::MsgBox(question, Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes;
    if (yes) {
        // The selection is counted again, as it may have grown by the child rows. The row numbers
        // are copied first, so the removal does not depend on a selection that changes meanwhile.
        std::vector<int> doomed;
        doomed.reserve(size_t(grid.SelectedRows()));
        for (int i = 0; i < grid.SelectedRows(); ++i) doomed.push_back(grid.SelectedRow(i));
        grid.RemoveRows(doomed);
    }
    grid.SetRowSel(grid.Row());
    grid.setFocus();
    return yes;
}

}  // namespace mdlGridEx
