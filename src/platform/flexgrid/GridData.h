#pragma once
// The grid's contents without any drawing: rows of cells with their
// properties, column properties, outline structure and sorting. Every index
// outside the grid is ignored by setters and read as empty by getters.
#include <QColor>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Flex {

// What a cell carries beyond its text; most cells have none.
struct CellExtra {
    QColor back;
    QColor fore;
    bool bold = false;
    bool underline = false;
    QVariant picture;
    int pictureAlignment = -1;
    int alignment = -1;
    QVariant data;
};

struct GridCell {
    QString text;
    std::unique_ptr<CellExtra> extra;

    GridCell() = default;
    GridCell(GridCell&&) noexcept = default;
    GridCell& operator=(GridCell&&) noexcept = default;
    GridCell(const GridCell& o) : text(o.text), extra(o.extra ? std::make_unique<CellExtra>(*o.extra) : nullptr) {}
    GridCell& operator=(const GridCell& o) {
        if (this != &o) {
            text = o.text;
            extra = o.extra ? std::make_unique<CellExtra>(*o.extra) : nullptr;
        }
        return *this;
    }
    CellExtra& Extra() {
        if (!extra)
            extra = std::make_unique<CellExtra>();
        return *extra;
    }
};

struct GridRow {
    std::vector<GridCell> cells;  // may be shorter than the column count
    QVariant data;
    int height = -1;  // twips; −1 for the grid's default height
    bool hidden = false;
    bool subtotal = false;
    int outlineLevel = 0;
    int collapsed = 0;  // 0 expanded, 2 collapsed
    bool selected = false;
    bool merge = false;
};

struct GridColumn {
    QString key;
    int width = -1;  // twips; −1 for the default width
    int dataType = 0;
    QString format;
    bool hidden = false;
    int alignment = 9;
    int fixedAlignment = -1;  // −1: as the column's alignment
    QString comboList;
    bool merge = false;
    QVariant data;
};

class GridData {
public:
    int Rows() const { return int(rows_.size()); }
    int Cols() const { return int(cols_.size()); }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetRows(int n);
    void SetCols(int n);
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    bool ValidRow(int r) const { return r >= 0 && r < Rows(); }
    bool ValidCol(int c) const { return c >= 0 && c < Cols(); }
    bool ValidCell(int r, int c) const { return ValidRow(r) && ValidCol(c); }

    GridRow* Row(int r) { return ValidRow(r) ? &rows_[size_t(r)] : nullptr; }
    const GridRow* Row(int r) const { return ValidRow(r) ? &rows_[size_t(r)] : nullptr; }
    GridColumn* Col(int c) { return ValidCol(c) ? &cols_[size_t(c)] : nullptr; }
    const GridColumn* Col(int c) const { return ValidCol(c) ? &cols_[size_t(c)] : nullptr; }
    // The cell, created on demand; nullptr outside the grid.
    GridCell* Cell(int r, int c);
    const GridCell* Cell(int r, int c) const;  // nullptr also for a cell never written

    QString Text(int r, int c) const;
    void SetText(int r, int c, const QString& text);

    int ColIndex(const QString& key) const;
    int ColIndex(QLatin1String key) const;

    // Inserts an empty row before index (Rows() appends); returns its index or −1.
    int InsertRow(int index);
    void RemoveRow(int index);
    // Removes the rows marked true (a shorter list keeps the rows after it).
    void RemoveRows(const std::vector<bool>& doomed);
    // Moves count rows starting at first so that they start at dest
    // (dest counted in the grid before the move, outside the moved block).
    void MoveRows(int first, int count, int dest);
    void MoveCol(int from, int to);

    // Outline: a subtotal row is a node; its range runs to the next node of
    // the same or a lower level. A plain row belongs to the node above it.
    bool IsNode(int r) const;
    int NodeEnd(int r) const;  // one past the last row of r's range
    int ParentRow(int r) const;
    std::vector<int> ChildRows(int r) const;
    std::vector<int> SiblingRows(int r) const;
    // Rows hidden because a node above them is collapsed.
    std::vector<bool> CollapsedRows() const;

    // Sorts the data rows by one column; numbers and dates by value.
    void SortRows(int col, bool ascending);

private:
    std::vector<GridRow> rows_;
    std::vector<GridColumn> cols_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

}  // namespace Flex
