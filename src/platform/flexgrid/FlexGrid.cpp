// The grid's properties and operations on its contents.
#include "platform/flexgrid/FlexGrid.h"

#include "platform/flexgrid/CellText.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

namespace Flex {

namespace {

constexpr int DefaultColWidthTwips = 960;

// A colour may come as a QColor, a number or a name. The number is tried before the name, so a
// text made of digits counts as a number. An empty variant gives an invalid QColor, which SetCell
// takes as no colour.
QColor ColorValue(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return {};
    if (v.canConvert<QColor>() && v.metaType().id() == QMetaType::QColor)
        return v.value<QColor>();
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? ColorFromNumber(n) : QColor(v.toString());
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // A new grid has the shape of the control's default: a caption row and a number column.
    data_.SetRows(2);
    data_.SetCols(2);
    data_.SetFixedRows(1);
    data_.SetFixedCols(1);
    row_ = rowSel_ = 1;
    col_ = colSel_ = 1;
}

FlexGrid::~FlexGrid() = default;

// ---- structure

void FlexGrid::SetRows(int n) {
    if (n < 0)
        return;
    // Closed before the rows go, since its cell is among those cut off; an editor on a row that
    // stays is left open. SetCols does the same for columns.
    if (editing_ && editRow_ >= n)
        CloseEditor();
    data_.SetRows(n);
    ClampCursor();
    // selectedRows_ caches row numbers, so whatever adds, removes or reorders rows has to mark it
    // stale. SelectedRows rebuilds it at the next call.
    selectionDirty_ = true;
    // True goes with changes that can alter which rows and columns show or how large they are;
    // setters for looks, such as alignment or colour, pass false.
    Invalidate(true);
}

void FlexGrid::SetCols(int n) {
    if (n < 0)
        return;
    if (editing_ && editCol_ >= n)
        CloseEditor();
    data_.SetCols(n);
    ClampCursor();
    Invalidate(true);
}

void FlexGrid::SetFixedRows(int n) {
    if (n < 0)
        return;
    data_.SetFixedRows(n);
    ClampCursor();
    selectionDirty_ = true;
    Invalidate(true);
}

void FlexGrid::SetFixedCols(int n) {
    if (n < 0)
        return;
    data_.SetFixedCols(n);
    ClampCursor();
    Invalidate(true);
}

void FlexGrid::SetFrozenCols(int n) {
    if (n < 0)
        return;
    frozenCols_ = n;
    Invalidate(true);
}

void FlexGrid::SetRedraw(bool on) {
    if (redraw_ == on)
        return;
    // The calls do not nest: one SetRedraw(true) ends the pause and sets off a full refresh for
    // what changed in between.
    redraw_ = on;
    if (on) {
        selectionDirty_ = true;
        Invalidate(true);
    }
}

void FlexGrid::SetWordWrap(bool on) {
    wordWrap_ = on;
    Invalidate(false);
}

void FlexGrid::SetRowHeightMin(int twips) {
    rowHeightMin_ = std::max(0, twips);
    Invalidate(true);
}

void FlexGrid::SetEditable(int mode) {
    editable_ = mode;
    if (mode == EditNone && editing_)
        CloseEditor();
}

void FlexGrid::SetSelectionMode(int mode) {
    selectionMode_ = mode;
    selectionDirty_ = true;
    // List box mode reads a flag on each row instead of the range from row_ to rowSel_, so the
    // present range is carried over into those flags.
    if (mode == SelListBox)
        SelectListRange(row_, rowSel_, true);
    Invalidate(false);
}

void FlexGrid::SetExplorerBar(int bits) {
    explorerBar_ = bits;
    Invalidate(false);
}

void FlexGrid::SetAllowUserResizing(int mode) { userResize_ = mode; }

void FlexGrid::SetMergeCells(int mode) {
    mergeCells_ = mode;
    Invalidate(false);
}

void FlexGrid::SetOutlineCol(int c) {
    outlineCol_ = c;
    Invalidate(false);
}

void FlexGrid::SetOutlineBar(int style) {
    outlineBar_ = style;
    Invalidate(false);
}

// Qt gives -1 here when the font was set in pixels instead of points.
double FlexGrid::FontSize() const { return font().pointSizeF(); }

void FlexGrid::SetFontSize(double points) {
    if (points <= 0)
        return;
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
    Invalidate(true);
}

// Sets each column from c1 to c2 to the width of its widest text, even when that makes it
// narrower. Fixed and hidden rows are measured too. A negative c2 means c1 alone, the two may come
// in either order, and columns outside the grid are skipped.
void FlexGrid::AutoSize(int c1, int c2, int extraTwips) {
    if (c2 < 0)
        c2 = c1;
    if (c1 > c2)
        std::swap(c1, c2);
    const QFontMetrics metrics(font());
    for (int c = std::max(0, c1); c <= std::min(c2, Cols() - 1); ++c) {
        // Row -1 has no cell and yields the bare margins, the least a column can get before
        // extraTwips.
        int widest = fittingWidth(metrics, -1, c);
        for (int r = 0; r < Rows(); ++r) widest = std::max(widest, fittingWidth(metrics, r, c));
        data_.Col(c)->width = widest + extraTwips;
    }
    Invalidate(true);
}

// Looks only at the rows given and never lowers the stored width, so after a change to a few rows
// it costs less than AutoSize.
void FlexGrid::WidenToFit(int c, const QList<int>& rows) {
    GridColumn* col = data_.Col(c);
    if (!col) return;
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const int r : rows) widest = std::max(widest, fittingWidth(metrics, r, c));
    if (widest <= col->width) return;
    col->width = widest;
    Invalidate(true);
}

// Measures the text as shown, not as stored: 1234.5 in a number column under "#,##0.00" is
// measured as 1,234.50.
int FlexGrid::fittingWidth(const QFontMetrics& metrics, int r, int c) const {
    const GridCell* cell = r >= 0 ? data_.Cell(r, c) : nullptr;
    const int text = cell && !cell->text.isEmpty()
                         ? metrics.horizontalAdvance(DisplayText(cell->text, ColDataType(c), ColFormat(c)))
                         : 0;
    // The cell's margins beside the text.
    return PixelsToTwips(text + 8);
}

// ---- columns

QString FlexGrid::ColKey(int c) const {
    // data_.Col gives null for a column that does not exist. The getters of this section then
    // return an empty or default value and the setters change nothing, so callers need no range
    // check of their own.
    const GridColumn* col = data_.Col(c);
    return col ? col->key : QString();
}

void FlexGrid::SetColKey(int c, const QString& key) {
    if (GridColumn* col = data_.Col(c))
        col->key = key;
}

void FlexGrid::SetColPosition(int c, int pos) {
    if (!data_.ValidCol(c) || !data_.ValidCol(pos) || c == pos)
        return;
    // The editor knows its cell by column number, which the move is about to change, so the edit
    // is finished first.
    if (editing_)
        FinishEditing(true);
    data_.MoveCol(c, pos);
    if (sortCol_ == c)
        sortCol_ = pos;
    Invalidate(true);
}

int FlexGrid::ColWidth(int c) const {
    const GridColumn* col = data_.Col(c);
    if (!col)
        return 0;
    // Negative means not set, so that 0 remains a width of its own.
    return col->width < 0 ? DefaultColWidthTwips : col->width;
}

void FlexGrid::SetColWidth(int c, int twips) {
    if (GridColumn* col = data_.Col(c)) {
        col->width = twips < 0 ? -1 : twips;
        Invalidate(true);
    }
}

int FlexGrid::ColDataType(int c) const {
    const GridColumn* col = data_.Col(c);
    return col ? col->dataType : 0;
}

void FlexGrid::SetColDataType(int c, int type) {
    if (GridColumn* col = data_.Col(c)) {
        col->dataType = type;
        Invalidate(false);
    }
}

QString FlexGrid::ColFormat(int c) const {
    const GridColumn* col = data_.Col(c);
    return col ? col->format : QString();
}

void FlexGrid::SetColFormat(int c, const QString& format) {
    if (GridColumn* col = data_.Col(c)) {
        col->format = format;
        Invalidate(false);
    }
}

bool FlexGrid::ColHidden(int c) const {
    const GridColumn* col = data_.Col(c);
    return col && col->hidden;
}

void FlexGrid::SetColHidden(int c, bool hidden) {
    if (GridColumn* col = data_.Col(c)) {
        col->hidden = hidden;
        Invalidate(true);
    }
}

int FlexGrid::ColAlignment(int c) const {
    const GridColumn* col = data_.Col(c);
    return col ? col->alignment : AlignGeneral;
}

void FlexGrid::SetColAlignment(int c, int alignment) {
    if (GridColumn* col = data_.Col(c)) {
        col->alignment = alignment;
        Invalidate(false);
    }
}

int FlexGrid::FixedAlignment(int c) const {
    const GridColumn* col = data_.Col(c);
    if (!col)
        return AlignGeneral;
    // Below 0 the fixed cells have no alignment of their own and follow the column.
    return col->fixedAlignment < 0 ? col->alignment : col->fixedAlignment;
}

void FlexGrid::SetFixedAlignment(int c, int alignment) {
    if (GridColumn* col = data_.Col(c)) {
        col->fixedAlignment = alignment;
        Invalidate(false);
    }
}

QString FlexGrid::ColComboList(int c) const {
    const GridColumn* col = data_.Col(c);
    return col ? col->comboList : QString();
}

void FlexGrid::SetColComboList(int c, const QString& list) {
    if (GridColumn* col = data_.Col(c)) {
        col->comboList = list;
        Invalidate(false);
    }
}

bool FlexGrid::MergeCol(int c) const {
    const GridColumn* col = data_.Col(c);
    return col && col->merge;
}

void FlexGrid::SetMergeCol(int c, bool merge) {
    if (GridColumn* col = data_.Col(c)) {
        col->merge = merge;
        Invalidate(false);
    }
}

QVariant FlexGrid::ColData(int c) const {
    const GridColumn* col = data_.Col(c);
    return col ? col->data : QVariant();
}

void FlexGrid::SetColData(int c, const QVariant& value) {
    if (GridColumn* col = data_.Col(c))
        col->data = value;
}

// ---- rows

QVariant FlexGrid::RowData(int r) const {
    const GridRow* row = data_.Row(r);
    return row ? row->data : QVariant();
}

void FlexGrid::SetRowData(int r, const QVariant& value) {
    if (GridRow* row = data_.Row(r))
        row->data = value;
}

int FlexGrid::RowHeight(int r) const {
    const GridRow* row = data_.Row(r);
    if (!row)
        return 0;
    // A height not set is worked out anew at each call, so it follows the default row height; a
    // stored height, 0 included, is returned as it is.
    return row->height < 0 ? PixelsToTwips(DefaultRowPixelHeight()) : row->height;
}

void FlexGrid::SetRowHeight(int r, int twips) {
    if (GridRow* row = data_.Row(r)) {
        row->height = twips < 0 ? -1 : twips;
        Invalidate(true);
    }
}

bool FlexGrid::RowHidden(int r) const {
    const GridRow* row = data_.Row(r);
    return row && row->hidden;
}

void FlexGrid::SetRowHidden(int r, bool hidden) {
    if (GridRow* row = data_.Row(r)) {
        row->hidden = hidden;
        Invalidate(true);
    }
}

void FlexGrid::SetRowPosition(int r, int pos) {
    if (!data_.ValidRow(r) || !data_.ValidRow(pos) || r == pos)
        return;
    if (editing_)
        FinishEditing(true);
    // MoveRows takes the row to insert before, counted while r is still in place. Moving row 2 to
    // position 5 therefore passes 6, and moving row 5 to position 2 passes 2.
    data_.MoveRows(r, 1, pos > r ? pos + 1 : pos);
    selectionDirty_ = true;
    Invalidate(true);
}

bool FlexGrid::IsSubtotal(int r) const {
    const GridRow* row = data_.Row(r);
    return row && row->subtotal;
}

void FlexGrid::SetIsSubtotal(int r, bool subtotal) {
    if (GridRow* row = data_.Row(r)) {
        row->subtotal = subtotal;
        Invalidate(true);
    }
}

int FlexGrid::RowOutlineLevel(int r) const {
    const GridRow* row = data_.Row(r);
    return row ? row->outlineLevel : 0;
}

void FlexGrid::SetRowOutlineLevel(int r, int level) {
    if (GridRow* row = data_.Row(r)) {
        row->outlineLevel = std::max(0, level);
        Invalidate(true);
    }
}

int FlexGrid::IsCollapsed(int r) const {
    const GridRow* row = data_.Row(r);
    return row ? row->collapsed : 0;
}

void FlexGrid::SetIsCollapsed(int r, int state) {
    if (GridRow* row = data_.Row(r)) {
        // Any state but 0 is stored as 2, so SetIsCollapsed(r, 1) reads back as 2.
        row->collapsed = state == 0 ? 0 : 2;
        Invalidate(true);
    }
}

bool FlexGrid::MergeRow(int r) const {
    const GridRow* row = data_.Row(r);
    return row && row->merge;
}

void FlexGrid::SetMergeRow(int r, bool merge) {
    if (GridRow* row = data_.Row(r)) {
        row->merge = merge;
        Invalidate(false);
    }
}

void FlexGrid::AddItem(const QString& tabbedTexts, int index) {
    // A negative index appends. It is replaced by the real row number first because SetRowTexts
    // needs that number after the insertion.
    if (index < 0)
        index = Rows();
    if (data_.InsertRow(index) < 0)
        return;
    SetRowTexts(index, 0, tabbedTexts.split(QLatin1Char('\t')));
    ClampCursor();
    selectionDirty_ = true;
    Invalidate(true);
}

void FlexGrid::RemoveItem(int index) {
    // A negative index removes the last row. In a grid without rows it comes out as -1 and the
    // check below ends the call.
    if (index < 0)
        index = Rows() - 1;
    if (!data_.ValidRow(index))
        return;
    if (editing_ && editRow_ == index)
        CloseEditor();
    data_.RemoveRow(index);
    ClampCursor();
    selectionDirty_ = true;
    Invalidate(true);
}

void FlexGrid::RemoveRows(const std::vector<int>& rows) {
    // The rows are marked first and removed in one go, so the numbers all refer to the grid as it
    // was before the call. They may come in any order, with duplicates or numbers outside the
    // grid. Removing them one by one would shift those that follow.
    std::vector<bool> doomed(size_t(Rows()), false);
    bool any = false;
    for (int r : rows)
        if (data_.ValidRow(r))
            doomed[size_t(r)] = any = true;
    if (!any)
        return;
    if (editing_ && data_.ValidRow(editRow_) && doomed[size_t(editRow_)])
        CloseEditor();
    data_.RemoveRows(doomed);
    ClampCursor();
    selectionDirty_ = true;
    Invalidate(true);
}

void FlexGrid::SetRowTexts(int r, int firstCol, const QStringList& texts) {
    if (!data_.ValidRow(r) || firstCol < 0)
        return;
    // Stops at the last column: with 5 columns and firstCol 3, two texts are stored, the rest are
    // dropped and no column is added.
    for (int i = 0; i < texts.size() && firstCol + i < Cols(); ++i)
        data_.SetText(r, firstCol + i, texts[i]);
    Invalidate(false);
}

int FlexGrid::SelectedRows() {
    // Rebuilds the list only when it is stale, so a loop over SelectedRow does not scan the grid
    // again for each index. In both modes the rows come out in ascending order.
    if (selectionDirty_) {
        selectedRows_.clear();
        if (selectionMode_ == SelListBox) {
            for (int r = FixedRows(); r < Rows(); ++r)
                if (data_.Row(r)->selected)
                    selectedRows_.push_back(r);
        } else if (row_ >= FixedRows() && rowSel_ >= FixedRows()) {
            // Reached only when both ends lie below the fixed rows; otherwise the list stays
            // empty. With row_ 5 and rowSel_ 3 it holds 3, 4 and 5.
            for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_) && r < Rows(); ++r)
                selectedRows_.push_back(r);
        }
        selectionDirty_ = false;
    }
    return int(selectedRows_.size());
}

