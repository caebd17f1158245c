// Layout, geometry and drawing of the grid. The viewport has four panes:
// the corner (fixed rows × fixed and frozen columns), the caption band
// (fixed rows × scrolling columns), the left band (data rows × fixed and
// frozen columns) and the body. Rows scroll one at a time, columns too.
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/ComboList.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTimer>
#include <algorithm>
#include <set>

namespace Flex {

namespace {
// Pixels per outline level; level 2 is indented by 24.
constexpr int OutlineIndent = 12;
// An odd size has a middle pixel for the lines of the plus sign.
constexpr int OutlineButton = 9;
constexpr int TextMargin = 3;
}  // namespace

// With layoutChanged the row and column lists are rebuilt at their next use. While redraw is off
// just that mark is kept, and nothing is painted or queued.
void FlexGrid::Invalidate(bool layoutChanged) {
    if (layoutChanged)
        layoutDirty_ = true;
    if (!redraw_)
        return;
    viewport()->update();
    // Many changes in a row share one queued pass: setting 100 widths in a loop updates the scroll
    // bars once, after the loop.
    if (layoutChanged && !relayoutQueued_) {
        relayoutQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            relayoutQueued_ = false;
            UpdateScrollBars();
            PlaceEditor();
        });
    }
}

// The font height plus 6 pixels is the least a default row gets, even if the minimum set in twips
// is smaller.
int FlexGrid::DefaultRowPixelHeight() const {
    return std::max(TwipsToPixels(rowHeightMin_), fontMetrics().height() + 6);
}

// A height of 0 stands for hidden or out of range, and the layout drops such rows. A negative
// stored height means the default.
int FlexGrid::RowPixelHeight(int r) const {
    const GridRow* row = data_.Row(r);
    if (!row || row->hidden)
        return 0;
    return row->height < 0 ? DefaultRowPixelHeight() : TwipsToPixels(row->height);
}

int FlexGrid::ColPixelWidth(int c) const {
    const GridColumn* col = data_.Col(c);
    if (!col || col->hidden)
        return 0;
    return TwipsToPixels(ColWidth(c));
}

// Rebuilds the lists of visible rows and columns if they are marked stale. The lists hold grid
// indices in ascending order, which the binary searches in both directions rely on, and they leave
// out whatever has no size.
void FlexGrid::EnsureLayout() {
    if (!layoutDirty_)
        return;
    layoutDirty_ = false;
    Layout l;
    const std::vector<bool> collapsed = data_.CollapsedRows();
    for (int r = 0; r < FixedRows(); ++r) {
        const int h = RowPixelHeight(r);
        if (h > 0) {
            l.fixedRows.push_back(r);
            l.fixedHeight += h;
        }
    }
    // Worked out once, because it asks for the font metrics and the loop may run over many rows.
    const int defaultHeight = DefaultRowPixelHeight();
    l.rows.reserve(size_t(std::max(0, Rows() - FixedRows())));
    l.rowTops.reserve(l.rows.capacity() + 1);
    // rowTops holds running sums and has one entry more than rows. Heights of 20, 20 and 30 give
    // 0, 20, 40, 70: row i spans from entry i to i + 1, and the last entry is the total height.
    l.rowTops.push_back(0);
    for (int r = FixedRows(); r < Rows(); ++r) {
        // Rows inside a folded node take no space, whatever their own height.
        if (collapsed[size_t(r)])
            continue;
        const GridRow* row = data_.Row(r);
        if (row->hidden)
            continue;
        const int h = row->height < 0 ? defaultHeight : TwipsToPixels(row->height);
        if (h <= 0)
            continue;
        l.rows.push_back(r);
        l.rowTops.push_back(l.rowTops.back() + h);
    }
    // Fixed and frozen columns together form the left panes. The limit keeps a frozen count larger
    // than the grid from running past the last column.
    const int leftLimit = std::min(Cols(), FixedCols() + frozenCols_);
    for (int c = 0; c < leftLimit; ++c) {
        const int w = ColPixelWidth(c);
        if (w > 0) {
            l.leftCols.push_back(c);
            l.leftWidth += w;
        }
    }
    // Same scheme as rowTops: one entry more than cols, the last being the total width.
    l.colLefts.push_back(0);
    for (int c = leftLimit; c < Cols(); ++c) {
        const int w = ColPixelWidth(c);
        if (w > 0) {
            l.cols.push_back(c);
            l.colLefts.push_back(l.colLefts.back() + w);
        }
    }
    layout_ = std::move(l);
}

