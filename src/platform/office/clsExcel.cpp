/*
 * Keeps one workbook in memory, edits it by sheet, column and row numbers counted from 1, and
 * writes it back only when CloseExcel is asked to save. An address goes through At (column
 * letters) or AtNumber (column number), which both end in AtIndex and yield a zero-based Cell or
 * nothing; on nothing the setters leave the book alone and the getters return an empty, zero or
 * false result. Block puts two such cells in order for the range operations. Page margins live in
 * members apart from the book, filled by the Read calls and laid on sheets by the SetPageSetup
 * calls.
 */
#include "platform/office/clsExcel.h"

#include "platform/office/XlsxFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace {

const QString kNamePrefix = QStringLiteral("NAME");

// A column width of the sheet is in characters of about 7 pixels, a row
// height in points of 20 twips; the model keeps both in twips.
constexpr double kTwipsPerWidthUnit = 7.0 * 15.0;
constexpr double kTwipsPerPoint = 20.0;

// The test ignores case and keeps the name as typed: "name1" stays "name1", "Total" becomes
// "NAMETotal".
QString WithPrefix(const QString& name) {
    return name.left(4).toUpper() == kNamePrefix ? name : kNamePrefix + name;
}

// Sets the sizes of the entries from a to b (either order), growing the list.
void SetSizes(std::vector<int>& sizes, int a, int b, int value) {
    const int to = std::max(a, b);
    // Entries that the growth adds before the range are 0, the same value the size getters return
    // for an index past the end of the list.
    if (int(sizes.size()) <= to) sizes.resize(to + 1);
    for (int i = std::min(a, b); i <= to; ++i) sizes[i] = value;
}

}  // namespace

