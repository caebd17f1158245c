#pragma once
// Reading and writing the grid's contents as files: comma-separated text
// here, workbooks through hooks that the office layer installs.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Flex {

struct SheetCell {
    QString text;
    bool isText = false;  // the column holds texts: written as text even when it reads as a number
    QColor back;  // invalid: none
    QColor fore;
    bool bold = false;
    QDateTime date;  // a date column's body cell: the date it holds, for a workbook to keep as a date
};

// What the grid hands to a workbook writer: the widths in twips, and the
// cells as shown a row at a time, in order, so that a writer need never
// hold the whole sheet.
struct Sheet {
    std::vector<int> colWidths;
    int fixedRows = 0;
    int fixedCols = 0;
    int rowCount = 0;
    // Fills the cells of row r (one per column), 0 <= r < rowCount.
    std::function<void(int r, std::vector<SheetCell>& cells)> row;
};

using WorkbookWriter = std::function<bool(const QString& file, const Sheet& sheet)>;
// Reads sheet number sheetIndex (0 = the first) as rows of texts; nothing on failure.
using WorkbookReader = std::function<std::optional<std::vector<QStringList>>(const QString& file, int sheetIndex)>;

void SetWorkbookWriter(WorkbookWriter writer);
void SetWorkbookReader(WorkbookReader reader);
const WorkbookWriter& CurrentWorkbookWriter();
const WorkbookReader& CurrentWorkbookReader();

// True for a text a spreadsheet program would take for a formula: it starts
// with "=", "+", "-", "@", a tab or a carriage return, and (unless it is
// known to be a text) does not read as a plain number.
bool ReadsAsFormula(const QString& text, bool isText);
// One line of comma-separated text: fields with a comma, a quote, a line
// break or blanks at either end are quoted, inner quotes doubled. A field
// that would read as a formula gets a leading apostrophe, the mark of a
// text in spreadsheet programs; textColumns (by field, may be shorter)
// marks the fields that are texts even where they read as numbers.
QString CsvLine(const QStringList& fields, const std::vector<bool>& textColumns = {});
// Writes UTF-8 with a byte-order mark, so that spreadsheet programs read
// the Chinese texts right. False when the file cannot be written.
bool WriteCsv(const QString& file, const std::vector<QStringList>& rows, const std::vector<bool>& textColumns = {});

// The same text written field by field as it is made, the file kept in
// pieces of a megabyte: a list of any length is never held whole. The file
// replaces the old one only at Commit.
class CsvWriter {
public:
    explicit CsvWriter(const QString& file, std::vector<bool> textColumns = {});
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;
    void Field(const QString& text);
    void EndRow();
    // False when the file could not be written.
    bool Commit();

private:
    void append(QStringView text);
    void flush();
    struct File;
    std::unique_ptr<File> file_;
    std::vector<bool> textColumns_;
    QStringEncoder encoder_;
    QByteArray buffer_;
    size_t field_ = 0;
};
// What one file read for an import may hold, so that no file can exhaust
// the workstation: the file's size, one record (a line with the line
// breaks of its quoted fields), one cell and the number of records.
struct ReadBounds {
    qint64 fileBytes = 64LL * 1024 * 1024;
    qsizetype recordChars = 1024 * 1024;
    qsizetype cellChars = 64 * 1024;
    size_t rows = 200000;
};
// The refusals of the bounds, the same for every kind of file; row and
// column count from 1.
QString FileTooLarge(const ReadBounds& bounds);
QString RecordTooLong(size_t row, const ReadBounds& bounds);
QString CellTooLong(size_t row, qsizetype col, const ReadBounds& bounds);
QString TooManyRows(const ReadBounds& bounds);
QString CellHoldsNul(size_t row, qsizetype col);

// Reads UTF-8 (with or without mark), else GB18030 text; nothing when the
// file cannot be read. The apostrophe that marks a formula-like text as
// text is taken off again. The file is read piece by piece within the
// bounds: past one of them, or at a NUL character, nothing is returned and
// error says why.
std::optional<std::vector<QStringList>> ReadCsv(const QString& file, QString* error = nullptr,
                                                const ReadBounds& bounds = {});
std::vector<QStringList> ParseCsv(const QString& text);

}  // namespace Flex
