#pragma once
// FlexGrid: the grid control of every list, bill and report window.
//
// Naming: the members carry the names the system's code uses for the grid.
// A property P is read with P() and written with SetP(value); an indexed
// property takes its indexes first: ColKey(c) / SetColKey(c, key),
// TextMatrix(r, c) / SetTextMatrix(r, c, text). Rows and columns count from
// 0, the fixed (caption) rows and columns first. Sizes and mouse positions
// are in twips (15 per pixel). An index outside the grid makes a setter do
// nothing and a getter return an empty value (−1 for indexes).
//
// Cells keep exactly the text the code wrote; a column's format changes only
// what is shown. Check-box columns (data type 11) read a cell as ticked when
// its text is "True" or a number other than 0, and write "1" or "0".
//
// Events are signals. Those that can be cancelled, or whose arguments a
// handler may change, pass them by reference; connect them in the GUI thread
// (the default connection then calls the handler directly).
//
// Loading many rows: switch Redraw off, set Rows once and fill with
// SetTextMatrix or SetRowTexts, then switch Redraw on; while Redraw is off
// nothing is drawn and the cursor and selection signals stay silent.
#include "platform/flexgrid/FlexTypes.h"
#include "platform/flexgrid/GridData.h"
#include "platform/flexgrid/GridFile.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QVariant>

class QLineEdit;
class QComboBox;

namespace Flex {

class FlexGrid;

// A row seen as an outline node. It holds the row index, so it is valid
// until rows are inserted or removed above it.
class GridNode {
public:
    GridNode() = default;
    GridNode(FlexGrid* grid, int row) : grid_(grid), row_(row) {}

    bool IsValid() const;
    int Row() const { return IsValid() ? row_ : -1; }
    int Level() const;
    int Children() const;
    bool Expanded() const;
    void SetExpanded(bool expanded) const;
    // The related node (NodeRelation); an invalid node when there is none.
    GridNode GetNode(int relation) const;
    // Adds an outline row in the given relation to this node and returns it;
    // text goes into the outline column.
    GridNode AddNode(int relation, const QString& text = {}) const;
    // Moves the node with all its rows among its siblings (NodeMove).
    void Move(int moveCode) const;

private:
    FlexGrid* grid_ = nullptr;
    int row_ = -1;
};

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- structure
    int Rows() const { return data_.Rows(); }
    void SetRows(int n);
    int Cols() const { return data_.Cols(); }
    void SetCols(int n);
    int FixedRows() const { return data_.FixedRows(); }
    void SetFixedRows(int n);
    int FixedCols() const { return data_.FixedCols(); }
    void SetFixedCols(int n);
    int FrozenCols() const { return frozenCols_; }
    void SetFrozenCols(int n);

    // Current cell and selection end.
    int Row() const { return row_; }
    void SetRow(int r);
    int Col() const { return col_; }
    void SetCol(int c);
    int RowSel() const { return rowSel_; }
    void SetRowSel(int r);
    int ColSel() const { return colSel_; }
    void SetColSel(int c);
    // Makes (r1, c1) current and (r2, c2) the other corner of the selection.
    void Select(int r1, int c1, int r2 = -1, int c2 = -1);

    int TopRow();
    void SetTopRow(int r);
    int BottomRow();
    int LeftCol();
    void SetLeftCol(int c);
    int RightCol();
    // Scrolls so that the cell shows.
    void ShowCell(int r, int c);

