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

// Every sheet with its cell values (numbers as doubles, the rest as texts);
// nothing when the file is no readable workbook.
std::optional<Workbook> ReadXlsx(const QString& file);

}  // namespace Office
