#pragma once
// Printing the selected asset rows of an entry dialog's child grid on one
// form of a template: up to eight rows that agree in type, department,
// in/out state, expense subject, fund department, source and serial code;
// the first print of them gives them a common serial code (EquipSerial.h)
// and refreshes their assets' quantities, before the template is filled
// with the serial record as head and the rows carrying the code as lines.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// Whether the child grid type's rows print this way.
bool IsAssetPrintGrid(int gridTypeC);

// Prints the selected rows of grid (child grid type gridTypeC) with the
// template, after the print right of command msgId. mode 0 previews (direct
// 1 prints at once), 1 opens the template's design view without checks or
// data, 2 exports the filled template to a workbook chosen in a save dialog.
// Every refusal is told: rows of a grid type that prints no asset table, and
// a missing template, before anything is written; a failing database step is
// told and leaves nothing written.
void PrintPreviewGrid(int gridTypeC, Flex::FlexGrid& grid, int msgId, const QString& templatePath, int mode,
                      int direct);

}  // namespace mdlRpt
