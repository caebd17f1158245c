/*
 * Stores the grid as rows of cells beside a list of column properties, and edits, moves, outlines
 * and sorts them. A row's cell list grows only as far as the last cell asked for, so code that
 * works across columns has to allow for short rows. The outline is not stored as a tree: it is
 * read each time from the order of the rows and their levels, so moving or removing rows reshapes
 * it at once. Fixed rows lie at the top and take no part in outline or sorting.
 */
#include "platform/flexgrid/GridData.h"

#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexTypes.h"

#include <QCollator>
#include <algorithm>

namespace Flex {

void GridData::SetRows(int n) {
    if (n < 0)
        return;
    rows_.resize(size_t(n));
    // Keeps the fixed count within the grid, which loops starting at fixedRows_ and SortRows rely
    // on.
    fixedRows_ = std::min(fixedRows_, n);
}

void GridData::SetCols(int n) {
    if (n < 0)
        return;
    // Cells past the new edge are dropped; otherwise their old text would come back when the
    // columns were added again.
    if (n < Cols())
        for (GridRow& row : rows_)
            if (int(row.cells.size()) > n)
                row.cells.resize(size_t(n));
    cols_.resize(size_t(n));
    fixedCols_ = std::min(fixedCols_, n);
}

void GridData::SetFixedRows(int n) {
    if (n < 0)
        return;
    // Asking for more fixed rows than exist grows the grid: 3 on a one-row grid gives three rows,
    // all fixed.
    if (n > Rows())
        SetRows(n);
    fixedRows_ = n;
}

void GridData::SetFixedCols(int n) {
    if (n < 0)
        return;
    if (n > Cols())
        SetCols(n);
    fixedCols_ = n;
}

GridCell* GridData::Cell(int r, int c) {
    if (!ValidCell(r, c))
        return nullptr;
    auto& cells = rows_[size_t(r)].cells;
    if (int(cells.size()) <= c) {
        // A row is written cell by cell in no set order: one allocation for all.
        cells.reserve(size_t(Cols()));
        cells.resize(size_t(c) + 1);
    }
    return &cells[size_t(c)];
}

const GridCell* GridData::Cell(int r, int c) const {
    if (!ValidCell(r, c))
        return nullptr;
    const auto& cells = rows_[size_t(r)].cells;
    // Reading never lengthens the row, so a column beyond its stored cells gives nullptr and
    // Text() turns that into an empty string.
    return int(cells.size()) > c ? &cells[size_t(c)] : nullptr;
}

QString GridData::Text(int r, int c) const {
    const GridCell* cell = Cell(r, c);
    return cell ? cell->text : QString();
}

void GridData::SetText(int r, int c, const QString& text) {
    if (GridCell* cell = Cell(r, c))
        cell->text = text;
}

namespace {

// An exact key first, else one in any case.
template <class Key>
int FindKey(const std::vector<GridColumn>& cols, Key key) {
    // Columns start with an empty key, so an empty search would otherwise hit the first unnamed
    // column.
    if (key.isEmpty())
        return -1;
    for (size_t c = 0; c < cols.size(); ++c)
        if (cols[c].key == key)
            return int(c);
    // Runs only after the whole exact pass failed: with keys "ID" and "id", a search for "id"
    // finds the second column.
    for (size_t c = 0; c < cols.size(); ++c)
        if (cols[c].key.size() == key.size() && cols[c].key.compare(key, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

}  // namespace

int GridData::ColIndex(const QString& key) const {
    return FindKey(cols_, key);
}

int GridData::ColIndex(QLatin1String key) const {
    return FindKey(cols_, key);
}

int GridData::InsertRow(int index) {
    if (index < 0 || index > Rows())
        return -1;
    rows_.insert(rows_.begin() + index, GridRow());
    return index;
}

void GridData::RemoveRow(int index) {
    if (!ValidRow(index))
        return;
    rows_.erase(rows_.begin() + index);
    fixedRows_ = std::min(fixedRows_, Rows());
}

// Closes the gaps in one pass, moving each kept row down once, instead of erasing rows one at a
// time.
void GridData::RemoveRows(const std::vector<bool>& doomed) {
    size_t kept = 0;
    for (size_t r = 0; r < rows_.size(); ++r)
        if (r >= doomed.size() || !doomed[r]) {
            // Until the first removed row both indexes agree, and the test avoids moving a row
            // onto itself.
            if (kept != r)
                rows_[kept] = std::move(rows_[r]);
            ++kept;
        }
    rows_.resize(kept);
    fixedRows_ = std::min(fixedRows_, Rows());
}

void GridData::MoveRows(int first, int count, int dest) {
    if (count <= 0 || first < 0 || first + count > Rows() || dest < 0 || dest > Rows())
        return;
    // A destination inside the block or at either edge would leave the order as it is.
    if (dest >= first && dest <= first + count)
        return;
    auto begin = rows_.begin();
    // With rows A B C D E, moving two from 1 to 5 gives A D E B C; moving two from 3 to 1 gives A
    // D E B C as well.
    if (dest < first)
        std::rotate(begin + dest, begin + first, begin + first + count);
    else
        std::rotate(begin + first, begin + first + count, begin + dest);
}

void GridData::MoveCol(int from, int to) {
    if (!ValidCol(from) || !ValidCol(to) || from == to)
        return;
    const int lo = std::min(from, to), hi = std::max(from, to);
    // Only the columns between the two places shift, by one. In A B C D, moving 1 to 3 gives A C D
    // B, and 3 to 1 gives A D B C.
    auto rotateRange = [&](auto& vec) {
        auto b = vec.begin();
        if (from < to)
            std::rotate(b + lo, b + lo + 1, b + hi + 1);
        else
            std::rotate(b + lo, b + hi, b + hi + 1);
    };
    rotateRange(cols_);
    for (GridRow& row : rows_) {
        // A row that ends before the range has nothing to shift; one that ends inside it is filled
        // up first, as the rotation needs cells up to hi.
        if (int(row.cells.size()) <= lo)
            continue;
        if (int(row.cells.size()) <= hi)
            row.cells.resize(size_t(hi) + 1);
        rotateRange(row.cells);
    }
}

bool GridData::IsNode(int r) const { return r >= fixedRows_ && r < Rows() && rows_[size_t(r)].subtotal; }

int GridData::NodeEnd(int r) const {
    if (!ValidRow(r))
        return r;
    if (!IsNode(r))
        return r + 1;
    const int level = rows_[size_t(r)].outlineLevel;
    int s = r + 1;
    // Deeper nodes stay in the range. For levels 1, plain, 2, plain, 1 the range of row 0 ends at
    // 4.
    while (s < Rows() && !(IsNode(s) && rows_[size_t(s)].outlineLevel <= level))
        ++s;
    return s;
}

int GridData::ParentRow(int r) const {
    if (r < fixedRows_ || r >= Rows())
        return -1;
    const bool node = IsNode(r);
    const int level = rows_[size_t(r)].outlineLevel;
    // A plain row takes the nearest node above, whatever its level; a node passes over those of
    // its own level or deeper.
    for (int s = r - 1; s >= fixedRows_; --s)
        if (IsNode(s) && (!node || rows_[size_t(s)].outlineLevel < level))
            return s;
    return -1;
}

std::vector<int> GridData::ChildRows(int r) const {
    std::vector<int> out;
    if (!IsNode(r))
        return out;
    const int end = NodeEnd(r);
    // Stepping over each child node's whole range leaves out grandchildren.
    for (int s = r + 1; s < end; s = IsNode(s) ? NodeEnd(s) : s + 1)
        out.push_back(s);
    return out;
}

std::vector<int> GridData::SiblingRows(int r) const {
    if (r < fixedRows_ || r >= Rows())
        return {};
    const int parent = ParentRow(r);
    if (parent >= 0)
        return ChildRows(parent);
    // Without a parent, the siblings are the top-level rows, found by the same stepping; r itself
    // is in the result either way.
    std::vector<int> out;
    for (int s = fixedRows_; s < Rows(); s = IsNode(s) ? NodeEnd(s) : s + 1)
        out.push_back(s);
    return out;
}

std::vector<bool> GridData::CollapsedRows() const {
    std::vector<bool> hidden(rows_.size(), false);
    // Level of the collapsed node whose range is being passed, −1 for none; this needs outline
    // levels of 0 or more.
    int collapsedLevel = -1;
    for (int r = fixedRows_; r < Rows(); ++r) {
        const GridRow& row = rows_[size_t(r)];
        if (collapsedLevel >= 0) {
            // The node that ends a hidden range is visible and goes on to the check below, as it
            // may be collapsed itself.
            if (row.subtotal && row.outlineLevel <= collapsedLevel) {
                collapsedLevel = -1;
            } else {
                hidden[size_t(r)] = true;
                continue;
            }
        }
        if (row.subtotal && row.collapsed != 0)
            collapsedLevel = row.outlineLevel;
    }
    return hidden;
}

namespace {

// A row's place in a sort, read once from its cell: cells with a value
// (number or date) order by it, the others by their collation key.
struct SortKey {
    int row = 0;
    bool hasValue = false;
    double value = 0;
    int text = -1;  // index of the collation key
};

// Empty text counts as blank too.
bool IsBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isSpace(); });
}

std::optional<double> SortValue(const QString& text, int type) {
    if (type == DtDate)
        return DateOrder(text);
    if (type == DtBoolean)
        return IsBlank(text) ? std::nullopt : std::optional<double>(TextIsTrue(text) ? 1 : 0);
    // Blank cells get no value, so they are ordered among the texts and not among the numbers.
    if (IsNumericType(type))
        return IsBlank(text) ? std::nullopt : std::optional<double>(LeadingNumber(text));
    if (type == DtAuto)
        return TextAsNumber(text);
    return std::nullopt;
}

}  // namespace

void GridData::SortRows(int col, bool ascending) {
    if (!ValidCol(col) || Rows() - fixedRows_ < 2)
        return;
    const int type = cols_[size_t(col)].dataType;
    QCollator collator;
    // Digits inside text compare as numbers, so "Item 2" comes before "Item 10".
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> texts;
    std::vector<SortKey> keys;
    keys.reserve(size_t(Rows() - fixedRows_));
    for (int r = fixedRows_; r < Rows(); ++r) {
        SortKey key;
        key.row = r;
        const QString text = Text(r, col);
        if (const auto value = SortValue(text, type)) {
            key.hasValue = true;
            key.value = *value;
        } else {
            key.text = int(texts.size());
            texts.push_back(collator.sortKey(text));
        }
        keys.push_back(key);
    }
    auto less = [&texts](const SortKey& a, const SortKey& b) {
        // Cells with a value come before those without. For 10, blank, 2 in a numeric column,
        // ascending gives 2, 10, blank and descending blank, 10, 2.
        if (a.hasValue != b.hasValue)
            return a.hasValue;
        if (a.hasValue)
            return a.value < b.value;
        return texts[size_t(a.text)].compare(texts[size_t(b.text)]) < 0;
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
        // Swapping the arguments, rather than negating the result, keeps equal rows in their
        // earlier order when descending too.
        return ascending ? less(a, b) : less(b, a);
    });
    // Whole rows are moved, so height, outline level and selection travel with the text.
    std::vector<GridRow> sorted;
    sorted.reserve(rows_.size());
    for (int r = 0; r < fixedRows_; ++r)
        sorted.push_back(std::move(rows_[size_t(r)]));
    for (const SortKey& key : keys)
        sorted.push_back(std::move(rows_[size_t(key.row)]));
    rows_ = std::move(sorted);
}

}  // namespace Flex