    bool Redraw() const { return redraw_; }
    void SetRedraw(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool on);
    int RowHeightMin() const { return rowHeightMin_; }
    void SetRowHeightMin(int twips);
    int Editable() const { return editable_; }
    void SetEditable(int mode);
    int SelectionMode() const { return selectionMode_; }
    void SetSelectionMode(int mode);
    int ExplorerBar() const { return explorerBar_; }
    void SetExplorerBar(int bits);
    int AllowUserResizing() const { return userResize_; }
    void SetAllowUserResizing(int mode);
    int MergeCells() const { return mergeCells_; }
    void SetMergeCells(int mode);
    int OutlineCol() const { return outlineCol_; }
    void SetOutlineCol(int c);
    int OutlineBar() const { return outlineBar_; }
    void SetOutlineBar(int style);
    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    double FontSize() const;
    void SetFontSize(double points);
    // Fits the widths of columns c1..c2 (c2 −1: c1 only) to their texts.
    void AutoSize(int c1, int c2 = -1, int extraTwips = 0);
    // Widens column c until the texts of the rows show whole; never narrows it.
    void WidenToFit(int c, const QList<int>& rows);

    // ---- columns
    QString ColKey(int c) const;
    void SetColKey(int c, const QString& key);
    int ColIndex(const QString& key) const { return data_.ColIndex(key); }
    int ColIndex(QLatin1String key) const { return data_.ColIndex(key); }
    // Moves column c to position pos.
    void SetColPosition(int c, int pos);
    int ColWidth(int c) const;
    void SetColWidth(int c, int twips);
    int ColDataType(int c) const;
    void SetColDataType(int c, int type);
    QString ColFormat(int c) const;
    void SetColFormat(int c, const QString& format);
    bool ColHidden(int c) const;
    void SetColHidden(int c, bool hidden);
    int ColAlignment(int c) const;
    void SetColAlignment(int c, int alignment);
    int FixedAlignment(int c) const;
    void SetFixedAlignment(int c, int alignment);
    QString ColComboList(int c) const;
    void SetColComboList(int c, const QString& list);
    bool MergeCol(int c) const;
    void SetMergeCol(int c, bool merge);
    QVariant ColData(int c) const;
    void SetColData(int c, const QVariant& value);
    int ColPos(int c);  // left edge in twips, −1 when not shown

    // ---- rows
    QVariant RowData(int r) const;
    void SetRowData(int r, const QVariant& value);
    int RowHeight(int r) const;
    void SetRowHeight(int r, int twips);
    bool RowHidden(int r) const;
    void SetRowHidden(int r, bool hidden);
    void SetRowPosition(int r, int pos);
    bool IsSubtotal(int r) const;
    void SetIsSubtotal(int r, bool subtotal);
    int RowOutlineLevel(int r) const;
    void SetRowOutlineLevel(int r, int level);
    int IsCollapsed(int r) const;
    void SetIsCollapsed(int r, int state);
    bool MergeRow(int r) const;
    void SetMergeRow(int r, bool merge);
    int RowPos(int r);  // top edge in twips, −1 when not shown
    // Adds a row from tab-separated texts (column 0 first) before index,
    // or at the end when index is −1.
    void AddItem(const QString& tabbedTexts, int index = -1);
    // Removes row index, or the last row when index is −1.
    void RemoveItem(int index = -1);
    // Removes the listed rows (any order; indexes outside the grid are
    // ignored) in one pass.
    void RemoveRows(const std::vector<int>& rows);
    // Writes texts into row r from column firstCol on.
    void SetRowTexts(int r, int firstCol, const QStringList& texts);

    int SelectedRows();
    int SelectedRow(int i);  // the i-th selected row in grid order, −1 past the end
    bool IsSelected(int r) const;
    void SetIsSelected(int r, bool selected);

    // ---- cells
    QString TextMatrix(int r, int c) const { return data_.Text(r, c); }
    // The stored text without a copy, for reading many cells; valid until the cell is written.
    QStringView TextView(int r, int c) const;
    void SetTextMatrix(int r, int c, const QString& text);
    QString Text() const { return TextMatrix(row_, col_); }
    void SetText(const QString& text) { SetTextMatrix(row_, col_, text); }
    // A property of the range r1..r2 × c1..c2 (r2, c2 −1: the same as r1, c1);
    // reading gives the value of the first cell.
    QVariant Cell(CellProp prop, int r1, int c1, int r2 = -1, int c2 = -1) const;
    void SetCell(CellProp prop, int r1, int c1, int r2, int c2, const QVariant& value);
    void SetCell(CellProp prop, int r, int c, const QVariant& value) { SetCell(prop, r, c, r, c, value); }
    // Edge positions and sizes of the current cell, in twips.
    int CellLeft();
    int CellTop();
    int CellWidth();
    int CellHeight();
    // The row whose cell in column col (−1: the row data) holds item, from
    // row start (−1: the first data row); −1 when none does.
    int FindRow(const QString& item, int start = -1, int col = -1, bool caseSensitive = true,
                bool fullMatch = true) const;
    void Sort(int col, bool ascending);

