#pragma once
// One bill printed straight from its template, without the report window:
// the batch printing of the bill list.
#include <QString>

class clsOrder;
namespace Report { class Sheet; }

namespace mdlRpt {

// Reads the bill's header and lines by its code and type, fills the
// template into sheet with the bill's named values and prints it as a
// direct print (PrintJob.h: without a question where the printer is known).
// False, told to the user, when the template cannot be read or the print
// does not go through; false, untold, when the user cancelled the dialog.
bool PrintOrder(const clsOrder& bill, Report::Sheet& sheet, const QString& templatePath,
                const QString& printerName = {});

}  // namespace mdlRpt