int FlexGrid::SelectedRow(int i) {
    // SelectedRows refreshes the list before it is read. Removing rows inside a loop over i makes
    // it rebuild, so i then counts into another list; collect the numbers first and pass them to
    // RemoveRows.
    if (i < 0 || i >= SelectedRows())
        return -1;
    return selectedRows_[size_t(i)];
}

bool FlexGrid::IsSelected(int r) const {
    const GridRow* row = data_.Row(r);
    if (!row || r < FixedRows())
        return false;
    if (selectionMode_ == SelListBox)
        return row->selected;
    return row_ >= 0 && rowSel_ >= 0 && r >= std::min(row_, rowSel_) && r <= std::max(row_, rowSel_);
}

void FlexGrid::SetIsSelected(int r, bool selected) {
    GridRow* row = data_.Row(r);
    // Outside list box mode the selection is the range from row_ to rowSel_, so a flag on one row
    // would count for nothing.
    if (!row || r < FixedRows() || selectionMode_ != SelListBox)
        return;
    row->selected = selected;
    selectionDirty_ = true;
    Invalidate(false);
}

// ---- cells

QStringView FlexGrid::TextView(int r, int c) const {
    // The view points into the cell's own text, so it must not be kept across a change to that
    // cell or to the grid's rows and columns.
    const GridCell* cell = data_.Cell(r, c);
    return cell ? QStringView(cell->text) : QStringView();
}