    // ---- editing
    // Opens the editor on the current cell (after BeforeEdit and StartEdit).
    void EditCell();
    bool IsEditing() const { return editing_; }
    QWidget* EditWindow() const;
    QString EditText() const { return editText_; }
    void SetEditText(const QString& text);
    // A list used for the edits that follow instead of the column's list
    // (set in BeforeEdit); empty: the column's list.
    QString ComboList() const { return comboList_; }
    void SetComboList(const QString& list) { comboList_ = list; }
    // The value of the chosen list item during ValidateEdit, empty when typed.
    QString ComboData() const { return comboData_; }
    // Closes the editor, storing its text when accept is true.
    void FinishEditing(bool accept = true);

    // ---- outline
    GridNode GetNode(int r);
    int GetNodeRow(int r, int relation) const;

    // Rows and columns under the mouse at its last event, −1 outside cells.
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // ---- files
    // FileCommaText or FileWorkbook; options SaveOption bits. Hidden columns
    // are left out. False when the file cannot be written or no workbook
    // writer is installed.
    bool SaveGrid(const QString& file, int format, int options = SaveFixedRows | SaveFixedCols);
    // Reads a file into the grid with its first field at (firstRow, firstCol),
    // growing the grid as needed; rows and columns before stay as they are.
    bool LoadGrid(const QString& file, int format, int sheetIndex = 0, int firstRow = 0, int firstCol = 0);

