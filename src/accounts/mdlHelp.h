#pragma once
// Two small services of the main window: the help file and the icon size
// of its toolbar.
#include <QString>

class QWidget;
namespace Bars { class CommandBars; }

namespace mdlSystem {

// The help file: the application title + "软件操作手册.CHM" in the program folder.
QString HelpFilePath();
// Opens the help file with the desktop, or says that there is none.
void ShowHelp(QWidget* window);

// 0: 16 × 16 pixels, 1: 24 × 24, 2: 32 × 32 for the toolbar under the menu
// bar (the second bar); other codes leave the size. Kept as the setting
// "ShowIconSize" and in gShowIconSize.
void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode);

}  // namespace mdlSystem