// The scroll bars count positions in the lists of visible rows and columns, not pixels or grid
// indices. A value of 3 puts the fourth visible data row on top, whatever its number.
void FlexGrid::UpdateScrollBars() {
    EnsureLayout();
    const QSize vp = viewport()->size();
    auto fitFromEnd = [](const std::vector<qint64>& starts, int avail) {
        // Index of the first item from which all later items fit into avail.
        int k = int(starts.size()) - 1;
        // Starts of 0, 20, 40, 70 with 50 pixels free: the last item needs 30, the last two need
        // 50, all three need 70. The result is 1, so the last position shows the final two items
        // in full.
        while (k > 0 && starts.back() - starts[size_t(k - 1)] <= avail)
            --k;
        return std::max(0, k);
    };
    // Setting a range can change the bar's value and so call scrollContentsBy, which must not
    // report this as a scroll by the user.
    settingScroll_ = true;
    const int maxTop = layout_.rows.empty() ? 0 : fitFromEnd(layout_.rowTops, vp.height() - layout_.fixedHeight);
    verticalScrollBar()->setRange(0, maxTop);
    // Estimated from the default height, as rows may differ; MoveBy uses it for the page keys, so
    // it is at least 1.
    verticalScrollBar()->setPageStep(std::max(1, (vp.height() - layout_.fixedHeight) / std::max(1, DefaultRowPixelHeight())));
    const int maxLeft = layout_.cols.empty() ? 0 : fitFromEnd(layout_.colLefts, vp.width() - layout_.leftWidth);
    horizontalScrollBar()->setRange(0, maxLeft);
    horizontalScrollBar()->setPageStep(std::max(1, int(layout_.cols.size()) / 4));
    settingScroll_ = false;
    // The next scroll is compared with these positions, so they have to follow any shift caused by
    // the new ranges.
    lastTop_ = ScrollRowIndex();
    lastLeft_ = ScrollColIndex();
}

// The clamp is needed because the bar may still hold a value from before rows were hidden, and
// because the range reaches one past the last row when not even that row fits the view.
int FlexGrid::ScrollRowIndex() const {
    if (layout_.rows.empty())
        return 0;
    return std::clamp(verticalScrollBar()->value(), 0, int(layout_.rows.size()) - 1);
}

int FlexGrid::ScrollColIndex() const {
    if (layout_.cols.empty())
        return 0;
    return std::clamp(horizontalScrollBar()->value(), 0, int(layout_.cols.size()) - 1);
}

// Gives the first data index if no data row is visible.
int FlexGrid::TopRow() {
    EnsureLayout();
    return layout_.rows.empty() ? FixedRows() : layout_.rows[size_t(ScrollRowIndex())];
}

// A hidden row leads to the next visible one below it; past the last visible row nothing happens.
void FlexGrid::SetTopRow(int r) {
    EnsureLayout();
    const auto it = std::lower_bound(layout_.rows.begin(), layout_.rows.end(), r);
    if (it == layout_.rows.end())
        return;
    // setValue cuts the value to the bar's range, so the range must be up to date first.
    UpdateScrollBars();
    verticalScrollBar()->setValue(int(it - layout_.rows.begin()));
}

// Counts a partly visible row as well. With rows of 20 pixels, position 1 on top and 50 pixels
// free, the limit is 70. The row at 60 still starts above it and is the answer, though just 10 of
// its pixels show.
int FlexGrid::BottomRow() {
    EnsureLayout();
    if (layout_.rows.empty())
        return FixedRows() - 1;
    const int top = ScrollRowIndex();
    const qint64 limit = layout_.rowTops[size_t(top)] + std::max(0, viewport()->height() - layout_.fixedHeight);
    int i = top;
    while (i + 1 < int(layout_.rows.size()) && layout_.rowTops[size_t(i + 1)] < limit)
        ++i;
    return layout_.rows[size_t(i)];
}

