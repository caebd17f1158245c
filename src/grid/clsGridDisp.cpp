/*
 * Loads the column layout of a grid type from the database and puts it onto grids, list boxes and
 * tree headers. CreatePage and CreatePageEx read the same GridDisp rows, the first keeping
 * whatever fields it can read, the second giving up at a bad one. Both end in Add, which keeps the
 * column list and its key index in step. Grid column 0 is the number column, so layout position n
 * belongs in grid column n and sits at n - 1 in cols_. The grid methods switch redraw and merging
 * off, style the columns, then the caption rows, and switch both on again.
 */
#include "grid/clsGridDisp.h"

#include "core/DbGlobals.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "grid/LayoutFields.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QListWidget>
#include <QTreeWidget>

using Flex::FlexGrid;

namespace {

// Reads one field of the current row into target; a missing field or an
// unreadable value leaves the target as it was.
template <class T, class Read>
void TryRead(T& target, Read read) {
    // The assignment sits inside the guarded call, so a read that throws never reaches it.
    LayoutFields::Skipping([&] { target = read(); });
}

// The order of the rows fixes the positions: the first row becomes Item(1) and grid column 1.
QString GridDispSql(int gridType) {
    return QStringLiteral("Select * From GridDisp Where GridType=") + QString::number(gridType) +
           QStringLiteral(" Order By OrderNo");
}

}  // namespace

// Takes the grid-wide settings from the first GridList row, then the columns. A missing database
// or a failed query is logged; an empty result only returns false.
bool clsGridDisp::CreatePage(int lGridType) {
    DbLink* db = gDbSys.get();
    if (!db) {
        mdlFile::WriteErrLog(this, QStringLiteral("CreatePage"), {}, QStringLiteral("没有系统数据库"));
        return false;
    }
    RecordsetPtr list = db->OpenRecordset(QStringLiteral("Select * From GridList Where GridType=") +
                                          QString::number(lGridType) + QStringLiteral(" "));
    if (!list) {
        mdlFile::WriteErrLog(this, QStringLiteral("CreatePage"), {}, db->LastErrorText());
        return false;
    }
    if (list->RecordCount() < 1) return false;
    list->MoveFirst();
    TryRead(funcList_, [&] { return LayoutFields::Text(*list, QStringLiteral("FuncList")); });
    TryRead(fixRows_, [&] { return LayoutFields::Number(*list, QStringLiteral("FixRows")); });
    TryRead(frozeCols_, [&] { return LayoutFields::Number(*list, QStringLiteral("FrozenCols")); });

    RecordsetPtr disp = db->OpenRecordset(GridDispSql(lGridType));
    if (!disp) {
        mdlFile::WriteErrLog(this, QStringLiteral("CreatePage"), {}, db->LastErrorText());
        return false;
    }
    // The GridList settings have been taken over by now, so a false from here on does not mean the
    // layout is unchanged.
    if (disp->RecordCount() < 1) return false;
    for (disp->MoveFirst(); !disp->IsEOF(); disp->MoveNext()) AddColByRs(*disp);
    return true;
}

// Reads field by field, so one bad field costs that field and not the column. A row whose key
// cannot be read counts under the empty key, and only the first such row is added.
void clsGridDisp::AddColByRs(Recordset& rs) {
    auto col = std::make_shared<clsGridCol>();
    TryRead(col->Key, [&] { return LayoutFields::Text(rs, QStringLiteral("Key")); });
    TryRead(col->Caption, [&] { return LayoutFields::Text(rs, QStringLiteral("Caption")); });
    TryRead(col->Width, [&] { return LayoutFields::Number(rs, QStringLiteral("Width")); });
    TryRead(col->DataType, [&] { return LayoutFields::Number(rs, QStringLiteral("DataType")); });
    TryRead(col->Format, [&] { return LayoutFields::Text(rs, QStringLiteral("Format")); });
    // A text that is neither yes nor no falls back to the initial value, so the column stays
    // visible.
    TryRead(col->Hidden, [&] {
        return LayoutFields::YesNo(LayoutFields::Text(rs, QStringLiteral("IsHidden"))).value_or(col->Hidden);
    });
    TryRead(col->Alignment, [&] { return LayoutFields::Number(rs, QStringLiteral("Alignment")); });
    TryRead(col->SqlNo, [&] { return LayoutFields::Number(rs, QStringLiteral("SqlNo")); });
    TryRead(col->SQLFlag, [&] { return LayoutFields::Number(rs, QStringLiteral("SQLFlag")); });
    // With gSysVer below 6 the field is not asked for and the total function stays empty.
    if (gSysVer >= 6)
        TryRead(col->TotalFunc, [&] { return LayoutFields::Text(rs, QStringLiteral("TotalFunc")); });
    TryRead(col->CostValued, [&] { return LayoutFields::Number(rs, QStringLiteral("CostValued")) != 0; });
    if (!Contains(col->Key)) Add(std::move(col));
}

