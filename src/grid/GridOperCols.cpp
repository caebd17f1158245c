/*
 * Adds columns to a grid whose cells act as buttons or links, and the check columns for approval.
 * The action columns are created once, recognised by their keys, and placed at the first data
 * column; the styling after it runs on each call and covers only the rows present then, so it has
 * to be repeated when rows are added. Styled cells carry a data value by which IsActionCell tells
 * them from ordinary content. The approval columns go to position 1 instead and get no such cell
 * data.
 */
#include "grid/GridOperCols.h"

#include "grid/GridPictures.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QIcon>
#include <functional>
#include <vector>

namespace mdlGridEx {

namespace {

using Flex::CellProp;
using Flex::FlexGrid;

const QString kOperCaption = QStringLiteral("操作");

// An index of 0 counts as missing too: column 0 is not a place for these columns.
bool HasKey(const FlexGrid& grid, const QString& key) { return grid.ColIndex(key) > 0; }

struct OperCol {
    QString key;
    int width;
    QString caption;
    // True writes the caption into all fixed rows and merges them; false writes it only into the
    // lowest one.
    bool everyFixedRow = false;
};

// Adds the columns at the end, then moves them, the last added first, to the
// first data column so that they stand in the order given.
void AddOperCols(FlexGrid& grid, const std::vector<OperCol>& cols) {
    const int first = grid.Cols();
    grid.SetCols(first + int(cols.size()));
    // Becomes -1 in a grid without fixed rows; captions are then skipped.
    const int captionRow = grid.FixedRows() - 1;
    for (size_t i = 0; i < cols.size(); ++i) {
        const OperCol& col = cols[i];
        const int c = first + int(i);
        grid.SetColWidth(c, col.width);
        grid.SetColKey(c, col.key);
        grid.SetFixedAlignment(c, Flex::AlignCenterCenter);
        if (captionRow < 0) continue;
        if (col.everyFixedRow) {
            grid.SetCell(CellProp::Text, 0, c, captionRow, c, col.caption);
            grid.SetMergeCol(c, true);
        } else {
            grid.SetTextMatrix(captionRow, c, col.caption);
        }
    }
    const int last = grid.Cols() - 1;
    // Taking the last column each time keeps the order: F, X, A, B with one fixed column F becomes
    // F, B, X, A and then F, A, B, X.
    for (size_t i = 0; i < cols.size(); ++i) grid.SetColPosition(last, grid.FixedCols());
}

void StyleRows(FlexGrid& grid, int colCount, const std::function<void(int r, int c, int i)>& styleCell) {
    // Columns are found by position, not by key: the action columns are expected to start at the
    // first data column, in the order of the words or pictures.
    const int first = grid.FixedCols();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int i = 0; i < colCount && first + i < grid.Cols(); ++i) styleCell(r, first + i, i);
}

void StyleLinks(FlexGrid& grid, const QStringList& words) {
    StyleRows(grid, int(words.size()), [&](int r, int c, int i) {
        grid.SetCell(CellProp::ForeColor, r, c, QColor(Qt::blue));
        grid.SetCell(CellProp::FontUnderline, r, c, true);
        // Without this value IsActionCell would take the cell for data, and GridToJson would store
        // the link's word.
        grid.SetCell(CellProp::Data, r, c, kOperCellData);
        grid.SetTextMatrix(r, c, words[i]);
    });
}

// False when the grid has the column already.
bool AddAuthCol(FlexGrid& grid, const QString& key, const QString& caption, int dataType) {
    if (HasKey(grid, key)) return false;
    const int c = grid.Cols();
    grid.SetCols(c + 1);
    grid.SetColKey(c, key);
    // The same text in all fixed rows, together with the merge flag below, lets the caption appear
    // as one cell.
    if (grid.FixedRows() > 0) grid.SetCell(CellProp::Text, 0, c, grid.FixedRows() - 1, c, caption);
    grid.SetMergeCol(c, true);
    grid.SetColDataType(c, dataType);
    grid.SetColAlignment(c, Flex::AlignCenterCenter);
    grid.SetFixedAlignment(c, Flex::AlignCenterCenter);
    // Each new column goes in front of those added before, so callers add them in reverse of the
    // order wanted.
    grid.SetColPosition(c, 1);
    return true;
}

}  // namespace

