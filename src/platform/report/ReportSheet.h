#pragma once
// A template as one sheet of cells, the way the report layer works on it:
// rows and columns counted from 1, each cell with its text, a whole number
// and a hidden string kept for the system, merges, borders and number
// styles; the page settings; the bound data; the filled pages, the printout
// and the workbook. The bands of the template are the sheet's rows in
// order, title first, page footer last.
#include "platform/report/PrintJob.h"
#include "platform/report/ReportLayout.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

namespace Report {

struct SheetRow {
    BandKind band = BandKind::Header;
    RowDef def;
};

class Sheet {
public:
    Sheet();

    // Files and the memory copy. A failed open leaves the sheet as it was.
    bool OpenFile(const QString& file, QString* error = nullptr);
    bool SaveFile(const QString& file);
    QByteArray SaveToBuffer() const { return TemplateJson(ToTemplate()); }
    bool LoadFromBuffer(const QByteArray& buffer);
    void Load(const Template& tpl);
    Template ToTemplate() const;
    // True after any change since the last open, load or save.
    bool Modified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }
    bool TemplateFlag() const { return templateFlag_; }
    void SetTemplateFlag(bool flag);

    int GetMaxRow() const { return int(rows_.size()); }
    int GetMaxCol() const { return int(columns_.size()); }
    void SetMaxRow(int rows);
    void SetMaxCol(int cols);
    BandKind RowBand(int row) const;

    QString GetCellText(int row, int col) const;
    // A text shown as it is.
    void SetCellText(int row, int col, const QString& text);
    // A text with fields in brackets, or a formula ("=Sum(Amount)").
    void SetCellFormula(int row, int col, const QString& text);
    int GetCellUserValue(int row, int col) const;
    void SetCellUserValue(int r1, int c1, int r2, int c2, int value);
    QString GetCellUserString(int row, int col) const;
    void SetCellUserString(int r1, int c1, int r2, int c2, const QString& text);
    void SetCellPicture(int row, int col, const QString& file);
    // The cell at (row, col); null where the sheet has none.
    const CellDef* Cell(int row, int col) const;

    void SetColWidth(int c1, int c2, int pixels);  // on a 96 dpi screen
    double ColWidthMm(int col) const;
    // A new empty row at row, in the band of the row above it; row and the rows below move one down.
    void InsertDataRow(int row, int count = 1);
    void SetCellShowStyle(int r1, int c1, int r2, int c2, int style, int decimals);
    // Note the order of the arguments: rows first, then columns.
    void MergeCells(int r1, int r2, int c1, int c2);
    // 1 left, 2 centre, 3 right.
    void SetRangeHorzAlign(int r1, int c1, int r2, int c2, int align);
    // 1 top, 2 centre, 3 bottom.
    void SetRangeVertAlign(int r1, int c1, int r2, int c2, int align);
    // Line style 0 takes the borders away, any other draws them.
    void DrawCellBorder(int r1, int c1, int r2, int c2, int lineStyle);
    void SetCellBold(int r1, int c1, int r2, int c2, bool bold);
    void SetCellFontSize(int r1, int c1, int r2, int c2, double points);

    // The designer's edits (ReportSheetEdit.cpp). count copies of the rows
    // fromRow ... toRow, texts and layout, go in directly below row.
    void CopyInsertRows(int row, int count, int fromRow, int toRow);
    void DeleteRows(int r1, int r2);
    // A new column before col (widths and cells move right), and columns taken out.
    void InsertCol(int col);
    void DeleteCols(int c1, int c2);
    // Cells of a range emptied of text, marks and format; their place kept.
    void ClearCells(int r1, int c1, int r2, int c2);
    // In rows r1 ... r2, the cells from c1 on move one column right (insert)
    // or the range's cells go and those right of it move left (delete).
    void InsertCells(int r1, int c1, int r2);
    void DeleteCells(int r1, int c1, int r2, int c2);
    // One merged cell over the range, or every merge in it undone.
    void CombineCells(int r1, int c1, int r2, int c2, bool combine);
    // The border parts of a range (0 all lines, 1 outline, 2 top, 3 bottom,
    // 4 left, 5 right, 6 top and bottom, 7 left and right, 8 inner, 9 inner
    // horizontal, 10 inner vertical) drawn in a line style (below 0: thin) or cleared.
    void DrawCellBorder(int r1, int c1, int r2, int c2, int lineStyle, int part);
    void ClearCellBorder(int r1, int c1, int r2, int c2, int part);
    void SetCellItalic(int r1, int c1, int r2, int c2, bool on);
    void SetCellUnderline(int r1, int c1, int r2, int c2, bool on);
    void SetCellFontName(int r1, int c1, int r2, int c2, const QString& name);
    void SetCellBackColor(int r1, int c1, int r2, int c2, const QString& color);
    void SetCellTextColor(int r1, int c1, int r2, int c2, const QString& color);
    void SetCellSlash(int r1, int c1, int r2, int c2, bool on);