// Strict counterpart of CreatePage: a missing or unreadable field ends the load at that row.
// Columns added before it stay, so a failure in row 3 leaves those of rows 1 and 2. The grid-wide
// settings are not touched, and TotalFunc and CostValued are not read.
bool clsGridDisp::CreatePageEx(DbLink& link, int lGridType) {
    RecordsetPtr disp = link.OpenRecordset(GridDispSql(lGridType));
    if (!disp) {
        mdlFile::WriteErrLog(this, QStringLiteral("CreatePageEx"), {}, link.LastErrorText());
        return false;
    }
    if (disp->RecordCount() < 1) return false;
    try {
        for (disp->MoveFirst(); !disp->IsEOF(); disp->MoveNext()) {
            const Recordset& rs = *disp;
            const QString key = LayoutFields::Text(rs, QStringLiteral("Key"));
            const QString caption = LayoutFields::Text(rs, QStringLiteral("Caption"));
            const int width = LayoutFields::Number(rs, QStringLiteral("Width"));
            const int dataType = LayoutFields::Number(rs, QStringLiteral("DataType"));
            const int alignment = LayoutFields::Number(rs, QStringLiteral("Alignment"));
            const QString format = LayoutFields::Text(rs, QStringLiteral("Format"));
            const auto hidden = LayoutFields::YesNo(LayoutFields::Text(rs, QStringLiteral("IsHidden")));
            // Without a clear yes or no the load ends here, where AddColByRs would carry on.
            if (!hidden) throw VbError::TypeMismatch();
            const int sqlNo = LayoutFields::Number(rs, QStringLiteral("SqlNo"));
            const int sqlFlag = LayoutFields::Number(rs, QStringLiteral("SQLFlag"));
            try {
                AddCol(key, caption, width, dataType, alignment, format, *hidden, sqlNo, sqlFlag, {});
            } catch (const VbError& e) {
                // Only a repeated key is passed over, and the first column with it stays; other
                // errors end the load.
                if (e.Number() != VbErr::DuplicateKey) throw;
            }
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("CreatePageEx"), {}, e);
        return false;
    }
    return true;
}

void clsGridDisp::AddCol(const QString& key, const QString& caption, int width, int dataType, int alignment,
                         const QString& format, bool hidden, int sqlNo, int sqlFlag, const QString& totalFunc) {
    // Tested before anything is built, so a refused key leaves the layout as it was.
    if (Contains(key)) throw VbError::DuplicateKey();
    auto col = std::make_shared<clsGridCol>();
    col->Key = key;
    col->Caption = caption;
    col->Width = width;
    col->DataType = dataType;
    col->Alignment = alignment;
    col->Format = format;
    col->Hidden = hidden;
    col->SqlNo = sqlNo;
    col->SQLFlag = sqlFlag;
    col->TotalFunc = totalFunc;
    Add(std::move(col));
}

// The caller must have checked the key: a second insert would redirect the index to the new column
// and leave the old one reachable by position only. The index entry comes first, while the size is
// still the new column's position (3 when three are held) and before the pointer is moved away.
void clsGridDisp::Add(ColumnPtr column) {
    index_.insert(column->Key.toLower(), int(cols_.size()));
    cols_.push_back(std::move(column));
}

int clsGridDisp::GetRowHeightMin() {
    // The raised value is stored, so a later ApplyLook uses it too: 269 becomes 300, 270 stays.
    if (rowHeightMin_ < 270) rowHeightMin_ = 300;
    return rowHeightMin_;
}

clsGridDisp::ColumnPtr clsGridDisp::Item(int position) const {
    // Positions run from 1 to Count(); position 1 is cols_[0], and 0 is refused.
    if (position < 1 || position > Count()) throw VbError::SubscriptOutOfRange();
    return cols_[size_t(position - 1)];
}

clsGridDisp::ColumnPtr clsGridDisp::Item(const QString& key) const {
    const auto it = index_.constFind(key.toLower());
    if (it == index_.constEnd()) throw VbError::SubscriptOutOfRange();
    return cols_[size_t(*it)];
}

bool clsGridDisp::Contains(const QString& key) const { return index_.contains(key.toLower()); }

// Empties list and index together, since the index holds positions in the list. The grid-wide
// settings and the search text stay.
void clsGridDisp::Clear() {
    cols_.clear();
    index_.clear();
}

// The copy keeps the settings but shares the column objects, so a change to a column shows in both
// layouts. Adding the columns anew rebuilds the index: of A, B, C without B, C moves from position
// 3 to 2.
clsGridDisp clsGridDisp::Without(const QStringList& keys) const {
    clsGridDisp copy = *this;
    copy.Clear();
    for (const ColumnPtr& col : cols_)
        if (!keys.contains(col->Key, Qt::CaseInsensitive)) copy.Add(col);
    return copy;
}

// ---- styling

void clsGridDisp::ApplyLook(FlexGrid& grid) const {
    grid.SetWordWrap(wordWrap_ != 0);
    grid.SetRowHeightMin(rowHeightMin_);
}

