#pragma once
// One link to a workbook file, in the manner of the spreadsheet automation
// the system's callers were written against: open the file, read and write
// its cells, names and sizes, close it saving or not. Every caller makes a
// new link for each file.
//
// Addressing: sheets, rows and column numbers count from 1; a column number
// becomes the one letter 64 + n, so only 1 to 26 address a column (any other
// addresses nothing and the member does nothing); column letters go up to XFD.
// A cell name is a defined name "NAME" + the given text. Widths and heights
// pass in twips and reach the sheet divided by the screen's twips per pixel
// (15 at 96 dpi): a height of 300 gives the row height 20, a width of 1500 the
// column width 100. A member given an address that names no cell does
// nothing and gives its empty result.
#include "platform/office/Workbook.h"

#include <QString>
#include <QVariant>
#include <optional>

class clsExcel {
public:
    // Reads the workbook file; false when it cannot be read (the link then
    // holds nothing and every member gives its empty result).
    bool OpenExcelBook(const QString& sFileName, bool IsVisible = false);
    // Ends the link. With bSaveBooks the link's own workbook is written back
    // to its file; false when that write fails (error says why).
    bool CloseExcel(bool bSaveBooks, QString* error = nullptr);

    int SheetCount() const;
    QString SheetName(int sNum) const;  // "" for no such sheet

    QVariant GetCell(int SheetNumber, int Row, const QString& ColKey) const;
    QVariant GetCellByColumn(int SheetNumber, int Row, int Col) const;
    // The cell named "NAME" + Name; the prefix is not added again when Name
    // begins with it in any case.
    QVariant GetCellByName(int SheetNumber, const QString& Name) const;
    // The block from (RowStart, ColumnStart) to (RowEnd, ColumnEnd), rows
    // first, as a list of row lists; empty for a block that names no cells.
    QVariant GetCellValue(int SheetNumber, int RowStart, int ColumnStart, int ColumnEnd, int RowEnd) const;

    // Names the cell "NAME" + pValue.
    void WriteCellName(const QVariant& pValue, int SheetNumber, const QString& Column, int Row);
    // The cell's name less a leading "NAME"; "" for a cell without a name.
    QString GetCellName(int SheetNumber, const QString& Column, int Row) const;

    // Writes vData into the cell of column number Column and the row given as text.
    void SetCell(int SheetNumber, const QString& Row, int Column, QVariant vData);
    // Clears the fill and the font colour of the block, whatever ColorIndex is.
    void SetCellColorEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int ColorIndex);

    void SetColumnWidth(int SheetNumber, const QString& ColumnStart, const QString& ColumnEnd, double ColumnWidth);
    double GetColumnWidth(int SheetNumber, const QString& Column) const;  // 0 for no such column
    void SetRowHeight(int SheetNumber, int RowStart, int RowEnd, double RowHeight);
    double GetRowHeight(int SheetNumber, int Row) const;  // 0 for no such row

    // The sheet's own units of a column's width and a row's height (what a
    // spreadsheet shows as ColumnWidth and RowHeight).
    double ColumnWidthOnSheet(int SheetNumber, const QString& Column) const;
    double RowHeightOnSheet(int SheetNumber, int Row) const;

    // The screen's twips per pixel across: 1440 / its dots per inch.
    static double TwipsPerPixel();

private:
    struct Cell {
        int sheet, row, col;  // from 0
    };
    Office::Worksheet* Sheet(int SheetNumber);
    const Office::Worksheet* Sheet(int SheetNumber) const;
    std::optional<Cell> AtIndex(int SheetNumber, int col, qint64 row) const;
    std::optional<Cell> At(int SheetNumber, const QString& letters, qint64 row) const;
    std::optional<Cell> AtNumber(int SheetNumber, int columnNumber, qint64 row) const;
    QVariant ValueAt(const std::optional<Cell>& cell) const;

    std::optional<Office::Workbook> mObjBook;
    QString mFileName;
};
