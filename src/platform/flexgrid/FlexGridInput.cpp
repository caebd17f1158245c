// The cursor, selection, keyboard, mouse and the in-cell editor.
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/ComboList.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

namespace Flex {

namespace {
// Reach in pixels on both sides of a column's right edge: an edge at x = 100 is caught from 97 to
// 103.
constexpr int ResizeGrip = 3;
// A caption press turns into a column move past this many pixels, so from 6 on; a shorter slip of
// the hand still counts as a click.
constexpr int DragThreshold = 5;

// Buttons other than these three give 0.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return ButtonLeft;
    case Qt::RightButton: return ButtonRight;
    case Qt::MiddleButton: return ButtonMiddle;
    default: return 0;
    }
}

// Several buttons can be held during a move, so their bits are combined instead of naming one
// button.
int ButtonsOf(Qt::MouseButtons b) {
    int out = 0;
    if (b & Qt::LeftButton)
        out |= ButtonLeft;
    if (b & Qt::RightButton)
        out |= ButtonRight;
    if (b & Qt::MiddleButton)
        out |= ButtonMiddle;
    return out;
}
}  // namespace

// ---- cursor and selection

void FlexGrid::ClampCursor() {
    // Brings an index back into range after the row or column count changed. With 5 rows of which
    // 1 is fixed, 9 becomes 4 and -1 becomes 1. If there is no data row to go to, -1 stays -1,
    // which stands for no cursor.
    auto clampIndex = [](int& v, int count, int fixed) {
        if (v >= count)
            v = count - 1;
        if (v < 0 && count > fixed)
            v = fixed;
    };
    clampIndex(row_, Rows(), FixedRows());
    clampIndex(rowSel_, Rows(), FixedRows());
    clampIndex(col_, Cols(), FixedCols());
    clampIndex(colSel_, Cols(), FixedCols());
}

// Also false for a cursor of -1, so callers need no separate test for a missing cursor.
bool FlexGrid::IsDataCell(int r, int c) const {
    return r >= FixedRows() && r < Rows() && c >= FixedCols() && c < Cols();
}

// A list set for the whole grid takes precedence over the column's own list.
QString FlexGrid::EffectiveComboList(int c) const { return comboList_.isEmpty() ? ColComboList(c) : comboList_; }

// Selected rows are marked by a flag on each row. selectedRows_ is a cache of the marked rows, and
// selectionDirty_ says that the cache no longer matches the flags.
void FlexGrid::SelectListRange(int r1, int r2, bool clearOthers) {
    if (selectionMode_ != SelListBox)
        return;
    if (clearOthers) {
        // With a valid cache only the listed rows need clearing, so the cost follows the size of
        // the selection; otherwise every row has to be visited.
        if (!selectionDirty_) {
            for (int r : selectedRows_)
                if (GridRow* row = data_.Row(r))
                    row->selected = false;
        } else {
            for (int r = 0; r < Rows(); ++r)
                data_.Row(r)->selected = false;
        }
    }
    // A range dragged upwards arrives reversed, for example 8 to 3.
    if (r1 > r2)
        std::swap(r1, r2);
    // Fixed rows are skipped even when the range starts among them.
    for (int r = std::max(r1, FixedRows()); r <= r2 && r < Rows(); ++r)
        if (r >= 0)
            data_.Row(r)->selected = true;
    selectionDirty_ = true;
    // After clearing, the range is the whole selection, so the cache can be rebuilt exactly. A
    // range added to older rows leaves it stale.
    if (clearOthers) {
        selectedRows_.clear();
        for (int r = std::max(r1, FixedRows()); r <= r2 && r < Rows(); ++r)
            selectedRows_.push_back(r);
        selectionDirty_ = false;
    }
}