int FlexGrid::LeftCol() {
    EnsureLayout();
    return layout_.cols.empty() ? std::min(Cols(), FixedCols() + frozenCols_) : layout_.cols[size_t(ScrollColIndex())];
}

void FlexGrid::SetLeftCol(int c) {
    EnsureLayout();
    const auto it = std::lower_bound(layout_.cols.begin(), layout_.cols.end(), c);
    if (it == layout_.cols.end())
        return;
    UpdateScrollBars();
    horizontalScrollBar()->setValue(int(it - layout_.cols.begin()));
}

int FlexGrid::RightCol() {
    EnsureLayout();
    // When all visible columns are fixed or frozen, the last of those is the answer, or -1 if
    // there are none.
    if (layout_.cols.empty())
        return layout_.leftCols.empty() ? -1 : layout_.leftCols.back();
    const int left = ScrollColIndex();
    const qint64 limit = layout_.colLefts[size_t(left)] + std::max(0, viewport()->width() - layout_.leftWidth);
    int i = left;
    while (i + 1 < int(layout_.cols.size()) && layout_.colLefts[size_t(i + 1)] < limit)
        ++i;
    return layout_.cols[size_t(i)];
}

// Scrolls as little as possible. Cells in the fixed or frozen panes are not in the scrolling lists
// and so cause no movement on that axis.
void FlexGrid::ShowCell(int r, int c) {
    EnsureLayout();
    UpdateScrollBars();
    const auto rit = std::lower_bound(layout_.rows.begin(), layout_.rows.end(), r);
    if (rit != layout_.rows.end() && *rit == r) {
        const int idx = int(rit - layout_.rows.begin());
        const int top = ScrollRowIndex();
        // A row above the view becomes the top row.
        if (idx < top) {
            verticalScrollBar()->setValue(idx);
        } else {
            const int avail = viewport()->height() - layout_.fixedHeight;
            int newTop = top;
            // Moves the top down until the bottom edge of the row fits. With rows of 20 pixels, 60
            // free and the top at 0, position 5 ends at 120, so the top becomes 3. A row taller
            // than the view stops the loop at itself and is shown from its upper edge.
            while (newTop < idx && layout_.rowTops[size_t(idx + 1)] - layout_.rowTops[size_t(newTop)] > avail)
                ++newTop;
            verticalScrollBar()->setValue(newTop);
        }
    }
    const auto cit = std::lower_bound(layout_.cols.begin(), layout_.cols.end(), c);
    if (cit != layout_.cols.end() && *cit == c) {
        const int idx = int(cit - layout_.cols.begin());
        const int left = ScrollColIndex();
        if (idx < left) {
            horizontalScrollBar()->setValue(idx);
        } else {
            const int avail = viewport()->width() - layout_.leftWidth;
            int newLeft = left;
            while (newLeft < idx && layout_.colLefts[size_t(idx + 1)] - layout_.colLefts[size_t(newLeft)] > avail)
                ++newLeft;
            horizontalScrollBar()->setValue(newLeft);
        }
    }
}

// Top edge in viewport pixels, or -1 for a row that is out of range, hidden or scrolled off above.
// A row below the view still gets its position, so a result of 0 or more doesn't prove that it can
// be seen.
int FlexGrid::RowY(int r) {
    EnsureLayout();
    if (r < 0 || r >= Rows())
        return -1;
    if (r < FixedRows()) {
        int y = 0;
        for (int fr : layout_.fixedRows) {
            if (fr == r)
                return y;
            y += RowPixelHeight(fr);
        }
        return -1;
    }
    const auto it = std::lower_bound(layout_.rows.begin(), layout_.rows.end(), r);
    if (it == layout_.rows.end() || *it != r)
        return -1;
    const int idx = int(it - layout_.rows.begin());
    const int top = ScrollRowIndex();
    if (idx < top)
        return -1;
    // With 20 pixels of fixed rows, a start of 100 and a top row starting at 60, the row is drawn
    // at 60.
    return int(layout_.fixedHeight + layout_.rowTops[size_t(idx)] - layout_.rowTops[size_t(top)]);
}