    int GetOnePrintPageDetailZoneRows() const { return rowsPerPage_; }
    void SetOnePrintPageDetailZoneRows(int rows);
    int GetPageFooterRows() const { return countOf(BandKind::PageFooter); }
    void SetPageFooterRows(int rows);
    int GetPagePreFooterRows() const { return countOf(BandKind::PreFooter); }
    void SetPagePreFooterRows(int rows);
    int GetRowLabel() const { return rowLabel_; }
    // False, and nothing changed, when a merged cell reaches across the last fixed row.
    bool SetRowLabel(int rows);
    const PageSetup& PageSettings() const { return page_; }
    void SetPageSettings(const PageSetup& page);

    // The data the next ReCalculate fills in: a head, lines (one detail band
    // each) and the report variables. Changing it drops the laid-out pages.
    ReportData& Data() {
        pages_.reset();
        return data_;
    }
    const ReportData& BoundData() const { return data_; }
    void Bind(ReportData data);
    // Finds where the pages break; each page is filled when it is shown or
    // printed. A later change of a cell shows in the pages too.
    void ReCalculate();
    const PageSet& Pages();
    // Runs over every page as it is made, before it is shown or printed: the
    // window's pictures replace cell texts there. Kept when a template is loaded.
    void SetAfterLayout(PageSet::Finish hook) { afterLayout_ = std::move(hook); }
    // The folders whose pictures the pages show (ReportPictures.h), read as
    // each page is made; none until set.
    void SetPictureFolders(QStringList folders) { *pictureFolders_ = std::move(folders); }

    // A print of the pages (PrintJob.h).
    PrintOutcome PrintOut(const PrintRequest& request, QString* error = nullptr);
    // Printed without a question on the printer while it is installed
    // (empty: the one found as PrintJob.h says); true when it went.
    bool PrintOut(const QString& printerName, const QString& jobName, QString* error = nullptr);
    bool SavePdf(const QString& file, QString* error = nullptr);
    // The filled sheet as a workbook file (.xlsx).
    bool SaveAsExcel(const QString& file, const QString& sheetName, QString* error = nullptr);

private:
    CellDef* cellAt(int row, int col, bool create);
    template <typename F>
    void forRange(int r1, int c1, int r2, int c2, F apply);
    int countOf(BandKind band) const;
    void changed();

    std::vector<SheetRow> rows_;
    std::vector<double> columns_;
    PageSetup page_;
    int rowsPerPage_ = 0, rowLabel_ = 0;
    bool templateFlag_ = false, modified_ = false;
    ReportData data_;
    std::optional<PageSet> pages_;
    PageSet::Finish afterLayout_;
    std::shared_ptr<QStringList> pictureFolders_ = std::make_shared<QStringList>();
};

template <typename F>
void Sheet::forRange(int r1, int c1, int r2, int c2, F apply) {
    for (int r = std::max(1, r1); r <= std::min(r2, GetMaxRow()); ++r)
        for (int c = std::max(1, c1); c <= std::min(c2, GetMaxCol()); ++c)
            if (CellDef* cell = cellAt(r, c, true)) apply(*cell);
    changed();
}

}  // namespace Report