void FlexGrid::SetTextMatrix(int r, int c, const QString& text) {
    if (!data_.ValidCell(r, c))
        return;
    data_.SetText(r, c, text);
    Invalidate(false);
}

QVariant FlexGrid::Cell(CellProp prop, int r1, int c1, int, int) const {
    if (!data_.ValidCell(r1, c1))
        return {};
    const GridCell* cell = data_.Cell(r1, c1);
    // The extra record exists only for cells that were given more than text, so the cases that
    // read it have to allow for null.
    const CellExtra* extra = cell ? cell->extra.get() : nullptr;
    switch (prop) {
    case CellProp::Text: return cell ? cell->text : QString();
    case CellProp::Alignment: return extra && extra->alignment >= 0 ? extra->alignment : ColAlignment(c1);
    case CellProp::Picture: return extra ? extra->picture : QVariant();
    case CellProp::PictureAlignment: return extra && extra->pictureAlignment >= 0 ? extra->pictureAlignment : 0;
    // An unset colour comes back as an empty variant, so isValid on the result tells whether the
    // cell has one of its own.
    case CellProp::BackColor: return extra && extra->back.isValid() ? QVariant(extra->back) : QVariant();
    case CellProp::ForeColor: return extra && extra->fore.isValid() ? QVariant(extra->fore) : QVariant();
    case CellProp::FontBold: return extra && extra->bold;
    case CellProp::FontUnderline: return extra && extra->underline;
    case CellProp::Data: return extra ? extra->data : QVariant();
    }
    return {};
}

