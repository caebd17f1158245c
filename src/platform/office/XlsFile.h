#pragma once
// Workbooks of the older binary format (.xls, Excel 97 to 2003), read
// through libfreexl. The program writes no such files: it turns them into
// .xlsx (Office::WriteXlsx). A crafted file can make the library read and
// write out of bounds, so it reads in a bounded child process
// (Os::RunBounded): such a file ends that child only, and is refused.
#include "platform/office/Workbook.h"
#include "platform/os/BoundedChild.h"

#include <QString>
#include <optional>

namespace Office {

// Every sheet with its cell values: numbers as doubles, texts as texts,
// dates and times as their text ("2024-01-31", "2024-01-31 08:30:00"), and
// each formula as the result the file saved with it (XlsFormulas.h). No
// looks, sizes or names: the reader gives none. Nothing, with the reason in
// error, when the file is no readable .xls workbook (a password-protected
// one included).
std::optional<Workbook> ReadXls(const QString& file, QString* error = nullptr);

// Sets the bounds of the reading child for the reads that follow; the ones
// they replace.
Os::ChildBounds SetXlsBounds(Os::ChildBounds bound);

}  // namespace Office