double clsExcel::TwipsPerPixel() {
    // Without a QGuiApplication there is no screen to ask, so 96 dpi is assumed: 1440 / 96 = 15
    // twips per pixel.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                         : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

bool clsExcel::OpenExcelBook(const QString& sFileName, bool) {
    // The assignment drops a book that was open before, even when the new file cannot be read. The
    // second parameter has no effect, and the reason for a failed read is not passed on.
    mObjBook = QFileInfo(sFileName).isFile() ? Office::ReadXlsx(sFileName) : std::nullopt;
    mFileName = mObjBook ? sFileName : QString();
    return mObjBook.has_value();
}

bool clsExcel::CloseExcel(bool bSaveBooks, QString* error) {
    bool saved = true;
    if (bSaveBooks && mObjBook) saved = Office::WriteXlsx(mFileName, *mObjBook, error);
    // The book is let go whether or not it was saved. With nothing to save the result is true;
    // false means that WriteXlsx failed, with its reason in error.
    mObjBook.reset();
    mFileName.clear();
    return saved;
}

int clsExcel::SheetCount() const { return mObjBook ? int(mObjBook->sheets.size()) : 0; }

QString clsExcel::SheetName(int sNum) const {
    const Office::Worksheet* sheet = Sheet(sNum);
    return sheet ? sheet->name : QString();
}

// The pointer leads into the book's own sheet list, so it ends with the book: do not keep it
// across OpenExcelBook or CloseExcel.
const Office::Worksheet* clsExcel::Sheet(int SheetNumber) const {
    if (!mObjBook || SheetNumber < 1 || SheetNumber > int(mObjBook->sheets.size())) return nullptr;
    return &mObjBook->sheets[SheetNumber - 1];
}

Office::Worksheet* clsExcel::Sheet(int SheetNumber) {
    return const_cast<Office::Worksheet*>(std::as_const(*this).Sheet(SheetNumber));
}

// The one place where addresses are checked against the limits. It takes a zero-based column but a
// row from 1: sheet 1, column 2, row 5 gives {0, 4, 2}. A Cell from here also proves that a book
// is open, which is why the callers use mObjBook without asking again.
std::optional<clsExcel::Cell> clsExcel::AtIndex(int SheetNumber, int col, qint64 row) const {
    if (!Sheet(SheetNumber) || col < 0 || col >= Office::kMaxColumns || row < 1 || row > Office::kMaxRows) return std::nullopt;
    return Cell{SheetNumber - 1, int(row - 1), col};
}

std::optional<clsExcel::Cell> clsExcel::At(int SheetNumber, const QString& letters, qint64 row) const {
    // The letters are checked before ColumnIndex sees them, so digits, signs and longer texts end
    // here.
    if (letters.isEmpty() || letters.size() > 3) return std::nullopt;
    for (QChar ch : letters)
        if (ch.toUpper() < u'A' || ch.toUpper() > u'Z') return std::nullopt;
    return AtIndex(SheetNumber, Office::ColumnIndex(letters), row);
}

std::optional<clsExcel::Cell> clsExcel::AtNumber(int SheetNumber, int columnNumber, qint64 row) const {
    // The one letter 64 + n: only 1 to 26 name a column.
    if (columnNumber < 1 || columnNumber > 26) return std::nullopt;
    return AtIndex(SheetNumber, columnNumber - 1, row);
}

QVariant clsExcel::ValueAt(const std::optional<Cell>& cell) const {
    if (!cell) return {};
    const Office::Worksheet& sheet = mObjBook->sheets[cell->sheet];
    // The row list reaches only as far as the sheet is filled; a row past it reads as an empty
    // value. A bad address gives the same, so callers cannot tell the two apart.
    return cell->row < int(sheet.rows.size()) ? sheet.rows[cell->row][cell->col].value : QVariant();
}

QVariant clsExcel::GetCell(int SheetNumber, int Row, const QString& ColKey) const { return ValueAt(At(SheetNumber, ColKey, Row)); }

QVariant clsExcel::GetCellByColumn(int SheetNumber, int Row, int Col) const { return ValueAt(AtNumber(SheetNumber, Col, Row)); }

QVariant clsExcel::GetCellByName(int SheetNumber, const QString& Name) const {
    const Office::DefinedName* name = mObjBook ? mObjBook->Name(WithPrefix(Name)) : nullptr;
    // A name on another sheet counts as not found. For a name over a block the value is that of
    // its first cell; the + 1 is there because AtIndex counts rows from 1.
    if (!name || name->sheet != SheetNumber - 1) return {};
    return ValueAt(AtIndex(SheetNumber, name->firstCol, name->firstRow + 1));
}

// Mind the order of the arguments: the end column comes before the end row here, while SetCellText
// takes the end row first. The corners may be given in either order, and a single cell still comes
// back as a list of one row holding one value.
QVariant clsExcel::GetCellValue(int SheetNumber, int RowStart, int ColumnStart, int ColumnEnd, int RowEnd) const {
    const auto first = AtNumber(SheetNumber, ColumnStart, RowStart);
    const auto last = AtNumber(SheetNumber, ColumnEnd, RowEnd);
    if (!first || !last) return {};
    QVariantList rows;
    for (int r = std::min(first->row, last->row); r <= std::max(first->row, last->row); ++r) {
        QVariantList values;
        for (int c = std::min(first->col, last->col); c <= std::max(first->col, last->col); ++c)
            values << ValueAt(AtIndex(SheetNumber, c, r + 1));
        // Without the QVariant around it, << would append the values one by one and the rows would
        // run together.
        rows << QVariant(values);
    }
    return rows;
}

void clsExcel::WriteCellName(const QVariant& pValue, int SheetNumber, const QString& Column, int Row) {
    const auto cell = At(SheetNumber, Column, Row);
    if (!cell) return;
    // The text of pValue becomes the name of the cell; the cell's own value is not touched. The
    // prefix is put on without a test, so that GetCellName, which takes one prefix off, gives back
    // the same text.
    mObjBook->SetName({kNamePrefix + pValue.toString(), cell->sheet, cell->row, cell->col, cell->row, cell->col});
}

QString clsExcel::GetCellName(int SheetNumber, const QString& Column, int Row) const {
    const auto cell = At(SheetNumber, Column, Row);
    if (!cell) return {};
    // Only a name that covers exactly this one cell counts, and the first such in the list wins.
    // "NAMETotal" is returned as "Total", a name without the prefix as it stands.
    for (const Office::DefinedName& n : mObjBook->names)
        if (n.sheet == cell->sheet && n.firstRow == cell->row && n.lastRow == cell->row && n.firstCol == cell->col &&
            n.lastCol == cell->col)
            return n.name.left(4).toUpper() == kNamePrefix ? n.name.mid(4) : n.name;
    return {};
}

void clsExcel::SetCell(int SheetNumber, const QString& Row, int Column, QVariant vData) {
    bool ok = false;
    // The row comes as text and is read as 64 bits, so that a huge number fails the range check
    // instead of wrapping: "4294967297" would be 1 in an int. Text that is no number changes
    // nothing.
    const qint64 row = QStringView(Row).trimmed().toLongLong(&ok);
    const auto cell = ok ? AtNumber(SheetNumber, Column, row) : std::nullopt;
    if (cell) Sheet(SheetNumber)->At(cell->row, cell->col).value = std::move(vData);
}

// Orders the corners, so that callers can loop from first to last: B5 and A9 give A5 and B9. If
// either corner is missing there is no block.
std::optional<std::pair<clsExcel::Cell, clsExcel::Cell>> clsExcel::Block(const std::optional<Cell>& a, const std::optional<Cell>& b) const {
    if (!a || !b || a->sheet != b->sheet) return std::nullopt;
    return std::pair{Cell{a->sheet, std::min(a->row, b->row), std::min(a->col, b->col)},
                     Cell{a->sheet, std::max(a->row, b->row), std::max(a->col, b->col)}};
}

void clsExcel::SetCellText(int SheetNumber, int RowStart, int ColumnStart, int RowEnd, int ColumnEnd, const QVariant& vData) {
    const auto block = Block(AtNumber(SheetNumber, ColumnStart, RowStart), AtNumber(SheetNumber, ColumnEnd, RowEnd));
    if (!block) return;
    const auto [first, last] = *block;
    Office::Worksheet& sheet = *Sheet(SheetNumber);
    // An array is a list of rows; a flat list is one row.
    const bool array = vData.typeId() == QMetaType::QVariantList;
    QVariantList rows = vData.toList();
    // Only the first element decides whether the list is one of rows, so flat values and rows must
    // not be mixed.
    if (array && !rows.isEmpty() && rows.first().typeId() != QMetaType::QVariantList) rows = {QVariant(rows)};
    // True for the cells hidden under a merge, that is its cells other than the upper left one.
    // Stopping at the first merge that holds the cell relies on merges not overlapping, which
    // MergeBlock sees to.
    const auto covered = [&sheet](int r, int c) {
        for (const Office::Worksheet::Merge& m : sheet.merges)
            if (r >= m.firstRow && r <= m.lastRow && c >= m.firstCol && c <= m.lastCol) return r != m.firstRow || c != m.firstCol;
        return false;
    };
    for (int r = first.row; r <= last.row; ++r)
        for (int c = first.col; c <= last.col; ++c) {
            if (covered(r, c)) continue;
            if (!array) {
                sheet.At(r, c).value = vData;
                continue;
            }
            // The place in the array follows the place in the block, with covered cells counted:
            // {1, 2, 3} written to A1:C1 with A1:B1 merged puts 1 in A1 and 3 in C1, and the 2 is
            // dropped. Cells beyond a short array keep their values.
            const QVariantList row = r - first.row < rows.size() ? rows[r - first.row].toList() : QVariantList();
            if (c - first.col < row.size()) sheet.At(r, c).value = row[c - first.col];
        }
}

void clsExcel::MergeBlock(const std::optional<Cell>& a, const std::optional<Cell>& b) {
    const auto block = Block(a, b);
    if (!block) return;
    const auto [first, last] = *block;
    Office::Worksheet& sheet = mObjBook->sheets[first.sheet];
    // Old merges that share even one cell with the new one are removed whole: merging C3:D4 undoes
    // B2:C3. This keeps the merges of the sheet apart.
    std::erase_if(sheet.merges, [&](const Office::Worksheet::Merge& m) {
        return m.firstRow <= last.row && m.lastRow >= first.row && m.firstCol <= last.col && m.lastCol >= first.col;
    });
    sheet.merges.push_back({first.row, first.col, last.row, last.col});
    // Only rows that exist are visited, so a tall merge adds none; on an empty sheet the bound is
    // -1 and the loop does not run.
    for (int r = first.row; r <= std::min(last.row, int(sheet.rows.size()) - 1); ++r) {
        std::vector<int> present;
        for (const auto& [c, unused] : sheet.rows[r].Cells())
            if (c >= first.col && c <= last.col && (r != first.row || c != first.col)) present.push_back(c);
        // The columns are gathered first, so that the row is not changed while its cells are
        // walked. Just the value goes; alignment and colours stay.
        for (int c : present) sheet.rows[r].At(c).value = QVariant();
    }
}

// Here the column comes before the row in each corner, the reverse of SetCellText and
// SetCellState.
void clsExcel::MergeCells(int SheetNumber, int ColumnStart, int RowStart, int ColumnEnd, int RowEnd) {
    MergeBlock(AtNumber(SheetNumber, ColumnStart, RowStart), AtNumber(SheetNumber, ColumnEnd, RowEnd));
}

void clsExcel::MergeCellsEx(int SheetNumber, const QString& ColumnStart, int RowStart, const QString& ColumnEnd, int RowEnd) {
    MergeBlock(At(SheetNumber, ColumnStart, RowStart), At(SheetNumber, ColumnEnd, RowEnd));
}

void clsExcel::SetCellState(int SheetNumber, int RowStart, const QString& ColKeyStart, int RowEnd, const QString& ColKeyEnd, int Alignment,
                            bool IsWordWrap) {
    const auto block = Block(At(SheetNumber, ColKeyStart, RowStart), At(SheetNumber, ColKeyEnd, RowEnd));
    if (!block) return;
    const auto [first, last] = *block;
    // 1 is left and 4 is centre; any other number ends up as right.
    const Office::Align align = Alignment == 1 ? Office::Align::Left : Alignment == 4 ? Office::Align::Centre : Office::Align::Right;
    Office::Worksheet& sheet = *Sheet(SheetNumber);
    for (int r = first.row; r <= last.row; ++r)
        for (int c = first.col; c <= last.col; ++c) {
            // Goes through the whole block, empty cells included, unlike ClearColours, which
            // visits only cells already present. Large blocks therefore cost time for each cell.
            Office::Cell& cell = sheet.At(r, c);
            cell.middle = true;
            cell.align = align;
            cell.wrap = IsWordWrap;
        }
}

void clsExcel::SetCellStateEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int Alignment, bool IsWordWrap) {
    const auto first = AtNumber(SheetNumber, ColStart, RowStart);
    const auto last = AtNumber(SheetNumber, ColEnd, RowEnd);
    // Both corners must be valid before their columns are turned back into letters for
    // SetCellState, which does the work.
    if (first && last)
        SetCellState(SheetNumber, RowStart, Office::ColumnName(first->col), RowEnd, Office::ColumnName(last->col), Alignment, IsWordWrap);
}

