/*
 * Holds a report form as one flat list of rows, each marked with its band, and edits it by row and
 * column numbers counted from 1. Load flattens a template into these rows and ToTemplate gathers
 * them into bands again for saving, layout and export. Edits that go through changed() mark the
 * sheet modified and drop the laid-out pages, which Pages() makes anew at the next request. The
 * bound data stands apart from the form: replacing it drops the pages but does not make the sheet
 * modified.
 */
#include "platform/report/ReportSheet.h"

#include "platform/office/XlsxFile.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPictures.h"
#include "platform/report/ReportRender.h"

#include <QFile>
#include <algorithm>

namespace Report {

namespace {

constexpr double kNewColumnMm = 20;
constexpr double kMmPerPixel = 25.4 / 96;
// The order in which bands become rows of the sheet, from top to bottom; Load takes in only the
// kinds listed here.
constexpr BandKind kSheetOrder[] = {BandKind::Title,   BandKind::Header,    BandKind::DetailHeader, BandKind::Detail,
                                    BandKind::Summary, BandKind::PreFooter, BandKind::PageFooter};

}  // namespace

// A sheet has at least one column from the start; Load and SetMaxCol keep to the same rule.
Sheet::Sheet() { columns_.assign(1, kNewColumnMm); }

// Replaces the form and clears the modified mark, but leaves the bound data as it is.
void Sheet::Load(const Template& tpl) {
    rows_.clear();
    for (BandKind kind : kSheetOrder)
        if (const Band* band = tpl.BandOf(kind))
            for (const RowDef& row : band->rows) rows_.push_back({kind, row});
    columns_ = tpl.columns;
    if (columns_.empty()) columns_.assign(1, kNewColumnMm);
    page_ = tpl.page;
    rowsPerPage_ = tpl.rowsPerPage;
    rowLabel_ = tpl.rowLabel;
    templateFlag_ = tpl.templateFlag;
    modified_ = false;
    pages_.reset();
}

Template Sheet::ToTemplate() const {
    Template tpl;
    tpl.page = page_;
    tpl.columns = columns_;
    tpl.rowsPerPage = rowsPerPage_;
    tpl.rowLabel = rowLabel_;
    tpl.templateFlag = templateFlag_;
    for (const SheetRow& row : rows_) {
        // A new band begins wherever the kind changes from one row to the next: Title, Header,
        // Header, Detail gives three bands of 1, 2 and 1 rows.
        if (tpl.bands.empty() || tpl.bands.back().kind != row.band) tpl.bands.push_back({row.band, {}});
        tpl.bands.back().rows.push_back(row.def);
    }
    return tpl;
}

// The sheet is touched only once the file has been read, so a failure leaves the current form in
// place.
bool Sheet::OpenFile(const QString& file, QString* error) {
    const std::optional<Template> tpl = LoadTemplate(file, error);
    if (!tpl) return false;
    Load(*tpl);
    return true;
}

bool Sheet::SaveFile(const QString& file) {
    if (!SaveTemplate(file, ToTemplate())) return false;
    // Cleared only after a successful save; a failed one leaves the sheet marked as modified.
    modified_ = false;
    return true;
}

bool Sheet::LoadFromBuffer(const QByteArray& buffer) {
    const std::optional<Template> tpl = ParseTemplate(buffer);
    if (!tpl) return false;
    Load(*tpl);
    return true;
}

void Sheet::SetTemplateFlag(bool flag) {
    templateFlag_ = flag;
    changed();
}

// Must follow a change to the form, because the page set works on its own copy of the template and
// would go on showing the old one.
void Sheet::changed() {
    modified_ = true;
    pages_.reset();
}

void Sheet::SetMaxRow(int rows) {
    rows = std::max(0, rows);
    // Rows added at the end join the band of the last row, or the header in an empty sheet; a
    // smaller count drops rows from the end together with their cells.
    const BandKind band = rows_.empty() ? BandKind::Header : rows_.back().band;
    rows_.resize(size_t(rows), SheetRow{band, {}});
    changed();
}

void Sheet::SetMaxCol(int cols) {
    cols = std::max(1, cols);
    columns_.resize(size_t(cols), kNewColumnMm);
    for (SheetRow& row : rows_) {
        auto& cells = row.def.cells;
        cells.erase(std::remove_if(cells.begin(), cells.end(), [cols](const CellDef& c) { return c.col >= cols; }),
                    cells.end());
        // A merged cell that reaches past the new edge is cut back to it: at col 2 (counted from
        // 0) with span 3, a sheet of 4 columns leaves min(3, 4 - 2) = 2.
        for (CellDef& c : cells) c.span = std::min(c.span, cols - c.col);
    }
    changed();
}

BandKind Sheet::RowBand(int row) const {
    return row >= 1 && row <= GetMaxRow() ? rows_[size_t(row - 1)].band : BandKind::Header;
}

// Null both for a place outside the rows and for one where no cell is stored, so callers supply
// their own default.
const CellDef* Sheet::Cell(int row, int col) const {
    if (row < 1 || row > GetMaxRow()) return nullptr;
    for (const CellDef& c : rows_[size_t(row - 1)].def.cells)
        if (c.col == col - 1) return &c;
    return nullptr;
}

// With create, a row below the last one extends the sheet, but a column past the last gives null
// even then, so a text set there is dropped. The pointer leads into the row's own cells; use it
// before another cell is added to that row.
CellDef* Sheet::cellAt(int row, int col, bool create) {
    if (row < 1 || col < 1 || col > GetMaxCol()) return nullptr;
    if (row > GetMaxRow()) {
        if (!create) return nullptr;
        SetMaxRow(row);
    }
    auto& cells = rows_[size_t(row - 1)].def.cells;
    // Cells lie in column order, and the search finds either the cell or the place to insert it.
    // With cells at 0, 2 and 5, asking for column 4 (stored as 3) stops at 5 and inserts before
    // it.
    const auto at = std::find_if(cells.begin(), cells.end(), [col](const CellDef& c) { return c.col >= col - 1; });
    if (at != cells.end() && at->col == col - 1) return &*at;
    if (!create) return nullptr;
    CellDef fresh;
    fresh.col = col - 1;
    return &*cells.insert(at, fresh);
}

QString Sheet::GetCellText(int row, int col) const {
    const CellDef* c = Cell(row, col);
    return c ? c->text : QString();
}

void Sheet::SetCellText(int row, int col, const QString& text) {
    if (CellDef* c = cellAt(row, col, true)) {
        c->text = text;
        // The literal mark makes the text show as typed, brackets included; SetCellFormula clears
        // it so that expressions are filled in.
        c->literal = true;
        changed();
    }
}

void Sheet::SetCellFormula(int row, int col, const QString& text) {
    if (CellDef* c = cellAt(row, col, true)) {
        c->text = text;
        c->literal = false;
        changed();
    }
}

int Sheet::GetCellUserValue(int row, int col) const {
    const CellDef* c = Cell(row, col);
    return c ? c->userValue : 0;
}

void Sheet::SetCellUserValue(int r1, int c1, int r2, int c2, int value) {
    forRange(r1, c1, r2, c2, [value](CellDef& c) { c.userValue = value; });
}

QString Sheet::GetCellUserString(int row, int col) const {
    const CellDef* c = Cell(row, col);
    return c ? c->userString : QString();
}

void Sheet::SetCellUserString(int r1, int c1, int r2, int c2, const QString& text) {
    forRange(r1, c1, r2, c2, [&text](CellDef& c) { c.userString = text; });
}

void Sheet::SetCellPicture(int row, int col, const QString& file) {
    forRange(row, col, row, col, [&file](CellDef& c) { c.picture = file; });
}

void Sheet::SetColWidth(int c1, int c2, int pixels) {
    // Pixels count at 96 to the inch, so 96 become 25.4 mm. Columns outside the sheet are passed
    // over and a negative width becomes 0.
    for (int c = std::max(1, c1); c <= std::min(c2, GetMaxCol()); ++c)
        columns_[size_t(c - 1)] = std::max(0, pixels) * kMmPerPixel;
    changed();
}

double Sheet::ColWidthMm(int col) const { return col >= 1 && col <= GetMaxCol() ? columns_[size_t(col - 1)] : 0; }

void Sheet::InsertDataRow(int row, int count) {
    if (count < 1) return;
    // New rows go in before this row; one past the last row appends them. They take over a
    // neighbour's band and height, but none of its cells.
    row = std::clamp(row, 1, GetMaxRow() + 1);
    // The new row joins the band of the row above it (of the first row at the top).
    const int like = row > 1 ? row - 1 : 1;
    const BandKind band = rows_.empty() ? BandKind::Header : rows_[size_t(like - 1)].band;
    RowDef def;
    if (!rows_.empty()) def.height = rows_[size_t(like - 1)].def.height;
    rows_.insert(rows_.begin() + (row - 1), size_t(count), SheetRow{band, def});
    changed();
}

void Sheet::SetCellShowStyle(int r1, int c1, int r2, int c2, int style, int decimals) {
    forRange(r1, c1, r2, c2, [=](CellDef& c) {
        c.showStyle = style;
        c.decimals = decimals;
    });
}

// Takes both rows first and then both columns, unlike the range setters here, which take two
// corners. Only the top left cell records the merge, in its span and rowSpan.
void Sheet::MergeCells(int r1, int r2, int c1, int c2) {
    r1 = std::max(1, r1), c1 = std::max(1, c1);
    r2 = std::min(r2, GetMaxRow()), c2 = std::min(c2, GetMaxCol());
    if (r1 > r2 || c1 > c2) return;
    // A merge stays inside one band: it is cut at the band's end.
    while (r2 > r1 && RowBand(r2) != RowBand(r1)) --r2;
    CellDef* owner = cellAt(r1, c1, true);
    owner->span = c2 - c1 + 1;
    owner->rowSpan = r2 - r1 + 1;
    changed();
}

void Sheet::SetRangeHorzAlign(int r1, int c1, int r2, int c2, int align) {
    const Qt::Alignment h = align == 2 ? Qt::AlignHCenter : align == 3 ? Qt::AlignRight : Qt::AlignLeft;
    // Only the horizontal part is replaced; the vertical bits are carried over, so the two
    // alignments can be set in either order. A value other than 2 or 3 means left.
    forRange(r1, c1, r2, c2, [h](CellDef& c) { c.align = h | (c.align & Qt::AlignVertical_Mask); });
}

void Sheet::SetRangeVertAlign(int r1, int c1, int r2, int c2, int align) {
    // Here a value other than 1 or 3 means the middle.
    const Qt::Alignment v = align == 1 ? Qt::AlignTop : align == 3 ? Qt::AlignBottom : Qt::AlignVCenter;
    forRange(r1, c1, r2, c2, [v](CellDef& c) { c.align = v | (c.align & Qt::AlignHorizontal_Mask); });
}

void Sheet::DrawCellBorder(int r1, int c1, int r2, int c2, int lineStyle) {
    forRange(r1, c1, r2, c2, [lineStyle](CellDef& c) { c.border = lineStyle != 0; });
}

void Sheet::SetCellBold(int r1, int c1, int r2, int c2, bool bold) {
    forRange(r1, c1, r2, c2, [bold](CellDef& c) { c.bold = bold; });
}

void Sheet::SetCellFontSize(int r1, int c1, int r2, int c2, double points) {
    forRange(r1, c1, r2, c2, [points](CellDef& c) { c.size = points; });
}

void Sheet::SetOnePrintPageDetailZoneRows(int rows) {
    rowsPerPage_ = std::max(0, rows);
    changed();
}

int Sheet::countOf(BandKind band) const {
    return int(std::count_if(rows_.begin(), rows_.end(), [band](const SheetRow& r) { return r.band == band; }));
}

// Gives the last rows of the sheet to the page footer: of 10 rows, a footer of 2 takes rows 9 and
// 10. The band for freed rows is chosen before the loop, which may itself change the number of
// pre-footer rows.
void Sheet::SetPageFooterRows(int rows) {
    const int first = std::max(0, GetMaxRow() - std::max(0, rows));
    // Rows the footer gives up stay at the foot: in the pre-footer when there is one.
    const BandKind freed = GetPagePreFooterRows() > 0 ? BandKind::PreFooter : BandKind::Summary;
    for (int i = 0; i < GetMaxRow(); ++i) {
        BandKind& band = rows_[size_t(i)].band;
        if (i >= first) band = BandKind::PageFooter;
        else if (band == BandKind::PageFooter) band = freed;
    }
    changed();
}

// Counts upwards from the page footer, so set the footer first. With 10 rows and a footer of 2, a
// pre-footer of 3 takes rows 6 to 8; set the other way round, the footer would take two of its
// three rows.
void Sheet::SetPagePreFooterRows(int rows) {
    const int end = GetMaxRow() - GetPageFooterRows();
    const int first = std::max(0, end - std::max(0, rows));
    for (int i = 0; i < end; ++i) {
        BandKind& band = rows_[size_t(i)].band;
        if (i >= first) band = BandKind::PreFooter;
        else if (band == BandKind::PreFooter) band = BandKind::Summary;
    }
    changed();
}

bool Sheet::SetRowLabel(int rows) {
    rows = std::clamp(rows, 0, GetMaxRow());
    for (int r = 1; r <= rows; ++r)
        for (const CellDef& c : rows_[size_t(r - 1)].def.cells)
            if (r + c.rowSpan - 1 > rows) return false;
    rowLabel_ = rows;
    changed();
    return true;
}

void Sheet::Bind(ReportData data) {
    data_ = std::move(data);
    // The pages hold the former data and must go, but the form is unchanged, so the modified mark
    // is left alone.
    pages_.reset();
}

// Prepares the page set; a page is laid out, and this function run on it, only when it is asked
// for. The reader is held by a shared pointer because the function must be copyable and a cache is
// not, so copies of the set share one cache.
void Sheet::ReCalculate() {
    pages_ = PageSet(ToTemplate(), data_,
                     [hook = afterLayout_, folders = pictureFolders_, reader = std::make_shared<PictureReader>()](
                         Page& page, const PageSet& whole, int index) {
                         // The hook comes before the reader, so that a picture it names in a cell
                         // is still loaded for that page.
                         if (hook) hook(page, whole, index);
                         reader->Load(page, *folders);
                     });
}

// The reference lasts until the next edit, Bind or ReCalculate, which drops or replaces the set.
const PageSet& Sheet::Pages() {
    if (!pages_) ReCalculate();
    return *pages_;
}

PrintOutcome Sheet::PrintOut(const PrintRequest& request, QString* error) { return PrintPages(Pages(), page_, request, error); }

bool Sheet::PrintOut(const QString& printerName, const QString& jobName, QString* error) {
    return PrintOut(PrintRequest{printerName, jobName, false}, error) == PrintOutcome::Printed;
}

bool Sheet::SavePdf(const QString& file, QString* error) { return WritePdf(file, Pages(), page_, error); }

bool Sheet::SaveAsExcel(const QString& file, const QString& sheetName, QString* error) {
    // The workbook is built from the form and the data, not from the pages, so the layout hook and
    // the picture reader have no part in it.
    return Office::WriteXlsx(file, ToWorkbook(ToTemplate(), data_, sheetName), error);
}

}  // namespace Report
