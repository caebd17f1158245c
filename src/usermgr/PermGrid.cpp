/*
 * Turns stored operation strings into rows of check boxes and reads the boxes back into strings.
 * Setup has to run first, because the keys it gives the columns are what PositionOf reads, and
 * forEachCheckColumn, which loading and saving share, finds its columns through PositionOf. A load
 * runs AddCommandRow and ShowStored for a command, then AddSelectAllRow once at the end; a save
 * compares CheckMarks and calls OperationString. The state lives in the grid itself: True or False
 * as cell text and the clsPerm as row data.
 */
#include "usermgr/PermGrid.h"

#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace PermGrid {
namespace {

struct Column {
    const char* key;
    const char* header;
    int width;
};

// The order matters as well as the keys: AddCommandRow writes the command number to column 0,
// AddSelectAllRow puts its caption in column 1, and R9 has to stay at index 2, which is
// RowAllColumn. No column shows positions 8 and 12 to 15.
const Column kColumns[] = {
    {"ID", "MsgID", 732},   {"Name", "功能", 1440}, {"R9", "全选", 792},  {"R1", "浏览", 612},
    {"R2", "新增", 600},     {"R3", "修改", 492},    {"R4", "删除", 552},  {"R5", "审核", 480},
    {"R6", "执行", 528},     {"R7", "打印", 576},    {"R10", "严管", 624}, {"R11", "保密", 648},
};

const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

template <class Visit>
void forEachCheckColumn(const Flex::FlexGrid& grid, Visit visit) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (const int pos = PositionOf(grid, c); pos > 0) visit(c, pos);
}

}  // namespace

void Setup(Flex::FlexGrid& grid, int softId) {
    const int cols = int(std::size(kColumns));
    grid.SetCols(cols);
    grid.SetFixedCols(1);
    grid.SetFixedRows(1);
    grid.SetRows(1);
    grid.SetRowHeightMin(300);
    grid.SetAllowUserResizing(Flex::ResizeColumns);
    grid.SetEditable(Flex::EditKeyboardMouse);
    for (int c = 0; c < cols; ++c) {
        grid.SetColKey(c, QString::fromLatin1(kColumns[c].key));
        grid.SetTextMatrix(0, c, QString::fromUtf8(kColumns[c].header));
        grid.SetColWidth(c, kColumns[c].width);
    }
    forEachCheckColumn(grid, [&](int c, int) { grid.SetColDataType(c, Flex::DtBoolean); });
    if (softId == 21 || softId == 22) {
        grid.SetColHidden(grid.ColIndex(QStringLiteral("R5")), true);
        grid.SetColHidden(grid.ColIndex(QStringLiteral("R6")), true);
    }
}

void Clear(Flex::FlexGrid& grid) { grid.SetRows(grid.FixedRows()); }

// The digits after the R are the position, counted from 1: R10 gives 10, while Name, R0 and R16
// give 0. The upper bound is what lets OperationString index its letters with pos - 1 without a
// test of its own.
int PositionOf(const Flex::FlexGrid& grid, int col) {
    const QString key = grid.ColKey(col);
    if (!key.startsWith(u'R')) return 0;
    bool ok = false;
    const int pos = key.mid(1).toInt(&ok);
    return ok && pos >= 1 && pos <= StringLength ? pos : 0;
}

bool MayEdit(const Flex::FlexGrid& grid, int col) { return grid.ColKey(col).startsWith(u'R') || col == RowAllColumn; }

bool IsChecked(const Flex::FlexGrid& grid, int row, int col) { return Flex::TextIsTrue(grid.TextMatrix(row, col)); }

void SetChecked(Flex::FlexGrid& grid, int row, int col, bool checked) {
    grid.SetTextMatrix(row, col, checked ? True : False);
}

void AddCommandRow(Flex::FlexGrid& grid, const clsPerm& perm, const QString& name) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    grid.SetTextMatrix(row, 0, QString::number(perm.MsgID));
    grid.SetTextMatrix(row, grid.ColIndex(QStringLiteral("Name")), name);
    SetEntry(grid, row, perm);
}