void clsGridDisp::StyleColumn(FlexGrid& grid, int c, const clsGridCol& col, bool captions) const {
    grid.SetColKey(c, col.Key);
    // The caption goes into every caption row, so that equal neighbours can merge into one
    // heading. With no caption rows the range would end at row -1, hence the test.
    if (captions && fixRows_ > 0) grid.SetCell(Flex::CellProp::Text, 0, c, fixRows_ - 1, c, col.Caption);
    grid.SetColWidth(c, col.Width);
    grid.SetColDataType(c, col.DataType);
    grid.SetColData(c, col.TotalFunc);  // the sums of the total rows (GridCells::IsSummed)
    grid.SetColFormat(c, col.Format);
    grid.SetColHidden(c, col.Hidden);
    grid.SetColAlignment(c, col.Alignment);
    // Clears a pick list set on the column earlier; callers that need one must set it after
    // styling.
    grid.SetColComboList(c, {});
    grid.SetFixedAlignment(c, Flex::AlignCenterCenter);
    // Only allows merging; the grid's merge mode, set last by the callers, limits it to the fixed
    // cells.
    grid.SetMergeCol(c, true);
}

void clsGridDisp::StyleCaptionRows(FlexGrid& grid) const {
    for (int r = 0; r < fixRows_; ++r) {
        grid.SetMergeRow(r, true);
        // A single caption row is 350 high; several get 250 each, so two rows take 500.
        grid.SetRowHeight(r, fixRows_ == 1 ? 350 : 250);
    }
}

void clsGridDisp::LoadToGrid(FlexGrid& grid, bool bCaption) const {
    grid.SetRedraw(false);
    grid.SetCols(Count() + 1);
    grid.SetFixedCols(1);
    if (bCaption) {
        // Going through zero rows drops the old contents, so the caption rows start out empty.
        grid.SetRows(0);
        grid.SetRows(fixRows_);
        grid.SetFixedRows(fixRows_);
    }
    grid.SetFrozenCols(frozeCols_);
    // The number column is never narrower than 250: a width of 0 gives 250, one of 300 stays.
    grid.SetColWidth(0, fixColWidth_ > 250 ? fixColWidth_ : 250);
    grid.SetMergeCells(Flex::MergeNever);
    ApplyLook(grid);
    for (int n = 1; n <= Count(); ++n) StyleColumn(grid, n, *cols_[size_t(n - 1)], bCaption);
    if (bCaption) StyleCaptionRows(grid);
    grid.SetMergeCells(Flex::MergeFixedOnly);
    grid.SetRedraw(true);
}

// Works by position alone: column n gets the key and caption of layout column n, whatever it held.
// The grid must already have these columns and the layout's number of caption rows.
void clsGridDisp::UpdateGridDisp(FlexGrid& grid) const {
    grid.SetRedraw(false);
    grid.SetMergeCells(Flex::MergeNever);
    ApplyLook(grid);
    for (int n = 1; n <= Count(); ++n) StyleColumn(grid, n, *cols_[size_t(n - 1)], true);
    StyleCaptionRows(grid);
    grid.SetMergeCells(Flex::MergeFixedOnly);
    grid.SetRedraw(true);
}

void clsGridDisp::UpdateGridDispEx(FlexGrid* grid) {
    if (!grid) return;
    grid->SetRedraw(false);
    grid->SetMergeCells(Flex::MergeNever);
    // Taken before any styling, because the caption range and the caption rows below are counted
    // by fixRows_. This changes the layout itself, not just the grid.
    fixRows_ = grid->FixedRows();
    frozeCols_ = grid->FrozenCols();
    ApplyLook(*grid);
    for (int n = 1; n <= Count(); ++n) {
        const clsGridCol& col = *cols_[size_t(n - 1)];
        // Looked up anew on each pass, since every move shifts other columns. With C, A, B in the
        // grid and A, B, C in the layout, moving A to 1 gives A, C, B, then moving B to 2 gives A,
        // B, C.
        const int c = grid->ColIndex(col.Key);
        if (c < 0) {
            // Drawing must be switched on again before leaving, or the grid would stay frozen.
            grid->SetRedraw(true);
            return;
        }
        StyleColumn(*grid, c, col, true);
        grid->SetColPosition(c, n);
    }
    StyleCaptionRows(*grid);
    grid->SetMergeCells(Flex::MergeFixedOnly);
    grid->SetRedraw(true);
}

// ---- lists

void clsGridDisp::LoadToListBox(QListWidget& lstBox) const {
    // Appends to what the box holds; hidden columns are listed too.
    for (const ColumnPtr& col : cols_) lstBox.addItem(col->Key + QLatin1Char('|') + col->Caption);
}

void clsGridDisp::LoadToListView(QTreeWidget& lstView) const {
    lstView.setColumnCount(0);
    auto* header = new QTreeWidgetItem();
    for (int i = 0; i < Count(); ++i) {
        header->setText(i, cols_[size_t(i)]->Caption);
        // The key travels with the heading, as the caption alone need not identify the column.
        header->setData(i, Qt::UserRole, cols_[size_t(i)]->Key);
    }
    lstView.setColumnCount(Count());
    lstView.setHeaderItem(header);
    // Widths come last, once the columns exist, and are converted because the layout keeps twips.
    for (int i = 0; i < Count(); ++i) lstView.setColumnWidth(i, Flex::TwipsToPixels(cols_[size_t(i)]->Width));
}