// The caller saves the four old values before it changes the cursor, since the signals are decided
// by comparing them with the members. While redraw is off, neither signal is sent.
void FlexGrid::NotifyCursor(int oldRow, int oldCol, int oldRowSel, int oldColSel) {
    Invalidate(false);
    if (!redraw_)
        return;
    if (oldRow != row_ || oldCol != col_)
        Q_EMIT AfterRowColChange(oldRow, oldCol, row_, col_);
    // The cursor is compared too, because a range can change while its far end stays put: with the
    // cursor on row 2 and the end on row 5, a click on row 5 shrinks the range from 2–5 to 5 and
    // rowSel_ remains 5.
    if (oldRowSel != rowSel_ || oldColSel != colSel_ || oldRow != row_ || oldCol != col_)
        Q_EMIT AfterSelChange(oldRowSel, oldColSel, rowSel_, colSel_);
}

// Common path of the setters, the keys and plain clicks. An index of -1 is accepted and means no
// cursor; anything else out of range is ignored. With extend, row_ and col_ stay as the anchor and
// just the far corner moves.
void FlexGrid::MoveCursor(int r, int c, bool extend, bool fromUser) {
    if (r < -1 || r >= Rows() || c < -1 || c >= Cols())
        return;
    // Leaving the edited cell stores its text first, so the edit signals come before those of the
    // cursor.
    if (editing_ && (r != editRow_ || c != editCol_))
        FinishEditing(true);
    // Read after the edit is finished, because handlers of the edit signals may have moved the
    // cursor.
    const int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
    if (extend) {
        rowSel_ = r;
        colSel_ = c;
        SelectListRange(row_, rowSel_, true);
    } else {
        row_ = rowSel_ = r;
        col_ = colSel_ = c;
        SelectListRange(r, r, true);
    }
    selectionDirty_ = true;
    // Moves made by program code leave the scroll position alone.
    if (fromUser)
        ShowCell(r, c);
    NotifyCursor(oldRow, oldCol, oldRowSel, oldColSel);
}

void FlexGrid::SetSelEnd(int r, int c) { MoveCursor(r, c, true, true); }

// Besides moving the cursor this drops any extended range: rowSel_ follows the row and colSel_
// falls back to col_.
void FlexGrid::SetRow(int r) { MoveCursor(r, col_, false, false); }

void FlexGrid::SetCol(int c) { MoveCursor(row_, c, false, false); }

void FlexGrid::SetRowSel(int r) {
    if (r < -1 || r >= Rows())
        return;
    MoveCursor(r, colSel_, true, false);
}

void FlexGrid::SetColSel(int c) {
    if (c < -1 || c >= Cols())
        return;
    MoveCursor(rowSel_, c, true, false);
}

// A negative r2 or c2 means the same row or column as the first corner, so Select(3, 1, -1, -1)
// selects one cell.
void FlexGrid::Select(int r1, int c1, int r2, int c2) {
    if (r2 < 0)
        r2 = r1;
    if (c2 < 0)
        c2 = c1;
    // Both corners are checked before the first move; a bad second corner leaves the old selection
    // untouched.
    if (!data_.ValidCell(r1, c1) || !data_.ValidCell(r2, c2))
        return;
    // The first move sets the anchor and the second stretches the range from it. Handlers may
    // therefore see the collapsed range in between.
    MoveCursor(r1, c1, false, false);
    MoveCursor(r2, c2, true, false);
}

// Steps through the visible data rows and needs a current layout, whose row list is ascending. A
// step of 0 finds the row itself or the next visible one; -1 means there are no rows.
int FlexGrid::NextVisibleRow(int r, int step) const {
    const auto& rows = layout_.rows;
    if (rows.empty())
        return -1;
    // With visible rows 1, 2, 5, 6 and r = 3, the search lands on row 5 at index 2. Stepping down
    // starts from index 1 and reaches 5; stepping up starts from index 2 and reaches 2.
    auto it = std::lower_bound(rows.begin(), rows.end(), r);
    int idx = int(it - rows.begin());
    if (it == rows.end() || *it != r)
        idx = step > 0 ? idx - 1 : idx;  // a hidden or fixed row: step from where it would be
    // Steps past either end stop at the first or last row and don't wrap.
    return rows[size_t(std::clamp(idx + step, 0, int(rows.size()) - 1))];
}