int FlexGrid::ColX(int c) {
    EnsureLayout();
    if (c < 0 || c >= Cols())
        return -1;
    // Frozen columns sit in the left pane and keep their place when the grid scrolls.
    if (c < FixedCols() + frozenCols_) {
        int x = 0;
        for (int lc : layout_.leftCols) {
            if (lc == c)
                return x;
            x += ColPixelWidth(lc);
        }
        return -1;
    }
    const auto it = std::lower_bound(layout_.cols.begin(), layout_.cols.end(), c);
    if (it == layout_.cols.end() || *it != c)
        return -1;
    const int idx = int(it - layout_.cols.begin());
    const int left = ScrollColIndex();
    if (idx < left)
        return -1;
    return int(layout_.leftWidth + layout_.colLefts[size_t(idx)] - layout_.colLefts[size_t(left)]);
}

// Empty if either edge is missing; the editor uses this to hide itself.
QRect FlexGrid::CellRect(int r, int c) {
    const int x = ColX(c);
    const int y = RowY(r);
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, ColPixelWidth(c), RowPixelHeight(r));
}

// Rows and columns are looked up apart, so one of them can be found while the other stays -1, as
// happens to the right of the last column. The result is true if both were found.
bool FlexGrid::HitTest(const QPoint& pos, int* row, int* col) {
    EnsureLayout();
    *row = -1;
    *col = -1;
    if (pos.y() < layout_.fixedHeight) {
        int y = 0;
        for (int fr : layout_.fixedRows) {
            y += RowPixelHeight(fr);
            if (pos.y() < y) {
                *row = fr;
                break;
            }
        }
    } else if (!layout_.rows.empty()) {
        const int top = ScrollRowIndex();
        // Turns the mouse position into the scale of rowTops, which starts at the first data row
        // and ignores scrolling.
        const qint64 target = pos.y() - layout_.fixedHeight + layout_.rowTops[size_t(top)];
        // The entry before the first larger start is the row hit. With starts of 0, 20, 40, 70, a
        // target of 19 gives 0 and 20 gives 1; 70 or more gives 3, which is past the last row and
        // is refused below.
        const auto it = std::upper_bound(layout_.rowTops.begin(), layout_.rowTops.end(), target);
        const int idx = int(it - layout_.rowTops.begin()) - 1;
        if (idx >= top && idx < int(layout_.rows.size()))
            *row = layout_.rows[size_t(idx)];
    }
    if (pos.x() < layout_.leftWidth) {
        int x = 0;
        for (int lc : layout_.leftCols) {
            x += ColPixelWidth(lc);
            if (pos.x() < x) {
                *col = lc;
                break;
            }
        }
    } else if (!layout_.cols.empty()) {
        const int left = ScrollColIndex();
        const qint64 target = pos.x() - layout_.leftWidth + layout_.colLefts[size_t(left)];
        const auto it = std::upper_bound(layout_.colLefts.begin(), layout_.colLefts.end(), target);
        const int idx = int(it - layout_.colLefts.begin()) - 1;
        if (idx >= left && idx < int(layout_.cols.size()))
            *col = layout_.cols[size_t(idx)];
    }
    return *row >= 0 && *col >= 0;
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges come first, since they can shift the top row and with it the place of the editor.
    UpdateScrollBars();
    PlaceEditor();
}

// Qt calls this after a bar has moved. BeforeScroll is thus sent with the bar at its new value,
// and a refusal has to move it back.
void FlexGrid::scrollContentsBy(int, int) {
    if (settingScroll_)
        return;
    const int newTop = ScrollRowIndex(), newLeft = ScrollColIndex();
    const int oldTop = lastTop_, oldLeft = lastLeft_;
    if (newTop == oldTop && newLeft == oldLeft)
        return;
    // The remembered positions may come from a longer list, so they are clamped before being
    // turned into row and column numbers.
    auto rowAt = [this](int i) { return layout_.rows.empty() ? FixedRows() : layout_.rows[size_t(std::clamp(i, 0, int(layout_.rows.size()) - 1))]; };
    auto colAt = [this](int i) { return layout_.cols.empty() ? FixedCols() : layout_.cols[size_t(std::clamp(i, 0, int(layout_.cols.size()) - 1))]; };
    bool cancel = false;
    Q_EMIT BeforeScroll(rowAt(oldTop), colAt(oldLeft), rowAt(newTop), colAt(newLeft), cancel);
    if (cancel) {
        // Putting the bars back would call this method again and send a second pair of signals.
        settingScroll_ = true;
        verticalScrollBar()->setValue(oldTop);
        horizontalScrollBar()->setValue(oldLeft);
        settingScroll_ = false;
        return;
    }
    // Stored before AfterScroll, so a handler that scrolls on is compared with the right position.
    lastTop_ = newTop;
    lastLeft_ = newLeft;
    PlaceEditor();
    // Repaints everything instead of shifting pixels, because the fixed panes stay put and merged
    // cells can change their extent.
    viewport()->update();
    Q_EMIT AfterScroll(rowAt(oldTop), colAt(oldLeft), rowAt(newTop), colAt(newLeft));
}

