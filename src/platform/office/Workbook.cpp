/*
 * Finds and adds the cells of a sheet, measures the sheet in points, keeps defined names unique
 * and converts column letters and plain numbers. A worksheet reaches its rows by index and each
 * row searches a vector sorted by column. The const lookups leave the sheet as it is and give an
 * empty result for a missing cell, while the At methods add what is missing.
 */
#include "platform/office/Workbook.h"

#include <QRegularExpression>
#include <algorithm>

namespace Office {

namespace {
bool columnBefore(const std::pair<int, Cell>& cell, int col) { return cell.first < col; }
}  // namespace

const Cell& Row::operator[](int col) const {
    static const Cell none;
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), col, columnBefore);
    return it != cells_.end() && it->first == col ? it->second : none;
}

Cell& Row::At(int col) {
    // Cells mostly arrive left to right: the end is the usual place.
    if (cells_.empty() || cells_.back().first < col) return cells_.emplace_back(col, Cell{}).second;
    const auto it = std::lower_bound(cells_.begin(), cells_.end(), col, columnBefore);
    // The test above has dealt with an empty row and with a col past the last one, so the search
    // finds an element here and it may be dereferenced.
    if (it->first == col) return it->second;
    return cells_.insert(it, {col, Cell{}})->second;
}

Cell& Worksheet::At(int row, int col) {
    if (int(rows.size()) <= row) rows.resize(row + 1);
    return rows[row].At(col);
}

QString Worksheet::Text(int row, int col) const {
    if (row < 0 || row >= int(rows.size())) return {};
    return rows[row][col].value.toString();
}

// A spreadsheet program's new column is 64 pixels wide and its row 20
// high; 15 twips make a pixel at 96 dpi, 20 a point.
constexpr int kDefaultColumnTwips = 64 * 15;
constexpr int kDefaultRowTwips = 20 * 15;
constexpr double kTwipsPerPoint = 20.0;

double Worksheet::ColumnPoints(int col) const {
    const int twips = col >= 0 && col < int(colWidthsTwips.size()) ? colWidthsTwips[col] : 0;
    return (twips > 0 ? twips : kDefaultColumnTwips) / kTwipsPerPoint;
}

double Worksheet::RowPoints(int row) const {
    if (hiddenRows.count(row)) return 0;
    const int twips = row >= 0 && row < int(rowHeightsTwips.size()) ? rowHeightsTwips[row] : 0;
    return (twips > 0 ? twips : kDefaultRowTwips) / kTwipsPerPoint;
}

double Worksheet::ColumnLeft(int col) const {
    double left = 0;
    for (int c = 0; c < col; ++c) left += ColumnPoints(c);
    return left;
}

double Worksheet::RowTop(int row) const {
    // Rows past the ones given a height or hidden all have the default one.
    const int known = std::min(row, int(std::max<size_t>(rowHeightsTwips.size(), hiddenRows.empty() ? 0 : *hiddenRows.rbegin() + 1)));
    double top = 0;
    for (int r = 0; r < known; ++r) top += RowPoints(r);
    // With no heights set and only row 5 hidden, RowTop(10) has known = 6: five rows of 15 and a
    // hidden one make 75, the other 4 add 60, in all 135.
    return top + (row - known) * (kDefaultRowTwips / kTwipsPerPoint);
}

Worksheet& Workbook::AddSheet(const QString& name) {
    sheets.push_back({});
    sheets.back().name = name;
    // The reference points into the vector: use it before the next sheet is added, which may move
    // them all.
    return sheets.back();
}

const DefinedName* Workbook::Name(const QString& name) const {
    for (const DefinedName& n : names)
        if (n.name.compare(name, Qt::CaseInsensitive) == 0) return &n;
    return nullptr;
}

void Workbook::SetName(const DefinedName& name) {
    for (DefinedName& n : names)
        if (n.name.compare(name.name, Qt::CaseInsensitive) == 0) {
            n = name;
            return;
        }
    names.push_back(name);
}

std::optional<double> PlainNumber(const QString& text) {
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9]\\d{0,11})(\\.\\d{1,6})?$"));
    if (!plain.match(text).hasMatch()) return std::nullopt;
    return text.toDouble();
}

QString ColumnName(int col) {
    QString name;
    // The letters have no zero digit, hence n - 1 at each step: col 27 starts at n = 28, puts B,
    // goes on with n = 1, puts A before it and ends as AB.
    for (int n = col + 1; n > 0; n = (n - 1) / 26) name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

int ColumnIndex(const QString& letters) {
    int n = 0;
    for (QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        // Letters are read up to the first other character, so AB12 gives 27, the same as AB.
        if (u < u'A' || u > u'Z') break;
        n = n * 26 + (u - u'A' + 1);
        if (n > kMaxColumns) return kMaxColumns;  // stops before any overflow
    }
    return n - 1;
}

}  // namespace Office