void FlexGrid::SetCell(CellProp prop, int r1, int c1, int r2, int c2, const QVariant& value) {
    // The order of these steps matters. A -1 has to be replaced before the corners are sorted, or
    // it would count as a row above r1; clipping to the grid comes last. So SetCell(prop, 2, 3,
    // -1, -1, v) changes cell 2, 3 alone.
    if (r2 < 0)
        r2 = r1;
    if (c2 < 0)
        c2 = c1;
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, Rows() - 1);
    c2 = std::min(c2, Cols() - 1);
    if (r1 > r2 || c1 > c2)
        return;
    const QColor color = (prop == CellProp::BackColor || prop == CellProp::ForeColor) ? ColorValue(value) : QColor();
    QVariant picture;
    if (prop == CellProp::Picture && value.isValid() && !value.isNull()) {
        // canConvert speaks only for the type, so the result is checked for null too. A value that
        // is neither a pixmap nor an icon leaves picture empty, and the loop then clears the
        // cells' pictures.
        if (value.canConvert<QPixmap>() && !value.value<QPixmap>().isNull())
            picture = value;
        else if (value.canConvert<QIcon>() && !value.value<QIcon>().isNull())
            picture = value;
    }
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            GridCell* cell = data_.Cell(r, c);
            switch (prop) {
            case CellProp::Text: cell->text = value.toString(); break;
            // An empty value stores -1, and Cell then answers with the column's alignment again.
            case CellProp::Alignment: cell->Extra().alignment = value.isValid() ? value.toInt() : -1; break;
            case CellProp::Picture:
                // Extra() makes the record when there is none. Clearing skips cells without one,
                // so that emptying a wide range does not allocate a record per cell; the colours
                // and Data do the same.
                if (picture.isValid() || cell->extra)
                    cell->Extra().picture = picture;
                break;
            case CellProp::PictureAlignment: cell->Extra().pictureAlignment = value.toInt(); break;
            case CellProp::BackColor:
                if (color.isValid() || cell->extra)
                    cell->Extra().back = color;
                break;
            case CellProp::ForeColor:
                if (color.isValid() || cell->extra)
                    cell->Extra().fore = color;
                break;
            case CellProp::FontBold: cell->Extra().bold = value.toBool(); break;
            case CellProp::FontUnderline: cell->Extra().underline = value.toBool(); break;
            case CellProp::Data:
                if (value.isValid() || cell->extra)
                    cell->Extra().data = value;
                break;
            }
        }
    }
    Invalidate(false);
}