// ---- drawing

bool FlexGrid::CanMerge(int r, int c) const {
    if (mergeCells_ == MergeNever)
        return false;
    // In this mode it is enough that the cell is in a fixed row or a fixed column.
    if (mergeCells_ == MergeFixedOnly)
        return r < FixedRows() || c < FixedCols();
    return true;
}

// Finds the block of equal texts around a cell. i, j and the result are positions in the lists
// passed in, so a block passes over hidden rows and ends at the edge of its pane. Empty cells join
// each other like any other equal texts.
FlexGrid::Span FlexGrid::MergedSpanIn(const std::vector<int>& rows, const std::vector<int>& cols, int i, int j) const {
    Span s{i, j, i, j};
    const int r = rows[size_t(i)], c = cols[size_t(j)];
    if (!CanMerge(r, c))
        return s;
    const QString text = data_.Text(r, c);
    const bool fixedRow = r < FixedRows();
    // The width is settled first, from this row alone; the rows above and below then have to match
    // over that whole width.
    if (MergeRow(r)) {
        while (s.c1 > 0 && CanMerge(r, cols[size_t(s.c1 - 1)]) && data_.Text(r, cols[size_t(s.c1 - 1)]) == text)
            --s.c1;
        while (s.c2 + 1 < int(cols.size()) && CanMerge(r, cols[size_t(s.c2 + 1)]) &&
               data_.Text(r, cols[size_t(s.c2 + 1)]) == text)
            ++s.c2;
    }
    auto rowJoins = [&](int other, int neighbour) {
        // Rows other and neighbour merge over the span's columns.
        if ((other < FixedRows()) != fixedRow)
            return false;
        // If a text fills columns 1 and 2, the next row joins when both of its cells hold the same
        // text; one match is not enough.
        for (int jj = s.c1; jj <= s.c2; ++jj) {
            const int cc = cols[size_t(jj)];
            if (!MergeCol(cc) || !CanMerge(neighbour, cc) || data_.Text(neighbour, cc) != text)
                return false;
        }
        // If column 1 holds North and South in two rows and column 2 holds Open in both, the two
        // Open cells stay apart, because column 1 is a merge column and differs.
        if (!fixedRow && mergeCells_ != MergeFixedOnly) {
            // Restricted columns: a data cell merges only where the merge
            // columns to its left merge too.
            for (int cc = FixedCols(); cc < cols[size_t(s.c1)]; ++cc)
                if (MergeCol(cc) && data_.Text(neighbour, cc) != data_.Text(other, cc))
                    return false;
        }
        return true;
    };
    // Each step compares a row with its direct neighbour, so the block grows until the first row
    // that differs.
    while (s.r1 > 0 && rowJoins(rows[size_t(s.r1)], rows[size_t(s.r1 - 1)]))
        --s.r1;
    while (s.r2 + 1 < int(rows.size()) && rowJoins(rows[size_t(s.r2)], rows[size_t(s.r2 + 1)]))
        ++s.r2;
    return s;
}

// NodeEnd is the index just after the node's last row, so r + 1 means there is nothing to fold.
bool FlexGrid::RowHasChildren(int r) const { return data_.IsNode(r) && data_.NodeEnd(r) > r + 1; }

