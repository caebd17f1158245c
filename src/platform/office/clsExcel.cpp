#include "platform/office/clsExcel.h"

#include "platform/office/XlsxFile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kNamePrefix = QStringLiteral("NAME");

// A column width of the sheet is in characters of about 7 pixels, a row
// height in points of 20 twips; the model keeps both in twips.
constexpr double kTwipsPerWidthUnit = 7.0 * 15.0;
constexpr double kTwipsPerPoint = 20.0;

QString WithPrefix(const QString& name) {
    return name.left(4).toUpper() == kNamePrefix ? name : kNamePrefix + name;
}

// Sets the sizes of the entries from a to b (either order), growing the list.
void SetSizes(std::vector<int>& sizes, int a, int b, int value) {
    const int to = std::max(a, b);
    if (int(sizes.size()) <= to) sizes.resize(to + 1);
    for (int i = std::min(a, b); i <= to; ++i) sizes[i] = value;
}

}  // namespace

double clsExcel::TwipsPerPixel() {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                                         : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

bool clsExcel::OpenExcelBook(const QString& sFileName, bool) {
    mObjBook = QFileInfo(sFileName).isFile() ? Office::ReadXlsx(sFileName) : std::nullopt;
    mFileName = mObjBook ? sFileName : QString();
    return mObjBook.has_value();
}

bool clsExcel::CloseExcel(bool bSaveBooks, QString* error) {
    bool saved = true;
    if (bSaveBooks && mObjBook) saved = Office::WriteXlsx(mFileName, *mObjBook, error);
    mObjBook.reset();
    mFileName.clear();
    return saved;
}

int clsExcel::SheetCount() const { return mObjBook ? int(mObjBook->sheets.size()) : 0; }

QString clsExcel::SheetName(int sNum) const {
    const Office::Worksheet* sheet = Sheet(sNum);
    return sheet ? sheet->name : QString();
}

const Office::Worksheet* clsExcel::Sheet(int SheetNumber) const {
    if (!mObjBook || SheetNumber < 1 || SheetNumber > int(mObjBook->sheets.size())) return nullptr;
    return &mObjBook->sheets[SheetNumber - 1];
}

Office::Worksheet* clsExcel::Sheet(int SheetNumber) {
    return const_cast<Office::Worksheet*>(std::as_const(*this).Sheet(SheetNumber));
}

std::optional<clsExcel::Cell> clsExcel::AtIndex(int SheetNumber, int col, qint64 row) const {
    if (!Sheet(SheetNumber) || col < 0 || col >= Office::kMaxColumns || row < 1 || row > Office::kMaxRows) return std::nullopt;
    return Cell{SheetNumber - 1, int(row - 1), col};
}

std::optional<clsExcel::Cell> clsExcel::At(int SheetNumber, const QString& letters, qint64 row) const {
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
    return cell->row < int(sheet.rows.size()) ? sheet.rows[cell->row][cell->col].value : QVariant();
}

QVariant clsExcel::GetCell(int SheetNumber, int Row, const QString& ColKey) const { return ValueAt(At(SheetNumber, ColKey, Row)); }

QVariant clsExcel::GetCellByColumn(int SheetNumber, int Row, int Col) const { return ValueAt(AtNumber(SheetNumber, Col, Row)); }

QVariant clsExcel::GetCellByName(int SheetNumber, const QString& Name) const {
    const Office::DefinedName* name = mObjBook ? mObjBook->Name(WithPrefix(Name)) : nullptr;
    if (!name || name->sheet != SheetNumber - 1) return {};
    return ValueAt(AtIndex(SheetNumber, name->firstCol, name->firstRow + 1));
}

QVariant clsExcel::GetCellValue(int SheetNumber, int RowStart, int ColumnStart, int ColumnEnd, int RowEnd) const {
    const auto first = AtNumber(SheetNumber, ColumnStart, RowStart);
    const auto last = AtNumber(SheetNumber, ColumnEnd, RowEnd);
    if (!first || !last) return {};
    QVariantList rows;
    for (int r = std::min(first->row, last->row); r <= std::max(first->row, last->row); ++r) {
        QVariantList values;
        for (int c = std::min(first->col, last->col); c <= std::max(first->col, last->col); ++c)
            values << ValueAt(AtIndex(SheetNumber, c, r + 1));
        rows << QVariant(values);
    }
    return rows;
}

void clsExcel::WriteCellName(const QVariant& pValue, int SheetNumber, const QString& Column, int Row) {
    const auto cell = At(SheetNumber, Column, Row);
    if (!cell) return;
    mObjBook->SetName({kNamePrefix + pValue.toString(), cell->sheet, cell->row, cell->col, cell->row, cell->col});
}

QString clsExcel::GetCellName(int SheetNumber, const QString& Column, int Row) const {
    const auto cell = At(SheetNumber, Column, Row);
    if (!cell) return {};
    for (const Office::DefinedName& n : mObjBook->names)
        if (n.sheet == cell->sheet && n.firstRow == cell->row && n.lastRow == cell->row && n.firstCol == cell->col &&
            n.lastCol == cell->col)
            return n.name.left(4).toUpper() == kNamePrefix ? n.name.mid(4) : n.name;
    return {};
}

void clsExcel::SetCell(int SheetNumber, const QString& Row, int Column, QVariant vData) {
    bool ok = false;
    const qint64 row = QStringView(Row).trimmed().toLongLong(&ok);
    const auto cell = ok ? AtNumber(SheetNumber, Column, row) : std::nullopt;
    if (cell) Sheet(SheetNumber)->At(cell->row, cell->col).value = std::move(vData);
}

void clsExcel::SetCellColorEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int) {
    const auto first = AtNumber(SheetNumber, ColStart, RowStart);
    const auto last = AtNumber(SheetNumber, ColEnd, RowEnd);
    if (!first || !last) return;
    Office::Worksheet& sheet = *Sheet(SheetNumber);
    const int lastRow = std::min(std::max(first->row, last->row), int(sheet.rows.size()) - 1);
    const int fromCol = std::min(first->col, last->col), toCol = std::max(first->col, last->col);
    for (int r = std::min(first->row, last->row); r <= lastRow; ++r) {
        Office::Row& row = sheet.rows[r];
        std::vector<int> present;
        for (const auto& [c, unused] : row.Cells())
            if (c >= fromCol && c <= toCol) present.push_back(c);
        for (int c : present) {
            row.At(c).back = QColor();
            row.At(c).fore = QColor();
        }
    }
}

