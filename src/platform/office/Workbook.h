#pragma once
// A workbook as our programs exchange it with spreadsheet programs: named
// sheets of cells, each a text or a number with a little formatting, column
// widths and row heights in twips, hidden rows, page margins, shapes drawn
// on a sheet, and names given to cells and columns.
// Files: Office::WriteXlsx / Office::ReadXlsx.
#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace Office {

// The line a cell's side is drawn with.
enum class BorderLine { Thin, Medium, Thick, Dotted, Dashed, DashDot, DashDotDot };
enum BorderSide { kBorderTop = 1, kBorderBottom = 2, kBorderLeft = 4, kBorderRight = 8 };
// Where a cell's text stands across it; General: texts left, numbers right.
enum class Align { General, Left, Centre, Right };

struct Cell {
    // A number type is written as a number, a QDate or QDateTime as a date
    // (a serial day number with a date format), anything else as text.
    QVariant value;
    bool bold = false;
    QColor back;     // invalid: none
    QColor fore;
    QString numberFormat;  // the spreadsheet's format code ("0.00", "yyyy-mm-dd"); empty: general
    int borders = 0;       // the sides drawn (BorderSide bits), each with borderLine
    BorderLine borderLine = BorderLine::Thin;
    Align align = Align::General;
    bool middle = false;  // centred from top to bottom (else at the bottom)
    bool wrap = false;    // a long text wraps onto further lines
};

// A drawing object on a sheet: its box in points from the sheet's top-left
// corner, as the caller gave it (a negative width or height stands for a
// box drawn the other way; the file keeps it as a flip).
struct Shape {
    enum class Kind { Line, Rectangle, Oval, Arc, TextBox };
    Kind kind = Kind::Line;
    double left = 0, top = 0, width = 0, height = 0;
    bool flipH = false, flipV = false;
    double lineWeight = 0;                   // points; 0: no line drawn
    std::optional<double> adjust1, adjust2;  // an arc's start and end angles in degrees
    QString text;                            // a text box's text
    double fontSize = 0;                     // points; 0: the program's default
    QColor fontColor;                        // invalid: automatic
    QColor fill;                             // invalid: none
    double fillTransparency = 0;             // 0 opaque to 1 clear
};

// A sheet's page margins in points, by default the ones spreadsheet
// programs give a new sheet (0.3, 0.3, 0.75, 0.75, 0.7 and 0.7 inches).
struct PageMargins {
    double header = 21.6, footer = 21.6, top = 54, bottom = 54, left = 50.4, right = 50.4;
};

// The largest sheet the format knows: rows 1 to 1,048,576, columns A to XFD.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// One row of a sheet. Only the cells present are kept, in column order, so
// a row with one cell far to the right costs one cell.
class Row {
public:
    // One past the last column present; 0 for an empty row.
    int size() const { return cells_.empty() ? 0 : cells_.back().first + 1; }
    bool empty() const { return cells_.empty(); }
    // The cell at col; an empty cell where none is.
    const Cell& operator[](int col) const;
    // The cell at col, added when missing.
    Cell& At(int col);
    // The cells present with their columns, left to right.
    const std::vector<std::pair<int, Cell>>& Cells() const { return cells_; }

private:
    std::vector<std::pair<int, Cell>> cells_;
};

struct Worksheet {
    QString name;
    std::vector<Row> rows;
    std::vector<int> colWidthsTwips;  // 0 or missing: the program's default
    std::vector<int> rowHeightsTwips; // the same for rows
    int frozenRows = 0;
    // Merged blocks, all from 0, inclusive; the first cell holds the value.
    struct Merge {
        int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    };
    std::vector<Merge> merges;
    std::set<int> hiddenRows;  // from 0
    PageMargins margins;
    std::vector<Shape> shapes;  // back to front

    // The cell at (row, col), growing the sheet as needed.
    Cell& At(int row, int col);
    // The text of a cell; "" outside the sheet.
    QString Text(int row, int col) const;

    // The sheet as a spreadsheet program lays it out, in points: a column's
    // width and a row's height (their defaults 48 and 15 where none is set,
    // a hidden row 0), and the left and top edges of column col and row row.
    double ColumnPoints(int col) const;
    double RowPoints(int row) const;
    double ColumnLeft(int col) const;
    double RowTop(int row) const;
};

// A name given to a block of one sheet, all from 0; a whole column runs
// from row 0 to kMaxRows - 1.
struct DefinedName {
    QString name;
    int sheet = 0;
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
};

struct Workbook {
    std::vector<Worksheet> sheets;
    std::vector<DefinedName> names;  // each name once, compared without regard to case
    Worksheet& AddSheet(const QString& name);
    // The name, or nothing.
    const DefinedName* Name(const QString& name) const;
    // Gives the name to the block, taking it from any block it named before.
    void SetName(const DefinedName& name);
};

// A text that reads as a plain number (no leading zero, at most 12 digits before the point,
// so codes and ISBNs stay texts); nothing otherwise.
std::optional<double> PlainNumber(const QString& text);

// Column letters of a 0-based column ("A", "Z", "AA") and back; -1 for no
// letters, kMaxColumns for letters beyond XFD (however many).
QString ColumnName(int col);
int ColumnIndex(const QString& letters);

}  // namespace Office
