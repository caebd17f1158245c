// The designer's edits of a sheet: rows and columns in and out, cells
// cleared, shifted and merged, border parts and the font of a range.
#include "platform/report/ReportSheet.h"

namespace Report {

// The block is copied out before anything is inserted, since the insertion moves rows and row may
// lie inside fromRow ... toRow. A bad range or a count below 1 leaves the sheet untouched. With
// row 5, count 2 and source rows 2 to 3, four rows go in at index 5 and become rows 6 to 9.
void Sheet::CopyInsertRows(int row, int count, int fromRow, int toRow) {
    if (count < 1 || fromRow < 1 || toRow > GetMaxRow() || fromRow > toRow || row < 1 || row > GetMaxRow()) return;
    const std::vector<SheetRow> block(rows_.begin() + (fromRow - 1), rows_.begin() + toRow);
    if (block.size() == 1) {
        rows_.insert(rows_.begin() + row, size_t(count), block.front());
    } else {
        // All copies are built first and go in with one insertion, so the rows below shift once
        // however large count is.
        std::vector<SheetRow> copies;
        copies.reserve(block.size() * size_t(count));
        for (int i = 0; i < count; ++i) copies.insert(copies.end(), block.begin(), block.end());
        rows_.insert(rows_.begin() + row, std::make_move_iterator(copies.begin()), std::make_move_iterator(copies.end()));
    }
    changed();
}

void Sheet::DeleteRows(int r1, int r2) {
    r1 = std::max(1, r1), r2 = std::min(r2, GetMaxRow());
    if (r1 > r2) return;
    // Rows count from 1 and the end of an erase is exclusive: rows 2 to 3 are the indices from 1
    // up to, but not including, 3.
    rows_.erase(rows_.begin() + (r1 - 1), rows_.begin() + r2);
    // There cannot be more fixed rows than rows left.
    rowLabel_ = std::min(rowLabel_, GetMaxRow());
    changed();
}

void Sheet::InsertCol(int col) {
    col = std::clamp(col, 1, GetMaxCol() + 1);
    // The new column takes the width of its left neighbour, or of the old first column when it
    // goes in front.
    columns_.insert(columns_.begin() + (col - 1), col > 1 ? columns_[size_t(col - 2)] : columns_.front());
    for (SheetRow& row : rows_)
        for (CellDef& c : row.def.cells) {
            // CellDef::col counts from 0, the argument col from 1. With col 3, a cell at index 2
            // moves to 3, while one at index 1 with span 3 reaches past index 2 and gets span 4.
            if (c.col >= col - 1) ++c.col;
            else if (c.col + c.span > col - 1) ++c.span;  // a merge across the new column widens
        }
    changed();
}

void Sheet::DeleteCols(int c1, int c2) {
    c1 = std::max(1, c1), c2 = std::min(c2, GetMaxCol());
    if (c1 > c2 || c2 - c1 + 1 >= GetMaxCol()) return;  // a sheet keeps one column
    const int gone = c2 - c1 + 1, first = c1 - 1;
    columns_.erase(columns_.begin() + first, columns_.begin() + c2);
    for (SheetRow& row : rows_) {
        auto& cells = row.def.cells;
        // A cell that starts in a removed column goes with its whole merge, even where the merge
        // reaches further right.
        std::erase_if(cells, [&](const CellDef& c) { return c.col >= first && c.col < first + gone; });
        for (CellDef& c : cells) {
            // A merge from the left loses just the columns it shares with the removed ones.
            // Removing columns 3 to 4 gives first 2 and gone 2; a cell at index 1 with span 3 ends
            // before 4, shares 2 and keeps span 1.
            if (c.col >= first + gone) c.col -= gone;
            else if (c.col + c.span > first) c.span = std::max(1, c.span - std::min(gone, c.col + c.span - first));
        }
    }
    changed();
}

void Sheet::ClearCells(int r1, int c1, int r2, int c2) {
    // The definitions are taken out of the row instead of being blanked, and the others keep their
    // col, so nothing shifts. A merge that starts left of c1 is not touched.
    for (int r = std::max(1, r1); r <= std::min(r2, GetMaxRow()); ++r)
        std::erase_if(rows_[size_t(r - 1)].def.cells, [&](const CellDef& c) { return c.col >= c1 - 1 && c.col <= c2 - 1; });
    changed();
}

void Sheet::InsertCells(int r1, int c1, int r2) {
    for (int r = std::max(1, r1); r <= std::min(r2, GetMaxRow()); ++r) {
        auto& cells = rows_[size_t(r - 1)].def.cells;
        for (CellDef& c : cells)
            if (c.col >= c1 - 1) ++c.col;
        // What moves past the last column is gone.
        std::erase_if(cells, [this](const CellDef& c) { return c.col >= GetMaxCol(); });
    }
    changed();
}

void Sheet::DeleteCells(int r1, int c1, int r2, int c2) {
    // Clearing first empties the gap, so that cells shifted left do not land on old ones. With c1
    // 2 and c2 3, the cell at index 3 moves to index 1.
    ClearCells(r1, c1, r2, c2);
    const int gone = c2 - c1 + 1;
    for (int r = std::max(1, r1); r <= std::min(r2, GetMaxRow()); ++r)
        for (CellDef& c : rows_[size_t(r - 1)].def.cells)
            if (c.col > c2 - 1) c.col -= gone;
    changed();
}

void Sheet::CombineCells(int r1, int c1, int r2, int c2, bool combine) {
    // MergeCells takes both rows before both columns, unlike this method.
    if (combine) return MergeCells(r1, r2, c1, c2);
    forRange(r1, c1, r2, c2, [](CellDef& c) { c.span = c.rowSpan = 1; });
}

namespace {

// The sides of the cell at (r, c) that a border part of the range r1 ... c2 names.
int PartSides(int part, int r, int c, int r1, int c1, int r2, int c2) {
    const int top = r == r1 ? kSideTop : 0, bottom = r == r2 ? kSideBottom : 0;
    const int left = c == c1 ? kSideLeft : 0, right = c == c2 ? kSideRight : 0;
    const int outer = top | bottom | left | right;
    // Inner lines are the sides not on the edge of the range: in rows 1 to 3, row 1 gives its
    // bottom, row 2 both and row 3 its top. A single row has none.
    const int innerH = (kSideTop | kSideBottom) & ~(top | bottom);
    const int innerV = (kSideLeft | kSideRight) & ~(left | right);
    switch (part) {
    case 0: return kSideAll;
    case 1: return outer;
    case 2: return top;
    case 3: return bottom;
    case 4: return left;
    case 5: return right;
    case 6: return top | bottom;
    case 7: return left | right;
    case 8: return innerH | innerV;
    case 9: return innerH;
    case 10: return innerV;
    default: return 0;
    }
}

}  // namespace

void Sheet::DrawCellBorder(int r1, int c1, int r2, int c2, int lineStyle, int part) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const int sides = PartSides(part, r, c, r1, c1, r2, c2);
            // forRange asks for missing cells to be created, so a cell the part does not touch is
            // left out here.
            if (sides == 0) continue;
            forRange(r, c, r, c, [&](CellDef& cell) {
                // Sides() is read before border is set anew, because it answers all four sides
                // while border is true. Lines drawn earlier stay, and border follows once the four
                // are complete.
                cell.sides = cell.Sides() | sides;
                cell.border = cell.sides == kSideAll;
                cell.lineStyle = std::max(0, lineStyle);
            });
        }
}