// Frozen columns share the left list with the fixed ones but can hold the cursor. They are put in
// front of the scrolling columns, which keeps the list ascending for the search below.
int FlexGrid::NextVisibleCol(int c, int step) const {
    std::vector<int> cols;
    for (int lc : layout_.leftCols)
        if (lc >= FixedCols())
            cols.push_back(lc);
    cols.insert(cols.end(), layout_.cols.begin(), layout_.cols.end());
    if (cols.empty())
        return -1;
    auto it = std::lower_bound(cols.begin(), cols.end(), c);
    int idx = int(it - cols.begin());
    if (it == cols.end() || *it != c)
        idx = step > 0 ? idx - 1 : idx;
    return cols[size_t(std::clamp(idx + step, 0, int(cols.size()) - 1))];
}

// The key code is taken as a parameter so that the editor can also move the cursor when it closes.
void FlexGrid::MoveBy(int code, int shift) {
    EnsureLayout();
    const bool extend = (shift & ShiftKey) != 0;
    // An extended range grows from its far corner, not from the cursor.
    const int fromRow = extend ? rowSel_ : row_;
    const int fromCol = extend ? colSel_ : col_;
    int r = fromRow, c = fromCol;
    // The page step is the estimate of rows per view set by UpdateScrollBars, not a count of the
    // rows in view.
    const int page = std::max(1, verticalScrollBar()->pageStep());
    switch (code) {
    case VkUp: r = NextVisibleRow(fromRow, -1); break;
    case VkDown: r = NextVisibleRow(fromRow, 1); break;
    case VkPageUp: r = NextVisibleRow(fromRow, -page); break;
    case VkPageDown: r = NextVisibleRow(fromRow, page); break;
    case VkLeft: c = NextVisibleCol(fromCol, -1); break;
    case VkRight: c = NextVisibleCol(fromCol, 1); break;
    case VkHome:
        // Ctrl+Home changes just the row and keeps the column; Home alone does the reverse.
        if (shift & CtrlKey)
            r = NextVisibleRow(FixedRows(), 0);
        else
            c = NextVisibleCol(FixedCols(), 0);
        break;
    case VkEnd:
        if (shift & CtrlKey)
            r = layout_.rows.empty() ? -1 : layout_.rows.back();
        else
            c = NextVisibleCol(Cols() - 1, 0);
        break;
    default: return;
    }
    // Without a visible row or column the cursor stays where it is, as -1 would otherwise remove
    // it.
    if (r < 0 || c < 0)
        return;
    MoveCursor(r, c, extend, true);
}

// ---- keyboard

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    int code = KeyCodeOf(*event);
    const int shift = ShiftStateOf(event->modifiers());
    if (code != 0) {
        Q_EMIT KeyDown(code, shift);
        // A KeyDown handler can swallow the key by setting the code to 0.
        if (code == 0)
            return;
    }
    switch (code) {
    case VkUp:
    case VkDown:
    case VkLeft:
    case VkRight:
    case VkPageUp:
    case VkPageDown:
    case VkHome:
    case VkEnd: MoveBy(code, shift); return;
    // F2 opens the editor on the existing text, while a typed character replaces it.
    case VkF2: StartEditing(nullptr); return;
    case VkTab: QAbstractScrollArea::keyPressEvent(event); return;
    case VkSpace:
        // In other columns the space falls through and starts an edit like any printable
        // character.
        if (IsDataCell(row_, col_) && ColDataType(col_) == DtBoolean) {
            ToggleCheck(row_, col_);
            return;
        }
        break;
    default: break;
    }
    const QString text = event->text();
    // A key the grid has no use for (F1 for the manual …) travels on to its window.
    if (text.isEmpty() && !(shift & (CtrlKey | AltKey))) {
        event->ignore();
        return;
    }
    if (text.isEmpty() || (shift & (CtrlKey | AltKey)))
        return;
    int ascii = text.at(0).unicode();
    // The handler may exchange the character or set it to 0 to drop it, which is why the editor's
    // first text is built from ascii and not from the event.
    Q_EMIT KeyPress(ascii);
    if (ascii == 0 || !QChar(ascii).isPrint())
        return;
    const QString initial{QChar(char16_t(ascii))};
    StartEditing(&initial);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event) {
    int code = KeyCodeOf(*event);
    // A held key sends repeated releases; skipping those gives one KeyUp for many KeyDowns.
    if (code != 0 && !event->isAutoRepeat())
        Q_EMIT KeyUp(code, ShiftStateOf(event->modifiers()));
}