// A node at level 2 has its button 2 + 24 = 26 pixels from the left edge of the rectangle passed
// in.
QRect FlexGrid::OutlineButtonRect(const QRect& cell, int r) const {
    const int x = cell.left() + 2 + RowOutlineLevel(r) * OutlineIndent;
    return QRect(x, cell.center().y() - OutlineButton / 2, OutlineButton, OutlineButton);
}

// Draws the button and moves the left edge of rect past it for the content that follows.
void FlexGrid::DrawOutline(QPainter& p, QRect& rect, int r) {
    const QRect button = OutlineButtonRect(rect, r);
    if (RowHasChildren(r)) {
        p.save();
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(palette().color(QPalette::Base));
        // With a pen, drawRect reaches one pixel further right and down than the rectangle, so it
        // is made smaller by one.
        p.drawRect(button.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Text));
        const int cy = button.center().y(), cx = button.center().x();
        p.drawLine(button.left() + 2, cy, button.right() - 2, cy);
        // The horizontal line is there in both states; the vertical one turns the minus into a
        // plus.
        if (IsCollapsed(r) != 0)
            p.drawLine(cx, button.top() + 2, cx, button.bottom() - 2);
        p.restore();
    }
    // Also done for rows without a button, so that texts of the same level line up.
    rect.setLeft(button.right() + 3);
}

// Codes 0 to 8 run down the left, centre and right columns in turn. Code 5 gives 5 / 3 = 1,
// centre, and 5 % 3 = 2, bottom. Any other code lets the data decide: numbers right, check boxes
// centred, the rest left.
Qt::Alignment FlexGrid::QtAlignment(int code, const QString& text, int dataType) const {
    Qt::Alignment h = Qt::AlignLeft, v = Qt::AlignVCenter;
    if (code < 0 || code > 8) {
        // In a column without a set type each cell is judged by its own text, so numbers and words
        // in it align differently.
        const bool number = IsNumericType(dataType) || (dataType == DtAuto && TextAsNumber(text).has_value());
        h = number ? Qt::AlignRight : Qt::AlignLeft;
        if (dataType == DtBoolean)
            h = Qt::AlignHCenter;
        return h | v;
    }
    switch (code / 3) {
    case 0: h = Qt::AlignLeft; break;
    case 1: h = Qt::AlignHCenter; break;
    default: h = Qt::AlignRight; break;
    }
    switch (code % 3) {
    case 0: v = Qt::AlignTop; break;
    case 1: v = Qt::AlignVCenter; break;
    default: v = Qt::AlignBottom; break;
    }
    return h | v;
}