int FlexGrid::CellLeft() {
    const QRect r = CellRect(row_, col_);
    return r.isEmpty() ? 0 : PixelsToTwips(r.left());
}

int FlexGrid::CellTop() {
    const QRect r = CellRect(row_, col_);
    return r.isEmpty() ? 0 : PixelsToTwips(r.top());
}

int FlexGrid::CellWidth() {
    const QRect r = CellRect(row_, col_);
    return PixelsToTwips(r.width());
}

int FlexGrid::CellHeight() {
    const QRect r = CellRect(row_, col_);
    return PixelsToTwips(r.height());
}

int FlexGrid::ColPos(int c) {
    const int x = ColX(c);
    // A negative pixel position is caught before the conversion, so callers get exactly -1 and not
    // a scaled number.
    return x < 0 ? -1 : PixelsToTwips(x);
}

int FlexGrid::RowPos(int r) {
    const int y = RowY(r);
    return y < 0 ? -1 : PixelsToTwips(y);
}

int FlexGrid::FindRow(const QString& item, int start, int col, bool caseSensitive, bool fullMatch) const {
    // A negative start begins below the fixed rows, while 0 includes them. Passing the last hit
    // plus 1 finds the next one.
    if (start < 0)
        start = FixedRows();
    if (col >= Cols())
        return -1;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = start; r < Rows(); ++r) {
        // A negative col searches the values set with SetRowData instead of cell texts.
        const QString text = col < 0 ? data_.Row(r)->data.toString() : data_.Text(r, col);
        if (fullMatch ? text.compare(item, cs) == 0 : text.contains(item, cs))
            return r;
    }
    return -1;
}