void Sheet::ClearCellBorder(int r1, int c1, int r2, int c2, int part) {
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const int sides = PartSides(part, r, c, r1, c1, r2, c2);
            // A missing cell has no line to clear, and forRange would create it.
            if (sides == 0 || !Cell(r, c)) continue;
            forRange(r, c, r, c, [&](CellDef& cell) {
                cell.sides = cell.Sides() & ~sides;
                // While border is true Sides() ignores the sides field, so the flag has to go for
                // the cleared side to disappear. The remaining sides were stored the line before.
                cell.border = false;
            });
        }
}

void Sheet::SetCellItalic(int r1, int c1, int r2, int c2, bool on) {
    forRange(r1, c1, r2, c2, [on](CellDef& c) { c.italic = on; });
}

void Sheet::SetCellUnderline(int r1, int c1, int r2, int c2, bool on) {
    forRange(r1, c1, r2, c2, [on](CellDef& c) { c.underline = on; });
}

void Sheet::SetCellFontName(int r1, int c1, int r2, int c2, const QString& name) {
    forRange(r1, c1, r2, c2, [&name](CellDef& c) { c.fontName = name; });
}

void Sheet::SetCellBackColor(int r1, int c1, int r2, int c2, const QString& color) {
    forRange(r1, c1, r2, c2, [&color](CellDef& c) { c.backColor = color; });
}

void Sheet::SetCellTextColor(int r1, int c1, int r2, int c2, const QString& color) {
    forRange(r1, c1, r2, c2, [&color](CellDef& c) { c.textColor = color; });
}

void Sheet::SetCellSlash(int r1, int c1, int r2, int c2, bool on) {
    forRange(r1, c1, r2, c2, [on](CellDef& c) { c.slash = on; });
}

void Sheet::SetPageSettings(const PageSetup& page) {
    page_ = page;
    changed();
}

}  // namespace Report
