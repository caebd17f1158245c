#pragma once
// Puts the report window behind the bill list's print door: the chosen
// bills' lines or the list's rows filled into the template and previewed,
// with the shop's values beside them.
namespace ListReportPrinter {

void Install();

}  // namespace ListReportPrinter