void FlexGrid::Sort(int col, bool ascending) {
    if (!data_.ValidCol(col))
        return;
    if (editing_)
        FinishEditing(true);
    data_.SortRows(col, ascending);
    sortCol_ = col;
    sortAscending_ = ascending;
    selectionDirty_ = true;
    Invalidate(true);
    // Sent last, so that a handler finds the rows sorted and the new sort column and direction in
    // place.
    Q_EMIT AfterSort(col, ascending);
}

// ---- outline

GridNode FlexGrid::GetNode(int r) {
    if (r < FixedRows() || r >= Rows())
        return {};
    return GridNode(this, r);
}

int FlexGrid::GetNodeRow(int r, int relation) const {
    if (r < FixedRows() || r >= Rows())
        return -1;
    switch (relation) {
    case NodeParent: return data_.ParentRow(r);
    case NodeFirstChild:
    case NodeLastChild: {
        const auto children = data_.ChildRows(r);
        if (children.empty())
            return -1;
        return relation == NodeFirstChild ? children.front() : children.back();
    }
    case NodeFirstSibling:
    case NodeLastSibling:
    case NodeNextSibling:
    case NodePreviousSibling: {
        // The list holds r itself. A row that is alone in it is thus its own first and last
        // sibling, while next and previous give -1.
        const auto sibs = data_.SiblingRows(r);
        const auto it = std::find(sibs.begin(), sibs.end(), r);
        if (it == sibs.end())
            return -1;
        if (relation == NodeFirstSibling)
            return sibs.front();
        if (relation == NodeLastSibling)
            return sibs.back();
        if (relation == NodeNextSibling)
            return it + 1 == sibs.end() ? -1 : *(it + 1);
        return it == sibs.begin() ? -1 : *(it - 1);
    }
    default: return -1;
    }
}

// A node works from a grid pointer and a row number and does not follow its row when rows are
// inserted, removed or moved. This check tells only that the number lies in range; the other
// methods rely on it to do nothing on an invalid node.
bool GridNode::IsValid() const { return grid_ && row_ >= grid_->FixedRows() && row_ < grid_->Rows(); }

int GridNode::Level() const { return IsValid() ? grid_->RowOutlineLevel(row_) : 0; }

int GridNode::Children() const { return IsValid() ? int(grid_->data_.ChildRows(row_).size()) : 0; }

bool GridNode::Expanded() const { return IsValid() && grid_->IsCollapsed(row_) == 0; }

void GridNode::SetExpanded(bool expanded) const {
    if (IsValid())
        grid_->SetIsCollapsed(row_, expanded ? 0 : 2);
}