bool IsActionCell(const FlexGrid& grid, int r, int c) {
    return grid.Cell(CellProp::Data, r, c).toString() == kOperCellData;
}

void AddOperPassCol(FlexGrid& grid) {
    // Either key is enough to skip the adding, since both stand for action columns already in
    // place.
    if (!HasKey(grid, QStringLiteral("operexec")) && !HasKey(grid, QStringLiteral("operpass")))
        AddOperCols(grid, {{QStringLiteral("operpass"), 800, kOperCaption},
                           {QStringLiteral("opernopass"), 800, kOperCaption}});
    StyleLinks(grid, {QStringLiteral("通过"), QStringLiteral("不通过")});
}

void AddOperExecCol(FlexGrid& grid) {
    if (!HasKey(grid, QStringLiteral("operexec")))
        AddOperCols(grid, {{QStringLiteral("operexec"), 800, kOperCaption}});
    StyleLinks(grid, {QStringLiteral("执行")});
}

void AddOperCostCol(FlexGrid& grid) {
    if (!HasKey(grid, QStringLiteral("opergcjd")))
        AddOperCols(grid, {{QStringLiteral("opergcjd"), 1800, QStringLiteral("成本查看"), true}});
    StyleLinks(grid, {QStringLiteral("成本情况")});
}

void AddOperMoveCol(FlexGrid& grid) {
    if (!HasKey(grid, QStringLiteral("moveup")))
        AddOperCols(grid, {{QStringLiteral("delete"), 300, kOperCaption},
                           {QStringLiteral("moveup"), 300, kOperCaption},
                           {QStringLiteral("movedown"), 300, kOperCaption}});
    // The order must match the keys above, because the pictures are handed out by index.
    const QIcon pictures[] = {GridPictures::DeleteButton(), GridPictures::MoveUpButton(),
                              GridPictures::MoveDownButton()};
    StyleRows(grid, 3, [&](int r, int c, int i) {
        grid.SetCell(CellProp::Picture, r, c, pictures[i]);
        grid.SetCell(CellProp::Data, r, c, kOperCellData);
    });
}

void GridAddAuthCols(FlexGrid& grid, int batchFlag) {
    const QString cr = QStringLiteral("\r");
    if (batchFlag == 1) {
        // From left to right the result is @IsLock, @AuthPass, @AuthNoPass, @AuthNote, the reverse
        // of the calls. Columns that exist already stay where they are.
        AddAuthCol(grid, QStringLiteral("@AuthNote"), QStringLiteral("审核") + cr + QStringLiteral("建议"),
                   Flex::DtSingle);
        AddAuthCol(grid, QStringLiteral("@AuthNoPass"), QStringLiteral("审核") + cr + QStringLiteral("未通过"),
                   Flex::DtBoolean);
        AddAuthCol(grid, QStringLiteral("@AuthPass"), QStringLiteral("审核") + cr + QStringLiteral("通过"),
                   Flex::DtBoolean);
    } else {
        AddAuthCol(grid, QStringLiteral("@AuthSubmit"), QStringLiteral("是否提交审核"), Flex::DtBoolean);
    }
    // Column 1 is the lock column only if it was added just now. If it was there before, another
    // column may stand at 1 and must not be hidden.
    if (AddAuthCol(grid, QStringLiteral("@IsLock"), QStringLiteral("锁定"), Flex::DtBoolean)) {
        grid.SetColWidth(1, 1);
        grid.SetColHidden(1, true);
    }
}

void SetAuthSubmitHidden(FlexGrid& grid, bool hidden) {
    // The column is missing after a batch setup, which does not add it; the call then changes
    // nothing.
    const int c = grid.ColIndex(QStringLiteral("@AuthSubmit"));
    if (c > 0) grid.SetColHidden(c, hidden);
}

}  // namespace mdlGridEx
