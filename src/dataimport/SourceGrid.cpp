/*
 * Lays a file's rows out in the import window's grid and ties the columns to target fields.
 * HeadingRow finds where the table starts, ShowTable rebuilds the grid from there without any
 * column keys, and AutoMatchColumns then sets captions and keys for the headings it knows.
 * MapColumn changes one column afterwards, and SetColKeys derives the keys again from the header
 * row. All state lives in the grid itself: the header caption is what the keys are made from, and
 * the shading follows the keys.
 */
#include "dataimport/SourceGrid.h"

#include "core/DbGlobals.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QSet>
#include <algorithm>


namespace DataImport {

namespace {

// The longest row counts, not the heading row, so cells beyond the last heading still get a
// column.
int widthOf(const TextRows& rows) {
    int width = 0;
    for (const QStringList& row : rows) width = std::max(width, int(row.size()));
    return width;
}

// The mapping row's cell of a column that feeds a field stands out in the
// colour of tool tips; one that feeds none shows plain, its text greyed.
void shadeMappingRow(Flex::FlexGrid& grid) {
    // A cleared grid has neither a mapping row nor a source column to colour.
    if (grid.Rows() <= kMappingRow || grid.Cols() <= 1) return;
    const QPalette palette = QApplication::palette();
    for (int c = 1; c < grid.Cols(); ++c) {
        // Only the key is looked at, so callers must set the keys before they shade.
        const bool matched = !grid.ColKey(c).isEmpty();
        grid.SetCell(Flex::CellProp::BackColor, kMappingRow, c, kMappingRow, c,
                     palette.color(matched ? QPalette::ToolTipBase : QPalette::Base));
        grid.SetCell(Flex::CellProp::ForeColor, kMappingRow, c, kMappingRow, c,
                     palette.color(matched ? QPalette::ToolTipText : QPalette::PlaceholderText));
    }
}

// The field caption a heading (in capitals) names; "" for none.
QString captionNamed(const QString& heading, const CalcParmDict& fields, const ShownHeadings& shown) {
    // A field's own caption goes before a shown heading of the same text.
    if (!mdlSystem::GetCalcParmKeyByName(fields, heading).isEmpty()) return heading;
    return shown.value(heading);
}

// Column widths from the rows a user sees first: measuring every cell of a
// long file would take longer than reading it.
void sizeColumns(Flex::FlexGrid& grid) {
    constexpr int kMeasuredRows = 500;
    const QFontMetrics metrics(grid.font());
    // At most 502 rows are measured: the header row, the mapping row and 500 data rows. Longer
    // texts further down do not widen the column.
    const int rows = std::min(grid.Rows(), kFirstDataRow + kMeasuredRows);
    for (int c = 1; c < grid.Cols(); ++c) {
        int widest = 0;
        for (int r = 0; r < rows; ++r) widest = std::max(widest, metrics.horizontalAdvance(grid.TextMatrix(r, c)));
        // Font metrics count pixels while the grid takes twips.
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
    // ShowTable shades right after filling, so a key left here would mark a column as matched.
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

ShownHeadings GoodsHeadings(const CalcParmDict& fields) {
    ShownHeadings shown;
    QSet<QString> ambiguous;
    // Without the system database, or when the query gives no recordset, the result is empty and
    // only the fields' own captions match.
    const RecordsetPtr rs = gDbSys ? gDbSys->OpenRecordset(QStringLiteral(
                                         "Select [Key], Caption From GridDisp Where [Key] Like 'CL%'"))
                                   : nullptr;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) {
        // Drops the two letters the query filters on: "CLCode" becomes "Code".
        const QString field = rs->Value(0).toString().mid(2);
        // Line breaks inside a grid caption would keep it from equalling a heading in a file, and
        // capitals are what the callers look up.
        const QString heading = rs->Value(1).toString().remove(u'\r').remove(u'\n').trimmed().toUpper();
        if (heading.isEmpty() || !mdlSystem::GetCalcParmKeyByName(fields, heading).isEmpty()) continue;
        QString caption;
        // The dictionary is searched by name elsewhere; finding a field by its key takes a walk
        // over the entries.
        for (const auto& entry : fields)
            if (entry.second.Key.compare(field, Qt::CaseInsensitive) == 0) caption = entry.second.Name;
        if (caption.isEmpty()) continue;
        // The same heading for the same field twice is no conflict.
        if (shown.contains(heading) && shown.value(heading) != caption) ambiguous.insert(heading);
        shown.insert(heading, caption);
    }
    // Removed only after all records are read: taken out at once, a heading that occurs a third
    // time would be inserted again and pass for a clear one.
    for (const QString& heading : ambiguous) shown.remove(heading);
    return shown;
}

int HeadingRow(const TextRows& rows, const CalcParmDict& fields, const ShownHeadings& shown) {
    constexpr size_t kSearchedRows = 20;
    for (size_t r = 0; r < std::min(rows.size(), kSearchedRows); ++r)
        for (const QString& text : rows[r])
            if (!text.trimmed().isEmpty() && !captionNamed(text.trimmed().toUpper(), fields, shown).isEmpty())
                return int(r);
    // Without a known heading the first row serves as headings, and the user can still map the
    // columns by hand.
    return 0;
}

void ShowTable(Flex::FlexGrid& grid, const TextRows& rows, int heading) {
    // The earlier state is put back at the end, so a caller that had already turned redrawing off
    // keeps it off.
    const bool redraw = grid.Redraw();
    grid.SetRedraw(false);
    const int cols = widthOf(rows) + 1;
    // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the separate case.
    heading = rows.empty() ? 0 : std::clamp(heading, 0, int(rows.size()) - 1);
    const QStringList names = rows.empty() ? QStringList() : rows[size_t(heading)];
    // The rows below the headings, but none that repeats them.
    std::vector<int> data;
    // Keeps indexes into rows, so each line retains its number in the file. With headings at index
    // 2 and a repeat of them at index 5, the lines shown are numbered 4, 5, 7 and so on. The
    // comparison takes the texts untrimmed.
    for (int r = heading + 1; r < int(rows.size()); ++r)
        if (rows[size_t(r)] != names) data.push_back(r);
    startGrid(grid, kFirstDataRow + int(data.size()), cols);
    for (int c = 1; c < cols; ++c) {
        // value gives an empty text for columns past the last heading.
        grid.SetTextMatrix(kHeaderRow, c, names.value(c - 1).trimmed());
        grid.SetTextMatrix(kMappingRow, c, names.value(c - 1).trimmed());
    }
    for (size_t i = 0; i < data.size(); ++i) {
        const QStringList& texts = rows[size_t(data[i])];
        const int row = kFirstDataRow + int(i);
        // The row's number in the file, as the spreadsheet or the text shows it.
        grid.SetTextMatrix(row, 0, QString::number(data[i] + 1));
        for (int c = 0; c < texts.size(); ++c) grid.SetTextMatrix(row, c + 1, texts[c].trimmed());
    }
    shadeMappingRow(grid);
    sizeColumns(grid);
    grid.SetRedraw(redraw);
}

void AutoMatchColumns(Flex::FlexGrid& grid, const CalcParmDict& fields, int lDropHeader, const ShownHeadings& shown) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        QString text = grid.TextMatrix(kMappingRow, c).toUpper();
        // A column without a heading may have its caption in the first data row.
        if (text.isEmpty()) text = grid.TextMatrix(kFirstDataRow, c).toUpper();
        const QString caption = captionNamed(text, fields, shown);
        // An unmatched column keeps its heading texts, and its key is left alone.
        if (caption.isEmpty()) continue;
        grid.SetTextMatrix(kHeaderRow, c, caption);
        grid.SetTextMatrix(kMappingRow, c, caption);
        grid.SetColKey(c, mdlSystem::GetCalcParmKeyByName(fields, caption));
    }
    // Only after the loop, because the matching above may still read its captions from this row.
    if (lDropHeader == 1 && grid.Rows() > kFirstDataRow) grid.RemoveItem(kFirstDataRow);
    shadeMappingRow(grid);
}

// Overwrites every source column's key, so a caption that names no field leaves its column without
// one.
void SetColKeys(Flex::FlexGrid& grid, const CalcParmDict& fields) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        grid.SetColKey(c, mdlSystem::GetCalcParmKeyByName(fields, grid.TextMatrix(kHeaderRow, c)));
}

// Goes by the captions, so the answer does not depend on SetColKeys having run.
bool HasMappedColumn(const Flex::FlexGrid& grid, const CalcParmDict& fields) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (!mdlSystem::GetCalcParmKeyByName(fields, grid.TextMatrix(kHeaderRow, c)).isEmpty()) return true;
    return false;
}

// The caption must reach the header row as well as the key: SetColKeys builds the keys from that
// row, and a pick stored only as a key would be lost there.
void MapColumn(Flex::FlexGrid& grid, int col, const QString& caption, const CalcParmDict& fields) {
    grid.SetTextMatrix(kHeaderRow, col, caption);
    grid.SetColKey(col, mdlSystem::GetCalcParmKeyByName(fields, caption));
    shadeMappingRow(grid);
}

}  // namespace DataImport