GridNode GridNode::GetNode(int relation) const {
    if (!IsValid())
        return {};
    const int r = grid_->GetNodeRow(row_, relation);
    return r < 0 ? GridNode() : GridNode(grid_, r);
}

GridNode GridNode::AddNode(int relation, const QString& text) const {
    if (!IsValid())
        return {};
    GridData& d = grid_->data_;
    const int level = d.Row(row_)->outlineLevel;
    const int parent = d.ParentRow(row_);
    int pos = -1;
    int newLevel = level;
    // NodeEnd is the row after the node's last descendant. For a node at row 3 with children at 4
    // and 5, the first child goes to 4 and the last child to 6, both one level deeper, while the
    // next sibling also goes to 6 but at the node's own level.
    switch (relation) {
    case NodeFirstChild: pos = row_ + 1; newLevel = level + 1; break;
    case NodeLastChild: pos = d.NodeEnd(row_); newLevel = level + 1; break;
    case NodeFirstSibling: pos = parent >= 0 ? parent + 1 : d.FixedRows(); break;
    case NodeLastSibling: pos = parent >= 0 ? d.NodeEnd(parent) : d.Rows(); break;
    case NodeNextSibling: pos = d.NodeEnd(row_); break;
    case NodePreviousSibling: pos = row_; break;
    default: return {};
    }
    if (relation == NodeFirstChild || relation == NodeLastChild)
        d.Row(row_)->subtotal = true;  // a row that gets children is a node
    if (d.InsertRow(pos) < 0)
        return {};
    GridRow* row = d.Row(pos);
    row->subtotal = true;
    row->outlineLevel = newLevel;
    // The outline column may be negative or past the last column, so it is clamped to the columns
    // there are.
    if (!text.isEmpty())
        d.SetText(pos, std::clamp(grid_->OutlineCol(), 0, std::max(0, d.Cols() - 1)), text);
    grid_->selectionDirty_ = true;
    grid_->Invalidate(true);
    // If the new row landed at or above this node, as with NodePreviousSibling, the node called on
    // no longer names its old row.
    return GridNode(grid_, pos);
}

// Moves a node among its siblings and takes its descendants along; at either end of the list a
// move further that way does nothing. The node object keeps its old row number, so afterwards it
// may name another row.
void GridNode::Move(int moveCode) const {
    if (!IsValid())
        return;
    GridData& d = grid_->data_;
    const auto sibs = d.SiblingRows(row_);
    const auto it = std::find(sibs.begin(), sibs.end(), row_);
    if (it == sibs.end())
        return;
    const int count = d.NodeEnd(row_) - row_;
    int newRow = row_;
    switch (moveCode) {
    case MoveUp:
        if (it == sibs.begin())
            return;
        newRow = *(it - 1);
        d.MoveRows(row_, count, newRow);
        break;
    case MoveDown: {
        if (it + 1 == sibs.end())
            return;
        // The next sibling is moved up over this node, which gives the same order as moving this
        // one down. With the node at rows 3 to 5 and the next at 6 and 7, those two go to 3 and
        // the node starts at 3 + 2 = 5.
        const int next = *(it + 1);
        const int nextCount = d.NodeEnd(next) - next;
        d.MoveRows(next, nextCount, row_);
        newRow = row_ + nextCount;
        break;
    }
    case MoveFirst:
        if (it == sibs.begin())
            return;
        newRow = sibs.front();
        d.MoveRows(row_, count, newRow);
        break;
    case MoveLast: {
        if (it + 1 == sibs.end())
            return;
        const int end = d.NodeEnd(sibs.back());
        d.MoveRows(row_, count, end);
        // end was counted with the node still in its old place. Once its rows are taken out those
        // behind close up, so a node of 3 rows moved to end 12 starts at 9.
        newRow = end - count;
        break;
    }
    default: return;
    }
    if (grid_->row_ == row_) {
        grid_->row_ = newRow;
        if (grid_->rowSel_ == row_)
            grid_->rowSel_ = newRow;
    }
    grid_->selectionDirty_ = true;
    grid_->Invalidate(true);
}

// ---- files

// A date is saved as the grid shows it; any other cell as it is stored, for
// the file to be read back.
QString FlexGrid::savedText(int r, int c) const {
    const QString text = data_.Text(r, c);
    // Fixed rows are exempt, so a caption above a date column is saved as stored.
    return r >= FixedRows() && ColDataType(c) == DtDate ? DisplayText(text, DtDate, ColFormat(c)) : text;
}