void clsExcel::ClearColours(const std::optional<Cell>& a, const std::optional<Cell>& b) {
    const auto block = Block(a, b);
    if (!block) return;
    const auto [first, last] = *block;
    Office::Worksheet& sheet = mObjBook->sheets[first.sheet];
    for (int r = first.row; r <= std::min(last.row, int(sheet.rows.size()) - 1); ++r) {
        Office::Row& row = sheet.rows[r];
        std::vector<int> present;
        for (const auto& [c, unused] : row.Cells())
            if (c >= first.col && c <= last.col) present.push_back(c);
        // An invalid QColor stands for no colour. As in MergeBlock, the changes wait until the
        // walk over the row is done.
        for (int c : present) {
            row.At(c).back = QColor();
            row.At(c).fore = QColor();
        }
    }
}

// The colour argument is not used, here and in SetCellColorEx: both take fill and font colour off
// the block.
void clsExcel::SetCellColor(int SheetNumber, int RowStart, const QString& ColKeyStart, int RowEnd, const QString& ColKeyEnd, int) {
    ClearColours(At(SheetNumber, ColKeyStart, RowStart), At(SheetNumber, ColKeyEnd, RowEnd));
}

void clsExcel::SetCellColorEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int) {
    ClearColours(AtNumber(SheetNumber, ColStart, RowStart), AtNumber(SheetNumber, ColEnd, RowEnd));
}