    // Read access for code that walks the contents at speed.
    const GridData& Data() const { return data_; }

Q_SIGNALS:
    void BeforeEdit(int row, int col, bool& cancel);
    void StartEdit(int row, int col, bool& cancel);
    void ValidateEdit(int row, int col, QString& editText, const QString& comboValue, bool& cancel);
    void AfterEdit(int row, int col);
    void CellButtonClick(int row, int col);
    void ComboDropDown(int row, int col);
    void ComboCloseUp(int row, int col, bool& finishEdit);
    void BeforeUserResize(int row, int col, bool& cancel);
    void AfterUserResize(int row, int col);
    void AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);
    void AfterSelChange(int oldRowSel, int oldColSel, int newRowSel, int newColSel);
    void BeforeScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol, bool& cancel);
    void AfterScroll(int oldTopRow, int oldLeftCol, int newTopRow, int newLeftCol);
    void BeforeCollapse(int row, int state, bool& cancel);
    void AfterCollapse(int row, int state);
    void AfterSort(int col, bool ascending);
    void AfterMoveColumn(int col, int position);
    void KeyDown(int& keyCode, int shift);
    void KeyPress(int& keyAscii);
    void KeyUp(int& keyCode, int shift);
    void BeforeMouseDown(int button, int shift, int x, int y, bool& cancel);
    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void DblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridNode;

    // The text a file gets for a cell (SaveGrid).
    QString savedText(int r, int c) const;
    // The width in twips that shows the cell's text whole, margins included.
    int fittingWidth(const QFontMetrics& metrics, int r, int c) const;

    // Layout: which rows and columns show in the scrolling panes and where.
    struct Layout {
        std::vector<int> rows;        // data rows shown, in order
        std::vector<qint64> rowTops;  // their tops in pixels from the first one; one more at the end
        std::vector<int> fixedRows;   // fixed rows shown
        std::vector<int> leftCols;    // fixed and frozen columns shown
        std::vector<int> cols;        // scrolling columns shown
        std::vector<qint64> colLefts;
        int fixedHeight = 0;
        int leftWidth = 0;
    };
    struct Span {
        int r1, c1, r2, c2;
    };
    enum class Drag { None, Select, Resize, MoveColumn, HeaderPress };
    static constexpr int CellButtonWidth = 18;  // pixels of the "..." button

    // FlexGridView.cpp: layout, geometry and painting.
    void Invalidate(bool layoutChanged);
    void EnsureLayout();
    void UpdateScrollBars();
    int RowPixelHeight(int r) const;
    int ColPixelWidth(int c) const;
    int DefaultRowPixelHeight() const;
    QRect CellRect(int r, int c);  // viewport pixels; empty when not shown
    int ColX(int c);               // left edge in viewport pixels, −1 when not shown
    int RowY(int r);
    bool HitTest(const QPoint& pos, int* row, int* col);
    int ScrollRowIndex() const;
    int ScrollColIndex() const;
    bool CanMerge(int r, int c) const;
    void PaintPane(QPainter& p, const std::vector<int>& rows, const std::vector<int>& cols, const QRect& area);
    Span MergedSpanIn(const std::vector<int>& rows, const std::vector<int>& cols, int i, int j) const;
    void PaintCell(QPainter& p, const QRect& rect, int r, int c);
    void DrawOutline(QPainter& p, QRect& rect, int r);
    QRect OutlineButtonRect(const QRect& cell, int r) const;
    bool RowHasChildren(int r) const;
    Qt::Alignment QtAlignment(int code, const QString& text, int dataType) const;

    // FlexGridInput.cpp: cursor, selection, keys, mouse and the editor.
    void ClampCursor();
    void MoveCursor(int r, int c, bool extend, bool fromUser);
    void SetSelEnd(int r, int c);
    void SelectListRange(int r1, int r2, bool clearOthers);
    void NotifyCursor(int oldRow, int oldCol, int oldRowSel, int oldColSel);
    int NextVisibleRow(int r, int step) const;
    int NextVisibleCol(int c, int step) const;
    bool StartEditing(const QString* initialText);
    void CloseEditor();
    void PlaceEditor();
    void ToggleCheck(int r, int c);
    void ToggleCollapse(int r);
    int ResizeColumnAt(const QPoint& pos);
    QRect CellButtonRect(int r, int c);
    void MoveBy(int code, int shift);
    bool IsDataCell(int r, int c) const;
    QString EffectiveComboList(int c) const;

    GridData data_;
    int frozenCols_ = 0;
    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    bool redraw_ = true;
    bool wordWrap_ = false;
    int rowHeightMin_ = 0;
    int editable_ = EditNone;
    int selectionMode_ = SelFree;
    int explorerBar_ = 0;
    int userResize_ = ResizeColumns;
    int mergeCells_ = MergeNever;
    int outlineCol_ = 0;
    int outlineBar_ = 0;
    QString tag_;
    int sortCol_ = -1;
    bool sortAscending_ = true;

    Layout layout_;
    bool layoutDirty_ = true;
    bool selectionDirty_ = true;
    std::vector<int> selectedRows_;
    int lastTop_ = -1, lastLeft_ = -1;
    bool settingScroll_ = false;
    bool relayoutQueued_ = false;
    bool validating_ = false;

    // Editing.
    bool editing_ = false;
    int editRow_ = -1, editCol_ = -1;
    QString editText_;
    QString comboList_;
    QString comboData_;
    QPointer<QLineEdit> lineEditor_;
    QPointer<QComboBox> comboEditor_;

    // Mouse.
    int mouseRow_ = -1, mouseCol_ = -1;
    Drag drag_ = Drag::None;
    int dragCol_ = -1;
    int dragStartX_ = 0;
    int dragStartWidth_ = 0;
    int anchorRow_ = -1;
    QPoint pressPos_;
};

}  // namespace Flex