// ---- mouse

int FlexGrid::ResizeColumnAt(const QPoint& pos) {
    // Finds the column whose right edge lies within the grip, in the caption rows alone. Of two
    // edges in reach the left one wins: with edges at 100 and 104, x = 102 picks the column ending
    // at 100.
    EnsureLayout();
    if (userResize_ == ResizeNone || pos.y() >= layout_.fixedHeight)
        return -1;
    auto check = [&](const std::vector<int>& cols) {
        for (int c : cols) {
            const int x = ColX(c);
            // Columns scrolled out to the left have an x of -1 and can't be caught.
            if (x >= 0 && std::abs(x + ColPixelWidth(c) - pos.x()) <= ResizeGrip)
                return c;
        }
        return -1;
    };
    const int left = check(layout_.leftCols);
    return left >= 0 ? left : check(layout_.cols);
}

// Gives an empty rectangle when the cell shows no button, so callers can test contains() directly.
// The cell has to be current and editable.
QRect FlexGrid::CellButtonRect(int r, int c) {
    if (r != row_ || c != col_ || editable_ == EditNone || !IsDataCell(r, c) ||
        !Flex::ComboList::Parse(EffectiveComboList(c)).HasButton())
        return {};
    const QRect cell = CellRect(r, c);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a cell from 0
    // to 99, a button width of 16 would give 83 to 99.
    return QRect(cell.right() - CellButtonWidth, cell.top(), CellButtonWidth + 1, cell.height());
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    int r = -1, c = -1;
    HitTest(pos, &r, &c);
    // Stored before the signals so that their handlers can ask for the cell under the mouse.
    mouseRow_ = r;
    mouseCol_ = c;
    const int button = ButtonOf(event->button());
    const int shift = ShiftStateOf(event->modifiers());
    const int x = PixelsToTwips(pos.x()), y = PixelsToTwips(pos.y());
    bool cancel = false;
    // Cancelling skips the grid's own handling, but MouseDown is still sent at the end.
    Q_EMIT BeforeMouseDown(button, shift, x, y, cancel);
    if (!cancel && button == ButtonLeft) {
        setFocus(Qt::MouseFocusReason);
        // The open edit is stored before the click acts, because ToggleCheck refuses to work while
        // an editor is open.
        if (editing_)
            FinishEditing(true);
        // Tested before the caption press, since the grip lies inside the caption cells.
        const int resizeCol = ResizeColumnAt(pos);
        if (resizeCol >= 0) {
            bool refuse = false;
            Q_EMIT BeforeUserResize(-1, resizeCol, refuse);
            if (!refuse) {
                drag_ = Drag::Resize;
                dragCol_ = resizeCol;
                dragStartX_ = pos.x();
                // Later moves compute the width from this start value, so rounding to twips
                // doesn't add up.
                dragStartWidth_ = ColPixelWidth(resizeCol);
            }
        } else if (r >= 0 && r < FixedRows() && c >= FixedCols()) {
            // Still undecided here: releasing in the same column sorts, moving far enough starts a
            // column move.
            drag_ = Drag::HeaderPress;
            dragCol_ = c;
            pressPos_ = pos;
        } else if (r >= FixedRows() && c >= 0) {
            // A click on a fixed column selects the row but keeps the cursor's column: with col_ =
            // 4 it stays 4, and with no cursor it becomes the first data column.
            const int dataCol = c >= FixedCols() ? c : (col_ >= FixedCols() ? col_ : FixedCols());
            // Must be read before MoveCursor, which makes the clicked cell current in any case.
            const bool wasCurrent = r == row_ && c == col_;
            const QRect cell = CellRect(r, c);
            const bool onOutline = outlineBar_ != 0 && c == outlineCol_ && RowHasChildren(r) &&
                                   OutlineButtonRect(cell, r).adjusted(-2, -2, 2, 2).contains(pos);
            if (onOutline) {
                ToggleCollapse(r);
            } else if (selectionMode_ == SelListBox && (shift & CtrlKey)) {
                // MoveCursor would clear the other selected rows, so Ctrl+click sets the cursor by
                // itself and reports the change.
                const int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
                row_ = rowSel_ = r;
                // With no data columns dataCol equals Cols(), which is one too far.
                col_ = colSel_ = std::min(dataCol, Cols() - 1);
                data_.Row(r)->selected = !data_.Row(r)->selected;
                selectionDirty_ = true;
                anchorRow_ = r;
                NotifyCursor(oldRow, oldCol, oldRowSel, oldColSel);
            } else if (shift & ShiftKey) {
                if (selectionMode_ == SelListBox) {
                    const int oldRow = row_, oldCol = col_, oldRowSel = rowSel_, oldColSel = colSel_;
                    // The anchor stays put over several Shift+clicks: from anchor 3, a click on 7
                    // selects 3–7 and a further click on 5 selects 3–5.
                    const int anchor = anchorRow_ >= FixedRows() ? anchorRow_ : row_;
                    row_ = rowSel_ = r;
                    SelectListRange(anchor, r, true);
                    NotifyCursor(oldRow, oldCol, oldRowSel, oldColSel);
                } else {
                    SetSelEnd(r, dataCol);
                }
            } else {
                MoveCursor(r, dataCol, false, true);
                anchorRow_ = r;
                drag_ = Drag::Select;
                if (c >= FixedCols()) {
                    // MoveCursor has just made this cell current, so its button already counts on
                    // the first click. A combo list, by contrast, opens only in a cell that was
                    // current before.
                    if (CellButtonRect(r, c).contains(pos)) {
                        Q_EMIT CellButtonClick(r, c);
                    } else if (ColDataType(c) == DtBoolean) {
                        ToggleCheck(r, c);
                    } else if (wasCurrent && editable_ == EditKeyboardMouse &&
                               !Flex::ComboList::Parse(EffectiveComboList(c)).Items().isEmpty()) {
                        StartEditing(nullptr);
                    }
                }
            }
        }
    }
    Q_EMIT MouseDown(button, shift, x, y);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    int r = -1, c = -1;
    HitTest(pos, &r, &c);
    mouseRow_ = r;
    mouseCol_ = c;
    switch (drag_) {
    case Drag::Resize: {
        // With a start width of 80, moving 50 pixels left gives 30; moving 100 left stops at 0.
        const int width = std::max(0, dragStartWidth_ + pos.x() - dragStartX_);
        if (GridColumn* col = data_.Col(dragCol_)) {
            col->width = PixelsToTwips(width);
            Invalidate(true);
        }
        break;
    }
    case Drag::HeaderPress:
        if ((explorerBar_ & ExMove) && std::abs(pos.x() - pressPos_.x()) > DragThreshold)
            drag_ = Drag::MoveColumn;
        break;
    case Drag::Select:
        // Acting just when the cell changes spares the handlers a signal for every pixel. Over
        // fixed cells the range stays as it was.
        if (r >= FixedRows() && c >= FixedCols() && (r != rowSel_ || c != colSel_) && selectionMode_ != SelByRow)
            SetSelEnd(r, c);
        break;
    default:
        viewport()->setCursor(ResizeColumnAt(pos) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
        break;
    }
    Q_EMIT MouseMove(ButtonsOf(event->buttons()), ShiftStateOf(event->modifiers()), PixelsToTwips(pos.x()),
                     PixelsToTwips(pos.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    int r = -1, c = -1;
    HitTest(pos, &r, &c);
    const Drag drag = drag_;
    // Reset before any signal goes out, so handlers and later mouse moves find no drag in
    // progress.
    drag_ = Drag::None;
    if (drag == Drag::Resize) {
        // A click on the edge without a change of width is not reported.
        if (ColPixelWidth(dragCol_) != dragStartWidth_) {
            UpdateScrollBars();
            Q_EMIT AfterUserResize(-1, dragCol_);
        }
    } else if (drag == Drag::HeaderPress && c == dragCol_ && (explorerBar_ & ExSort)) {
        // The same column again reverses the order; another column starts ascending.
        Sort(c, sortCol_ == c ? !sortAscending_ : true);
    } else if (drag == Drag::MoveColumn && c >= FixedCols() && c != dragCol_) {
        const int from = dragCol_;
        SetColPosition(from, c);
        Q_EMIT AfterMoveColumn(from, c);
    }
    Q_EMIT MouseUp(ButtonOf(event->button()), ShiftStateOf(event->modifiers()), PixelsToTwips(pos.x()),
                   PixelsToTwips(pos.y()));
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    int r = -1, c = -1;
    HitTest(pos, &r, &c);
    mouseRow_ = r;
    mouseCol_ = c;
    Q_EMIT DblClick();
    // Qt sends the second press as a double click instead of a press, so a check box is toggled
    // once, by the first press.
    if (event->button() == Qt::LeftButton && IsDataCell(r, c) && r == row_ && c == col_ &&
        editable_ == EditKeyboardMouse && ColDataType(c) != DtBoolean && !CellButtonRect(r, c).contains(pos))
        StartEditing(nullptr);
}

// ---- outline and check boxes

void FlexGrid::ToggleCollapse(int r) {
    // Any state other than 0 counts as collapsed, so the toggle goes from those to 0 and from 0 to
    // 2.
    const int state = IsCollapsed(r) == 0 ? 2 : 0;
    bool cancel = false;
    Q_EMIT BeforeCollapse(r, state, cancel);
    if (cancel)
        return;
    data_.Row(r)->collapsed = state;
    // Has to come before MoveCursor, which scrolls the row into view and needs a layout with the
    // node already folded.
    layoutDirty_ = true;
    // A cursor inside the folded rows would vanish, so it moves up to the node. For a node at 4
    // with its end at 9, rows 5 to 8 are affected and row 9 is not.
    if (state != 0 && row_ > r && row_ < data_.NodeEnd(r))
        MoveCursor(r, col_, false, true);
    Invalidate(true);
    Q_EMIT AfterCollapse(r, state);
}

// Runs the same signals as a text edit, except StartEdit, without opening an editor. The edit
// members are filled so that handlers can read them as usual.
void FlexGrid::ToggleCheck(int r, int c) {
    if (editable_ == EditNone || editing_ || validating_)
        return;
    bool cancel = false;
    Q_EMIT BeforeEdit(r, c, cancel);
    if (cancel)
        return;
    editRow_ = r;
    editCol_ = c;
    editText_ = CheckedText(!TextIsTrue(TextMatrix(r, c)));
    comboData_.clear();
    // While set, no editor can open and no second toggle can start from within the handler.
    validating_ = true;
    Q_EMIT ValidateEdit(r, c, editText_, comboData_, cancel);
    validating_ = false;
    if (cancel)
        return;
    data_.SetText(r, c, editText_);
    Invalidate(false);
    Q_EMIT AfterEdit(r, c);
}

// ---- editor

void FlexGrid::EditCell() { StartEditing(nullptr); }

// Without initialText the editor starts with the cell's text; with it, the typed character takes
// its place. Returns true if an editor is already open.
bool FlexGrid::StartEditing(const QString* initialText) {
    if (editing_)
        return true;
    if (editable_ == EditNone || validating_ || !IsDataCell(row_, col_) || ColDataType(col_) == DtBoolean)
        return false;
    const int r = row_, c = col_;
    bool cancel = false;
    Q_EMIT BeforeEdit(r, c, cancel);
    if (cancel)
        return false;
    Q_EMIT StartEdit(r, c, cancel);
    // A handler that moved the cursor also calls the edit off, because r and c no longer name the
    // current cell.
    if (cancel || row_ != r || col_ != c)
        return false;
    editing_ = true;
    editRow_ = r;
    editCol_ = c;
    comboData_.clear();
    editText_ = initialText ? *initialText : TextMatrix(r, c);
    const Flex::ComboList list = Flex::ComboList::Parse(EffectiveComboList(c));
    QWidget* editor = nullptr;
    if (!list.Items().isEmpty()) {
        auto* combo = new QComboBox(viewport());
        combo->setEditable(list.AllowsTyping());
        combo->addItems(list.Texts());
        // A text missing from the list is kept in an editable combo; a fixed list shows no entry
        // instead of a wrong one.
        const int idx = list.IndexOfText(editText_);
        if (idx >= 0)
            combo->setCurrentIndex(idx);
        else if (combo->isEditable())
            combo->setEditText(editText_);
        else
            combo->setCurrentIndex(-1);
        // Connected after the first entry is set, because that step would otherwise overwrite
        // editText_, with an empty text for index -1.
        connect(combo, &QComboBox::currentTextChanged, this, [this](const QString& t) { editText_ = t; });
        connect(combo, &QComboBox::activated, this, [this, r, c](int) {
            bool finish = false;
            Q_EMIT ComboCloseUp(r, c, finish);
            // The combo is still sending its own signal here, so closing it waits for the event
            // loop.
            if (finish)
                QTimer::singleShot(0, this, [this] { FinishEditing(true); });
        });
        // In an editable combo the keys go to the inner line edit, which needs the filter as well.
        if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
        comboEditor_ = combo;
        editor = combo;
    } else {
        auto* line = new QLineEdit(viewport());
        line->setFrame(false);
        line->setText(editText_);
        // After a typed character the next key must append; text selected in full would be
        // replaced by it.
        if (initialText)
            line->deselect();
        else
            line->selectAll();
        connect(line, &QLineEdit::textEdited, this, [this](const QString& t) { editText_ = t; });
        lineEditor_ = line;
        editor = line;
    }
    editor->installEventFilter(this);
    PlaceEditor();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // A fixed list offers nothing to type, so it drops down at once.
    if (comboEditor_ && !initialText && !list.AllowsTyping()) {
        Q_EMIT ComboDropDown(r, c);
        comboEditor_->showPopup();
    }
    return true;
}

QWidget* FlexGrid::EditWindow() const {
    if (!editing_)
        return nullptr;
    if (lineEditor_)
        return lineEditor_;
    return comboEditor_;
}

void FlexGrid::SetEditText(const QString& text) {
    editText_ = text;
    if (lineEditor_)
        lineEditor_->setText(text);
    if (comboEditor_) {
        // Without the block, a text missing from a fixed list would clear the combo, and the
        // signal would then empty editText_ too.
        const QSignalBlocker block(comboEditor_);
        if (comboEditor_->isEditable())
            comboEditor_->setEditText(text);
        else
            comboEditor_->setCurrentIndex(comboEditor_->findText(text));
    }
}

void FlexGrid::PlaceEditor() {
    QWidget* editor = EditWindow();
    if (!editor)
        return;
    QRect rect = CellRect(editRow_, editCol_);
    // A cell scrolled out of view hides its editor, but the edit goes on and the editor returns
    // with the cell.
    if (rect.isEmpty()) {
        editor->hide();
        return;
    }
    // Leaves the cell button uncovered so that it can still be clicked.
    if (ComboList::Parse(EffectiveComboList(editCol_)).HasButton())
        rect.setRight(rect.right() - CellButtonWidth - 1);
    editor->setGeometry(rect.adjusted(0, 0, -1, -1));
    editor->show();
}

// Stores or drops the edit. On accept the order is ValidateEdit, close, store, AfterEdit, so
// AfterEdit handlers find the new text in the cell and no editor open.
void FlexGrid::FinishEditing(bool accept) {
    if (!editing_ || validating_)
        return;
    const int r = editRow_, c = editCol_;
    if (!accept) {
        CloseEditor();
        return;
    }
    const Flex::ComboList list = Flex::ComboList::Parse(EffectiveComboList(c));
    const int idx = list.IndexOfText(editText_);
    // The list's value for the shown text goes to the handler; it is empty for text that isn't in
    // the list.
    comboData_ = idx >= 0 ? list.Items()[idx].value : QString();
    bool cancel = false;
    // A message box in the handler takes the focus from the editor; the flag stops that from
    // finishing the edit a second time.
    validating_ = true;
    Q_EMIT ValidateEdit(r, c, editText_, comboData_, cancel);
    validating_ = false;
    if (!editing_)
        return;  // the handler closed the editor itself
    // The editor closes even if the handler refuses the text, and the cell then keeps its old
    // content.
    CloseEditor();
    if (cancel)
        return;
    data_.SetText(r, c, editText_);
    Invalidate(false);
    Q_EMIT AfterEdit(r, c);
}

void FlexGrid::CloseEditor() {
    if (!editing_)
        return;
    // Cleared first, since hiding the editor makes it lose focus and FinishEditing has to find
    // nothing left to do.
    editing_ = false;
    QWidget* editor = lineEditor_ ? static_cast<QWidget*>(lineEditor_) : comboEditor_.data();
    // Asked before hiding, which would move the focus away.
    const bool hadFocus = editor && (editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget()));
    if (editor) {
        editor->removeEventFilter(this);
        editor->hide();
        // Often called from the editor's own key event, so the widget has to outlive this call.
        editor->deleteLater();
    }
    lineEditor_ = nullptr;
    comboEditor_ = nullptr;
    // If the user has already gone to another widget, the focus stays there.
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    Invalidate(false);
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    QWidget* editor = EditWindow();
    const bool fromEditor = editor && (watched == editor || (comboEditor_ && watched == comboEditor_->lineEdit()));
    if (!fromEditor)
        return QAbstractScrollArea::eventFilter(watched, event);
    // An open editor keeps Esc (it cancels the edit) from a window's Esc
    // shortcut, which would close the window and store the edit.
    if (event->type() == QEvent::ShortcutOverride && KeyCodeOf(*static_cast<QKeyEvent*>(event)) == VkEscape) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (KeyCodeOf(*key)) {
        case VkReturn: FinishEditing(true); return true;
        case VkEscape: FinishEditing(false); return true;
        case VkTab:
            // The edit is finished first, so AfterEdit arrives before the cursor signals.
            FinishEditing(true);
            MoveBy(VkRight, 0);
            return true;
        case VkUp:
        case VkDown:
            // In a combo the arrow keys walk through its list and are passed on.
            if (lineEditor_) {
                const int code = KeyCodeOf(*key);
                FinishEditing(true);
                MoveBy(code, 0);
                return true;
            }
            break;
        default: break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Opening a popup, such as the context menu, is not the end of the edit.
        if (focus->reason() != Qt::PopupFocusReason) {
            // Decide once focus has settled: it may only have moved inside the editor.
            QTimer::singleShot(0, this, [this] {
                // Asked again, as the editor may have been closed before the timer ran.
                QWidget* ed = EditWindow();
                QWidget* now = QApplication::focusWidget();
                // The edit goes on while the focus is in the editor or its inner line edit, or
                // while the combo's list is open.
                if (ed && !validating_ && now != ed && !ed->isAncestorOf(now) &&
                    !(comboEditor_ && comboEditor_->view() && comboEditor_->view()->isVisible()))
                    FinishEditing(true);
            });
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace Flex