bool clsExcel::IsRowHidden(int SheetNumber, int lRow) const {
    // Column A serves only to have the sheet and row checked. A row outside the sheet counts as
    // not hidden.
    const auto cell = At(SheetNumber, QStringLiteral("A"), lRow);
    return cell && Sheet(SheetNumber)->hiddenRows.count(cell->row) > 0;
}

int clsExcel::GetColumnByKey(int SheetNumber, const QString& Key) const {
    if (!Sheet(SheetNumber)) return 0;
    // The key is looked up as given, without the prefix that GetCellByName adds. A name on another
    // sheet falls through to the address pattern below.
    if (const Office::DefinedName* name = mObjBook->Name(Key); name && name->sheet == SheetNumber - 1) return name->firstCol + 1;
    // A cell, a block or whole columns: B5, B5:C9, B:B.
    static const QRegularExpression address(QStringLiteral("^\\$?([A-Za-z]{1,3})(?:\\$?\\d{1,7}(?::\\$?[A-Za-z]{1,3}\\$?\\d{1,7})?|:\\$?[A-Za-z]{1,3})$"));
    const QRegularExpressionMatch m = address.match(Key.trimmed());
    const int col = m.hasMatch() ? Office::ColumnIndex(m.captured(1)) : -1;
    // The result counts from 1, with 0 for no column: "$B$5" and "B5:C9" give 2, while a bare "B"
    // does not match and gives 0.
    return col >= 0 && col < Office::kMaxColumns ? col + 1 : 0;
}

