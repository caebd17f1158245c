// The import's reader of comma-separated text, on any bytes (UTF-8 or
// GB18030, quotes, line breaks in fields): it returns rows within its
// bounds or refuses with a reason, never more than the bounds let in.
#include "FuzzFile.h"
#include "platform/flexgrid/GridFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Flex::ReadBounds bounds;
    bounds.recordChars = 512;
    bounds.cellChars = 128;
    bounds.rows = 64;
    QString why;
    const auto rows = Flex::ReadCsv(Fuzz::InputFile(data, size, ".csv"), &why, bounds);
    Fuzz::FailIf(!rows && why.isEmpty(), "refused without a reason");
    if (!rows) return 0;
    Fuzz::FailIf(rows->size() > bounds.rows + 1, "more rows than the bound");
    for (const QStringList& row : *rows)
        for (const QString& cell : row) Fuzz::FailIf(cell.size() > bounds.cellChars, "a cell past the bound");
    return 0;
}
