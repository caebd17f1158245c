#pragma once
// Two small services of the main window: the help file and the icon size
// of its toolbar.
#include <QString>

class QWidget;
namespace Bars { class CommandBars; }

namespace mdlSystem {

// The help pages: HTML under Help/ in the program folder, opened in the
// desktop's browser. HelpFilePath is the contents page.
QString HelpFilePath();
// The page about the window (its object name, for a bill the kind its
// caption names); the contents page for any other window or none.
QString HelpPageFor(const QWidget* window);
// Opens the window's page (the contents when that page is missing), or
// says what is missing.
void ShowHelp(QWidget* window);

// 0: 16 × 16 pixels, 1: 24 × 24, 2: 32 × 32 for the toolbar under the menu
// bar (the second bar); other codes leave the size. Kept as the setting
// "ShowIconSize" and in gShowIconSize.
void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode);

}  // namespace mdlSystem