// Shared by the edge getters, in points from the sheet's upper left corner. across picks left and
// right over top and bottom; far adds the cell's own size, so a column starting at 48 and 48 wide
// has its right edge at 96.
std::optional<double> clsExcel::Edge(const std::optional<Cell>& cell, bool across, bool far) const {
    if (!cell) return std::nullopt;
    const Office::Worksheet& sheet = mObjBook->sheets[cell->sheet];
    if (across) return sheet.ColumnLeft(cell->col) + (far ? sheet.ColumnPoints(cell->col) : 0);
    return sheet.RowTop(cell->row) + (far ? sheet.RowPoints(cell->row) : 0);
}

// These return nothing for a bad address, whereas the ByKey forms return 0, which is also the true
// left edge of column A.
std::optional<double> clsExcel::GetCellLeft(int SheetNumber, const QString& Column, int Row) const { return Edge(At(SheetNumber, Column, Row), true, false); }
std::optional<double> clsExcel::GetCellTop(int SheetNumber, const QString& Column, int Row) const { return Edge(At(SheetNumber, Column, Row), false, false); }
std::optional<double> clsExcel::GetCellRight(int SheetNumber, const QString& Column, int Row) const { return Edge(At(SheetNumber, Column, Row), true, true); }
std::optional<double> clsExcel::GetCellBottom(int SheetNumber, const QString& Column, int Row) const { return Edge(At(SheetNumber, Column, Row), false, true); }

std::optional<double> clsExcel::GetCellLeftByColumn(int SheetNumber, int ColumnNum, int Row) const {
    return Edge(AtNumber(SheetNumber, ColumnNum, Row), true, false);
}
std::optional<double> clsExcel::GetCellTopByColumn(int SheetNumber, int ColumnNum, int Row) const {
    return Edge(AtNumber(SheetNumber, ColumnNum, Row), false, false);
}
std::optional<double> clsExcel::GetCellRightByColumn(int SheetNumber, int ColumnNum, int Row) const {
    return Edge(AtNumber(SheetNumber, ColumnNum, Row), true, true);
}
std::optional<double> clsExcel::GetCellBottomByColumn(int SheetNumber, int ColumnNum, int Row) const {
    return Edge(AtNumber(SheetNumber, ColumnNum, Row), false, true);
}

double clsExcel::EdgeByKey(int SheetNumber, const QString& Key, int Row, bool across, bool far) const {
    // An unknown key arrives as column 0, which AtNumber refuses, and so ends as 0 without a test
    // of its own.
    return Edge(AtNumber(SheetNumber, GetColumnByKey(SheetNumber, Key), Row), across, far).value_or(0);
}

double clsExcel::GetCellLeftByKey(int SheetNumber, const QString& Key, int Row) const { return EdgeByKey(SheetNumber, Key, Row, true, false); }
double clsExcel::GetCellTopByKey(int SheetNumber, const QString& Key, int Row) const { return EdgeByKey(SheetNumber, Key, Row, false, false); }
double clsExcel::GetCellRightByKey(int SheetNumber, const QString& Key, int Row) const { return EdgeByKey(SheetNumber, Key, Row, true, true); }
double clsExcel::GetCellBottomByKey(int SheetNumber, const QString& Key, int Row) const { return EdgeByKey(SheetNumber, Key, Row, false, true); }

namespace {

constexpr double kLineWeight = 1.2, kLightLineWeight = 0.75;

// Width and height keep their sign, and with it the direction of a line: from (100, 50) to (40,
// 80) gives left 100, width -60 and height 30.
Office::Shape Boxed(Office::Shape::Kind kind, double x1, double y1, double x2, double y2, double weight) {
    Office::Shape shape;
    shape.kind = kind;
    shape.left = x1;
    shape.top = y1;
    shape.width = x2 - x1;
    shape.height = y2 - y1;
    shape.lineWeight = weight;
    return shape;
}

}  // namespace

