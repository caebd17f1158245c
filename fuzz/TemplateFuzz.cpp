// A report template from outside, on any bytes: refused with a reason, or
// laid out on a few lines and turned into a sheet, its sizes within what a
// page and a sheet can hold (a width past them was undefined as whole twips).
#include "FuzzFile.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString why;
    const auto tpl = Report::ParseTemplate(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &why);
    Fuzz::FailIf(!tpl && why.isEmpty(), "refused without a reason");
    if (!tpl) return 0;
    Report::ReportData lines;
    for (int i = 1; i <= 3; ++i)
        lines.AddLine({{QStringLiteral("Amount"), i * 1.5}, {QStringLiteral("Name"), QStringLiteral("《边城》")}});
    const auto pages = Report::Layout(*tpl, lines);
    Fuzz::FailIf(pages.empty(), "no page");
    const Office::Workbook book = Report::ToWorkbook(*tpl, lines, QStringLiteral("Sheet1"));
    for (const int twips : book.sheets.at(0).colWidthsTwips) Fuzz::FailIf(twips < 0, "a width below nothing");
    return 0;
}