std::optional<clsPerm> EntryOf(const Flex::FlexGrid& grid, int row) {
    const QVariant data = grid.RowData(row);
    // AddSelectAllRow gives its row no data, so the conversion test turns that row away and
    // callers can skip it on the empty result.
    if (row < grid.FixedRows() || !data.canConvert<clsPerm>()) return std::nullopt;
    return data.value<clsPerm>();
}

void SetEntry(Flex::FlexGrid& grid, int row, const clsPerm& perm) { grid.SetRowData(row, QVariant::fromValue(perm)); }

void ShowStored(Flex::FlexGrid& grid, int row, const QString& stored) {
    forEachCheckColumn(grid, [&](int c, int pos) {
        // A position beyond the end of the string reads as a null letter and leaves the box
        // unchecked. With AXS, R1 is checked, R2 is unchecked, R3 is unchecked on red, and the
        // other columns are unchecked.
        const QChar letter = pos <= stored.size() ? stored[pos - 1] : QChar();
        SetChecked(grid, row, c, letter == u'A');
        if (letter == u'S') grid.SetCell(Flex::CellProp::BackColor, row, c, QColor(255, 0, 0));
    });
}

void AddSelectAllRow(Flex::FlexGrid& grid) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    // The row is appended and then moved up, so command rows added before it shift down by one.
    // From here on it is addressed as SelectAllRow, no longer by the index it was added at.
    grid.SetRowPosition(row, SelectAllRow);
    grid.SetCell(Flex::CellProp::BackColor, SelectAllRow, 1, SelectAllRow, grid.Cols() - 1,
                 QApplication::palette().color(QPalette::ToolTipBase));
    grid.SetTextMatrix(SelectAllRow, 1, QStringLiteral("全选列"));
}

void SpreadAfterEdit(Flex::FlexGrid& grid, int row, int col) {
    const QString value = IsChecked(grid, row, col) ? True : False;
    // A change of 全选 in the select-all row runs both parts: this loop copies it down column 2,
    // then the loops below fill the columns to its right from row 1 to the last. A change of 全选 in
    // row 5 fills row 5 alone.
    if (row == SelectAllRow)
        for (int r = SelectAllRow + 1; r < grid.Rows(); ++r) grid.SetTextMatrix(r, col, value);
    if (col != RowAllColumn) return;
    const int firstRow = row == SelectAllRow ? SelectAllRow : row;
    const int lastRow = row == SelectAllRow ? grid.Rows() - 1 : row;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = RowAllColumn + 1; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, value);
}

QString OperationString(Flex::FlexGrid& grid, int row, const QString& previous) {
    QString letters(StringLength, u'X');
    // With a previous string of AXS, R1 now cleared, R2 and R3 checked and no other box checked,
    // the result is XAS followed by twelve X: position 3 keeps its S whatever the box shows.
    forEachCheckColumn(grid, [&](int c, int pos) {
        if (grid.TextMatrix(row, c).isEmpty()) grid.SetTextMatrix(row, c, False);
        const bool keepS = pos <= previous.size() && previous[pos - 1] == u'S';
        letters[pos - 1] = keepS ? u'S' : (IsChecked(grid, row, c) ? u'A' : u'X');
    });
    return letters;
}

// The letters follow the column order, so the first stands for R9 and the second for R1. The
// result is meant for comparison with another CheckMarks and must not be stored as an operation
// string.
QString CheckMarks(const Flex::FlexGrid& grid, int row) {
    QString marks;
    forEachCheckColumn(grid, [&](int c, int) { marks += IsChecked(grid, row, c) ? u'A' : u'X'; });
    return marks;
}

void SetAll(Flex::FlexGrid& grid, const QString& mode) {
    const QString m = mode.toLower();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        forEachCheckColumn(grid, [&](int c, int) {
            // unsel inverts each cell by itself, so a mixed row stays mixed. A mode other than the
            // three leaves the cells as they are.
            const bool checked = m == QLatin1String("selall") || (m == QLatin1String("unsel") && !IsChecked(grid, r, c));
            if (m == QLatin1String("selall") || m == QLatin1String("unselall") || m == QLatin1String("unsel"))
                SetChecked(grid, r, c, checked);
        });
}

void SetRow(Flex::FlexGrid& grid, int row, bool checked) {
    forEachCheckColumn(grid, [&](int c, int) { SetChecked(grid, row, c, checked); });
}

}  // namespace PermGrid
