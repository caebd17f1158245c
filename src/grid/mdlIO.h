#pragma once
// Exporting a grid's contents to a file the user chooses, then offering to
// open it. Comma-separated text always (spreadsheet programs open it); an
// Excel workbook too once a workbook writer is installed in the grid layer.
#include <QString>

class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlIO {

// The title names the proposed file in the output folder. True when a file
// was written; a failure is told to the user and logged for the window.
bool ProcExport(QWidget* window, Flex::FlexGrid& grid, const QString& title);

}  // namespace mdlIO