// Paints in layers: background and grid lines, outline, button, picture, then check box or text.
// The first three of the content layers cut their share from the content rectangle, so what
// follows doesn't run into them. For a merged block, r and c are its first cell.
void FlexGrid::PaintCell(QPainter& p, const QRect& rect, int r, int c) {
    const bool fixed = r < FixedRows() || c < FixedCols();
    const GridCell* cell = data_.Cell(r, c);
    const CellExtra* extra = cell ? cell->extra.get() : nullptr;
    const bool current = r == row_ && c == col_;
    bool selected = false;
    if (!fixed) {
        // List box mode reads the row flags. The other modes use the range between the cursor and
        // its far corner and leave the cursor cell plain, except when whole rows are selected.
        if (selectionMode_ == SelListBox)
            selected = IsSelected(r);
        else if (row_ >= FixedRows() && rowSel_ >= 0 && colSel_ >= 0)
            selected = IsSelected(r) && c >= std::min(col_, colSel_) && c <= std::max(col_, colSel_) &&
                       (!current || selectionMode_ == SelByRow);
        if (selectionMode_ == SelByRow && r == row_)
            selected = true;
    }
    QColor back = fixed ? palette().color(QPalette::Button) : palette().color(QPalette::Base);
    if (extra && extra->back.isValid())
        back = extra->back;
    QColor fore = fixed ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Text);
    if (extra && extra->fore.isValid())
        fore = extra->fore;
    // Selection wins over the cell's own colours.
    if (selected) {
        back = palette().color(QPalette::Highlight);
        fore = palette().color(QPalette::HighlightedText);
    }
    p.fillRect(rect, back);
    // Each cell draws its right and bottom line; the other two come from its neighbours, so lines
    // aren't doubled.
    p.setPen(palette().color(fixed ? QPalette::Dark : QPalette::Midlight));
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());

    QRect content = rect.adjusted(TextMargin, 1, -TextMargin - 1, -2);
    if (!fixed && outlineBar_ != 0 && c == outlineCol_)
        DrawOutline(p, content, r);

    const int dataType = ColDataType(c);
    // Matches the conditions of CellButtonRect, so the button is drawn in the cells where a click
    // on it is recognised.
    const bool buttonCell = !fixed && current && editable_ != EditNone &&
                            Flex::ComboList::Parse(EffectiveComboList(c)).HasButton();
    if (buttonCell) {
        const QRect button(rect.right() - CellButtonWidth, rect.top() + 1, CellButtonWidth, rect.height() - 2);
        QStyleOptionButton opt;
        opt.rect = button;
        opt.text = QStringLiteral("…");
        opt.state = QStyle::State_Enabled | QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        content.setRight(button.left() - 2);
    }

    if (extra && extra->picture.isValid()) {
        // The picture can be stored as a pixmap or as an icon; an icon is rendered at 16 × 16.
        QPixmap pm = extra->picture.canConvert<QPixmap>() ? extra->picture.value<QPixmap>() : QPixmap();
        if (pm.isNull() && extra->picture.canConvert<QIcon>())
            pm = extra->picture.value<QIcon>().pixmap(QSize(16, 16));
        if (!pm.isNull()) {
            // Width and height are limited separately: a 40 × 20 picture in a space of 30 × 30 is
            // drawn at 30 × 20.
            const QSize size = pm.size().boundedTo(content.size());
            const Qt::Alignment a = QtAlignment(extra->pictureAlignment < 0 ? AlignLeftCenter : extra->pictureAlignment,
                                                {}, DtString);
            const QRect target = QStyle::alignedRect(layoutDirection(), a, size, content);
            p.drawPixmap(target, pm);
            // Text continues beside a picture at the left or right. A centred picture takes no
            // space away, so text is drawn over it.
            if (a & Qt::AlignLeft)
                content.setLeft(target.right() + 2);
            else if (a & Qt::AlignRight)
                content.setRight(target.left() - 2);
        }
    }

    if (!fixed && dataType == DtBoolean) {
        QStyleOptionButton opt;
        const int size = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        const Qt::Alignment a = QtAlignment(extra && extra->alignment >= 0 ? extra->alignment : ColAlignment(c), {}, DtBoolean);
        opt.rect = QStyle::alignedRect(layoutDirection(), a, QSize(size, size), content);
        // A cell without stored data counts as unchecked.
        opt.state = QStyle::State_Enabled | (TextIsTrue(cell ? cell->text : QString()) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, &p, this);
    } else if (cell && !cell->text.isEmpty()) {
        // Captions are shown as stored; the column's type and format apply to data cells.
        const QString shown = fixed ? cell->text : DisplayText(cell->text, dataType, ColFormat(c));
        int code = r < FixedRows() ? FixedAlignment(c) : ColAlignment(c);
        // The cell's own alignment, if set, takes precedence over that of the column.
        if (extra && extra->alignment >= 0)
            code = extra->alignment;
        QFont f = font();
        if (extra && (extra->bold || extra->underline)) {
            f.setBold(extra->bold);
            f.setUnderline(extra->underline);
        }
        p.setFont(f);
        p.setPen(fore);
        // The alignment is judged from the stored text, not the formatted one, so a format that
        // adds letters doesn't move a number to the left.
        const int flags = int(QtAlignment(code, cell->text, dataType)) | (wordWrap_ || fixed ? Qt::TextWordWrap : 0);
        // Eliding works on a single line, so wrapped and multi-line texts are drawn in full and
        // cut off by the clip area. Dropping the carriage return leaves one line break for each CR
        // LF pair.
        if (wordWrap_ || fixed || shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r')))
            p.drawText(content, flags, QString(shown).replace(QLatin1Char('\r'), QString()));
        else
            p.drawText(content, flags, p.fontMetrics().elidedText(shown, Qt::ElideRight, content.width()));
        p.setFont(font());
    }

    // With several caption rows the sort mark appears in the lowest one. It points up for
    // ascending order and is painted last, over the text.
    if (r == FixedRows() - 1 && c == sortCol_ && (explorerBar_ & ExShowSort)) {
        const int x = rect.right() - 10, y = rect.center().y();
        QPolygon tri;
        if (sortAscending_)
            tri << QPoint(x, y + 3) << QPoint(x + 6, y + 3) << QPoint(x + 3, y - 3);
        else
            tri << QPoint(x, y - 3) << QPoint(x + 6, y - 3) << QPoint(x + 3, y + 3);
        p.setBrush(palette().color(QPalette::Dark));
        p.setPen(Qt::NoPen);
        p.drawPolygon(tri);
        p.setBrush(Qt::NoBrush);
    }
    // The cursor cell is not highlighted in the range modes, so this frame shows where it is while
    // the grid has the focus.
    if (current && !fixed && hasFocus() && selectionMode_ != SelListBox && selectionMode_ != SelByRow) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1));
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

