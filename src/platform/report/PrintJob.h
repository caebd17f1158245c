#pragma once
// A print of laid-out pages on a printer of the print system. The job is
// the very PDF the program writes (WritePdf), handed to the printer's
// queue: the paper, the preview and the PDF share one text path.
//
// Which printer: the wished one (the template's or the window's choice)
// while it is installed, else the one this workstation used last, else
// the system's default. A wish for a missing printer, or no wish and no
// printer known, is never a dead end: the print dialog asks.
#include "platform/report/ReportLayout.h"

#include <QString>

namespace Report {

struct PrintRequest {
    QString printer;   // the wished printer; "" for none
    QString document;  // the job's name in the queue ("销售出库单 XS20261205001")
    // True (打印): the print dialog always shows, on the printer found as
    // above. False (直接打印): no question while the printer is known.
    bool ask = true;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// The print dialog's object name, by which tests answer it.
inline constexpr const char* kPrintDialogName = "dlgPrint";

// Prints the pages (or those the user picked in the dialog, as often as
// asked there); Failed with the reason in error.
PrintOutcome PrintPages(const PageSet& pages, const PageSetup& setup, const PrintRequest& request,
                        QString* error = nullptr);

}  // namespace Report
