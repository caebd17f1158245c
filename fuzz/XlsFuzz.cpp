// The reader of an .xls file's structure that runs in the program's own
// process (the compound file's chains, the workbook's records, the saved
// results of formulas), on any bytes: results or a refusal with a reason,
// in memory bounded by the file (a chain that loops ends). The cells
// themselves are read by the library in a bounded child process.
#include "FuzzFile.h"
#include "platform/office/XlsFormulas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString why;
    const auto sheets = Office::ReadXlsFormulaResults(Fuzz::InputFile(data, size, ".xls"), &why);
    Fuzz::FailIf(!sheets && why.isEmpty(), "refused without a reason");
    if (!sheets) return 0;
    // Each result is a record of at least 14 bytes of the file.
    size_t results = 0;
    for (const auto& results_ : *sheets) results += results_.size();
    Fuzz::FailIf(results > size, "more results than the file holds records");
    return 0;
}
