#pragma once
// Workbooks as .xlsx files: written through libxlsxwriter, read by unzipping
// the package (minizip, the zip library the writer uses too) and parsing its
// sheet, shared-string and workbook parts.
#include "platform/office/Workbook.h"

#include <QString>
#include <optional>

namespace Office {

// Replaces the file. False, with the reason in error, when it cannot be written.
bool WriteXlsx(const QString& file, const Workbook& book, QString* error = nullptr);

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