// Appends the shape, so it comes after those already on the sheet. The caller gets a copy:
// changing it does not change the sheet.
std::optional<Office::Shape> clsExcel::AddShape(int SheetNumber, Office::Shape shape) {
    Office::Worksheet* sheet = Sheet(SheetNumber);
    if (!sheet) return std::nullopt;
    sheet->shapes.push_back(shape);
    return shape;
}

std::optional<Office::Shape> clsExcel::AddLine(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY) {
    return AddShape(SheetNumber, Boxed(Office::Shape::Kind::Line, BeginX, BeginY, EndX, EndY, kLineWeight));
}

std::optional<Office::Shape> clsExcel::AddLightLine(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY) {
    return AddShape(SheetNumber, Boxed(Office::Shape::Kind::Line, BeginX, BeginY, EndX, EndY, kLightLineWeight));
}

std::optional<Office::Shape> clsExcel::AddRectangle(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY) {
    return AddShape(SheetNumber, Boxed(Office::Shape::Kind::Rectangle, BeginX, BeginY, EndX, EndY, kLineWeight));
}

std::optional<Office::Shape> clsExcel::AddEllipse(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY) {
    return AddShape(SheetNumber, Boxed(Office::Shape::Kind::Oval, BeginX, BeginY, EndX, EndY, kLineWeight));
}

std::optional<Office::Shape> clsExcel::AddArc(int SheetNumber, double nLeftRect, double nTopRect, double nRightRect, double nBottomRect,
                                              double nXStartArc, double nYStartArc, double nXEndArc, double nYEndArc) {
    const double dx = std::abs(nXStartArc - nXEndArc), dy = std::abs(nYStartArc - nYEndArc);
    // The arc shape is a quarter of an ellipse: its box the upper right
    // quarter of the rectangle, a point to the left, turned by its angles and
    // flips towards the quarter the two points name.
    Office::Shape arc;
    arc.kind = Office::Shape::Kind::Arc;
    // For a rectangle from 0 to 100 across this is 49, with a width of 50. Left, width and height
    // come out the same when opposite edges are swapped; the top is taken from nTopRect as given.
    arc.left = (nRightRect + nLeftRect - 2) / 2;
    arc.width = std::abs(nRightRect - nLeftRect) / 2;
    arc.height = std::abs(nBottomRect - nTopRect) / 2;
    arc.lineWeight = kLineWeight;
    // The longer distance between the two points picks the case, and equal distances go to the
    // second one.
    if (dy < dx) {
        arc.top = nTopRect;
        arc.adjust1 = 180;
        arc.flipV = nXStartArc < nXEndArc;
    } else {
        arc.top = nTopRect - 1;
        arc.adjust2 = -90;
        if (nYStartArc < nYEndArc) {
            arc.flipH = true;
            // The flipped arc belongs in the left half, so the box moves by its own width: from 49
            // to -1 in the example above.
            arc.left -= arc.width;
        }
    }
    return AddShape(SheetNumber, arc);
}

std::optional<Office::Shape> clsExcel::AddText(int SheetNumber, double BeginX, double BeginY, const QString& strText) {
    Office::Worksheet* sheet = Sheet(SheetNumber);
    if (!sheet) return std::nullopt;
    // A box 25.5 by 10.5 points that grows to its text, sent behind the other shapes.
    Office::Shape box;
    box.kind = Office::Shape::Kind::TextBox;
    box.left = BeginX;
    box.top = BeginY;
    box.width = 25.5;
    box.height = 10.5;
    box.text = strText;
    box.fontSize = 9;
    box.fontColor = QColor(0, 0, 255);  // colour index 5
    box.fill = Qt::white;               // scheme colour 9
    box.fillTransparency = 0.5;
    // The front of the list is the back of the drawing, so a later text also lies behind an
    // earlier one.
    sheet->shapes.insert(sheet->shapes.begin(), box);
    return box;
}

// CloseExcel does not reset these members, so margins read from one book can be set on the next
// one opened.
void clsExcel::ReadMargins(const Office::PageMargins& margins) {
    mHeaderMargin = margins.header;
    mFooterMargin = margins.footer;
    mTopMargin = margins.top;
    mBottomMargin = margins.bottom;
    mLeftMargin = margins.left;
    mRightMargin = margins.right;
}

