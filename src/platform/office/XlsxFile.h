#pragma once
// Workbooks as .xlsx files: written through libxlsxwriter, read by unzipping
// the package (minizip, the zip library the writer uses too) and parsing its
// sheet, shared-string and workbook parts.
#include "platform/office/Workbook.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace Office {

// Replaces the file. False, with the reason in error, when it cannot be written.
bool WriteXlsx(const QString& file, const Workbook& book, QString* error = nullptr);

// A workbook of one sheet written row by row as it is made, in the
// writer's constant-memory form: each row goes to the file before the next
// is taken, so a sheet of any length costs the memory of one row (texts are
// kept in their cells, not in a table shared by the sheet). Rows come in
// rising order. The file replaces an old one only at Close.
class XlsxSheetStream {
public:
    XlsxSheetStream(const QString& file, const std::vector<int>& colWidthsTwips, int frozenRows);
    ~XlsxSheetStream();
    XlsxSheetStream(const XlsxSheetStream&) = delete;
    XlsxSheetStream& operator=(const XlsxSheetStream&) = delete;
    // Row r's cells from column 0.
    void WriteRow(int r, const std::vector<Cell>& cells);
    // False, with the reason in error, when the file could not be written.
    bool Close(QString* error = nullptr);

private:
    struct Book;
    std::unique_ptr<Book> book_;
};

// Every sheet with its cell values (numbers as doubles, the rest as texts),
// the looks WriteXlsx writes (bold, fill, font colour), sizes and names;
// nothing, with the reason in error, when the file is no readable workbook
// or a cell lies beyond the format's limits (kMaxRows, kMaxColumns). Only
// the cells present take memory: a sheet and its shared texts are read as
// they inflate, and a sheet of more than 5,000,000 cells, a text longer than
// 64 K characters or a small part beyond 64 MB is refused, the error naming
// the limit.
std::optional<Workbook> ReadXlsx(const QString& file, QString* error = nullptr);

}  // namespace Office
