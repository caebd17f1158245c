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
// nothing and gives its empty result. A key is a name given to a block of
// the sheet (a head or a cell's name) or a cell address, and stands for the
// number of its first column.
//
// Shapes, cell positions and page margins are in points from the sheet's
// top-left corner; a shape member gives the shape it added (nothing on no
// such sheet). The six margin fields hold a sheet's page margins in points
// as read or to be written; no member resets them.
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
    // Writes vData into every cell of the block, or, for a list of row lists
    // (as GetCellValue gives), each value into its cell; the cells a merged
    // block covers beyond its first stay empty.
    void SetCellText(int SheetNumber, int RowStart, int ColumnStart, int RowEnd, int ColumnEnd, const QVariant& vData);
    // Merges the block into one cell, which keeps the first cell's value;
    // a merged block it overlaps is merged no more.
    void MergeCells(int SheetNumber, int ColumnStart, int RowStart, int ColumnEnd, int RowEnd);
    void MergeCellsEx(int SheetNumber, const QString& ColumnStart, int RowStart, const QString& ColumnEnd, int RowEnd);
    // The block's texts centred from top to bottom and, by Alignment, left
    // (1), centred (4) or right (any other); wrapped with IsWordWrap.
    void SetCellState(int SheetNumber, int RowStart, const QString& ColKeyStart, int RowEnd, const QString& ColKeyEnd, int Alignment,
                      bool IsWordWrap);
    void SetCellStateEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int Alignment, bool IsWordWrap);
    // Clears the fill and the font colour of the block, whatever ColorIndex is.
    void SetCellColor(int SheetNumber, int RowStart, const QString& ColKeyStart, int RowEnd, const QString& ColKeyEnd, int ColorIndex);
    void SetCellColorEx(int SheetNumber, int RowStart, int ColStart, int RowEnd, int ColEnd, int ColorIndex);
    bool IsRowHidden(int SheetNumber, int lRow) const;  // false for no such row
    // The key's column number; 0 when the key names nothing on the sheet.
    int GetColumnByKey(int SheetNumber, const QString& Key) const;

    // A cell's edges. Nothing for an address that names no cell; the by-key
    // members give 0 for a key that names no column.
    std::optional<double> GetCellLeft(int SheetNumber, const QString& Column, int Row) const;
    std::optional<double> GetCellTop(int SheetNumber, const QString& Column, int Row) const;
    std::optional<double> GetCellRight(int SheetNumber, const QString& Column, int Row) const;
    std::optional<double> GetCellBottom(int SheetNumber, const QString& Column, int Row) const;
    std::optional<double> GetCellLeftByColumn(int SheetNumber, int ColumnNum, int Row) const;
    std::optional<double> GetCellTopByColumn(int SheetNumber, int ColumnNum, int Row) const;
    std::optional<double> GetCellRightByColumn(int SheetNumber, int ColumnNum, int Row) const;
    std::optional<double> GetCellBottomByColumn(int SheetNumber, int ColumnNum, int Row) const;
    double GetCellLeftByKey(int SheetNumber, const QString& Key, int Row) const;
    double GetCellTopByKey(int SheetNumber, const QString& Key, int Row) const;
    double GetCellRightByKey(int SheetNumber, const QString& Key, int Row) const;
    double GetCellBottomByKey(int SheetNumber, const QString& Key, int Row) const;

    // Shapes: lines 1.2 points wide (a light line 0.75), a rectangle or an
    // oval in the box from the begin to the end point, the differences kept
    // as given.
    std::optional<Office::Shape> AddLine(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY);
    std::optional<Office::Shape> AddLightLine(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY);
    std::optional<Office::Shape> AddRectangle(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY);
    std::optional<Office::Shape> AddEllipse(int SheetNumber, double BeginX, double BeginY, double EndX, double EndY);
    // A quarter arc from the bounding rectangle and the start and end points.
    std::optional<Office::Shape> AddArc(int SheetNumber, double nLeftRect, double nTopRect, double nRightRect, double nBottomRect,
                                        double nXStartArc, double nYStartArc, double nXEndArc, double nYEndArc);
    // A text box at the point: 9-point blue text on a half clear white fill,
    // no border, behind the other shapes.
    std::optional<Office::Shape> AddText(int SheetNumber, double BeginX, double BeginY, const QString& strText);

    // Page margins: the six fields written into one sheet or into every
    // sheet, read from a sheet (false for no such sheet), from another link,
    // or from the first sheet of a workbook file (false when it cannot be read).
    void SetPageSetupMargin(int SheetNumber);
    void SetPageSetupMarginEx();
    bool ReadPageSetupMarin(int SheetNumber);
    void ReadPageSetupMarinByExcel(const clsExcel& cExcel);
    bool ReadPageSetupMarinByFileName(const QString& sFileName);

    double mHeaderMargin = 0, mFooterMargin = 0, mTopMargin = 0, mBottomMargin = 0, mLeftMargin = 0, mRightMargin = 0;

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
    // The first and last cell of a block given by two corners in either order.
    std::optional<std::pair<Cell, Cell>> Block(const std::optional<Cell>& a, const std::optional<Cell>& b) const;
    void MergeBlock(const std::optional<Cell>& a, const std::optional<Cell>& b);
    void ClearColours(const std::optional<Cell>& a, const std::optional<Cell>& b);
    std::optional<double> Edge(const std::optional<Cell>& cell, bool across, bool far) const;
    double EdgeByKey(int SheetNumber, const QString& Key, int Row, bool across, bool far) const;
    std::optional<Office::Shape> AddShape(int SheetNumber, Office::Shape shape);
    void ReadMargins(const Office::PageMargins& margins);

    std::optional<Office::Workbook> mObjBook;
    QString mFileName;
};