void clsExcel::SetPageSetupMargin(int SheetNumber) {
    if (Office::Worksheet* sheet = Sheet(SheetNumber))
        sheet->margins = {mHeaderMargin, mFooterMargin, mTopMargin, mBottomMargin, mLeftMargin, mRightMargin};
}

void clsExcel::SetPageSetupMarginEx() {
    for (int i = 1; i <= SheetCount(); ++i) SetPageSetupMargin(i);
}

bool clsExcel::ReadPageSetupMarin(int SheetNumber) {
    const Office::Worksheet* sheet = Sheet(SheetNumber);
    // Without such a sheet the remembered margins stay as they were.
    if (sheet) ReadMargins(sheet->margins);
    return sheet != nullptr;
}

void clsExcel::ReadPageSetupMarinByExcel(const clsExcel& cExcel) {
    // Takes the margins the other object remembers, not those of a sheet in its book.
    ReadMargins({cExcel.mHeaderMargin, cExcel.mFooterMargin, cExcel.mTopMargin, cExcel.mBottomMargin, cExcel.mLeftMargin,
                 cExcel.mRightMargin});
}

bool clsExcel::ReadPageSetupMarinByFileName(const QString& sFileName) {
    // Read into a book of its own, so the one that is open stays untouched; only the first sheet's
    // margins are used.
    const std::optional<Office::Workbook> book = QFileInfo(sFileName).isFile() ? Office::ReadXlsx(sFileName) : std::nullopt;
    if (!book || book->sheets.empty()) return false;
    ReadMargins(book->sheets.front().margins);
    return true;
}

void clsExcel::SetColumnWidth(int SheetNumber, const QString& ColumnStart, const QString& ColumnEnd, double ColumnWidth) {
    // Row 1 serves only to have the letters checked. The columns may come in either order.
    const auto first = At(SheetNumber, ColumnStart, 1);
    const auto last = At(SheetNumber, ColumnEnd, 1);
    if (!first || !last || ColumnWidth < 0) return;
    SetSizes(Sheet(SheetNumber)->colWidthsTwips, first->col, last->col,
             int(ColumnWidth / TwipsPerPixel() * kTwipsPerWidthUnit + 0.5));
}

double clsExcel::ColumnWidthOnSheet(int SheetNumber, const QString& Column) const {
    const auto cell = At(SheetNumber, Column, 1);
    if (!cell) return 0;
    const std::vector<int>& widths = Sheet(SheetNumber)->colWidthsTwips;
    return cell->col < int(widths.size()) ? widths[cell->col] / kTwipsPerWidthUnit : 0;
}

double clsExcel::GetColumnWidth(int SheetNumber, const QString& Column) const {
    // Undoes the scaling of SetColumnWidth: 840 / 105 * 15 is 120 again. The two agree only at the
    // same screen resolution, and up to rounding.
    return ColumnWidthOnSheet(SheetNumber, Column) * TwipsPerPixel();
}

void clsExcel::SetRowHeight(int SheetNumber, int RowStart, int RowEnd, double RowHeight) {
    const auto first = At(SheetNumber, QStringLiteral("A"), RowStart);
    const auto last = At(SheetNumber, QStringLiteral("A"), RowEnd);
    if (!first || !last || RowHeight < 0) return;
    // The same scaling with points in place of characters: at 15 twips per pixel, 300 becomes 20
    // points and is kept as 400 twips.
    SetSizes(Sheet(SheetNumber)->rowHeightsTwips, first->row, last->row, int(RowHeight / TwipsPerPixel() * kTwipsPerPoint + 0.5));
}

double clsExcel::RowHeightOnSheet(int SheetNumber, int Row) const {
    const auto cell = At(SheetNumber, QStringLiteral("A"), Row);
    if (!cell) return 0;
    const std::vector<int>& heights = Sheet(SheetNumber)->rowHeightsTwips;
    // A row past the list has no height set and gives 0, as a bad address does.
    return cell->row < int(heights.size()) ? heights[cell->row] / kTwipsPerPoint : 0;
}

double clsExcel::GetRowHeight(int SheetNumber, int Row) const { return RowHeightOnSheet(SheetNumber, Row) * TwipsPerPixel(); }