// Paints one pane. The clip keeps cells that are partly outside from drawing into the neighbouring
// pane.
void FlexGrid::PaintPane(QPainter& p, const std::vector<int>& rows, const std::vector<int>& cols, const QRect& area) {
    if (rows.empty() || cols.empty() || area.isEmpty())
        return;
    p.save();
    p.setClipRect(area);
    // Holds the first cell of each block already painted. In a block over rows 2 to 4 all three
    // cells lead to the same corner, so the first one paints the whole and the others are skipped.
    std::set<std::pair<int, int>> done;
    for (int i = 0; i < int(rows.size()); ++i) {
        for (int j = 0; j < int(cols.size()); ++j) {
            const Span s = MergedSpanIn(rows, cols, i, j);
            if (!done.insert({s.r1, s.c1}).second)
                continue;
            const QRect first = CellRect(rows[size_t(s.r1)], cols[size_t(s.c1)]);
            const QRect last = CellRect(rows[size_t(s.r2)], cols[size_t(s.c2)]);
            if (first.isNull() || last.isNull())
                continue;
            // The block's outer cells are joined into one rectangle, which also covers those in
            // between.
            PaintCell(p, first.united(last), rows[size_t(s.r1)], cols[size_t(s.c1)]);
        }
    }
    p.restore();
}

void FlexGrid::paintEvent(QPaintEvent*) {
    if (!redraw_)
        return;
    EnsureLayout();
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const QSize vp = viewport()->size();

    // Starts at the top row, so a merged block whose beginning is scrolled away is worked out from
    // its visible rows and its text stays in view.
    std::vector<int> bodyRows;
    const int top = ScrollRowIndex();
    for (int i = top; i < int(layout_.rows.size()); ++i) {
        // A row that begins inside the viewport is included even if its lower part is cut off.
        if (layout_.fixedHeight + layout_.rowTops[size_t(i)] - layout_.rowTops[size_t(top)] >= vp.height())
            break;
        bodyRows.push_back(layout_.rows[size_t(i)]);
    }
    std::vector<int> bodyCols;
    const int left = ScrollColIndex();
    for (int j = left; j < int(layout_.cols.size()); ++j) {
        if (layout_.leftWidth + layout_.colLefts[size_t(j)] - layout_.colLefts[size_t(left)] >= vp.width())
            break;
        bodyCols.push_back(layout_.cols[size_t(j)]);
    }
    const QRect body(layout_.leftWidth, layout_.fixedHeight, vp.width() - layout_.leftWidth,
                     vp.height() - layout_.fixedHeight);
    // Each pane is painted with its own lists, so a merged block ends at the border between fixed
    // or frozen cells and scrolling ones.
    PaintPane(p, bodyRows, bodyCols, body);
    PaintPane(p, bodyRows, layout_.leftCols, QRect(0, layout_.fixedHeight, layout_.leftWidth, body.height()));
    PaintPane(p, layout_.fixedRows, bodyCols, QRect(layout_.leftWidth, 0, body.width(), layout_.fixedHeight));
    PaintPane(p, layout_.fixedRows, layout_.leftCols, QRect(0, 0, layout_.leftWidth, layout_.fixedHeight));
}

}  // namespace Flex
