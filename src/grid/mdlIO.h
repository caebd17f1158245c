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

// The save dialog for a file of the extension ("mtl", ...), with its filter,
// titled "另存为..." when no title is given. The path proposes a folder (ending
// in "/") or a file; without one the dialog starts in the extension's folder
// setting. A chosen file that is read-only is overwritten only when the user
// says so, and then made writable. The chosen path; empty when cancelled.
QString ShowFileDialogByExt(const QString& path, const QString& ext, const QString& title = {});

}  // namespace mdlIO
