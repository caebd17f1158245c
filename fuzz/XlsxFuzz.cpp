// The .xlsx reader on any bytes (a zip of XML parts): a workbook whose
// cells lie inside the sheet's bounds, or a refusal with a reason.
#include "FuzzFile.h"
#include "platform/office/XlsxFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString why;
    const auto book = Office::ReadXlsx(Fuzz::InputFile(data, size, ".xlsx"), &why);
    Fuzz::FailIf(!book && why.isEmpty(), "refused without a reason");
    if (!book) return 0;
    for (const Office::Worksheet& sheet : book->sheets) {
        Fuzz::FailIf(sheet.rows.size() > size_t(Office::kMaxRows), "rows past the sheet");
        for (const Office::Row& row : sheet.rows) Fuzz::FailIf(row.size() > Office::kMaxColumns, "a column past the sheet");
    }
    return 0;
}
