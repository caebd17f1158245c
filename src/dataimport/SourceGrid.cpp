#include "dataimport/SourceGrid.h"

#include "lookups/ListHelpers.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

namespace DataImport {

namespace {

int widthOf(const TextRows& rows) {
    int width = 0;
    for (const QStringList& row : rows) width = std::max(width, int(row.size()));
    return width;
}

// The mapping row stands out in the colour of tool tips.
void shadeMappingRow(Flex::FlexGrid& grid) {
    if (grid.Rows() <= kMappingRow || grid.Cols() <= 1) return;
    grid.SetCell(Flex::CellProp::BackColor, kMappingRow, 1, kMappingRow, grid.Cols() - 1,
                 QApplication::palette().color(QPalette::ToolTipBase));
}

// Column widths from the rows a user sees first: measuring every cell of a
// long file would take longer than reading it.
void sizeColumns(Flex::FlexGrid& grid) {
    constexpr int kMeasuredRows = 500;
    const QFontMetrics metrics(grid.font());
    const int rows = std::min(grid.Rows(), kFirstDataRow + kMeasuredRows);
    for (int c = 1; c < grid.Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < rows; ++r) widest = std::max(widest, metrics.horizontalAdvance(grid.TextMatrix(r, c)));
        grid.SetColWidth(c, Flex::PixelsToTwips(widest + 8));
    }
}

// Nothing of an earlier file stays: its texts, marks and selection go with its rows.
void startGrid(Flex::FlexGrid& grid, int rows, int cols) {
    grid.SetRows(1);
    grid.SetCols(1);
    grid.SetRows(rows);
    grid.SetCols(cols);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    for (int c = 0; c < cols; ++c) grid.SetColKey(c, QString());
}

}  // namespace

void ClearSource(Flex::FlexGrid& grid) {
    grid.SetRows(1);
    grid.SetCols(1);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetTextMatrix(0, 0, QString());
}

void ShowTable(Flex::FlexGrid& grid, const TextRows& rows) {
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    const int cols = widthOf(rows) + 1;
    const int data = rows.empty() ? 0 : int(rows.size()) - 1;
    startGrid(grid, kFirstDataRow + data, cols);
    if (!rows.empty()) {
        const QStringList& names = rows.front();
        for (int c = 1; c < cols; ++c) {
            grid.SetTextMatrix(kHeaderRow, c, names.value(c - 1));
            grid.SetTextMatrix(kMappingRow, c, names.value(c - 1));
        }
    }
    for (int r = 1; r <= data; ++r) {
        const QStringList& texts = rows[size_t(r)];
        const int row = kMappingRow + r;
        grid.SetTextMatrix(row, 0, QString::number(r));
        for (int c = 0; c < texts.size(); ++c) grid.SetTextMatrix(row, c + 1, texts[c].trimmed());
    }
    shadeMappingRow(grid);
    sizeColumns(grid);
    grid.SetRedraw(redraw);
}

bool ShowSheet(Flex::FlexGrid& grid, const TextRows& rows, const CalcParmDict& fields) {
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    if (rows.empty()) {
        startGrid(grid, 1, 1);
        grid.SetRedraw(redraw);
        return false;
    }
    const int cols = widthOf(rows) + 1;
    // Row 1 the mapping row, the sheet's rows from row 2, each numbered by its place.
    startGrid(grid, kFirstDataRow + int(rows.size()), cols);
    grid.SetTextMatrix(kMappingRow, 0, QString::number(kMappingRow));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = kFirstDataRow + int(i);
        QStringList texts = rows[i];
        texts.prepend(QString::number(r));
        grid.SetRowTexts(r, 0, texts);
    }
    grid.SetColWidth(0, 100);
    shadeMappingRow(grid);
    sizeColumns(grid);
    AutoMatchColumns(grid, fields, 1);
    grid.SetRedraw(redraw);
    return true;
}

void AutoMatchColumns(Flex::FlexGrid& grid, const CalcParmDict& fields, int lDropHeader) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        QString text = grid.TextMatrix(kMappingRow, c).toUpper();
        if (text.isEmpty()) text = grid.TextMatrix(kFirstDataRow, c).toUpper();
        const QString key = mdlSystem::GetCalcParmKeyByName(fields, text);
        if (key.isEmpty()) continue;
        grid.SetTextMatrix(kHeaderRow, c, text);
        grid.SetTextMatrix(kMappingRow, c, text);
        grid.SetColKey(c, key);
    }
    if (lDropHeader == 1 && grid.Rows() > kFirstDataRow) grid.RemoveItem(kFirstDataRow);
}

void SetColKeys(Flex::FlexGrid& grid, const CalcParmDict& fields) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        grid.SetColKey(c, mdlSystem::GetCalcParmKeyByName(fields, grid.TextMatrix(kHeaderRow, c)));
}

bool HasMappedColumn(const Flex::FlexGrid& grid, const CalcParmDict& fields) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (!mdlSystem::GetCalcParmKeyByName(fields, grid.TextMatrix(kHeaderRow, c)).isEmpty()) return true;
    return false;
}

void MapColumn(Flex::FlexGrid& grid, int col, const QString& caption, const CalcParmDict& fields) {
    grid.SetTextMatrix(kHeaderRow, col, caption);
    grid.SetColKey(col, mdlSystem::GetCalcParmKeyByName(fields, caption));
}

}  // namespace DataImport
