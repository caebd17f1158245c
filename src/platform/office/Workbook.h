#pragma once
// A workbook as our programs exchange it with spreadsheet programs: named
// sheets of cells, each a text or a number with a little formatting, and
// column widths in twips. Files: Office::WriteXlsx / Office::ReadXlsx.
#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace Office {

struct Cell {
    QVariant value;  // a number type is written as a number, anything else as text
    bool bold = false;
    QColor back;     // invalid: none
    QColor fore;
};

struct Worksheet {
    QString name;
    std::vector<std::vector<Cell>> rows;
    std::vector<int> colWidthsTwips;  // 0 or missing: the program's default
    int frozenRows = 0;

    // The cell at (row, col), growing the sheet as needed.
    Cell& At(int row, int col);
    // The text of a cell; "" outside the sheet.
    QString Text(int row, int col) const;
};

struct Workbook {
    std::vector<Worksheet> sheets;
    Worksheet& AddSheet(const QString& name);
};

// A text that reads as a plain number (no leading zero, at most 12 digits before the point,
// so codes and ISBNs stay texts); nothing otherwise.
std::optional<double> PlainNumber(const QString& text);

// Column letters of a 0-based column ("A", "Z", "AA") and back; -1 for no letters.
QString ColumnName(int col);
int ColumnIndex(const QString& letters);

}  // namespace Office
