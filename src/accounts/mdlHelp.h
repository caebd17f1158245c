#pragma once
// Two small services of the main window: the help file and the icon size
// of its toolbar.
#include <QString>

#include <utility>
#include <vector>

class QWidget;
namespace Bars { class CommandBars; }

namespace mdlSystem {

// The help pages: HTML under Help/ in the program folder, read in the
// program's help window. HelpFilePath is the contents page.
QString HelpFilePath();
// Each window's object name beside the name of its page (without ".html").
const std::vector<std::pair<QString, QString>>& HelpPages();
// The page about the window (by its object name, for a bill the kind its
// caption names; else the page of the window it was opened over); the
// contents page for any other window or none.
QString HelpPageFor(const QWidget* window);
// Opens the window's page (the contents when that page is missing) in the
// help window, or says what is missing.
void ShowHelp(QWidget* window);

// 0: 16 × 16 pixels, 1: 24 × 24, 2: 32 × 32 for the toolbar under the menu
// bar (the second bar); other codes leave the size. Kept as the setting
// "ShowIconSize" and in gShowIconSize.
void SetCommandBarIconSize(Bars::CommandBars& bars, int sizeCode);

}  // namespace mdlSystem