void clsExcel::SetColumnWidth(int SheetNumber, const QString& ColumnStart, const QString& ColumnEnd, double ColumnWidth) {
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
    return ColumnWidthOnSheet(SheetNumber, Column) * TwipsPerPixel();
}

void clsExcel::SetRowHeight(int SheetNumber, int RowStart, int RowEnd, double RowHeight) {
    const auto first = At(SheetNumber, QStringLiteral("A"), RowStart);
    const auto last = At(SheetNumber, QStringLiteral("A"), RowEnd);
    if (!first || !last || RowHeight < 0) return;
    SetSizes(Sheet(SheetNumber)->rowHeightsTwips, first->row, last->row, int(RowHeight / TwipsPerPixel() * kTwipsPerPoint + 0.5));
}

double clsExcel::RowHeightOnSheet(int SheetNumber, int Row) const {
    const auto cell = At(SheetNumber, QStringLiteral("A"), Row);
    if (!cell) return 0;
    const std::vector<int>& heights = Sheet(SheetNumber)->rowHeightsTwips;
    return cell->row < int(heights.size()) ? heights[cell->row] / kTwipsPerPoint : 0;
}

double clsExcel::GetRowHeight(int SheetNumber, int Row) const { return RowHeightOnSheet(SheetNumber, Row) * TwipsPerPixel(); }