bool FlexGrid::SaveGrid(const QString& file, int format, int options) {
    if (editing_)
        FinishEditing(true);
    // Fixed rows and columns are left out unless options ask for them; hidden ones are left out in
    // any case.
    const int firstRow = (options & SaveFixedRows) ? 0 : FixedRows();
    const int firstCol = (options & SaveFixedCols) ? 0 : FixedCols();
    std::vector<int> cols;
    for (int c = firstCol; c < Cols(); ++c)
        if (!ColHidden(c))
            cols.push_back(c);
    std::vector<int> rows;
    for (int r = firstRow; r < Rows(); ++r)
        if (!RowHidden(r))
            rows.push_back(r);

    std::vector<bool> textColumns;
    // Runs parallel to cols: entry k tells about column cols[k], not about column k.
    for (int c : cols)
        textColumns.push_back(ColDataType(c) == DtString);
    if (format == FileCommaText) {
        CsvWriter out(file, textColumns);
        for (int r : rows) {
            for (int c : cols)
                out.Field(savedText(r, c));
            out.EndRow();
        }
        return out.Commit();
    }
    if (format == FileWorkbook) {
        const WorkbookWriter& writer = CurrentWorkbookWriter();
        if (!writer)
            return false;
        Sheet sheet;
        sheet.fixedRows = std::max(0, FixedRows() - firstRow);
        // Counted among the columns that are saved, because a hidden fixed column has no place in
        // the sheet.
        sheet.fixedCols = int(std::count_if(cols.begin(), cols.end(), [&](int c) { return c < FixedCols(); }));
        for (int c : cols)
            sheet.colWidths.push_back(ColWidth(c));
        sheet.rowCount = int(rows.size());
        // The writer gets no table of cells but this function, which fills one line at a time. It
        // refers to local variables, so it must not be called after SaveGrid returns.
        sheet.row = [&](int i, std::vector<SheetCell>& line) {
            const int r = rows[size_t(i)];
            line.resize(cols.size());
            for (size_t k = 0; k < cols.size(); ++k) {
                const int c = cols[k];
                SheetCell& out = line[k];
                // A line handed in again still holds the row before; without this reset its
                // colours or date would show through in cells that have none.
                out = SheetCell();
                out.isText = textColumns[k];
                if (const GridCell* cell = data_.Cell(r, c)) {
                    out.text = savedText(r, c);
                    // As shown: the column's format decides whether the time of day goes along.
                    if (r >= FixedRows() && ColDataType(c) == DtDate)
                        if (const auto date = TextAsDate(out.text.trimmed()))
                            out.date = *date;
                    if (cell->extra) {
                        out.back = cell->extra->back;
                        out.fore = cell->extra->fore;
                        out.bold = cell->extra->bold;
                    }
                }
            }
        };
        return writer(file, sheet);
    }
    return false;
}

bool FlexGrid::LoadGrid(const QString& file, int format, int sheetIndex, int firstRow, int firstCol) {
    if (firstRow < 0 || firstCol < 0)
        return false;
    // The file is read before the grid is touched, so an unknown format, a missing reader or a
    // failed read returns false and leaves the contents as they were.
    std::optional<std::vector<QStringList>> rows;
    if (format == FileCommaText) {
        rows = ReadCsv(file);
    } else if (format == FileWorkbook) {
        if (const WorkbookReader& reader = CurrentWorkbookReader())
            rows = reader(file, sheetIndex);
    }
    if (!rows)
        return false;
    if (editing_)
        CloseEditor();
    int width = 0;
    for (const QStringList& r : *rows)
        width = std::max(width, int(r.size()));
    // The grid only grows here. Ten rows read in at firstRow 2 need 12; a grid that has more keeps
    // the rest with its old contents.
    if (firstRow + int(rows->size()) > Rows())
        data_.SetRows(firstRow + int(rows->size()));
    if (firstCol + width > Cols())
        data_.SetCols(firstCol + width);
    // Rows may differ in length; a short one leaves the cells to its right as they are.
    for (size_t i = 0; i < rows->size(); ++i)
        for (int j = 0; j < (*rows)[i].size(); ++j)
            data_.SetText(firstRow + int(i), firstCol + j, (*rows)[i][j]);
    ClampCursor();
    selectionDirty_ = true;
    Invalidate(true);
    return true;
}

}  // namespace Flex
